#pragma once

#include <functional>
#include <memory>

#include "Code/Server/Sockets/Message.h"
#include "Code/Server/Sockets/MessageType.h"
#include "Engine/Core/Component.h"

namespace VEDErire {

class WebsocketsWrapper;

// Lets a screen hear one message kind across connects, reconnects and disconnects of the push
// channel: the kind listener is added on every connect and removed on disconnect, never twice.
class WebsocketListener : public Engine::Behaviour {
public:
    // Takes the app manager's wrapper unless one is given first.
    void CreateWebsocketListener(MessageType type, std::function<void(const IMessage&)> onMessage,
                                 std::function<void()> onError);
    WebsocketsWrapper* GetWebsockets() const { return _websockets; }
    // For a wrapper that is not the app manager's; before CreateWebsocketListener.
    void SetWebsockets(WebsocketsWrapper* websockets);

    void OnDestroy() override;

private:
    void InitWebSockets();
    void RemoveHandlers();
    void OnSocketConnected();
    void OnSocketDisconnected();
    void OnSocketConnectError();
    void OnMessageReceived(const IMessage& message);

    WebsocketsWrapper* _websockets = nullptr;
    std::weak_ptr<const void> _websocketsAlive;
    MessageType _type = MessageType::unknown;
    std::function<void(const IMessage&)> _onMessage;
    std::function<void()> _onError;
};

}  // namespace VEDErire
