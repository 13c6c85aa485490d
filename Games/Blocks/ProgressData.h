#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace QNU {

// One bomb as saved.
struct BombInfo {
    int rowId = 0;
    int columnId = 0;
    int remainCounter = 0;
    bool operator==(const BombInfo&) const = default;
    ZUV_RECORD(BombInfo, rowId, columnId, remainCounter)
};

// One container's shape as saved; an empty container gives false, no name and 0.
struct ShapeInfo {
    bool isAdvanceShape = false;
    std::string shapeName;
    // Degrees about the screen axis.
    float shapeRotation = 0;
    bool operator==(const ShapeInfo&) const = default;
    ZUV_RECORD(ShapeInfo, isAdvanceShape, shapeName, shapeRotation)
};

// The saved game, written after every drop under "gameProgress_" + the mode's name.
struct ProgressData {
    // One string per row, top first: each cell "True-" or "False-" and its colour tag, joined by ",".
    std::vector<std::string> gridData;
    std::vector<ShapeInfo> currentShapesInfo;
    std::vector<BombInfo> allBombInfo;
    int score = 0;
    int totalLinesCompleted = 0;
    bool rescueDone = false;
    int remainingTimer = 0;
    int totalShapesPlaced = 0;
    ZUV_RECORD(ProgressData, gridData, currentShapesInfo, allBombInfo, score, totalLinesCompleted, rescueDone,
               remainingTimer, totalShapesPlaced)
};

}  // namespace QNU
