/*
 * Builds the smaller windows of the game (message dialog, tip, in-game message, home, mode
 * selection, pause and game over) and handles their button presses. Each PlaceholderTemplate
 * creates the objects, adds the view component and stores in it the parts its methods change
 * later. Most presses first ask UIController::PassButtonGate and are dropped when it refuses; then
 * they act on the current match or on the shared UIController. Pause and game over also hang work
 * on OnEnable and OnDisable, so opening or closing them has effects beyond what is seen.
 */
#include "Games/Blocks/Screens/SmallScreens.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Games/Blocks/InputManager.h"
#include "Games/Blocks/ScoreManager.h"
#include "Games/Blocks/Screens/ScreenSettings.h"
#include "Games/Blocks/Screens/ScreenShapes.h"
#include "Games/Blocks/Screens/TagLocalization.h"
#include "Games/Blocks/Screens/UIController.h"

namespace QNU {

using Localization::LocalizationExtentions;
using namespace ScreenShapes;

namespace {
// The result can be null, when no controller exists, so the callers test it before use.
UIController* Stack() {
    return UIController::Existing();
}
}  // namespace

// ---- the message screen's dialogs

CommonDialogueInfo::CommonDialogueInfo()
    : txtConfirmButtonText(LocalizationExtentions::TextWithTag("txtOk")),
      txtPositiveButtonText(LocalizationExtentions::TextWithTag("txtYes")),
      txtNegativeButtonText(LocalizationExtentions::TextWithTag("txtNo")) {}

// The setters return the object itself, so a dialog can be described in one chain that ends in
// Show(). Texts and actions are taken by value and moved in, so the caller's own copies need not
// outlive the call.
CommonDialogueInfo& CommonDialogueInfo::SetTitle(std::string text) {
    title = std::move(text);
    return *this;
}
CommonDialogueInfo& CommonDialogueInfo::SetMessage(std::string text) {
    message = std::move(text);
    return *this;
}
CommonDialogueInfo& CommonDialogueInfo::SetMessageType(CommonDialogueMessageType type) {
    messageType = type;
    return *this;
}
CommonDialogueInfo& CommonDialogueInfo::SetPositiveButtomText(std::string text) {
    txtPositiveButtonText = std::move(text);
    return *this;
}
CommonDialogueInfo& CommonDialogueInfo::SetNegativeButtonText(std::string text) {
    txtNegativeButtonText = std::move(text);
    return *this;
}
CommonDialogueInfo& CommonDialogueInfo::SetOnConfirmButtonClickListener(std::function<void()> action) {
    onConfirmButtonPressedAction = std::move(action);
    return *this;
}
CommonDialogueInfo& CommonDialogueInfo::SetOnPositiveButtonClickListener(std::function<void()> action) {
    onPositiveButtonPressedAction = std::move(action);
    return *this;
}
CommonDialogueInfo& CommonDialogueInfo::SetOnNegativeButtonClickListener(std::function<void()> action) {
    onNegativeButtonPressedAction = std::move(action);
    return *this;
}

// Without a controller or a message screen the call does nothing, and none of the actions will
// run. The screen is activated before it is filled, since it is built closed and its components
// wake when it first shows.
void CommonDialogueInfo::Show() const {
    UIController* stack = Stack();
    Engine::GameObject* screen = stack ? stack->commonMessageScreen.Get() : nullptr;
    if (!screen) return;
    UIExtentions::Activate(screen, true);
    if (auto* messages = screen->GetComponent<CommonMessageScreen>()) messages->Show(*this);
}

Engine::GameObject* CommonMessageScreen::PlaceholderTemplate() {
    Engine::Transform* panel = nullptr;
    Engine::Text* title = nullptr;
    Engine::GameObject* root = Screen(UIController::COMMON_MESSAGE, {1000, 560}, "Message", &title, &panel);
    auto* view = root->AddComponent<CommonMessageScreen>();
    view->txtTitle = title;
    view->txtDescription = Words("Description", panel, {900, 220}, {0, 40}, 38, "");
    // The captions given here stand until Show replaces them. The actions hold a plain pointer to
    // the view, which works because the buttons are children of the view's own object.
    view->btnConfirm =
        Press("ConfirmButton", panel, "OK", {0, -190}, [view] { view->OnConfirmButtonPressed(); });
    view->btnPositive =
        Press("PositiveButton", panel, "Yes", {-220, -190}, [view] { view->OnPositiveButtonPressed(); });
    view->btnNegative =
        Press("NegativeButton", panel, "No", {220, -190}, [view] { view->OnNegativeButtonPressed(); });
    view->btnClose =
        Press("CloseButton", panel, "X", {440, 220}, [view] { view->OnCloseButtonPressed(); }, {90, 90});
    return root;
}

namespace {
// The text is found through the child named "Label", so renaming that child would leave captions
// unchanged without any error.
void Caption(Engine::Button* button, const std::string& text) {
    if (!button) return;
    if (Engine::Transform* label = button->transform()->Find("Label"))
        if (auto* words = label->gameObject()->GetComponent<Engine::Text>()) words->SetText(text);
}
void ShowButton(Engine::Button* button, bool on) {
    if (button) button->gameObject()->SetActive(on);
}
}  // namespace

// There is one message screen for all dialogs, so a new call replaces the texts and actions of the
// dialog before it. The actions are copied, because the info may be a temporary that is gone by
// the time a button is pressed.
void CommonMessageScreen::Show(const CommonDialogueInfo& info) {
    if (Engine::Text* title = txtTitle.Get()) title->SetText(info.title);
    if (Engine::Text* text = txtDescription.Get()) text->SetText(info.message);
    _confirm = info.onConfirmButtonPressedAction;
    _positive = info.onPositiveButtonPressedAction;
    _negative = info.onNegativeButtonPressedAction;
    // A caption changes only along with an action. A dialog that sets no confirm action, for
    // example, leaves the confirm button with the words it already had.
    if (_confirm) Caption(btnConfirm.Get(), info.txtConfirmButtonText);
    if (_positive) Caption(btnPositive.Get(), info.txtPositiveButtonText);
    if (_negative) Caption(btnNegative.Get(), info.txtNegativeButtonText);
    // The type alone decides which buttons show: Confirmation gives the positive and negative
    // pair, and any other type gives the single confirm button. Setting a positive action without
    // the Confirmation type therefore leaves its button hidden.
    const bool confirmation = info.messageType == CommonDialogueMessageType::Confirmation;
    ShowButton(btnConfirm.Get(), !confirmation);
    ShowButton(btnPositive.Get(), confirmation);
    ShowButton(btnNegative.Get(), confirmation);
}

// The screen stays open after the call unless the action closes it. With an empty action the press
// still goes through the gate, but nothing follows.
void CommonMessageScreen::Run(const std::function<void()>& action) {
    if (!UIController::PassButtonGate()) return;
    // A copy: the action may show another dialog on this screen.
    if (std::function<void()> call = action) call();
}

void CommonMessageScreen::OnConfirmButtonPressed() {
    Run(_confirm);
}
void CommonMessageScreen::OnPositiveButtonPressed() {
    Run(_positive);
}
void CommonMessageScreen::OnNegativeButtonPressed() {
    Run(_negative);
}
// Closing with this button runs none of the three actions, so a dialog's caller is not told of it.
void CommonMessageScreen::OnCloseButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    UIExtentions::Deactivate(gameObject());
}

// ---- the tip bubble

Engine::GameObject* TipView::PlaceholderTemplate() {
    Engine::GameObject* root = VEDErire::WidgetBuild::Element("TipView", nullptr, {1920, 1080});
    root->SetActive(false);
    VEDErire::WidgetBuild::Stretch(root);
    auto* view = root->AddComponent<TipView>();
    Engine::Image* bubble = VEDErire::WidgetBuild::Picture("TipContent", root->transform(), {900, 150});
    bubble->SetColor(PANEL);
    // The root has no image and the bubble takes no touches, so the game beneath stays playable
    // while a tip shows.
    bubble->SetRaycastTarget(false);
    view->tipContent = VEDErire::WidgetBuild::RectOf(bubble->gameObject());
    view->txtTip = Words("TipText", bubble->transform(), {860, 130}, {0, 0}, 36, "");
    return root;
}

// Places and fills the bubble but does not activate the object; that is up to the caller. A
// duration of zero or less starts no timer, so the tip then stays until HideTip is called or
// something else closes it.
void TipView::ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor, const std::string& text,
                                float duration) {
    // The timer of an earlier tip must stop first. Otherwise a 5 second tip replaced after 4
    // seconds would have its successor closed 1 second later.
    StopRoutine(_hide);
    if (Engine::RectTransform* content = tipContent.Get()) {
        // Anchor and pivot get the same value, so the bubble's matching point is what gets placed.
        // With {0.5, 1}, the middle of its top edge lies at tipPosition from the middle of the
        // parent's top edge, and the bubble hangs down from there.
        content->SetAnchorMin(anchor);
        content->SetAnchorMax(anchor);
        content->SetPivot(anchor);
        content->SetAnchoredPosition(tipPosition);
    }
    if (Engine::Text* words = txtTip.Get()) words->SetText(text);
    if (duration > 0) _hide = StartRoutine(HideLater(duration));
}

Engine::Routine TipView::HideLater(float duration) {
    co_await Engine::WaitSeconds(duration);
    HideTip();
}

void TipView::HideTip() {
    UIExtentions::Deactivate(gameObject());
}

// ---- the in-game message

Engine::GameObject* InGameMessage::PlaceholderTemplate() {
    // Unlike the other windows here, this root is not closed. Only the box inside it is, and
    // ShowMessage switches on only the box, so a closed root would keep every message hidden.
    Engine::GameObject* root = VEDErire::WidgetBuild::Element("InGameMessage", nullptr, {1920, 1080});
    VEDErire::WidgetBuild::Stretch(root);
    auto* view = root->AddComponent<InGameMessage>();
    Engine::Image* box = VEDErire::WidgetBuild::Picture("MessageView", root->transform(), {900, 160});
    box->SetColor(PANEL);
    box->SetRaycastTarget(false);
    view->messageView = box->gameObject();
    view->txtMessageText = Words("MessageText", box->transform(), {860, 140}, {0, 0}, 48, "");
    box->gameObject()->SetActive(false);
    return root;
}

// Returns a localization tag, not the text to show. Reasons without a case of their own get the
// tag for a full grid.
const char* InGameMessage::GetRescueReason(GameOverReason reason) {
    switch (reason) {
        case GameOverReason::BOMB_BLAST:
            return "txtGameOver_bombexplode";
        case GameOverReason::TIME_OVER:
            return "txtGameOver_timeover";
        default:
            return "txtGameOver_gridfull";
    }
}

void InGameMessage::SetScale(float scale) {
    if (Engine::GameObject* view = messageView.Get()) view->transform()->SetLocalScale({scale, scale, 1});
}

// The box is shrunk to 0 before it is switched on, so it does not flash at the size left from
// before.
void InGameMessage::ShowMessage(GameOverReason reason) {
    Engine::GameObject* view = messageView.Get();
    if (!view) return;
    SetScale(0);
    LocalizationExtentions::SetTextWithTag(txtMessageText.Get(), GetRescueReason(reason));
    view->SetActive(true);
    // A message still playing is cut off here. Two running animations would both set the scale in
    // each frame.
    StopAllRoutines();
    StartRoutine(Animate());
}

// Grows the box along the curve, holds it, then shrinks it by reading the same curve backwards.
Engine::Routine InGameMessage::Animate() {
    for (float t = 0; t < SCALE_SECONDS;) {
        co_await Engine::NextFrame{};
        t += Engine::Time::deltaTime();
        // The last frame usually overshoots, so progress is capped. If t reaches 1.05 times
        // SCALE_SECONDS, the curve is read at 1 and the loop ends, which means that growth
        // finishes exactly on the curve's end.
        SetScale(animationCurve.Evaluate(std::min(t / SCALE_SECONDS, 1.0f)));
    }
    co_await Engine::WaitSeconds(HOLD_SECONDS);
    for (float t = 0; t < SCALE_SECONDS;) {
        co_await Engine::NextFrame{};
        t += Engine::Time::deltaTime();
        SetScale(animationCurve.Evaluate(1.0f - std::min(t / SCALE_SECONDS, 1.0f)));
    }
    // It stays active at scale 0.
    SetScale(0);
}

// ---- home and mode selection

Engine::GameObject* HomeScreen::PlaceholderTemplate() {
    Engine::Transform* panel = nullptr;
    Engine::GameObject* root = Screen(UIController::HOME, {900, 800}, "Block Puzzle", nullptr, &panel);
    auto* view = root->AddComponent<HomeScreen>();
    view->btnPlay = Press("PlayButton", panel, "Play", {0, 200}, [view] { view->OnPlayButtonPressed(); });
    view->btnClassicMode =
        Press("ClassicButton", panel, "Classic", {0, 60}, [view] { view->OnClassicModeButtonPressed(); });
    view->btnTimeMode =
        Press("TimeButton", panel, "Time", {0, -60}, [view] { view->OnTimeModeButtonPressed(); });
    view->btnBlastMode =
        Press("BlastButton", panel, "Blast", {0, -180}, [view] { view->OnBlastModeButtonPressed(); });
    view->btnAdvanceMode =
        Press("AdvanceButton", panel, "Advance", {0, -300}, [view] { view->OnAdvanceModeButtonPressed(); });
    return root;
}

// Goes through the input check itself instead of PassButtonGate. Touch is disabled only after the
// check has passed and before the next screen opens, so that a quick second tap does not count as
// another press.
void HomeScreen::OnPlayButtonPressed() {
    InputManager* gate = InputManager::Instance();
    if (!gate->canInput(UIController::GATE_SECONDS, true)) return;
    gate->DisableTouchForDelay(UIController::GATE_SECONDS);
    ScreenSettings::PlayButtonPressEffect();
    if (UIController* stack = Stack()) UIExtentions::Activate(stack->selectModeScreen.Get(), true);
}

// The mode buttons of this screen share this path: a refused press loads nothing, and an accepted
// one starts the mode directly, without the mode selection.
void HomeScreen::Load(GameMode mode) {
    if (!UIController::PassButtonGate()) return;
    if (UIController* stack = Stack()) stack->LoadGamePlay(mode);
}
void HomeScreen::OnClassicModeButtonPressed() {
    Load(GameMode::Classic);
}
void HomeScreen::OnTimeModeButtonPressed() {
    Load(GameMode::Timed);
}
void HomeScreen::OnBlastModeButtonPressed() {
    Load(GameMode::Blast);
}
void HomeScreen::OnAdvanceModeButtonPressed() {
    Load(GameMode::Advance);
}

Engine::GameObject* SelectMode::PlaceholderTemplate() {
    Engine::Transform* panel = nullptr;
    Engine::GameObject* root =
        Screen(UIController::SELECT_MODE, {900, 820}, "Choose a mode", nullptr, &panel);
    auto* view = root->AddComponent<SelectMode>();
    view->btnClose =
        Press("CloseButton", panel, "X", {390, 350}, [view] { view->OnCloseButtonPressed(); }, {90, 90});
    view->btnClassicMode = Press("ClassicButton", panel, "Classic", {0, 180},
                                 [view] { view->OnModeButtonPressed(GameMode::Classic); });
    view->btnTimeMode =
        Press("TimeButton", panel, "Time", {0, 50}, [view] { view->OnModeButtonPressed(GameMode::Timed); });
    view->btnBlastMode = Press("BlastButton", panel, "Blast", {0, -80},
                               [view] { view->OnModeButtonPressed(GameMode::Blast); });
    view->btnAdvanceMode = Press("AdvanceButton", panel, "Advance", {0, -210},
                                 [view] { view->OnModeButtonPressed(GameMode::Advance); });
    return root;
}

void SelectMode::OnCloseButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    UIExtentions::Deactivate(gameObject());
}

void SelectMode::OnModeButtonPressed(GameMode mode) {
    if (!UIController::PassButtonGate()) return;
    // The mode's own press plays the effect once more.
    ScreenSettings::PlayButtonPressEffect();
    if (UIController* stack = Stack()) stack->LoadGamePlay(mode);
}

// ---- pause

Engine::GameObject* PauseGame::PlaceholderTemplate() {
    Engine::Transform* panel = nullptr;
    Engine::GameObject* root = Screen(UIController::PAUSE_GAME, {900, 760}, "Paused", nullptr, &panel);
    auto* view = root->AddComponent<PauseGame>();
    Press("ResumeButton", panel, "Resume", {0, 150}, [view] { view->OnResumeButtonPressed(); });
    Press("RestartButton", panel, "Restart", {0, 20}, [view] { view->OnRestartButtonPressed(); });
    Press("HomeButton", panel, "Home", {0, -110}, [view] { view->OnHomeButtonPressed(); });
    Press("CloseButton", panel, "X", {390, 320}, [view] { view->OnCloseButtonPressed(); }, {90, 90});
    return root;
}

// The match pauses and resumes with the visibility of this screen, not with its buttons. Whatever
// closes the screen, be it a button or other code, also resumes the match.
void PauseGame::OnEnable() {
    if (GamePlayUI* match = UIController::Match()) match->PauseGame();
}

void PauseGame::OnDisable() {
    if (GamePlayUI* match = UIController::Match()) match->ResumeGame();
}

void PauseGame::OnResumeButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    UIExtentions::Deactivate(gameObject());
}

// The gate is asked inside the resume handler. Asking it here as well would make one press pass it
// twice.
void PauseGame::OnCloseButtonPressed() {
    OnResumeButtonPressed();
}

void PauseGame::OnRestartButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    // The restart comes before the closing, so the ResumeGame call from OnDisable reaches a match
    // that has already been restarted.
    if (GamePlayUI* match = UIController::Match()) match->RestartGame();
    UIExtentions::Deactivate(gameObject());
}

void PauseGame::OnHomeButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    if (UIController* stack = Stack()) stack->OpenHomeScreenFromPauseGame();
}

// ---- game over of free play

Engine::GameObject* GameOver::PlaceholderTemplate() {
    Engine::Transform* panel = nullptr;
    Engine::Text* title = nullptr;
    Engine::GameObject* root = Screen("GameOver", {1000, 900}, "Game over", &title, &panel);
    auto* view = root->AddComponent<GameOver>();
    view->txtGameOveTitle = title;
    Words("ScoreLabel", panel, {400, 70}, {-220, 230}, 40, "Score");
    view->txtScore = Words("ScoreValue", panel, {400, 70}, {220, 230}, 44, "0");
    Words("BestLabel", panel, {400, 70}, {-220, 140}, 40, "Best");
    view->txtBestScore = Words("BestScore", panel, {400, 70}, {220, 140}, 44, "0");
    // Label, gem and amount sit under one element, so SetGameData can hide or show the whole
    // reward with a single switch.
    Engine::GameObject* reward = VEDErire::WidgetBuild::Element("RewardPanel", panel, {800, 110}, {0, 20});
    Words("RewardLabel", reward->transform(), {360, 70}, {-200, 0}, 40, "Gems won");
    Engine::Image* gem = VEDErire::WidgetBuild::Picture("GemImage", reward->transform(), {60, 60}, {60, 0});
    gem->SetColor({0.4f, 0.85f, 0.95f, 1});
    view->txtReward = Words("Reward", reward->transform(), {200, 70}, {200, 0}, 44, "0");
    view->rewardPanel = reward;
    view->gemImage = gem->gameObject();
    Engine::Image* flying = VEDErire::WidgetBuild::Picture("RewardAnimation", panel, {60, 60}, {0, -80});
    flying->SetColor({0.4f, 0.85f, 0.95f, 1});
    // Off until ShowRewardLater switches it on, and off again in OnDisable, so it starts afresh at
    // the next game over.
    flying->gameObject()->SetActive(false);
    view->rewardAnimation = flying->gameObject();
    Press("ContinueButton", panel, "Continue", {0, -200}, [view] { view->OnContinueButtonPressed(); });
    Press("HomeButton", panel, "Home", {-220, -330}, [view] { view->OnHomeButtonPressed(); });
    Press("ReplayButton", panel, "Replay", {220, -330}, [view] { view->OnReplayButtonPressed(); });
    return root;
}

// Paired with the call in OnDisable: the gems balance is asked for while this screen is open and
// released when it closes.
void GameOver::OnEnable() {
    if (UIController* stack = Stack()) stack->EnableCurrencyBalanceButton();
}

void GameOver::OnDisable() {
    if (Engine::GameObject* flying = rewardAnimation.Get()) flying->SetActive(false);
    if (UIController* stack = Stack()) stack->DisableCurrencyBalanceButton();
}

// Fills the screen for one finished match. It should be called once per match, since each call
// raises the stored game over count and may save a new best score and start the reward animation.
void GameOver::SetGameData(GameOverReason reason, int score, int lines, GameMode gameMode) {
    _mode = gameMode;
    totalLinesCompleted = lines;
    // The cases go by the number behind the reason, so reordering the values of GameOverReason
    // would change the titles. A reason outside 0 to 2 leaves the title as it was.
    switch (static_cast<int>(reason)) {
        case 0:
            LocalizationExtentions::SetTextWithTag(txtGameOveTitle.Get(), "txtGameOver_gridfull");
            break;
        case 1:
            LocalizationExtentions::SetTextWithTag(txtGameOveTitle.Get(), "txtGameOver_timeover");
            break;
        case 2:
            LocalizationExtentions::SetTextWithTag(txtGameOveTitle.Get(), "txtGameOver_bombexplode");
            break;
        default:
            break;
    }
    if (Engine::Text* text = txtScore.Get()) text->SetText(ScoreManager::FormatN0(score));
    // Both score hooks are optional. Without the reading one the best counts as 0, so any positive
    // score is shown as the best.
    int best = getBestScore ? getBestScore(gameMode) : 0;
    // Only a higher score is saved. With a best of 900, a score of 1200 is stored and shown in
    // both places, while another 900 changes nothing.
    if (score > best) {
        if (setBestScore) setBestScore(score, gameMode);
        best = score;
    }
    if (Engine::Text* text = txtBestScore.Get()) text->SetText(ScoreManager::FormatN0(best));

    const GamePlaySettings settings = GamePlaySettings::Load();
    Engine::GameObject* panel = rewardPanel.Get();
    if (!settings.rewardOnGameOver) {
        if (panel) panel->SetActive(false);
    } else {
        if (panel && !panel->activeSelf()) {
            panel->SetActive(true);
            if (Engine::GameObject* gem = gemImage.Get()) gem->SetActive(true);
        }
        // A fixed reward ignores the lines. Otherwise the product loses its fraction: at 0.5 gems
        // per line, 7 lines make 3.5 and give 3, and a single line gives 0, which starts no
        // animation.
        rewardAmount = settings.giveFixedReward
                           ? settings.fixedRewardAmount
                           : static_cast<int>(settings.rewardPerLineCompleted * static_cast<float>(lines));
        if (Engine::Text* text = txtReward.Get()) text->SetText(std::to_string(rewardAmount));
        if (rewardAmount > 0) StartRoutine(ShowRewardLater());
    }

    // The count is kept in the preferences, so it goes on across launches. The first game over
    // gets 1, and a stored 4 becomes 5.
    gameOverId = Engine::Preferences::GetInt(GAME_OVER_ID_KEY, 0) + 1;
    Engine::Preferences::SetInt(GAME_OVER_ID_KEY, gameOverId);
    // The count is compared for equality, so a session listed as 5 matches at the fifth game over
    // only. Touch is then disabled for the same 2 seconds that the routine waits.
    if (std::find(reviewSessions.begin(), reviewSessions.end(), gameOverId) != reviewSessions.end()) {
        InputManager::Instance()->DisableTouchForDelay(2);
        StartRoutine(ReviewCheckLater());
    }
}

// The one second delay lets the player see the amount before the animation starts.
Engine::Routine GameOver::ShowRewardLater() {
    co_await Engine::WaitSeconds(1);
    if (Engine::GameObject* flying = rewardAnimation.Get()) flying->SetActive(true);
}

Engine::Routine GameOver::ReviewCheckLater() {
    co_await Engine::WaitSeconds(2);
    // The automatic review prompt opens nothing: the review screen opens from the option panel only.
}

void GameOver::OnContinueButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    InputManager::Instance()->DisableTouchForDelay(1);
}

void GameOver::OnHomeButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    if (UIController* stack = Stack()) stack->OpenHomeScreenFromGameOver();
}

void GameOver::OnReplayButtonPressed() {
    if (!UIController::PassButtonGate()) return;
    // On the stack: the routine closes this screen at its end.
    if (UIController* stack = Stack())
        stack->StartRoutine(Replay());
    else
        StartRoutine(Replay());
}

// Resets the match, waits briefly, starts the same mode again and only then closes the screen.
// After the wait it uses only its own locals, so later changes to this screen's fields do not
// affect it.
Engine::Routine GameOver::Replay() {
    Engine::Ref<Engine::GameObject> self = gameObject();
    const GameMode mode = _mode;
    if (GamePlayUI* match = UIController::Match()) match->ResetGame();
    co_await Engine::WaitSeconds(0.1f);
    // The match is looked up again because it may have gone during the wait. In that case the
    // screen still closes, but no game starts.
    if (GamePlayUI* match = UIController::Match()) match->StartGamePlay(mode);
    UIExtentions::Deactivate(self.Get());
}

}  // namespace QNU
