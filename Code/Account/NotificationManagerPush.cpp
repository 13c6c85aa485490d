#include "Code/Account/NotificationManager.h"
#include "Code/Server/WebsocketsWrapper.h"

namespace VEDErire {

void NotificationManager::ListenToPushChannel(WebsocketsWrapper* websockets) {
    if (m_websockets) {
        OnWebSocketsDisconnected();
        m_websockets->RemoveOnConnectedListener(this, &NotificationManager::OnWebSocketsConnected);
        m_websockets->SocketReconnected.Remove(this, &NotificationManager::OnWebSocketsConnected);
    }
    m_websockets = websockets;
    if (!m_websockets) return;
    m_websockets->AddOnConnectedListener(this, &NotificationManager::OnWebSocketsConnected);
    m_websockets->SocketReconnected.Add(this, &NotificationManager::OnWebSocketsConnected);
}

void NotificationManager::OnWebSocketsConnected() {
    if (!m_websockets) return;
    m_websockets->SocketDisconnected.Remove(this, &NotificationManager::OnWebSocketsDisconnected);
    m_websockets->SocketDisconnected.Add(this, &NotificationManager::OnWebSocketsDisconnected);
    m_websockets->AddListener(MessageType::matchesPending, this,
                              &NotificationManager::OnMatchesPendingReceived);
}

void NotificationManager::OnWebSocketsDisconnected() {
    if (!m_websockets) return;
    m_websockets->SocketDisconnected.Remove(this, &NotificationManager::OnWebSocketsDisconnected);
    m_websockets->RemoveListener(MessageType::matchesPending, this,
                                 &NotificationManager::OnMatchesPendingReceived);
}

void NotificationManager::OnMatchesPendingReceived(const IMessage& message) {
    if (const auto* pending = dynamic_cast<const MatchesPendingMessage*>(&message))
        LoadMatchesPendingByGetPlayerData(*pending);
}

}  // namespace VEDErire
