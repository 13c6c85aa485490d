/*
 * Decides for each lobby screen whether its first-visit explanation runs, ends at once or waits
 * for a later visit. A screen calls Initialize, which reads the stored flags and, when the
 * explanation is due, goes through LoadStateMachine into Run, where the first step is entered.
 * Update then drives that step until FinishTutorial stores the section's flag and takes the
 * section away through Remove. The flags tie the sections together: the replay waits for the
 * history's flag, the play tab sections wait for the onboarding's, and the practice league is
 * skipped once the money league was seen.
 */
#include "Code/Tutorial/Screens/TutorialSections.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Tutorial/Screens/ScreenExplanationSteps.h"
#include "Code/Tutorial/TutorialBase.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire {

// ---- shared

LocalDataManager* ScreenTutorialSection::Local() {
    // Gives null when any link of the chain is missing. The callers read that differently: the
    // history, register and league sections run without storage, while the replay, play and reward
    // sections wait.
    ZUVManager* app = ZUVManager::Instance();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    return data ? data->GetLocalData() : nullptr;
}

void ScreenTutorialSection::Run(std::vector<std::shared_ptr<IState>> steps) {
    // The first set of steps wins: a second call would replace a machine in use, and an empty list
    // has no front to enter.
    if (!statesArray.empty() || steps.empty()) return;
    statesArray = std::move(steps);
    stateMachine = FiniteStateMachine(statesArray);
    stateMachine.SetState(statesArray.front()->GetID());
}

void ScreenTutorialSection::SetStepID(const std::string& stepID) { stateMachine.SetState(stepID); }

void ScreenTutorialSection::Update() { stateMachine.Update(); }

void ScreenTutorialSection::Remove() {
    // The running step gets its OnExit before the object goes. No step is running when Initialize
    // finds the flag already stored, so null is normal here.
    if (IState* current = stateMachine.Current()) current->OnExit();
    Engine::Destroy(this);
}

// ---- games tab

void TutorialHistory::Initialize() {
    if (IsRunning()) return;
    LocalDataManager* local = Local();
    if (local && local->GetHistoryTutorialHasBeenSeen()) {
        FinishTutorial();
        return;
    }
    LoadStateMachine();
}

void TutorialHistory::LoadStateMachine() {
    // Only the history step is entered at the start. The replay step shares the machine and is
    // reached by a later change of state.
    Run({std::make_shared<ShowHistoryExplanationStep>(this), std::make_shared<ShowReplayExplanationStep>(this)});
}

void TutorialHistory::FinishTutorial() {
    if (LocalDataManager* local = Local()) local->SetHistoryTutorialHasBeenSeen(true, true);
    Remove();
}

void TutorialReplay::Initialize() {
    if (IsRunning()) return;
    LocalDataManager* local = Local();
    // Waiting leaves the section in place, so the next visit asks again.
    if (!local || !local->GetHistoryTutorialHasBeenSeen()) return;
    // The history's own walk goes on into the replay: a refresh of the tab meanwhile adds no second.
    if (auto* history = GetComponent<TutorialHistory>(); history && history->IsRunning()) return;
    if (local->GetReplayTutorialHasBeenSeen()) {
        FinishTutorial();
        return;
    }
    LoadStateMachine();
}

void TutorialReplay::LoadStateMachine() { Run({std::make_shared<ShowReplayExplanationStep>(this)}); }

void TutorialReplay::FinishTutorial() {
    if (LocalDataManager* local = Local()) local->SetReplayTutorialHasBeenSeen(true, true);
    Remove();
}

// ---- play tab

void TutorialPlay::Initialize() {
    if (IsRunning()) return;
    LocalDataManager* local = Local();
    // Until the onboarding is stored as seen, the section neither runs nor finishes.
    if (!local || !local->GetInitialTutorialHasBeenSeen()) return;
    if (local->GetPlayTutorialHasBeenSeen()) {
        FinishTutorial();
        return;
    }
    LoadStateMachine();
}

void TutorialPlay::LoadStateMachine() { Run({std::make_shared<ShowLayoutPlayStep>(this)}); }

void TutorialPlay::FinishTutorial() {
    if (LocalDataManager* local = Local()) local->SetPlayTutorialHasBeenSeen(true, true);
    Remove();
}

void TutorialRegisterReward::Initialize() {
    if (IsRunning()) return;
    LocalDataManager* local = Local();
    if (!local || !local->GetInitialTutorialHasBeenSeen()) return;
    if (local->GetRegisterRewardTutorialHasBeenSeen()) {
        FinishTutorial();
        return;
    }
    LoadStateMachine();
}

void TutorialRegisterReward::LoadStateMachine() { Run({std::make_shared<ShowRegisterRewardStep>(this)}); }

void TutorialRegisterReward::FinishTutorial() {
    if (LocalDataManager* local = Local()) local->SetRegisterRewardTutorialHasBeenSeen(true, true);
    Remove();
}

// ---- register screen

void TutorialRegister::Initialize() {
    if (IsRunning()) return;
    LocalDataManager* local = Local();
    if (local && local->GetRegisterTutorialHasBeenSeen()) {
        FinishTutorial();
        return;
    }
    LoadStateMachine();
}

void TutorialRegister::LoadStateMachine() { Run({std::make_shared<ShowRegisterExplanationStep>(this)}); }

void TutorialRegister::FinishTutorial() {
    // A running onboarding is closed from here, which stores its last step and its seen flag. When
    // none is found, only this screen's own flag is stored.
    if (Engine::GameObject* manager = Engine::GameObject::Find(ONBOARDING_OBJECT))
        if (auto* onboarding = manager->GetComponentInChildren<TutorialBase>()) onboarding->FinishTutorialByRegister();
    if (LocalDataManager* local = Local()) local->SetRegisterTutorialHasBeenSeen(true, true);
    Remove();
}

// ---- league tab

void TutorialLeagueFake::Initialize() {
    if (IsRunning()) return;
    LocalDataManager* local = Local();
    // Either flag is enough. A player who saw only the money league gets no practice explanation,
    // and FinishTutorial then stores the practice flag as well.
    if (local && (local->GetLeagueFakeTutorialHasBeenSeen() || local->GetLeagueRealTutorialHasBeenSeen())) {
        FinishTutorial();
        return;
    }
    LoadStateMachine();
}

void TutorialLeagueFake::LoadStateMachine() { Run({std::make_shared<ShowLeagueFakeExplanationStep>(this)}); }

void TutorialLeagueFake::FinishTutorial() {
    if (LocalDataManager* local = Local()) local->SetLeagueFakeTutorialHasBeenSeen(true, true);
    Remove();
}

void TutorialLeagueReal::Initialize() {
    if (IsRunning()) return;
    LocalDataManager* local = Local();
    if (local && local->GetLeagueRealTutorialHasBeenSeen()) {
        FinishTutorial();
        return;
    }
    LoadStateMachine();
}

void TutorialLeagueReal::LoadStateMachine() { Run({std::make_shared<ShowLeagueRealExplanationStep>(this)}); }

void TutorialLeagueReal::FinishTutorial() {
    LocalDataManager* local = Local();
    if (local) local->SetLeagueRealTutorialHasBeenSeen(true, true);
    ZUVManager* app = ZUVManager::Instance();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    // Without a deposit the section and its current step stay, although the seen flag is already
    // stored. The next Initialize then returns early if a step is running, or comes back here to
    // check the deposit again.
    if (data && data->GetDepositDone()) {
        if (local) local->SetLeagueNotDepositTutorialHasBeenSeen(true, true);
        Remove();
    }
}

}  // namespace VEDErire
