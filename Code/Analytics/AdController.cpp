/*
 * Passes requests for video and interstitial adverts to the handlers a provider has subscribed,
 * once the network check reports a connection. The sound is switched on just before a handler runs
 * and off again when the advert's end is reported. Apart from that path, it keeps the known video
 * adverts sorted by revenue, so the best paying one can be read from the front.
 */
#include "Code/Analytics/AdController.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/NetworkController.h"
#include "Engine/Native/AdMediationSdk.h"

namespace VEDErire {
namespace {

// The shortest text that reads back as the same revenue.
std::string RevenueText(float revenue) {
    // to_chars writes no closing zero, so the string is built from the two ends of the text. A
    // failed conversion gives "?".
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, revenue);
    return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace

AdController::AdController(ZUVManager* manager) : m_manager(manager) {}

AdController::~AdController() = default;

void AdController::SubscribeVideoAd(VideoHandler handler) {
    SeeVideo = std::move(handler);
    m_hasAds = true;
}

void AdController::SubscribeDontShowOnLoad(std::function<void()> handler) {
    DontShowVideoOnLoad = std::move(handler);
}

void AdController::UnSubscribeVideoAd() {
    SeeVideo = nullptr;
}

void AdController::SubscribeInterstitial(InterstitialHandler handler) {
    SeeInterstitial = std::move(handler);
    m_hasAds = true;
}

void AdController::SubscribeInterstitialHide(std::function<void()> handler) {
    HideInterstitial = std::move(handler);
}

void AdController::WhenConnected(std::function<void()> connected) {
    // The action captures this, and the answer may come after the controller is gone. The weak
    // pointer is therefore tested before anything else is done.
    const std::weak_ptr<int> alive = m_alive;
    CheckNetwork(m_manager.Get(), [alive, connected = std::move(connected)](int status) {
        if (alive.expired()) return;
        if (status == static_cast<int>(NetworkConnection::NetworkStatus::NONE)) {
            Log::Show("AdController: no connection, no advert");
            return;
        }
        connected();
    });
}

void AdController::WatchVideoAd(bool showOnLoad, const std::string& inAppEvent,
                                const std::string& specificId) {
    // Without a handler not even the network is checked. The handler is tested again after the
    // check, as it may be unsubscribed meanwhile.
    if (!SeeVideo) return;
    WhenConnected([this, showOnLoad, inAppEvent, specificId] {
        Engine::AdMediationSdk::SetMuted(false);
        m_isShowingAd = true;
        // A copy: the provider may subscribe again while it runs.
        if (VideoHandler see = SeeVideo) see(showOnLoad, inAppEvent, specificId);
    });
}

void AdController::WatchInterstitial(const std::string& inAppEvent) {
    if (!SeeInterstitial) return;
    WhenConnected([this, inAppEvent] {
        Engine::AdMediationSdk::SetMuted(false);
        if (InterstitialHandler see = SeeInterstitial) see(inAppEvent);
    });
}

void AdController::OnVideoAdFinished(ShowAdResult result) {
    // Result and flag are set before the event, so its listeners already read the finished state.
    m_showAdResult = result;
    m_isShowingAd = false;
    Engine::AdMediationSdk::SetMuted(true);
    FinishedVideo.Invoke();
}

void AdController::OnInterstitialHide() {
    Engine::AdMediationSdk::SetMuted(true);
    // A copy: the action may set the next one.
    if (std::function<void()> hide = HideInterstitial) hide();
}

void AdController::AddVideoInfo(const VideoAdInfo& info) {
    Log::ShowColor("+--+ Adding Video Ad Info with revenue: " + RevenueText(info.videoRevenue), Log::Orange);
    if (!m_videoAdsInfoList) m_videoAdsInfoList.emplace();
    m_videoAdsInfoList->push_back(info);
    // Highest revenue first, with equal ones in order of arrival: adding 0.5 to 0.5 and 0.2 puts
    // it second.
    std::stable_sort(
        m_videoAdsInfoList->begin(), m_videoAdsInfoList->end(),
        [](const VideoAdInfo& a, const VideoAdInfo& b) { return a.videoRevenue > b.videoRevenue; });
}

// Removes one entry per call. If an id occurs twice, the one with the higher revenue goes first.
void AdController::RemoveVideoAdInfo(const std::string& adUnitId) {
    if (!m_videoAdsInfoList) return;
    const auto found =
        std::find_if(m_videoAdsInfoList->begin(), m_videoAdsInfoList->end(),
                     [&](const VideoAdInfo& info) { return info.adUnitIdentifier == adUnitId; });
    if (found == m_videoAdsInfoList->end()) return;
    m_videoAdsInfoList->erase(found);
    Log::ShowColor("+--+ Removing Video Ad Info with id: " + adUnitId, Log::Orange);
}

// There is no revenue threshold: one listed advert is enough.
bool AdController::HasExpensiveVideoAds() const {
    return m_videoAdsInfoList && !m_videoAdsInfoList->empty();
}

// Returns a copy, which stays valid when the entry is later removed.
std::optional<VideoAdInfo> AdController::GetExpensiveVideoAdInfo() const {
    if (!HasExpensiveVideoAds()) return std::nullopt;
    return m_videoAdsInfoList->front();
}

}  // namespace VEDErire
