#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Code/Server/Sockets/Message.h"

namespace VEDErire {

// A block of recorded frames of a match, uploaded by the recorder; never received.
struct ReplayMessage : MessageRecord<ReplayMessage> {
    std::string data;
    std::string playerId;
    std::string matchId;
    std::string gameId;
    int32_t width = 0;
    int32_t height = 0;
    int32_t blockNumber = 0;
    int32_t fps = 0;
    bool isLiveMatch = false;
    bool isFirstTime = false;
    bool isOnboarding = false;
    std::string recordingGuid;
    std::vector<std::string> images;

    ReplayMessage() { SetAction(MessageType::replay); }

    ZUV_RECORD(ReplayMessage, action, timeStamp, data, playerId, matchId, gameId, width, height, blockNumber,
               fps, isLiveMatch, isFirstTime, isOnboarding, recordingGuid, images)
};

}  // namespace VEDErire
