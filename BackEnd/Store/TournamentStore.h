#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/Ledger.h"
#include "BackEnd/Store/ScoreRange.h"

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
    // The tournament runs in periods of this many days, counted from the Unix epoch; each period's
    // board pays its prizes once the period is over.
    int daysOpen = 3;
    std::vector<Prize> prizes;
    std::vector<Rival> rivals;
    ScoreRange scores;  // what its game can score

    std::int64_t PeriodSeconds() const { return std::int64_t{daysOpen} * 24 * 3600; }
    std::int64_t PeriodAt(std::int64_t unixSeconds) const {
        const std::int64_t length = PeriodSeconds();
        return unixSeconds >= 0 ? unixSeconds / length : -((-unixSeconds + length - 1) / length);
    }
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

// One line of a tournament's board: a rival of the start-up file or a player's best ended turn.
struct Standing {
    std::string playerId;
    std::string nickname;
    double score = 0;
    bool rival = false;
    std::string turnId;  // the best turn's; empty for a rival
};

// The turns of the tournaments. A turn's fee is a movement of the ledger written in the
// transaction that makes the turn; its end is kept once, so a repeated end changes nothing. A
// period's prizes are movements under "tournament:<id>:<period>:<player>", paid with the record of
// the settled period, so a period pays once, also when its settlement is tried again.
class TournamentStore {
public:
    enum class Outcome { Ok, NotFound, NotStarted, Ended, NoFunds, OutOfRange, Failed };

    explicit TournamentStore(Database& db) : m_db(db), m_ledger(db) {}
    bool Prepare();

    Outcome CreateTurn(const std::string& playerId, const TournamentOffer& offer, std::int64_t now,
                       TurnRecord& out);
    Outcome StartTurn(const std::string& playerId, const std::string& tournamentId,
                      const std::string& turnId);
    // A running score of a started turn, within the tournament's range.
    Outcome AddScore(const std::string& playerId, const TournamentOffer& offer, const std::string& turnId,
                     double score);
    // The first end keeps the score; a later one answers the kept turn.
    Outcome EndTurn(const std::string& playerId, const TournamentOffer& offer, const std::string& turnId,
                    double score, std::int64_t now, TurnRecord& out);
    std::optional<TurnRecord> Find(const std::string& playerId, const std::string& tournamentId,
                                   const std::string& turnId);
    // The player's turn of that id in any tournament.
    std::optional<TurnRecord> FindTurn(const std::string& playerId, const std::string& turnId);
    // The board of one period: the rivals and the best turn of each player that ended a turn in it,
    // best first; at equal scores the rivals, then the earlier turn.
    std::vector<Standing> Board(const TournamentOffer& offer, std::int64_t period);
    // How many players have a turn in it.
    std::int64_t Players(const std::string& tournamentId);

    // Pays the prizes of every period before `now`'s whose board has players and that is not settled.
    bool SettleEndedPeriods(const TournamentOffer& offer, std::int64_t now);

private:
    bool SettlePeriod(const TournamentOffer& offer, std::int64_t period, std::int64_t now);

    Database& m_db;
    Ledger m_ledger;
};

}  // namespace BackEnd
