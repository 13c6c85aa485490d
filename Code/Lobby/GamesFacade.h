#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/Core/TournamentRecords.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

class ServerDataManager;

// The model behind the my-games lists: loads the match history, the challenges waiting for the
// player, the active tournament turns and the tournament history at once, and when all four
// have answered files them into three sections (your turn, in progress, finished), each newest
// first.
class GamesFacade {
public:
    static constexpr const char* GAMES_HISTORY_CALLBACK_ID = "gamesHistory";
    static constexpr const char* CHALLENGE_TURNS_CALLBACK_ID = "challengeTurns";
    static constexpr const char* ACTIVE_TURNS_CALLBACK_ID = "activeTurns";
    static constexpr const char* TURNS_HISTORY_CALLBACK_ID = "tournamentsHistory";

    // An entry of a section: the filed record itself (a MatchEndData or a TournamentEndData).
    // Records are shared, so a list replaced by a later load does not take entries from under a
    // screen that still shows them.
    using Entry = std::shared_ptr<GameEndData>;
    using Matches = std::vector<std::shared_ptr<MatchEndData>>;
    using Tournaments = std::vector<std::shared_ptr<TournamentEndData>>;
    using Section = std::vector<Entry>;
    using DataUpdatedEvent = Engine::Event<bool>;

    explicit GamesFacade(ServerDataManager* server);
    ~GamesFacade();
    GamesFacade(const GamesFacade&) = delete;
    GamesFacade& operator=(const GamesFacade&) = delete;

    // Raised with true when the sections have been rebuilt.
    DataUpdatedEvent OnGameDataUpdated;

    // After a network check, starts the four loads for the game; offline nothing is loaded, no
    // event is raised, and only `offline` (when given) hears of it, so a caller can release what
    // it holds up for the answer.
    void GetAllData(const std::string& gameId, std::function<void()> offline = {});
    // One load has answered, successfully or not; the fourth rebuilds the sections.
    void OnGetAllGamesData(bool success, const std::string& callbackId);

    // Kept by the endpoint families when a load succeeds.
    void SetMatchHistoryData(MatchEndDataList list);
    void SetChallengeData(MatchEndDataList list);
    void SetTournamentsActiveTourns(TournamentEndDataList list);
    void SetTournamentHistoryData(TournamentEndDataList list);
    const Matches& MatchHistoryData() const { return m_matchHistoryData; }
    const Matches& ChallengeData() const { return m_challengeData; }
    const Tournaments& ActiveTournaments() const { return m_activeTournament; }
    const Tournaments& TournamentHistoryData() const { return m_tournamentHistoryData; }

    // Rebuilds the three sections from the kept lists.
    void CreateEndData();
    // Takes that record (the same object, not an equal one) out of the challenges and rebuilds
    // your turn; the other sections and the event are left alone.
    void RemoveChallenge(const MatchEndData& match);

    bool ExistGameEndDataOf(GameSectionType type) const;
    int GetLengthSection(GameSectionType type) const;
    // The section's entries; null when it is missing or empty.
    const Section* GetGameEndDatasBy(GameSectionType type) const;
    const Section& YourTurn() const { return m_yourTurnData; }
    const Section& InProgress() const { return m_inProgressData; }
    const Section& Finished() const { return m_finishedData; }

    // Which loads of the current batch have answered.
    const std::map<std::string, bool>& ReceivedDataCallbacks() const { return m_receivedDataCallbacks; }

private:
    void CreateYourTurn();

    Matches m_matchHistoryData;
    Matches m_challengeData;
    Tournaments m_activeTournament;
    Tournaments m_tournamentHistoryData;
    ServerDataManager* m_serverManager;
    std::map<std::string, bool> m_receivedDataCallbacks;
    std::map<GameSectionType, Section> m_gameEndDatas;
    Section m_yourTurnData;
    Section m_inProgressData;
    Section m_finishedData;
    // Callbacks of loads in flight check this before touching the facade.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
