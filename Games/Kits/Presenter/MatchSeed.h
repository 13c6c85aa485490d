#pragma once

#include <cstdint>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Random.h"
#include "Games/Kits/MatchPlatform.h"

namespace Kits::Presenter {

// A game whose pools answer none for an id they do not have, rather than a fallback pool.
template <class G>
concept HasFallbackPool = requires { G::FALLBACK_POOL; };

// Seeds the shared random source with the match seed in a platform match; free and stand-alone
// play draw a seed of their own, so each run gets a new deal. Answers the seed put in.
inline int32_t SeedMatchOrDraw() {
    if (MatchPlatform::SeedMatch())
        if (const auto seed = MatchPlatform::SeededWith()) return *seed;
    const int32_t seed = Engine::Random::Range(0, 100);
    VEDErire::ZuvRandom::InitState(seed);
    return seed;
}

}  // namespace Kits::Presenter
