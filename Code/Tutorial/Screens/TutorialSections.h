#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/FiniteStateMachine.h"
#include "Code/Tutorial/Elements/TutorialSection.h"

namespace VEDErire {

class LocalDataManager;

// What the first-visit explanations of the lobby's screens share: their steps in a state machine,
// entered at the first step, and the stored flag that keeps a section from running twice.
class ScreenTutorialSection : public TutorialSection {
public:
    // The screen calls it on each visit; the section finishes at once, runs, or waits. A screen
    // shown again while its explanation is up asks once more: the running one goes on.
    virtual void Initialize() = 0;
    virtual void LoadStateMachine() = 0;
    void SetStepID(const std::string& stepID) override;
    void Update() override;

    bool IsRunning() const { return stateMachine.Current() != nullptr; }
    IState* CurrentStep() const { return stateMachine.Current(); }

protected:
    static LocalDataManager* Local();
    // Builds the machine from the steps and enters the first of them.
    void Run(std::vector<std::shared_ptr<IState>> steps);
    // Leaves the running step and removes the section.
    void Remove();

    FiniteStateMachine stateMachine;
    std::vector<std::shared_ptr<IState>> statesArray;
};

// The games tab: the match history, then the replays when a finished money match is listed.
class TutorialHistory : public ScreenTutorialSection {
public:
    void Initialize() override;
    void LoadStateMachine() override;
    void FinishTutorial() override;
};

// The games tab once the history was explained: the replays alone.
class TutorialReplay : public ScreenTutorialSection {
public:
    void Initialize() override;
    void LoadStateMachine() override;
    void FinishTutorial() override;
};

// The play tab, after the first-run onboarding.
class TutorialPlay : public ScreenTutorialSection {
public:
    void Initialize() override;
    void LoadStateMachine() override;
    void FinishTutorial() override;
};

// The play tab's reward for registering, after the first-run onboarding.
class TutorialRegisterReward : public ScreenTutorialSection {
public:
    void Initialize() override;
    void LoadStateMachine() override;
    void FinishTutorial() override;
};

// The register screen; finishing it tells a running onboarding that the player registered.
class TutorialRegister : public ScreenTutorialSection {
public:
    static constexpr const char* ONBOARDING_OBJECT = "TutorialManager";
    void Initialize() override;
    void LoadStateMachine() override;
    void FinishTutorial() override;
};

// The league tab's practice league.
class TutorialLeagueFake : public ScreenTutorialSection {
public:
    void Initialize() override;
    void LoadStateMachine() override;
    void FinishTutorial() override;
};

// The league tab's money league; without a deposit the section stays on the tab.
class TutorialLeagueReal : public ScreenTutorialSection {
public:
    void Initialize() override;
    void LoadStateMachine() override;
    void FinishTutorial() override;
};

}  // namespace VEDErire
