#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

// Stands in for the first-run onboarding until it exists: signs the new player up with a quick
// account, marks the onboarding done ("TutorialStep" = "DONE", "FirstTutorialEnded") and hands the player to
// the lobby under it, on the play page. A failed sign-up is tried again a little later.
class FirstRunTutorialStandIn : public Engine::Behaviour {
public:
    static constexpr float RETRY_DELAY = 3.0f;

    void Start() override;
    int Attempts() const { return m_attempts; }

private:
    void SignUp();
    void OnSignedUp(bool success, bool noNetwork);
    Engine::Routine RetryLater();

    int m_attempts = 0;
};

}  // namespace VEDErire
