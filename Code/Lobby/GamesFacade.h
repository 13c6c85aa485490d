#pragma once

#include <utility>
#include <vector>

#include "Code/Core/MatchRecords.h"

namespace VEDErire {

// The my-games lists. Stands in until the my-games tab exists: it keeps what the loads hand it.
class GamesFacade {
public:
    GamesFacade() = default;
    GamesFacade(const GamesFacade&) = delete;
    GamesFacade& operator=(const GamesFacade&) = delete;

    // The pending challenge turns of the last load.
    void SetChallengeData(const MatchEndDataList& list) { m_challenges = list.items; }
    const std::vector<MatchEndData>& ChallengeData() const { return m_challenges; }

private:
    std::vector<MatchEndData> m_challenges;
};

}  // namespace VEDErire
