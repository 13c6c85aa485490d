#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <utility>
#include <vector>

namespace VEDErire {

class ArrayUtils {
public:
    ArrayUtils() = delete;

    // Moves every element after index one place forward and drops the last place. An index
    // outside the array changes nothing and says so.
    template <class T>
    static void RemoveAt(std::vector<T>& arr, int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= arr.size()) {
            LogIndexOutside(index, arr.size());
            return;
        }
        for (std::size_t i = static_cast<std::size_t>(index) + 1; i < arr.size(); ++i)
            arr[i - 1] = std::move(arr[i]);
        arr.pop_back();
    }

    // Fisher-Yates from a fresh generator seeded by the system: not reproducible, so never for
    // anything the players of one match must share (that is the match generator's work).
    template <class T>
    static void Shuffle(std::span<T> array) {
        if (array.size() < 2) return;
        std::mt19937 random(SystemSeed());
        for (std::size_t j = array.size() - 1; j >= 1; --j) {
            std::size_t k = std::uniform_int_distribution<std::size_t>(0, j)(random);
            std::swap(array[j], array[k]);
        }
    }
    template <class T>
    static void Shuffle(std::vector<T>& array) {
        Shuffle(std::span<T>(array));
    }

private:
    static void LogIndexOutside(int32_t index, std::size_t size);
    static std::uint32_t SystemSeed();
};

}  // namespace VEDErire
