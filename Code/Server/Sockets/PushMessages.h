#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Code/Core/FriendsRecords.h"
#include "Code/Core/LeagueRecords.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Server/MatchesPendingMessage.h"
#include "Code/Server/Sockets/Message.h"

namespace VEDErire {

// The records the push server sends, one per kind (see MessageType). Each starts with the base
// fields "action" and "timeStamp"; a default-made record already names its kind.

// Someone asks the player to be friends.
struct FriendRequestMessage : MessageRecord<FriendRequestMessage> {
    FriendRequestMessage() { SetAction(MessageType::friendRequest); }
    std::string playerId;
    FriendsData player;
    ZUV_RECORD(FriendRequestMessage, action, timeStamp, playerId, player)
};

struct FriendRequestAcceptedMessage : MessageRecord<FriendRequestAcceptedMessage> {
    FriendRequestAcceptedMessage() { SetAction(MessageType::friendRequestAccept); }
    std::string playerId;
    ZUV_RECORD(FriendRequestAcceptedMessage, action, timeStamp, playerId)
};

struct FriendRequestRejectedMessage : MessageRecord<FriendRequestRejectedMessage> {
    FriendRequestRejectedMessage() { SetAction(MessageType::friendRequestReject); }
    std::string playerId;
    ZUV_RECORD(FriendRequestRejectedMessage, action, timeStamp, playerId)
};

// A friend's profile changed.
struct PlayerDataChangeMessage : MessageRecord<PlayerDataChangeMessage> {
    PlayerDataChangeMessage() { SetAction(MessageType::playerDataChange); }
    FriendsData player;
    ZUV_RECORD(PlayerDataChangeMessage, action, timeStamp, player)
};

// A friend came online.
struct OnConnectMessage : MessageRecord<OnConnectMessage> {
    OnConnectMessage() { SetAction(MessageType::connect); }
    std::string playerId;
    ZUV_RECORD(OnConnectMessage, action, timeStamp, playerId)
};

// A friend went offline.
struct OnDisconnectMessage : MessageRecord<OnDisconnectMessage> {
    OnDisconnectMessage() { SetAction(MessageType::disconnect); }
    std::string playerId;
    ZUV_RECORD(OnDisconnectMessage, action, timeStamp, playerId)
};

struct EndMatchMessage : MessageRecord<EndMatchMessage> {
    EndMatchMessage() { SetAction(MessageType::matchEnd); }
    MatchEndData match;
    ZUV_RECORD(EndMatchMessage, action, timeStamp, match)
};

// A league season ended for the player.
struct EndRankingMessage : MessageRecord<EndRankingMessage> {
    EndRankingMessage() { SetAction(MessageType::rankEnd); }
    RankingResultsData data;
    ZUV_RECORD(EndRankingMessage, action, timeStamp, data)
};

struct EndTournMessage : MessageRecord<EndTournMessage> {
    EndTournMessage() { SetAction(MessageType::tournEnd); }
    ZUV_RECORD(EndTournMessage, action, timeStamp)
};

struct IncomingChallengeMessage : MessageRecord<IncomingChallengeMessage> {
    IncomingChallengeMessage() { SetAction(MessageType::challenge); }
    Player player;
    ZUV_RECORD(IncomingChallengeMessage, action, timeStamp, player)
};

struct RealBalanceChange : MessageRecord<RealBalanceChange> {
    RealBalanceChange() { SetAction(MessageType::playerRealBalanceChange); }
    PlayerBalance balance;
    ZUV_RECORD(RealBalanceChange, action, timeStamp, balance)
};

struct FakeBalanceChange : MessageRecord<FakeBalanceChange> {
    FakeBalanceChange() { SetAction(MessageType::playerFakeBalanceChange); }
    PlayerBalance balance;
    ZUV_RECORD(FakeBalanceChange, action, timeStamp, balance)
};

struct StarsBalanceChange : MessageRecord<StarsBalanceChange> {
    StarsBalanceChange() { SetAction(MessageType::playerStarsBalanceChange); }
    PlayerBalance balance;
    int32_t playerLevel = 0;
    ZUV_RECORD(StarsBalanceChange, action, timeStamp, balance, playerLevel)
};

// A text in several languages; the record of both "notification" and "intersitial".
struct NotificationMessage : MessageRecord<NotificationMessage> {
    struct LocalizedText {
        std::string lang;
        std::string text;
        ZUV_RECORD(LocalizedText, lang, text)
    };

    NotificationMessage() { SetAction(MessageType::notification); }
    std::vector<LocalizedText> msg;
    ZUV_RECORD(NotificationMessage, action, timeStamp, msg)
};

struct PlayerTournChanged : MessageRecord<PlayerTournChanged> {
    PlayerTournChanged() { SetAction(MessageType::onPlayerTournChange); }
    ZUV_RECORD(PlayerTournChanged, action, timeStamp)
};

struct ShowUserReviewMessage : MessageRecord<ShowUserReviewMessage> {
    ShowUserReviewMessage() { SetAction(MessageType::showUserRating); }
    ZUV_RECORD(ShowUserReviewMessage, action, timeStamp)
};

// The outcome of a web-page deposit.
struct TransactionStatusMessage : MessageRecord<TransactionStatusMessage> {
    TransactionStatusMessage() { SetAction(MessageType::onPaypalDepositChange); }
    bool result = false;
    bool resultProvider = false;
    std::string errorMessage;
    ZUV_RECORD(TransactionStatusMessage, action, timeStamp, result, resultProvider, errorMessage)
};

// A block of recorded frames the client uploads; never read from an incoming frame.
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
    // Stamped with the current Unix time in seconds.
    ReplayMessage(std::string playerId_, std::string matchId_, std::string gameId_, int32_t width_,
                  int32_t height_, int32_t blockNumber_, int32_t fps_, bool isLiveMatch_, bool isFirstTime_,
                  bool isOnboarding_, std::string recordingGuid_, std::vector<std::string> images_);
    // Replaces the block and its frames and stamps the time again.
    void SetImages(int32_t blockNumber_, std::vector<std::string> images_);

    ZUV_RECORD(ReplayMessage, action, timeStamp, data, playerId, matchId, gameId, width, height, blockNumber,
               fps, isLiveMatch, isFirstTime, isOnboarding, recordingGuid, images)
};

struct LevelsMessage : MessageRecord<LevelsMessage> {
    LevelsMessage() { SetAction(MessageType::playerExperienceLevelChange); }
    PlayerLevels playerLevels;
    ZUV_RECORD(LevelsMessage, action, timeStamp, playerLevels)
};

// Cups won in a match of a battle cup.
struct BattleCupsMessage : MessageRecord<BattleCupsMessage> {
    struct BattleCupsSocketsData {
        int32_t cups = 0;
        std::string matchId;
        bool showFullRankingAfter = false;
        ZUV_RECORD(BattleCupsSocketsData, cups, matchId, showFullRankingAfter)
    };

    BattleCupsMessage() { SetAction(MessageType::onPlayerBattleCupChange); }
    BattleCupsSocketsData battleCupsSocketsData;
    ZUV_RECORD(BattleCupsMessage, action, timeStamp, battleCupsSocketsData)
};

struct BattleCupsFinishedMessage : MessageRecord<BattleCupsFinishedMessage> {
    struct BattleCupsFinishedSocketsData {
        std::string battleCupId;
        ZUV_RECORD(BattleCupsFinishedSocketsData, battleCupId)
    };

    BattleCupsFinishedMessage() { SetAction(MessageType::onPlayerBattleCupFinished); }
    BattleCupsFinishedSocketsData battleCupsFinishedSocketsData;
    ZUV_RECORD(BattleCupsFinishedMessage, action, timeStamp, battleCupsFinishedSocketsData)
};

// Gives every kind that arrives from the server its record in MessageFactory (ping and pong have
// theirs already; unknown and replay are never read). Runs once; later calls do nothing.
void RegisterPushMessages();

}  // namespace VEDErire
