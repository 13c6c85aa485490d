/*
 * Labels the panel's buttons, ties them to the loyalty and view services, and draws the roulette
 * as claimable or as locked with a countdown. SetUp registers the clicks and the claim event,
 * while the loyalty-data event is followed only between OnEnable and OnDisable. A claim fetches a
 * fresh loyalty record, stores it in the shared LoyaltyVisualization and then announces it, which
 * brings control back to SetRouletteButtonState. A finished countdown asks the same loyalty
 * object, one second later, to check what to show.
 */
#include "Code/Offers/RewardsPrizesPanel.h"

#include <chrono>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/LoyaltyVisualization.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using AppAccess::Localized;

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

// Looked up afresh at each use, and null without an app, so callers have to test it. No method
// here keeps the pointer across a wait or into a callback.
LoyaltyVisualization* Loyalty() {
    ZUVManager* app = AppAccess::App();
    return app ? app->GetLoyalty() : nullptr;
}

}  // namespace

// Can run again through SetUpPanelSection. RemoveListeners comes before the adds, so a repeat
// leaves one handler per click and event instead of opening things twice.
void RewardsPrizesPanel::SetUp() {
    // Opens the gate in SetRouletteButtonState, which starts no countdown before this flag is set.
    m_setUp = true;
    for (RouletteButton* roulette : {&_roulette, &_rouletteBig})
        Write(roulette->text, Localized("#PLAY_ROULETTE", true));
    Write(_dailyRewardText, Localized("#OFFER_DAILY_REWARD", true));
    Write(_marketText, Localized("#MARKET", true));
    RemoveListeners();
    if (Dispatcher* dispatcher = AppAccess::AppDispatcher())
        dispatcher->AddListener(CLAIMED_ROULETTE, this, &RewardsPrizesPanel::ClaimedRoulette);
    if (Engine::Button* daily = _dailyReward.Get())
        daily->onClick.Add(this, &RewardsPrizesPanel::CheckDailyReward);
    for (RouletteButton* roulette : {&_roulette, &_rouletteBig})
        if (Engine::Button* button = roulette->button.Get())
            button->onClick.Add(this, &RewardsPrizesPanel::CheckRoulette);
    if (Engine::Button* market = _market.Get()) market->onClick.Add(this, &RewardsPrizesPanel::GoMarket);
}

// Also called when nothing is registered yet, as on the first SetUp. Anything SetUp adds has to be
// removed here too, or it would outlive the panel.
void RewardsPrizesPanel::RemoveListeners() {
    if (Dispatcher* dispatcher = AppAccess::AppDispatcher())
        dispatcher->RemoveListener(CLAIMED_ROULETTE, this, &RewardsPrizesPanel::ClaimedRoulette);
    if (Engine::Button* daily = _dailyReward.Get())
        daily->onClick.Remove(this, &RewardsPrizesPanel::CheckDailyReward);
    for (RouletteButton* roulette : {&_roulette, &_rouletteBig})
        if (Engine::Button* button = roulette->button.Get())
            button->onClick.Remove(this, &RewardsPrizesPanel::CheckRoulette);
    if (Engine::Button* market = _market.Get()) market->onClick.Remove(this, &RewardsPrizesPanel::GoMarket);
}

void RewardsPrizesPanel::OnEnable() {
    SetRouletteButtonState(std::nullopt);
    if (Dispatcher* dispatcher = AppAccess::AppDispatcher()) {
        // Removed first, so that enabling twice in a row does not register the handler twice.
        dispatcher->RemoveListener(LoyaltyVisualization::LOYALTY_DATA_LOADED, this,
                                   &RewardsPrizesPanel::LoyaltyDataLoaded);
        dispatcher->AddListener(LoyaltyVisualization::LOYALTY_DATA_LOADED, this,
                                &RewardsPrizesPanel::LoyaltyDataLoaded);
    }
}

void RewardsPrizesPanel::OnDisable() {
    if (Dispatcher* dispatcher = AppAccess::AppDispatcher())
        dispatcher->RemoveListener(LoyaltyVisualization::LOYALTY_DATA_LOADED, this,
                                   &RewardsPrizesPanel::LoyaltyDataLoaded);
}

void RewardsPrizesPanel::OnDestroy() {
    OnDisable();
    RemoveListeners();
}

// The listeners go before the object is destroyed, so no click or claim event reaches a panel that
// is on its way out. OnDestroy may remove them again without effect.
void RewardsPrizesPanel::CleanBeforeErasing() {
    RemoveListeners();
    Engine::Destroy(gameObject());
}

void RewardsPrizesPanel::LoyaltyDataLoaded() {
    SetRouletteButtonState(std::nullopt);
}

// Asks for activity in the hierarchy, so a big button under a hidden parent counts as not shown
// and the small one gets the countdown.
bool RewardsPrizesPanel::BigActive() const {
    const Engine::Button* big = _rouletteBig.button.Get();
    return big && big->gameObject()->activeInHierarchy();
}

// Draws both roulette buttons first and only then looks at the date. A missing or unreadable date
// therefore still leaves the right padlock, mark and opacity, just without a countdown.
void RewardsPrizesPanel::SetRouletteButtonState(const std::optional<LoyaltyData>& loyaltyData) {
    LoyaltyVisualization* loyalty = Loyalty();
    // A given record wins even when it says no. Without a record and without a loyalty object the
    // roulette is shown as locked.
    const bool canClaim = loyaltyData ? loyaltyData->isAbleToClaim : loyalty && loyalty->IsAbleToClaim();
    const float opacity = canClaim ? 1.f : LOCKED_OPACITY;
    for (RouletteButton* roulette : {&_roulette, &_rouletteBig}) {
        if (Engine::GameObject* mark = roulette->exclamation.Get()) mark->SetActive(canClaim);
        if (Engine::GameObject* lock = roulette->block.Get()) lock->SetActive(!canClaim);
        if (Chrono* chrono = roulette->chrono.Get()) chrono->gameObject()->SetActive(!canClaim);
        if (Engine::Button* button = roulette->button.Get())
            if (auto* image = button->gameObject()->GetComponent<Engine::Image>())
                image->SetColor({1, 1, 1, opacity});
        if (Engine::Text* label = roulette->text.Get()) label->SetColor({1, 1, 1, opacity});
        Write(roulette->timerText, "");
    }
    const std::string next =
        loyaltyData ? loyaltyData->rouletteAvailableDate : (loyalty ? loyalty->GetTime() : std::string());
    if (next.empty()) return;
    const std::optional<Engine::DateTime> date = Engine::DateTime::ParseRoundTrip(next);
    if (!date) return;
    // Kept in UTC because it is compared with UtcNow below; a local time would shift the countdown
    // by the zone's offset.
    _lastRewardTime = date->ToUniversalTime();
    if (!m_setUp) return;
    // Only the clock of the visible button is started. EndChrono works with a single flag, so two
    // running clocks would share one finish.
    Chrono* chrono = (BigActive() ? _rouletteBig : _roulette).chrono.Get();
    if (!chrono) return;
    const int64_t left = _lastRewardTime.ticks - Engine::DateTime::UtcNow().ticks;
    // A date already past gives a span of zero rather than a negative one, so the clock can finish
    // at once.
    const Chrono::TimeSpan span{left > 0 ? left : 0};
    // The clock may outlive the panel, hence the reference that is checked at the call instead of
    // a plain this.
    chrono->SetActionAfterFinish([self = Engine::Ref<RewardsPrizesPanel>(this)] {
        if (RewardsPrizesPanel* panel = self.Get()) panel->EndChrono();
    });
    // The second argument is true from exactly 24 hours on: 30 hours left gives true, 23 hours 59
    // minutes gives false.
    chrono->SetCountDownByTimeSpan(span, span >= std::chrono::hours(24), false, false, false);
    _chronoStarted = true;
}

void RewardsPrizesPanel::EndChrono() {
    // The count stays at zero and finishes every frame: only the first finish counts.
    if (!_chronoStarted) return;
    _chronoStarted = false;
    // Started on the app object, not on this panel, so the check does not hang on the panel
    // staying open.
    if (ZUVManager* app = AppAccess::App()) app->StartRoutine(CheckShowLater());
}

// The panel may be gone when the wait ends, so nothing after it may touch a member; the loyalty
// object is looked up anew for that reason.
Engine::Routine RewardsPrizesPanel::CheckShowLater() {
    co_await Engine::WaitSeconds(1);
    if (LoyaltyVisualization* loyalty = Loyalty()) loyalty->CheckShow();
}

// The press is reported before the loyalty object is tested, so it counts even when no roulette
// can open.
void RewardsPrizesPanel::CheckRoulette() {
    if (ZUVManager* app = AppAccess::App())
        if (AnalyticsConnector* analytics = app->analytics())
            analytics->SendEngagementEventWithProperty("RewardsScreen", "StarsStore", "Pressed", false,
                                                       false);
    LoyaltyVisualization* loyalty = Loyalty();
    if (!loyalty) return;
    // The callback captures nothing and speaks up only on a refusal, turning the remaining minutes
    // into the popup's message.
    loyalty->ShowRoulette([](bool canClaim, int32_t minutes) {
        if (canClaim) return;
        if (PopsManager* pops = AppAccess::Popups())
            pops->ShowAlertPopupLocalized(
                Localized("#TITLE_ROULETTE_PRIZE_HAS_BEEN_CLAIMED", false),
                StringUtilities::GetTimeRemainingMessage("#ROULETTE_PRIZE_HAS_BEEN_CLAIMED", minutes),
                Localized("#ACCEPT", false), false);
    });
}

void RewardsPrizesPanel::CheckDailyReward() {
    if (LoyaltyVisualization* loyalty = Loyalty())
        loyalty->ShowDailyReward(LoyaltyVisualization::AllowClaimCallback{});
}

void RewardsPrizesPanel::GoMarket() {
    if (ViewsManager* views = AppAccess::Views()) views->OpenView(ViewTypes::PRIZES, true, true);
}

// Without a data manager it leaves before the loading screen is shown, since only the answer's
// callback hides that screen again.
void RewardsPrizesPanel::ClaimedRoulette() {
    DataManager* data = AppAccess::Data();
    if (!data) return;
    UIEvents::Trigger_ShowLoading();
    // The answer can arrive after the panel is gone, so the callback captures no panel and reaches
    // it only through the dispatcher. The record is stored before the event is sent, because
    // LoyaltyDataLoaded reads the stored one.
    data->GetLoyaltyProgramData(
        [](const LoyaltyData& record) {
            if (LoyaltyVisualization* loyalty = Loyalty()) loyalty->SetLoyaltyData(record);
            UIEvents::Trigger_HideLoading(false);
            if (Dispatcher* dispatcher = AppAccess::AppDispatcher())
                dispatcher->Invoke(LoyaltyVisualization::LOYALTY_DATA_LOADED);
        },
        false);
}

// ---------------------------------------------------------------- placeholder art

Engine::Template RewardsPrizesPanel::PlaceholderTemplate() {
    return Engine::Template(
        "RewardsPrizesPanel",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            constexpr float HEIGHT = 360;
            if (Engine::RectTransform* rect = RectOf(&root)) {
                rect->SetAnchors({0.5f, 1}, {0.5f, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetSizeDelta({1000, HEIGHT});
            }
            root.AddComponent<Engine::Image>()->SetColor({0.2f, 0.25f, 0.38f, 1});
            auto* panel = root.AddComponent<RewardsPrizesPanel>();
            Engine::Transform* t = root.transform();
            FitLabel("Header", t, {900, 60}, {0, 140}, 40, "REWARDS", {1, 0.85f, 0.3f, 1});
            // Tiles are 300 wide and stand 330 apart, which leaves gaps of 30 and spans -480 to
            // 480 inside the 1000 wide root. Captions start empty and are filled by SetUp.
            auto tile = [&](const std::string& name, float x, Engine::Color color, Engine::Text** label) {
                return LabelledButton(name, t, {300, 220}, {x, -30}, color, "", 34, Engine::Color{1, 1, 1, 1},
                                      label);
            };
            Engine::Text* label = nullptr;
            RouletteButton& roulette = panel->_roulette;
            roulette.button = tile("RouletteButton", -330, {0.55f, 0.3f, 0.75f, 1}, &label);
            roulette.text = label;
            Engine::Transform* rt = roulette.button->transform();
            // The padlock and the exclamation mark share one spot, as SetRouletteButtonState shows
            // exactly one of them.
            roulette.block = TintedBox("Padlock", rt, {60, 60}, {110, 70}, {0.8f, 0.8f, 0.8f, 1});
            FitLabel("PadlockLabel", roulette.block->transform(), {60, 60}, {}, 30, "L",
                     {0.1f, 0.1f, 0.1f, 1});
            roulette.exclamation = TintedBox("Exclamation", rt, {60, 60}, {110, 70}, {0.95f, 0.3f, 0.3f, 1});
            FitLabel("ExclamationLabel", roulette.exclamation->transform(), {60, 60}, {}, 36, "!",
                     {1, 1, 1, 1});
            roulette.timerText = Label("Countdown", rt, {280, 50}, {0, -80});
            roulette.timerText->SetFontSize(28);
            // The clock sits on the text's own object, so hiding the clock of a claimable roulette
            // hides the countdown text with it. The big roulette stays unset here, which makes
            // BigActive false.
            roulette.chrono = roulette.timerText->gameObject()->AddComponent<Chrono>();
            panel->_dailyReward = tile("DailyRewardButton", 0, {0.2f, 0.6f, 0.35f, 1}, &label);
            panel->_dailyRewardText = label;
            panel->_market = tile("MarketButton", 330, {0.85f, 0.55f, 0.15f, 1}, &label);
            panel->_marketText = label;
        },
        true);
}

}  // namespace VEDErire
