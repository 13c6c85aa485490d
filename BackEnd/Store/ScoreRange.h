#pragma once

#include <cmath>

namespace BackEnd {

// The scores one game can give. A score outside it, or not a number, is refused and moves nothing.
struct ScoreRange {
    double min = 0;
    double max = 1'000'000;  // a game without a row of its own

    bool Holds(double score) const { return std::isfinite(score) && score >= min && score <= max; }
};

}  // namespace BackEnd
