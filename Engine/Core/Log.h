#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Log = 0, Warning = 1, Error = 2 };

// The engine console. Lines go to every sink; the default sink writes to stderr.
class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view message) { Write(LogType::Log, message); }
    static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
    static void LogError(std::string_view message) { Write(LogType::Error, message); }
    static void Write(LogType type, std::string_view message);

    // The engine's "log enabled" switch: when off, nothing reaches any sink.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Turns the stderr sink on or off (tests keep the console quiet).
    static void SetConsoleEcho(bool on);
};

}  // namespace Engine
