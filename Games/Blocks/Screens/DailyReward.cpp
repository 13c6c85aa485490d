/*
 * Runs the daily reward from the day rule to the flying gems. The manager compares the stored
 * collection date with today, sets currentRewardDay and opens the popup; the screen then fills its
 * tiles around that day. Showing the current day's tile is what collects: a second later it starts
 * the gem animation and saves day and date, with no button involved. The gem flight is a separate
 * pair of classes, in which a placer creates the gems and sends them to the shop icon.
 */
#include "Games/Blocks/Screens/DailyReward.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/InputManager.h"
#include "Games/Blocks/Screens/ScreenSettings.h"
#include "Games/Blocks/Screens/ScreenShapes.h"
#include "Games/Blocks/Screens/TagLocalization.h"
#include "Games/Blocks/Screens/UIController.h"
#include "Games/Blocks/SessionManager.h"

namespace QNU {

using Engine::DateTime;
using Engine::Preferences;
using namespace ScreenShapes;

// ---- the day rule

void DailyRewardManager::Start() {
    Initialise();
}

void DailyRewardManager::OnEnable() {
    _session = SessionManager::OnSessionUpdatedEvent.Add(
        [this](const SessionInfo& info) { OnSessionUpdated(info); });
}

void DailyRewardManager::OnDisable() {
    SessionManager::OnSessionUpdatedEvent.Remove(_session);
}

void DailyRewardManager::OnApplicationPause(bool paused) {
    // Coming back to the app may cross midnight, so the day is checked again; a resume before
    // Start is ignored.
    if (!paused && hasInitialised) CheckForDailyReward();
}

void DailyRewardManager::OnSessionUpdated(const SessionInfo& info) {
    if (!ScreenSettings::Current().useDailyRewards) return;
    // The first session offers day 1 directly. The date rule would give 0 days with nothing
    // stored, and so no popup.
    if (info.currentSessionCount == 1) {
        currentRewardDay = 1;
        isDailyRewardAvailable = true;
        if (UIController* stack = UIController::Existing()) stack->ShowDailyRewardsPopup();
        return;
    }
    CheckForDailyReward();
}

long long DailyRewardManager::DaysSinceCollection(const DateTime& now) {
    const std::optional<DateTime> last = SessionManager::Unpack(Preferences::GetString(LAST_DATE_KEY));
    const DateTime from = last ? *last : now;
    // Both times are cut to whole days before subtracting, so a collection at 23:50 counts as one
    // day old at 00:10. A missing or unreadable date falls back to now and gives 0.
    return now.ticks / DateTime::TICKS_PER_DAY - from.ticks / DateTime::TICKS_PER_DAY;
}

void DailyRewardManager::CheckForDailyReward() {
    const long long days = DaysSinceCollection(DateTime::Now());
    if (days < 0) {
        // A collection in the future: the clock was turned back.
        Preferences::DeleteKey(LAST_DAY_KEY);
        // The stored date stays, so this branch repeats until the clock reaches that day again.
        // Day 0 leaves the tiles unticked, as their numbers start at 1.
        isDailyRewardAvailable = false;
        currentRewardDay = 0;
        return;
    }
    // Already collected today or never collected: the day and the flag keep their values.
    if (days == 0) return;
    if (days == 1) {
        // Collected yesterday, so the streak goes on: a stored 3 becomes 4, and a missing key
        // gives 1.
        currentRewardDay = Preferences::GetInt(LAST_DAY_KEY, 0) + 1;
    } else {
        // Two days or more break the streak, which starts over at day 1.
        Preferences::DeleteKey(LAST_DAY_KEY);
        currentRewardDay = 1;
    }
    isDailyRewardAvailable = true;
    if (UIController* stack = UIController::Existing()) stack->ShowDailyRewardsPopup();
}

void DailyRewardManager::SaveCollectRewardInfo() {
    // Day and date belong together: the date decides whether the streak holds, the day where it
    // continues.
    Preferences::SetInt(LAST_DAY_KEY, currentRewardDay);
    Preferences::SetString(LAST_DATE_KEY, SessionManager::Pack(DateTime::Now()));
}

// ---- a day's tile

void DailyRewardPanel::SetReward(int day, int currentRewardDay, int reward) {
    shownDay = day;
    rewardAmount = reward;
    Localization::LocalizationExtentions::SetFormattedTextWithTag(txtDay.Get(), "txtDay_FR",
                                                                  std::to_string(day), "");
    if (Engine::Text* text = txtReward.Get()) text->SetText(std::to_string(reward));
    // The current day counts as reached, so its tick shows before the collection is saved.
    const bool reached = day <= currentRewardDay;
    if (Engine::Image* check = imgCheckmark.Get()) check->gameObject()->SetActive(reached);
    if (Engine::Image* border = imgCollectedBorder.Get()) border->gameObject()->SetActive(reached);
    alpha = 1;
    if (reached) {
        // Without a theme layer the images keep the colours they were built with.
        if (themeColour) {
            if (Engine::Image* check = imgCheckmark.Get()) check->SetColor(themeColour("DCReward"));
            if (Engine::Image* border = imgCollectedBorder.Get())
                border->SetColor(themeColour("DCCollectBorder"));
        }
        // With current day 4, days up to 3 are dimmed, while day 4 and the days to come stay at
        // full opacity.
        if (day < currentRewardDay) alpha = 0.8f;
    }
    if (auto* group = gameObject()->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(alpha);
    // Timed apart from the tile: the screen fills its tiles as it shows, before they are shown.
    if (day == currentRewardDay) {
        // The call comes a second later, when the tile may be gone. The Ref then yields null,
        // where a captured raw pointer would dangle.
        Engine::Ref<DailyRewardPanel> self = this;
        Engine::Tween::DelayedCall(
            COLLECT_DELAY,
            [self] {
                if (DailyRewardPanel* tile = self.Get()) tile->AnimateAndProcessRewards();
            },
            false);
    }
}

void DailyRewardPanel::AnimateAndProcessRewards() {
    UIController* stack = UIController::Existing();
    Engine::RectTransform* from = GemsRewardPlacement.Get();
    // The gems start from the tile's gem picture, or from the tile itself if none is set.
    if (stack) stack->PlayAddGemsAnimationAtPosition(from ? from->position() : transform()->position(), 0);
    // Saving does not depend on the animation, so the day is stored even without a UI stack.
    if (DailyRewardManager* manager = DailyRewardManager::Existing()) manager->SaveCollectRewardInfo();
}

// ---- the screen

Engine::GameObject* DailyRewards::PlaceholderTemplate() {
    Engine::Transform* panel = nullptr;
    Engine::GameObject* root =
        Screen(UIController::DAILY_REWARD, {1800, 700}, "Daily reward", nullptr, &panel);
    auto* view = root->AddComponent<DailyRewards>();
    for (int i = 0; i < 7; ++i) {
        // Seven tiles centred on 0, from -735 to 735. At 220 wide with a step of 245, they leave
        // gaps of 25.
        const float x = -735.0f + static_cast<float>(i) * 245.0f;
        Engine::Image* tile =
            VEDErire::WidgetBuild::Picture("DayTile" + std::to_string(i + 1), panel, {220, 320}, {x, 40});
        tile->SetColor({0.2f, 0.24f, 0.42f, 1});
        // SetReward fades the tile through this group, which takes the texts and pictures inside
        // along with it.
        tile->gameObject()->AddComponent<Engine::CanvasGroup>();
        auto* day = tile->gameObject()->AddComponent<DailyRewardPanel>();
        Engine::Image* border =
            VEDErire::WidgetBuild::Picture("CollectedBorder", tile->transform(), {220, 12}, {0, -154});
        border->SetColor({0.98f, 0.78f, 0.25f, 1});
        border->SetRaycastTarget(false);
        day->imgCollectedBorder = border;
        day->txtDay = Words("DayText", tile->transform(), {200, 60}, {0, 110}, 34, "");
        Engine::Image* gem = VEDErire::WidgetBuild::Picture("Gem", tile->transform(), {70, 70}, {0, 20});
        gem->SetColor({0.4f, 0.85f, 0.95f, 1});
        gem->SetRaycastTarget(false);
        day->GemsRewardPlacement = VEDErire::WidgetBuild::RectOf(gem->gameObject());
        day->txtReward = Words("RewardText", tile->transform(), {200, 60}, {0, -60}, 40, "");
        Engine::Image* check =
            VEDErire::WidgetBuild::Picture("Checkmark", tile->transform(), {50, 50}, {70, -115});
        check->SetColor({0.35f, 0.8f, 0.4f, 1});
        check->SetRaycastTarget(false);
        day->imgCheckmark = check;
        view->allDayRewards.emplace_back(day);
    }
    view->btnContinue =
        Press("ContinueButton", panel, "Continue", {0, -260}, [view] { view->OnContinueButtonPressed(); });
    Press("CloseButton", panel, "X", {840, 290}, [view] { view->OnCloseButtonPressed(); }, {90, 90});
    return root;
}

std::vector<int> DailyRewards::TileDays(int currentRewardDay, int tiles) {
    std::vector<int> days;
    // Two past days stay in view once there are two: on day 5 seven tiles show 3 to 9, on days 1
    // to 3 they show 1 to 7.
    const int first = currentRewardDay > 2 ? currentRewardDay - 2 : 1;
    for (int i = 0; i < tiles; ++i) days.push_back(first + i);
    return days;
}

int DailyRewards::GetRewardForDay(int day) {
    const std::vector<int>& rewards = ScreenSettings::Current().dailyRewardsSettings.allDayRewards;
    if (rewards.empty() || day < 1) return 0;
    // Days past the end of the list repeat the last reward: with seven entries, day 9 reads index
    // 6. The test above keeps day 0 from wrapping to a huge index.
    return rewards[static_cast<std::size_t>(std::min(day, static_cast<int>(rewards.size())) - 1)];
}

void DailyRewards::OnEnable() {
    // The button opens after CONTINUE_DELAY, 3 s, by which time the tile's collection at 1 s is
    // due.
    if (Engine::Button* button = btnContinue.Get()) button->SetInteractable(false);
    if (UIController* stack = UIController::Existing()) stack->EnableCurrencyBalanceButton();
    const DailyRewardManager* manager = DailyRewardManager::Existing();
    // Without a manager the screen shows the tiles of day 1.
    PrepareDailyRewardScreen(manager ? manager->currentRewardDay : 1);
    StartRoutine(ContinueLater());
}

void DailyRewards::OnDisable() {
    // The call captures nothing of this screen and looks the stack up when it fires, so it holds
    // even if the screen is gone by then.
    Engine::Tween::DelayedCall(
        0.1f,
        [] {
            if (UIController* stack = UIController::Existing()) stack->DisableCurrencyBalanceButton();
        },
        false);
}

void DailyRewards::PrepareDailyRewardScreen(int currentRewardDay) {
    // One day number per tile, so both lists can share the index below.
    const std::vector<int> days = TileDays(currentRewardDay, static_cast<int>(allDayRewards.size()));
    for (std::size_t i = 0; i < allDayRewards.size(); ++i)
        if (DailyRewardPanel* tile = allDayRewards[i].Get())
            tile->SetReward(days[i], currentRewardDay, GetRewardForDay(days[i]));
}

Engine::Routine DailyRewards::ContinueLater() {
    co_await Engine::WaitSeconds(CONTINUE_DELAY);
    EnableContinueButton();
}

void DailyRewards::EnableContinueButton() {
    if (Engine::Button* button = btnContinue.Get()) button->SetInteractable(true);
}

void DailyRewards::OnContinueButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    UIExtentions::Deactivate(gameObject());
}

void DailyRewards::OnCloseButtonPressed() {
    // Closing shares the path of Continue, button gate included, and does not wait for that button
    // to be enabled.
    OnContinueButtonPressed();
}

// ---- the flying gems

Engine::Template RewardAddAnimation::PlaceholderTemplate() {
    return Engine::Template(
        RESOURCE,
        [](Engine::GameObject& root) {
            auto* flight = root.AddComponent<RewardAddAnimation>();
            // The modulo gives five places from -16 to 16, so gems 5 to 9 start on top of gems 0
            // to 4.
            for (int i = 0; i < 10; ++i) {
                Engine::Image* gem =
                    VEDErire::WidgetBuild::Picture("Gem" + std::to_string(i), root.transform(), {44, 44},
                                                   {static_cast<float>(i % 5) * 8 - 16, 0});
                gem->SetColor({0.4f, 0.85f, 0.95f, 1});
                gem->SetRaycastTarget(false);
                flight->allElements.emplace_back(VEDErire::WidgetBuild::RectOf(gem->gameObject()));
            }
        },
        true);
}

void RewardAddAnimation::PlayGemsBalanceUpdateAnimation(Engine::Vector3 toPosition, float delay) {
    elementMovePosition = toPosition;
    StartRoutine(PlayAddRewardAnimationCoroutine(delay));
}

Engine::Routine RewardAddAnimation::PlayAddRewardAnimationCoroutine(float delay) {
    co_await Engine::WaitSeconds(delay);
    // At most ten gems fly, even if the list holds more.
    const std::size_t count = std::min<std::size_t>(allElements.size(), 10);
    for (std::size_t i = 0; i < count; ++i) {
        if (Engine::RectTransform* gem = allElements[i].Get())
            Engine::Tween::Move(gem, elementMovePosition, MOVE_SECONDS).OnComplete([] {
                if (hapticLight) hapticLight();
            });
        // The gap is waited even for a missing gem, which keeps the rhythm of the others.
        co_await Engine::WaitSeconds(GAP_SECONDS);
        if (hapticLight) hapticLight();
    }
    // The tenth gem starts at 0.45 s and lands at 0.95 s, while the loop ends at 0.5 s. The extra
    // 0.5 s removes the object at about 1 s, after the last landing; longer moves need a longer
    // delay here.
    Engine::Destroy(gameObject(), 0.5f);
}

void GemsRewardAnimationPlacer::OnEnable() {
    ShowAddRewardAnimation();
}

void GemsRewardAnimationPlacer::ShowAddRewardAnimation() {
    InputManager::Instance()->DisableTouchForDelay(1);
    Engine::GameObject* copy = Engine::Instantiate(RewardAddAnimation::PlaceholderTemplate(), transform());
    if (!copy) return;
    // Position and scale are set after parenting, so the gems start at the placer's own anchor and
    // size.
    if (auto* rect = VEDErire::WidgetBuild::RectOf(copy)) rect->SetAnchoredPosition3D({0, 0, 0});
    copy->transform()->SetLocalScale({1, 1, 1});
    // Kept so that OnDisable can remove the gems if the placer is hidden early.
    _copy = copy;
    rewardAddAnimation = copy->GetComponent<RewardAddAnimation>();
    StartRoutine(FlyLater());
}

Engine::Routine GemsRewardAnimationPlacer::FlyLater() {
    co_await Engine::WaitSeconds(animationDelay + 0.2f);
    UIController* stack = UIController::Existing();
    // The icon is looked up after the wait, so the gems head for where it stands at that moment.
    // Without a stack or icon they stay put until the placer is disabled.
    Engine::RectTransform* icon = stack ? stack->ShopButtonGemsIcon.Get() : nullptr;
    if (RewardAddAnimation* flight = rewardAddAnimation.Get(); flight && icon)
        flight->PlayGemsBalanceUpdateAnimation(icon->position(), 0);
}

void GemsRewardAnimationPlacer::OnDisable() {
    // A flight that has ended has already destroyed its object; the Ref is then null and nothing
    // is destroyed twice.
    if (Engine::GameObject* copy = _copy.Get()) Engine::Destroy(copy);
    _copy = nullptr;
}

}  // namespace QNU
