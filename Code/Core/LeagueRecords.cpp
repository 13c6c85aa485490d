/*
 * Read-only queries on league rankings and season results.
 */
#include "Code/Core/LeagueRecords.h"

#include "Engine/Core/Log.h"

namespace VEDErire {

bool RankingData::IsValidData() const {
    return !divisions.empty();
}

// Matches the division's own index field, not its position; the pointer lasts only while divisions
// is unchanged.
const RankingData::Division* RankingData::GetDivisionByIndex(int32_t divisionIndex) const {
    for (const Division& division : divisions)
        if (division.index == divisionIndex) return &division;
    Engine::Debug::LogError("division not found");
    return nullptr;
}

bool RankingResultsData::IsAnyPrizes() const {
    // The empty test must come first, because front() needs an element.
    return !prizes.empty() && prizes.front().amount != 0;
}

}  // namespace VEDErire
