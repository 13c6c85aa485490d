#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
}

namespace Bowling {

class GoldenBowlSpawner;

// One frame of the game: its two balls (the pins each knocked down), its number and its golden
// pins.
struct BowlingRound {
    static constexpr int32_t sc_notThrowedYet = -1;

    int32_t firstThrow = sc_notThrowedYet;
    // Counts only the pins the first ball left standing.
    int32_t secondThrow = sc_notThrowedYet;
    // 1-based: the length of the list right after this frame was appended.
    int32_t numRound = 0;
    bool isGolden = false;
    // A golden pin fell to the last ball and the replay has not told it yet.
    bool showGoldenBonus = false;
    std::vector<Engine::Ref<Engine::GameObject>> goldenBowl;

    bool HasFirstThrowBeenLaunched() const { return firstThrow != sc_notThrowedYet; }
    bool HasSecondThrowBeenLaunched() const { return secondThrow != sc_notThrowedYet; }
    bool IsStrike() const { return firstThrow == 10; }
    bool IsSpare() const { return firstThrow != 10 && firstThrow + secondThrow == 10; }
    bool HasFinishedLaunching() const;
};

// The frame list of one game and its ten-frame scoring. Entries 0 to 9 are the frames; the bonus
// balls of the tenth go into entries 10 and 11, which never score by themselves.
class BowlingRoundsProgress : public Engine::Behaviour {
public:
    static constexpr int32_t sc_totalGameRounds = 10;
    // The list is padded to this at the end of a game: room for the tenth frame's bonus balls.
    static constexpr int32_t PADDED_ROUNDS = 12;

    // Entry 0 exists from the start.
    BowlingRoundsProgress();

    void CreateNewRound();
    // The 1-based number of the frame taking the next ball.
    int32_t GetCurrentRound() const { return static_cast<int32_t>(m_rounds.size()); }
    // Entry roundNumber (0-based); null past the end.
    BowlingRound* GetRound(int32_t roundNumber);
    const BowlingRound* GetRound(int32_t roundNumber) const;
    // The last entry whose first ball is thrown; null before the first ball.
    BowlingRound* GetLastLaunchedRound();
    BowlingRound& CurrentRound() { return *m_rounds[m_currentRound]; }

    // Records one ball: the pins it knocked down.
    void OnUserFinishedLaunch(int32_t fallenBowls);

    // The score of entry roundNumber, or -1 while it cannot be known yet.
    int32_t GetPointsForRound(int32_t roundNumber) const;
    // The running total up to entry roundNumber, or -1 once a frame in it is still open.
    int32_t GetAccumulatedPointsForRound(int32_t roundNumber) const;
    bool IsGameComplete() const;
    // Pads the list, counts every ball not thrown as 0 and answers the frame points; the same
    // again when called again.
    int32_t FinishGameAndCalculatePoints();
    // The tutorial's fixed result: a perfect game.
    int32_t FinishGameAndSetTutorialPoints();

    // Before the first ball of a frame: the golden pin of a golden frame.
    void CreateGoldenBowl();
    // Before the second ball: the golden pins of the frame's first ball go.
    void RemoveGoldenBowls();

    // Places the golden pins; set by the scene.
    Engine::Ref<GoldenBowlSpawner> goldenBowlSpawner;

private:
    void PadRounds();
    int32_t SumOfFrames() const;

    std::vector<std::unique_ptr<BowlingRound>> m_rounds;
    std::size_t m_currentRound = 0;
};

}  // namespace Bowling
