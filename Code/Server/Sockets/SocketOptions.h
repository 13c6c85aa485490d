#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace VEDErire {

enum class TransportTypes : int32_t { Polling = 0, WebSocket = 1 };

// How a SocketManager connects and reconnects.
class SocketOptions {
public:
    using QueryParams = std::vector<std::pair<std::string, std::string>>;

    TransportTypes ConnectWith = TransportTypes::Polling;
    bool Reconnection = true;
    int32_t ReconnectionAttempts = std::numeric_limits<int32_t>::max();
    std::chrono::milliseconds ReconnectionDelay{1000};
    std::chrono::milliseconds ReconnectionDelayMax{5000};
    std::chrono::milliseconds Timeout{3000};
    bool AutoConnect = true;
    // Added to the address in this order.
    QueryParams AdditionalQueryParams;
    bool QueryParamsOnlyForHandshake = true;

    float RandomizationFactor() const { return m_randomizationFactor; }
    // Clamped to 0..1.
    void SetRandomizationFactor(float factor);

    // "&key=value" per additional parameter ("&key" when the value is empty), empty when there are
    // none. Keys and values are percent-encoded, so no value can add parameters of its own.
    std::string BuildQueryParams() const;

private:
    float m_randomizationFactor = 0.5f;
};

}  // namespace VEDErire
