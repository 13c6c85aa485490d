#pragma once

#include <string>

#include "Code/Core/PlayerData.h"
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

// Body of the quick account.
struct SimpleLogin {
    std::string nickname;
    VEDErire::AvatarImages avatarImage;
    std::string language;

    ZUV_RECORD(SimpleLogin, nickname, avatarImage, language)
};

// Body of the e-mail sign-in. Holds a password: never logged, never kept past the call.
struct UserLoginData {
    std::string username;
    std::string password;

    ZUV_RECORD(UserLoginData, username, password)
};

// Body of the refresh-token sign-in.
struct RefreshTokenBody {
    std::string refreshToken;

    ZUV_RECORD(RefreshTokenBody, refreshToken)
};

// Body of the e-mail check before registration.
struct EmailVerification {
    std::string email;

    ZUV_RECORD(EmailVerification, email)
};

// The little of the player record that the login's play-data load keeps.
struct UserGameId {
    std::string playerId;

    ZUV_RECORD(UserGameId, playerId)
};

}  // namespace VEDErire::ServerPlayerCallsJson
