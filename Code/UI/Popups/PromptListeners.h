#pragma once

#include <memory>

#include "Code/Core/LeagueRecords.h"
#include "Code/Server/Sockets/Message.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class WebsocketsWrapper;

// Listens for the server's request to show the rating prompt while the push channel is connected.
class ShowRatingListener {
public:
    explicit ShowRatingListener(WebsocketsWrapper* websocketsWrapper);
    ~ShowRatingListener();
    ShowRatingListener(const ShowRatingListener&) = delete;
    ShowRatingListener& operator=(const ShowRatingListener&) = delete;

    void RemoveAll();
    void OnWebSocketsConnected();
    void OnWebSocketsDisconnected();
    // Opens "Rating App", whatever the message holds.
    void ShowRating(const IMessage& message);

private:
    WebsocketsWrapper* Wrapper() const;
    WebsocketsWrapper* _websocketsWrapper;
    std::weak_ptr<const void> m_alive;
};

// Listens for the end of a league season and opens its result once the lobby is in portrait.
class EndRankingListener {
public:
    explicit EndRankingListener(WebsocketsWrapper* websocketsWrapper);
    ~EndRankingListener();
    EndRankingListener(const EndRankingListener&) = delete;
    EndRankingListener& operator=(const EndRankingListener&) = delete;

    void RemoveAll();
    void OnWebSocketsConnected();
    void OnWebSocketsDisconnected();
    void OnRankingEnd(const IMessage& message);
    // In portrait: true when "End Season" is the current popup already, else opens it (false).
    // Not in portrait: opens nothing (false).
    bool CheckOrientationAndOpenEndSeason(const RankingResultsData& data);

    bool IsWaiting() const { return static_cast<bool>(m_waiting); }

private:
    WebsocketsWrapper* Wrapper() const;
    Engine::Routine WaitForPortrait(RankingResultsData data, std::shared_ptr<bool> alive);

    WebsocketsWrapper* _websocketsWrapper;
    std::weak_ptr<const void> m_alive;
    Engine::RoutineHandle m_waiting;
    std::shared_ptr<bool> m_self = std::make_shared<bool>(true);
};

class BattleCupsListener;

// The pushed-message listeners of one lobby (rating, end of ranking, battle cups): made anew at
// each entry into the lobby (the old ones are removed first) and removed when the lobby drops its
// subscriptions.
class LobbyPromptListeners {
public:
    LobbyPromptListeners();
    ~LobbyPromptListeners();
    LobbyPromptListeners(const LobbyPromptListeners&) = delete;
    LobbyPromptListeners& operator=(const LobbyPromptListeners&) = delete;

    void Attach(WebsocketsWrapper* websocketsWrapper);
    void RemoveAll();

    ShowRatingListener* rating() const { return m_rating.get(); }
    EndRankingListener* ranking() const { return m_ranking.get(); }
    BattleCupsListener* battleCups() const { return m_battleCups.get(); }

private:
    std::unique_ptr<ShowRatingListener> m_rating;
    std::unique_ptr<EndRankingListener> m_ranking;
    std::unique_ptr<BattleCupsListener> m_battleCups;
    Engine::Event<>::Id m_unSubscribeId = 0;
};

}  // namespace VEDErire
