#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Math.h"

// The table game's rules that need no scene: pocket values, points of a potted ball, the clock's
// label and the decision at the end of a shot. The components of the scene apply them.
namespace Pool {

// Seconds of play, counted from the first shot.
inline constexpr float MATCH_SECONDS = 150.0f;
// Added to the points of a ball that touched another object ball before it dropped.
inline constexpr int TRICK_SHOT_BONUS = 75;
// Spare cue balls of a match.
inline constexpr int SPARE_COUNT = 2;
inline constexpr int POCKET_COUNT = 6;
inline constexpr int BLACK_BALL = 8;

// The value of the pocket at an index of the rotating list: 2 x index, at least 1 (x1, x2, x4,
// x6, x8, x10); a pocket not in the list (index below 0) counts 1.
int PocketValue(int index);
// "x" + the value.
std::string PocketValueText(int index);

// m:ss of the seconds left, both parts cut to whole numbers (65.4 → "1:05").
std::string ClockLabel(float secondsLeft);

// Where the rack moves from its start: r along the direction a degrees from the y axis.
Engine::Vector2 RackOffset(float r, float degrees);

// Points of one potted ball. On the opening shots (fewer than two fired) every pocket counts x10.
int64_t BallPoints(int pocketValue, int number, int multiplier, bool tricky, int shotCount);

// The overall multiplier label's colour: red from 5, yellow at 3 and 4, else the colour it has.
Engine::Color MultiplierColor(int multiplier, Engine::Color current);
inline constexpr Engine::Color POOL_YELLOW{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Engine::Color POOL_GREEN{0, 1, 0, 1};

// What the controller does once every ball rests after a shot.
enum class ShotEnd {
    Lost,             // a miss or foul with no spare left
    ShowMiss,         // nothing potted after the opening shot: highlights, then the charge
    PocketDisplay,    // values appear or turn, then the board is ready (a foul is charged there)
    Won,              // the table is cleared
};
ShotEnd DecideShotEnd(bool fouled, int pottedCount, int shotCount, int sparesLeft, int objectBallsLeft);

// What readying the board after a resolved shot does.
enum class BoardReady { Foul, Continue, Miss };
BoardReady DecideBoardReady(bool fouled, int pottedCount, int shotCount);

}  // namespace Pool
