#pragma once

#include <string>

#include "Code/Core/FiniteStateMachine.h"

namespace VEDErire {

class LayoutManager;
class OnBoardingTutorial;

// Asks for the push permission, then ends the onboarding.
class AskForPushesPermissionStep : public IState {
public:
    static constexpr const char* ID = "AskForPushesPermission";

    explicit AskForPushesPermissionStep(OnBoardingTutorial* tutorial);

    std::string GetID() const override { return ID; }
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override {}

    // "tutorialEnd" once per installation.
    void SendTutorialEndAnalyticsEvent();

private:
    OnBoardingTutorial* m_tutorial;
    LayoutManager* _layoutManager = nullptr;
};

}  // namespace VEDErire
