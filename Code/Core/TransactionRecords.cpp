#include "Code/Core/TransactionRecords.h"

namespace VEDErire {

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
