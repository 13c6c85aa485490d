#pragma once

#include <string>

namespace VEDErire {

class UIManager;
class ViewsManager;
class ZUVManager;
struct FullLocalizedError;
struct MatchEndData;

// What the player sees once the lobby is back after a game: each restorer waits for the server's
// end-of-game answer and opens its screen. The work starts in the constructor; the creator keeps
// the restorer and calls ClearEvents before it drops it.
class RestoreFrom {
public:
    explicit RestoreFrom(ZUVManager* manager);
    virtual ~RestoreFrom() = default;
    RestoreFrom(const RestoreFrom&) = delete;
    RestoreFrom& operator=(const RestoreFrom&) = delete;

    virtual std::string Kind() const = 0;
    // Removes the restorer's handlers.
    virtual void ClearEvents() {}

protected:
    // The lobby's widgets redraw the player and the balances; the player's data is asked again.
    virtual void CommonTask();

    ZUVManager* zuvManager = nullptr;
    UIManager* uiManager = nullptr;
    ViewsManager* viewsManager = nullptr;
};

// After a match: the match result, once the server has answered the end of the match.
class RestoreFromVersus final : public RestoreFrom {
public:
    explicit RestoreFromVersus(ZUVManager* manager);
    ~RestoreFromVersus() override;
    std::string Kind() const override { return "RestoreFromVersus"; }
    void ClearEvents() override;

private:
    void GoToMatchResult(const MatchEndData* matchEndData);
    void LoadResultView(const MatchEndData* matchEndData);
    bool m_listening = false;
};

// After a tournament turn: the tournament result, or the critical error and then the lobby.
class RestoreFromTournament final : public RestoreFrom {
public:
    explicit RestoreFromTournament(ZUVManager* manager);
    ~RestoreFromTournament() override;
    std::string Kind() const override { return "RestoreFromTournament"; }
    void ClearEvents() override;

private:
    void TournamentTurnFinished();
    void LoadTournamentResultView(bool errorWhilePlayingGame);
    void OnError(const FullLocalizedError& error);
    void GoBackToHome();
};

// After a game's interactive tutorial, or whenever no real game was played: the play page.
class RestoreFromInteractiveTutorial final : public RestoreFrom {
public:
    explicit RestoreFromInteractiveTutorial(ZUVManager* manager);
    std::string Kind() const override { return "RestoreFromInteractiveTutorial"; }

private:
    void LoadLayoutPlay();
};

}  // namespace VEDErire
