#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

// Reports the app's opening and closing to analytics. Leaving the app on the play page pauses its
// effects; coming back restarts them and switches the balance bar off and on without letting it
// refresh, or else refreshes the balance; then the notifications and a running match are read again.
class ControlAppFocus : public Engine::Behaviour {
public:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;
    void SendOpenEvent();
    void SendCloseEvent();

    bool Closed() const { return _closed; }
    bool ClosedOnGame() const { return _closedOnGame; }

private:
    void FocusLost();
    Engine::Routine FocusGained();

    bool _closed = false;
    bool _closedOnGame = false;
    Engine::RoutineHandle m_focusRoutine;
};

}  // namespace VEDErire
