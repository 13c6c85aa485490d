#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Games/Blocks/BlockShape.h"
#include "Games/Blocks/DelayedCalls.h"
#include "Games/Blocks/GamePlay.h"
#include "Games/Blocks/GamePlaySettings.h"
#include "Games/Blocks/ProgressData.h"

namespace QNU {

class GamePlay;

// One slot below the board.
class ShapeContainer {
public:
    std::optional<BlockShape> blockShape;
    // The tutorial hides a shape it does not ask for: hidden, it cannot be picked up.
    bool hidden = false;
    void Reset() { blockShape.reset(); }
};

namespace Utils::Extensions {
// The seeded in-place shuffle: from the back, each item swaps with one at or before it.
template <class T>
void Shuffle(std::vector<T>& list, const std::function<int(int, int)>& range) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
        const int k = range(0, n);
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
    }
}
}  // namespace Utils::Extensions

// The shape supply: the pool by spawn weight, the upcoming shapes in seeded order, the containers
// and their refill, and the fit check that ends the match when nothing fits.
class BlockShapesController {
public:
    static constexpr int TRIES = 3;
    static constexpr double REFILL_DELAY = 0.1;
    static constexpr double CHECK_DELAY = 0.5;
    static constexpr int CONTAINERS = 3;

    std::vector<ShapeContainer> allShapeContainers = std::vector<ShapeContainer>(CONTAINERS);
    // Template names, repeated by weight.
    std::vector<std::string> blockShapesPool;
    std::vector<std::string> upcomingBlockShapes;
    float shapeInactiveScale = 1.0f;
    bool hasInitialized = false;
    int totalShapesPlaced = 0;
    // Told that no shape fits after the last try (the board's rescue path).
    std::function<void()> onNoMove;
    // Told when the first shapes lie ready (the tutorial starter).
    std::function<void()> myTutorialStarter;
    BlockShapePlacementChecker blockShapePlacementChecker;
    // Blast mode places bombs after every addBombAfterMoves-th drop.
    GameMode currentGameMode = GameMode::Classic;
    static constexpr const char* BOMB_TIP_KEY = "bombTip";
    // Shows the bomb tip (the first bomb of all only).
    std::function<void()> showBombPlaceTip;

    void Bind(GamePlay* board, const GamePlaySettings* settings) {
        _board = board;
        _settings = settings;
    }
    void PrepareShapeContainer(const GameModeSettings& mode);
    void PrepareUpcomingShapes();
    BlockShape GetBlockShape();
    void FillShapeInContainer(ShapeContainer& container);
    void FillAllShapeContainers();
    // Dims the shapes that fit nowhere; true when any fits.
    bool CheckBlockShapeCanPlaced();
    // After a drop: the refill 0.1 s later, then the fit checks.
    void OnShapePlaced();
    void UpdateShapeContainers();
    void ResetGame();
    int GetTotalShapesPlaced() const { return totalShapesPlaced; }
    // One record per container, in container order.
    std::vector<ShapeInfo> GetCurrentShapesInfo() const;
    void Step(double seconds) { _calls.Step(seconds); }

private:
    void ReorderShapeContainer();
    void CheckTry(int attempt);
    void AddSet(const std::vector<BlockShapeInfo>& set, bool advanced);

    GamePlay* _board = nullptr;
    const GamePlaySettings* _settings = nullptr;
    GameModeSettings _mode;
    std::vector<std::string> _advanced;
    DelayedCalls _calls;
};

}  // namespace QNU
