#pragma once

#include <string>

#include "Code/Core/FriendsRecords.h"

namespace VEDErire {

// The friend operations a profile panel uses; the social facade answers them.
class ProfileSocial {
public:
    virtual ~ProfileSocial() = default;
    // The friend with that id among the player's friends, or null.
    virtual const FriendsData* GetFriend(const std::string& id) const = 0;
    // A friend request to that player is pending.
    virtual bool IsRequestSent(const std::string& id) const = 0;
    virtual void SendFriendRequest(const FriendsData& friendData) = 0;
    virtual void DeleteFriend(const FriendsData& friendData) = 0;
};

}  // namespace VEDErire
