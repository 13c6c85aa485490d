#pragma once

#include <map>
#include <memory>
#include <string>

#include "Code/Analytics/ZUVVideoAd.h"
#include "Engine/Core/Routine.h"
#include "Engine/Native/AdMediationSdk.h"

namespace VEDErire {

// The app's ad provider over the ad-mediation SDK. It waits for the SDK, the remote configuration
// and a signed-in player, loads the configured ad units, shows them when the facade asks, falls
// back to the better-paying ad when the preferred one is not ready, retries failed loads and
// reports every step to the server. Two flows: the new one (a principal and a secondary unit of
// each format) and the old one (one unit of each).
class AdMediation : public ZUVVideoAd {
public:
    std::string adUnitRewardedPrincipal;
    std::string adUnitRewardedSecondary;
    std::string adUnitIdInterstitial;
    std::string adUnitIdIntertitalSecondary;
    // Set from the settings before the start; never logged.
    std::string sdkKey;
    bool showAdRewardedOnLoaded = false;
    bool showAnyAdOnLoaded = false;
    bool loadedRewarded = false;
    int retryAttempt = 0;
    int retryAttemptFirstTimeRewarded = 0;
    std::string adId;
    std::string inAppEvent = "app_launch";
    std::map<std::string, std::string> _adRequestId;
    std::map<std::string, bool> _adUnitLoading;
    std::map<std::string, Engine::AdMediationAdInfo> _adUnitIdAdInfo;
    bool _isSdkInitialized = false;
    bool _isConfigReceived = false;
    bool _isUserLogged = false;
    bool _isFirstTimeInitialized = false;
    bool _isNewFlow = true;
    bool _loadingPrincipal = false;
    bool _loadingFirstTimePrincipal = false;
    float revenueIntersitital = 0;
    float revenueRewardedSecondary = 0;
    bool showedRewardedPrincipal = false;
    int retryAttemptInter = 0;

    // How long a show waits before it gives up: the old flow's show-on-load, the new flow's fallback.
    static constexpr float SHOW_ON_LOAD_SECONDS = 3.f;
    static constexpr float FALLBACK_SECONDS = 10.f;
    static constexpr float PRINCIPAL_WAIT_SECONDS = 2.f;
    static constexpr float SECONDARY_DELAY_SECONDS = 3.f;
    static constexpr float OTHER_ADS_WAIT_SECONDS = 0.8f;

    const std::shared_ptr<IVideoAdBaseState>& VideoAdState() const { return m_videoAdState; }

    void StartMediation();
    void InitMediation();
    void OnGetS3Config();
    void OnSessionStarted();
    void InitializeAds();

    void LoadRewardedAdById(const std::string& adUnit);
    // An empty unit loads the principal interstitial.
    void LoadInterstitialAdById(const std::string& adUnit = "");
    void LoadRewardedAd();
    void LoadPrincipalRewardedFirstTime();

    void ShowAdRewarded(bool showOnLoad, const std::string& placement, const std::string& specificId);
    void ShowAdRewardedNewFlow(bool showOnLoad, const std::string& placement, const std::string& specificId);
    void ShowSpecificAd(const std::string& adUnit);
    void ShowRewardedAdById(const std::string& adUnit);
    void ShowInterstitialById(const std::string& adUnit = "");
    void DontShowOnLoadAd();

    void InjectVideoAdState(std::shared_ptr<IVideoAdBaseState> state) override;
    // The provider's own wiring is not used: the facade calls the handlers below.
    void ShowVideoAd() override;
    void ShowInterstitialAd(const std::string& placement) override;

    void OnDestroy() override;

    // The descriptions the reports carry, JSON objects written member by member.
    static std::string AdInfoText(const Engine::AdMediationAdInfo& info);
    static std::string ErrorText(const Engine::AdMediationErrorInfo& error);

private:
    Engine::Routine LoadPrincipalRewardedAd();
    Engine::Routine AskForPrincipalAndOtherAds();
    Engine::Routine WaitToShowAnyAdsOrError();
    Engine::Routine WaitToShowError();
    Engine::Routine AfterSeconds(float seconds, void (AdMediation::*then)());

    bool ReadyRewarded(const std::string& adUnit) const;
    bool ReadyInterstitial(const std::string& adUnit) const;
    void RenewRequestId(const std::string& adUnit);
    void Report(const std::string& type, const std::string& adUnit, const std::string& adInfo = "",
                const std::string& adError = "");
    VideoAdInfo PremiumInfo(const std::string& adUnit, const Engine::AdMediationAdInfo& info) const;
    bool WorthAPremiumOffer(double revenue) const;
    VideoAdInfo ShownInfo(const std::string& adUnit, const std::string& type);
    void ReportError();
    void LoadPrincipalInterstitial() { LoadInterstitialAdById(); }
    void ReloadRewarded(const std::string& adUnit);

    void SubscribeSdk(bool rewarded);
    void UnsubscribeSdk();

    // SDK callbacks.
    void OnRewardedLoaded(const std::string& adUnit, const Engine::AdMediationAdInfo& info);
    void OnRewardedLoadFailed(const std::string& adUnit, const Engine::AdMediationErrorInfo& error);
    void OnInterstitialLoaded(const std::string& adUnit, const Engine::AdMediationAdInfo& info);
    void OnInterstitialLoadFailed(const std::string& adUnit, const Engine::AdMediationErrorInfo& error);
    void OnRewardReceived(const std::string& adUnit, const Engine::AdMediationAdInfo& info);
    void OnRewardedDisplayFailed(const std::string& adUnit, const Engine::AdMediationErrorInfo& error,
                                 const Engine::AdMediationAdInfo& info);
    void OnRewardedHidden(const std::string& adUnit, const Engine::AdMediationAdInfo& info);
    void OnInterstitialDisplayFailed(const std::string& adUnit, const Engine::AdMediationErrorInfo& error,
                                     const Engine::AdMediationAdInfo& info);
    void OnInterstitialHidden(const std::string& adUnit, const Engine::AdMediationAdInfo& info);

    std::shared_ptr<IVideoAdBaseState> m_videoAdState;
    bool m_listening = false;
    // The SDK subscriptions, each removed on destruction.
    std::vector<std::function<void()>> m_unsubscribe;
};

}  // namespace VEDErire
