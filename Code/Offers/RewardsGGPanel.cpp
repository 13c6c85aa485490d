/*
 * Runs the panel of rewarded videos: it fetches the list, counts down to the sequence's reset,
 * plays the advert and reports a finished one. Enabling the panel asks for the list; the answer
 * goes through ShowList, which sets the timer, configures the slots and keeps the id to report. A
 * press leads from WatchVideo to the advert and on to VideoFinished, and an accepted report shows
 * the new list and refreshes the balance. Much of this answers through callbacks that can outlive
 * the panel, so they hold a reference and check it before touching anything. The countdown runs on
 * the app manager and is tied to the panel by a generation number.
 */
#include "Code/Offers/RewardsGGPanel.h"

#include <algorithm>

#include "Code/Analytics/AdController.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/RewardsContainer.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/Tooltip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

constexpr const char* OPS = "#OPS";
constexpr const char* NOT_AVAILABLE = "#VIDEO_AD_NOT_AVAILABLE";

std::string Localized(const std::string& key, bool upper) {
    ZUVManager* app = AppAccess::App();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    return texts ? texts->GetLocalizedText(key, upper) : key;
}

AdController* Adverts() {
    ZUVManager* app = AppAccess::App();
    return app ? app->adController() : nullptr;
}

// Null as soon as any link of the chain is missing, so callers check the bar alone.
CoinsBar* Bar() {
    UIManager* ui = AppAccess::Ui();
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    return layout ? layout->GetCoinsBar() : nullptr;
}

// Without the app or its analytics the event is dropped silently.
void SendEvent(const std::string& name, AnalyticsProperties properties,
               bool cross) {
    ZUVManager* app = AppAccess::App();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementCustomNameWithPropertiesEvent(name, std::move(properties), cross, false);
}

// Pads to at least two digits: 7 becomes "07" and 12 stays "12". It expects a value that is not
// negative.
std::string TwoDigits(int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

bool Connected(int status) {
    return status == static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE);
}

}  // namespace

void RewardsGGPanel::Awake() {
    // Nothing to show before the first list.
    if (RewardsContainer* container = _rewardContainer.Get()) container->gameObject()->SetActive(false);
}

// Runs on every showing, so the texts are translated afresh and a new list is requested each time
// the panel comes back.
void RewardsGGPanel::OnEnable() {
    SetUp();
}

void RewardsGGPanel::SetUp() {
    _setedUp = true;
    if (Engine::Text* header = _headerGGText.Get()) header->SetText(Localized("#WALLET_GG_HEADER", true));
    if (Tooltip* tip = _infoVideoTip.Get()) tip->SetMessage(Localized("#INFO_SEE_PREVIOUS_VIDEOS", false));
    if (Engine::Button* info = _infoButton.Get()) {
        // Removing first keeps a single listener however often SetUp runs; otherwise every showing
        // of the panel would add another.
        info->onClick.Remove(this, &RewardsGGPanel::ShowInfoTip);
        info->onClick.Add(this, &RewardsGGPanel::ShowInfoTip);
    }
    // A request still under way will bring the list anyway, so a second one is not sent.
    if (!_askingForVideos) AskForVideos();
}

void RewardsGGPanel::ShowInfoTip() {
    if (Tooltip* tip = _infoTip.Get()) tip->Show();
}

void RewardsGGPanel::AskForVideos() {
    DataManager* data = AppAccess::Data();
    if (!data) return;
    // Raised before the call, so that an answer arriving inside it can lower the flag again and
    // leave it down.
    _askingForVideos = true;
    Engine::Ref<RewardsGGPanel> self(this);
    data->GetVideoAds([self](bool ok, const std::optional<VideoAdList>& list) {
        if (RewardsGGPanel* panel = self.Get()) panel->SetRewardsVideos(ok, list);
    });
}

void RewardsGGPanel::SetRewardsVideos(bool ok, const std::optional<VideoAdList>& list) {
    // Lowered on failure as well; if it stayed up, neither SetUp nor the countdown would ask
    // again.
    _askingForVideos = false;
    if (ok && list) {
        // Kept because ShowAvailbleAd looks for a video in it later, possibly after a request that
        // failed.
        _listVideoRewardInfo = list;
        gameObject()->SetActive(true);
        ShowList(*list);
    } else {
        Engine::Debug::LogWarning("RewardsGGPanel: no video list; the panel keeps its look");
    }
    // Comes after ShowList, so the slot's button already has its listener when code presses it. It
    // also runs after a failed request, where an earlier list or the alert has to serve.
    if (_activeVideoRewardByCode) ShowAvailbleAd();
}

// Used both for a fetched list and for the one that answers a video report, so timer, slots and
// the id to watch change together. The timer and the tip are updated even when there is no
// container.
void RewardsGGPanel::ShowList(const VideoAdList& list) {
    RewardsContainer* container = _rewardContainer.Get();
    if (container) container->gameObject()->SetActive(true);
    SetTimer(list);
    if (container) {
        Engine::Ref<RewardsGGPanel> self(this);
        // Replaces the id of the earlier list; it becomes empty when no video is available.
        _id = container->ConfigurateRewards(
            list.videoAds,
            [self] {
                if (RewardsGGPanel* panel = self.Get()) panel->WatchVideo();
            },
            [self](RewardItem* item) {
                if (RewardsGGPanel* panel = self.Get()) panel->ShowLockedTip(item);
            });
    }
    if (Tooltip* tip = _infoTip.Get())
        tip->SetMessage(
            StringUtilities::GetTimeRemainingMessage("#INFO_REWARDED_VIDEOS", list.minutesToResetSequence));
}

// ---------------------------------------------------------------- countdown

void RewardsGGPanel::SetTimer(const VideoAdList& list) {
    // Without a start time there is nothing to count from, so the timer shows zeros.
    if (list.videoAdsSequenceStarted.empty()) {
        StopTimer();
        return;
    }
    const std::optional<Engine::DateTime> start =
        Engine::DateTime::ParseRoundTrip(list.videoAdsSequenceStarted);
    if (!start) {
        Engine::Debug::LogWarning("RewardsGGPanel: unreadable sequence start");
        StopTimer();
        return;
    }
    // Stored in UTC because the later comparisons use UtcNow. A running countdown reads this field
    // at every step, so it follows a new start time by itself.
    _lastRewardTime = start->ToUniversalTime();
    const int minutes = list.minutesToResetSequence;
    // With a start at 10:00 and 90 minutes the sequence is over from just after 11:30, and no
    // countdown is started for it.
    if (_lastRewardTime.AddMinutes(minutes).ticks < Engine::DateTime::UtcNow().ticks) {
        StopTimer();
        return;
    }
    StartTimer(minutes);
}

void RewardsGGPanel::StartTimer(int minutes) {
    if (Engine::GameObject* group = _timerGO.Get()) group->SetActive(true);
    if (Engine::Slider* bar = _timerSliderGO.Get()) bar->gameObject()->SetActive(true);
    // Takes back an earlier StopTimer: if the running routine has not yet reached its next step,
    // it simply carries on.
    _forceExitTimer = false;
    // Zero means that no countdown is running. One that runs is kept, so there are never two
    // asking for the list.
    if (m_countdown != 0) return;
    ZUVManager* app = AppAccess::App();
    // Leaves before a number is taken; otherwise the field would claim a running countdown and
    // block later starts.
    if (!app) return;
    // Each start gets a fresh number, by which an older routine still waiting can tell that it has
    // been replaced.
    m_countdown = ++m_generations;
    // On the platform manager: the countdown goes on while the panel is hidden.
    app->StartRoutine(Countdown(m_countdown, minutes == 0 ? REWARDS_FREQUENCY : minutes));
}

Engine::Routine RewardsGGPanel::Countdown(uint64_t generation, int minutes) {
    // The manager that runs this routine can outlive the panel, so from here on the panel is
    // reached only through this reference, fetched anew after each wait.
    Engine::Ref<RewardsGGPanel> self(this);
    for (;;) {
        RewardsGGPanel* panel = self.Get();
        // A newer countdown or a gone panel ends this one.
        if (!panel || panel->m_countdown != generation) co_return;
        // Worked out from the clock at every step instead of counting down a number, so late or
        // missed steps add no drift. The division drops fractions: 0.9 seconds left already counts
        // as 0 and ends the countdown.
        const int64_t remaining =
            (panel->_lastRewardTime.AddMinutes(minutes).ticks - Engine::DateTime::UtcNow().ticks) /
            Engine::DateTime::TICKS_PER_SECOND;
        if (remaining <= 0 || panel->_forceExitTimer) {
            // Running out and a forced stop end the same way, with a request for a fresh list
            // unless one is already under way.
            if (!panel->_askingForVideos) panel->AskForVideos();
            if (panel->m_countdown == generation) panel->StopCountdown();
            co_return;
        }
        panel->ShowRemaining(remaining, minutes);
        co_await Engine::WaitSeconds(1);
    }
}

// The bar fills as time passes while the text counts down. With 90 minutes and 3725 seconds left,
// the bar stands at 1675 of 5400 and the text reads "01 H : 02 M : 05 S".
void RewardsGGPanel::ShowRemaining(int64_t remainingSeconds, int minutes) {
    if (Engine::Slider* bar = _timerSliderGO.Get()) {
        const float max = static_cast<float>(minutes) * 60.f;
        bar->SetMaxValue(max);
        // Set without notifying, so that listeners of the slider do not take the tick for a change
        // by the player.
        bar->SetValueWithoutNotify(max - static_cast<float>(remainingSeconds));
    }
    // Whole days are dropped: the hours are those within the day.
    const int64_t hours = (remainingSeconds / 3600) % 24;
    const int64_t mins = (remainingSeconds / 60) % 60;
    const int64_t secs = remainingSeconds % 60;
    if (Engine::Text* text = _timerText.Get())
        text->SetText(TwoDigits(hours) + " H : " + TwoDigits(mins) + " M : " + TwoDigits(secs) + " S");
}

// Zero lets StartTimer begin a new countdown and also ends a routine that is still waiting,
// because its number no longer matches.
void RewardsGGPanel::StopCountdown() {
    m_countdown = 0;
}

// Only asks the routine to end and resets the display. The countdown number stays set until the
// routine has reacted, and the timer group is not hidden here.
void RewardsGGPanel::StopTimer() {
    // The running routine sees the flag at its next step and ends there.
    _forceExitTimer = true;
    if (Engine::Text* text = _timerText.Get()) text->SetText("0 H : 0 M : 0 S");
    if (Engine::Slider* bar = _timerSliderGO.Get()) bar->SetValueWithoutNotify(0);
}

// ---------------------------------------------------------------- watching

void RewardsGGPanel::WatchVideo() {
    // Ignores presses while an advert is running; the flag goes down again once VideoFinished has
    // its network answer.
    if (m_watching) return;
    Engine::Ref<RewardsGGPanel> self(this);
    CheckNetwork(AppAccess::App(), [self](int status) {
        RewardsGGPanel* panel = self.Get();
        if (!panel) return;
        // Sent before the checks below, so presses that lead to no advert are counted too.
        SendEvent("RewardsScreen", {{"SequencyVideo", "Pressed"}, {"SequencyVideoID", panel->_id}}, false);
        AdController* adverts = Adverts();
        if (!Connected(status) || !adverts || !adverts->HasAds()) return;
        // Removed before it is added so that one finished advert is handled only once.
        adverts->FinishedVideo.Remove(panel, &RewardsGGPanel::VideoFinished);
        adverts->FinishedVideo.Add(panel, &RewardsGGPanel::VideoFinished);
        // Raised, like the focus setting below, before the advert is requested, so a finish
        // reported from inside that call finds the state already in place.
        panel->m_watching = true;
        if (ZUVManager* app = AppAccess::App()) app->SetUpdateOnApplicationFocus(true);
        adverts->WatchVideoAd(false, VIDEO_PLACEMENT, "");
    });
}

void RewardsGGPanel::VideoFinished() {
    AdController* adverts = Adverts();
    // Unsubscribed at once, since the controller is shared and a later advert may have been
    // started from elsewhere.
    if (adverts) adverts->FinishedVideo.Remove(this, &RewardsGGPanel::VideoFinished);
    // Read now and carried into the callback, because the controller could hold another advert's
    // result by the time the network check answers. A missing controller counts as a failure.
    const AdController::ShowAdResult result =
        adverts ? adverts->GetShowAdResult() : AdController::ShowAdResult::Failed;
    Engine::Ref<RewardsGGPanel> self(this);
    // The network status is ignored: the flag, the focus setting and the interface must be
    // restored whether or not there is a connection.
    CheckNetwork(AppAccess::App(), [self, result](int) {
        RewardsGGPanel* panel = self.Get();
        if (!panel) return;
        panel->m_watching = false;
        ZUVManager* app = AppAccess::App();
        if (app) app->SetUpdateOnApplicationFocus(false);
        if (UIManager* ui = AppAccess::Ui()) ui->ShowAllUI();
        // Copied because the report's answer can reach ShowList and replace the panel's id, while
        // the event at the end must name the video that was watched.
        const std::string id = panel->_id;
        const char* status = "Failed";
        switch (result) {
            case AdController::ShowAdResult::Failed:
                panel->NotAvailable();
                break;
            case AdController::ShowAdResult::Skipped:
                // A skipped advert brings no alert and no report, only the event.
                status = "Skipped";
                break;
            case AdController::ShowAdResult::Finished: {
                status = "Finished";
                if (DataManager* data = AppAccess::Data()) {
                    // Kept until the server has the report: a later sign-in sends it again.
                    data->pendingVideoReward = true;
                    data->SetVideoListAdAsWached(
                        [self](bool ok, const std::optional<VideoAdList>& list) {
                            if (RewardsGGPanel* p = self.Get()) p->VideoReported(ok, list);
                        },
                        id);
                }
                break;
            }
        }
        SendEvent("VideoRewardSequency", {{"ID", id}, {"Status", status}}, true);
    });
}

void RewardsGGPanel::VideoReported(bool ok, const std::optional<VideoAdList>& list) {
    // The old list and the slots' looks stay as they are, and no balance is requested.
    if (!ok || !list) {
        Engine::Debug::LogWarning("RewardsGGPanel: the watched video was not reported");
        return;
    }
    _listVideoRewardInfo = list;
    ShowList(*list);
    // Must come before the balance request, so that the animation has the old amount to start
    // from.
    if (CoinsBar* bar = Bar()) bar->SaveLastBalanceForAnimation();
    // Two reports can come in before one balance does; the flag keeps the handler subscribed once,
    // so the animation plays once.
    if (!m_waitingForBalance) {
        m_waitingForBalance = true;
        EventsManager::OnBalanceLoaded.Add(this, &RewardsGGPanel::BalanceLoaded);
    }
    DataManager* data = AppAccess::Data();
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    // Requested after subscribing, so that a quick answer is not missed.
    if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr) calls->UpdateBalance(true);
}

void RewardsGGPanel::BalanceLoaded() {
    // Serves one load only: other balance updates in the app must not start the reward animation.
    if (m_waitingForBalance) EventsManager::OnBalanceLoaded.Remove(this, &RewardsGGPanel::BalanceLoaded);
    m_waitingForBalance = false;
    if (CoinsBar* bar = Bar()) bar->AnimateBalance(true, true, {});
}

void RewardsGGPanel::ShowAvailbleAd() {
    // Cleared first, so the request is used up by this attempt and the next list does not press a
    // button again.
    _activeVideoRewardByCode = false;
    if (_listVideoRewardInfo) {
        const auto& videos = _listVideoRewardInfo->videoAds;
        const auto first = std::find_if(
            videos.begin(), videos.end(),
            [](const ServerMiscCallsJson::VideoAds& v) { return v.status == RewardsContainer::AVAILABLE; });
        // The position in the list is also the slot number: for the statuses BLOCKED, AVAILABLE
        // the distance is 1 and the second slot is pressed.
        if (first != videos.end()) {
            if (RewardsContainer* container = _rewardContainer.Get())
                container->ActiveRewardVideo(static_cast<int>(first - videos.begin()));
            return;
        }
    }
    // Reached when no list has ever arrived or when the list holds no available video.
    NotAvailable();
}

void RewardsGGPanel::NotAvailable() {
    if (PopsManager* pops = AppAccess::Popups())
        pops->ShowAlertPopup(OPS, NOT_AVAILABLE, PopsManager::ACCEPT, true);
}

void RewardsGGPanel::ShowLockedTip(RewardItem* item) {
    Tooltip* tip = _infoVideoTip.Get();
    if (!tip) return;
    Engine::Image* picture = item ? item->RewardButtonTakeImage() : nullptr;
    // Both casts must succeed for the tip to be moved; otherwise it is shown where it already
    // stands. A null item, possible when the slot is gone, ends up here as well.
    auto* target = picture ? dynamic_cast<Engine::RectTransform*>(picture->transform()) : nullptr;
    auto* own = dynamic_cast<Engine::RectTransform*>(tip->transform());
    if (target && own) {
        // The top-left corner of the pressed button's picture.
        const Engine::Vector2 size = target->sizeDelta();
        const Engine::Vector3 at = target->position();
        // Half the size is taken off x and added to y: a picture of 200 by 110 at (100, 50) puts
        // the tip at (0, 105).
        own->SetPosition({at.x - size.x / 2, at.y + size.y / 2, at.z});
    }
    tip->Show();
}

// ---------------------------------------------------------------- leaving

void RewardsGGPanel::OnDisable() {
    // Tips are closed with the panel so they are not still open when it returns. The countdown is
    // left alone here and goes on while the panel is hidden.
    if (Tooltip* tip = _infoTip.Get()) tip->Hide();
    if (Tooltip* tip = _infoVideoTip.Get()) tip->Hide();
    UIManager* ui = AppAccess::Ui();
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    if (LayoutAnimator* animator = layout ? layout->GetAnimator() : nullptr)
        animator->DestroyAnimItemsWhenDisabled();
}

void RewardsGGPanel::OnDestroy() {
    // The balance event is static and outlives the panel, so a subscription left in it would call
    // a destroyed object.
    if (m_waitingForBalance) EventsManager::OnBalanceLoaded.Remove(this, &RewardsGGPanel::BalanceLoaded);
    m_waitingForBalance = false;
    if (AdController* adverts = Adverts())
        adverts->FinishedVideo.Remove(this, &RewardsGGPanel::VideoFinished);
    // With the advert's handler removed, nothing else would switch the focus setting off again if
    // the panel goes while an advert runs.
    if (m_watching)
        if (ZUVManager* app = AppAccess::App()) app->SetUpdateOnApplicationFocus(false);
    // No generation matches zero, so a countdown still waiting on the manager ends at its next
    // step.
    m_countdown = 0;
}

void RewardsGGPanel::CleanBeforeErasing() {
    Engine::Destroy(gameObject());
}

// ---------------------------------------------------------------- placeholder

Engine::Template RewardsGGPanel::PlaceholderTemplate() {
    return Engine::Template(
        "RewardsGGPanel",
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = WidgetBuild::RectOf(&root)) rect->SetSizeDelta({1000, 620});
            Engine::Image* background = root.AddComponent<Engine::Image>();
            background->SetColor({0.10f, 0.12f, 0.20f, 1});
            auto* panel = root.AddComponent<RewardsGGPanel>();
            panel->_headerGGText = WidgetBuild::FitLabel("Header", root.transform(), {760, 90}, {-60, 250},
                                                         48, "FREE VIDEO REWARDS");
            Engine::Text* caption = nullptr;
            panel->_infoButton =
                WidgetBuild::TextButton("InfoButton", root.transform(), {80, 80}, {440, 250}, &caption);
            caption->SetText("i");
            Engine::GameObject* timer = WidgetBuild::Element("Timer", root.transform(), {900, 70}, {0, 170});
            panel->_timerGO = timer;
            Engine::GameObject* sliderObject =
                WidgetBuild::Element("TimerSlider", timer->transform(), {900, 24}, {0, -20});
            WidgetBuild::TintedBox("TimerTrack", sliderObject->transform(), {900, 24}, {0, 0},
                                   {0.25f, 0.25f, 0.3f, 1});
            auto* slider = sliderObject->AddComponent<Engine::Slider>();
            panel->_timerSliderGO = slider;
            panel->_timerText = WidgetBuild::FitLabel("TimerText", timer->transform(), {600, 50}, {0, 16}, 34,
                                                      "0 H : 0 M : 0 S");
            // Hidden until StartTimer has a running sequence to show.
            timer->SetActive(false);
            // Four slots make a row 980 wide, which just fits the panel's 1000.
            panel->_rewardContainer = RewardsContainer::Build(root.transform(), 4);

            // Capturing the root by reference is fine because the helper is called only inside
            // this builder.
            auto tooltip = [&root](const std::string& name, Engine::Vector2 at) {
                Engine::GameObject* tip =
                    WidgetBuild::TintedBox(name, root.transform(), {520, 160}, at, {0.95f, 0.95f, 0.85f, 1});
                auto* made = tip->AddComponent<Tooltip>();
                made->_popup = tip;
                made->_message = WidgetBuild::FitLabel("Message", tip->transform(), {480, 130}, {0, 0}, 28,
                                                       "", {0.1f, 0.1f, 0.1f, 1});
                // Left active: the tooltip hides itself when it starts.
                return made;
            };
            panel->_infoTip = tooltip("InfoTip", {200, 160});
            // The starting place hardly matters, as ShowLockedTip moves this tip to the pressed
            // slot before showing it.
            panel->_infoVideoTip = tooltip("LockedVideoTip", {0, 0});
        },
        true);
}

}  // namespace VEDErire
