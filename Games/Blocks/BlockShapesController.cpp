/*
 * Supplies the shapes the player drags and finds out when no move is left. Template names go from
 * the settings into a weighted pool, from there in shuffled order into the upcoming list, and from
 * its front into empty containers. After a drop, delayed calls refill the containers and then run
 * the fit check up to three times before onNoMove is told. Bind has to come before
 * PrepareShapeContainer, and Step has to keep running for the delayed calls to fire.
 */
#include "Games/Blocks/BlockShapesController.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Blocks/GamePlay.h"
#include "Games/Blocks/VedErireController.h"

namespace QNU {

namespace {
// The tutorial's offered shapes, by their place in the pool.
constexpr int TUTORIAL_POOL_PLACES[] = {16, 12, 0, 4, 4, 4};
}  // namespace

void BlockShapesController::AddSet(const std::vector<BlockShapeInfo>& set, bool advanced) {
    for (const BlockShapeInfo& entry : set) {
        // The weight is a number of copies: a spawnProbability of 3 puts the name in the pool
        // three times, and 0 leaves it out.
        for (int i = 0; i < entry.spawnProbability; ++i) blockShapesPool.push_back(entry.blockShape);
        if (advanced && entry.spawnProbability > 0) _advanced.push_back(entry.blockShape);
    }
}

void BlockShapesController::PrepareShapeContainer(const GameModeSettings& mode) {
    _mode = mode;
    shapeInactiveScale = mode.shapeInactiveSize;
    // The pool is built once and kept until ResetGame, so a second call does not double the
    // weights.
    if (!hasInitialized && _settings) {
        if (mode.standardShapeAllowed) AddSet(_settings->standardBlockShapesInfo, false);
        if (mode.advancedShapeAllowed) AddSet(_settings->advancedBlockShapesInfo, true);
        hasInitialized = true;
    }
    PrepareUpcomingShapes();
    FillAllShapeContainers();
    if (myTutorialStarter) myTutorialStarter();
}

void BlockShapesController::PrepareUpcomingShapes() {
    if (_board && _board->IsTutorial) {
        // The tutorial takes these places in order and unshuffled, so the order in which AddSet
        // filled the pool matters; a place past the pool's end is skipped.
        for (int place : TUTORIAL_POOL_PLACES)
            if (place < static_cast<int>(blockShapesPool.size()))
                upcomingBlockShapes.push_back(blockShapesPool[static_cast<std::size_t>(place)]);
        return;
    }
    upcomingBlockShapes.insert(upcomingBlockShapes.end(), blockShapesPool.begin(), blockShapesPool.end());
    // Shuffle uses the drawn number as an index below n, so ZuvRandomRange has to leave out its
    // upper bound.
    Utils::Extensions::Shuffle(upcomingBlockShapes, [](int x, int y) { return VedErireController::ZuvRandomRange(x, y); });
}

BlockShape BlockShapesController::GetBlockShape() {
    if (upcomingBlockShapes.empty()) PrepareUpcomingShapes();
    BlockShape shape;
    if (!upcomingBlockShapes.empty() && _settings) {
        const std::string& name = upcomingBlockShapes.front();
        if (const BlockShapeTemplate* shapeTemplate = _settings->FindTemplate(name))
            shape = BlockShape::FromTemplate(*shapeTemplate);
        else
            Engine::Debug::LogError("Blocks: no shape template named \"" + name + "\"");
        // Set here as well because a name without a template leaves the shape with no cells and no
        // name.
        shape.name = name;
        shape.isAdvanceShape = std::find(_advanced.begin(), _advanced.end(), name) != _advanced.end();
    }
    shape.spriteTag = "b" + std::to_string(VedErireController::ZuvRandomRange(1, 7));
    if (!(_board && _board->IsTutorial)) shape.rotation = VedErireController::ZuvRandomRange(0, 4);
    // The front entry is erased only now, since name above is a reference to it.
    if (!upcomingBlockShapes.empty()) upcomingBlockShapes.erase(upcomingBlockShapes.begin());
    return shape;
}

void BlockShapesController::FillShapeInContainer(ShapeContainer& container) {
    if (container.blockShape) return;
    container.blockShape = GetBlockShape();
}

void BlockShapesController::FillAllShapeContainers() {
    for (ShapeContainer& container : allShapeContainers) FillShapeInContainer(container);
}

bool BlockShapesController::CheckBlockShapeCanPlaced() {
    bool any = false;
    for (ShapeContainer& container : allShapeContainers) {
        // The loop does not stop at the first fit, because each held shape needs its own alpha.
        if (!container.blockShape) continue;
        const bool fits =
            _board && blockShapePlacementChecker.CheckShapeCanbePlaced(*_board, *container.blockShape, _mode.allowRotation);
        container.blockShape->alpha = fits ? 1.0f : 0.5f;
        any = any || fits;
    }
    return any;
}

void BlockShapesController::OnShapePlaced() {
    _calls.After(REFILL_DELAY, [this] { UpdateShapeContainers(); });
    ++totalShapesPlaced;
    // Ruling out an interval of zero or less also keeps the modulo below from dividing by zero.
    // With an interval of 10, drops 10, 20 and 30 bring a bomb.
    if (currentGameMode != GameMode::Blast || !_board || !_settings || _settings->addBombAfterMoves <= 0) return;
    if (totalShapesPlaced % _settings->addBombAfterMoves != 0) return;
    _board->PlaceBombAtRandomPlace(_settings->blastModeCounter);
    if (!Engine::Preferences::HasKey(BOMB_TIP_KEY)) {
        if (showBombPlaceTip) showBombPlaceTip();
        Engine::Preferences::SetInt(BOMB_TIP_KEY, 1);
    }
}

std::vector<ShapeInfo> BlockShapesController::GetCurrentShapesInfo() const {
    std::vector<ShapeInfo> infos;
    for (const ShapeContainer& container : allShapeContainers) {
        ShapeInfo info;
        if (container.blockShape) {
            info.isAdvanceShape = container.blockShape->isAdvanceShape;
            info.shapeName = container.blockShape->name;
            info.shapeRotation = static_cast<float>(((container.blockShape->rotation % 4) + 4) % 4) * 90.0f;
        }
        infos.push_back(std::move(info));
    }
    return infos;
}

void BlockShapesController::UpdateShapeContainers() {
    const bool allEmpty = std::none_of(allShapeContainers.begin(), allShapeContainers.end(),
                                       [](const ShapeContainer& container) { return container.blockShape.has_value(); });
    // Without alwaysKeepFilled nothing is refilled until the last container is empty.
    if (allEmpty)
        FillAllShapeContainers();
    else if (_mode.alwaysKeepFilled)
        ReorderShapeContainer();
    // The chain starts 0.5 s from here and waits 0.5 s before each try.
    _calls.After(CHECK_DELAY, [this] { _calls.After(CHECK_DELAY, [this] { CheckTry(1); }); });
}

// Tries 1, 2 and 3 come about 1.0, 1.5 and 2.0 s after UpdateShapeContainers, and the first one
// that finds a fit ends the chain.
void BlockShapesController::CheckTry(int attempt) {
    if (CheckBlockShapeCanPlaced()) return;
    if (attempt < TRIES) {
        _calls.After(CHECK_DELAY, [this, attempt] { CheckTry(attempt + 1); });
        return;
    }
    if (onNoMove) onNoMove();
}

// Closes the gap a drop left and puts the new shape last: A, empty, C becomes A, C, empty, and
// then the last container is filled. An empty value equal to the container count means no gap has
// been seen yet.
void BlockShapesController::ReorderShapeContainer() {
    std::size_t empty = allShapeContainers.size();
    for (std::size_t i = 0; i < allShapeContainers.size(); ++i) {
        ShapeContainer& container = allShapeContainers[i];
        if (!container.blockShape) {
            if (empty == allShapeContainers.size()) empty = i;
            continue;
        }
        if (empty < i) {
            allShapeContainers[empty].blockShape = std::move(container.blockShape);
            // A moved-from optional still counts as holding a value, so it has to be reset to read
            // as empty.
            container.blockShape.reset();
            // The walk goes on after the container the shape moved into.
            i = empty;
            empty = allShapeContainers.size();
        }
    }
    if (!allShapeContainers.empty()) FillShapeInContainer(allShapeContainers.back());
}

void BlockShapesController::ResetGame() {
    blockShapesPool.clear();
    upcomingBlockShapes.clear();
    _advanced.clear();
    for (ShapeContainer& container : allShapeContainers) container.Reset();
    hasInitialized = false;
    // A fit check still pending would judge the next game's empty containers.
    _calls.Clear();
}

}  // namespace QNU
