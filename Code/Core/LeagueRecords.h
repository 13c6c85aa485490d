#pragma once

// Leagues, their seasons and rankings.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/TournamentRecords.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/DateTime.h"

namespace Engine {
class Texture2D;
}

namespace VEDErire {

// A league ranking.
struct RankingData {
    enum class Type { REAL = 0, FAKE = 1 };

    struct RankingItem {
        std::string id;
        std::string nickname;
        int32_t crowns = 0;
        float award = 0;
        std::vector<AmountType> prizes;
        int32_t rank = 0;
        int32_t avatarIdx = 0;
        std::string avatar;
        std::string avatarUrl;
        std::shared_ptr<Engine::Texture2D> avatarImage;  // loaded by the app; not part of the JSON
        std::string country;
        std::string currency;
        std::string gameImage;

        ZUV_RECORD(RankingItem, id, nickname, crowns, award, prizes, rank, avatarIdx, avatar, avatarUrl,
                   country, currency, gameImage)
    };

    struct Division {
        int32_t index = 0;
        std::vector<AmountType> divisionPrizes;
        std::vector<RankingItem> players;

        ZUV_RECORD(Division, index, divisionPrizes, players)
    };

    std::vector<Division> divisions;
    RankingItem currentPlayer;
    int32_t currentRealLeague = 0;
    bool showAllDivisions = false;
    bool showOnlyGameLeague = false;
    int64_t countdown = 0;
    // Set by the app from the countdown; not part of the JSON.
    Engine::DateTime endDate;
    bool isDirty = true;
    std::string end;
    std::vector<AmountType> totalPrizes;

    // The ranking has divisions. A reply without them (or with an empty list) has nothing to show.
    bool IsValidData() const;
    // The first division with that index; null, with an error line, when there is none.
    const Division* GetDivisionByIndex(int32_t divisionIndex) const;

    ZUV_RECORD(RankingData, divisions, currentPlayer, currentRealLeague, showAllDivisions, showOnlyGameLeague,
               countdown, isDirty, end, totalPrizes)
};

using RankingItem = RankingData::RankingItem;

// The player's result in one league of a finished season.
struct RankingResultsData {
    std::string type;
    int32_t position = 0;
    int32_t crowns = 0;
    std::vector<AmountType> prizes;
    std::string currency;

    // The first prize is worth something; later ones are not looked at.
    bool IsAnyPrizes() const;

    ZUV_RECORD(RankingResultsData, type, position, crowns, prizes, currency)
};

// The end of a league season.
struct RankingEndData {
    RankingResultsData real;
    RankingResultsData fake;

    ZUV_RECORD(RankingEndData, real, fake)
};

struct RankingLastData {
    std::vector<RankingItem> reals;
    std::vector<RankingItem> fakes;
    RankingItem real;
    RankingItem fake;
    std::string end;
    int32_t realAmount = 0;
    int32_t fakeAmount = 0;

    ZUV_RECORD(RankingLastData, reals, fakes, real, fake, end, realAmount, fakeAmount)
};

struct GameLeagueButtonData {
    std::string gameId;
    int64_t countdown = 0;
    int32_t duration = 0;
    std::vector<AmountType> totalPrizes;

    ZUV_RECORD(GameLeagueButtonData, gameId, countdown, duration, totalPrizes)
};

// What the player still needs before the money league opens.
struct LeagueUnblockConditions {
    bool blocked = true;
    float minDepositAmountToUnblockLeague = 0;
    float minExperienceLevelToUnblockLeague = 0;
    float currentExperienceLevel = 0;
    float currentDepositAmount = 0;
    float totalPrizesAmount = 0;

    ZUV_RECORD(LeagueUnblockConditions, blocked, minDepositAmountToUnblockLeague,
               minExperienceLevelToUnblockLeague, currentExperienceLevel, currentDepositAmount,
               totalPrizesAmount)
};

// Built by the app for a league button.
struct LeagueButtonData {
    bool IsBlocked = false;
    std::string BlockedMessage;

    LeagueButtonData() = default;
    LeagueButtonData(bool isBlocked, std::string blockedMessage)
        : IsBlocked(isBlocked), BlockedMessage(std::move(blockedMessage)) {}
};

struct InfoCard {
    std::string imgUrl;
    std::string type;
    std::string url;
    std::vector<InfoCardChild> children;

    ZUV_RECORD(InfoCard, imgUrl, type, url, children)
};

// The league overview.
struct LeaguesData {
    int64_t countdown = 0;
    std::vector<AmountType> totalPrizesReal;
    std::vector<AmountType> totalPrizesFake;
    int32_t totalMatches = 0;
    int32_t currentMatches = 0;
    bool depositDone = false;
    int32_t hostCupsPercentage = 0;
    bool showOnlyGameLeague = false;
    int32_t duration = 0;
    std::vector<InfoCard> infoCards;
    std::vector<GameLeagueButtonData> fakeGameLeagues;
    std::vector<GameLeagueButtonData> realGameLeagues;
    LeagueUnblockConditions unblockConditions;

    ZUV_RECORD(LeaguesData, countdown, totalPrizesReal, totalPrizesFake, totalMatches, currentMatches,
               depositDone, hostCupsPercentage, showOnlyGameLeague, duration, infoCards, fakeGameLeagues,
               realGameLeagues, unblockConditions)
};

}  // namespace VEDErire
