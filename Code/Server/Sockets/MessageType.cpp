/*
 * Maps message kinds to their wire names and back through one table indexed by the enum's value.
 */
#include "Code/Server/Sockets/MessageType.h"

#include <array>

namespace VEDErire {

namespace {
// Position is meaning: "challenge" stands at index 12 because the enum gives it 12. A new kind
// needs its enum value, a larger count and its name at the same position.
constexpr std::array<std::string_view, MESSAGE_TYPE_COUNT> NAMES = {
    "unknown",
    "ping",
    "pong",
    "friendRequest",
    "friendRequestAccept",
    "friendRequestReject",
    "playerDataChange",
    "connect",
    "disconnect",
    "matchEnd",
    "rankEnd",
    "tournEnd",
    "challenge",
    "playerRealBalanceChange",
    "playerFakeBalanceChange",
    "playerStarsBalanceChange",
    "notification",
    "intersitial",
    "onPlayerTournChange",
    "showUserRating",
    "onPaypalDepositChange",
    "replay",
    "playerExperienceLevelChange",
    "matchesPending",
    "onPlayerBattleCupChange",
    "onPlayerBattleCupFinished",
};
}  // namespace

std::string_view MessageTypeName(MessageType type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= MESSAGE_TYPE_COUNT) return NAMES[0];
    return NAMES[static_cast<std::size_t>(index)];
}

// The text "unknown" is itself an entry, so it gives MessageType::unknown and not an empty result.
std::optional<MessageType> ParseMessageType(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<MessageType>(i);
    return std::nullopt;
}

}  // namespace VEDErire
