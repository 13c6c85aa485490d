#pragma once

#include <memory>
#include <string>

#include "Code/Analytics/AdController.h"
#include "Engine/Core/Component.h"

namespace VEDErire {

// How a provider's adverts end, as the facade hears it.
class IVideoAdBaseState {
public:
    virtual ~IVideoAdBaseState() = default;
    virtual void OnVideoAdFinished(ShowAdResult result) = 0;
    virtual void OnVideoAdsDidError() = 0;
};

// An ad provider behind the facade.
class IZUVVideoAd {
public:
    virtual ~IZUVVideoAd() = default;
    virtual void InjectVideoAdState(std::shared_ptr<IVideoAdBaseState> state) = 0;
    virtual void StartVideoAd() = 0;
    virtual void ShowVideoAd() = 0;
    virtual void OnVideoAdsDidFinish(ShowAdResult result) = 0;
    virtual void OnVideoAdsDidError() = 0;
    virtual void ShowInterstitialAd(const std::string& inAppEvent) = 0;
    virtual void HideInterstitial() = 0;
};

// The provider base: its outcomes go to the facade of ZUVManager.
class ZUVVideoAd : public Engine::Behaviour, public IZUVVideoAd {
public:
    // The attribution event of the wallet's video-advert button.
    static constexpr const char* WALLET_VIDEO_AD_EVENT = "WalletVideoAdButton";

    void InjectVideoAdState(std::shared_ptr<IVideoAdBaseState> state) override = 0;
    // Subscribes Show and ShowInterstitial into the facade and injects a state over itself.
    void StartVideoAd() override;
    void ShowVideoAd() override = 0;
    void OnVideoAdsDidFinish(ShowAdResult result) override;
    void OnVideoAdsDidError() override;
    void ShowInterstitialAd(const std::string& inAppEvent) override = 0;
    void HideInterstitial() override;

    void Show(bool showOnLoad, const std::string& inAppEvent, const std::string& specificId);
    void ShowInterstitial(const std::string& inAppEvent);

    void OnDestroy() override;

protected:
    static AdController* Facade();
};

// Hands a provider's outcomes back to the provider, which tells the facade.
class VideoAdBaseState : public IVideoAdBaseState {
public:
    explicit VideoAdBaseState(IZUVVideoAd* provider) : ZUvVideoAd(provider) {}
    void OnVideoAdFinished(ShowAdResult result) override;
    void OnVideoAdsDidError() override;

    IZUVVideoAd* ZUvVideoAd;
};

const char* ShowAdResultName(ShowAdResult result);

}  // namespace VEDErire
