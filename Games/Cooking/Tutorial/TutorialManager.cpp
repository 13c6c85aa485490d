/*
 * Leads the player through a list of kitchen steps, each with its text, face, highlighted objects
 * and a condition to meet. Update polls the condition of the current step on each frame, and
 * MoveToNextTutorialStep activates the next step or closes the tutorial after the last.
 * ActivateTutorialStep lowers the old step's objects before lifting the new one's, so the two
 * depth changes must stay equal and opposite. The conditions are read from the stations and the
 * score, which know nothing of the steps.
 */
#include "Games/Cooking/Tutorial/TutorialManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Cooking/Cook/KitchenCook.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Scene/SceneSelector.h"
#include "Games/Cooking/Score/ScoreController.h"
#include "Games/Cooking/Stations/FoodPreparator.h"
#include "Games/Cooking/Stations/ToppingsTable.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/VedErireAdapter.h"

namespace Cooking {

namespace {

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* own = label.Get()) own->SetText(text);
}

}  // namespace

void TutorialManager::Start() {
    // The stations ignore taps until the kitchen is running, so steps that wait for cooking could
    // not be met without this.
    if (KitchenController* kitchen = KitchenController::Instance()) kitchen->SetRunning(true);
    if (Engine::GameObject* last = tutorialLastStep.Get()) last->SetActive(false);
    if (!tutorialSteps.empty()) ActivateTutorialStep(tutorialSteps.front());
}

// Shifts the context object and each highlighted object by the same offset, relative to where they
// are now. Calls therefore add up, and each lift needs one matching return.
void TutorialManager::ModifyObjectsZ(TutorialStep& step, float zOffset) {
    auto move = [zOffset](Engine::GameObject* object) {
        if (!object) return;
        Engine::Vector3 at = object->transform()->localPosition();
        at.z += zOffset;
        object->transform()->SetLocalPosition(at);
    };
    move(step.contextObject.Get());
    for (const auto& object : step.highlightObjects) move(object.Get());
}

void TutorialManager::SetCurrentGroup(int group) {
    // An index outside the list changes nothing, so the group shown before stays. With three
    // images, -1 and 3 are both ignored, while 0 to 2 hide all and show one.
    if (group < 0 || group >= static_cast<int>(tutorialGroupActivate.size())) return;
    for (const auto& image : tutorialGroupActivate)
        if (Engine::Image* own = image.Get()) own->gameObject()->SetActive(false);
    if (Engine::Image* own = tutorialGroupActivate[static_cast<std::size_t>(group)].Get())
        own->gameObject()->SetActive(true);
}

const Engine::Sprite* TutorialManager::GetEmotionSprite(TutorialPopupEmotion emotion) const {
    switch (emotion) {
        case TutorialPopupEmotion::SMILE:
            return &smileSprite;
        case TutorialPopupEmotion::WINK:
            return &winkSprite;
        case TutorialPopupEmotion::HAPPY:
            return &happySprite;
        case TutorialPopupEmotion::SMILE_SMILE:
            return &smileSmileSprite;
        case TutorialPopupEmotion::WINK_SMILE:
            return &winkSmileSprite;
        case TutorialPopupEmotion::HAPPY_SMILE:
            return &happySmileSprite;
        case TutorialPopupEmotion::NONE:
            break;
    }
    return nullptr;
}

std::string TutorialManager::GetLocalizedText(const std::string& key) const {
    // Without the platform the keys show as they are.
    if (!Kits::MatchPlatform::IsPresent()) return key;
    return Kits::GameLocalizationManager::Instance()->GetGameLocalizedValue(GAME_ID, key);
}

void TutorialManager::ActivateTutorialStep(TutorialStep& step) {
    // The last step's objects go back under the overlay.
    if (m_current) ModifyObjectsZ(*m_current, LIFT);
    // Cleared for each step, so a tap made during an earlier step cannot complete this one.
    overlayTapped = false;
    SetCurrentGroup(step.groupIndex);
    Write(tutorialTitleText, GetLocalizedText(step.title));
    Write(tutorialDescriptionText, GetLocalizedText(step.description));
    // The index counts from zero and the label from one: index 0 shows "1".
    Write(tutorialNumberText, std::to_string(currentStepIndex + 1));
    if (Engine::GameObject* panel = tutorialGroup.Get()) {
        Engine::Vector3 at = panel->transform()->localPosition();
        at.y = step.yOffset;
        panel->transform()->SetLocalPosition(at);
    }
    if (Engine::Image* face = tutorialEmotionImage.Get()) {
        const Engine::Sprite* sprite = GetEmotionSprite(step.emotion);
        face->SetSprite(sprite);
        // Without a sprite, alpha 0 hides the face instead of leaving a blank white square.
        face->SetColor(sprite ? Engine::Color{1, 1, 1, 1} : Engine::Color{1, 1, 1, 0});
    }
    Write(tapToContinueText, GetLocalizedText("#TAP_TO_CONTINUE"));
    if (Engine::GameObject* tap = tapToContinueGroup.Get())
        tap->SetActive(step.conditionCheck == TutorialCheckCondition::TAP_TO_CONTINUE);
    if (step.resetCookHands)
        if (KitchenCook* cook = KitchenCook::Instance()) cook->RemoveAllFood();
    // Undone by the opposite shift when the next step is activated. An object used by two steps in
    // a row is moved back and then forward, so it ends at the same depth.
    ModifyObjectsZ(step, -LIFT);
    // Points into tutorialSteps, so that list must not be resized or reordered while a step is
    // active.
    m_current = &step;
}

bool TutorialManager::ConditionHolds(TutorialStep& step) {
    Engine::GameObject* context = step.contextObject.Get();
    switch (step.conditionCheck) {
        case TutorialCheckCondition::TAP_TO_CONTINUE:
            return overlayTapped;
        case TutorialCheckCondition::START_PREPARING_FOOD: {
            const FoodPreparator* device =
                context ? context->GetComponentInParent<FoodPreparator>() : nullptr;
            // True only while at least one slot is cooking; food that is already done no longer
            // counts.
            return device && device->IsPreparing();
        }
        case TutorialCheckCondition::PICKUP_FOOD: {
            if (const FoodPreparationSlot* place =
                    context ? context->GetComponentInParent<FoodPreparationSlot>() : nullptr)
                return place->IsAvailable();
            const FoodPreparator* device =
                context ? context->GetComponentInParent<FoodPreparator>() : nullptr;
            return device && device->HasGivenFood;
        }
        case TutorialCheckCondition::PICKUP_COINS: {
            const ScoreController* score = ScoreController::Instance();
            // Looks at the total score, so coins earned during earlier steps count too.
            return score && score->TotalScore() > 0;
        }
    }
    return false;
}

void TutorialManager::Update() {
    if (!m_current || isClosedTutorial) return;
    // Refers to the step that was current when the frame began. After a move m_current points to
    // the next step, while the table check below still uses this step's object.
    TutorialStep& step = *m_current;
    const bool topping = step.conditionCheck == TutorialCheckCondition::START_PREPARING_FOOD;
    const bool held = ConditionHolds(step);
    if (held) MoveToNextTutorialStep();
    // A topped place at the table that holds the step's object counts as well, on the same frame.
    if (topping) {
        Engine::GameObject* context = step.contextObject.Get();
        const ToppingsTable* table = context ? context->GetComponentInParent<ToppingsTable>() : nullptr;
        if (table && table->IsPrepared()) MoveToNextTutorialStep();
    }
}

void TutorialManager::MoveToNextTutorialStep() {
    // The index goes up first: with three steps, leaving index 2 gives 3, which is past the end
    // and closes the tutorial.
    ++currentStepIndex;
    if (currentStepIndex < static_cast<int>(tutorialSteps.size())) {
        ActivateTutorialStep(tutorialSteps[static_cast<std::size_t>(currentStepIndex)]);
        return;
    }
    if (!isClosedTutorial) CloseTutorial();
}

void TutorialManager::CloseTutorial() {
    // Set before the platform is told, so Update stops polling and the tutorial is not closed a
    // second time by a later move.
    isClosedTutorial = true;
    Kits::VedErireAdapter::SkipInteractiveTutorial(GAME_ID);
}

}  // namespace Cooking
