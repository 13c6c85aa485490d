/*
 * Computes points, labels and shot outcomes from the arguments alone, with no shared state, so the
 * functions can be called in any order.
 */
#include "Games/Pool/PoolRules.h"

#include <algorithm>
#include <cmath>

namespace Pool {

int PocketValue(int index) {
    if (index < 0) return 1;
    // Index 0 would give 0 and wipe out the points, so it is raised to 1.
    return std::max(1, 2 * index);
}

std::string PocketValueText(int index) {
    return "x" + std::to_string(PocketValue(index));
}

std::string ClockLabel(float secondsLeft) {
    if (secondsLeft <= 0) return "0:00";
    const int m = static_cast<int>(std::floor(secondsLeft / 60));
    const int s = static_cast<int>(std::floor(std::fmod(secondsLeft, 60.0f)));
    return std::to_string(m) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

Engine::Vector2 RackOffset(float r, float degrees) {
    const float a = degrees * 0.017453292f;
    // Sine gives x because the angle starts at the y axis: r = 0.5 at 90 degrees moves about (0.5,
    // 0).
    return {r * std::sin(a), r * std::cos(a)};
}

int64_t BallPoints(int pocketValue, int number, int multiplier, bool tricky, int shotCount) {
    const int64_t base = shotCount < 2 ? 10 : pocketValue;
    // The bonus is added after multiplying: pocket 6, ball 8, multiplier 3 and a trick shot give
    // 144 + 75 = 219.
    return base * number * multiplier + (tricky ? TRICK_SHOT_BONUS : 0);
}

Engine::Color MultiplierColor(int multiplier, Engine::Color current) {
    if (multiplier >= 5) return {1, 0, 0, 1};
    if (multiplier >= 3) return POOL_YELLOW;
    return current;
}

ShotEnd DecideShotEnd(bool fouled, int pottedCount, int shotCount, int sparesLeft, int objectBallsLeft) {
    // Tested first, so a foul without spares loses even when it clears the table.
    if ((fouled || pottedCount == 0) && sparesLeft == 0) return ShotEnd::Lost;
    if (pottedCount == 0 && shotCount != 1) return ShotEnd::ShowMiss;
    if (objectBallsLeft > 0) return ShotEnd::PocketDisplay;
    return ShotEnd::Won;
}

BoardReady DecideBoardReady(bool fouled, int pottedCount, int shotCount) {
    if (fouled) return BoardReady::Foul;
    if (pottedCount > 0 || shotCount < 2) return BoardReady::Continue;
    return BoardReady::Miss;
}

}  // namespace Pool
