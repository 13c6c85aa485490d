#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"

namespace Engine {

// What the mediation tells about one loaded or shown advert.
struct AdMediationAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string creativeIdentifier;
    std::string placement;
    double revenue = 0;
    std::string revenuePrecision;
    int64_t latencyMillis = 0;
    std::string dspName;
};

// Why a load or a show failed.
struct AdMediationErrorInfo {
    std::string message;
    int32_t mediatedNetworkErrorCode = 0;
    std::string mediatedNetworkErrorMessage;
    std::string adLoadFailureInfo;
    int64_t latencyMillis = 0;
};

struct AdMediationReward {
    std::string label;
    int32_t amount = 0;
};

// The ad-mediation SDK: rewarded videos and interstitials per ad unit, each shown with a placement
// and a custom-data text. Every callback arrives on the main loop in a later frame (NativeQueue),
// never inside the call. A desktop has no ad networks: its stand-in loads every unit after a frame
// with the revenue of its setting and shows an advert as a panel whose buttons give the outcomes.
// Tests put a scripted back end in place.
class AdMediationSdk {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void SetSdkKey(const std::string& key) = 0;
        // Answers with OnSdkInitialized.
        virtual void InitializeSdk() = 0;
        virtual void SetUserId(const std::string& userId) = 0;
        virtual void LoadRewardedAd(const std::string& adUnit) = 0;
        virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
        virtual void ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                                    const std::string& customData) = 0;
        virtual void LoadInterstitial(const std::string& adUnit) = 0;
        virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
        virtual void ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                      const std::string& customData) = 0;
        virtual void SetMuted(bool muted) = 0;
    };

    using AdEvent = Event<const std::string&, const AdMediationAdInfo&>;
    using ErrorEvent = Event<const std::string&, const AdMediationErrorInfo&>;
    using DisplayFailedEvent =
        Event<const std::string&, const AdMediationErrorInfo&, const AdMediationAdInfo&>;
    using CreativeIdEvent = Event<const std::string&, const std::string&, const AdMediationAdInfo&>;
    using ExpiredEvent = Event<const std::string&, const AdMediationAdInfo&, const AdMediationAdInfo&>;
    using RewardEvent = Event<const std::string&, const AdMediationReward&, const AdMediationAdInfo&>;

    static inline Event<> OnSdkInitialized;

    static inline AdEvent OnRewardedAdLoaded;
    static inline ErrorEvent OnRewardedAdLoadFailed;
    static inline AdEvent OnRewardedAdDisplayed;
    static inline AdEvent OnRewardedAdClicked;
    static inline AdEvent OnRewardedAdRevenuePaid;
    static inline CreativeIdEvent OnRewardedAdReviewCreativeIdGenerated;
    static inline ExpiredEvent OnRewardedAdExpiredAdReloaded;
    static inline RewardEvent OnRewardedAdReceivedReward;
    static inline DisplayFailedEvent OnRewardedAdDisplayFailed;
    static inline AdEvent OnRewardedAdHidden;

    static inline AdEvent OnInterstitialLoaded;
    static inline ErrorEvent OnInterstitialLoadFailed;
    static inline AdEvent OnInterstitialDisplayed;
    static inline AdEvent OnInterstitialClicked;
    static inline AdEvent OnInterstitialRevenuePaid;
    static inline CreativeIdEvent OnInterstitialReviewCreativeIdGenerated;
    static inline ExpiredEvent OnInterstitialExpiredAdReloaded;
    static inline DisplayFailedEvent OnInterstitialDisplayFailed;
    static inline AdEvent OnInterstitialHidden;

    static void SetSdkKey(const std::string& key);
    static void InitializeSdk();
    static void SetUserId(const std::string& userId);
    static void LoadRewardedAd(const std::string& adUnit);
    static bool IsRewardedAdReady(const std::string& adUnit);
    static void ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                               const std::string& customData);
    static void LoadInterstitial(const std::string& adUnit);
    static bool IsInterstitialReady(const std::string& adUnit);
    static void ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                 const std::string& customData);
    static void SetMuted(bool muted);

    // The desktop panel's buttons: watched to the reward (or the end), closed early, failed.
    static constexpr const char* WATCHED_BUTTON = "WatchedButton";
    static constexpr const char* CLOSED_BUTTON = "ClosedEarlyButton";
    static constexpr const char* FAILED_BUTTON = "FailedButton";

    // Null gives the desktop stand-in back.
    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace Engine
