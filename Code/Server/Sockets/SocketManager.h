#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Code/Server/Sockets/Message.h"
#include "Code/Server/Sockets/Socket.h"
#include "Code/Server/Sockets/SocketEvents.h"
#include "Code/Server/Sockets/SocketOptions.h"
#include "Code/Server/Sockets/WebSocketTransport.h"
#include "Engine/Core/Event.h"

namespace Engine {
class Application;
}

namespace VEDErire {

// The push channel's connection: opens one web socket, proves it alive with its own JSON ping and
// pong, reconnects after a growing, randomised delay, keeps what is sent while no connection exists,
// and hands every incoming message on. Its timers run once per frame on the app clock.
//
// Own it in a std::shared_ptr (make_shared) when a callback may let go of it: it then keeps itself
// alive until the callback's caller is done.
class SocketManager : public std::enable_shared_from_this<SocketManager> {
public:
    enum class States : int32_t { Initial = 0, Closed = 1, Opening = 2, Open = 3, Reconnecting = 4 };

    // Handshake headers, sent in this order.
    using HeaderList = std::vector<std::pair<std::string, std::string>>;
    // A uniform integer in [minInclusive, maxExclusive); given an empty range it returns minInclusive.
    using RandomRange = std::function<int64_t(int64_t minInclusive, int64_t maxExclusive)>;
    using OnMessageEvent = Engine::Event<const IMessage&>;

    // A random source left empty draws from a general-purpose generator of its own (never the
    // match's seeded one).
    SocketManager(std::string uri, SocketOptions options, HeaderList headers = {}, RandomRange random = {});
    // Ends the connection quietly: no event is raised.
    ~SocketManager();
    SocketManager(const SocketManager&) = delete;
    SocketManager& operator=(const SocketManager&) = delete;

    // Silence after which a ping is sent, and the wait for its pong before reconnecting.
    std::chrono::milliseconds PingInterval{1000};
    std::chrono::milliseconds PingTimeout{3000};

    // Every incoming message but the pongs.
    OnMessageEvent OnMessageReceived;

    SocketOptions Options;

    States State() const { return m_state; }
    States PreviousState() const { return m_previousState; }
    const std::string& Uri() const { return m_uri; }
    const HeaderList& Headers() const { return m_headers; }
    WebSocketTransport* Transport() const { return m_transport.get(); }
    int32_t ReconnectAttempts() const { return m_reconnectAttempts; }
    std::size_t OfflineMessageCount() const { return m_offlineMessages.size(); }
    bool IsWaitingForPong() const { return m_waitingForPong; }

    // Only from Initial, Closed or Reconnecting.
    void Open();
    // With removeSockets the sockets and their callbacks go too.
    void Close(bool removeSockets);
    // Stamps the message and sends it, or keeps a copy until a connection is proven.
    void SendMessage(IMessage& message);
    // The root socket "/", made and opened on first use.
    Socket& GetSocket();
    // The socket of a namespace; none for an empty name.
    Socket* GetSocket(std::string_view nameSpace);

    // The wait before reconnect attempt `attempts` (1 for the first): the base delay times the
    // attempt, spread by the randomisation factor, capped at the maximum. In milliseconds.
    static int64_t ReconnectDelayMs(const SocketOptions& options, int32_t attempts,
                                    const RandomRange& random);

    // Used by the transport.
    void OnTransportConnected(WebSocketTransport& transport);
    void OnPacket(const IMessage& message);
    void EmitError(const std::string& text);

private:
    void Heartbeat();
    void Subscribe();
    void Unsubscribe();
    void TryToReconnect();
    void SendOfflineMessages();
    void Emit(SocketEventTypes type, const SocketArguments& args = {});
    void SetState(States state);
    Socket* FindSocket(std::string_view nameSpace) const;
    // Keeps this manager alive for the rest of a call that runs callbacks, when it is shared.
    std::shared_ptr<SocketManager> Keep();

    std::string m_uri;
    HeaderList m_headers;
    RandomRange m_random;
    States m_state = States::Initial;
    States m_previousState = States::Initial;
    std::unique_ptr<WebSocketTransport> m_transport;
    int32_t m_reconnectAttempts = 0;
    std::vector<std::pair<std::string, std::unique_ptr<Socket>>> m_namespaces;
    std::vector<std::unique_ptr<IMessage>> m_offlineMessages;
    // Milliseconds since 1970 on the app's UTC clock; 0 when unset.
    int64_t m_lastHeartbeat = 0;
    int64_t m_reconnectAt = 0;
    int64_t m_connectionStarted = 0;
    bool m_closing = false;
    bool m_waitingForPong = false;
    // Let go of but possibly still on the stack of a running handler: destroyed on the next frame.
    std::vector<std::unique_ptr<WebSocketTransport>> m_releasedTransports;
    std::vector<std::unique_ptr<Socket>> m_releasedSockets;
    Engine::Application* m_app = nullptr;
    int m_heartbeatSystem = 0;
    std::shared_ptr<SocketManager*> m_self;
};

}  // namespace VEDErire
