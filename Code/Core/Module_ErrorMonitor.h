#pragma once

#include <string>

#include "Code/Core/IModule.h"

namespace VEDErire {

// Starts the error-monitoring service once the app configuration has arrived (or the player's
// data, whichever comes first) and tags it with the signed-in player.
class Module_ErrorMonitor : public Engine::Behaviour, public IModule {
public:
    void SetEnviroment(ENVIRONMENT environment, BUILD_TYPE type) override;
    void InitializeErrorMonitor();
    void OnSessionStarted();
    bool initialized() const { return _initialized; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void Detach();
    std::string _playerId;
    bool _initialized = false;
};

}  // namespace VEDErire
