#pragma once

#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

namespace ServerPlayerCallsJson {
struct UserLoginResult;
}

// Temporary signing credentials of the gateway's identity service. Secrets: never logged.
struct Credentials {
    std::string AccessKeyId;
    std::string Expiration;
    std::string SecretKey;
    std::string SessionToken;

    // No key to sign with: the transport sends no signed request.
    bool IsEmpty() const { return AccessKeyId.empty() && SecretKey.empty() && SessionToken.empty(); }
    bool operator==(const Credentials&) const = default;

    ZUV_RECORD(Credentials, AccessKeyId, Expiration, SecretKey, SessionToken)
};

// One signed-in session, as the server hands it out and as the local store keeps it.
struct ServerSessionData {
    VEDErire::Credentials Credentials;
    std::string playerId;
    std::string Auth;
    std::string SessionId;
    std::string identityProvider;  // "Google", "Apple"; empty for the app's own accounts
    std::string Expiration;
    std::string RefreshToken;

    ServerSessionData() = default;
    // From a sign-in reply; identityProvider and Expiration stay empty.
    explicit ServerSessionData(const ServerPlayerCallsJson::UserLoginResult& reply);

    // Nothing in it: no session yet (the record the store gives before the first sign-in).
    bool IsEmpty() const;
    bool operator==(const ServerSessionData&) const = default;

    ZUV_RECORD(ServerSessionData, Credentials, playerId, Auth, SessionId, identityProvider, Expiration,
               RefreshToken)
};

// The downloaded key pair of the app's own first-launch calls; both values enciphered.
struct IAMAccess {
    std::string ACCESS_KEY;
    std::string SECRET_KEY;

    bool operator==(const IAMAccess&) const = default;

    ZUV_RECORD(IAMAccess, ACCESS_KEY, SECRET_KEY)
};

}  // namespace VEDErire
