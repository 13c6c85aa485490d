/*
 * Builds friend entries and orders them for display. The comparisons return a sign, not a bool, so
 * a sort has to test for a result below zero.
 */
#include "Code/Core/FriendsRecords.h"

#include <cctype>

#include "Code/Core/PlayerData.h"

namespace VEDErire {

FriendsData::FriendsData(std::string friendId_, std::string playerId_, std::string nickname_,
                         int32_t avatarIdx_, std::string avatar_, std::string country_, int32_t multi_,
                         int64_t totalGems_, bool online_)
    : playerId(std::move(playerId_)),
      friendId(std::move(friendId_)),
      nickname(std::move(nickname_)),
      avatarIdx(avatarIdx_),
      avatar(std::move(avatar_)),
      country(std::move(country_)),
      multi(multi_),
      totalGems(totalGems_),
      online(online_) {}

// playerId is declared before friendId and so is initialized first: it copies the id before
// friendId moves it away. Swapping the two members would leave playerId with a moved-from string.
FriendsData::FriendsData(std::string friendId_, const PackedUserData& packedUserData)
    : playerId(friendId_),
      friendId(std::move(friendId_)),
      nickname(packedUserData.nickname),
      avatarIdx(packedUserData.avatarIdx),
      avatar(packedUserData.avatarUrl),
      country(packedUserData.country),
      multi(packedUserData.multi),
      totalGems(packedUserData.totalGems),
      online(false) {}

int FriendsData::CompareNickname(const FriendsData& friend1, const FriendsData& friend2) {
    const std::string& a = friend1.nickname;
    const std::string& b = friend2.nickname;
    // As a reader sorts names: letters first without case, then lower case before upper case.
    std::size_t n = std::min(a.size(), b.size());
    // The first differing letter decides: "bob" against "Carl" gives -1, because 'b' sorts before
    // 'c' whatever the case.
    for (std::size_t i = 0; i < n; ++i) {
        int x = std::tolower(static_cast<unsigned char>(a[i]));
        int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // One name is a prefix of the other, and the shorter goes first: "Ann" before "Anna".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Only names equal but for case get here, so "anna" goes before "Anna", and identical names
    // give 0.
    for (std::size_t i = 0; i < n; ++i) {
        bool lowerA = std::islower(static_cast<unsigned char>(a[i])) != 0;
        bool lowerB = std::islower(static_cast<unsigned char>(b[i])) != 0;
        if (lowerA != lowerB) return lowerA ? -1 : 1;
    }
    return 0;
}

int FriendsData::CompareStateAndNickname(const FriendsData& friend1, const FriendsData& friend2) {
    if (friend1.online != friend2.online) return friend1.online ? -1 : 1;
    return CompareNickname(friend1, friend2);
}

}  // namespace VEDErire
