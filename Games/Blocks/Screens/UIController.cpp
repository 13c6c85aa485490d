/*
 * Opens and closes the game's screens and decides what the back key does. Activate and Deactivate
 * switch the objects and keep screenStack, a list of screen names whose last entry is the one the
 * back key acts on. A second list, orderedPopupStack, queues dialogs that must appear one after
 * another; popping a closed dialog opens the next. Both lists hold object names, so a screen
 * object's name must equal the constant it is compared with. The rest starts matches, returns to
 * the home screen, and shows tips, messages and gem effects.
 */
#include "Games/Blocks/Screens/UIController.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Native/AppActivity.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Games/Blocks/BlocksScene.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Games/Blocks/InputManager.h"
#include "Games/Blocks/Screens/DailyReward.h"
#include "Games/Blocks/Screens/ScreenSettings.h"
#include "Games/Blocks/Screens/SmallScreens.h"
#include "Games/Blocks/Screens/TagLocalization.h"
#include "Games/Blocks/ProfileManager.h"
#include "Games/Blocks/SessionManager.h"

namespace QNU {

using Engine::Preferences;

namespace {

ScreenSettings FromAppSettings(const AppSettings& app) {
    ScreenSettings settings;
    settings.enableSupportURL = app.enableSupportURL;
    settings.supportURL = app.supportURL;
    settings.privacyPolicyURL = app.privacyPolicyURL;
    settings.enableVibrations = app.enableVibrations;
    settings.minRatingToNavigateToStore = app.minRatingToNavigateToStore;
    settings.currentAndroidStore = app.currentAndroidStore;
    settings.amazonReviewURL = app.amazonReviewURL;
    settings.samsungReviewURL = app.samsungReviewURL;
    settings.useDailyRewards = app.useDailyRewards;
    // An empty reward list in the app settings leaves the default rewards of ScreenSettings in
    // place.
    if (!app.dailyRewardsSettings.allDayRewards.empty()) settings.dailyRewardsSettings = app.dailyRewardsSettings;
    return settings;
}

}  // namespace

// Loaded on the first call and shared from then on; callers get a reference to the one object, so
// a change is seen everywhere.
ScreenSettings& ScreenSettings::Current() {
    static ScreenSettings settings = FromAppSettings(AppSettings::Load());
    return settings;
}

void UIExtentions::Activate(Engine::GameObject* target, bool addToStack) {
    if (!target) return;
    target->SetActive(true);
    // Later siblings draw over earlier ones, so the opened screen lands on top.
    target->transform()->SetAsLastSibling();
    if (addToStack)
        if (UIController* stack = UIController::Existing()) stack->Push(target->name());
}

// A screen with a "Close" animation stays active, and on the stack, until the delayed hide runs;
// others are hidden at once.
void UIExtentions::Deactivate(Engine::GameObject* target) {
    if (!target) return;
    Engine::Ref<Engine::GameObject> closing = target;
    // The object may be destroyed while the animation plays, so the callback holds a Ref and
    // checks it again. The pop comes after SetActive(false), so a queued dialog opens only once
    // this one is hidden.
    auto hide = [closing] {
        Engine::GameObject* object = closing.Get();
        if (!object) return;
        object->SetActive(false);
        if (UIController* stack = UIController::Existing()) stack->Pop(object->name());
    };
    auto* animator = target->GetComponent<Engine::Animator>();
    if (animator && target->activeInHierarchy() && animator->HasState(0, "Close")) {
        animator->Play("Close");
        Engine::Tween::DelayedCall(CLOSE_SECONDS, hide, false);
        return;
    }
    hide();
}

void UIExtentions::ClearAllChild(Engine::GameObject* obj) {
    if (!obj) return;
    Engine::Transform* parent = obj->transform();
    // Walks backwards so that removing a child cannot shift the ones still to be visited.
    for (int i = parent->childCount() - 1; i >= 0; --i) Engine::Destroy(parent->GetChild(i)->gameObject());
}

void UIController::Awake() {
    if (!CreationStep()) return;
    if (Engine::Application::Exists()) Engine::Application::Current().targetFrameRate = 60;
}

void UIController::OnEnable() {
    // The handler captures this, so OnDisable has to remove it by the stored id.
    _session = SessionManager::OnSessionUpdatedEvent.Add(
        [this](const SessionInfo& info) { OnSessionUpdated(info); });
}

void UIController::OnDisable() {
    SessionManager::OnSessionUpdatedEvent.Remove(_session);
}

void UIController::OnSessionUpdated(const SessionInfo&) {
    if (ensureProfile) ensureProfile();
}

// The key goes through the same input gate as the buttons, so a press the gate refuses is dropped.
// Nothing happens with an empty stack.
void UIController::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
    InputManager* gate = InputManager::Instance();
    if (!gate->canInput(GATE_SECONDS, true) || screenStack.empty()) return;
    ProcessBackButton(Peek());
}

// The press effect plays only for a press that is let through.
bool UIController::PassButtonGate() {
    if (!InputManager::Instance()->canInput(GATE_SECONDS, true)) return false;
    ScreenSettings::PlayButtonPressEffect();
    return true;
}

GamePlayUI* UIController::Match() {
    LoadLevelData* level = LoadLevelData::Instance();
    return level ? level->Match() : nullptr;
}

// A name is held once and keeps its place: with A, B on the stack, pushing A again leaves A, B,
// and Peek still gives B.
void UIController::Push(const std::string& screenName) {
    if (std::find(screenStack.begin(), screenStack.end(), screenName) == screenStack.end())
        screenStack.push_back(screenName);
}

// Removes the name wherever it stands, not just from the top. A name that is not on the stack
// returns early, so closing a screen twice does not advance the queue twice. With the consent and
// the daily reward queued, popping the consent leaves the daily reward in front and opens it.
void UIController::Pop(const std::string& screenName) {
    auto on = std::find(screenStack.begin(), screenStack.end(), screenName);
    if (on == screenStack.end()) return;
    screenStack.erase(on);
    auto queued = std::find(orderedPopupStack.begin(), orderedPopupStack.end(), screenName);
    if (queued == orderedPopupStack.end()) return;
    orderedPopupStack.erase(queued);
    if (!orderedPopupStack.empty()) ShowNextOrderedDialog();
}

std::string UIController::Peek() const {
    return screenStack.empty() ? std::string() : screenStack.back();
}

// False as soon as another stacked screen lies over the game.
bool UIController::IsGamePlay() const {
    const Engine::GameObject* game = gameScreen.Get();
    return game && Peek() == game->name();
}

// Unassigned references are skipped. A new screen must be added to this list, or neither the back
// key nor the dialog queue can find it by name.
Engine::GameObject* UIController::ScreenNamed(const std::string& screenName) const {
    for (const Engine::Ref<Engine::GameObject>* screen :
         {&homeScreen, &gameScreen, &gameScreen_Tutorial, &settingScreen, &consentScreen, &reviewScreen,
          &selectModeScreen, &pauseGameScreen, &rescueGameScreen, &selectThemeScreen, &commonMessageScreen,
          &dailyRewardScreen, &gameOverScreen, &lanagueSelectionScreen})
        if (Engine::GameObject* object = screen->Get(); object && object->name() == screenName) return object;
    return nullptr;
}

void UIController::ProcessBackButton(const std::string& currentScreen) {
    if (currentScreen == HOME) {
        QuitGamePopup();
    } else if (currentScreen == RESCUE_GAME) {
        // The match is told of the refusal before the screen closes.
        if (GamePlayUI* match = Match()) match->OnRescueCancelled();
        UIExtentions::Deactivate(rescueGameScreen.Get());
    } else if (currentScreen == SELECT_MODE || currentScreen == PAUSE_GAME || currentScreen == SETTINGS ||
               currentScreen == SELECT_LANGUAGE || currentScreen == REVIEW_APP ||
               currentScreen == COMMON_MESSAGE) {
        UIExtentions::Deactivate(ScreenNamed(currentScreen));
    }
    // The game screen, the consent, the daily reward, game over and the themes keep the key.
}

// The first start may be diverted to the tutorial; the chosen mode is then kept in
// cachedSelectedMode and no match starts here. The shown key is not written on that path, so the
// tutorial comes up again until something else sets it.
void UIController::LoadGamePlay(GameMode gameMode) {
    if (!Preferences::HasKey(TUTORIAL_SHOWN_KEY)) {
        const GamePlaySettings settings = GamePlaySettings::Load();
        if (settings.tutorialModeSettings.modeEnabled && gameScreen_Tutorial) {
            if (Engine::GameObject* home = homeScreen.Get()) UIExtentions::Deactivate(home);
            UIExtentions::Activate(gameScreen_Tutorial.Get(), true);
            cachedSelectedMode = gameMode;
            return;
        }
        // With no tutorial to show, it is marked as shown, so later starts skip loading the
        // settings.
        Preferences::SetInt(TUTORIAL_SHOWN_KEY, 1);
    }
    if (Engine::GameObject* home = homeScreen.Get()) UIExtentions::Deactivate(home);
    UIExtentions::Activate(gameScreen.Get(), true);
    // The game screen is activated first, and only then is the match looked up and started.
    if (GamePlayUI* match = Match()) match->StartGamePlay(gameMode);
}

void UIController::OpenHomeScreenFromGameOver() {
    StartRoutine(BackToHome(gameOverScreen.Get()));
}

void UIController::OpenHomeScreenFromPauseGame() {
    StartRoutine(BackToHome(pauseGameScreen.Get()));
}

// The raw pointer is turned into a Ref before the first wait, because the screen may be gone when
// the routine resumes. The match is reset up front, while its screen is still open, and home is
// activated last, which places it above its siblings.
Engine::Routine UIController::BackToHome(Engine::GameObject* closing) {
    Engine::Ref<Engine::GameObject> other = closing;
    if (GamePlayUI* match = Match()) match->ResetGame();
    co_await Engine::WaitSeconds(0.1f);
    UIExtentions::Deactivate(gameScreen.Get());
    UIExtentions::Deactivate(other.Get());
    UIExtentions::Activate(homeScreen.Get(), true);
}

// Joins the queue behind any dialog already waiting; it opens now only if it is at the front.
void UIController::ShowConsentDialogue() {
    if (Engine::GameObject* consent = consentScreen.Get()) orderedPopupStack.push_back(consent->name());
    ShowNextOrderedDialog();
}

void UIController::ShowDailyRewardsPopup() {
    if (Engine::GameObject* daily = dailyRewardScreen.Get()) orderedPopupStack.push_back(daily->name());
    ShowNextOrderedDialog();
}

// Considers only the front entry and leaves it queued; Pop removes it when the dialog closes. The
// activeSelf check keeps a dialog that is already open from being activated again when another one
// is queued behind it.
void UIController::ShowNextOrderedDialog() {
    if (orderedPopupStack.empty()) return;
    const std::string& first = orderedPopupStack.front();
    if (first != CONSENT && first != DAILY_REWARD && first != REVIEW_APP) return;
    Engine::GameObject* screen = ScreenNamed(first);
    if (screen && !screen->activeSelf()) UIExtentions::Activate(screen, true);
}

void UIController::ShowMessage(const std::string& title, const std::string& message) {
    CommonDialogueInfo()
        .SetTitle(title)
        .SetMessage(message)
        .SetMessageType(CommonDialogueMessageType::Info)
        .SetOnConfirmButtonClickListener([this] { UIExtentions::Deactivate(commonMessageScreen.Get()); })
        .Show();
}

void UIController::QuitGamePopup() {
    using Localization::LocalizationExtentions;
    // "No" sits on the positive button.
    CommonDialogueInfo()
        .SetTitle(LocalizationExtentions::TextWithTag("txtQuitTitle"))
        .SetMessage(LocalizationExtentions::TextWithTag("txtQuitConfirm"))
        .SetMessageType(CommonDialogueMessageType::Confirmation)
        .SetPositiveButtomText(LocalizationExtentions::TextWithTag("txtNo"))
        .SetNegativeButtonText(LocalizationExtentions::TextWithTag("txtYes"))
        .SetOnPositiveButtonClickListener([this] { UIExtentions::Deactivate(commonMessageScreen.Get()); })
        .SetOnNegativeButtonClickListener([this] {
            // This only schedules the move to the background, so the popup is told to close before
            // the app leaves the screen.
            QuitGame();
            UIExtentions::Deactivate(commonMessageScreen.Get());
        })
        .Show();
}

void UIController::QuitGame() {
    StartRoutine(QuitLater());
}

Engine::Routine UIController::QuitLater() {
    co_await Engine::WaitSeconds(0.5f);
    // The app goes to the background; nothing is ended or saved.
    Engine::AppActivity::MoveTaskToBack();
}

void UIController::ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                                     const std::string& text, float duration) {
    Engine::GameObject* bubble = tipView.Get();
    TipView* tip = bubble ? bubble->GetComponent<TipView>() : nullptr;
    if (!tip) return;
    // The bubble is kept off the screen stack, so the back key goes on acting on the screen
    // beneath it.
    UIExtentions::Activate(bubble, false);
    tip->ShowTipAtPosition(tipPosition, anchor, text, duration);
}

void UIController::ShowTipWithTextIdAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                                               const std::string& tag, float duration) {
    ShowTipAtPosition(tipPosition, anchor, Localization::LocalizationExtentions::TextWithTag(tag), duration);
}

// The two tips share one bubble. The first asks for 6 seconds and the second follows after 5, so
// the text changes before the first runs out.
void UIController::ShowTimeModeTip() {
    if (Preferences::HasKey(TIME_TIP_KEY)) return;
    ShowTipWithTextIdAtPosition({0, -350}, {0.5f, 1}, "txtTimeTip1", 6);
    StartRoutine(TimeTipLater());
}

Engine::Routine UIController::TimeTipLater() {
    co_await Engine::WaitSeconds(5);
    ShowTimeModeTip2();
}

void UIController::ShowTimeModeTip2() {
    ShowTipWithTextIdAtPosition({0, -350}, {0.5f, 1}, "txtTimeTip2", 7);
    // Written only with the second tip: if the routine ends before that, the whole sequence is
    // shown again next time.
    Preferences::SetInt(TIME_TIP_KEY, 1);
}

void UIController::ShowBombPlaceTip() {
    ShowTipWithTextIdAtPosition({0, 520}, {0.5f, 0}, "txtBombTip", 4.5f);
}

// Gives null when the template or the parent is unset, and both callers then skip the effect.
// Position and scale are set after the object is parented, so they replace whatever it got from
// the template.
Engine::GameObject* UIController::FlyingGems(Engine::Vector3 at) {
    Engine::Transform* parent = RuntimeEffectSpawnParent.Get();
    if (!rewardAnimation || !parent) return nullptr;
    Engine::GameObject* gems = Engine::Instantiate(rewardAnimation, parent);
    if (!gems) return nullptr;
    gems->transform()->SetPosition(at);
    gems->transform()->SetLocalScale({1, 1, 1});
    return gems;
}

// The gems fly from the given position to the shop button's icon; without an icon nothing is
// spawned.
void UIController::PlayAddGemsAnimationAtPosition(Engine::Vector3 position, float delay) {
    Engine::RectTransform* icon = ShopButtonGemsIcon.Get();
    Engine::GameObject* gems = icon ? FlyingGems(position) : nullptr;
    if (auto* flight = gems ? gems->GetComponent<RewardAddAnimation>() : nullptr)
        flight->PlayGemsBalanceUpdateAnimation(icon->position(), delay);
}

// The reverse flight: the gems start at the icon and travel to the given position.
void UIController::PlayDeductGemsAnimation(Engine::Vector3 position, float delay) {
    Engine::RectTransform* icon = ShopButtonGemsIcon.Get();
    Engine::GameObject* gems = icon ? FlyingGems(icon->position()) : nullptr;
    if (auto* flight = gems ? gems->GetComponent<RewardAddAnimation>() : nullptr)
        flight->PlayGemsBalanceUpdateAnimation(position, delay);
}

void UIController::FadeBalanceButton(float to) {
    Engine::GameObject* button = currencyBalanceButton.Get();
    auto* group = button ? button->GetComponent<Engine::CanvasGroup>() : nullptr;
    if (!group) return;
    // The fade outlives this call, so the tween's callbacks hold a Ref; if the button is destroyed
    // midway they read 0 and write nothing.
    Engine::Ref<Engine::CanvasGroup> held = group;
    Engine::Tween::To(
        group, [held] { return held ? held->alpha() : 0.0f; },
        [held](float alpha) {
            if (Engine::CanvasGroup* g = held.Get()) g->SetAlpha(alpha);
        },
        to, FADE_SECONDS);
}

// Changes only the alpha; an inactive button is not activated.
void UIController::EnableCurrencyBalanceButton() {
    FadeBalanceButton(1);
}

// The balance stays visible while the theme, rescue or game-over screen is active. A screen still
// playing its close animation counts as active, so the fade happens only if this is called after
// the screen is hidden.
void UIController::DisableCurrencyBalanceButton() {
    Engine::GameObject* button = currencyBalanceButton.Get();
    if (!button || !button->activeSelf()) return;
    for (const Engine::Ref<Engine::GameObject>* screen :
         {&selectThemeScreen, &rescueGameScreen, &gameOverScreen})
        if (const Engine::GameObject* object = screen->Get(); object && object->activeSelf()) return;
    FadeBalanceButton(0);
}

void UIController::ClearCache() {
    // Assets are shared pointers here: what nothing holds is already freed.
}

}  // namespace QNU
