// Start-up of the advertising service and the facade through which every
// host screen shows or hides the banner and the wait panel shows interstitials.
#include "Settings.h"
#include "host/HostMain.h"
#include "platform/core/Trace.h"
#include "platform/services/Ads.h"
#include "shared/LibrarySound.h"

using namespace cb;

namespace {
constexpr const char* kNoAd = " no ad present to change visibility of!";
}

// Sets up advertising in order: request configuration, initialize, banner request, interstitial
// load. An exception from the set-up is only traced, so the steps after the try block still run.
void HostMain::frame1() {
    auto& service = Ads::service();
    try {
        if (service.isSupported() && service.supportsAdMob()) {
            service.setUpAdMob();
            requestConfiguration = service.requestConfiguration();
            // Both tags are handed to the service before initialize and before the first request
            // is built, so they are in place when the banner and the interstitial load.
            requestConfiguration.tagForUnderAgeOfConsent = true;
            requestConfiguration.tagForChildDirectedTreatment = true;
            service.setRequestConfiguration(requestConfiguration);
            service.initialize();
            // The callback holds a raw `this`, so the weak pointer tells it whether the host still
            // exists; a view that arrives after the host has gone is dropped without touching any
            // member.
            std::weak_ptr<Object> alive = weak_from_this();
            service.requestBannerView([this, alive](std::shared_ptr<ads::BannerView> view) {
                if (alive.expired()) return;
                _adView = std::move(view);
                _adView->setAdUnitId(settings::bannerUnit);
                _adView->setAdSize(ads::AdSize::Banner);
                _adView->setPlacement(ads::VerticalAlign::Bottom, ads::HorizontalAlign::Center);
                _adView->load(Ads::service().buildRequest());
                _adView->show();
            });
        }
    } catch (const std::exception& e) {
        trace(e.what());
    }
    ReadyAdOk = 0;
    // If no banner view has arrived yet, this only traces the message.
    AdMob_setVisibility_F();
    AdMob__BanerBaene_installx();
}

// The throw is caught right here, so a screen can call this with no banner and gets a trace line,
// not an exception.
void HostMain::AdMob_setVisibility_T() {
    try {
        if (!_adView) throw std::runtime_error("no banner view");
        _adView->show();
    } catch (const std::exception&) {
        trace(kNoAd);
    }
}

void HostMain::AdMob_setVisibility_F() {
    try {
        if (!_adView) throw std::runtime_error("no banner view");
        _adView->hide();
    } catch (const std::exception&) {
        trace(kNoAd);
    }
}

void HostMain::AdMob__BanerBaene_installx() {
    trace("loadInterstitial");
    auto& service = Ads::service();
    if (!service.isSupported() || !service.interstitialsSupported()) return;
    // The interstitial is created and wired once; a later call skips this block and only loads
    // again.
    if (!_interstitial) {
        _interstitial = service.createInterstitial();
        _interstitial->setAdUnitId(settings::interstitialUnit);
        _interstitial->on(ads::Dismissed, this, &HostMain::dismissedHandler);
        _interstitial->on(ads::Shown, this, &HostMain::showHandler);
        _interstitial->on(ads::FailedToShow, this, &HostMain::failedToShowHandler);
    }
    _interstitial->load(service.buildRequest());
}

// The comics slots call it; it has no effect.
void HostMain::AdMob__BanerBaene_install() {}

// Sounds stop only when an interstitial is loaded and about to show. If it is not loaded, nothing
// appears now and the load serves a later call.
void HostMain::AdMob_showPending() {
    trace("showInterstitial");
    try {
        if (!_interstitial) return;
        if (_interstitial->isLoaded()) {
            stopAllSounds();
            _interstitial->show();
        } else {
            _interstitial->load(Ads::service().buildRequest());
        }
    } catch (const std::exception&) {
        trace(kNoAd);
    }
}

// Shows nothing: a loaded interstitial sets ReadyAdOk to 111, otherwise the flag keeps its value
// and a load begins. Only frame1 here puts it back to 0.
void HostMain::is_AdMob_showPending() {
    try {
        if (!_interstitial) return;
        if (_interstitial->isLoaded()) {
            ReadyAdOk = 111;
        } else {
            _interstitial->load(Ads::service().buildRequest());
        }
    } catch (const std::exception&) {
        // A failed readiness check only means no advert this time.
    }
}

// Reuses the same interstitial object, so its id and handlers stay in place for the next showing.
void HostMain::dismissedHandler(Event&) {
    _interstitial->load(Ads::service().buildRequest());
}
// Shown and failed to show need nothing: only a dismissal loads the next interstitial.
void HostMain::showHandler(Event&) {}
void HostMain::failedToShowHandler(Event&) {}
