#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Cooking {

// Marks the tutorial kitchen's scene; it does nothing.
class GameTutorialCooking : public Engine::Behaviour {};

enum class TutorialCheckCondition {
    TAP_TO_CONTINUE = 0,
    START_PREPARING_FOOD = 1,
    PICKUP_FOOD = 2,
    PICKUP_COINS = 3
};
enum class TutorialPopupEmotion {
    NONE = 0,
    SMILE = 1,
    WINK = 2,
    HAPPY = 3,
    SMILE_SMILE = 4,
    WINK_SMILE = 5,
    HAPPY_SMILE = 6
};

// One step of the game's own tutorial list: its texts, where its popup stands, what it lifts above
// the overlay, and the condition in the kitchen that ends it.
struct TutorialStep {
    std::string title;
    std::string description;
    float yOffset = 0;
    int groupIndex = 0;
    bool resetCookHands = false;
    TutorialPopupEmotion emotion = TutorialPopupEmotion::NONE;
    Engine::Ref<Engine::GameObject> contextObject;
    std::vector<Engine::Ref<Engine::GameObject>> highlightObjects;
    TutorialCheckCondition conditionCheck = TutorialCheckCondition::TAP_TO_CONTINUE;
};

// The game's own step list: each step shows its popup and advances when the kitchen meets its
// condition; past the last, the platform takes over again.
class TutorialManager : public Engine::Behaviour {
public:
    static constexpr float LIFT = 150;

    Engine::Ref<Engine::GameObject> tutorialGroup;
    Engine::Ref<Engine::Text> tutorialTitleText;
    Engine::Ref<Engine::Text> tutorialNumberText;
    Engine::Ref<Engine::Text> tutorialDescriptionText;
    Engine::Ref<Engine::Image> tutorialEmotionImage;
    Engine::Ref<Engine::GameObject> tapToContinueGroup;
    Engine::Ref<Engine::Text> tapToContinueText;
    Engine::Sprite smileSprite, winkSprite, happySprite, smileSmileSprite, winkSmileSprite, happySmileSprite;
    std::vector<Engine::Ref<Engine::Image>> tutorialGroupActivate;
    Engine::Ref<Engine::GameObject> tutorialLastStep;
    std::vector<TutorialStep> tutorialSteps;
    int currentStepIndex = 0;
    bool overlayTapped = false;
    bool isClosedTutorial = false;

    void Start() override;
    void Update() override;

    void ActivateTutorialStep(TutorialStep& step);
    void MoveToNextTutorialStep();
    void ModifyObjectsZ(TutorialStep& step, float zOffset);
    void SetCurrentGroup(int group);
    std::string GetLocalizedText(const std::string& key) const;
    const Engine::Sprite* GetEmotionSprite(TutorialPopupEmotion emotion) const;
    void CloseTutorial();
    void OnOverlayTap() { overlayTapped = true; }
    void OnCloseButtonPressed() { CloseTutorial(); }

    TutorialStep* CurrentStep() { return m_current; }

private:
    bool ConditionHolds(TutorialStep& step);

    TutorialStep* m_current = nullptr;
};

}  // namespace Cooking
