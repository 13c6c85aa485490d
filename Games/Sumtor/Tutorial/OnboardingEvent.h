#pragma once

namespace Sumtor {

// "QuickTutorial" with the onboarding variant, while the platform's onboarding is not "DONE";
// nothing without the platform or its analytics connector.
void SendQuickTutorialEvent();

}  // namespace Sumtor
