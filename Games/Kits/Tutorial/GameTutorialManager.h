#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class GameObject;
}
namespace VEDErire {
class Dispatcher;
}

namespace Kits {

class GameTutorialPopUp;
class GameTutorialUIElements;
class TutorialExecutionStep;

// Runs a game's interactive tutorial: the steps in their order, the first one frame after the
// scene starts. Each step is shown with its popup, highlights and background, then its Execute
// runs; a "TUTORIAL" notice whose text is the step's trigger ends it and shows the next; after the
// last (or on skip) the tutorial is stored as finished under the game's key prefix and the finish
// action runs.
class GameTutorialManager : public Engine::Behaviour {
public:
    static constexpr const char* TUTORIAL_NOTICE = "TUTORIAL";
    // Stored after the prefix, 1 once the tutorial ended.
    static constexpr const char* FINISHED_KEY = "InteractiveTutorialFinished";

    std::vector<Engine::Ref<TutorialExecutionStep>> steps;
    Engine::Ref<GameTutorialPopUp> _popup;
    Engine::Ref<GameTutorialUIElements> _uiElements;
    // The scene's notice bus; looked up in the scene when left empty.
    Engine::Ref<VEDErire::Dispatcher> _dispatcher;
    // The game's stored-preference prefix, such as "Solitaire.".
    std::string keyPrefix;
    std::function<void()> onFinish;

    void Start() override;
    void OnDestroy() override;

    // Sends the current step's own trigger, so the tutorial advances.
    void Next();
    // Ends the tutorial where it stands (the popup's skip button).
    void Skip();

    // -1 before the first step and after the last.
    int CurrentStepIndex() const { return m_current; }
    TutorialExecutionStep* CurrentStep() const;
    bool IsFinished() const { return m_finished; }
    // The objects the current step highlights: its own and those found by name.
    const std::vector<Engine::Ref<Engine::GameObject>>& Highlighted() const { return m_highlighted; }

    static bool IsFinishedStored(const std::string& keyPrefix);

private:
    Engine::Routine StartNextFrame();
    void OnTutorialNotice(const std::string& text);
    void ShowStep(int index);
    void EndCurrentStep();
    void Finish();
    VEDErire::Dispatcher* Dispatcher();

    int m_current = -1;
    bool m_finished = false;
    bool m_listening = false;
    std::vector<Engine::Ref<Engine::GameObject>> m_highlighted;
};

}  // namespace Kits
