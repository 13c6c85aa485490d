#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BackEnd/Store/Database.h"

namespace BackEnd {

// A tournament the lobby lists, from the start-up files: what a turn costs, what each position
// pays, and the rivals whose scores are on the board from the start.
struct TournamentOffer {
    struct Prize {
        int position = 0;
        std::int64_t amountCents = 0;
    };
    struct Rival {
        std::string nickname;
        double score = 0;
    };

    std::string id;
    std::string gameId;
    std::string type = "tournament";
    std::string name;
    std::string rules;
    bool practice = true;  // paid and paying in practice money, else real money
    std::int64_t feeCents = 0;
    int maxPlayers = 0;  // 0: no limit
    // The tournament runs from the start of the day it is asked on, for this many days.
    int daysOpen = 3;
    std::vector<Prize> prizes;
    std::vector<Rival> rivals;
};

struct TurnRecord {
    std::string id;
    std::string tournamentId;
    std::string playerId;
    std::string token;
    std::string tokenDate;  // round-trip date text
    bool started = false;
    bool ended = false;
    double score = 0;
    std::int64_t createdAt = 0;
};

// One line of a tournament's board: a player's best ended turn.
struct Standing {
    std::string playerId;
    std::string nickname;
    double score = 0;
};

// The turns of the tournaments. A turn's fee is charged in the transaction that makes the turn;
// its end is kept once, so a repeated end changes nothing.
class TournamentStore {
public:
    enum class Outcome { Ok, NotFound, NotStarted, Ended, NoFunds, Failed };

    explicit TournamentStore(Database& db) : m_db(db) {}
    bool Prepare();

    Outcome CreateTurn(const std::string& playerId, const TournamentOffer& offer, std::int64_t now,
                       TurnRecord& out);
    Outcome StartTurn(const std::string& playerId, const std::string& tournamentId,
                      const std::string& turnId);
    // A running score of a started turn.
    Outcome AddScore(const std::string& playerId, const std::string& tournamentId, const std::string& turnId,
                     double score);
    // The first end keeps the score; a later one answers the kept turn.
    Outcome EndTurn(const std::string& playerId, const std::string& tournamentId, const std::string& turnId,
                    double score, std::int64_t now, TurnRecord& out);
    std::optional<TurnRecord> Find(const std::string& playerId, const std::string& tournamentId,
                                   const std::string& turnId);
    // The players' best ended turns, best first; players with no ended turn are not on it.
    std::vector<Standing> Standings(const std::string& tournamentId);
    // How many players have a turn in it.
    std::int64_t Players(const std::string& tournamentId);

private:
    Database& m_db;
};

}  // namespace BackEnd
