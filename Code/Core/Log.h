#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The error-monitoring section of the app configuration: it switches the program's log on.
struct ErrorMonitorConfig {
    bool isEnabled = true;
    std::string severityLevel = "error";
    ZUV_RECORD(ErrorMonitorConfig, isEnabled, severityLevel)
};

// The program's logger. Silent unless the remote configuration asks for debug-level reports;
// then each line goes to the engine console at its level and to the error-monitoring service.
// Callers never pass tokens, passwords, credentials or request bodies.
class Log {
public:
    enum class LogType { MESSAGE = 0, ERROR = 1, WARNING = 2 };

    static constexpr const char* Red = "red";
    static constexpr const char* Green = "green";
    static constexpr const char* Blue = "blue";
    static constexpr const char* Yellow = "yellow";
    static constexpr const char* Cyan = "cyan";
    static constexpr const char* Magenta = "magenta";
    static constexpr const char* White = "white";
    static constexpr const char* Black = "black";
    static constexpr const char* Grey = "grey";
    static constexpr const char* Gray = "gray";
    static constexpr const char* Clear = "clear";
    static constexpr const char* Orange = "orange";
    static constexpr const char* Purple = "purple";
    static constexpr const char* Brown = "brown";
    static constexpr const char* Pink = "pink";
    static constexpr const char* Lime = "lime";
    static constexpr const char* Olive = "olive";
    static constexpr const char* Navy = "navy";
    static constexpr const char* Teal = "teal";
    static constexpr const char* Maroon = "maroon";
    static constexpr const char* Silver = "silver";
    static constexpr const char* Aqua = "aqua";
    static constexpr const char* Fuchsia = "fuchsia";

    static constexpr bool DEBUG_MODE_ON = false;

    static void Show(std::string_view message, LogType type = LogType::MESSAGE);
    static void ShowColor(std::string_view message, std::string_view colour, LogType type = LogType::MESSAGE);
    static void SetErrorMonitorConfig();

    // Where the configuration comes from (the data manager's app configuration once it exists);
    // without a source the defaults apply and the log stays silent.
    using ConfigSource = std::function<const ErrorMonitorConfig*()>;
    static void SetConfigSource(ConfigSource source);
    // Whether a source is set; the data manager points an unset log at the app configuration and
    // leaves one set before it (a tool's or a test's) alone.
    static bool HasConfigSource();
    // Where the error-monitoring service takes the lines (its module sets it).
    using MonitorSink = std::function<void(std::string_view)>;
    static void SetMonitorSink(MonitorSink sink);

private:
    static void Write(std::string_view consoleText, std::string_view text, LogType type);
    static inline bool _sendToErrorMonitor = false;
};

}  // namespace VEDErire
