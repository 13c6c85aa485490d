#include "Code/Server/Sockets/SocketManager.h"

#include <algorithm>
#include <limits>
#include <random>

#include "Code/Core/Log.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/DateTime.h"

namespace VEDErire {

namespace {

constexpr std::string_view ROOT = "/";

int64_t NowMs() {
    return Engine::DateTime::UtcNow().ToUnixMilliseconds();
}

SocketManager::RandomRange GeneralPurposeRandom() {
    auto generator = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [generator](int64_t minInclusive, int64_t maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        std::uniform_int_distribution<int64_t> range(minInclusive, maxExclusive - 1);
        return range(*generator);
    };
}

}  // namespace

SocketManager::SocketManager(std::string uri, SocketOptions options, HeaderList headers, RandomRange random)
    : Options(std::move(options)),
      m_uri(std::move(uri)),
      m_headers(std::move(headers)),
      m_random(random ? std::move(random) : GeneralPurposeRandom()),
      m_self(std::make_shared<SocketManager*>(this)) {}

SocketManager::~SocketManager() {
    Unsubscribe();
    m_self.reset();
}

std::shared_ptr<SocketManager> SocketManager::Keep() {
    return weak_from_this().lock();
}

void SocketManager::SetState(States state) {
    m_previousState = m_state;
    m_state = state;
}

void SocketManager::Open() {
    if (m_state != States::Initial && m_state != States::Closed && m_state != States::Reconnecting) return;
    auto keep = Keep();
    Log::Show("[Sockets SocketManager] Opening");
    m_reconnectAt = 0;
    if (m_transport) m_releasedTransports.push_back(std::move(m_transport));
    m_transport = std::make_unique<WebSocketTransport>(*this);
    m_transport->Open();
    Emit(SocketEventTypes::Connecting);
    SetState(States::Opening);
    m_connectionStarted = NowMs();
    Subscribe();
    GetSocket();
}

void SocketManager::Close(bool removeSockets) {
    if (m_state == States::Closed || m_closing) return;
    auto keep = Keep();
    m_closing = true;
    Log::Show("[Sockets SocketManager] Closing");
    Unsubscribe();
    if (removeSockets) {
        while (!m_namespaces.empty()) {
            std::unique_ptr<Socket> socket = std::move(m_namespaces.back().second);
            m_namespaces.pop_back();
            socket->Disconnect();
            m_releasedSockets.push_back(std::move(socket));
        }
    }
    SetState(States::Closed);
    m_lastHeartbeat = 0;
    // A new connection starts without a ping of the old one outstanding.
    m_waitingForPong = false;
    m_offlineMessages.clear();
    if (m_transport) {
        m_transport->Close();
        m_releasedTransports.push_back(std::move(m_transport));
    }
    m_closing = false;
    Emit(SocketEventTypes::Disconnect);
}

void SocketManager::SendMessage(IMessage& message) {
    message.SetTimeStamp(static_cast<std::uint64_t>(NowMs()));
    // Until the connection is open underneath, frames would go out before its ping: keep them.
    if (m_transport && m_transport->State() != WebSocketTransport::TransportStates::Connecting) {
        m_transport->Send(message);
        return;
    }
    m_offlineMessages.push_back(message.Clone());
}

void SocketManager::SendOfflineMessages() {
    if (!m_transport || m_transport->State() != WebSocketTransport::TransportStates::Open) return;
    if (m_offlineMessages.empty()) return;
    std::vector<std::unique_ptr<IMessage>> pending = std::move(m_offlineMessages);
    m_offlineMessages.clear();
    for (const auto& message : pending) m_transport->Send(*message);
}

Socket* SocketManager::FindSocket(std::string_view nameSpace) const {
    for (const auto& [name, socket] : m_namespaces)
        if (name == nameSpace) return socket.get();
    return nullptr;
}

Socket& SocketManager::GetSocket() {
    return *GetSocket(ROOT);
}

Socket* SocketManager::GetSocket(std::string_view nameSpace) {
    if (nameSpace.empty()) {
        Log::Show("Namespace parameter is null or empty!", Log::LogType::ERROR);
        return nullptr;
    }
    if (Socket* socket = FindSocket(nameSpace)) return socket;
    auto socket = std::make_unique<Socket>(*this, std::string(nameSpace));
    socket->Open();
    Socket* raw = socket.get();
    m_namespaces.emplace_back(std::string(nameSpace), std::move(socket));
    return raw;
}

int64_t SocketManager::ReconnectDelayMs(const SocketOptions& options, int32_t attempts,
                                        const RandomRange& random) {
    const int64_t base = std::max<int64_t>(0, options.ReconnectionDelay.count());
    const int64_t times = std::max<int32_t>(1, attempts);
    const int64_t cap = std::max<int64_t>(0, options.ReconnectionDelayMax.count());
    // Past the cap the spread no longer matters; saturating keeps the product from overflowing.
    const int64_t delay = base > std::numeric_limits<int64_t>::max() / 4 / times
                              ? std::numeric_limits<int64_t>::max() / 4
                              : base * times;
    const auto spread =
        static_cast<int64_t>(static_cast<double>(options.RandomizationFactor()) * static_cast<double>(delay));
    const int64_t low = delay - spread;
    const int64_t high = delay + spread;
    int64_t drawn = random ? random(low, high) : low;
    drawn = high > low ? std::clamp(drawn, low, high - 1) : low;
    return std::clamp<int64_t>(drawn, 0, cap);
}

void SocketManager::TryToReconnect() {
    if (m_state == States::Closed || m_state == States::Reconnecting) return;
    auto keep = Keep();
    const bool quitting = Engine::Application::Exists() && Engine::Application::Current().isQuitRequested();
    if (!Options.Reconnection || quitting) {
        Close(true);
        return;
    }
    ++m_reconnectAttempts;
    if (m_reconnectAttempts >= Options.ReconnectionAttempts) {
        Emit(SocketEventTypes::Reconnect_failed);
        Close(true);
        return;
    }
    m_reconnectAt = NowMs() + ReconnectDelayMs(Options, m_reconnectAttempts, m_random);
    Close(false);
    // A disconnect handler may have opened or closed for good already.
    if (m_state != States::Closed || m_reconnectAt == 0) return;
    SetState(States::Reconnecting);
    for (auto& [name, socket] : m_namespaces) socket->Open();
    Subscribe();
    Log::Show("[Sockets SocketManager] Reconnecting");
}

void SocketManager::OnTransportConnected(WebSocketTransport& transport) {
    if (&transport != m_transport.get()) return;
    auto keep = Keep();
    Options.ConnectWith = TransportTypes::WebSocket;
    Emit(m_previousState == States::Reconnecting ? SocketEventTypes::Reconnect : SocketEventTypes::Connect);
    if (&transport != m_transport.get()) return;  // closed by a handler
    m_state = States::Open;
    m_reconnectAttempts = 0;
    SendOfflineMessages();
    Log::Show("[Sockets SocketManager] Open");
}

void SocketManager::OnPacket(const IMessage& message) {
    if (m_state == States::Closed) return;
    if (!FindSocket(ROOT))
        Log::Show("[Sockets SocketManager] Namespace \"/\" not found!", Log::LogType::WARNING);
    if (message.GetMessageType() == MessageType::pong) {
        m_waitingForPong = false;
        return;
    }
    auto keep = Keep();
    OnMessageReceived.Invoke(message);
}

void SocketManager::Heartbeat() {
    auto keep = Keep();
    // Nothing of these is on the stack now: the frame loop called us, not one of their handlers.
    m_releasedSockets.clear();
    std::erase_if(m_releasedTransports, [](const auto& t) { return t->Finished(); });
    // A peer that never answers a close must not keep old connections for ever.
    while (m_releasedTransports.size() > 4) m_releasedTransports.erase(m_releasedTransports.begin());
    const int64_t now = NowMs();
    switch (m_state) {
        case States::Opening:
            if (now - m_connectionStarted >= Options.Timeout.count()) {
                EmitError("Connection timed out!");
                Emit(SocketEventTypes::Connect_error);
                Emit(SocketEventTypes::Connect_timeout);
                TryToReconnect();
            }
            break;
        case States::Open:
            // The pong rules run whatever became of the transport: a connection the server dropped
            // is noticed by its missing pong.
            SendOfflineMessages();
            if (m_lastHeartbeat == 0) {
                m_lastHeartbeat = now;
                break;
            }
            if (!m_waitingForPong && now - m_lastHeartbeat > PingInterval.count()) {
                Ping ping;
                SendMessage(ping);
                m_lastHeartbeat = now;
                m_waitingForPong = true;
            }
            if (m_waitingForPong && now - m_lastHeartbeat > PingTimeout.count()) {
                m_waitingForPong = false;
                TryToReconnect();
            }
            break;
        case States::Reconnecting:
            if (m_reconnectAt != 0 && now >= m_reconnectAt) {
                Emit(SocketEventTypes::Reconnect_attempt);
                Emit(SocketEventTypes::Reconnecting);
                Open();
            }
            break;
        case States::Initial:
        case States::Closed:
            break;
    }
}

void SocketManager::Subscribe() {
    if (m_heartbeatSystem != 0 || !Engine::Application::Exists()) return;
    m_app = &Engine::Application::Current();
    // The frame loop runs a copy of its list: a removed heartbeat may still be called once, and the
    // manager may be gone by then.
    auto token = std::make_shared<int>(0);
    const int id = m_app->AddSystem(Engine::Application::Phase::BeginFrame,
                                    [weak = std::weak_ptr<SocketManager*>(m_self), token] {
                                        auto self = weak.lock();
                                        if (self && (*self)->m_heartbeatSystem == *token)
                                            (*self)->Heartbeat();
                                    });
    *token = id;
    m_heartbeatSystem = id;
}

void SocketManager::Unsubscribe() {
    if (m_heartbeatSystem == 0) return;
    if (Engine::Application::Exists() && &Engine::Application::Current() == m_app)
        m_app->RemoveSystem(m_heartbeatSystem);
    m_heartbeatSystem = 0;
}

void SocketManager::Emit(SocketEventTypes type, const SocketArguments& args) {
    Socket* root = FindSocket(ROOT);
    if (!root) return;
    const std::vector<std::string> failures = root->EmitEvent(EventNames::GetNameFor(type), args);
    // A failing error handler is only logged: reporting it would raise "error" again.
    if (type == SocketEventTypes::Error) return;
    for (const std::string& reason : failures) EmitError(reason);
}

void SocketManager::EmitError(const std::string& text) {
    Emit(SocketEventTypes::Error, {Error{SocketErrors::Internal, text}});
}

}  // namespace VEDErire
