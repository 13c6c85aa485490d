/*
 * Runs the logic challenge's side of the guided tutorial: steps that load a mini-game, show or
 * hide the HUD, or wait for a press on a pin, and the hand-over at the end. Each step's Execute
 * keeps what it was given and starts a routine that acts one frame later. Steps reach the
 * mini-games through the ManagerController singleton and do without them when it is absent.
 */
#include "Games/LogicChallenge/Tutorial/LogicTutorial.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/LogicChallenge/Const.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/MinigameManager.h"

namespace Logic {

namespace {

MinigameManager* Sequence() {
    ManagerController* root = ManagerController::Instance();
    return root ? root->MinigameManager() : nullptr;
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

// ---- the elements and the end ----

void LogicTutorialUI::Start() {
    // The action captures this object, so the object must still exist when the runner finishes.
    // The true argument lets the search find an inactive runner too.
    if (auto* runner = Engine::FindObjectOfType<Kits::GameTutorialManager>(true))
        runner->SetOnFinishAction([this] { OnFinish(); });
}

// The sequence is reset first, whichever way the tutorial leaves, so no tutorial progress is
// carried into the match.
void LogicTutorialUI::OnFinish() {
    if (MinigameManager* sequence = Sequence()) sequence->ResetData();
    Kits::IGamePlatform& platform = Kits::MatchPlatform::Platform();
    // The lobby entry is asked for only when the platform is present; a stand-alone run goes
    // straight to the game scene.
    if (Kits::MatchPlatform::IsPresent() && platform.TakeTutorialButtonEntry()) {
        // Opened from the lobby: the platform takes over again.
        if (ManagerController* root = ManagerController::Instance()) root->DestroyMe();
        platform.SetInteractiveTutorialScene(SceneNames::TUTORIAL_SCENE);
        platform.SkipInteractiveTutorial(SceneNames::LAUNCH_GAME_SCENE);
        return;
    }
    ManagerController::GoToScene(SceneNames::GAME_SCENE, SceneNames::TUTORIAL_SCENE);
}

// ---- the steps ----

void LoadMiniGameStep::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    // Elements of another type give null here. The mini-game still loads then, and only the round
    // title is left alone.
    _uiElements = dynamic_cast<LogicTutorialUI*>(elements);
    _popup = popup;
    StartRoutine(LoadNextFrame());
}

Engine::Routine LoadMiniGameStep::LoadNextFrame() {
    co_await Engine::NextFrame{};
    if (MinigameManager* sequence = Sequence()) {
        // The list counts from 0 and the step from 1: step value 1 loads entry 0 and titles it
        // Round 1. The countdown is started only after the load.
        sequence->LoadMiniGame(indexMinigame - 1);
        sequence->StartCountDown(0);
    }
    if (LogicTutorialUI* ui = _uiElements.Get())
        if (Engine::Text* title = ui->RoundTitleText.Get()) title->SetText("Round " + std::to_string(indexMinigame));
}

void ShowHudPanelStep::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp*) {
    _uiElements = dynamic_cast<LogicTutorialUI*>(elements);
    StartRoutine(ShowNextFrame());
}

Engine::Routine ShowHudPanelStep::ShowNextFrame() {
    co_await Engine::NextFrame{};
    // The elements are checked after the wait, not before it, because they may have gone during
    // that frame.
    if (_showHudOnStart && _uiElements) Show(_uiElements->HudPanel, true);
}

void ShowHudPanelStep::FinishedStep() {
    if (_hideHudOnFinished && _uiElements) Show(_uiElements->HudPanel, false);
}

void ClickPinStep::OnEnable() {
    // The flag keeps the handler from being added twice. With no button set it stays false, so a
    // later enable can still attach.
    if (!_clickPin || _listening) return;
    _clickPin->onClick.Add(this, &ClickPinStep::ClickPin);
    _listening = true;
}

void ClickPinStep::OnDisable() {
    if (!_listening) return;
    if (_clickPin) _clickPin->onClick.Remove(this, &ClickPinStep::ClickPin);
    // Cleared even when the button is already gone, so the next enable starts afresh.
    _listening = false;
}

void ClickPinStep::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    _uiElements = dynamic_cast<LogicTutorialUI*>(elements);
    _popup = popup;
    // The button is shown at once but made to take hits a frame later.
    if (_clickPin) _clickPin->gameObject()->SetActive(true);
    StartRoutine(TakeHitsNextFrame());
}

void ClickPinStep::FinishedStep() {
    if (_clickPin) _clickPin->gameObject()->SetActive(false);
}

Engine::Routine ClickPinStep::TakeHitsNextFrame() {
    co_await Engine::NextFrame{};
    if (_clickPin)
        if (Engine::Graphic* image = _clickPin->targetGraphic()) image->SetRaycastTarget(true);
}

void ClickPinStep::ClickPin() {
    // Until the step is shown the button's image takes no hits: a press then is nobody's.
    const Engine::Graphic* image = _clickPin ? _clickPin->targetGraphic() : nullptr;
    if (!image || !image->raycastTarget()) return;
    MinigameManager* sequence = Sequence();
    // A mini-game of another kind, or none at all, gives null and only a warning. The wait below
    // starts in either case, so the tutorial can't get stuck here.
    if (auto* pins = dynamic_cast<IPinPuzzle*>(sequence ? sequence->CurrentMinigame() : nullptr))
        pins->CheckPositionPin();
    else
        Engine::Debug::LogWarning("Logic: the pin button was pressed with no pin puzzle in play");
    StartRoutine(NextStepAfterWait());
}

Engine::Routine ClickPinStep::NextStepAfterWait() {
    co_await Engine::WaitSeconds(_waitSeconds);
    PostTutorialStep();
}

}  // namespace Logic
