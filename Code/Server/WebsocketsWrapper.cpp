/*
 * Owns one SocketManager at a time and stands between its root socket and the listeners. Connect
 * detaches from the former manager, makes a fresh kind table and a new manager, hooks the socket's
 * life cycle to the public events and opens last. An incoming message goes from the manager
 * through OnMessage to the table entry of its kind. The ids of the hooked callbacks are kept so
 * that Detach can take them back, which matters because those callbacks capture this wrapper.
 * Disconnect closes first and clears afterwards, so that listeners still hear the end.
 */
#include "Code/Server/WebsocketsWrapper.h"

#include <any>

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Code/Server/Sockets/SocketManager.h"
#include "Engine/Net/WebSocket.h"

namespace VEDErire {

namespace {

std::string Endpoint(const std::string& host, const char* stage) {
    return "wss://" + host + stage;
}

const WebsocketsWrapper::Headers NO_HEADERS;
const std::string NO_URL;

}  // namespace

WebsocketsWrapper::WebsocketsWrapper() : WebsocketsWrapper(WebsocketsEndpoints::Load()) {}

WebsocketsWrapper::WebsocketsWrapper(const WebsocketsEndpoints& hosts)
    : SOCKETS_URL_DEV(Endpoint(hosts.DEVELOPMENT, "/server")),
      SOCKETS_URL_BETA(Endpoint(hosts.BETA, "/beta")),
      SOCKETS_URL_PROD(Endpoint(hosts.PRODUCTION, "/prod")),
      SOCKETS_URL_SAND(Endpoint(hosts.SAND_BOX, "/sandbox")) {
    RegisterPushMessages();
}

WebsocketsWrapper::~WebsocketsWrapper() {
    // Detaching comes first, so nothing the manager does while it goes can reach this
    // half-destroyed wrapper.
    Detach();
    m_manager.reset();
}

const std::string& WebsocketsWrapper::SocketsUrl(ENVIRONMENT environment) const {
    switch (environment) {
        case ENVIRONMENT::SAND_BOX:
            return SOCKETS_URL_SAND;
        case ENVIRONMENT::PRODUCTION:
            return SOCKETS_URL_PROD;
        case ENVIRONMENT::BETA:
            return SOCKETS_URL_BETA;
        case ENVIRONMENT::DEVELOPMENT:
            return SOCKETS_URL_DEV;
    }
    // An environment value outside the enum falls through the switch to here; a reference to a
    // constant is returned because the caller keeps a reference.
    return NO_URL;
}

void WebsocketsWrapper::Connect(Headers headers) {
    ZUVManager* app = ZUVManager::Instance();
    const ENVIRONMENT environment =
        app && app->Settings() ? app->Settings()->Value.Environment : ENVIRONMENT::SAND_BOX;
    Connect(std::move(headers), environment);
}

void WebsocketsWrapper::Connect(Headers headers, ENVIRONMENT environment) {
    SocketOptions options;
    // Opening is left to the explicit Open at the end, when every callback is already on the
    // socket.
    options.AutoConnect = false;
    options.ConnectWith = TransportTypes::WebSocket;
    // A connection left open would keep pushing into the new table: it goes first, quietly.
    Detach();
    // The emplace also replaces a table from an earlier Connect, so old kind listeners do not
    // carry over.
    m_messageEvents.emplace();
    const std::string& url = SocketsUrl(environment);
    if (url.rfind("wss:///", 0) == 0)
        Log::Show("[WebsocketsWrapper] No push host is set for this environment", Log::LogType::WARNING);
    // The assignment gives up this wrapper's share of the former manager; it lives on only while
    // someone else, such as a running Open or Disconnect, still holds it.
    m_manager = std::make_shared<SocketManager>(url, std::move(options), std::move(headers));
    ClearEvents();
    m_onMessageId = m_manager->OnMessageReceived.Add([this](const IMessage& message) { OnMessage(message); });
    Socket& root = m_manager->GetSocket();
    // Hooks one socket event to one public event. The member pointer picks the event on this
    // wrapper when the callback fires, and the id is stored with its type because Off needs both.
    auto raise = [this](SocketEventTypes type, Engine::Event<> WebsocketsWrapper::*event) {
        SocketCallbackId id = m_manager->GetSocket().On(
            type,
            [this, event](Socket&, const IMessage*, const SocketArguments&) { (this->*event).Invoke(); });
        m_socketCallbacks.emplace_back(type, id);
    };
    raise(SocketEventTypes::Connect_error, &WebsocketsWrapper::ConnectSocketError);
    raise(SocketEventTypes::Connect, &WebsocketsWrapper::SocketConnected);
    raise(SocketEventTypes::Connecting, &WebsocketsWrapper::SocketConnecting);
    SocketCallbackId errorId =
        root.On(SocketEventTypes::Error, [this](Socket&, const IMessage*, const SocketArguments& args) {
            std::string text;
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // missing or different argument is logged with an empty text and SocketError is still
            // raised.
            if (!args.empty())
                if (const auto* error = std::any_cast<Error>(&args[0])) text = error->ToString();
            Log::Show("Error: " + text, Log::LogType::ERROR);
            SocketError.Invoke();
        });
    m_socketCallbacks.emplace_back(SocketEventTypes::Error, errorId);
    raise(SocketEventTypes::Reconnect, &WebsocketsWrapper::SocketReconnected);
    raise(SocketEventTypes::Reconnecting, &WebsocketsWrapper::SocketReconnecting);
    raise(SocketEventTypes::Disconnect, &WebsocketsWrapper::SocketDisconnected);
    // A handler may hold on to the manager past a later Connect: keep this one alive for the call.
    std::shared_ptr<SocketManager> keep = m_manager;
    keep->Open();
}

void WebsocketsWrapper::Disconnect() {
    if (m_manager) {
        std::shared_ptr<SocketManager> keep = m_manager;
        // The callbacks must still be hooked during Close, or SocketDisconnected would not be
        // raised; ClearEvents therefore follows. The manager itself stays, so headers() keeps
        // answering after a disconnect.
        keep->Close(false);
    }
    ClearEvents();
}

// Unhooks this wrapper but does not close the connection. The ids are reset as they are used, so a
// repeated call finds nothing left to remove.
void WebsocketsWrapper::Detach() {
    if (!m_manager) return;
    if (m_onMessageId != 0) m_manager->OnMessageReceived.Remove(m_onMessageId);
    m_onMessageId = 0;
    if (Socket* root = m_manager->GetSocket("/"))
        for (const auto& [type, id] : m_socketCallbacks) root->Off(type, id);
    m_socketCallbacks.clear();
}

// The table is emptied, not taken away: a listener added after this is accepted, unlike one added
// before the first Connect.
void WebsocketsWrapper::ClearEvents() {
    Detach();
    if (m_messageEvents) {
        for (auto& [type, event] : *m_messageEvents) event.Clear();
        m_messageEvents->clear();
    }
}

WebsocketsWrapper::MessageEvent* WebsocketsWrapper::EventFor(MessageType type, bool create) {
    if (!m_messageEvents) {
        if (create)
            Log::Show("[WebsocketsWrapper] A listener of " + std::string(MessageTypeName(type)) +
                          " was added before the first Connect and is ignored",
                      Log::LogType::WARNING);
        return nullptr;
    }
    // Map nodes do not move when other kinds are added, so the returned pointer holds until the
    // table is cleared or replaced.
    auto it = m_messageEvents->find(type);
    if (it != m_messageEvents->end()) return &it->second;
    // Removing passes create as false, so leaving a kind nobody listens to adds no empty entry.
    if (!create) return nullptr;
    return &m_messageEvents->emplace(type, MessageEvent{}).first->second;
}

WebsocketsWrapper::ListenerId WebsocketsWrapper::AddListener(MessageType type, MessageCallback callback) {
    if (!callback) return 0;
    MessageEvent* event = EventFor(type, true);
    return event ? event->Add(std::move(callback)) : 0;
}

void WebsocketsWrapper::RemoveListener(MessageType type, ListenerId id) {
    if (MessageEvent* event = EventFor(type, false)) event->Remove(id);
}

std::size_t WebsocketsWrapper::ListenerCount(MessageType type) const {
    if (!m_messageEvents) return 0;
    auto it = m_messageEvents->find(type);
    return it == m_messageEvents->end() ? 0 : it->second.Count();
}

Engine::Event<>::Id WebsocketsWrapper::AddOnConnectedListener(std::function<void()> action) {
    if (!action) return 0;
    if (IsClosed()) return SocketConnected.Add(std::move(action));
    action();
    return 0;
}

void WebsocketsWrapper::OnMessage(const IMessage& message) {
    if (!m_messageEvents) return;
    auto it = m_messageEvents->find(message.GetMessageType());
    // A kind without an entry has no listeners, and its message is dropped silently.
    if (it == m_messageEvents->end()) return;
    // A listener may connect again and replace the table: raise a copy.
    const MessageEvent event = it->second;
    event.Invoke(message);
}

// Each test rules out one layer, from the manager through its transport to the socket underneath,
// and null pointers are checked before they are used.
bool WebsocketsWrapper::IsClosed() const {
    if (!m_manager) return true;
    const WebSocketTransport* transport = m_manager->Transport();
    if (!transport || !transport->Implementation()) return true;
    if (m_manager->State() == SocketManager::States::Closed) return true;
    if (transport->State() == WebSocketTransport::TransportStates::Closed) return true;
    // No answer to the handshake yet counts as closed, as does a connection that is ending.
    if (transport->Implementation()->State() == Engine::WebSocketState::Connecting) return true;
    return transport->IsResponseClosed();
}

bool WebsocketsWrapper::IsOpenning() const {
    if (!m_manager) return false;
    const WebSocketTransport* transport = m_manager->Transport();
    if (!transport || !transport->Implementation()) return false;
    // Either layer may be opening. This can be true together with IsClosed, for example while the
    // manager is opening and the handshake has no answer yet.
    return m_manager->State() == SocketManager::States::Opening ||
           transport->State() == WebSocketTransport::TransportStates::Opening;
}

void WebsocketsWrapper::SendMessage(IMessage& message) {
    if (!m_manager) {
        Log::Show("[WebsocketsWrapper] SendMessage before Connect: dropped", Log::LogType::WARNING);
        return;
    }
    m_manager->SendMessage(message);
}

const WebsocketsWrapper::Headers& WebsocketsWrapper::headers() const {
    return m_manager ? m_manager->Headers() : NO_HEADERS;
}

}  // namespace VEDErire
