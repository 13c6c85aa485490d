/*
 * Keeps the latest score of a match, stamped with the current time and the player's id, which must
 * be set before AddScore().
 */
#include "Code/Core/Storage/PlayerMatchScore.h"

#include <cstdint>

#include "Engine/Core/DateTime.h"

namespace VEDErire {

void PlayerMatchScore::AddScore(float newScore) {
    PlayerScore score;
    score.T = GetUtcTimeStamp();
    score.S = newScore;
    score.P = PlayerId;
    if (Scores.empty()) {
        Scores.push_back(std::move(score));
    } else {
        // A later score replaces the first entry, so repeated calls never lengthen the list.
        Scores[0] = std::move(score);
    }
}

void PlayerMatchScore::Reset() {
    PlayerId.clear();
    MatchId.clear();
    TournamentId.clear();
    TurnId.clear();
    TournamentType.clear();
    CurrentSeed = 0;
    OldSeed = 0;
    Scores.clear();
}

std::vector<Score> PlayerMatchScore::GetScores() const {
    return std::vector<Score>(Scores.begin(), Scores.end());
}

std::string PlayerMatchScore::GetUtcTimeStamp() {
    const int64_t ticks = Engine::DateTime::UtcNow().ticks - Engine::DateTime::UNIX_EPOCH_TICKS;
    const int64_t unit = Engine::DateTime::TICKS_PER_MILLISECOND;
    // Floor division first, so that the rounding below also holds before 1970.
    int64_t millis = ticks / unit;
    int64_t rest = ticks % unit;
    // C++ division truncates toward zero: -0.25 ms gives 0 with a negative rest, corrected here to
    // -1 and 0.75.
    if (rest < 0) {
        rest += unit;
        --millis;
    }
    // An exact half goes to the even neighbour: 7.5 becomes 8, and 8.5 stays 8.
    if (rest * 2 > unit || (rest * 2 == unit && millis % 2 != 0)) ++millis;
    return std::to_string(millis);
}

}  // namespace VEDErire
