// The notification manager's push listeners: reloads on the kinds that change the list, and the
// pushed pending-match counts.
#include "Code/Account/NotificationManager.h"
#include "Code/Server/WebsocketsWrapper.h"

namespace VEDErire {
namespace {

// The kinds after which the server lists other notifications; their content is not used here.
constexpr MessageType REFRESHING_KINDS[] = {
    MessageType::challenge,
    MessageType::matchEnd,
    MessageType::tournEnd,
    MessageType::onPlayerTournChange,
    MessageType::playerRealBalanceChange,
    MessageType::playerFakeBalanceChange,
    MessageType::playerStarsBalanceChange,
};

}  // namespace

WebsocketsWrapper* NotificationManager::Push() const {
    // The raw pointer alone can't tell whether the wrapper still exists, so the weak token taken
    // with it is checked too. Callers get null both for a channel never set and for one already
    // gone, and skip their work.
    return m_websockets && !m_websocketsAlive.expired() ? m_websockets : nullptr;
}

void NotificationManager::ListenToPushChannel(WebsocketsWrapper* websockets) {
    if (WebsocketsWrapper* old = Push()) {
        // The message listeners must come off while m_websockets still points to the old channel,
        // because RemoveMessageListeners finds its channel through Push.
        RemoveMessageListeners();
        old->SocketDisconnected.Remove(this, &NotificationManager::OnWebSocketsDisconnected);
        old->RemoveOnConnectedListener(this, &NotificationManager::OnWebSocketsConnected);
        old->SocketReconnected.Remove(this, &NotificationManager::OnWebSocketsConnected);
    }
    m_websockets = websockets;
    m_websocketsAlive = websockets ? websockets->Alive() : std::weak_ptr<const void>{};
    if (!m_websockets) return;
    m_websockets->AddOnConnectedListener(this, &NotificationManager::OnWebSocketsConnected);
    m_websockets->SocketReconnected.Add(this, &NotificationManager::OnWebSocketsConnected);
}

void NotificationManager::OnWebSocketsConnected() {
    WebsocketsWrapper* push = Push();
    if (!push) return;
    // Both a first connect and a reconnect lead here, so the handler is removed before it is added
    // to keep it registered once.
    push->SocketDisconnected.Remove(this, &NotificationManager::OnWebSocketsDisconnected);
    push->SocketDisconnected.Add(this, &NotificationManager::OnWebSocketsDisconnected);
    AddMessageListeners();
    // Messages pushed while nothing was listening were not heard, so the list is reloaded on each
    // connect.
    Refresh();
}

void NotificationManager::OnWebSocketsDisconnected() {
    WebsocketsWrapper* push = Push();
    if (!push) return;
    // The connect and reconnect listeners stay in place, so the next connection sets everything up
    // again through OnWebSocketsConnected.
    RemoveMessageListeners();
    push->SocketDisconnected.Remove(this, &NotificationManager::OnWebSocketsDisconnected);
}

void NotificationManager::AddMessageListeners() {
    WebsocketsWrapper* push = Push();
    if (!push) return;
    // Removing first keeps one listener per kind when two connects come without a disconnect
    // between them; otherwise one push would reload the list twice.
    RemoveMessageListeners();
    for (MessageType kind : REFRESHING_KINDS)
        push->AddListener(kind, this, &NotificationManager::OnRefreshMessage);
    push->AddListener(MessageType::matchesPending, this, &NotificationManager::OnMatchesPendingReceived);
}

void NotificationManager::RemoveMessageListeners() {
    WebsocketsWrapper* push = Push();
    if (!push) return;
    for (MessageType kind : REFRESHING_KINDS)
        push->RemoveListener(kind, this, &NotificationManager::OnRefreshMessage);
    push->RemoveListener(MessageType::matchesPending, this, &NotificationManager::OnMatchesPendingReceived);
}

void NotificationManager::OnRefreshMessage(const IMessage& /*message*/) {
    Refresh();
}

void NotificationManager::OnMatchesPendingReceived(const IMessage& message) {
    // A message of another class gives null in the cast and is ignored.
    if (const auto* pending = dynamic_cast<const MatchesPendingMessage*>(&message))
        ApplyPendingMatches(*pending);
}

}  // namespace VEDErire
