#include "Code/Account/NotificationManager.h"

#include "Code/Core/EventsManager.h"

namespace VEDErire {

void NotificationManager::LoadMatchesPendingByGetPlayerData(const MatchesPendingMessage& message) {
    m_pendingHistoryNotifications = message.pendingHistoryNotifications;
    for (const MatchesPendingMessage::MatchesPendingData& game : message.matchesPendingData)
        if (!game.gameId.empty()) m_pendingMatchesByGame[game.gameId] = game.pendingMatchesCounter;
    EventsManager::MatchEndSocketUpdate(message.isFromSocket);
}

}  // namespace VEDErire
