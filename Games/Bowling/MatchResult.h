#pragma once

#include <cstdint>
#include <functional>

namespace Bowling {

class BowlingRoundsProgress;

// The score of a match: frame points, golden-pin bonus, and for a perfect game the whole seconds
// left on the clock.
struct MatchResult {
    int32_t framePoints = 0;
    int32_t goldenBonus = 0;
    int32_t timeBonus = 0;
    // What goes to the platform.
    int32_t total = 0;
    // What the results views show: the tutorial shows a bonus of 100 on top.
    int32_t shownBonus = 0;
    int32_t shownTotal = 0;
};

class MatchReport {
public:
    MatchReport() = delete;

    static constexpr int32_t PERFECT_GAME = 300;
    static constexpr int32_t TUTORIAL_SHOWN_BONUS = 100;

    // Pads the frame list (the balls not thrown count 0) and values the match.
    static MatchResult Compute(bool tutorial, BowlingRoundsProgress& rounds, int32_t goldenBonus,
                               float restTime);
    // The same from the scene's game manager and clock.
    static MatchResult Compute();

    // Runs between valuing the match and handing it over: a results view fills its score bar there,
    // whose cells report their running totals before the final score goes.
    using FillResults = std::function<void(const MatchResult&)>;

    // The results popup opens: the score, handed to the platform, then the end of the recording.
    static MatchResult ResultsPopupOpened(const FillResults& fill = {});
    // The full-screen results view opens: the recording ends, the score is not sent.
    static MatchResult FullScreenResultsOpened(const FillResults& fill = {});
};

// One cell of a score bar: it reports its running total each time the total rises past what it
// reported last (so never 0, never an open frame's -1).
class RunningTotalReport {
public:
    void Refresh(int32_t accumulated);
    int32_t LastReported() const { return m_lastReported; }

private:
    int32_t m_lastReported = 0;
};

}  // namespace Bowling
