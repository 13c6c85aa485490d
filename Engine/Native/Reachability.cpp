#include "Engine/Native/Reachability.h"

#include <atomic>
#include <mutex>

namespace Engine {
namespace {
std::mutex s_mutex;
std::optional<NetworkReachability> s_scripted;
std::atomic<int> s_queries{0};
}  // namespace

NetworkReachability Reachability::Current() {
    ++s_queries;
    std::lock_guard lock(s_mutex);
    // A desktop has no radio to ask: it reaches the internet through its local network.
    return s_scripted.value_or(NetworkReachability::ReachableViaLocalAreaNetwork);
}

void Reachability::SetForTests(std::optional<NetworkReachability> reachability) {
    std::lock_guard lock(s_mutex);
    s_scripted = reachability;
}

int Reachability::QueryCount() {
    return s_queries;
}

void Reachability::ResetQueryCount() {
    s_queries = 0;
}

}  // namespace Engine
