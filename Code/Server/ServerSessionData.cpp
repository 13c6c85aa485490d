/*
 * Builds a session record from a sign-in reply and tells a filled record from a blank one.
 */
#include "Code/Server/ServerSessionData.h"

#include "Code/Server/ServerPlayerCallsJson.h"

namespace VEDErire {

ServerSessionData::ServerSessionData(const ServerPlayerCallsJson::UserLoginResult& reply)
    : Credentials(reply.Credentials),
      playerId(reply.PlayerId),
      Auth(reply.Auth),
      SessionId(reply.SessionId),
      RefreshToken(reply.RefreshToken) {}

bool ServerSessionData::IsEmpty() const {
    // Credentials.IsEmpty() leaves out its own Expiration, so that field is tested separately.
    return Credentials.IsEmpty() && Credentials.Expiration.empty() && playerId.empty() && Auth.empty() &&
           SessionId.empty() && identityProvider.empty() && Expiration.empty() && RefreshToken.empty();
}

}  // namespace VEDErire
