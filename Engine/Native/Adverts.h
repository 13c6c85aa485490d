#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// How a rewarded video ended.
enum class RewardedVideoResult { Watched, Skipped, Unavailable };

// One rewarded advert the mediation has loaded, with the revenue it reported for it.
struct LoadedAdvert {
    std::string adUnitIdentifier;
    double revenue = 0;
    // False while the network has sent no revenue report for it.
    bool hasRevenue = false;
};

// The ad-mediation SDK: interstitials and rewarded videos by placement name. A desktop has no ad
// SDK: it has no interstitials, and a rewarded video is unavailable. Every answer arrives on the
// main loop in a later frame (NativeQueue), never inside the call, as an SDK's would. Tests put a
// fake in place of the device's adverts.
class Adverts {
public:
    using Closed = std::function<void()>;
    using Finished = std::function<void(RewardedVideoResult)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual bool HasInterstitials() const = 0;
        // `closed` runs once the advert has closed.
        virtual void ShowInterstitial(const std::string& placement, Closed closed) = 0;
        virtual void ShowRewardedVideo(const std::string& placement, Finished finished) = 0;
        // Rewarded videos of one ad unit; an empty unit leaves the choice to the mediation.
        virtual void ShowRewardedVideo(const std::string& placement, const std::string& adUnitId,
                                       Finished finished) {
            (void)adUnitId;
            ShowRewardedVideo(placement, std::move(finished));
        }
        virtual bool HasRewardedVideos() const { return false; }
        virtual std::vector<LoadedAdvert> LoadedAdverts() const { return {}; }
    };

    // Whether an ad SDK that shows interstitials is there.
    static bool HasInterstitials();
    static void ShowInterstitial(const std::string& placement, Closed closed);
    static void ShowRewardedVideo(const std::string& placement, Finished finished);
    static void ShowRewardedVideo(const std::string& placement, const std::string& adUnitId,
                                  Finished finished);
    // Whether rewarded videos can be shown, and the adverts loaded for them.
    static bool HasRewardedVideos();
    static std::vector<LoadedAdvert> LoadedAdverts();
    // Null gives the device's adverts back.
    static void SetBackend(Backend* backend);
};

}  // namespace Engine
