#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Engine {
class Collider2D;
class GameObject;
}  // namespace Engine

namespace Kits {
class GameTutorialManager;
}

namespace Cooking {

// The cooking game's set of tutorial elements: at its start it hands the framework its finish and
// lets the stations take taps.
class CookingTutUIElements : public Kits::GameTutorialUIElements {
public:
    Engine::Ref<Kits::GameTutorialManager> manager;

    void Start() override;
    // The framework's finish: the platform takes over again.
    void OnFinish();
};

// A step of the tutorial kitchen: opens its tap areas, may start the match, points with the hand,
// and waits for the kitchen's notice that the framework ends it on.
class StepCookingShowText : public Kits::TutorialExecutionStep {
public:
    Engine::Ref<CookingTutUIElements> _uiElements;
    Engine::Ref<Kits::GameTutorialPopUp> _popup;
    Engine::Ref<Engine::GameObject> _hand;
    // The objects whose taps this step lets through (switched on while it shows).
    std::vector<Engine::Ref<Engine::GameObject>> _collidersToActive;
    bool AddClient = false;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;
    void FinishedStep() override;
    void ActiveStepColliders(bool active);

private:
    Engine::Routine Run();
};

}  // namespace Cooking
