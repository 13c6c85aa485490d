/*
 * Requests notification registration on entry and ends the onboarding in the same call, so the
 * step does not stay active waiting for an answer.
 */
#include "Code/Tutorial/Onboarding/AskForPushesPermissionStep.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"

namespace VEDErire {

AskForPushesPermissionStep::AskForPushesPermissionStep(OnBoardingTutorial* tutorial)
    : m_tutorial(tutorial), _layoutManager(tutorial ? tutorial->layoutManager : nullptr) {}

void AskForPushesPermissionStep::OnEnter() {
    ZUVManager* app = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr) analytics->RegisterForNotification();
    if (m_tutorial) m_tutorial->FinishTutorial();
}

// Goes through the tutorial's own method, the same one that its Close calls, so both share one
// guard.
void AskForPushesPermissionStep::SendTutorialEndAnalyticsEvent() {
    if (m_tutorial) m_tutorial->SendTutorialEndOnce();
}

}  // namespace VEDErire
