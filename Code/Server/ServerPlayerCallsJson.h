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

// Body of the registration. Holds a password: never logged, never kept past the call.
struct UserRegisterData {
    std::string nickname;
    std::string password;
    std::string email;
    std::string city;
    std::string country;
    std::string countryFull;
    int32_t avatarIdx = 0;
    std::string birthDate;
    std::string language;

    ZUV_RECORD(UserRegisterData, nickname, password, email, city, country, countryFull, avatarIdx, birthDate,
               language)
};

// A registration body kept for the server's format; nothing sends it.
struct SimpleResiterData {
    std::string password;
    std::string language;
    std::string country;
    std::string countryFull;
    std::string city;

    ZUV_RECORD(SimpleResiterData, password, language, country, countryFull, city)
};

// Body of the password change. Holds passwords and a token: never logged.
struct ChangePassData {
    std::string accessToken;
    std::string previousPassword;
    std::string proposedPassword;

    ZUV_RECORD(ChangePassData, accessToken, previousPassword, proposedPassword)
};

// Body of the password reset and of the confirmation resend.
struct LostPass {
    std::string username;

    ZUV_RECORD(LostPass, username)
};

// Reply of the onboarding variant.
struct OnBoardingTypenData {
    std::string onBoardingType;

    ZUV_RECORD(OnBoardingTypenData, onBoardingType)
};

// Reply of "default": the server's default values.
struct DefaultData {
    float winAmount = 0;

    ZUV_RECORD(DefaultData, winAmount)
};

// Reply of the nickname check with an automatic alias.
struct NickAndCountry {
    std::string nickname;
    std::string country;

    ZUV_RECORD(NickAndCountry, nickname, country)
};

// Body of "games/skip-tutorial".
struct MatchesPLayedFromTutorial {
    int32_t nMatchesPlayedFromPTutorial = 0;

    ZUV_RECORD(MatchesPLayedFromTutorial, nMatchesPlayedFromPTutorial)
};

}  // namespace VEDErire::ServerPlayerCallsJson
