#include "Code/Lobby/PlayFacade.h"

#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"

namespace VEDErire {

void PlayFacade::GetPlayData() {
    ServerPlayerCalls* calls = m_server ? m_server->playerCalls() : nullptr;
    if (!calls) {
        DataUpdated.Invoke(false);
        return;
    }
    calls->GetUserGame([this](bool success, const std::string&) { DataUpdated.Invoke(success); }, "playData");
}

}  // namespace VEDErire
