#pragma once

#include <string>

#include "Code/Server/AuthenticationResult.h"
#include "Code/Server/ServerSessionData.h"
#include "Engine/Codec/JsonRecord.h"

// JSON bodies and replies of the player and authentication endpoints.
namespace VEDErire::ServerPlayerCallsJson {

// The reply to an e-mail, refresh-token or federated sign-in.
struct UserLoginResult {
    VEDErire::Credentials Credentials;
    VEDErire::AuthenticationResult AuthenticationResult;
    std::string Auth;
    std::string SessionId;
    std::string PlayerId;
    std::string IdentityProvider;
    bool FirstTimeInGame = false;
    std::string RefreshToken;

    ZUV_RECORD(UserLoginResult, Credentials, AuthenticationResult, Auth, SessionId, PlayerId,
               IdentityProvider, FirstTimeInGame, RefreshToken)
};

}  // namespace VEDErire::ServerPlayerCallsJson
