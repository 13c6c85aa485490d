#pragma once

#include "Engine/Core/Component.h"

namespace VEDErire {

// Reports the app's opening and closing to analytics, and when the app regains focus outside the
// league page switches the balance bar off and on without letting it refresh.
class ControlAppFocus : public Engine::Behaviour {
public:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;
    void SendOpenEvent();
    void SendCloseEvent();
};

}  // namespace VEDErire
