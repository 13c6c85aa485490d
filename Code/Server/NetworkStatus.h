#pragma once

namespace VEDErire {

// The network status the screens read. Stands in until the network checker reports it.
class NetworkStatus {
public:
    bool UpdateStatus() { return true; }
};

}  // namespace VEDErire
