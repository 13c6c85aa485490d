#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Games/Blocks/BlockShape.h"
#include "Games/Blocks/Bombs.h"
#include "Games/Blocks/GamePlaySettings.h"
#include "Games/Blocks/ProgressData.h"

namespace QNU {

class ScoreManager;

// Area row and area column.
struct AreaId {
    int x = 0;
    int y = 0;
    bool operator==(const AreaId&) const = default;
};

// One cell of the board.
class Block {
public:
    // A cleared cell is empty and free again this long after its clear began.
    static constexpr float CLEAR_SECONDS = 0.3f;

    int RowId = 0;
    int ColumnId = 0;
    AreaId areaId;
    std::string name;
    // Full for line tests: a block or bomb until its clear ends, or a preview over it.
    bool isFilled = false;
    // False while a placed block or a bomb occupies the cell.
    bool isAvailable = true;
    bool isBomb = false;
    // The bomb on the cell, when any; it stays while it shrinks away after its clear.
    std::unique_ptr<Bomb> thisBomb;
    // The hit area: only free cells take a shape.
    struct Collider {
        bool enabled = true;
    } thisCollider;
    std::string defaultSpriteTag = "b0";
    std::string assignedSpriteTag;
    // The colour tag of the block placed on the cell, shown again when a preview over it ends.
    std::string defaultSprite;
    // The block picture: what it shows; hidden on an empty cell.
    struct Picture {
        std::string sprite;
        bool shown = false;
    } blockImage;
    // The cell background: grey 0.75 or white 1 by area, the colour to restore.
    struct Background {
        float shade = 1.0f;
        float alpha = 1.0f;
    } backgroundImage;
    // How many clear effects began on this cell (each plays a light haptic).
    int clearsStarted = 0;
    // The tutorial's pointer: the cell pulses red until the board is rebuilt.
    bool isAnimating = false;

    bool IsFree() const { return thisCollider.enabled; }
    bool IsClearing() const { return _clearLeft >= 0; }

    void Highlight(const std::string& sprite);
    void Reset();
    void PlaceBlock(const std::string& sprite, const std::string& tag);
    void SetBlockEnable(bool enable);
    void SetBackgroundColor(float shade);
    void SetBlockLocation(int row, int column);
    void SetBlockArea(int areaRow, int areaColumn);
    void AnimateBlock() { isAnimating = true; }
    void Clear();
    // A bomb with this counter takes the cell.
    void PlaceBomb(int counter);
    // The clear took the bomb's cell: it shrinks away.
    void ClearBomb();
    // Frees the cell at once and removes its bomb.
    void ClearBombExplicitly();
    int GetRemainingCounter() const { return thisBomb ? thisBomb->remainingCounter : 0; }
    void Step(float seconds);

private:
    float _clearLeft = -1;
    float _backgroundLeft = -1;
};

// The cells of one area.
class SubArea {
public:
    const std::vector<Block*>& GetBlocks() const { return _blocks; }
    void AddBlock(Block* block) { _blocks.push_back(block); }
    bool ContainsBlock(const Block* block) const;
    // Every cell full; true for an empty list too.
    bool IsAreaCompleted() const;

private:
    std::vector<Block*> _blocks;
};

// The rows, columns and areas that a drop completes, each in order of first appearance.
struct LineSet {
    std::vector<int> rows;
    std::vector<int> columns;
    std::vector<AreaId> areas;
    int Count() const { return static_cast<int>(rows.size() + columns.size() + areas.size()); }
};

// The board: its cells by rows, columns and areas, the preview, the placement and the clears.
class GamePlay {
public:
    static constexpr float CLEAR_STEP_SECONDS = 0.03f;
    static constexpr const char* INVALID_SIZE_LINE = "Invalid size ({0}), using 9×9 by default.";

    bool IsTutorial = false;
    std::vector<std::vector<Block*>> allRows;
    std::vector<std::vector<Block*>> allColumns;
    std::vector<std::vector<SubArea>> allSubAreas;
    int totalLinesCompleted = 0;

    // What the placement tells the score and the shell.
    ScoreManager* scoreManager = nullptr;
    std::function<void(int)> onStreak;
    std::function<void()> onCombo;
    std::function<void(const std::string&)> onShowScore;
    std::function<void()> onHideScore;

    // The cells of the mode (the board generator).
    void GenerateBoard(const GameModeSettings& settings);
    int BoardSize() const { return _boardSize; }
    int AreaSize() const { return _areaSize; }
    bool IsAreaActive() const { return _areaActive; }

    Block* At(int row, int column);
    const Block* At(int row, int column) const;
    const std::vector<Block*>& GetEntireRow(int rowId) const;
    const std::vector<Block*>& GetEntireColumn(int columnId) const;
    const std::vector<Block*>& GetEntireArea(AreaId areaId) const;
    bool IsRowCompleted(int rowId) const;
    bool IsColumnCompleted(int columnId) const;
    bool IsCompletedSubArea(AreaId areaId) const;

    // The free cells under a shape whose first active cell lies over (row, column); empty when any
    // cell lies over no free cell.
    std::vector<Block*> FindTargets(const BlockShape& shape, int row, int column, int quarterTurns);
    std::vector<Block*> FindTargets(const BlockShape& shape, int row, int column) {
        return FindTargets(shape, row, column, shape.rotation);
    }
    LineSet FindLines(const std::vector<Block*>& targets) const;

    // The preview while dragging: true when the shape fits there.
    bool CheckCanPlaceShape(const BlockShape& shape, int row, int column);
    void StopHighlight();
    // The drop: true when placed.
    bool TryPlacingShape(const BlockShape& shape, int row, int column);

    void ClearRows(const std::vector<int>& rows);
    void ClearColumns(const std::vector<int>& columns);
    void ClearArea(AreaId areaId, bool immediately);
    void ClearAllGrid();
    // The order a line of k cells clears in, from the middle out: the cells of each step.
    static std::vector<std::vector<int>> MiddleOutSteps(int k);

    // Whether the shape fits anywhere: every turn with rotation allowed, else its own.
    bool CheckShapeCanbePlaced(const BlockShape& shape, bool allowRotation);

    // The clear routines and effects, one frame of the given length.
    void Step(float seconds);
    bool IsClearing() const { return !_pending.empty(); }
    void ResetGame();

    // Blast mode: a bomb on one free cell drawn by the seeded shuffle; none when no cell is free.
    Block* GetRandomEmptyBlock();
    bool PlaceBombAtRandomPlace(int counter);
    // Every bomb, row by row, with its counter.
    std::vector<BombInfo> GetAllBombInfo() const;

    // The tutorial's pointers over whole lines: each cell shows the sprite (none: it keeps its look)
    // and pulses when animated; a line already drawn is skipped.
    std::vector<int> cachedHighlightingRows;
    std::vector<int> cachedHighlightingColumns;
    std::vector<AreaId> cachedHighlightingAreas;
    bool CanHighlightRow(int rowId) const { return IsRowCompleted(rowId); }
    bool CanHighlightColumn(int columnId) const { return IsColumnCompleted(columnId); }
    bool CanHighlightArea(AreaId areaId) const { return IsCompletedSubArea(areaId); }
    void HighlightRow(int rowId, const std::string& sprite, bool animate);
    void HighlightColumn(int columnId, const std::string& sprite, bool animate);
    void HighlightArea(AreaId areaId, const std::string& sprite, bool animate);
    void StopHighlightingRow(int rowId);
    void StopHighlightingColumn(int columnId);
    void StopHighlightingArea(AreaId areaId);

    // The tutorial's board set-ups.
    void CreateFirstScenario();
    void CreateSecondScenario();
    void CreateThirdScenario();

private:
    struct PendingClear {
        double at;
        Block* cell;
    };
    void ClearLine(const std::vector<Block*>& line);
    void Schedule(double delay, Block* cell);
    void BlockAll();

    std::deque<Block> _cells;
    std::vector<PendingClear> _pending;
    double _clock = 0;
    int _boardSize = 0;
    int _areaSize = 0;
    bool _areaActive = false;
    std::vector<Block*> _previewCells;
    LineSet _previewLines;
};

// The fit test the supply runs after every drop.
class BlockShapePlacementChecker {
public:
    static bool CheckShapeCanbePlaced(GamePlay& board, const BlockShape& shape, bool allowRotation) {
        return board.CheckShapeCanbePlaced(shape, allowRotation);
    }
};

}  // namespace QNU
