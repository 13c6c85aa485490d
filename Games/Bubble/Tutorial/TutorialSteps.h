#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Bubble {

class BubbleTutUIElements;

// The bubble tutorial's step kinds. Each keeps the element set and the popup it is shown with
// and does its work at once in a routine that ends a frame later; the step then waits for its
// trigger or the popup's next button.
class BubbleTutorialStep : public Kits::TutorialExecutionStep {
public:
    Engine::Ref<BubbleTutUIElements> _uiElements;
    Engine::Ref<Kits::GameTutorialPopUp> _popup;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;

protected:
    virtual void Run() {}

private:
    Engine::Routine Step();
};

// A text, with the hand when asked; the shooter blocked or free as the step says.
class StepBubbleShowText : public BubbleTutorialStep {
public:
    bool _blockInput = false;
    bool _showHand = false;
    Engine::Ref<Engine::GameObject> _hand;

    void FinishedStep() override;

protected:
    void Run() override;
};

// The boosters picture in the player's language, with the shooter blocked.
class StepBubbleShowBoosters : public BubbleTutorialStep {
public:
    void FinishedStep() override;

protected:
    void Run() override;
};

// The combo to shoot: the grid's tutorial level (with SetBalls) and the area to shoot from,
// marked; the shooter is free once the grid is set.
class StepBubbleSetCombo : public BubbleTutorialStep {
public:
    bool SetBalls = false;
    bool _showHand = false;
    Engine::Ref<Engine::GameObject> _hand;
    Engine::Ref<Engine::RectTransform> _shootArea;
    Engine::Ref<Engine::GameObject> _shootMask;

    void FinishedStep() override;

protected:
    void Run() override;
};

// The held explosions go on.
class StepBubbleContinueExplossion : public BubbleTutorialStep {
protected:
    void Run() override;
};

}  // namespace Bubble
