#include "Code/Server/ServerGameHistoryCalls.h"

#include <optional>
#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

ServerGameHistoryCalls::ServerGameHistoryCalls(ServerDataManager* manager)
    : m_serverDataManager(manager), zuvManager(ZUVManager::Instance()) {
    if (zuvManager) dataManager = zuvManager->GetDataManager();
}

ServerGameHistoryCalls::~ServerGameHistoryCalls() = default;

void ServerGameHistoryCalls::SetGameDates(MatchEndDataList& list) {
    for (MatchEndData& match : list.items) {
        const std::string& updated = match.updated;
        // The fraction of the seconds and the zone are cut off.
        const std::string shown = updated.substr(0, updated.find('.'));
        match.gameDate = InvariantText::ToDate(shown).value_or(Engine::DateTime::MinValue());
    }
}

void ServerGameHistoryCalls::RefreshGamesHistory(HistoryCallback callback, std::string callbackId,
                                                 bool skipCheckConnection, std::string customGameId) {
    ZUVManager* host = ZUVManager::Instance();
    if (!host) {
        Engine::Debug::LogError(
            "ServerGameHistoryCalls: no app manager runs the history request; it is dropped");
        if (callback) callback(false, callbackId);
        return;
    }
    host->StartRoutine("RefreshGamesHistory", HistoryRoutine(std::move(callback), std::move(callbackId),
                                                             skipCheckConnection, std::move(customGameId)));
}

Engine::Routine ServerGameHistoryCalls::HistoryRoutine(HistoryCallback callback, std::string callbackId,
                                                       bool skipCheckConnection, std::string customGameId) {
    const std::weak_ptr<int> alive = m_alive;
    ServerDataManager* server = m_serverDataManager;
    const std::string base = server ? server->BASE_API_URL() : std::string();
    auto fail = [callback, callbackId] {
        if (callback) callback(false, callbackId);
        Log::Show("ERROR GETTING GAME HISTORY", Log::LogType::ERROR);
    };
    if (base.empty()) {
        fail();
        co_return;
    }
    auto answered = std::make_shared<bool>(false);
    ServerDataManager::ResultCallback onReply = [this, alive, answered, callback, callbackId,
                                                 fail](const std::string& reply) {
        *answered = true;
        if (alive.expired()) return;
        std::optional<MatchEndDataList> list = reply == ServerDataManager::ERROR
                                                   ? std::nullopt
                                                   : Engine::Json::FromJson<MatchEndDataList>(reply);
        if (!list) {
            // The reply itself is not logged.
            if (reply != ServerDataManager::ERROR)
                Log::Show("ServerGameHistoryCalls: the history reply could not be read", Log::LogType::ERROR);
            fail();
            return;
        }
        SetGameDates(*list);
        DataManager* data = dataManager ? dataManager : (zuvManager ? zuvManager->GetDataManager() : nullptr);
        if (data) data->SetMatchHistory(std::move(*list));
        if (callback) callback(true, callbackId);
    };
    Engine::Routine get = server->AWSGet(base + "player/matches/", std::move(onReply), {}, {},
                                         skipCheckConnection, {}, std::move(customGameId), false, true, 0);
    co_await std::move(get);
    if (alive.expired() || *answered) co_return;
    // A repeated call, no session or maintenance: the caller still hears of it once.
    Log::Show("ServerGameHistoryCalls: the history request gave no answer", Log::LogType::WARNING);
    fail();
}

}  // namespace VEDErire
