#pragma once

#include "Code/Core/GeolocationData.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class ZUVManager;

// Refreshes the server's view of the player's location every hour and tells whether it is fresh.
// Created once, by the data manager, when the first app configuration arrives.
class GeolocationUpdating {
public:
    static constexpr int MINUTES_TO_CHECK = 30;
    static constexpr int TOTAL_SECONDS_UPDATE = 3600;

    GeolocationUpdating(GeolocationData geolocationData, ZUVManager* zuvManager);
    ~GeolocationUpdating();
    GeolocationUpdating(const GeolocationUpdating&) = delete;
    GeolocationUpdating& operator=(const GeolocationUpdating&) = delete;

    void SaveCurrentTime();
    void StartCountdown();
    void Stop();
    void Restart();
    void ForceUpdate();
    // Asks for a refresh unless a platform match is being played.
    void UpdateData();
    // The last refresh is less than MINUTES_TO_CHECK + 1 minutes old.
    bool IsUpdated() const;

    const GeolocationData& geolocationData() const { return _geolocationData; }
    Engine::DateTime lastUpdateTime() const { return _lastUpdateTime; }
    bool IsCountingDown() const { return m_routine.IsRunning(); }

private:
    Engine::Routine Countdown();

    GeolocationData _geolocationData;
    ZUVManager* _zuvmanager;
    Engine::RoutineHandle m_routine;
    Engine::DateTime _lastUpdateTime;
};

}  // namespace VEDErire
