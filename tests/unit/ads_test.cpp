/*
 * Checks the advertising service in its simulated modes: the order of calls it insists on, the
 * banner's life on the stage overlay, and an interstitial's way from load to dismissal. Each test
 * starts from a reset player with `sim` selected and moves the player's clock itself, so a
 * one-second load needs no real waiting. Interstitial events stay in the main queue until a test
 * drains it, which lets the tests tell a change of state from the event that reports it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/MainQueue.h"
#include "platform/core/Trace.h"
#include "platform/player/Player.h"
#include "platform/services/Ads.h"

using namespace cb;
using namespace cb::ads;

namespace {

class AdsTest : public ::testing::Test {
  protected:
    // The queue is drained so that an event left over from an earlier test is not counted in this
    // one. If the select fails, Google Test skips the test body, because the failure is a fatal
    // one within SetUp.
    void SetUp() override {
        Player::reset();
        Trace::clear();
        MainQueue::drain();
        ASSERT_TRUE(Ads::select("sim"));
    }
    void TearDown() override {
        Ads::select("none");
        MainQueue::drain();
    }
    // Asked for anew at each use, because a test may select another mode midway.
    AdService& svc() { return Ads::service(); }
    // As the host's first frame does it.
    void setUpService() {
        // setUpAdMob has to precede initialize, which throws otherwise. Both tags are set because
        // a load whose request lacks either one is refused.
        svc().setUpAdMob();
        // This is a copy, so the tags count only once it is handed back.
        RequestConfiguration c = svc().requestConfiguration();
        c.tagForUnderAgeOfConsent = true;
        c.tagForChildDirectedTreatment = true;
        svc().setRequestConfiguration(c);
        svc().initialize();
    }
    // Use this only in a mode that hands the view over within the request: the callback writes to
    // a local variable, which is gone once this returns. The result is null if no view came.
    std::shared_ptr<BannerView> requestView() {
        std::shared_ptr<BannerView> view;
        svc().requestBannerView([&](std::shared_ptr<BannerView> v) { view = std::move(v); });
        return view;
    }
    std::shared_ptr<Interstitial> interstitial() {
        auto i = svc().createInterstitial();
        i->setAdUnitId("unit-2");
        return i;
    }
    // Null both when there is no overlay and when it has no such child, so a check that something
    // is gone holds either way.
    DisplayObject* overlayChild(const char* name) {
        auto* layer = player().stage().overlay();
        return layer ? layer->childByName(name) : nullptr;
    }
    // advanceTo takes an absolute time, so the step is added to the present one: at 1000,
    // advance(999) goes to 1999.
    void advance(double ms) { player().advanceTo(player().now() + ms); }
};

TEST_F(AdsTest, WithoutSupportEveryCallButTheQuestionsFails) {
    ASSERT_TRUE(Ads::select("none"));
    EXPECT_EQ(Ads::sim(), nullptr);
    EXPECT_FALSE(svc().isSupported());
    EXPECT_FALSE(svc().supportsAdMob());
    EXPECT_FALSE(svc().interstitialsSupported());
    // Wrapped as functions so that one loop can expect a throw from each.
    std::function<void()> calls[] = {
        [&] { svc().setUpAdMob(); },
        [&] { svc().requestConfiguration(); },
        [&] {
            svc().setRequestConfiguration({true, true});
        },
        [&] { svc().initialize(); },
        [&] { svc().requestBannerView([](std::shared_ptr<BannerView>) {}); },
        [&] { svc().createInterstitial(); },
        [&] { svc().buildRequest(); },
    };
    for (auto& call : calls)
        EXPECT_THROW(call(), std::runtime_error);
    // State queries and commands differ from the service calls: without a simulator they still
    // answer, and refuse by returning false instead of throwing.
    EXPECT_EQ(Ads::bannerState(), "absent");
    EXPECT_EQ(Ads::interstitialState(), "hidden");
    for (const char* word : {"handover", "ready", "dismiss"})
        EXPECT_FALSE(Ads::command(word)) << word;
}

TEST_F(AdsTest, AnUnknownModeKeepsTheServiceInUse) {
    ads::Sim* before = Ads::sim();
    EXPECT_FALSE(Ads::select("real"));
    // The same pointer shows that the refused select did not put another simulator in place.
    EXPECT_EQ(Ads::sim(), before);
    EXPECT_EQ(Trace::lines().back(), "Ads: unknown advertising mode real");
}

TEST_F(AdsTest, RequestsCarryTheConfiguredTags) {
    EXPECT_TRUE(svc().isSupported());
    EXPECT_TRUE(svc().supportsAdMob());
    EXPECT_TRUE(svc().interstitialsSupported());
    RequestConfiguration c = svc().requestConfiguration();
    EXPECT_FALSE(c.tagForUnderAgeOfConsent);
    EXPECT_FALSE(c.tagForChildDirectedTreatment);
    // Building a request needs no set-up. Taken before the tags are set, this one shows that they
    // come from the configuration and are not on by default.
    AdRequest before = svc().buildRequest();
    EXPECT_FALSE(before.tagForChildDirectedTreatment);
    setUpService();
    c = svc().requestConfiguration();
    EXPECT_TRUE(c.tagForUnderAgeOfConsent);
    EXPECT_TRUE(c.tagForChildDirectedTreatment);
    AdRequest r = svc().buildRequest();
    EXPECT_TRUE(r.tagForUnderAgeOfConsent);
    EXPECT_TRUE(r.tagForChildDirectedTreatment);
}

TEST_F(AdsTest, TheServiceRefusesCallsOutOfOrderAndUntaggedRequests) {
    EXPECT_THROW(svc().initialize(), std::runtime_error) << "not set up for AdMob";
    EXPECT_THROW(requestView(), std::runtime_error) << "not initialised";
    setUpService();
    auto view = requestView();
    ASSERT_TRUE(view);
    EXPECT_THROW(view->load(svc().buildRequest()), std::runtime_error) << "no unit, no size";
    view->setAdUnitId("unit-1");
    EXPECT_THROW(view->load(svc().buildRequest()), std::runtime_error) << "no size";
    EXPECT_THROW(view->setAdUnitId(""), std::runtime_error);
    view->setAdSize(AdSize::Banner);
    auto i = svc().createInterstitial();
    EXPECT_THROW(i->load(svc().buildRequest()), std::runtime_error) << "no unit";
    i->setAdUnitId("unit-2");

    // Of the four combinations of the two tags only true with true passes; these are the other
    // three.
    for (AdRequest bad :
         {AdRequest{false, false}, AdRequest{true, false}, AdRequest{false, true}}) {
        EXPECT_THROW(view->load(bad), std::runtime_error);
        EXPECT_THROW(i->load(bad), std::runtime_error);
    }
    // Twice the one-second load time, so a load begun by a refused request would have finished by
    // now.
    advance(2000);
    EXPECT_FALSE(i->isLoaded()) << "a refused request starts no load";
    // The same objects then take a proper request, so a refusal leaves them usable.
    EXPECT_NO_THROW(view->load(svc().buildRequest()));
    EXPECT_NO_THROW(i->load(svc().buildRequest()));
}

TEST_F(AdsTest, TheBannerIsDrawnOverTheAppAtBottomCentre) {
    setUpService();
    EXPECT_EQ(Ads::bannerState(), "absent");
    auto view = requestView();
    ASSERT_TRUE(view) << "with sim the view comes within the request";
    EXPECT_EQ(Ads::bannerState(), "hidden");
    view->setAdUnitId("unit-1");
    view->setAdSize(AdSize::Banner);
    view->setPlacement(VerticalAlign::Bottom, HorizontalAlign::Center);
    view->load(svc().buildRequest());
    view->show();
    EXPECT_EQ(Ads::bannerState(), "shown");
    DisplayObject* banner = overlayChild("banner");
    ASSERT_NE(banner, nullptr);
    Rect b = banner->globalBounds();
    // On the 800 by 480 display a 320 by 50 banner is centred at x = (800 - 320) / 2 = 240 and
    // touches the bottom at y = 480 - 50 = 430.
    EXPECT_NEAR(b.x, 240, 0.5);
    EXPECT_NEAR(b.y, 430, 0.5);
    EXPECT_NEAR(b.w, 320, 0.5);
    EXPECT_NEAR(b.h, 50, 0.5);

    // It stays above whatever the app adds, and takes the touches it covers.
    auto app = std::make_shared<DisplayContainer>();
    app->graphics().beginFill(0x000000);
    app->graphics().drawRect(0, 0, 800, 480);
    app->graphics().endFill();
    player().stage().addChild(app);
    EXPECT_EQ(player().stage().childAt(player().stage().numChildren() - 1),
              player().stage().overlay());
    // The banner spans y 430 to 480, so 455 hits it, while 300 lies above it and reaches the app's
    // rectangle.
    EXPECT_EQ(player().targetAt(400, 455), banner);
    EXPECT_EQ(player().targetAt(400, 300), app.get());

    view->hide();
    EXPECT_EQ(Ads::bannerState(), "hidden");
    EXPECT_EQ(player().targetAt(400, 455), app.get());
    view->show();
    EXPECT_EQ(Ads::bannerState(), "shown");
    // This is the last reference, and releasing it takes the banner off the overlay. An owner must
    // therefore keep the view for as long as the banner is to be seen.
    view.reset();
    EXPECT_EQ(Ads::bannerState(), "absent");
    EXPECT_EQ(overlayChild("banner"), nullptr);
}

TEST_F(AdsTest, PlacementsPutTheBannerWhereTheyName) {
    setUpService();
    // The middle case puts the right edge at 800, so x = 800 - 320 = 480, and centres the height,
    // so y = (480 - 50) / 2 = 215.
    struct Case {
        VerticalAlign v;
        HorizontalAlign h;
        double x, y;
    } cases[] = {
        {VerticalAlign::Top, HorizontalAlign::Left, 0, 0},
        {VerticalAlign::Center, HorizontalAlign::Right, 480, 215},
        {VerticalAlign::Bottom, HorizontalAlign::Center, 240, 430},
    };
    auto view = requestView();
    view->setAdUnitId("unit-1");
    view->setAdSize(AdSize::Banner);
    view->load(svc().buildRequest());
    view->show();
    for (const auto& c : cases) {
        // The banner is already loaded and shown, so a new placement has to move it at once,
        // without another load or show.
        view->setPlacement(c.v, c.h);
        DisplayObject* banner = overlayChild("banner");
        ASSERT_NE(banner, nullptr);
        EXPECT_NEAR(banner->x(), c.x, 0.01);
        EXPECT_NEAR(banner->y(), c.y, 0.01);
    }
}

TEST_F(AdsTest, SimLateHandsTheViewOverOnlyWhenTold) {
    EXPECT_FALSE(Ads::command("handover")) << "sim hands over within the request";
    ASSERT_TRUE(Ads::select("sim-late"));
    setUpService();
    std::shared_ptr<BannerView> view;
    int calls = 0;
    svc().requestBannerView([&](std::shared_ptr<BannerView> v) {
        view = std::move(v);
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Ads::bannerState(), "absent");
    // Time alone must not bring the view: five seconds pass and the count is still 0.
    advance(5000);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Ads::command("handover"));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(view);
    EXPECT_EQ(Ads::bannerState(), "hidden");
    EXPECT_FALSE(Ads::sim()->handOver()) << "nothing is waiting any more";
    EXPECT_EQ(calls, 1);

    // A failing hand-over handler is traced, not thrown at the runner.
    svc().requestBannerView([](std::shared_ptr<BannerView>) { throw std::runtime_error("boom"); });
    EXPECT_NO_THROW(Ads::command("handover"));
    EXPECT_EQ(Trace::lines().back(), "Error in banner view hand-over: boom");
}

TEST_F(AdsTest, InterstitialLoadsFinishAfterOneSecondOrWhenReady) {
    setUpService();
    auto i = interstitial();
    i->load(svc().buildRequest());
    EXPECT_FALSE(i->isLoaded());
    // One millisecond short of the second the load is still open; the next one completes it, so
    // the limit itself counts as finished.
    advance(999);
    EXPECT_FALSE(i->isLoaded());
    advance(1);
    EXPECT_TRUE(i->isLoaded());

    // The first load is over, so this is the only one under way that `ready` can finish.
    auto j = interstitial();
    j->load(svc().buildRequest());
    EXPECT_FALSE(j->isLoaded());
    EXPECT_TRUE(Ads::command("ready"));
    EXPECT_TRUE(j->isLoaded());
    EXPECT_FALSE(Ads::sim()->finishLoad()) << "no load is under way any more";
    // The load's own timer, when it comes, changes nothing.
    advance(1500);
    EXPECT_TRUE(j->isLoaded());
}

TEST_F(AdsTest, AShownInterstitialCoversTheAppUntilDismissed) {
    setUpService();
    enum class Close { Tap, Command };
    // Both ways of closing must pass the same checks. Each pass makes and loads its own
    // interstitial, since showing one uses it up.
    for (Close how : {Close::Tap, Close::Command}) {
        SCOPED_TRACE(how == Close::Tap ? "tap" : "command");
        auto i = interstitial();
        int shown = 0, dismissed = 0, failed = 0;
        i->onAny(Shown, [&](Event&) { ++shown; });
        i->onAny(Dismissed, [&](Event&) { ++dismissed; });
        i->onAny(FailedToShow, [&](Event&) { ++failed; });
        i->load(svc().buildRequest());
        Ads::command("ready");
        i->show();
        EXPECT_EQ(Ads::interstitialState(), "shown");
        EXPECT_FALSE(i->isLoaded()) << "a shown advert is used up";
        EXPECT_EQ(shown, 0) << "events come between frames, not inside show()";
        MainQueue::drain();
        EXPECT_EQ(shown, 1);
        DisplayObject* screen = overlayChild("interstitial");
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(player().targetAt(400, 240), screen);

        if (how == Close::Tap) {
            // Press and release at one spot near the top right corner make the tap. Sent through
            // the player, it has to find the advert by hit testing, unlike the command.
            player().pointerDown(766, 34);
            player().pointerUp(766, 34);
        } else {
            EXPECT_TRUE(Ads::command("dismiss"));
        }
        // The state and the overlay change at once, while Dismissed waits for the drain; a handler
        // therefore runs when the advert is already gone.
        EXPECT_EQ(Ads::interstitialState(), "hidden");
        EXPECT_EQ(overlayChild("interstitial"), nullptr);
        EXPECT_EQ(dismissed, 0);
        MainQueue::drain();
        EXPECT_EQ(dismissed, 1);
        EXPECT_EQ(failed, 0);
        EXPECT_FALSE(Ads::sim()->dismiss()) << "nothing is shown any more";
    }
}

TEST_F(AdsTest, ShowingAnInterstitialThatIsNotLoadedFailsToShow) {
    setUpService();
    auto i = interstitial();
    int shown = 0, failed = 0;
    i->onAny(Shown, [&](Event&) { ++shown; });
    i->onAny(FailedToShow, [&](Event&) { ++failed; });
    // The first show has no load behind it, and the second comes while the load is still under
    // way, as no time has passed. Each fails on its own, hence the count of 2.
    i->show();
    i->load(svc().buildRequest());
    i->show();
    MainQueue::drain();
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Ads::interstitialState(), "hidden");
}

} // namespace
