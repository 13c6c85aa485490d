#include "Engine/Native/CrashReporter.h"

namespace Engine {
namespace {
struct State {
    std::vector<std::string> logs;
    std::map<std::string, std::string> keys;
    std::vector<std::string> exceptions;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void CrashReporter::Log(const std::string& message) {
    S().logs.push_back(message);
}
void CrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
    S().keys[key] = value;
}
void CrashReporter::RecordException(const std::string& message) {
    S().exceptions.push_back(message);
}
const std::vector<std::string>& CrashReporter::logs() {
    return S().logs;
}
const std::map<std::string, std::string>& CrashReporter::customKeys() {
    return S().keys;
}
const std::vector<std::string>& CrashReporter::exceptions() {
    return S().exceptions;
}
void CrashReporter::Reset() {
    S() = State{};
}

}  // namespace Engine
