#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Media/Texture2D.h"

namespace VEDErire {

// One user's short data, held on a widget's object; not a JSON record.
class UserData : public Engine::Behaviour {
public:
    UserData() = default;
    UserData(std::string userId_, std::string nickname_, int avatarId, std::string avatar_,
             std::string country_)
        : userId(std::move(userId_)),
          nickname(std::move(nickname_)),
          avatarIdx(avatarId),
          avatar(std::move(avatar_)),
          country(std::move(country_)) {}

    std::string userId;
    std::string nickname;
    int avatarIdx = 0;
    Engine::Texture2D avatarImage;  // loaded by the widget
    std::string avatar;
    std::string country;
};

}  // namespace VEDErire
