/*
 * Turns a finished sign-in into the JSON bodies for login and refresh. The provider text picks the
 * record, each value passes through a filler for empty texts, and the record's field list names
 * the JSON keys. Nothing is kept between calls, so a body reflects the fields as they stand when
 * it is asked for.
 */
#include "Code/Server/SocialLoginResult.h"

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {
namespace {

// The records here are filled by position and hold only strings, so a changed field order still
// compiles but sends values under the wrong keys.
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

// Shared by both providers, unlike the login bodies; it carries playerId in place of language.
struct RefreshBody {
    std::string accessToken;
    std::string email;
    std::string identityProvider;
    std::string authorizationCode;
    std::string appleUserId;
    std::string playerId;

    ZUV_RECORD(RefreshBody, accessToken, email, identityProvider, authorizationCode, appleUserId, playerId)
};

}  // namespace

std::string SocialLoginResult::AvoidSendingAnEmptyValue(const std::string& value) {
    return value.empty() ? std::string("-") : value;
}

// The comparison is by exact text, case included: "apple" matches neither branch and yields the
// empty text. Inside a branch the provider is never empty, so identityProvider is never "-".
std::string SocialLoginResult::GetLoginJson() const {
    if (provider == APPLE)
        return Engine::Json::ToJson(
            AppleLoginBody{AvoidSendingAnEmptyValue(accessToken), AvoidSendingAnEmptyValue(email),
                           AvoidSendingAnEmptyValue(provider), AvoidSendingAnEmptyValue(authorizationCode),
                           AvoidSendingAnEmptyValue(appleUserId), AvoidSendingAnEmptyValue(language)});
    if (provider == GOOGLE)
        return Engine::Json::ToJson(
            GoogleLoginBody{AvoidSendingAnEmptyValue(accessToken), AvoidSendingAnEmptyValue(email),
                            AvoidSendingAnEmptyValue(provider), AvoidSendingAnEmptyValue(language)});
    return std::string();
}

std::string SocialLoginResult::GetRefreshJson() const {
    if (provider == APPLE)
        return Engine::Json::ToJson(
            RefreshBody{AvoidSendingAnEmptyValue(accessToken), AvoidSendingAnEmptyValue(email),
                        AvoidSendingAnEmptyValue(provider), AvoidSendingAnEmptyValue(authorizationCode),
                        AvoidSendingAnEmptyValue(appleUserId), AvoidSendingAnEmptyValue(playerId)});
    // The two Apple-only fields are literal empty texts that bypass the filler, so a Google
    // refresh holds "" there and not "-".
    if (provider == GOOGLE)
        return Engine::Json::ToJson(
            RefreshBody{AvoidSendingAnEmptyValue(accessToken), AvoidSendingAnEmptyValue(email),
                        AvoidSendingAnEmptyValue(provider), "", "", AvoidSendingAnEmptyValue(playerId)});
    return std::string();
}

}  // namespace VEDErire
