#pragma once

#include <cstdint>

namespace Cooking {

// The kitchen's door to the player's best scores, over the shared adapter kit: 0 without the
// platform.
class VedErireAdapter {
public:
    VedErireAdapter() = delete;

    static int32_t GetBestDayScore();
    static int32_t GetBestScoreScore();
};

}  // namespace Cooking
