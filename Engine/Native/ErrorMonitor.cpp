/*
 * Keeps the options, user, messages and flush count in one process-wide state without a lock.
 * Messages and flushes count only once started.
 */
#include "Engine/Native/ErrorMonitor.h"

namespace Engine {
namespace {
struct State {
    bool started = false;
    ErrorMonitor::Options options;
    std::string user;
    int userChanges = 0;
    std::vector<std::string> messages;
    int flushes = 0;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void ErrorMonitor::Start(const Options& options) {
    // A second start replaces the options but keeps the messages and counts.
    S().started = true;
    S().options = options;
}
bool ErrorMonitor::IsStarted() {
    return S().started;
}
const ErrorMonitor::Options& ErrorMonitor::options() {
    return S().options;
}
void ErrorMonitor::SetUser(const std::string& userId) {
    S().user = userId;
    // Counts calls, not differences: setting the same user twice adds two. This works before the
    // start too.
    ++S().userChanges;
}
const std::string& ErrorMonitor::user() {
    return S().user;
}
int ErrorMonitor::userChanges() {
    return S().userChanges;
}
void ErrorMonitor::CaptureMessage(const std::string& text) {
    // A message sent before the start is dropped, not held back.
    if (S().started) S().messages.push_back(text);
}
const std::vector<std::string>& ErrorMonitor::messages() {
    return S().messages;
}
// The timeout is ignored, as nothing is waiting to be sent.
void ErrorMonitor::Flush(float) {
    if (S().started) ++S().flushes;
}
int ErrorMonitor::flushes() {
    return S().flushes;
}
void ErrorMonitor::Reset() {
    S() = State{};
}

}  // namespace Engine
