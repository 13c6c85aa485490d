#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"

namespace VEDErire {

// The push channel. Stands in until the channel connects: it only keeps its state and headers.
class WebsocketsWrapper {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    Engine::Event<> SocketConnected;
    Engine::Event<> SocketReconnected;
    Engine::Event<> SocketDisconnected;

    void Connect(Headers headers) {
        m_headers = std::move(headers);
        m_closed = false;
    }
    void Disconnect() { m_closed = true; }
    bool IsClosed() const { return m_closed; }
    bool IsOpenning() const { return false; }
    const Headers& headers() const { return m_headers; }

private:
    Headers m_headers;
    bool m_closed = true;
};

}  // namespace VEDErire
