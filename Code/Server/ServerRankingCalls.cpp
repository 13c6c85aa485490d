/*
 * Fetches the league ranking, the season metadata and the season-end award, and reports each
 * result through the caller's callback. A public call starts a routine on the app, and when that
 * cannot start it reports the failure itself. The ranking is stored in DataManager before success
 * is reported, while the other two records are only lent to the callback. Each request shares an
 * answered flag with its handlers, so one that ends in silence is still reported as a failure. The
 * routines hold a weak pointer to m_alive and check it after a wait before they touch the object.
 */
#include "Code/Server/ServerRankingCalls.h"

#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/LeagueRecords.h"
#include "Code/Core/Log.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/EndpointReply.h"
#include "Code/Server/ServerDataManager.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"

namespace VEDErire {
namespace {

constexpr const char* ERROR_TEXT = ServerDataManager::ERROR;

// Gives nullopt both for the text ERROR and for a reply that cannot be read. A caller that needs
// to tell the two apart has to compare the reply itself, as RankingRoutine does.
template <class T>
std::optional<T> Read(const std::string& reply, const char* what) {
    return Endpoint::ReadRecordUnlessError<T>(reply, "ServerRankingCalls", what);
}

// One record for a callback that takes a pointer to it; nullptr, after the failure line, when the
// request fails, its reply cannot be read or no answer comes.
template <class T>
Engine::Routine FetchRecord(std::weak_ptr<int> alive, ServerDataManager* server, std::string url,
                            std::string gameId, bool skipBlockedCall, const char* what, const char* failure,
                            std::function<void(const T*)> callbackFunction) {
    // Shared with the reply handler, so the code after the wait can tell whether an answer came.
    // The texts what and failure are kept as bare pointers across that wait, so they must be
    // string literals or live as long.
    auto answered = std::make_shared<bool>(false);
    auto fail = [callbackFunction, failure] {
        Log::Show(failure, Log::LogType::ERROR);
        if (callbackFunction) callbackFunction(nullptr);
    };
    if (!server || url.empty()) {
        fail();
        co_return;
    }
    ServerDataManager::ResultCallback onReply = [alive, answered, callbackFunction, fail,
                                                 what](const std::string& reply) {
        *answered = true;
        if (alive.expired()) return;
        std::optional<T> record = Read<T>(reply, what);
        if (!record) return fail();
        // The pointer refers to a local record and is valid only during the callback; a caller
        // that needs the data later must copy it.
        if (callbackFunction) callbackFunction(&*record);
    };
    // No error or blocked handler is passed. A request that ends without a reply leaves answered
    // false and reaches fail() below.
    Engine::Routine get = server->AWSGet(std::move(url), std::move(onReply), {}, {}, false, {},
                                         std::move(gameId), skipBlockedCall, true, 0);
    co_await std::move(get);
    if (alive.expired() || *answered) co_return;
    Log::Show(std::string("ServerRankingCalls: the ") + what + " request gave no answer",
              Log::LogType::WARNING);
    fail();
}

}  // namespace

ServerRankingCalls::ServerRankingCalls(ServerDataManager* manager)
    : m_serverDataManager(manager), zuvManager(ZUVManager::Instance()) {
    if (zuvManager) dataManager = zuvManager->GetDataManager();
}

// Destroying m_alive expires the weak pointers held by routines in flight, which then leave this
// object alone.
ServerRankingCalls::~ServerRankingCalls() = default;

// ---------------------------------------------------------------- helpers

DataManager* ServerRankingCalls::Data() const {
    return Endpoint::Data(dataManager);
}

std::string ServerRankingCalls::Url(const char* path) const {
    return Endpoint::Url(m_serverDataManager, path);
}

// False means the routine was not started, so none of its handlers will run and the calling method
// has to answer the callback.
bool ServerRankingCalls::Start(const char* name, Engine::Routine routine) {
    return Endpoint::StartOnApp("ServerRankingCalls", name, std::move(routine));
}

// Without an error manager the error is built from its bare keys, so the caller gets an error in
// either case.
FullLocalizedError ServerRankingCalls::NoAnswerError() const {
    ZUVManager* app = ZUVManager::Instance();
    ErrorManager* errors = app ? app->GetErrorManager() : nullptr;
    return errors ? errors->GetError(ErrorManager::NO_NETWORK_CONNECTION)
                  : FullLocalizedError{ErrorManager::GENERAL_ERROR_KEY, ErrorManager::NO_NETWORK_CONNECTION};
}

FullLocalizedError ServerRankingCalls::UnreadableReplyError() const {
    ZUVManager* app = ZUVManager::Instance();
    ErrorManager* errors = app ? app->GetErrorManager() : nullptr;
    return errors ? errors->GetError(std::string()) : FullLocalizedError{ErrorManager::GENERAL_ERROR_KEY, {}};
}

// With several games but no data manager or no selected game, the general app id is used. With a
// single game and no settings, the result is an empty string.
std::string ServerRankingCalls::GetGameId() const {
    ZUVManager* app = ZUVManager::Instance();
    const SO_VedErireSettings* settings = app ? app->Settings() : nullptr;
    if (app && app->IsMultiGames()) {
        const DataManager* data = Data();
        const GameConfig* game = data ? data->CurrentGameConfig() : nullptr;
        return game ? game->GameID : std::string(GamesConfig::APP_GENERAL_GAME_ID);
    }
    return settings ? settings->Value.GameID : std::string();
}

// The custom id is returned as it is, even when empty, for a game-only league or once a game is
// selected. Otherwise it is ignored: with no game selected in a multi-game app, a custom id "X"
// still gives SOLITAIRE_GAME_ID.
std::string ServerRankingCalls::RankingGameId(bool isOnlyGameLeague, const std::string& customGameId) const {
    const DataManager* data = Data();
    if (isOnlyGameLeague || (data && data->IsGameSelected())) return customGameId;
    ZUVManager* app = ZUVManager::Instance();
    if (app && app->IsMultiGames()) return GamesConfig::SOLITAIRE_GAME_ID;
    const SO_VedErireSettings* settings = app ? app->Settings() : nullptr;
    return settings ? settings->Value.GameID : std::string();
}

// ---------------------------------------------------------------- ranking

void ServerRankingCalls::GetRanking(RankingCallback callbackFunction, bool m_isReal, bool isOnlyGameLeague,
                                    BlockedCallback callbackBlocked, std::string customGameId) {
    std::string gameId = RankingGameId(isOnlyGameLeague, customGameId);
    // The callback is copied into the routine and not moved, because it is still needed here if
    // the start fails.
    if (!Start("GetRanking",
               RankingRoutine(callbackFunction, m_isReal, std::move(callbackBlocked), std::move(gameId))) &&
        callbackFunction)
        callbackFunction(NoAnswerError());
}

Engine::Routine ServerRankingCalls::RankingRoutine(RankingCallback callbackFunction, bool isReal,
                                                   BlockedCallback callbackBlocked, std::string gameId) {
    const std::weak_ptr<int> alive = m_alive;
    ServerDataManager* server = m_serverDataManager;
    std::string url = Url("leagues/ranking");
    if (!server || url.empty()) {
        Log::Show("ERROR GETTING RANKING", Log::LogType::ERROR);
        if (callbackFunction) callbackFunction(NoAnswerError());
        co_return;
    }
    // Exactly one of the three answers reaches the caller.
    auto answered = std::make_shared<bool>(false);
    ServerDataManager::ResultCallback onReply = [this, alive, answered, callbackFunction,
                                                 isReal](const std::string& reply) {
        *answered = true;
        if (alive.expired()) return;
        std::optional<RankingData> ranking = Read<RankingData>(reply, "ranking");
        if (!ranking) {
            Log::Show("ERROR GETTING RANKING", Log::LogType::ERROR);
            // ERROR means that the request itself failed, while any other text here is a reply
            // that came but could not be read.
            if (callbackFunction)
                callbackFunction(reply == ERROR_TEXT ? NoAnswerError() : UnreadableReplyError());
            return;
        }
        // The countdown in milliseconds is turned into a fixed end time, which stays right however
        // late it is read: 90000 received at 12:00:00 UTC gives 12:01:30.
        ranking->endDate =
            Engine::DateTime::UtcNow().AddMilliseconds(static_cast<double>(ranking->countdown));
        if (DataManager* data = Data()) data->SetRanking(std::move(*ranking), isReal);
        if (callbackFunction) callbackFunction(std::nullopt);
    };
    ServerDataManager::ErrorCallback onError;
    // This handler uses only its own copies and no member, so it needs no alive test.
    if (callbackFunction)
        onError = [answered, callbackFunction](const FullLocalizedError& error) {
            *answered = true;
            callbackFunction(error);
        };
    // The flag is set even without a blocked callback, so a dropped repeat is not reported below
    // as a missing answer.
    ServerDataManager::BlockedCallback onBlocked = [answered, callbackBlocked] {
        *answered = true;
        if (callbackBlocked) callbackBlocked();
    };
    const std::string query = std::string(PLAYERS_LIMIT_QUERY) + (isReal ? "&currency=eur" : "&currency=gg");
    Engine::Routine get = server->AWSGet(std::move(url), std::move(onReply), query, std::move(onError), false,
                                         std::move(onBlocked), std::move(gameId), false, true, 0);
    co_await std::move(get);
    if (alive.expired() || *answered) co_return;
    // No session or maintenance: nothing is stored, and the caller still hears of it once.
    Log::Show("ServerRankingCalls: the ranking request gave no answer", Log::LogType::WARNING);
    if (callbackFunction) callbackFunction(NoAnswerError());
}

// ---------------------------------------------------------------- league metadata and award

void ServerRankingCalls::GetDataLeagues(LeaguesCallback callbackFunction) {
    if (!Start("GetDataLeagues", DataLeaguesRoutine(callbackFunction)) && callbackFunction)
        callbackFunction(nullptr);
}

Engine::Routine ServerRankingCalls::DataLeaguesRoutine(LeaguesCallback callbackFunction) {
    // The metadata is asked for on every visit of the league screens: no duplicate guard.
    Engine::Routine fetch =
        FetchRecord<LeaguesData>(m_alive, m_serverDataManager, Url("leagues/getCurrentMetadata"), GetGameId(),
                                 true, "league metadata", "ERROR GETTING LEAGUES DATA", callbackFunction);
    co_await std::move(fetch);
}

void ServerRankingCalls::GetRankingEnd(RankingEndCallback callbackFunction) {
    if (!Start("GetRankingEnd", RankingEndRoutine(callbackFunction)) && callbackFunction)
        callbackFunction(nullptr);
}

Engine::Routine ServerRankingCalls::RankingEndRoutine(RankingEndCallback callbackFunction) {
    // The award request names no game and, unlike the metadata, leaves the guard against repeated
    // calls in place.
    Engine::Routine fetch =
        FetchRecord<RankingEndData>(m_alive, m_serverDataManager, Url("player/rank/end/award"), {}, false,
                                    "season-end award", "ERROR GETTING RANKING END DATA", callbackFunction);
    co_await std::move(fetch);
}

}  // namespace VEDErire
