#pragma once

#include <string>
#include <vector>

#include "Games/Blocks/GamePlaySettings.h"

namespace QNU {

// The floating "+points" at the finger: the gained points in plain digits.
class ScoreAnimator {
public:
    std::string txtAnimatingScore;
    int animations = 0;
    void Animate(int score) {
        txtAnimatingScore = std::to_string(score);
        ++animations;
    }
};

// The running score of a match: what a drop earns, the count-up of the score text, the floating
// points at the finger, the platform's partial score and the restore from the server.
class ScoreManager {
public:

    std::string txtScore = "0";
    std::string txtBestScore = "0";
    int Score = 0;
    int blockScore = 0;
    int singleLineBreakScore = 0;
    int multiLineScoreMultiplier = 0;
    float scoreIterationWait = 0.02f;
    ScoreAnimator scoreAnimator;

    static int Gained(int linesCleared, int clearedBlocks);
    void AddScore(int linesCleared, int clearedBlocks);
    static std::string GetTempScore(int linesCleared, int clearedBlocks);
    void ResetGame();
    void UpdateDataFromServer(float time, float points);
    void OnGameStarted(const GamePlaySettings& settings, int bestScore);

    // The texts a count-up shows from last to now, one per 0.02 s, the exact score last.
    static std::vector<std::string> CountUpTexts(int last, int now);
    // Whole number with thousands separators ("N0").
    static std::string FormatN0(long long value);

    // One frame of the count-ups.
    void Step(float seconds);
    bool IsCounting() const { return !_countUps.empty(); }

private:
    struct CountUp {
        std::vector<std::string> texts;
        std::size_t next = 0;
        float wait = 0;
    };
    void Advance(CountUp& countUp);
    std::vector<CountUp> _countUps;
};

}  // namespace QNU
