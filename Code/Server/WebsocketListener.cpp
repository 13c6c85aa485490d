/*
 * Ties one message kind and two callbacks to the events of a WebsocketsWrapper.
 * CreateWebsocketListener stores them and hooks connect, reconnect and connect error; a connect
 * then hooks disconnect and the kind itself, since the wrapper empties its kind table for each new
 * connection. Messages and errors pass straight on to the stored callbacks. The wrapper's events
 * hold this component's address until OnDestroy takes it out.
 */
#include "Code/Server/WebsocketListener.h"

#include <string>

#include "Code/Core/ZUVManager.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

void WebsocketListener::CreateWebsocketListener(MessageType type,
                                                std::function<void(const IMessage&)> onMessage,
                                                std::function<void()> onError) {
    // The fields must be set before InitWebSockets: on an open connection it reaches
    // OnSocketConnected at once, which already uses _type.
    _type = type;
    _onMessage = std::move(onMessage);
    _onError = std::move(onError);
    InitWebSockets();
}

void WebsocketListener::SetWebsockets(WebsocketsWrapper* websockets) {
    _websockets = websockets;
    // The weak token is taken together with the raw pointer, so OnDestroy can tell whether the
    // pointer may still be used.
    _websocketsAlive = websockets ? websockets->Alive() : std::weak_ptr<const void>();
}

void WebsocketListener::InitWebSockets() {
    if (!_websockets && ZUVManager::Instance()) SetWebsockets(ZUVManager::Instance()->GetWebsocketsWrapper());
    if (!_websockets) return;
    // Leaving first keeps a second CreateWebsocketListener for the same kind from hooking the
    // handlers again.
    RemoveHandlers();
    _websockets->AddOnConnectedListener(this, &WebsocketListener::OnSocketConnected);
    _websockets->SocketReconnected.Add(this, &WebsocketListener::OnSocketConnected);
    _websockets->ConnectSocketError.Add(this, &WebsocketListener::OnSocketConnectError);
}

void WebsocketListener::RemoveHandlers() {
    _websockets->RemoveOnConnectedListener(this, &WebsocketListener::OnSocketConnected);
    _websockets->SocketReconnected.Remove(this, &WebsocketListener::OnSocketConnected);
    _websockets->SocketDisconnected.Remove(this, &WebsocketListener::OnSocketDisconnected);
    _websockets->ConnectSocketError.Remove(this, &WebsocketListener::OnSocketConnectError);
    _websockets->RemoveListener(_type, this, &WebsocketListener::OnMessageReceived);
}

void WebsocketListener::OnSocketConnected() {
    // Remove before Add leaves one subscription however many connects and reconnects arrive in a
    // row.
    _websockets->SocketDisconnected.Remove(this, &WebsocketListener::OnSocketDisconnected);
    _websockets->SocketDisconnected.Add(this, &WebsocketListener::OnSocketDisconnected);
    _websockets->ConnectSocketError.Remove(this, &WebsocketListener::OnSocketConnectError);
    _websockets->ConnectSocketError.Add(this, &WebsocketListener::OnSocketConnectError);
    Engine::Debug::Log(std::string(MessageTypeName(_type)));
    // A connect and a reconnect in a row must not hear each message twice.
    _websockets->RemoveListener(_type, this, &WebsocketListener::OnMessageReceived);
    _websockets->AddListener(_type, this, &WebsocketListener::OnMessageReceived);
}

void WebsocketListener::OnSocketDisconnected() {
    _websockets->RemoveListener(_type, this, &WebsocketListener::OnMessageReceived);
    _websockets->SocketDisconnected.Remove(this, &WebsocketListener::OnSocketDisconnected);
}

void WebsocketListener::OnSocketConnectError() {
    // The handler leaves before the callback runs; the next successful connect hooks it again.
    _websockets->ConnectSocketError.Remove(this, &WebsocketListener::OnSocketConnectError);
    if (_onError) _onError();
}

void WebsocketListener::OnMessageReceived(const IMessage& message) {
    if (_onMessage) _onMessage(message);
}

void WebsocketListener::OnDestroy() {
    // The wrapper outlives screens: it must not call into a destroyed one.
    if (_websockets && !_websocketsAlive.expired()) RemoveHandlers();
}

}  // namespace VEDErire
