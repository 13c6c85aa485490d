/*
 * Converts history entries from the server's form to the client's, and narrows a list of them to
 * one tab. The conversion reduces the type string to an enum value and the filter looks only at
 * that enum, so the mapping decides which tab shows an entry.
 */
#include "Code/Core/TransactionRecords.h"

namespace VEDErire {

TransactionData TransacitionDataServer::ToTransactionData() const {
    using Type = TransactionData::Type;
    TransactionData data;
    data.id = id;
    data.betId = betId;
    data.gameId = gameId;
    data.matchId = tournId.empty() ? matchId : tournId;
    data.leagueId = leagueId;
    data.gameIcon = gameIcon;
    data.eventName = name;
    data.subName = subName;
    data.created = created;
    data.isChl = isChl;
    data.amount = amount;
    data.balance = balance;
    data.currency = currency;
    // The comparison is exact and case-sensitive: "R", an empty string and an unknown code all end
    // as REAL.
    if (type == "B")
        data.type = Type::BONUS;
    else if (type == "F")
        data.type = Type::FAKE;
    else if (type == "ST")
        data.type = Type::STARS;
    else
        data.type = Type::REAL;
    return data;
}

std::vector<TransactionData> TransactionDataFiltered::FilterData(
    const std::vector<TransactionData>& originalItems, TransactionData::Type type) {
    using Type = TransactionData::Type;
    if (type == Type::ALL) return originalItems;
    const bool realMoney = type == Type::REAL || type == Type::BONUS;
    std::vector<TransactionData> kept;
    for (const TransactionData& item : originalItems) {
        bool keep = realMoney ? (item.type == Type::REAL || item.type == Type::BONUS) : item.type == type;
        if (keep) kept.push_back(item);
    }
    return kept;
}

}  // namespace VEDErire
