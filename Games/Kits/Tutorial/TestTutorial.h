#pragma once

#ifdef ZUV_DEVELOPER_TOOLS

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace VEDErire {
class Dispatcher;
}

namespace Kits {

class GameTutorialManager;

// The framework's own tutorial for trying it out: three buttons whose clicks raise the events
// "ClickButton1" to "ClickButton3" that its steps wait for.
class TestTutorial : public Engine::Behaviour {
public:
    static constexpr const char* EVENT_1 = "ClickButton1";
    static constexpr const char* EVENT_2 = "ClickButton2";
    static constexpr const char* EVENT_3 = "ClickButton3";

    void TriggerEvent1();
    void TriggerEvent2();
    void TriggerEvent3();

private:
    void Raise(const char* event);
};

class TestTutorialStep1 : public TutorialExecutionStep {
public:
    void Execute(GameTutorialUIElements* elements, GameTutorialPopUp* popup) override;
    void FinishedStep() override {}
};

// The test tutorial on a canvas of its own, with its notice bus: the buttons, the shade with its
// holes and three steps (one hole, two holes, a pointing hand).
GameTutorialManager* BuildTestTutorialScene();

}  // namespace Kits

#endif
