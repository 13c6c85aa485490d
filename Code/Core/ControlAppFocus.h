#pragma once

#include "Engine/Core/Component.h"

namespace VEDErire {

// Reports the app's opening and closing to analytics.
class ControlAppFocus : public Engine::Behaviour {
public:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void SendOpenEvent();
    void SendCloseEvent();
};

}  // namespace VEDErire
