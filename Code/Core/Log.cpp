/*
 * Passes a line on only if the configuration allows it, sending it to the engine console at its
 * level and then to the monitor sink if one is set. The configuration is read again for each line,
 * so a change applies from the next one.
 */
#include "Code/Core/Log.h"

#include "Engine/Core/Log.h"

namespace VEDErire {
namespace {
Log::ConfigSource& Source() {
    // Built on first use, so a call during static initialisation still finds it ready.
    static Log::ConfigSource source;
    return source;
}
Log::MonitorSink& Monitor() {
    static Log::MonitorSink sink;
    return sink;
}
}  // namespace

void Log::SetConfigSource(ConfigSource source) {
    Source() = std::move(source);
}
bool Log::HasConfigSource() {
    return static_cast<bool>(Source());
}
void Log::SetMonitorSink(MonitorSink sink) {
    Monitor() = std::move(sink);
}

void Log::SetErrorMonitorConfig() {
    const ErrorMonitorConfig* config = Source() ? Source()() : nullptr;
    ErrorMonitorConfig defaults;
    if (!config) config = &defaults;
    // Needs exactly "debug"; the default severity "error" gives false even though isEnabled
    // defaults to true.
    _sendToErrorMonitor = config->isEnabled && config->severityLevel == "debug";
}

void Log::Write(std::string_view consoleText, std::string_view text, LogType type) {
    SetErrorMonitorConfig();
    if (!_sendToErrorMonitor) return;
    switch (type) {
        case LogType::WARNING:
            Engine::Debug::LogWarning(consoleText);
            break;
        case LogType::ERROR:
            Engine::Debug::LogError(consoleText);
            break;
        default:
            Engine::Debug::Log(consoleText);
            break;
    }
    if (Monitor()) Monitor()(text);
}

void Log::Show(std::string_view message, LogType type) {
    Write(message, message, type);
}

void Log::ShowColor(std::string_view message, std::string_view colour, LogType type) {
    // Message "x" in red becomes "<color=red> x</color>" for the console, while the monitor gets
    // plain "x".
    std::string text = "<color=" + std::string(colour) + "> " + std::string(message) + "</color>";
    Write(text, message, type);
}

}  // namespace VEDErire
