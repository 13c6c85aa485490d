#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Code/Core/DataManager.h"
#include "Code/Core/FiniteStateMachine.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Tutorial/Elements/TutorialElements.h"
#include "Code/Tutorial/TutorialBase.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/GameObject.h"

namespace Tests {

// An onboarding that holds only the steps a test gives it and counts what they ask of it. It skips
// the sign-in start-up: the steps run as the signed-in sequence would run them. Over the first-run
// sequence it keeps the sequence's own operations (the prize animation, its finish).
template <class Base = VEDErire::TutorialBase>
class StepsTutorialOf : public Base {
public:
    using VEDErire::TutorialBase::arrow;
    using VEDErire::TutorialBase::bubbleTip;
    using VEDErire::TutorialBase::dataManager;
    using VEDErire::TutorialBase::highlightElementTutorial;
    using VEDErire::TutorialBase::highlightElementTutorial004;
    using VEDErire::TutorialBase::layoutManager;
    using VEDErire::TutorialBase::localizationManager;
    using VEDErire::TutorialBase::pop1;
    using VEDErire::TutorialBase::popsManager;
    using VEDErire::TutorialBase::uIManager;
    using VEDErire::TutorialBase::viewsManager;

    using Factory = std::function<VEDErire::FiniteStateMachine::States(VEDErire::TutorialBase*)>;

    int nextSteps = 0;
    int finishes = 0;
    // What NextStep does besides counting.
    std::function<void()> onNextStep;

    void NextStep() override {
        ++nextSteps;
        if (onNextStep) onNextStep();
    }
    void FinishTutorial() override {
        ++finishes;
        Base::FinishTutorial();
    }
    void HideAllElements() override {}

    // Made under "TutorialManager" with the lobby's tour elements.
    static StepsTutorialOf* Make(Factory factory) {
        s_factory = std::move(factory);
        Engine::GameObject* holder = Engine::GameObject::Create("TutorialManager");
        auto* tutorial = holder->AddComponent<StepsTutorialOf>();
        s_factory = {};
        if (VEDErire::TutorialElements* elements = VEDErire::TutorialElements::Get()) {
            tutorial->highlightElementTutorial = elements->highlight;
            tutorial->arrow = elements->arrow;
            tutorial->bubbleTip = elements->bubbleTip;
            tutorial->highlightElementTutorial004 = elements->highlight004;
            tutorial->pop1 = elements->bubbleButton;
            tutorial->_characterStepController = elements->characterSteps;
        }
        return tutorial;
    }

    template <class Step>
    Step* Find(const std::string& id) const {
        return this->StateMachine() ? dynamic_cast<Step*>(this->StateMachine()->GetState(id)) : nullptr;
    }

protected:
    void Created() override {
        this->TakeManagers();
        LoadStateMachine();
    }
    void LoadStateMachine() override {
        this->BuildStateMachine(s_factory ? s_factory(this) : VEDErire::FiniteStateMachine::States{});
    }

private:
    static inline Factory s_factory;
};

using StepsTutorial = StepsTutorialOf<>;

// The stored step of the onboarding.
inline std::string StoredStep(VEDErire::DataManager* data) {
    VEDErire::LocalDataManager* local = data ? data->GetLocalData() : nullptr;
    return local ? local->GetTutorialStep() : std::string();
}

}  // namespace Tests
