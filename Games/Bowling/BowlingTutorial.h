#pragma once

#include <functional>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Bowling {

// The game's tutorial elements: the score bar's explanation in three languages. It makes the end
// of the tutorial hand back to the platform.
class BowlingTutUIElements : public Kits::GameTutorialUIElements {
public:
    void Start() override;
    void OnFinish();
    void HideScores();

    Engine::Ref<Engine::GameObject> ScoresImageEN;
    Engine::Ref<Engine::GameObject> ScoresImageES;
    Engine::Ref<Engine::GameObject> ScoresImageFR;
    // Lets the player pick up the ball or not; set by the scene with the throw input.
    std::function<void(bool)> setLaunchEnabled;
};

// A text step: it may forbid or allow picking up the ball while it shows.
class StepBowlingShowText : public Kits::TutorialExecutionStep {
public:
    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;

    bool _enableLaunch = false;
    Engine::Ref<BowlingTutUIElements> _uiElements;
    Engine::Ref<Kits::GameTutorialPopUp> _popup;

private:
    Engine::Routine Step();
};

// Explains the score bar with the picture in the player's language.
class StepBowlingShowScores : public Kits::TutorialExecutionStep {
public:
    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;
    void FinishedStep() override;

    Engine::Ref<BowlingTutUIElements> _uiElements;
    Engine::Ref<Kits::GameTutorialPopUp> _popup;

private:
    Engine::Routine Step();
};

// The last step: the results open.
class StepBowlingShowFinish : public Kits::TutorialExecutionStep {
public:
    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override;

    Engine::Ref<BowlingTutUIElements> _uiElements;
    Engine::Ref<Kits::GameTutorialPopUp> _popup;

private:
    Engine::Routine Step();
};

// The tutorial over the game's interface: the score-bar pictures, the shared popup and the manager
// with the game's steps, on the 1080 x 1920 canvas.
Engine::GameObject* BuildBowlingTutorial(Engine::Transform* parent);

}  // namespace Bowling
