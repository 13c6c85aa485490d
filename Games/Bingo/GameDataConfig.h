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
    // The balls by column, B to O, and their numbers' colours.
    Engine::Color Ball_B{0.2f, 0.5f, 1, 1};
    Engine::Color Ball_I{0.95f, 0.3f, 0.3f, 1};
    Engine::Color Ball_N{0.95f, 0.95f, 0.95f, 1};
    Engine::Color Ball_G{0.3f, 0.8f, 0.35f, 1};
    Engine::Color Ball_O{1, 0.75f, 0.15f, 1};
    Engine::Color Ball_B_Color = Engine::Color::White();
    Engine::Color Ball_I_Color = Engine::Color::White();
    Engine::Color Ball_N_Color{0.1f, 0.1f, 0.2f, 1};
    Engine::Color Ball_G_Color = Engine::Color::White();
    Engine::Color Ball_O_Color = Engine::Color::White();
    // The cells' looks.
    Engine::Color MarkedCell{0.25f, 0.55f, 0.95f, 1};
    Engine::Color WrongCell{0.9f, 0.2f, 0.2f, 1};
    Engine::Color StarCell{1, 0.95f, 0.4f, 1};
    Engine::Color MultiBingoCell{0.75f, 0.3f, 0.9f, 1};
    Engine::Color CenterImage{1, 0.95f, 0.4f, 1};
    Engine::Color OrangeCell{1, 0.6f, 0.15f, 1};
    // The match backgrounds, one drawn per match; at least one.
    std::vector<Engine::Color> Backgrounds;
    float PerfectBoosterPercentage = 0;
    float PerfectScoreValuesPercentage = 0;
    float PerfectScoreValuesPercentageTwoBoards = 0;
};

}  // namespace Bingo
