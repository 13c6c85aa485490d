/*
 * Connects an ad provider to the ad facade of ZUVManager in both directions. The facade's show
 * requests arrive through callbacks that StartVideoAd registers, and outcomes go back through the
 * injected state to the provider and from there to the facade. The facade is looked up again for
 * each call, so a missing manager turns a step into a no-op.
 */
#include "Code/Analytics/ZUVVideoAd.h"

#include <exception>

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"

namespace VEDErire {

const char* ShowAdResultName(ShowAdResult result) {
    switch (result) {
        case ShowAdResult::Failed:
            return "Failed";
        case ShowAdResult::Skipped:
            return "Skipped";
        case ShowAdResult::Finished:
            return "Finished";
    }
    // Reached when the value matches no enumerator, such as a cast integer; it then reads as a
    // failure.
    return "Failed";
}

AdController* ZUVVideoAd::Facade() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->AdController() : nullptr;
}

void ZUVVideoAd::StartVideoAd() {
    AdController* facade = Facade();
    if (!facade) return;
    // The callbacks hold a Ref and test Get() on each call, so a request is dropped once Get()
    // yields null.
    Engine::Ref<ZUVVideoAd> self(this);
    facade->SubscribeVideoAd(
        [self](bool showOnLoad, const std::string& inAppEvent, const std::string& specificId) {
            if (ZUVVideoAd* provider = self.Get()) provider->Show(showOnLoad, inAppEvent, specificId);
        });
    facade->SubscribeInterstitial([self](const std::string& inAppEvent) {
        if (ZUVVideoAd* provider = self.Get()) provider->ShowInterstitial(inAppEvent);
    });
    InjectVideoAdState(std::make_shared<VideoAdBaseState>(this));
}

void ZUVVideoAd::Show(bool, const std::string&, const std::string&) {
    try {
        ZUVManager* manager = ZUVManager::Instance();
        // Sent before the advert starts; an exception thrown here also skips ShowVideoAd and ends
        // in the Failed outcome.
        if (manager && manager->hasAttribution && manager->attributionEvent)
            manager->attributionEvent(WALLET_VIDEO_AD_EVENT);
        ShowVideoAd();
    } catch (const std::exception& error) {
        Log::Show(std::string("ERROR SHOWING VIDEO AD ") + error.what(), Log::LogType::ERROR);
        OnVideoAdsDidError();
    }
}

void ZUVVideoAd::ShowInterstitial(const std::string&) {
    Log::Show("SHOW INTER ZUVVIDEO AD ");
    try {
        // The event name is not passed on. A failure here is only logged, with no outcome sent to
        // the facade.
        ShowInterstitialAd("");
    } catch (const std::exception& error) {
        Log::Show(std::string("ERROR SHOWING INTERSISTITIAL ") + error.what(), Log::LogType::ERROR);
    }
}

void ZUVVideoAd::OnVideoAdsDidFinish(ShowAdResult result) {
    if (AdController* facade = Facade()) facade->OnVideoAdFinished(result);
}

void ZUVVideoAd::OnVideoAdsDidError() {
    if (AdController* facade = Facade()) facade->OnVideoAdFinished(ShowAdResult::Failed);
}

void ZUVVideoAd::HideInterstitial() {
    if (AdController* facade = Facade()) facade->OnInterstitialHide();
}

void ZUVVideoAd::OnDestroy() {
    if (AdController* facade = Facade()) facade->UnSubscribeVideoAd();
}

void VideoAdBaseState::OnVideoAdFinished(ShowAdResult result) {
    Log::Show(std::string("+--+ OnVideoAdFinished: ") + ShowAdResultName(result));
    if (ZUvVideoAd) ZUvVideoAd->OnVideoAdsDidFinish(result);
}

void VideoAdBaseState::OnVideoAdsDidError() {
    if (ZUvVideoAd) ZUvVideoAd->OnVideoAdsDidError();
}

}  // namespace VEDErire
