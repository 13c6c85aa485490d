#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Code/Core/VedErireSettings.h"
#include "Code/Server/Sockets/Message.h"
#include "Code/Server/Sockets/MessageType.h"
#include "Code/Server/Sockets/Socket.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

class SocketManager;

// The setting "WebsocketsEndpoints": the push server's host ("host" or "host:port") in each
// environment. The operator's values live in the settings file, never in code.
struct WebsocketsEndpoints {
    static constexpr const char* SETTINGS_NAME = "WebsocketsEndpoints";

    std::string SAND_BOX;
    std::string PRODUCTION;
    std::string BETA;
    std::string DEVELOPMENT;

    static WebsocketsEndpoints Load() { return LoadSettingsRecord<WebsocketsEndpoints>(SETTINGS_NAME); }

    ZUV_RECORD(WebsocketsEndpoints, SAND_BOX, PRODUCTION, BETA, DEVELOPMENT)
};

// The push channel: opens the socket layer against the environment's push endpoint, forwards its
// life cycle as engine events and routes each incoming message to the listeners of its kind.
// Kind listeners belong to one connection: every Connect starts with none, so listeners register
// again on SocketConnected or SocketReconnected and leave on SocketDisconnected.
class WebsocketsWrapper {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using MessageEvent = Engine::Event<const IMessage&>;
    using MessageCallback = MessageEvent::Handler;
    using ListenerId = MessageEvent::Id;

    // The endpoint of each environment: "wss://" + its host + the stage path.
    std::string SOCKETS_URL_DEV;
    std::string SOCKETS_URL_BETA;
    std::string SOCKETS_URL_PROD;
    std::string SOCKETS_URL_SAND;

    Engine::Event<> SocketConnected;
    Engine::Event<> SocketConnecting;
    Engine::Event<> SocketError;
    Engine::Event<> SocketReconnecting;
    Engine::Event<> SocketReconnected;
    Engine::Event<> SocketDisconnected;
    Engine::Event<> ConnectSocketError;

    // Reads the hosts from the setting "WebsocketsEndpoints".
    WebsocketsWrapper();
    explicit WebsocketsWrapper(const WebsocketsEndpoints& hosts);
    // Ends the connection quietly: no event is raised.
    ~WebsocketsWrapper();
    WebsocketsWrapper(const WebsocketsWrapper&) = delete;
    WebsocketsWrapper& operator=(const WebsocketsWrapper&) = delete;

    // The endpoint of an environment; empty for a value outside the four.
    const std::string& SocketsUrl(ENVIRONMENT environment) const;

    // Opens a new connection with the handshake headers, in their order, to the endpoint of the
    // settings' environment (the sandbox without an app manager). A connection still open is let go
    // of quietly first.
    void Connect(Headers headers);
    void Connect(Headers headers, ENVIRONMENT environment);
    // Closes the connection (SocketDisconnected is raised), then ClearEvents.
    void Disconnect();
    // Leaves the connection's callbacks and drops every kind listener.
    void ClearEvents();

    // Only once Connect has made the kind table; before that the listener is refused (logged).
    ListenerId AddListener(MessageType type, MessageCallback callback);
    template <class C>
    void AddListener(MessageType type, C* target, void (C::*method)(const IMessage&)) {
        if (MessageEvent* event = EventFor(type, true)) event->Add(target, method);
    }
    void RemoveListener(MessageType type, ListenerId id);
    template <class C>
    void RemoveListener(MessageType type, C* target, void (C::*method)(const IMessage&)) {
        if (MessageEvent* event = EventFor(type, false)) event->Remove(target, method);
    }

    // While closed the action waits on SocketConnected for the next connect; while open it runs at
    // once and is not kept (0 is returned).
    Engine::Event<>::Id AddOnConnectedListener(std::function<void()> action);
    template <class C>
    void AddOnConnectedListener(C* target, void (C::*method)()) {
        if (IsClosed())
            SocketConnected.Add(target, method);
        else
            (target->*method)();
    }
    void RemoveOnConnectedListener(Engine::Event<>::Id id) { SocketConnected.Remove(id); }
    template <class C>
    void RemoveOnConnectedListener(C* target, void (C::*method)()) {
        SocketConnected.Remove(target, method);
    }

    // True unless a connection exists whose handshake has been answered and which is not closed.
    bool IsClosed() const;
    // A connection is being made: the manager or its transport is opening.
    bool IsOpenning() const;
    // Stamped and sent, or kept until the connection is proven.
    void SendMessage(IMessage& message);

    // The current connection's handshake headers; empty before the first Connect.
    const Headers& headers() const;
    SocketManager* Manager() const { return m_manager.get(); }
    // Listeners of a kind in the current table.
    std::size_t ListenerCount(MessageType type) const;
    // Expires with the wrapper, for holders that may outlive it.
    std::weak_ptr<const void> Alive() const { return m_alive; }

private:
    void OnMessage(const IMessage& message);
    void Detach();
    // The kind's event; made on demand when `create`. None before the first Connect.
    MessageEvent* EventFor(MessageType type, bool create);

    std::shared_ptr<SocketManager> m_manager;
    std::optional<std::map<MessageType, MessageEvent>> m_messageEvents;
    std::vector<std::pair<SocketEventTypes, SocketCallbackId>> m_socketCallbacks;
    Engine::Event<const IMessage&>::Id m_onMessageId = 0;
    std::shared_ptr<const void> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
