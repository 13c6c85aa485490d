#pragma once

#include <cstdint>
#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The identity provider's part of a sign-in reply. The transport keeps the last one; it is a
// record of its own so that the sign-in replies can carry it without the transport's header.
struct AuthenticationResult {
    std::string AccessToken;
    int32_t ExpiresIn = 0;
    std::string IdToken;
    std::string RefreshToken;
    std::string TokenType;

    bool operator==(const AuthenticationResult&) const = default;

    ZUV_RECORD(AuthenticationResult, AccessToken, ExpiresIn, IdToken, RefreshToken, TokenType)
};

}  // namespace VEDErire
