#pragma once

#include <string>
#include <vector>

#include "Code/Server/Sockets/Message.h"
#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// Pending match notifications, pushed as "matchesPending" and sent along with the player data.
struct MatchesPendingMessage : MessageRecord<MatchesPendingMessage> {
    struct MatchesPendingData {
        std::string gameId;
        int32_t pendingMatchesCounter = 0;

        bool operator==(const MatchesPendingData&) const = default;

        ZUV_RECORD(MatchesPendingData, gameId, pendingMatchesCounter)
    };

    int32_t pendingHistoryNotifications = 0;
    std::vector<MatchesPendingData> matchesPendingData;
    bool isFromSocket = false;

    // The fields of the JSON; the kind read from "action" is a cache and does not count.
    bool operator==(const MatchesPendingMessage& other) const {
        return action == other.action && timeStamp == other.timeStamp &&
               pendingHistoryNotifications == other.pendingHistoryNotifications &&
               matchesPendingData == other.matchesPendingData && isFromSocket == other.isFromSocket;
    }

    ZUV_RECORD(MatchesPendingMessage, action, timeStamp, pendingHistoryNotifications, matchesPendingData,
               isFromSocket)
};

}  // namespace VEDErire
