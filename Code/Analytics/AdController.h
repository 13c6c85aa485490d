#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Analytics/RewardData.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace VEDErire {

class ZUVManager;

enum class ShowAdResult { Failed = 0, Skipped = 1, Finished = 2 };

// The advert facade the screens ask for videos. An ad provider plugs in by subscribing its show
// handlers; a screen adds its handler to FinishedVideo, calls WatchVideoAd, and in the handler
// removes itself and reads GetShowAdResult. The ad SDK is unmuted only while an advert plays.
// The facade also keeps the loaded adverts worth a premium offer, highest revenue first.
class AdController {
public:
    using ShowAdResult = VEDErire::ShowAdResult;
    using VideoHandler =
        std::function<void(bool showOnLoad, const std::string& inAppEvent, const std::string& specificId)>;
    using InterstitialHandler = std::function<void(const std::string& inAppEvent)>;

    explicit AdController(ZUVManager* manager);
    ~AdController();
    AdController(const AdController&) = delete;
    AdController& operator=(const AdController&) = delete;

    // The provider's side; each subscription replaces the last.
    void SubscribeVideoAd(VideoHandler handler);
    void SubscribeDontShowOnLoad(std::function<void()> handler);
    void UnSubscribeVideoAd();
    void SubscribeInterstitial(InterstitialHandler handler);
    void SubscribeInterstitialHide(std::function<void()> handler);

    // With a provider and a connection: unmutes the ad SDK and asks the provider for a video.
    // Without a connection nothing happens and no result comes.
    void WatchVideoAd(bool showOnLoad, const std::string& inAppEvent, const std::string& specificId);
    void WatchInterstitial(const std::string& inAppEvent);

    // The provider's outcomes.
    void OnVideoAdFinished(ShowAdResult result);
    void OnInterstitialHide();

    // The premium list: highest revenue first, equal revenues in arrival order.
    void AddVideoInfo(const VideoAdInfo& info);
    // Removes the first entry of that ad unit.
    void RemoveVideoAdInfo(const std::string& adUnitId);
    bool HasExpensiveVideoAds() const;
    std::optional<VideoAdInfo> GetExpensiveVideoAdInfo() const;

    ShowAdResult GetShowAdResult() const { return m_showAdResult; }
    bool IsShowingAd() const { return m_isShowingAd; }
    bool HasAds() const { return m_hasAds; }
    const std::optional<VideoAdInfo>& PremiumAdInfo() const { return m_premiumAdInfo; }
    // Null until the first advert is added.
    const std::vector<VideoAdInfo>* VideoAdsInfoList() const {
        return m_videoAdsInfoList ? &*m_videoAdsInfoList : nullptr;
    }

    VideoHandler SeeVideo;
    Engine::Event<> FinishedVideo;
    std::function<void()> DontShowVideoOnLoad;
    InterstitialHandler SeeInterstitial;
    std::function<void()> HideInterstitial;

private:
    // Runs `connected` after a network check that found a connection.
    void WhenConnected(std::function<void()> connected);

    Engine::Ref<ZUVManager> m_manager;
    ShowAdResult m_showAdResult = ShowAdResult::Failed;
    bool m_isShowingAd = false;
    bool m_hasAds = false;
    std::optional<VideoAdInfo> m_premiumAdInfo;
    std::optional<std::vector<VideoAdInfo>> m_videoAdsInfoList;
    // Answers that arrive after the facade has gone find this expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
