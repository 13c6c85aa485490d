#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"

namespace QNU {

struct SessionInfo {
    int currentSessionCount = 0;
    int currentSessionOfDay = 0;
    // Seconds.
    double durationSinceLastAccessed = 0;
    double durationSinceFirstTimeAccessed = 0;
};

// Counts the player's sessions: a return after two minutes or more in the background is a new one.
class SessionManager final : public Engine::Behaviour {
public:
    static constexpr double BACKGROUND_THRESHOLD_SECONDS = 120;
    static constexpr float CHECK_DELAY = 0.5f;
    static constexpr const char* FIRST_OPEN_KEY = "firstOpenDate";
    static constexpr const char* LAST_PAUSE_KEY = "lastPauseTime";
    static constexpr const char* LAST_ACCESSED_KEY = "lastAccessedDate";
    static constexpr const char* SESSION_COUNT_KEY = "currentSessionCount";

    static inline Engine::Event<const SessionInfo&> OnSessionUpdatedEvent;

    bool isFreshLauched = true;
    double backgroundThreshHoldTimeSpan = BACKGROUND_THRESHOLD_SECONDS;
    SessionInfo currentSessionInfo;

    const SessionInfo& getCurrentSessionInfo() const { return currentSessionInfo; }

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // "currentSessionOfDay_" + year + "_" + day of the year.
    static std::string DayKey(const Engine::DateTime& date);
    // A date as the decimal text of its packed value (ticks and kind together), and back.
    static std::string Pack(const Engine::DateTime& date);
    static std::optional<Engine::DateTime> Unpack(const std::string& text);

private:
    Engine::Routine CheckLater();
    void CheckSession();
};

}  // namespace QNU
