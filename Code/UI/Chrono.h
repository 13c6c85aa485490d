#pragma once

#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/DateTime.h"

namespace VEDErire {

// A countdown text. Stands in until the timer widgets exist: it keeps the end it counts down to
// and the format flags it was given.
class Chrono : public Engine::Behaviour {
public:
    // Counts down to the local date-time; enables the component.
    void SetCountDownByEndDateTime(Engine::DateTime endDateTime, bool showDays, bool useCompactFormat,
                                   bool useUltraCompactFormat) {
        _endDateTime = endDateTime;
        _showDays = showDays;
        _useCompactFormat = useCompactFormat;
        _useUltraCompactFormat = useUltraCompactFormat;
        SetEnabled(true);
    }

    const std::optional<Engine::DateTime>& EndDateTime() const { return _endDateTime; }
    bool ShowDays() const { return _showDays; }
    bool UseCompactFormat() const { return _useCompactFormat; }
    bool UseUltraCompactFormat() const { return _useUltraCompactFormat; }

private:
    std::optional<Engine::DateTime> _endDateTime;
    bool _showDays = true;
    bool _useCompactFormat = false;
    bool _useUltraCompactFormat = false;
};

}  // namespace VEDErire
