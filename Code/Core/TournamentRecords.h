#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One card of the league information panel.
struct InfoCardChild {
    std::string imgUrl;
    std::string type;
    std::string url;

    bool operator==(const InfoCardChild&) const = default;

    ZUV_RECORD(InfoCardChild, imgUrl, type, url)
};

// A league ranking. endDate is set by the app from countdown and is not part of the JSON.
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
        std::string country;
        std::string currency;
        std::string gameImage;

        bool operator==(const RankingItem&) const = default;

        ZUV_RECORD(RankingItem, id, nickname, crowns, award, prizes, rank, avatarIdx, avatar, avatarUrl,
                   country, currency, gameImage)
    };

    struct Division {
        int32_t index = 0;
        std::vector<AmountType> divisionPrizes;
        std::vector<RankingItem> players;

        bool operator==(const Division&) const = default;

        ZUV_RECORD(Division, index, divisionPrizes, players)
    };

    std::vector<Division> divisions;
    RankingItem currentPlayer;
    int32_t currentRealLeague = 0;
    bool showAllDivisions = false;
    bool showOnlyGameLeague = false;
    int64_t countdown = 0;  // milliseconds
    bool isDirty = true;
    std::string end;
    std::vector<AmountType> totalPrizes;

    bool operator==(const RankingData&) const = default;

    ZUV_RECORD(RankingData, divisions, currentPlayer, currentRealLeague, showAllDivisions, showOnlyGameLeague,
               countdown, isDirty, end, totalPrizes)
};

// One entry of the player's transaction history.
struct TransactionData {
    enum class Type { ALL = 0, REAL = 1, FAKE = 2, BONUS = 3, DEPOSIT = 4, STARS = 5 };

    std::string id;
    std::string betId;
    std::string gameId;
    std::string matchId;
    std::string leagueId;
    std::string gameIcon;
    std::string eventName;
    std::string subName;
    std::string created;
    bool isChl = false;
    float amount = 0;
    Type type = Type::REAL;
    float balance = 0;
    std::string currency;

    bool operator==(const TransactionData&) const = default;

    ZUV_RECORD(TransactionData, id, betId, gameId, matchId, leagueId, gameIcon, eventName, subName, created,
               isChl, amount, type, balance, currency)
};

struct TransactionFeed {
    std::vector<TransactionData> transactions;
    int32_t count = 0;

    bool operator==(const TransactionFeed&) const = default;

    ZUV_RECORD(TransactionFeed, transactions, count)
};

}  // namespace VEDErire
