#pragma once

#include <utility>
#include <vector>

#include "Code/Core/ZuvRandom.h"

namespace Kits::Presenter {

// In place, from the match's random source: a list of n >= 2 elements takes n - 1 draws.
template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) {
        const int j = VEDErire::ZuvRandom::Range(i, count);
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

}  // namespace Kits::Presenter
