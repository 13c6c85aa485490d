#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One attribute of an account as the sign-up service takes it.
struct UserAttributes {
    std::string Name;
    std::string Value;
    ZUV_RECORD(UserAttributes, Name, Value)
};

// An account for the sign-up service: who asks, the user's name and password, and its attributes.
struct ServerUserData {
    std::string ClientId;
    std::string Username;
    std::string Password;
    std::vector<VEDErire::UserAttributes> UserAttributes;
    ZUV_RECORD(ServerUserData, ClientId, Username, Password, UserAttributes)
};

}  // namespace VEDErire
