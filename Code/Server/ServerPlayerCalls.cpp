#include "Code/Server/ServerPlayerCalls.h"

#include "Engine/Core/Log.h"

namespace VEDErire {

void ServerPlayerCalls::UserLogin(const std::string& /*user*/, const std::string& /*password*/) {
    Engine::Debug::Log(
        "ServerPlayerCalls: UserLogin asked for; the authentication endpoints are not built yet");
}

void ServerPlayerCalls::RefreshForBasicLogin() {
    Engine::Debug::Log(
        "ServerPlayerCalls: RefreshForBasicLogin asked for; the authentication endpoints are not built yet");
}

}  // namespace VEDErire
