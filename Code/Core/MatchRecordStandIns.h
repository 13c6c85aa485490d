#pragma once

// Stand-ins for the match records that the tournament records build on, until MatchRecords.h
// holds them under the same names (then this file goes, and its includers take MatchRecords.h).
// Only the fields and operations the tournament records use are here.

#include <cstdint>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/DateTime.h"

namespace VEDErire {

enum class PlaySectionType { Events = 0, Tournaments = 1, OneVsOne = 2, Training = 3, AllCompetitions = 4 };
enum class GameSectionType { yourTurn = 0, inProgress = 1, finished = 2 };

// A prize with the cups it gives.
struct PotPrize {
    AmountType prize;
    int32_t cups = 0;

    PotPrize() = default;
    PotPrize(AmountType prize_, int32_t cups_) : prize(std::move(prize_)), cups(cups_) {}
    bool operator==(const PotPrize&) const = default;

    ZUV_RECORD(PotPrize, prize, cups)
};

// The prizes of one finishing position.
struct PrizePosition {
    std::vector<PotPrize> prizes;
    int32_t position = 0;

    bool operator==(const PrizePosition&) const = default;

    ZUV_RECORD(PrizePosition, prizes, position)
};

// A player inside a match or a tournament.
struct Player {
    std::string id;
    float score = 0;
    std::string nickname;
    std::string video;
    std::string country;
    std::string avatarUrl;
    std::string result;
    std::string turnId;
    std::string status;
    int32_t position = 0;
    int32_t resultPosition = 0;
    int32_t totalStarsPayment = 0;
    int32_t cupsWon = 0;
    int32_t realCupsWon = 0;
    int32_t fakeCupsWon = 0;
    int32_t realCupsHost = 0;
    int32_t fakeCupsHost = 0;
    std::vector<AmountType> earnings;

    bool operator==(const Player&) const = default;

    ZUV_RECORD(Player, id, score, nickname, video, country, avatarUrl, result, turnId, status, position,
               resultPosition, totalStarsPayment, cupsWon, realCupsWon, fakeCupsWon, realCupsHost,
               fakeCupsHost, earnings)
};

// Base of the ended-game records; each kind says when it is finished.
struct GameEndData {
    // Set by the games facade when it sorts the history; not part of the JSON.
    Engine::DateTime updateDate;
    GameSectionType section = GameSectionType::yourTurn;
    std::string id;
    bool pendingRead = false;

    virtual ~GameEndData() = default;
    virtual bool IsFinished() const = 0;
    bool operator==(const GameEndData&) const = default;

protected:
    GameEndData() = default;
    GameEndData(const GameEndData&) = default;
    GameEndData& operator=(const GameEndData&) = default;
};

}  // namespace VEDErire
