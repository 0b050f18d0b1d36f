#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace cb {
namespace ads {

// Tags that every ad request of a children's app must carry.
struct RequestConfiguration {
    bool tagForUnderAgeOfConsent = false;
    bool tagForChildDirectedTreatment = false;
};

// An ad request; built by the service, it carries the tags of the
// configuration in force at that moment.
struct AdRequest {
    bool tagForUnderAgeOfConsent = false;
    bool tagForChildDirectedTreatment = false;
};

enum class AdSize { Banner }; // the standard banner, 320 x 50
enum class VerticalAlign { Top, Center, Bottom };
enum class HorizontalAlign { Left, Center, Right };

// Event types of an interstitial. They arrive between frames.
inline constexpr const char* Dismissed = "dismissed";
inline constexpr const char* Shown = "shown";
inline constexpr const char* FailedToShow = "failedToShow";

// Each call throws std::runtime_error where the service refuses it.
class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void setAdUnitId(const std::string& id) = 0;
    virtual void setAdSize(AdSize size) = 0;
    virtual void setPlacement(VerticalAlign v, HorizontalAlign h) = 0;
    virtual void load(const AdRequest& request) = 0;
    // Show and hide take effect over the app's display at once.
    virtual void show() = 0;
    virtual void hide() = 0;
};

class Interstitial : public EventDispatcher {
  public:
    virtual void setAdUnitId(const std::string& id) = 0;
    virtual void load(const AdRequest& request) = 0;
    // True only when show() will display an advert.
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

// The advertising service as the app uses it.
class AdService {
  public:
    using ViewHandler = std::function<void(std::shared_ptr<BannerView>)>;
    virtual ~AdService() = default;
    virtual bool isSupported() const = 0;
    virtual bool supportsAdMob() const = 0;
    virtual void setUpAdMob() = 0;
    virtual RequestConfiguration requestConfiguration() const = 0;
    virtual void setRequestConfiguration(const RequestConfiguration& config) = 0;
    virtual void initialize() = 0;
    // `onView` receives one view, within this call or later, between frames.
    virtual void requestBannerView(ViewHandler onView) = 0;
    virtual bool interstitialsSupported() const = 0;
    virtual std::shared_ptr<Interstitial> createInterstitial() = 0;
    virtual AdRequest buildRequest() const = 0;
};

// The desktop default: no advertising on this device. Every call but the
// three support questions throws.
class NotSupported : public AdService {
  public:
    bool isSupported() const override { return false; }
    bool supportsAdMob() const override { return false; }
    void setUpAdMob() override;
    RequestConfiguration requestConfiguration() const override;
    void setRequestConfiguration(const RequestConfiguration& config) override;
    void initialize() override;
    void requestBannerView(ViewHandler onView) override;
    bool interstitialsSupported() const override { return false; }
    std::shared_ptr<Interstitial> createInterstitial() override;
    AdRequest buildRequest() const override;
};

// A simulated service for tests and demos. It draws a 320 x 50 banner and a
// full-screen interstitial with a close control in the stage's overlay
// layer, refuses requests without both children's tags, and finishes
// interstitial loads 1000 ms after they start on the player's clock.
class Sim : public AdService {
  public:
    enum class HandOver { WithinRequest, Later };
    explicit Sim(HandOver when);
    ~Sim() override;

    bool isSupported() const override { return true; }
    bool supportsAdMob() const override { return true; }
    void setUpAdMob() override;
    RequestConfiguration requestConfiguration() const override;
    void setRequestConfiguration(const RequestConfiguration& config) override;
    void initialize() override;
    void requestBannerView(ViewHandler onView) override;
    bool interstitialsSupported() const override { return true; }
    std::shared_ptr<Interstitial> createInterstitial() override;
    AdRequest buildRequest() const override;

    // Hands the views requested so far over now (HandOver::Later). Returns
    // whether any was waiting.
    bool handOver();
    // Finishes the interstitial loads under way now. Returns whether any was.
    bool finishLoad();
    // The child closes the interstitial that is shown. Returns whether one was.
    bool dismiss();

    bool bannerExists() const;
    bool bannerShown() const;
    bool interstitialShown() const;

    struct Core;

  private:
    std::shared_ptr<Core> core_;
};

} // namespace ads

// The service in use, chosen by the advertising mode.
class Ads {
  public:
    // "none" (NotSupported), "sim" (views handed over within the request) or
    // "sim-late" (handed over at handOver()). An unknown mode is traced,
    // leaves the service as it was and returns false.
    static bool select(const std::string& mode);
    static ads::AdService& service();
    // The simulated service, or nullptr in mode "none".
    static ads::Sim* sim();

    // For the scenario runner.
    static std::string bannerState();       // "shown", "hidden" or "absent"
    static std::string interstitialState(); // "shown" or "hidden"
    // "handover" (sim-late only), "ready", "dismiss" (sim modes). Returns
    // false when the mode has no such command.
    static bool command(const std::string& word);
};

} // namespace cb
