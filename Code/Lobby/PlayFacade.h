#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Lobby/PlayModes/MatchesAndTournamentsFactory.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

class IMessage;
class ServerDataManager;
class WebsocketsWrapper;

// The play tab's data source: the game's bets (from the player record) and its active tournaments,
// loaded in two parts, filed into sections by the factory and announced through DataUpdated. Every
// match and tournament turn ends with one reload.
class PlayFacade {
public:
    using UpdatedEvent = Engine::Event<bool>;
    using CodeCallback = std::function<void(bool success, std::shared_ptr<TournamentModeData> record)>;

    static constexpr const char* MATCHES_CALLBACK_ID = "matches";
    static constexpr const char* TOURNAMENTS_CALLBACK_ID = "tournaments";

    explicit PlayFacade(ServerDataManager* server);
    ~PlayFacade();
    PlayFacade(const PlayFacade&) = delete;
    PlayFacade& operator=(const PlayFacade&) = delete;

    // True: the sections are ready to be drawn; false: a part failed to load.
    UpdatedEvent DataUpdated;
    // The factory's section map itself (not a copy); empty until a part has arrived.
    PlaySections SectionsData;

    // Both parts again; the outcome arrives on DataUpdated.
    void GetPlayData();
    // The bets of a player record replace the match sections; notify raises DataUpdated(true).
    void AddMatches(std::vector<BetDefinition> bets, bool notify);
    // The active tournaments replace the Tournaments and Events sections; a list without items
    // changes nothing.
    void AddTournaments(TournamentList list, bool notify);
    // What both requests of GetPlayData report to.
    void OnGetAllPlayData(bool success, const std::string& callbackId);
    // The tournament or event of a typed code joins its section: callback(true, record), then
    // DataUpdated(true); otherwise callback(false, none) and nothing changes.
    void AddTournamentCode(const std::string& code, CodeCallback callback);

    std::string GetTopicId(const std::string& betId) const;
    // The record of the first All competitions mode of that onboarding order, or none.
    std::shared_ptr<PlayBaseModeData> GetOnboardingPlayModeData(int onboardingOrder) const;
    // The callback runs once per part that arrives; answers how many parts a load waits for.
    int SetLoadingBarCallback(std::function<void()> callback);
    void RemoveLoadingBarCallback();
    void InitialDataLoaded(bool success);

    // The reload after a game: armed at every game start, run by the first end that follows.
    void OnGameStart();
    void OnGameFinished(const MatchEndData* matchEndData);
    void TournamentTurnFinished();
    void GetPlayDataAfterGameEnd();

    // A reload on every pushed tournament change, while the push channel is connected. Nothing
    // starts it today: the triggers above are enough.
    void InitWebSockets();
    void OnSocketConnected();
    void OnSocketDisconnected();
    void RefreshFromSocket(const IMessage& message);

    ServerDataManager* server() const { return m_serverDataManager; }
    MatchesAndTournamentsFactory& Factory() { return m_factory; }
    const std::map<std::string, bool>& ReceivedParts() const { return m_receivedDataCallbacks; }

private:
    void ResetReceived();
    // The game the settings name now: the one whose bets a load brings.
    static std::string CurrentGameId();
    // One load asked again once the transport's repeat window is over.
    void AskAfterWindow(double seconds);
    void DropGameEndSubscriptions();
    WebsocketsWrapper* PushChannel() const;

    MatchesAndTournamentsFactory m_factory{SectionsData};
    ServerDataManager* m_serverDataManager;
    std::map<std::string, bool> m_receivedDataCallbacks;
    // When the last load was asked and when one last completed, on the real clock of the
    // transport's guard against a repeated call (which answers a repeat within its window never).
    std::optional<double> m_loadAsked;
    std::optional<double> m_loadCompleted;
    std::string m_loadGame;
    bool m_deferredAsk = false;
    std::function<void()> _loadingCallback;
    Engine::Event<>::Id m_gameStartId = 0;
    Engine::Event<const MatchEndData*>::Id m_matchFinishedId = 0;
    Engine::Event<>::Id m_turnFinishedId = 0;
    std::uint64_t m_tournChangeListener = 0;
    // Answers that arrive after the facade has gone find this expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
