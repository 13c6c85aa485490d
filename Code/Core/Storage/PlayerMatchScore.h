#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One score with its time stamp.
struct Score {
    // UTC milliseconds since 1970-01-01 as decimal text.
    std::string T;
    float S = 0;

    ZUV_RECORD(Score, T, S)
};

struct PlayerScore : Score {
    std::string P;

    ZUV_RECORD(PlayerScore, T, S, P)
};

// The stored item "PlayerScore": the last score of the running match, kept so that it can be
// sent again after a restart.
struct PlayerMatchScore {
    std::string PlayerId;
    std::string MatchId;
    std::string TournamentId;
    std::string TurnId;
    std::string TournamentType;
    int CurrentSeed = 0;
    int OldSeed = 0;
    std::vector<PlayerScore> Scores;

    ZUV_RECORD(PlayerMatchScore, PlayerId, MatchId, TournamentId, TurnId, TournamentType, CurrentSeed,
               OldSeed, Scores)

    // Stamps the score now for PlayerId; replaces the first entry, so the list holds the latest.
    void AddScore(float newScore);
    void Reset();
    std::vector<Score> GetScores() const;

    // Engine::DateTime::UtcNow() in milliseconds since 1970, rounded half to even, as decimal text.
    static std::string GetUtcTimeStamp();
};

}  // namespace VEDErire
