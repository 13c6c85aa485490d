#include "Code/Lobby/PlayFacade.h"

#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/Server/ServerTournamentCalls.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

void PlayFacade::GetPlayData() {
    ServerPlayerCalls* calls = m_server ? m_server->playerCalls() : nullptr;
    if (!calls) {
        DataUpdated.Invoke(false);
        return;
    }
    calls->GetUserGame([this](bool success, const std::string&) { DataUpdated.Invoke(success); }, "playData");
}

void PlayFacade::AddTournamentCode(const std::string& code, CodeCallback callback) {
    ServerTournamentCalls* calls = m_server ? m_server->tournamentCalls() : nullptr;
    if (!calls) {
        if (callback) callback(false, nullptr);
        return;
    }
    // The server answers with the record; the code goes into the path as one escaped segment.
    const std::weak_ptr<int> alive = m_alive;
    calls->GetTournamentByCode(code, [this, alive, callback](bool success, const std::string& reply) {
        if (alive.expired()) return;
        std::optional<CodeTournamentData> found;
        if (success) {
            std::string error;
            found = Engine::Json::FromJson<CodeTournamentData>(reply, &error);
            if (!found) Engine::Debug::LogError("PlayFacade: unreadable tournament of a code: " + error);
        }
        if (!found || found->item.id.empty()) {
            if (callback) callback(false, nullptr);
            return;
        }
        auto record = std::make_shared<TournamentModeData>(std::move(found->item));
        if (record->type.empty()) record->type = found->type;
        const PlaySectionType type = MatchesAndTournamentsFactory::SectionOf(*record);
        if (type == PlaySectionType::Events) record->SetupEventPrizes();
        std::shared_ptr<TournamentBaseMode> mode = MatchesAndTournamentsFactory::CreateTournament(record);
        if (!mode) {
            if (callback) callback(false, nullptr);
            return;
        }
        MatchesAndTournamentsFactory::Add(SectionsData, type, mode);
        // Kept with the lists, so that the section keeps it when the bets arrive again.
        m_tournaments.items.push_back(*record);
        DataUpdated.Invoke(true);
        if (callback) callback(true, record);
    });
}

}  // namespace VEDErire
