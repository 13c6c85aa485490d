#include "Code/Core/Module_ErrorMonitor.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Native/ErrorMonitor.h"

namespace VEDErire {
namespace {

struct ErrorMonitorOptions {
    std::string projectAddress;
    bool debug = false;
    std::string environment;
    float traceSampleRate = 0;
    ZUV_RECORD(ErrorMonitorOptions, projectAddress, debug, environment, traceSampleRate)
};

Dispatcher* PlatformDispatcher() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetDispatcher() : nullptr;
}

}  // namespace

void Module_ErrorMonitor::SetEnviroment(ENVIRONMENT, BUILD_TYPE) {
    if (Dispatcher* dispatcher = PlatformDispatcher()) {
        dispatcher->RemoveListener("ongets3config", this, &Module_ErrorMonitor::InitializeErrorMonitor);
        dispatcher->AddListener("ongets3config", this, &Module_ErrorMonitor::InitializeErrorMonitor);
    }
    EventsManager::OnPlayerDataLoaded.Add(this, &Module_ErrorMonitor::OnSessionStarted);
}

void Module_ErrorMonitor::InitializeErrorMonitor() {
    if (_initialized) {
        Log::ShowColor("Error monitor already started", Log::Orange, Log::LogType::MESSAGE);
        return;
    }
    Log::ShowColor("Starting the error monitor", Log::Orange, Log::LogType::MESSAGE);
    ErrorMonitorOptions stored = LoadSettingsRecord<ErrorMonitorOptions>("ErrorMonitorOptions");
    Log::ShowColor(std::string("Error monitor debug: ") + (stored.debug ? "True" : "False"), Log::Orange,
                   Log::LogType::MESSAGE);
    _initialized = true;
    Engine::ErrorMonitor::Start({stored.projectAddress, false, stored.environment, stored.traceSampleRate});
    Log::SetMonitorSink(
        [](std::string_view text) { Engine::ErrorMonitor::CaptureMessage(std::string(text)); });
}

void Module_ErrorMonitor::OnSessionStarted() {
    ZUVManager* manager = ZUVManager::Instance();
    std::string playerId =
        manager && manager->GetDataManager() ? manager->GetDataManager()->GetPlayerId() : "";
    Log::ShowColor("-> OnSessionStarted userId: " + playerId, Log::Orange, Log::LogType::MESSAGE);
    if (!_initialized) {
        Log::ShowColor("The error monitor was not started yet", Log::Orange, Log::LogType::MESSAGE);
        InitializeErrorMonitor();
    }
    if (playerId != _playerId) {
        _playerId = playerId;
        Engine::ErrorMonitor::SetUser(playerId);
    }
}

void Module_ErrorMonitor::OnApplicationPause(bool paused) {
    if (paused && _initialized) Engine::ErrorMonitor::Flush(2.0f);
}

void Module_ErrorMonitor::OnApplicationQuit() {
    if (_initialized) Engine::ErrorMonitor::Flush(2.0f);
}

void Module_ErrorMonitor::OnDestroy() {
    Detach();
}

void Module_ErrorMonitor::Detach() {
    if (Dispatcher* dispatcher = PlatformDispatcher())
        dispatcher->RemoveListener("ongets3config", this, &Module_ErrorMonitor::InitializeErrorMonitor);
    EventsManager::OnPlayerDataLoaded.Remove(this, &Module_ErrorMonitor::OnSessionStarted);
}

}  // namespace VEDErire
