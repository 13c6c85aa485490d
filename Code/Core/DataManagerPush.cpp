// The data manager's push listeners: balance and experience changes the server pushes.
#include "Code/Account/NotificationManager.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Code/Server/WebsocketsWrapper.h"

namespace VEDErire {

// The raw pointer is handed out only while the token taken from Alive() has not expired, so a
// wrapper destroyed elsewhere reads as null here instead of as a dangling address. Fetch the
// channel through this call rather than from m_websockets.
WebsocketsWrapper* DataManager::PushChannel() const {
    return m_websockets && !m_websocketsAlive.expired() ? m_websockets : nullptr;
}

void DataManager::InitPushChannel() {
    m_websockets = _zuvManager ? _zuvManager->GetWebsocketsWrapper() : nullptr;
    if (!m_websockets) return;
    m_websocketsAlive = m_websockets->Alive();
    // The same handler serves the first connection and later reconnections, since message
    // listeners are dropped at a disconnect and have to be added again.
    m_websockets->AddOnConnectedListener(this, &DataManager::OnWebSocketsConnected);
    m_websockets->SocketReconnected.Add(this, &DataManager::OnWebSocketsConnected);
    if (m_notificationManager) m_notificationManager->ListenToPushChannel(m_websockets);
}

void DataManager::ReleasePushChannel() {
    WebsocketsWrapper* websockets = PushChannel();
    if (!websockets) return;
    // m_websockets is cleared last: RemoveMessageListeners gets the wrapper through PushChannel,
    // which would return null after the reset and leave the message listeners registered with this
    // object's address.
    RemoveMessageListeners();
    websockets->RemoveOnConnectedListener(this, &DataManager::OnWebSocketsConnected);
    websockets->SocketReconnected.Remove(this, &DataManager::OnWebSocketsConnected);
    websockets->SocketDisconnected.Remove(this, &DataManager::OnWebSocketsDisconnected);
    if (m_notificationManager) m_notificationManager->ListenToPushChannel(nullptr);
    m_websockets = nullptr;
}

void DataManager::OnWebSocketsConnected() {
    WebsocketsWrapper* websockets = PushChannel();
    if (!websockets) return;
    // Removing first keeps one disconnect subscription even when two connect events arrive with no
    // disconnect between them.
    websockets->SocketDisconnected.Remove(this, &DataManager::OnWebSocketsDisconnected);
    websockets->SocketDisconnected.Add(this, &DataManager::OnWebSocketsDisconnected);
    AddMessageListeners();
}

void DataManager::OnWebSocketsDisconnected() {
    WebsocketsWrapper* websockets = PushChannel();
    if (!websockets) return;
    // Only the disconnect and message subscriptions go; the two connect subscriptions from
    // InitPushChannel stay, which is how the next connection restores the rest.
    websockets->SocketDisconnected.Remove(this, &DataManager::OnWebSocketsDisconnected);
    RemoveMessageListeners();
}

void DataManager::AddMessageListeners() {
    WebsocketsWrapper* websockets = PushChannel();
    if (!websockets) return;
    websockets->AddListener(MessageType::playerExperienceLevelChange, this,
                            &DataManager::OnExperienceLevelUpdated);
    // The real, fake and stars balance types share one handler, which tells them apart by the
    // message's dynamic type, so adding a type here also needs a branch there.
    websockets->AddListener(MessageType::playerRealBalanceChange, this,
                            &DataManager::OnBalanceSocketsUpdated);
    ConnectFakeBalanceSocket();
    websockets->AddListener(MessageType::playerStarsBalanceChange, this,
                            &DataManager::OnBalanceSocketsUpdated);
}

void DataManager::RemoveMessageListeners() {
    WebsocketsWrapper* websockets = PushChannel();
    if (!websockets) return;
    websockets->RemoveListener(MessageType::playerExperienceLevelChange, this,
                               &DataManager::OnExperienceLevelUpdated);
    websockets->RemoveListener(MessageType::playerRealBalanceChange, this,
                               &DataManager::OnBalanceSocketsUpdated);
    DisconnectFakeBalanceSocket();
    websockets->RemoveListener(MessageType::playerStarsBalanceChange, this,
                               &DataManager::OnBalanceSocketsUpdated);
}

void DataManager::ConnectFakeBalanceSocket() {
    // The flag is set even when there is no channel, so it records the last connect or disconnect
    // request, not that a listener is registered.
    m_fakeBalanceSocketConnected = true;
    if (WebsocketsWrapper* websockets = PushChannel())
        websockets->AddListener(MessageType::playerFakeBalanceChange, this,
                                &DataManager::OnBalanceSocketsUpdated);
}

void DataManager::DisconnectFakeBalanceSocket() {
    m_fakeBalanceSocketConnected = false;
    if (WebsocketsWrapper* websockets = PushChannel())
        websockets->RemoveListener(MessageType::playerFakeBalanceChange, this,
                                   &DataManager::OnBalanceSocketsUpdated);
}

void DataManager::OnExperienceLevelUpdated(const IMessage& message) {
    const auto* levels = dynamic_cast<const LevelsMessage*>(&message);
    if (!levels || !HasPlayerData()) return;
    PlayerData& pd = GetPlayerData();
    // The copy must come before the overwrite, or the previous levels would be lost. It holds one
    // step back: after pushes A and then B it contains A.
    _lastPlayerExperienceData = std::make_unique<PlayerLevels>(pd.playerExperienceData);
    pd.playerExperienceData = levels->playerLevels;
}

void DataManager::OnBalanceSocketsUpdated(const IMessage& message) {
    PlayerBalance* kept = GetBalance();
    if (!kept) {
        Log::Show("DataManager: a pushed balance came before any player data; ignored",
                  Log::LogType::WARNING);
        return;
    }
    if (const auto* real = dynamic_cast<const RealBalanceChange*>(&message)) {
        // A push carries part of the balance, so only its own fields are written. With real 10,
        // bonus 2 and fake 500 kept, a push of real 15 and bonus 0 leaves 15, 0 and 500.
        kept->real = real->balance.real;
        kept->bonus = real->balance.bonus;
    } else if (const auto* fake = dynamic_cast<const FakeBalanceChange*>(&message)) {
        kept->fake = fake->balance.fake;
    } else if (const auto* stars = dynamic_cast<const StarsBalanceChange*>(&message)) {
        kept->stars = stars->balance.stars;
        GetPlayerData().playerLevel = stars->playerLevel;
    } else {
        // An unknown message type leaves before SetPlayerBalance, so the balance is neither
        // changed nor set again.
        return;
    }
    SetPlayerBalance(*kept, true);
}

}  // namespace VEDErire
