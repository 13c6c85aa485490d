/*
 * Fills and stamps the outgoing replay message and connects incoming kinds to their record types.
 * Registration hands MessageFactory one parser per kind; from then on CreateFromJson can build
 * these records from frame text. Until it has run, the factory returns null for them.
 */
#include "Code/Server/Sockets/PushMessages.h"

#include <utility>

#include "Code/Server/Sockets/MessageFactory.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

// Delegates to the default constructor first, which sets the action to "replay"; the body then
// fills the rest. The data field has no parameter and stays empty.
ReplayMessage::ReplayMessage(std::string playerId_, std::string matchId_, std::string gameId_, int32_t width_,
                             int32_t height_, int32_t blockNumber_, int32_t fps_, bool isLiveMatch_,
                             bool isFirstTime_, bool isOnboarding_, std::string recordingGuid_,
                             std::vector<std::string> images_)
    : ReplayMessage() {
    playerId = std::move(playerId_);
    matchId = std::move(matchId_);
    gameId = std::move(gameId_);
    width = width_;
    height = height_;
    blockNumber = blockNumber_;
    fps = fps_;
    isLiveMatch = isLiveMatch_;
    isFirstTime = isFirstTime_;
    isOnboarding = isOnboarding_;
    recordingGuid = std::move(recordingGuid_);
    images = std::move(images_);
    // Whole seconds, with the fraction dropped: 1700000000999 ms becomes 1700000000.
    timeStamp = static_cast<std::uint64_t>(Engine::DateTime::UtcNow().ToUnixMilliseconds() / 1000);
}

// Lets one message serve for block after block: the ids, size, fps and flags keep their values, so
// a flag such as isFirstTime changes only if the caller changes it.
void ReplayMessage::SetImages(int32_t blockNumber_, std::vector<std::string> images_) {
    blockNumber = blockNumber_;
    images = std::move(images_);
    timeStamp = static_cast<std::uint64_t>(Engine::DateTime::UtcNow().ToUnixMilliseconds() / 1000);
}

void RegisterPushMessages() {
    // The static's initializer does the work, so the language guarantees a single run even when
    // several threads call at once. That run replaces any parser set earlier for these kinds; one
    // set afterwards is kept, as later calls skip the block.
    static const bool registered = [] {
        MessageFactory::Register<FriendRequestMessage>(MessageType::friendRequest);
        MessageFactory::Register<FriendRequestAcceptedMessage>(MessageType::friendRequestAccept);
        MessageFactory::Register<FriendRequestRejectedMessage>(MessageType::friendRequestReject);
        MessageFactory::Register<PlayerDataChangeMessage>(MessageType::playerDataChange);
        MessageFactory::Register<OnConnectMessage>(MessageType::connect);
        MessageFactory::Register<OnDisconnectMessage>(MessageType::disconnect);
        MessageFactory::Register<EndMatchMessage>(MessageType::matchEnd);
        MessageFactory::Register<EndRankingMessage>(MessageType::rankEnd);
        MessageFactory::Register<EndTournMessage>(MessageType::tournEnd);
        MessageFactory::Register<IncomingChallengeMessage>(MessageType::challenge);
        MessageFactory::Register<RealBalanceChange>(MessageType::playerRealBalanceChange);
        MessageFactory::Register<FakeBalanceChange>(MessageType::playerFakeBalanceChange);
        MessageFactory::Register<StarsBalanceChange>(MessageType::playerStarsBalanceChange);
        MessageFactory::Register<NotificationMessage>(MessageType::notification);
        // Two kinds share this record. Its constructor names "notification", but action is among
        // the fields read from the frame, so a frame that says "intersitial" still reports that
        // kind.
        MessageFactory::Register<NotificationMessage>(MessageType::intersitial);
        MessageFactory::Register<PlayerTournChanged>(MessageType::onPlayerTournChange);
        MessageFactory::Register<ShowUserReviewMessage>(MessageType::showUserRating);
        MessageFactory::Register<TransactionStatusMessage>(MessageType::onPaypalDepositChange);
        MessageFactory::Register<MatchesPendingMessage>(MessageType::matchesPending);
        MessageFactory::Register<BattleCupsMessage>(MessageType::onPlayerBattleCupChange);
        MessageFactory::Register<BattleCupsFinishedMessage>(MessageType::onPlayerBattleCupFinished);
        // Written out by hand only to log the frame's size; the reading matches what the typed
        // Register does, including null when the text does not fit the record.
        MessageFactory::Register(
            MessageType::playerExperienceLevelChange, [](std::string_view json) -> std::unique_ptr<IMessage> {
                // The frame is the server's and may carry tokens: its size only.
                Engine::Debug::Log("\n **** MessageFactory playerExperienceLevelChange: " +
                                   std::to_string(json.size()) + " bytes");
                auto record = Engine::Json::FromJson<LevelsMessage>(json);
                if (!record) return nullptr;
                return std::make_unique<LevelsMessage>(std::move(*record));
            });
        return true;
    }();
    (void)registered;
}

}  // namespace VEDErire
