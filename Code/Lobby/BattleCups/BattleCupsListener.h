#pragma once

#include <memory>
#include <optional>

#include "Code/Server/ServerMiscCalls.h"
#include "Code/Server/Sockets/Message.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class WebsocketsWrapper;

// Turns the pushed battle-cup messages into server calls and into the "Battle Cups" popup: cups
// earned in a match (kind 24) and a finished cup (kind 25). While the screen is busy the answer
// is kept for the play tab's after-match sequence or the level-up popup instead.
class BattleCupsListener {
public:
    using BattleCupsSocketsData = BattleCupsMessage::BattleCupsSocketsData;
    using BattleCupsFinishedSocketsData = BattleCupsFinishedMessage::BattleCupsFinishedSocketsData;
    using BattleCupsData = ServerMiscCalls::BattleCupsData;
    using EarnCupsData = ServerMiscCalls::EarnCupsData;

    // The earned-cups popup waits this long after the answer, so that a screen change of the
    // same frame is seen first.
    static constexpr float EARN_CUPS_WAIT_SECONDS = 0.1f;

    // Data left for later (the earned cups with the answer's cups and ranking flag, a finished
    // cup's results) is kept on the data manager: whoever shows it clears it, and a newer message
    // of the same kind replaces it.

    // Attaches to the connection now (when open) or at the next one, and to every reconnection.
    explicit BattleCupsListener(WebsocketsWrapper* websocketsWrapper);
    ~BattleCupsListener();
    BattleCupsListener(const BattleCupsListener&) = delete;
    BattleCupsListener& operator=(const BattleCupsListener&) = delete;

    // Detaches every handler: one message is handled by one listener only.
    void RemoveAll();
    void OnWebSocketsConnected();
    void OnWebSocketsDisconnected();

    // Kind 24.
    void ShowBattleCups(const IMessage& message);
    void OnBattleCupsEarnCupsReceived(const std::optional<EarnCupsData>& reply);
    // Kind 25.
    void BattleCupsFinished(const IMessage& message);
    void OnBattleCupsFinishedDataReceived(const std::optional<BattleCupsData>& data);

    // Whether a popup must wait: no view, the match result or the profile on screen, or the play
    // tab of a chosen game while offers are due.
    static bool ShowPopupAfter();

    const std::optional<BattleCupsSocketsData>& SocketsData() const { return _socketsData; }
    const std::optional<BattleCupsFinishedSocketsData>& SocketsFinishedData() const {
        return _socketsFinishedData;
    }

private:
    WebsocketsWrapper* Wrapper() const;
    Engine::Routine CheckBattleCupsEarnCups(EarnCupsData reply, std::weak_ptr<int> self);

    WebsocketsWrapper* _websocketsWrapper;
    std::weak_ptr<const void> m_alive;
    std::optional<BattleCupsSocketsData> _socketsData;
    std::optional<BattleCupsFinishedSocketsData> _socketsFinishedData;
    // Answers and waits that outlive the listener find it gone.
    std::shared_ptr<int> m_self = std::make_shared<int>(0);
};

}  // namespace VEDErire
