#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Engine {
class Transform;
}

namespace Solitaire {

class SolitaireTutUIElements;

// The game's four kinds of tutorial step. Each keeps the pointer elements and the popup it is
// shown with and runs its routine Step().

// A greeting: changes nothing.
class StepSolitaireWelcome : public Kits::TutorialExecutionStep {
public:
    Engine::Ref<SolitaireTutUIElements> _uiElements;
    Engine::Ref<Kits::GameTutorialPopUp> _popup;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;

private:
    Engine::Routine Step();
};

// Points at the stock (hand, arrow) and lays the blocker over it, which stays.
class StepSolitaireShowDeck : public Kits::TutorialExecutionStep {
public:
    bool ShowHand = false;
    Engine::Ref<Engine::Transform> HandPosition;
    bool ShowArrow = false;
    Engine::Ref<Engine::Transform> ArrowPosition;
    Engine::Ref<SolitaireTutUIElements> _uiElements;
    Engine::Ref<Kits::GameTutorialPopUp> _popup;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;
    void FinishedStep() override;

private:
    Engine::Routine Step();
};

// Points at something with the circle, the hand and the arrow; can open the pause popup.
class StepSolitaireShowText : public Kits::TutorialExecutionStep {
public:
    bool ShowCircle = false;
    Engine::Ref<Engine::Transform> CirclePosition;
    bool ShowHand = false;
    Engine::Ref<Engine::Transform> HandPosition;
    bool ShowArrow = false;
    Engine::Ref<Engine::Transform> ArrowPosition;
    bool OpenPause = false;
    Engine::Ref<SolitaireTutUIElements> _uiElements;
    Engine::Ref<Kits::GameTutorialPopUp> _popup;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;
    void FinishedStep() override;

private:
    Engine::Routine Step();
};

// Lays out the last-king deal and moves the tutorial on by itself.
class StepSolitaireReDraw : public Kits::TutorialExecutionStep {
public:
    static constexpr float WAIT_BEFORE_DEAL = 0.5f;
    static constexpr float WAIT_AFTER_DEAL = 1.0f;

    Engine::Ref<SolitaireTutUIElements> _uiElements;
    Engine::Ref<Kits::GameTutorialPopUp> _popup;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;

private:
    Engine::Routine Step();
};

}  // namespace Solitaire
