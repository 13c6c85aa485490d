#pragma once

#include <optional>

namespace Engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// How the device reaches the internet. A desktop counts as reachable through its local network;
// tests script the answer.
class Reachability {
public:
    static NetworkReachability Current();
    // nullopt gives the device's own answer back.
    static void SetForTests(std::optional<NetworkReachability> reachability);
    // How many times Current() was asked since the last reset, so tests can see a query saved.
    static int QueryCount();
    static void ResetQueryCount();
};

}  // namespace Engine
