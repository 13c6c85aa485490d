#pragma once

#include <string>

namespace VEDErire {

// The outcome of a Google or Apple sign-in on the device, and the bodies of the federated
// sign-in and refresh built from it. Tokens and codes are secrets: never logged.
struct SocialLoginResult {
    static constexpr const char* GOOGLE = "Google";
    static constexpr const char* APPLE = "Apple";

    std::string accessToken;
    std::string profileId;
    std::string email;
    std::string provider;  // "Google" or "Apple"
    std::string authorizationCode;
    std::string refreshToken;
    std::string appleUserId;
    std::string language;
    std::string playerId;

    // Apple {accessToken, email, identityProvider, authorizationCode, appleUserId, language};
    // Google {accessToken, email, identityProvider, language}. An empty value is sent as "-";
    // another provider gives the empty text.
    std::string GetLoginJson() const;
    // Both providers {accessToken, email, identityProvider, authorizationCode, appleUserId,
    // playerId}; Google leaves authorizationCode and appleUserId as empty texts. An empty value
    // taken from the result is sent as "-"; another provider gives the empty text.
    std::string GetRefreshJson() const;

    void SetPlayerId(std::string id) { playerId = std::move(id); }

private:
    // "-" for an empty value: the server refuses an empty key.
    static std::string AvoidSendingAnEmptyValue(const std::string& value);
};

}  // namespace VEDErire
