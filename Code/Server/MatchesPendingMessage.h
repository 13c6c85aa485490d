#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// Pending match notifications, pushed as "matchesPending" and sent along with the player data.
struct MatchesPendingMessage {
    struct MatchesPendingData {
        std::string gameId;
        int32_t pendingMatchesCounter = 0;

        bool operator==(const MatchesPendingData&) const = default;

        ZUV_RECORD(MatchesPendingData, gameId, pendingMatchesCounter)
    };

    std::string action;
    std::string timeStamp;
    int32_t pendingHistoryNotifications = 0;
    std::vector<MatchesPendingData> matchesPendingData;
    bool isFromSocket = false;

    bool operator==(const MatchesPendingMessage&) const = default;

    ZUV_RECORD(MatchesPendingMessage, action, timeStamp, pendingHistoryNotifications, matchesPendingData,
               isFromSocket)
};

}  // namespace VEDErire
