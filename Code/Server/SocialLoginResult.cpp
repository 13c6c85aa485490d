#include "Code/Server/SocialLoginResult.h"

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {
namespace {

struct AppleLoginBody {
    std::string accessToken;
    std::string email;
    std::string identityProvider;
    std::string authorizationCode;
    std::string appleUserId;
    std::string language;

    ZUV_RECORD(AppleLoginBody, accessToken, email, identityProvider, authorizationCode, appleUserId, language)
};

struct GoogleLoginBody {
    std::string accessToken;
    std::string email;
    std::string identityProvider;
    std::string language;

    ZUV_RECORD(GoogleLoginBody, accessToken, email, identityProvider, language)
};

struct RefreshBody {
    std::string accessToken;
    std::string email;
    std::string identityProvider;
    std::string authorizationCode;
    std::string appleUserId;
    std::string playerId;

    ZUV_RECORD(RefreshBody, accessToken, email, identityProvider, authorizationCode, appleUserId, playerId)
};

// The server takes "-" for a value the provider did not give.
std::string OrDash(const std::string& value) {
    return value.empty() ? std::string("-") : value;
}

}  // namespace

std::string SocialLoginResult::GetLoginJson() const {
    if (provider == APPLE)
        return Engine::Json::ToJson(AppleLoginBody{OrDash(accessToken), OrDash(email), OrDash(provider),
                                                   OrDash(authorizationCode), OrDash(appleUserId),
                                                   OrDash(language)});
    if (provider == GOOGLE)
        return Engine::Json::ToJson(
            GoogleLoginBody{OrDash(accessToken), OrDash(email), OrDash(provider), OrDash(language)});
    return std::string();
}

std::string SocialLoginResult::GetRefreshJson() const {
    if (provider == APPLE)
        return Engine::Json::ToJson(RefreshBody{OrDash(accessToken), OrDash(email), OrDash(provider),
                                                OrDash(authorizationCode), OrDash(appleUserId),
                                                OrDash(playerId)});
    if (provider == GOOGLE)
        return Engine::Json::ToJson(
            RefreshBody{OrDash(accessToken), OrDash(email), OrDash(provider), "", "", OrDash(playerId)});
    return std::string();
}

}  // namespace VEDErire
