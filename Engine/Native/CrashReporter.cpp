/*
 * Stores what the app reports in one process-wide state and runs the dependency check on a worker
 * thread. The state has no lock, while the check and its worker are guarded by g_checkLock. The
 * worker hands its answer to NativeQueue instead of calling back itself.
 */
#include "Engine/Native/CrashReporter.h"

#include <future>
#include <mutex>

#include "Engine/Native/NativeQueue.h"

namespace Engine {
namespace {
struct State {
    std::vector<std::string> logs;
    std::map<std::string, std::string> keys;
    std::vector<std::string> exceptions;
    bool reporting = false;
};

// The worker reads the check under the lock; one check runs at a time.
std::mutex g_checkLock;
std::shared_ptr<CrashReporter::DependencyCheck> g_check;
std::future<void> g_worker;
State& S() {
    static State state;
    return state;
}
}  // namespace

void CrashReporter::Log(const std::string& message) {
    S().logs.push_back(message);
}
void CrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
    // A key set twice keeps only its second value.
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
    // Also turns reporting off, but leaves the installed dependency check and a running worker
    // alone.
    S() = State{};
}

std::string_view CrashReporter::DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enum.
    return "UnavailableOther";
}

void CrashReporter::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) {
    // The worker posts its answer: the queue must exist before it does.
    NativeQueue::Prepare();
    std::lock_guard<std::mutex> hold(g_checkLock);
    // An earlier check is waited for on the calling thread, with the lock held. The worker takes
    // no g_checkLock of its own, so this ends; a CheckAndFix that called back into these methods
    // would deadlock.
    if (g_worker.valid()) g_worker.wait();
    // The worker gets its own shared pointer, which keeps the check alive for as long as it runs.
    std::shared_ptr<DependencyCheck> check = g_check;
    g_worker = std::async(std::launch::async, [check, answer = std::move(answer)]() mutable {
        const DependencyStatus status = check ? check->CheckAndFix() : DependencyStatus::Available;
        NativeQueue::Post([answer = std::move(answer), status] {
            if (answer) answer(status);
        });
    });
}

void CrashReporter::SetDependencyCheck(std::shared_ptr<DependencyCheck> check) {
    std::lock_guard<std::mutex> hold(g_checkLock);
    // A running check finishes before the swap, so the old and new checks never overlap.
    if (g_worker.valid()) g_worker.wait();
    g_check = std::move(check);
}

void CrashReporter::WaitForCheck() {
    std::lock_guard<std::mutex> hold(g_checkLock);
    // Waiting leaves the future valid, so this can be called repeatedly; before the first check
    // there is nothing to wait for.
    if (g_worker.valid()) g_worker.wait();
}

void CrashReporter::StartDefaultInstance() {
    S().reporting = true;
}

bool CrashReporter::IsReporting() {
    return S().reporting;
}

}  // namespace Engine
