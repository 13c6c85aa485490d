#pragma once

// The player's money movements.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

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

// The reply of the transaction list.
struct TransactionFeed {
    std::vector<TransactionData> transactions;
    int32_t count = 0;

    bool operator==(const TransactionFeed&) const = default;

    ZUV_RECORD(TransactionFeed, transactions, count)
};

// One history entry as the server sends it.
struct TransacitionDataServer {
    std::string id;
    std::string betId;
    std::string gameId;
    std::string matchId;
    std::string tournId;
    std::string leagueId;
    std::string gameIcon;
    std::string name;
    std::string subName;
    std::string created;
    bool isChl = false;
    float amount = 0;
    std::string type;  // "R", "F", "B", "ST"; "G" is left out of the history; others count as real money
    float balance = 0;
    std::string currency;

    // The entry as the history shows it: a tournament id stands in for the match id.
    TransactionData ToTransactionData() const;

    bool operator==(const TransacitionDataServer&) const = default;

    ZUV_RECORD(TransacitionDataServer, id, betId, gameId, matchId, tournId, leagueId, gameIcon, name, subName,
               created, isChl, amount, type, balance, currency)
};

// The reply of the transaction history.
struct TransactionFeedServer {
    std::vector<TransacitionDataServer> items;
    int32_t count = 0;

    ZUV_RECORD(TransactionFeedServer, items, count)
};

// The transactions one tab of the history shows.
struct TransactionDataFiltered {
    std::vector<TransactionData> items;

    TransactionDataFiltered() = default;
    TransactionDataFiltered(const std::vector<TransactionData>& data, TransactionData::Type type)
        : items(FilterData(data, type)) {}

    // ALL keeps everything; REAL and BONUS both keep real money and bonus cash (bonus cash counts
    // as real money here); any other type keeps exactly that type. Order is kept.
    static std::vector<TransactionData> FilterData(const std::vector<TransactionData>& originalItems,
                                                   TransactionData::Type type);

    ZUV_RECORD(TransactionDataFiltered, items)
};

}  // namespace VEDErire
