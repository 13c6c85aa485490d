/*
 * Builds the board and carries a drop from the fit test through filling, line finding and scoring
 * to timed clearing. The cells live in _cells, while rows, columns, areas, previews and waiting
 * clears hold plain pointers to them, so all of these are emptied together. CheckCanPlaceShape
 * paints a preview and TryPlacingShape makes the drop, both by way of FindTargets and FindLines.
 * Clears are spread over time and finish as Step is called. A preview sets isFilled but leaves
 * isAvailable alone, and that difference is what lets it be undone.
 */
#include "Games/Blocks/GamePlay.h"

#include <algorithm>
#include <string>

#include "Code/Core/Log.h"
#include "Engine/Core/Log.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/Audio.h"
#include "Games/Blocks/BlockShapesController.h"
#include "Games/Blocks/Feedback.h"
#include "Games/Blocks/ScoreManager.h"
#include "Games/Blocks/VedErireController.h"

namespace QNU {

namespace {

constexpr int MIN_BOARD = 5;
constexpr int MAX_BOARD = 12;
constexpr int FALLBACK_BOARD = 9;
constexpr const char* TUTORIAL_TAG = "b5";
// Half a clear step: the routines' waits add up in floats.
constexpr double TIME_SLACK = 1e-4;

// The getters return references, so an id off the board needs a list that outlives the call.
// Callers can then loop over it without a test of their own.
const std::vector<Block*>& NoCells() {
    static const std::vector<Block*> none;
    return none;
}

// Several cells of one shape can lie in the same row, column or area, and a line listed twice
// would be cleared and counted twice.
template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

void Block::Highlight(const std::string& sprite) {
    blockImage.sprite = sprite;
    blockImage.shown = true;
    isFilled = true;
}

// isAvailable decides which look to go back to: a free cell is emptied, a taken one gets its
// defaultSprite again. Calling it twice changes nothing more, so cells where lines cross need no
// special care.
void Block::Reset() {
    if (isAvailable) {
        blockImage.shown = false;
        isFilled = false;
    } else {
        blockImage.sprite = defaultSprite;
        blockImage.shown = true;
        isFilled = true;
    }
}

void Block::PlaceBlock(const std::string& sprite, const std::string& tag) {
    thisCollider.enabled = false;
    blockImage.sprite = sprite;
    blockImage.shown = true;
    assignedSpriteTag = tag;
    // Kept apart from the shown sprite, since a preview of a completed line may paint over this
    // cell and Reset must find the placed look again.
    defaultSprite = sprite;
    isFilled = true;
    isAvailable = false;
}

void Block::SetBlockEnable(bool enable) {
    thisCollider.enabled = enable;
    backgroundImage.alpha = enable ? 1.0f : 0.5f;
}

void Block::SetBackgroundColor(float shade) {
    backgroundImage.shade = shade;
}

void Block::SetBlockLocation(int row, int column) {
    RowId = row;
    ColumnId = column;
}

void Block::SetBlockArea(int areaRow, int areaColumn) {
    areaId = {areaRow, areaColumn};
}

void Block::Clear() {
    // A cell met by a row and a column clears twice: its effect starts again.
    ++clearsStarted;
    // The cell remains filled and unavailable for now; Step frees it when _clearLeft runs out and
    // brings the background back after 0.65 seconds.
    backgroundImage.alpha = 0;
    _clearLeft = CLEAR_SECONDS;
    _backgroundLeft = 0.65f;
    UIFeedback::PlayHapticLight();
    // Dropping the flag first takes the bomb out of GetAllBombInfo at once. The object itself
    // lives on in thisBomb until its shrink is over.
    if (isBomb) {
        isBomb = false;
        ClearBomb();
    }
}

// A bomb counts as a filled cell, so it helps to complete a line just as a placed block does.
void Block::PlaceBomb(int counter) {
    thisBomb = std::make_unique<Bomb>();
    thisBomb->SetCounter(counter);
    thisBomb->Show();
    thisCollider.enabled = false;
    isFilled = true;
    isAvailable = false;
    isBomb = true;
}

void Block::ClearBomb() {
    if (!thisBomb || thisBomb->IsRemoving()) return;
    UIFeedback::PlayHapticHeavy();
    thisBomb->Remove();
}

// Frees the cell at once, without the timed effect that Clear starts. The bomb still shrinks away
// through Step, so for a moment an available cell can hold a thisBomb.
void Block::ClearBombExplicitly() {
    blockImage.shown = false;
    blockImage.sprite.clear();
    isFilled = false;
    isAvailable = true;
    thisCollider.enabled = true;
    isBomb = false;
    assignedSpriteTag = defaultSpriteTag;
    ClearBomb();
}

void Block::Step(float seconds) {
    // Destroying the bomb here also ends its listening to the drops.
    if (thisBomb) {
        thisBomb->Step(seconds);
        if (thisBomb->IsGone()) thisBomb.reset();
    }
    // -1 means that no clear is running. The timer is set back to it on finishing, so the cell is
    // freed once and not again on later steps.
    if (_clearLeft >= 0) {
        _clearLeft -= seconds;
        if (_clearLeft <= 0) {
            _clearLeft = -1;
            blockImage.shown = false;
            blockImage.sprite.clear();
            isFilled = false;
            isAvailable = true;
            thisCollider.enabled = true;
            assignedSpriteTag = defaultSpriteTag;
        }
    }
    if (_backgroundLeft >= 0) {
        _backgroundLeft -= seconds;
        if (_backgroundLeft <= 0) {
            _backgroundLeft = -1;
            backgroundImage.alpha = 1;
        }
    }
}

bool SubArea::ContainsBlock(const Block* block) const {
    return std::find(_blocks.begin(), _blocks.end(), block) != _blocks.end();
}

// An area without cells counts as completed here, because all_of is true for an empty range.
// GamePlay::IsCompletedSubArea goes through AllFilled instead, which says no to an empty list.
bool SubArea::IsAreaCompleted() const {
    return std::all_of(_blocks.begin(), _blocks.end(), [](const Block* cell) { return cell->isFilled; });
}

// The cells' addresses are handed out while _cells is still growing, so its container must not
// move elements when one is added at the end.
void GamePlay::GenerateBoard(const GameModeSettings& settings) {
    ResetGame();

    int n = settings.boardSize;
    if (n < MIN_BOARD || n > MAX_BOARD) {
        std::string line = INVALID_SIZE_LINE;
        line.replace(line.find("{0}"), 3, std::to_string(settings.boardSize));
        VEDErire::Log::ShowColor(line, VEDErire::Log::Orange);
        n = FALLBACK_BOARD;
    }
    _boardSize = n;
    _areaSize = settings.areaSize;
    // Areas need a size of at least one that divides the board actually built.
    _areaActive = settings.isAreaActivated && _areaSize >= 1 && n % _areaSize == 0;
    // The grid of areas is made even when areas are off, but then no cells are put in. A board of
    // 10 with areas of 3 gets a 3 by 3 grid of areas and stays inactive, since 10 leaves a
    // remainder of 1.
    if (_areaSize >= 1) {
        const int areas = n / _areaSize;
        allSubAreas.assign(static_cast<std::size_t>(areas), std::vector<SubArea>(static_cast<std::size_t>(areas)));
    }

    for (int r = 0; r < n; ++r) {
        std::vector<Block*> row;
        for (int c = 0; c < n; ++c) {
            Block& cell = _cells.emplace_back();
            cell.name = "block-" + std::to_string(r) + std::to_string(c);
            cell.SetBlockLocation(r, c);
            cell.assignedSpriteTag = cell.defaultSpriteTag;
            if (_areaActive) {
                const int ar = r / _areaSize;
                const int ac = c / _areaSize;
                cell.SetBlockArea(ar, ac);
                // Gives a chequered ground: areas (0, 0) and (1, 1) take shade 0.75, area (0, 1)
                // between them takes 1.
                cell.SetBackgroundColor((ar + ac) % 2 == 0 ? 0.75f : 1.0f);
                allSubAreas[static_cast<std::size_t>(ar)][static_cast<std::size_t>(ac)].AddBlock(&cell);
            }
            row.push_back(&cell);
        }
        allRows.push_back(std::move(row));
    }
    if (allRows.empty()) return;
    // Columns hold the same cell pointers as the rows, from the top row down, so a change made
    // through one list shows in the other.
    for (std::size_t c = 0; c < allRows.front().size(); ++c) {
        std::vector<Block*> column;
        for (const std::vector<Block*>& row : allRows) column.push_back(row[c]);
        allColumns.push_back(std::move(column));
    }
}

Block* GamePlay::At(int row, int column) {
    if (row < 0 || column < 0 || row >= static_cast<int>(allRows.size())) return nullptr;
    const std::vector<Block*>& cells = allRows[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<std::size_t>(column)];
}

// The other overload changes nothing in the board, so casting const away here just spares a second
// copy of the range checks.
const Block* GamePlay::At(int row, int column) const {
    return const_cast<GamePlay*>(this)->At(row, column);
}

const std::vector<Block*>& GamePlay::GetEntireRow(int rowId) const {
    if (rowId < 0 || rowId >= static_cast<int>(allRows.size())) return NoCells();
    return allRows[static_cast<std::size_t>(rowId)];
}

const std::vector<Block*>& GamePlay::GetEntireColumn(int columnId) const {
    if (columnId < 0 || columnId >= static_cast<int>(allColumns.size())) return NoCells();
    return allColumns[static_cast<std::size_t>(columnId)];
}

const std::vector<Block*>& GamePlay::GetEntireArea(AreaId areaId) const {
    if (areaId.x < 0 || areaId.y < 0 || areaId.x >= static_cast<int>(allSubAreas.size())) return NoCells();
    const std::vector<SubArea>& areas = allSubAreas[static_cast<std::size_t>(areaId.x)];
    if (areaId.y >= static_cast<int>(areas.size())) return NoCells();
    return areas[static_cast<std::size_t>(areaId.y)].GetBlocks();
}

namespace {
// An empty list is not complete. This is what makes an id off the board, which yields NoCells,
// read as an unfinished line.
bool AllFilled(const std::vector<Block*>& cells) {
    return !cells.empty() && std::all_of(cells.begin(), cells.end(), [](const Block* cell) { return cell->isFilled; });
}
}  // namespace

bool GamePlay::IsRowCompleted(int rowId) const {
    return AllFilled(GetEntireRow(rowId));
}

bool GamePlay::IsColumnCompleted(int columnId) const {
    return AllFilled(GetEntireColumn(columnId));
}

bool GamePlay::IsCompletedSubArea(AreaId areaId) const {
    return AllFilled(GetEntireArea(areaId));
}

// All or nothing: one offset that is off the board or on a cell that isn't free empties the
// result. Callers take an empty list to mean that the shape doesn't fit.
std::vector<Block*> GamePlay::FindTargets(const BlockShape& shape, int row, int column, int quarterTurns) {
    std::vector<Block*> targets;
    for (const CellOffset& offset : shape.Offsets(quarterTurns)) {
        Block* cell = At(row + offset.first, column + offset.second);
        if (!cell || !cell->IsFree()) return {};
        targets.push_back(cell);
    }
    return targets;
}

// The targets must be filled before this is called, by Highlight for a preview or by PlaceBlock
// for a drop. Only lines through a target are looked at, as a drop can't complete others.
LineSet GamePlay::FindLines(const std::vector<Block*>& targets) const {
    LineSet lines;
    for (const Block* cell : targets) {
        if (IsRowCompleted(cell->RowId)) AddOnce(lines.rows, cell->RowId);
        if (IsColumnCompleted(cell->ColumnId)) AddOnce(lines.columns, cell->ColumnId);
        if (_areaActive && IsCompletedSubArea(cell->areaId)) AddOnce(lines.areas, cell->areaId);
    }
    return lines;
}

void GamePlay::StopHighlight() {
    for (Block* cell : _previewCells) cell->Reset();
    for (int row : _previewLines.rows)
        for (Block* cell : GetEntireRow(row)) cell->Reset();
    for (int column : _previewLines.columns)
        for (Block* cell : GetEntireColumn(column)) cell->Reset();
    for (AreaId area : _previewLines.areas)
        for (Block* cell : GetEntireArea(area)) cell->Reset();
    _previewCells.clear();
    _previewLines = {};
}

bool GamePlay::CheckCanPlaceShape(const BlockShape& shape, int row, int column) {
    std::vector<Block*> targets = FindTargets(shape, row, column);
    if (targets.empty()) {
        if (onHideScore) onHideScore();
        StopHighlight();
        return false;
    }
    // The old preview has to go before the new one is lit; its cells would otherwise still read as
    // filled and could complete a line that the shape doesn't.
    StopHighlight();
    const std::string& sprite = shape.spriteTag;
    // Highlight sets isFilled, so FindLines below sees the board as it would be after the drop.
    for (Block* cell : targets) cell->Highlight(sprite);
    GameData::SELECTED_BLOCK_ID = shape.ColourNumber();
    LineSet lines = FindLines(targets);
    auto light = [&](const std::vector<Block*>& cells) {
        for (Block* cell : cells) cell->Highlight(sprite);
    };
    for (int r : lines.rows) light(GetEntireRow(r));
    for (int c : lines.columns) light(GetEntireColumn(c));
    for (AreaId a : lines.areas) light(GetEntireArea(a));
    if (onShowScore)
        onShowScore(ScoreManager::GetTempScore(lines.Count(), shape.ActiveCount()));
    _previewCells = std::move(targets);
    _previewLines = std::move(lines);
    return true;
}

bool GamePlay::TryPlacingShape(const BlockShape& shape, int row, int column) {
    std::vector<Block*> targets = FindTargets(shape, row, column);
    if (targets.empty()) {
        StopHighlight();
        return false;
    }
    for (Block* cell : targets) cell->PlaceBlock(shape.spriteTag, shape.spriteTag);
    // Comes after the placing, when Reset gives the targets their placed sprite, and before
    // FindLines, which would count leftover preview cells as filled.
    StopHighlight();
    const LineSet lines = FindLines(targets);
    auto hide = [this] {
        if (onHideScore) onHideScore();
    };
    // The lines were all found beforehand, so clearing an area can't hide a row or column that
    // crosses it. A cell in two of them is scheduled for both.
    for (AreaId area : lines.areas) {
        ClearArea(area, false);
        hide();
    }
    if (!lines.rows.empty()) {
        ClearRows(lines.rows);
        hide();
    }
    if (!lines.columns.empty()) {
        ClearColumns(lines.columns);
        hide();
    }
    const int count = lines.Count();
    GameData::SELECTED_BLOCK_ID = shape.ColourNumber();
    // Runs before the streak changes below, so CURRENT_STREAK still holds the value left by the
    // earlier drops.
    if (scoreManager) scoreManager->AddScore(count, shape.ActiveCount());
    if (count >= 1) {
        // The streak grows by lines, not by drops. From 0, a drop with two lines makes it 2 and
        // raises both TOTAL_STREAK and TOTAL_COMBO; a following drop with one line makes it 3 and
        // raises TOTAL_STREAK alone; a drop with no line sets it back to 0.
        AppConfig::CURRENT_STREAK += count;
        if (AudioController* audio = AudioController::Live()) audio->PlayLineBreakSound(count);
        if (AppConfig::CURRENT_STREAK >= 2) ++AppConfig::TOTAL_STREAK;
        if (count >= 2) {
            ++AppConfig::TOTAL_COMBO;
            Engine::Debug::Log("TOTAL COMBO : " + std::to_string(AppConfig::TOTAL_COMBO));
            if (onCombo) onCombo();
        }
    } else {
        AppConfig::CURRENT_STREAK = 0;
    }
    if (onStreak) onStreak(AppConfig::CURRENT_STREAK);
    return true;
}

// Gives the indexes of a line in pairs from the middle to the ends. For 9 cells the steps are {4,
// 5}, {3, 6}, {2, 7}, {1, 8}, {0}; for 8 cells they are {3, 4}, {2, 5}, {1, 6}, {0, 7}.
std::vector<std::vector<int>> GamePlay::MiddleOutSteps(int k) {
    std::vector<std::vector<int>> steps;
    if (k <= 0) return steps;
    const int m = k % 2 == 1 ? k / 2 + 1 : k / 2;
    int left = m - 1;
    int right = m;
    for (int i = 0; i < m; ++i, --left, ++right) {
        std::vector<int> step;
        if (left >= 0) step.push_back(left);
        if (right < k) step.push_back(right);
        steps.push_back(std::move(step));
    }
    return steps;
}

// A clear without delay starts inside the caller, so the middle pair of a line reacts in the same
// frame as the drop. The rest wait in _pending for Step.
void GamePlay::Schedule(double delay, Block* cell) {
    if (delay <= 0) {
        cell->Clear();
        return;
    }
    _pending.push_back({_clock + delay, cell});
}

void GamePlay::ClearLine(const std::vector<Block*>& line) {
    const std::vector<std::vector<int>> steps = MiddleOutSteps(static_cast<int>(line.size()));
    for (std::size_t i = 0; i < steps.size(); ++i)
        for (int index : steps[i]) Schedule(static_cast<double>(i) * CLEAR_STEP_SECONDS, line[static_cast<std::size_t>(index)]);
}

void GamePlay::ClearRows(const std::vector<int>& rows) {
    for (int row : rows) ClearLine(GetEntireRow(row));
    totalLinesCompleted += static_cast<int>(rows.size());
}

void GamePlay::ClearColumns(const std::vector<int>& columns) {
    for (int column : columns) ClearLine(GetEntireColumn(column));
    totalLinesCompleted += static_cast<int>(columns.size());
}

// Goes through the area's cells in list order, one per step, and not from the middle out as lines
// do. With immediately set, all of them start at once.
void GamePlay::ClearArea(AreaId areaId, bool immediately) {
    const std::vector<Block*>& cells = GetEntireArea(areaId);
    for (std::size_t i = 0; i < cells.size(); ++i)
        Schedule(immediately ? 0.0 : static_cast<double>(i) * CLEAR_STEP_SECONDS, cells[i]);
    totalLinesCompleted += 1;
}

// Clearing by rows alone reaches all cells once. It also adds the number of rows to
// totalLinesCompleted, so a board of 9 adds 9.
void GamePlay::ClearAllGrid() {
    std::vector<int> rows;
    for (int r = 0; r < static_cast<int>(allRows.size()); ++r) rows.push_back(r);
    ClearRows(rows);
}

// Goes by isAvailable, so a cell that is merely lit by a preview still counts as empty. The random
// numbers come from ZuvRandomRange, handed to Shuffle; null means that no cell is available.
Block* GamePlay::GetRandomEmptyBlock() {
    std::vector<Block*> empty;
    for (const std::vector<Block*>& row : allRows)
        for (Block* cell : row)
            if (cell->isAvailable) empty.push_back(cell);
    if (empty.empty()) return nullptr;
    Utils::Extensions::Shuffle(empty, [](int x, int y) { return VedErireController::ZuvRandomRange(x, y); });
    return empty.front();
}

bool GamePlay::PlaceBombAtRandomPlace(int counter) {
    Block* cell = GetRandomEmptyBlock();
    if (!cell) return false;
    cell->PlaceBomb(counter);
    return true;
}

std::vector<BombInfo> GamePlay::GetAllBombInfo() const {
    std::vector<BombInfo> bombs;
    for (const std::vector<Block*>& row : allRows)
        for (const Block* cell : row)
            if (cell->isBomb) bombs.push_back({cell->RowId, cell->ColumnId, cell->GetRemainingCounter()});
    return bombs;
}

// Without rotation just the shape's present turn is tried. Testing the anchor cell first saves
// most of the searches on a full board, and loses nothing as long as the shape covers its own
// anchor.
bool GamePlay::CheckShapeCanbePlaced(const BlockShape& shape, bool allowRotation) {
    std::vector<int> turns;
    if (allowRotation)
        turns = {0, 1, 2, 3};
    else
        turns = {shape.rotation};
    for (int turn : turns)
        for (const std::vector<Block*>& row : allRows)
            for (const Block* cell : row)
                if (cell->isAvailable && !FindTargets(shape, cell->RowId, cell->ColumnId, turn).empty()) return true;
    return false;
}

void GamePlay::Step(float seconds) {
    _clock += seconds;
    // The cells step before the due clears start, so a clear begun in this call keeps its full
    // time until the next one.
    for (Block& cell : _cells) cell.Step(seconds);
    // The due entries are copied out first, so that no clear runs while _pending is being walked
    // and erased from.
    std::vector<PendingClear> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->at <= _clock + TIME_SLACK) {
            due.push_back(*it);
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const PendingClear& clear : due) clear.cell->Clear();
}

// A pending clear or preview left behind would point at a destroyed cell. _clock and
// totalLinesCompleted are not touched and run on across boards.
void GamePlay::ResetGame() {
    cachedHighlightingRows.clear();
    cachedHighlightingColumns.clear();
    cachedHighlightingAreas.clear();
    _cells.clear();
    _pending.clear();
    _previewCells.clear();
    _previewLines = {};
    allRows.clear();
    allColumns.clear();
    allSubAreas.clear();
}

// Turns off the colliders and halves the backgrounds, but leaves isFilled and isAvailable as they
// are. The scenarios below call it first and then enable the cells meant for the drop.
void GamePlay::BlockAll() {
    for (const std::vector<Block*>& row : allRows)
        for (Block* cell : row) cell->SetBlockEnable(false);
}

namespace {
void LightLine(const std::vector<Block*>& cells, const std::string& sprite, bool animate) {
    for (Block* cell : cells) {
        // An empty sprite leaves the cells' look and fill state alone, which allows a pulse
        // without a repaint.
        if (!sprite.empty()) cell->Highlight(sprite);
        if (animate) cell->AnimateBlock();
    }
}

// Back to its own look, the pulse stopped.
void DimLine(const std::vector<Block*>& cells) {
    for (Block* cell : cells) {
        cell->isAnimating = false;
        cell->Reset();
    }
}

// Tells whether the value was listed, so that the StopHighlighting methods dim a line only if it
// was lit through its cache.
template <class T>
bool Forget(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
}  // namespace

void GamePlay::HighlightRow(int rowId, const std::string& sprite, bool animate) {
    // A line already listed is left alone, even if the sprite or animate differs. It must be
    // stopped before it can be lit another way.
    if (std::find(cachedHighlightingRows.begin(), cachedHighlightingRows.end(), rowId) != cachedHighlightingRows.end())
        return;
    cachedHighlightingRows.push_back(rowId);
    LightLine(GetEntireRow(rowId), sprite, animate);
}

void GamePlay::HighlightColumn(int columnId, const std::string& sprite, bool animate) {
    if (std::find(cachedHighlightingColumns.begin(), cachedHighlightingColumns.end(), columnId) !=
        cachedHighlightingColumns.end())
        return;
    cachedHighlightingColumns.push_back(columnId);
    LightLine(GetEntireColumn(columnId), sprite, animate);
}

void GamePlay::HighlightArea(AreaId areaId, const std::string& sprite, bool animate) {
    if (std::find(cachedHighlightingAreas.begin(), cachedHighlightingAreas.end(), areaId) != cachedHighlightingAreas.end())
        return;
    cachedHighlightingAreas.push_back(areaId);
    LightLine(GetEntireArea(areaId), sprite, animate);
}

void GamePlay::StopHighlightingRow(int rowId) {
    if (Forget(cachedHighlightingRows, rowId)) DimLine(GetEntireRow(rowId));
}

void GamePlay::StopHighlightingColumn(int columnId) {
    if (Forget(cachedHighlightingColumns, columnId)) DimLine(GetEntireColumn(columnId));
}

void GamePlay::StopHighlightingArea(AreaId areaId) {
    if (Forget(cachedHighlightingAreas, areaId)) DimLine(GetEntireArea(areaId));
}

// On a board of 9 this leaves (3, 0) as the one gap in row 3, inside the enabled strip of rows 2
// to 5 in column 0. The second fill takes the lower right 3 by 3 square except for (6, 6).
void GamePlay::CreateFirstScenario() {
    BlockAll();
    for (int r = 2; r <= 5; ++r)
        if (Block* cell = At(r, 0)) cell->SetBlockEnable(true);
    auto fill = [this](int r, int c) {
        if (Block* cell = At(r, c)) cell->PlaceBlock(TUTORIAL_TAG, TUTORIAL_TAG);
    };
    for (int c = 1; c <= 8; ++c) fill(3, c);
    for (auto [r, c] : {CellOffset{6, 7}, {6, 8}, {7, 6}, {7, 7}, {7, 8}, {8, 6}, {8, 7}, {8, 8}}) fill(r, c);
}

// Fills nothing itself: it counts on the blocks CreateFirstScenario put around (6, 6), which is
// now the one enabled cell. With areas of 3, filling it completes that square.
void GamePlay::CreateSecondScenario() {
    BlockAll();
    if (Block* cell = At(6, 6)) cell->SetBlockEnable(true);
}

// Leaves the 2 by 2 square at (3, 3) open in two rows and two columns that are otherwise full on a
// board of 9, so one square shape completes four lines. Cells that a smaller board lacks are
// skipped through At.
void GamePlay::CreateThirdScenario() {
    BlockAll();
    for (auto [r, c] : {CellOffset{3, 3}, {3, 4}, {4, 3}, {4, 4}})
        if (Block* cell = At(r, c)) cell->SetBlockEnable(true);
    for (int line : {3, 4}) {
        for (int other : {0, 1, 2, 5, 6, 7, 8}) {
            if (Block* cell = At(line, other)) cell->PlaceBlock(TUTORIAL_TAG, TUTORIAL_TAG);
            if (Block* cell = At(other, line)) cell->PlaceBlock(TUTORIAL_TAG, TUTORIAL_TAG);
        }
    }
}

}  // namespace QNU
