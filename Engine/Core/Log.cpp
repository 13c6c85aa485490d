#include "Engine/Core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct SinkEntry {
    int id;
    Debug::Sink sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    std::atomic<bool> enabled{true};
    std::atomic<bool> echo{true};
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "[warning] ";
        case LogType::Error:
            return "[error] ";
        default:
            return "";
    }
}

}  // namespace

void Debug::Write(LogType type, std::string_view message) {
    LogState& s = State();
    if (!s.enabled.load()) return;
    std::vector<SinkEntry> sinks;
    {
        std::lock_guard lock(s.mutex);
        sinks = s.sinks;
    }
    if (s.echo.load()) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
    }
    for (auto& entry : sinks) entry.sink(type, message);
}

void Debug::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Debug::IsEnabled() {
    return State().enabled.load();
}

int Debug::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Debug::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Debug::SetConsoleEcho(bool on) {
    State().echo = on;
}

}  // namespace Engine
