#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace QNU {

enum class GameMode { Tutorial = 0, Classic = 1, Timed = 2, Blast = 3, Advance = 4 };

// Cells per side.
enum class BoardSize {
    BoardSize_5X5 = 5,
    BoardSize_6X6 = 6,
    BoardSize_7X7 = 7,
    BoardSize_8X8 = 8,
    BoardSize_9X9 = 9,
    BoardSize_10X10 = 10,
    BoardSize_11X11 = 11,
    BoardSize_12X12 = 12,
};

// A shape's cell grid, top row first: 'X' is a cell, anything else a hole.
struct BlockShapeTemplate {
    std::string name;
    std::vector<std::string> cells;
    ZUV_RECORD(BlockShapeTemplate, name, cells)
};

// One entry of a shape set: the template (by name), its colour tag and how often it enters the pool.
struct BlockShapeInfo {
    std::string blockShape;
    std::string blockSpriteTag;
    int spawnProbability = 0;
    ZUV_RECORD(BlockShapeInfo, blockShape, blockSpriteTag, spawnProbability)
};

struct GameModeSettings {
    bool modeEnabled = true;
    // Cells per side; a value outside 5 to 12 falls back to 9.
    int boardSize = 0;
    float blockSize = 0;
    float blockSpace = 0;
    int areaSize = 3;
    bool isAreaActivated = true;
    bool standardShapeAllowed = true;
    bool advancedShapeAllowed = false;
    bool allowRotation = false;
    bool alwaysKeepFilled = false;
    float shapeInactiveSize = 0.5f;
    float shapeDragPositionOffset = 1.0f;
    bool allowRescueGame = true;
    bool saveProgress = true;
    ZUV_RECORD(GameModeSettings, modeEnabled, boardSize, blockSize, blockSpace, areaSize, isAreaActivated,
               standardShapeAllowed, advancedShapeAllowed, allowRotation, alwaysKeepFilled, shapeInactiveSize,
               shapeDragPositionOffset, allowRescueGame, saveProgress)
};

// The settings asset "GamePlaySettings".
struct GamePlaySettings {
    static constexpr const char* ASSET_NAME = "GamePlaySettings";

    std::vector<BlockShapeTemplate> shapeTemplates;
    std::vector<BlockShapeInfo> standardBlockShapesInfo;
    std::vector<BlockShapeInfo> advancedBlockShapesInfo;
    GameModeSettings tutorialModeSettings;
    GameModeSettings classicModeSettings;
    GameModeSettings timeModeSettings;
    GameModeSettings blastModeSettings;
    GameModeSettings advancedModeSettings;
    float initialTime = 60;
    float addSecondsOnLineBreak = 10;
    int blastModeCounter = 9;
    int addBombAfterMoves = 5;
    bool rewardOnGameOver = true;
    bool giveFixedReward = false;
    int fixedRewardAmount = 0;
    float rewardPerLineCompleted = 1.0f;
    int blockScore = 20;
    int singleLineBreakScore = 100;
    int multiLineScoreMultiplier = 50;
    ZUV_RECORD(GamePlaySettings, shapeTemplates, standardBlockShapesInfo, advancedBlockShapesInfo,
               tutorialModeSettings, classicModeSettings, timeModeSettings, blastModeSettings, advancedModeSettings,
               initialTime, addSecondsOnLineBreak, blastModeCounter, addBombAfterMoves, rewardOnGameOver,
               giveFixedReward, fixedRewardAmount, rewardPerLineCompleted, blockScore, singleLineBreakScore,
               multiLineScoreMultiplier)

    // Timed, Blast and Advance have their own; every other mode (Tutorial too) plays Classic's.
    const GameModeSettings& ForMode(GameMode mode) const;
    const BlockShapeTemplate* FindTemplate(const std::string& name) const;

    // The shipped asset; a missing or damaged one logs an error and gives the defaults.
    static GamePlaySettings Load();
    static std::optional<GamePlaySettings> Parse(const std::string& text, std::string* error);
};

}  // namespace QNU
