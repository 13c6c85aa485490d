/*
 * Carries out the tutorial's steps on the match. Execute stores its arguments and starts a routine
 * that calls Run, so a step kind supplies only Run and, where something must be undone,
 * FinishedStep. Elements that are absent are skipped.
 */
#include "Games/Bubble/Tutorial/TutorialSteps.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Tutorial/BubbleTutUIElements.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/GameLocalizationManager.h"

namespace Bubble {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

void BubbleTutorialStep::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    // An element set of another type casts to null, which is why the steps test _uiElements before
    // using it.
    _uiElements = dynamic_cast<BubbleTutUIElements*>(elements);
    _popup = popup;
    StartRoutine(Step());
}

Engine::Routine BubbleTutorialStep::Step() {
    Run();
    co_await Engine::NextFrame{};
}

void StepBubbleShowText::Run() {
    if (_showHand) SetShown(_hand, true);
    if (BubbleTutUIElements* ui = _uiElements.Get()) ui->BlockShooter(_blockInput);
}

void StepBubbleShowText::FinishedStep() {
    SetShown(_hand, false);
}

void StepBubbleShowBoosters::Run() {
    BubbleTutUIElements* ui = _uiElements.Get();
    if (!ui) return;
    ui->ShowBoostersImage(Kits::GameLocalizationManager::Instance()->LanguageCode());
    ui->BlockShooter(true);
}

void StepBubbleShowBoosters::FinishedStep() {
    if (BubbleTutUIElements* ui = _uiElements.Get()) ui->HideBoostersImages();
}

void StepBubbleSetCombo::Run() {
    if (_showHand) SetShown(_hand, true);
    BubbleTutUIElements* ui = _uiElements.Get();
    // The block goes up before the grid and the shooting area change and comes down after, so the
    // player cannot shoot into a half-prepared combo.
    if (ui) ui->BlockShooter(true);
    const Engine::Rect area = _shootArea ? Engine::RectTransformUtility::ScreenRect(_shootArea.Get()) : Engine::Rect{};
    if (ui && ui->setComboForTutorial) ui->setComboForTutorial(SetBalls, area);
    if (ui) ui->BlockShooter(false);
    SetShown(_shootMask, true);
}

void StepBubbleSetCombo::FinishedStep() {
    SetShown(_hand, false);
    if (GameData* match = BubbleTutUIElements::MatchData()) match->TutorialShootRect = {};
    SetShown(_shootMask, false);
}

void StepBubbleContinueExplossion::Run() {
    BubbleTutUIElements* ui = _uiElements.Get();
    if (ui && ui->continueExplosions) ui->continueExplosions();
    // Set even when no callback is connected, since the flag belongs to the match model and not to
    // the element set.
    if (GameData* match = BubbleTutUIElements::MatchData()) match->IsDoneExplossionAnimation = true;
}

}  // namespace Bubble
