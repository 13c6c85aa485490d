#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Engine {
class GameObject;
}

namespace Kits {

class DefaultTutorialUIElements;

// A step that points with its own arrow, circle and hand (each optional) while it is current.
class DefaultIndicatorStep : public TutorialExecutionStep {
public:
    Engine::Ref<Engine::GameObject> Arrow;
    Engine::Ref<Engine::GameObject> Circle;
    Engine::Ref<Engine::GameObject> Hand;
    // Received in Execute: the element set when it is the common one, and the popup.
    Engine::Ref<DefaultTutorialUIElements> _uiElements;
    Engine::Ref<GameTutorialPopUp> _popup;

    void Execute(GameTutorialUIElements* elements, GameTutorialPopUp* popup) override;
    void FinishedStep() override;

private:
    Engine::Routine Step();
};

// A step that is only the popup's text.
class DefaultTextStep : public TutorialExecutionStep {
public:
    void Execute(GameTutorialUIElements*, GameTutorialPopUp*) override {}
    void FinishedStep() override {}
};

}  // namespace Kits
