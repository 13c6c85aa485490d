#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class WebSocket;
struct WebSocketMessage;
}  // namespace Engine

namespace VEDErire {

class IMessage;
class SocketManager;
class SocketOptions;

// One web-socket connection of a SocketManager: opens it, proves it with the first pong, and turns
// its text frames into typed messages.
class WebSocketTransport {
public:
    enum class TransportStates : int32_t { Connecting = 0, Opening = 1, Open = 2, Closed = 3, Paused = 4 };

    static constexpr int PING_FREQUENCY_MS = 10000;
    static constexpr int CLOSE_AFTER_SILENCE_MS = 15000;

    explicit WebSocketTransport(SocketManager& manager);
    ~WebSocketTransport();
    WebSocketTransport(const WebSocketTransport&) = delete;
    WebSocketTransport& operator=(const WebSocketTransport&) = delete;

    TransportStates State() const { return m_state; }
    SocketManager& Manager() const { return m_manager; }
    Engine::WebSocket* Implementation() const { return m_implementation.get(); }

    // The address of a connection to `uri`: "wss" for a secure one, else "ws", the same host, port
    // and path, then "?EIO=4&transport=websocket" and the additional query parameters.
    static std::string BuildAddress(const std::string& uri, const SocketOptions& options);

    // The typed message of an incoming text frame, or none (logged) when it is unreadable or of a
    // kind without a record.
    static std::unique_ptr<IMessage> ParseFrame(const std::string& text);

    // Only from Closed.
    void Open();
    // Closes and lets go of the connection.
    void Close();
    // Dropped while Closed or Paused.
    void Send(const IMessage& message);
    // Whether the connection underneath is gone or was never made.
    bool IsResponseClosed() const;
    // Closed, and every connection it let go of has finished closing.
    bool Finished() const;

private:
    void OnOpen(Engine::WebSocket* sender);
    void OnMessage(Engine::WebSocket* sender, const Engine::WebSocketMessage& frame);
    void OnError(Engine::WebSocket* sender, const std::string& reason);
    void OnClosed(Engine::WebSocket* sender);
    void OnText(const std::string& text);

    SocketManager& m_manager;
    TransportStates m_state = TransportStates::Closed;
    std::unique_ptr<Engine::WebSocket> m_implementation;
    // Connections let go of, kept until this transport goes so that none is destroyed from inside its
    // own handler and a closing handshake can finish.
    std::vector<std::unique_ptr<Engine::WebSocket>> m_released;
};

}  // namespace VEDErire
