#pragma once

// The friends list.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace Engine {
class Texture2D;
}

namespace VEDErire {

struct PackedUserData;

struct FriendsData {
    std::string playerId;
    std::string friendId;
    std::string nickname;
    int32_t avatarIdx = 0;
    std::string avatar;
    std::shared_ptr<Engine::Texture2D> avatarImage;  // loaded by the app; not part of the JSON
    std::string avatarUrl;
    std::string country;
    int32_t multi = 0;
    int64_t totalGems = 0;
    bool online = false;

    FriendsData() = default;
    FriendsData(std::string friendId_, std::string playerId_, std::string nickname_, int32_t avatarIdx_,
                std::string avatar_, std::string country_, int32_t multi_, int64_t totalGems_, bool online_);
    // A friend from a short profile: both ids are the friend's, the profile's picture address
    // goes into `avatar`, and the friend counts as offline.
    FriendsData(std::string friendId_, const PackedUserData& packedUserData);

    // Negative, zero or positive as the first nickname sorts before, with or after the second:
    // letters compare without case first, and lower case goes first among equals.
    static int CompareNickname(const FriendsData& friend1, const FriendsData& friend2);
    // Online friends first; within the same state by nickname.
    static int CompareStateAndNickname(const FriendsData& friend1, const FriendsData& friend2);

    ZUV_RECORD(FriendsData, playerId, friendId, nickname, avatarIdx, avatar, avatarUrl, country, multi,
               totalGems, online)
};

struct FriendsDataList {
    std::vector<FriendsData> items;

    ZUV_RECORD(FriendsDataList, items)
};

}  // namespace VEDErire
