/*
 * Chains one-shot routines on the app manager into an hourly loop: each waits 3600 seconds, asks
 * the data manager for a refresh, then starts its successor. Asking does not touch the time stamp;
 * construction and SaveCurrentTime set it, and IsUpdated measures against it.
 */
#include "Code/Core/GeolocationUpdating.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

GeolocationUpdating::GeolocationUpdating(GeolocationData geolocationData, ZUVManager* zuvManager)
    : _geolocationData(std::move(geolocationData)), _zuvmanager(zuvManager) {
    SaveCurrentTime();
}

GeolocationUpdating::~GeolocationUpdating() {
    Stop();
}

void GeolocationUpdating::SaveCurrentTime() {
    _lastUpdateTime = Engine::DateTime::Now();
}

void GeolocationUpdating::StartCountdown() {
    if (!_zuvmanager) {
        Engine::Debug::LogWarning("GeolocationUpdating: no app manager to run the hourly refresh");
        return;
    }
    m_routine = _zuvmanager->StartRoutine("GeolocationUpdating", Countdown());
}

void GeolocationUpdating::Stop() {
    // The manager may already be gone at shutdown; its routines went with it.
    if (m_routine.IsRunning() && _zuvmanager && ZUVManager::Instance() == _zuvmanager)
        _zuvmanager->StopRoutine(m_routine);
    m_routine = {};
}

void GeolocationUpdating::Restart() {
    Stop();
    StartCountdown();
}

void GeolocationUpdating::ForceUpdate() {
    UpdateData();
    Stop();
    StartCountdown();
}

void GeolocationUpdating::UpdateData() {
    // A refresh that falls due during a match is dropped, and the next countdown still starts.
    if (_zuvmanager && _zuvmanager->isZuvGame) return;
    Engine::Debug::Log("GeolocationUpdating: refresh due");
    // The data manager stamps the time when the answer arrives.
    if (DataManager* data = _zuvmanager ? _zuvmanager->GetDataManager() : nullptr) data->UpdateGeolocation();
}

bool GeolocationUpdating::IsUpdated() const {
    int64_t elapsed = Engine::DateTime::Now().ticks - _lastUpdateTime.ticks;
    // If the clock was set back, the stamp lies ahead; 10 minutes ahead then counts as 10 minutes
    // old.
    if (elapsed < 0) elapsed = -elapsed;
    // The bound is strict: 30 minutes 59 seconds is fresh, exactly 31 minutes is not.
    return elapsed < (MINUTES_TO_CHECK + 1) * Engine::DateTime::TICKS_PER_MINUTE;
}

Engine::Routine GeolocationUpdating::Countdown() {
    co_await Engine::WaitSeconds(static_cast<float>(TOTAL_SECONDS_UPDATE));
    UpdateData();
    StartCountdown();
}

}  // namespace VEDErire
