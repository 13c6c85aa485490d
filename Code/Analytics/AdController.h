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

// The advert facade. The advert module registers how it shows an interstitial; HasAds is true
// once it has or once the device can show rewarded videos. HideInterstitial runs each time an
// interstitial closes and stays set until it is replaced.
// Rewarded videos: a screen adds its handler to FinishedVideo right before WatchVideoAd and
// removes it first thing in the handler, where GetShowAdResult tells how the video ended.
class AdController {
public:
    enum class ShowAdResult { Failed = 0, Skipped = 1, Finished = 2 };

    // Shows an interstitial for a placement name; the module calls InterstitialClosed at its end.
    using InterstitialHook = std::function<void(const std::string& inAppEvent)>;

    explicit AdController(ZUVManager* manager);
    ~AdController();
    AdController(const AdController&) = delete;
    AdController& operator=(const AdController&) = delete;

    bool HasAds() const;
    // With a registered module and a connection, shows an interstitial for that placement;
    // without a module there is nothing to wait for and the closing action runs at once.
    void WatchInterstitial(const std::string& inAppEvent);

    // With a connection, plays a rewarded video for that placement (and ad unit, when given);
    // its end raises FinishedVideo. Without a connection the video fails at once.
    void WatchVideoAd(bool showOnLoad, const std::string& placement, const std::string& adUnitId);
    ShowAdResult GetShowAdResult() const { return m_lastResult; }
    // Whether a loaded advert has a revenue report, and the most valuable one's report.
    bool HasExpensiveVideoAds() const;
    std::optional<VideoAdInfo> GetExpensiveVideoAdInfo() const;
    // The reports of the loaded adverts, highest revenue first.
    std::vector<VideoAdInfo> ExpensiveVideoAds() const;

    // The advert module's side: an empty hook takes the registration back.
    void RegisterInterstitialHook(InterstitialHook hook) { m_interstitialHook = std::move(hook); }
    void InterstitialClosed();
    // Registers the device's ad SDK as the module when it has interstitials; true when it did.
    bool RegisterDeviceAdverts();

    std::function<void()> HideInterstitial;
    Engine::Event<> FinishedVideo;
    // Run by "See Videos" when it closes.
    std::function<void()> DontShowVideoOnLoad;

private:
    Engine::Ref<ZUVManager> m_manager;
    void VideoEnded(ShowAdResult result);

    InterstitialHook m_interstitialHook;
    ShowAdResult m_lastResult = ShowAdResult::Failed;
    // Answers that arrive after the facade has gone find this expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
