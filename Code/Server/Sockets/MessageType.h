#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace VEDErire {

// The kinds of push message; a frame names its kind in "action", spelled exactly as here.
enum class MessageType : int32_t {
    unknown = 0,
    ping = 1,
    pong = 2,
    friendRequest = 3,
    friendRequestAccept = 4,
    friendRequestReject = 5,
    playerDataChange = 6,
    connect = 7,
    disconnect = 8,
    matchEnd = 9,
    rankEnd = 10,
    tournEnd = 11,
    challenge = 12,
    playerRealBalanceChange = 13,
    playerFakeBalanceChange = 14,
    playerStarsBalanceChange = 15,
    notification = 16,
    intersitial = 17,
    onPlayerTournChange = 18,
    showUserRating = 19,
    onPaypalDepositChange = 20,
    replay = 21,
    playerExperienceLevelChange = 22,
    matchesPending = 23,
    onPlayerBattleCupChange = 24,
    onPlayerBattleCupFinished = 25,
};

inline constexpr int32_t MESSAGE_TYPE_COUNT = 26;

// The kind's name as it travels in "action"; "unknown" for a value outside the table.
std::string_view MessageTypeName(MessageType type);
// The kind of exactly this name (case and all); none for any other text.
std::optional<MessageType> ParseMessageType(std::string_view name);

}  // namespace VEDErire
