#pragma once

#include <vector>

#include "Engine/Core/Math.h"

namespace Bingo {

// The tuning of a match, set by the scene. The three fractions of a ball's time have no default:
// the scene must set them above 0.
struct GameDataConfig {
    int BallsToCallOneBoard = 40;
    int BallsToCallTwoBoard = 35;
    int SimpleScore = 100;
    int PerfectScore = 150;
    int BingoScore = 1000;
    int MultiBingoScore = 150;
    int FailScore = -100;
    int FailBingo = -25;
    int GoldBallBonusPerTime = 100;
    int BonusTime = 200;
    int BonusTimeDoubleBoards = 1000;
    int FreeMarkScore = 150;
    int GameTime = 90;
    int GameTimeTwoBoards = 100;
    float TimeBallReal = 1.0f;
    float TimeBallReal2Boards = 2.0f;
    float TimeToStartFlickering = 10.0f;
    float TimeToChooseGoldball = 10.0f;
    float TimeToSelectGoldBall = 5.0f;
    float TimeToSelectFreeMark = 10.0f;
    float TimeToSelectGGMark = 10.0f;
    float TimeToGetX2 = 10.0f;
    int ExtraTime = 10;
    // The match backgrounds, one drawn per match; at least one.
    std::vector<Engine::Color> Backgrounds;
    float PerfectBoosterPercentage = 0;
    float PerfectScoreValuesPercentage = 0;
    float PerfectScoreValuesPercentageTwoBoards = 0;
};

}  // namespace Bingo
