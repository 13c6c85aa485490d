#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kits {
class GameTutorialManager;
}

namespace Logic {

// The tutorial's elements: the round title and the HUD. When the scene starts it becomes the
// runner's finish action: the sequence is reset and the tutorial hands back to the platform when
// it was opened from the lobby, or goes on to the match on a first run.
class LogicTutorialUI : public Kits::DefaultTutorialUIElements {
public:
    Engine::Ref<Engine::Text> RoundTitleText;
    Engine::Ref<Engine::GameObject> HudPanel;

    void Start() override;
    void OnFinish();
};

// Plays one mini-game of the list: `indexMinigame` counts from 1 (the list index plus one).
class LoadMiniGameStep : public Kits::TutorialExecutionStep {
public:
    int indexMinigame = 1;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;
    void FinishedStep() override {}

private:
    Engine::Routine LoadNextFrame();

    Engine::Ref<LogicTutorialUI> _uiElements;
    Engine::Ref<Kits::GameTutorialPopUp> _popup;
};

// Shows the HUD when the step is shown, hides it when the step ends, as set.
class ShowHudPanelStep : public Kits::TutorialExecutionStep {
public:
    bool _showHudOnStart = true;
    bool _hideHudOnFinished = false;

    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;
    void FinishedStep() override;

private:
    Engine::Routine ShowNextFrame();

    Engine::Ref<LogicTutorialUI> _uiElements;
};

// A button over a pin head of the pin puzzle: pressed once the step is shown, it pulls the pin
// under the pointer and the tutorial moves on `_waitSeconds` later, pin or no pin.
class ClickPinStep : public Kits::TutorialExecutionStep {
public:
    Engine::Ref<Engine::Button> _clickPin;
    float _waitSeconds = 2;

    void OnEnable() override;
    void OnDisable() override;
    // The button shows with the step and goes with it.
    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;
    void FinishedStep() override;

    void ClickPin();

private:
    Engine::Routine TakeHitsNextFrame();
    Engine::Routine NextStepAfterWait();

    Engine::Ref<LogicTutorialUI> _uiElements;
    Engine::Ref<Kits::GameTutorialPopUp> _popup;
    bool _listening = false;
};

}  // namespace Logic
