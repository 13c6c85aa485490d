#include "Code/Analytics/AdController.h"

#include <algorithm>
#include <utility>

#include "Code/Core/ZUVManager.h"
#include "Code/Server/NetworkController.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/Adverts.h"

namespace VEDErire {

AdController::AdController(ZUVManager* manager) : m_manager(manager) {
    RegisterDeviceAdverts();
}

AdController::~AdController() = default;

bool AdController::HasAds() const {
    return static_cast<bool>(m_interstitialHook) || Engine::Adverts::HasRewardedVideos();
}

void AdController::WatchInterstitial(const std::string& inAppEvent) {
    if (!HasAds()) return;
    if (!m_interstitialHook) {
        // Rewarded videos only: no interstitial will come to close.
        InterstitialClosed();
        return;
    }
    const std::weak_ptr<int> alive = m_alive;
    CheckNetwork(m_manager.Get(), [this, alive, inAppEvent](int status) {
        if (alive.expired()) return;
        if (status != static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE)) {
            Engine::Debug::Log("AdController: no connection, no interstitial for " + inAppEvent);
            return;
        }
        if (m_interstitialHook) m_interstitialHook(inAppEvent);
    });
}

void AdController::InterstitialClosed() {
    // A copy: the action may set the next one.
    if (std::function<void()> action = HideInterstitial) action();
}

void AdController::WatchVideoAd(bool showOnLoad, const std::string& placement, const std::string& adUnitId) {
    (void)showOnLoad;  // the mediation shows every video as soon as it has loaded
    const std::weak_ptr<int> alive = m_alive;
    CheckNetwork(m_manager.Get(), [this, alive, placement, adUnitId](int status) {
        if (alive.expired()) return;
        if (status != static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE)) {
            Engine::Debug::Log("AdController: no connection, no video for " + placement);
            // The screen waiting on the video hears that it failed.
            VideoEnded(ShowAdResult::Failed);
            return;
        }
        Engine::Adverts::ShowRewardedVideo(placement, adUnitId,
                                           [this, alive](Engine::RewardedVideoResult result) {
                                               if (alive.expired()) return;
                                               switch (result) {
                                                   case Engine::RewardedVideoResult::Watched:
                                                       VideoEnded(ShowAdResult::Finished);
                                                       return;
                                                   case Engine::RewardedVideoResult::Skipped:
                                                       VideoEnded(ShowAdResult::Skipped);
                                                       return;
                                                   case Engine::RewardedVideoResult::Unavailable:
                                                       VideoEnded(ShowAdResult::Failed);
                                                       return;
                                               }
                                           });
    });
}

void AdController::VideoEnded(ShowAdResult result) {
    m_lastResult = result;
    FinishedVideo.Invoke();
}

std::vector<VideoAdInfo> AdController::ExpensiveVideoAds() const {
    std::vector<Engine::LoadedAdvert> loaded = Engine::Adverts::LoadedAdverts();
    std::erase_if(loaded, [](const Engine::LoadedAdvert& advert) { return !advert.hasRevenue; });
    std::stable_sort(
        loaded.begin(), loaded.end(),
        [](const Engine::LoadedAdvert& a, const Engine::LoadedAdvert& b) { return a.revenue > b.revenue; });
    std::vector<VideoAdInfo> reports;
    reports.reserve(loaded.size());
    for (const Engine::LoadedAdvert& advert : loaded) {
        VideoAdInfo report;
        report.adUnitIdentifier = advert.adUnitIdentifier;
        reports.push_back(report);
    }
    return reports;
}

bool AdController::HasExpensiveVideoAds() const {
    return !ExpensiveVideoAds().empty();
}

std::optional<VideoAdInfo> AdController::GetExpensiveVideoAdInfo() const {
    std::vector<VideoAdInfo> reports = ExpensiveVideoAds();
    if (reports.empty()) return std::nullopt;
    return reports.front();
}

bool AdController::RegisterDeviceAdverts() {
    if (!Engine::Adverts::HasInterstitials()) return false;
    const std::weak_ptr<int> alive = m_alive;
    RegisterInterstitialHook([this, alive](const std::string& inAppEvent) {
        Engine::Adverts::ShowInterstitial(inAppEvent, [this, alive] {
            if (!alive.expired()) InterstitialClosed();
        });
    });
    return true;
}

}  // namespace VEDErire
