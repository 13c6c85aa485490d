#pragma once

namespace VEDErire {

// A status holder of the app manager; nothing decides anything by it.
class NetworkStatus {
public:
    enum class Status { NONE = 0, CARRIER = 1, WIFI = 2, ACTIVE = 3 };

    Status UpdateStatus() const { return Status::WIFI; }
};

}  // namespace VEDErire
