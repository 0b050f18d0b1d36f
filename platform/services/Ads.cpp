/*
 * Provides the app's advertising through a replaceable service: one whose methods throw, and a
 * simulated one that draws placeholder adverts on the stage's overlay. Ads::select() installs one
 * of them. The simulation enforces an order by throwing: set up for AdMob, initialize, then
 * request or load with both tags set. Its state sits in a Core shared with the adverts it makes,
 * while the adverts themselves belong to the app. Ads::command() drives late hand-over, the end of
 * loading and dismissal from outside.
 */
#include "platform/services/Ads.h"

#include <stdexcept>
#include <vector>

#include "platform/core/MainQueue.h"
#include "platform/core/Trace.h"
#include "platform/display/DisplayContainer.h"
#include "platform/player/Player.h"

namespace cb {
namespace ads {
namespace {

constexpr double BannerWidth = 320, BannerHeight = 50;
// Measured on the player's clock, through its schedule(); Sim::finishLoad() can end the wait
// early.
constexpr double InterstitialLoadMs = 1000;

// Being noreturn lets the methods of NotSupported that have a result type end without a return
// statement.
[[noreturn]] void unsupported() {
    throw std::runtime_error("advertising is not supported on this device");
}

// Both tags must be set; one alone is refused. buildRequest() copies them from the configuration,
// so the app must call setRequestConfiguration() before it builds a request.
void requireTags(const AdRequest& r) {
    if (!r.tagForChildDirectedTreatment || !r.tagForUnderAgeOfConsent) {
        throw std::runtime_error(
            "ad request refused: it must be tagged child-directed and under the age of consent");
    }
}

// The layer above the app that the adverts are drawn in; made on first use.
DisplayContainer& overlay() {
    Stage& stage = player().stage();
    if (!stage.overlay()) {
        auto layer = std::make_shared<DisplayContainer>();
        layer->setName("overlay");
        stage.setOverlay(layer);
    }
    return *stage.overlay();
}

void detach(DisplayObject& o) {
    if (o.parent()) o.parent()->removeChild(&o);
}

// Events of an advert reach the app between frames, never inside its call.
void dispatchLater(const std::weak_ptr<Object>& target, const char* type) {
    // The weak pointer drops the event if the advert is gone by then. The type is captured as a
    // bare pointer, so it must be a string that lasts until the queue runs, and the target must be
    // an EventDispatcher for the cast to hold.
    MainQueue::post([target, type] {
        if (auto o = target.lock()) {
            Event e(type);
            static_cast<EventDispatcher*>(o.get())->dispatch(e);
        }
    });
}

void drawBanner(Graphics& g) {
    // Clearing first lets a repeated load replace the drawing and not pile up on it.
    g.clear();
    g.beginFill(0xFFE27A);
    g.drawRect(0, 0, BannerWidth, BannerHeight);
    g.endFill();
    g.lineStyle(3, 0xF29A2E);
    // The inset of 1.5 is half the line width of 3, so the border covers exactly 0 to 320 and 0 to
    // 50.
    g.drawRect(1.5, 1.5, BannerWidth - 3, BannerHeight - 3);
    g.noLine();
    g.beginFill(0xE53935);
    g.drawCircle(28, 25, 14);
    g.endFill();
    g.beginFill(0x43A047);
    g.drawRect(52, 12, 26, 26);
    g.endFill();
    g.beginFill(0x1E88E5);
    g.moveTo(88, 38);
    g.lineTo(102, 12);
    g.lineTo(116, 38);
    g.lineTo(88, 38);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.8);
    g.drawRect(132, 16, 160, 7);
    g.drawRect(132, 28, 110, 7);
    g.endFill();
}

void drawInterstitial(Graphics& g) {
    // The background follows the stage size, but the shapes on it have fixed coordinates.
    double w = Stage::Width, h = Stage::Height;
    g.clear();
    g.beginFill(0x5C6BC0);
    g.drawRect(0, 0, w, h);
    g.endFill();
    g.beginFill(0xFFCA28);
    g.drawCircle(250, 220, 90);
    g.endFill();
    g.beginFill(0xEF5350);
    g.drawRect(380, 140, 160, 160);
    g.endFill();
    g.beginFill(0x66BB6A);
    g.moveTo(560, 300);
    g.lineTo(640, 140);
    g.lineTo(720, 300);
    g.lineTo(560, 300);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.85);
    g.drawRect(160, 360, 480, 24);
    g.endFill();
}

void drawCloseControl(Graphics& g) {
    g.beginFill(0xFFFFFF);
    g.drawCircle(22, 22, 22);
    g.endFill();
    g.lineStyle(4, 0x37474F);
    g.moveTo(13, 13);
    g.lineTo(31, 31);
    g.moveTo(31, 13);
    g.lineTo(13, 31);
    g.noLine();
}

} // namespace

// State shared by a Sim and its adverts. Each advert holds a strong reference, so it keeps working
// after its Sim is replaced; the lists hold weak ones, so Core neither keeps adverts alive nor
// forms a cycle with them.
struct Sim::Core {
    HandOver when;
    bool setUp = false, initialized = false;
    RequestConfiguration config;
    std::vector<ViewHandler> waiting; // views requested and not yet handed over
    std::vector<std::weak_ptr<BannerView>> banners;
    std::vector<std::weak_ptr<Interstitial>> interstitials;

    void requireInitialized(const char* what) const {
        if (!initialized) throw std::runtime_error(std::string(what) + " before initialize()");
    }
};

namespace {

// The view starts hidden and outside the overlay. load() draws into it, show() attaches it and
// makes it visible, and hide() only turns visibility off, leaving it attached.
class SimBanner : public BannerView {
  public:
    explicit SimBanner(std::shared_ptr<Sim::Core> core)
        : core_(std::move(core)), view_(std::make_shared<DisplayContainer>()) {
        view_->setName("banner");
        view_->setVisible(false);
    }
    // The overlay can still hold the view, so without this a banner dropped by the app would stay
    // on the stage.
    ~SimBanner() override { detach(*view_); }

    void setAdUnitId(const std::string& id) override {
        if (id.empty()) throw std::runtime_error("banner: empty ad unit identifier");
        unit_ = id;
    }
    // Only the fact that a size was set is kept, for the check in load(); the banner is drawn at
    // 320 x 50 whatever the argument.
    void setAdSize(AdSize) override { sized_ = true; }
    void setPlacement(VerticalAlign v, HorizontalAlign h) override {
        // Whatever is neither Left nor Right is centred, and likewise vertically. On a stage 800
        // wide, Right would give 480 and the centre 240.
        double x = h == HorizontalAlign::Left    ? 0
                   : h == HorizontalAlign::Right ? Stage::Width - BannerWidth
                                                 : (Stage::Width - BannerWidth) / 2;
        double y = v == VerticalAlign::Top      ? 0
                   : v == VerticalAlign::Bottom ? Stage::Height - BannerHeight
                                                : (Stage::Height - BannerHeight) / 2;
        view_->setX(x);
        view_->setY(y);
    }
    void load(const AdRequest& request) override {
        // All checks come before the drawing, so a refused load leaves the view as it was. Loading
        // ends within the call, with no wait as for an interstitial.
        core_->requireInitialized("banner load");
        if (unit_.empty() || !sized_)
            throw std::runtime_error("banner: the ad unit and the ad size must be set before load");
        requireTags(request);
        drawBanner(view_->graphics());
    }
    void show() override {
        DisplayContainer& layer = overlay();
        if (view_->parent() != &layer) layer.addChild(view_);
        view_->setVisible(true);
    }
    void hide() override { view_->setVisible(false); }

    bool shown() const { return view_->shown(); }

  private:
    std::shared_ptr<Sim::Core> core_;
    Ref<DisplayContainer> view_;
    std::string unit_;
    bool sized_ = false;
};

// A full-screen advert that goes from loading to loaded to showing. show() uses up the loaded
// state, so each showing needs its own load; the next load may already run while the advert is on
// screen.
class SimInterstitial : public Interstitial {
  public:
    explicit SimInterstitial(std::shared_ptr<Sim::Core> core)
        : core_(std::move(core)), screen_(std::make_shared<DisplayContainer>()) {
        screen_->setName("interstitial");
        drawInterstitial(screen_->graphics());
        auto close = std::make_shared<DisplayContainer>();
        close->setName("close");
        // The control is 44 wide, so an offset of 56 leaves a margin of 12 on the right, equal to
        // the one at the top.
        close->setX(Stage::Width - 56);
        close->setY(12);
        close->setButtonMode(true);
        drawCloseControl(close->graphics());
        screen_->addChild(close);
        close_ = close;
    }
    ~SimInterstitial() override { detach(*screen_); }

    void setAdUnitId(const std::string& id) override {
        if (id.empty()) throw std::runtime_error("interstitial: empty ad unit identifier");
        unit_ = id;
    }
    void load(const AdRequest& request) override {
        core_->requireInitialized("interstitial load");
        if (unit_.empty())
            throw std::runtime_error("interstitial: the ad unit must be set before load");
        requireTags(request);
        // One advert at a time: a load under way or a loaded advert stands.
        if (loading_ || loaded_) return;
        loading_ = true;
        // The number ties each timer to its load. Say load 1 starts at 0 and is finished early,
        // the advert is shown, and load 2 starts at 500: the timer at 1000 carries 1, finds 2 and
        // does nothing, and load 2 ends at 1500.
        auto serial = ++loadSerial_;
        std::weak_ptr<Object> self = weak_from_this();
        player().schedule(player().now() + InterstitialLoadMs, [self, serial] {
            // The timer does not keep the advert alive; if it is gone, the lock gives null and the
            // cast keeps it null. Otherwise o holds the advert until the callback ends.
            auto o = self.lock();
            auto* s = static_cast<SimInterstitial*>(o.get());
            if (s && s->loadSerial_ == serial) s->finishLoad();
        });
    }
    bool isLoaded() const override { return loaded_; }
    void show() override {
        // Failure is reported as an event and not thrown. An advert loaded while another showing
        // is on screen stays loaded for a later call.
        if (!loaded_ || showing_) {
            dispatchLater(weak_from_this(), FailedToShow);
            return;
        }
        loaded_ = false;
        showing_ = true;
        wire();
        overlay().addChild(screen_);
        dispatchLater(weak_from_this(), Shown);
    }

    // Called by the timer or by Sim::finishLoad(), whichever comes first; the other then finds
    // nothing to finish. No event is sent, so the app learns of it through isLoaded().
    bool finishLoad() {
        if (!loading_) return false;
        loading_ = false;
        loaded_ = true;
        return true;
    }
    // Both the close control and Sim::dismiss() end here. The check on showing_ makes sure one
    // showing sends Dismissed once.
    bool dismiss() {
        if (!showing_) return false;
        showing_ = false;
        detach(*screen_);
        dispatchLater(weak_from_this(), Dismissed);
        return true;
    }
    bool showing() const { return showing_; }

  private:
    // Wired when shown: the object is made with make_shared, so it has its
    // own reference to hand to the listener only after construction.
    void wire() { close_->on(ev::Click, this, &SimInterstitial::onClose); }
    void onClose(PointerEvent&) { dismiss(); }

    std::shared_ptr<Sim::Core> core_;
    Ref<DisplayContainer> screen_;
    Ref<DisplayContainer> close_;
    std::string unit_;
    bool loading_ = false, loaded_ = false, showing_ = false;
    unsigned long long loadSerial_ = 0;
};

// Drops expired entries, then calls fn on each live advert, which the lock keeps alive during the
// call. fn must not add to the list, since growing it would invalidate the loop.
template <class T, class F> void eachLive(std::vector<std::weak_ptr<T>>& list, F fn) {
    std::erase_if(list, [](auto& w) { return w.expired(); });
    for (auto& w : list) {
        if (auto s = w.lock()) fn(*s);
    }
}

} // namespace

void NotSupported::setUpAdMob() {
    unsupported();
}
RequestConfiguration NotSupported::requestConfiguration() const {
    unsupported();
}
void NotSupported::setRequestConfiguration(const RequestConfiguration&) {
    unsupported();
}
void NotSupported::initialize() {
    unsupported();
}
void NotSupported::requestBannerView(ViewHandler) {
    unsupported();
}
std::shared_ptr<Interstitial> NotSupported::createInterstitial() {
    unsupported();
}
AdRequest NotSupported::buildRequest() const {
    unsupported();
}

Sim::Sim(HandOver when) : core_(std::make_shared<Core>()) {
    core_->when = when;
}
Sim::~Sim() = default;

void Sim::setUpAdMob() {
    core_->setUp = true;
}

RequestConfiguration Sim::requestConfiguration() const {
    return core_->config;
}

// Requests built earlier keep the tags they were built with; only later buildRequest() calls see
// the new ones.
void Sim::setRequestConfiguration(const RequestConfiguration& config) {
    core_->config = config;
}

void Sim::initialize() {
    if (!core_->setUp)
        throw std::runtime_error("initialize() before the service is set up for AdMob");
    core_->initialized = true;
}

// With WithinRequest the handler runs before this call returns; with Later it waits for
// handOver(). Core keeps only a weak reference, so the handler must store the view or the banner
// is destroyed straight away.
void Sim::requestBannerView(ViewHandler onView) {
    core_->requireInitialized("banner view request");
    if (core_->when == HandOver::Later) {
        core_->waiting.push_back(std::move(onView));
        return;
    }
    auto view = std::make_shared<SimBanner>(core_);
    core_->banners.push_back(view);
    onView(view);
}

std::shared_ptr<Interstitial> Sim::createInterstitial() {
    auto i = std::make_shared<SimInterstitial>(core_);
    core_->interstitials.push_back(i);
    return i;
}

AdRequest Sim::buildRequest() const {
    return {core_->config.tagForUnderAgeOfConsent, core_->config.tagForChildDirectedTreatment};
}

bool Sim::handOver() {
    // Taking the list out first lets a handler request another view: that request joins the
    // emptied list and waits for the next hand-over, without disturbing this loop.
    auto waiting = std::move(core_->waiting);
    core_->waiting.clear();
    for (auto& onView : waiting) {
        auto view = std::make_shared<SimBanner>(core_);
        core_->banners.push_back(view);
        runGuarded([&] { onView(view); }, "banner view hand-over");
    }
    return !waiting.empty();
}

// finishLoad() stands to the left of || so that it runs for every advert; the other way round, the
// first success would skip the rest. The cast holds because createInterstitial() alone fills the
// list.
bool Sim::finishLoad() {
    bool any = false;
    eachLive(core_->interstitials,
             [&](Interstitial& i) { any = static_cast<SimInterstitial&>(i).finishLoad() || any; });
    return any;
}

bool Sim::dismiss() {
    bool any = false;
    eachLive(core_->interstitials,
             [&](Interstitial& i) { any = static_cast<SimInterstitial&>(i).dismiss() || any; });
    return any;
}

// A banner exists as long as the app holds it, even if it was never loaded or shown.
bool Sim::bannerExists() const {
    for (auto& w : core_->banners) {
        if (!w.expired()) return true;
    }
    return false;
}

// Here any comes first, as a single hit settles the answer. The method is const yet prunes the
// list, which it reaches through the core_ pointer.
bool Sim::bannerShown() const {
    bool any = false;
    eachLive(core_->banners,
             [&](BannerView& b) { any = any || static_cast<SimBanner&>(b).shown(); });
    return any;
}

bool Sim::interstitialShown() const {
    bool any = false;
    eachLive(core_->interstitials,
             [&](Interstitial& i) { any = any || static_cast<SimInterstitial&>(i).showing(); });
    return any;
}

} // namespace ads

namespace {
// sim points into service when that is a Sim and is null otherwise, so the two must change
// together.
struct Selected {
    std::unique_ptr<ads::AdService> service = std::make_unique<ads::NotSupported>();
    ads::Sim* sim = nullptr;
    std::string mode = "none";
};
Selected& selected() {
    static Selected s;
    return s;
}
} // namespace

// An unknown mode leaves the current service in place. A successful call destroys the previous
// service, even for the same mode, so references from service() and pointers from sim() must not
// be kept across it.
bool Ads::select(const std::string& mode) {
    auto& s = selected();
    if (mode == "none") {
        s.service = std::make_unique<ads::NotSupported>();
        s.sim = nullptr;
    } else if (mode == "sim" || mode == "sim-late") {
        auto sim = std::make_unique<ads::Sim>(mode == "sim" ? ads::Sim::HandOver::WithinRequest
                                                            : ads::Sim::HandOver::Later);
        // The pointer is taken before the move, which leaves the local one null.
        s.sim = sim.get();
        s.service = std::move(sim);
    } else {
        trace("Ads: unknown advertising mode " + mode);
        return false;
    }
    s.mode = mode;
    return true;
}

ads::AdService& Ads::service() {
    return *selected().service;
}

ads::Sim* Ads::sim() {
    return selected().sim;
}

// "hidden" also covers a banner that was handed over but not yet shown; "absent" means no live
// banner or no simulation.
std::string Ads::bannerState() {
    auto* sim = selected().sim;
    if (!sim || !sim->bannerExists()) return "absent";
    return sim->bannerShown() ? "shown" : "hidden";
}

std::string Ads::interstitialState() {
    auto* sim = selected().sim;
    return sim && sim->interstitialShown() ? "shown" : "hidden";
}

// The result tells whether the word applies in the current mode, not whether it changed something:
// "ready" returns true even with no load under way. "handover" needs "sim-late", as no request
// waits in the other mode.
bool Ads::command(const std::string& word) {
    auto* sim = selected().sim;
    if (!sim) return false;
    if (word == "handover") {
        if (selected().mode != "sim-late") return false;
        sim->handOver();
        return true;
    }
    if (word == "ready") {
        sim->finishLoad();
        return true;
    }
    if (word == "dismiss") {
        sim->dismiss();
        return true;
    }
    return false;
}

} // namespace cb
