/*
 * Runs a short practice lesson in two steps: fill the middle column of a small board, then its
 * middle row. GamePlayUI ties the parts together: InitTutorial builds the board, lights one line
 * and deals the pieces, and the pointer methods preview and place them. A completed line is
 * cleared in timed passes, after which onLineCleared leads to TutorialStepCompleted and the next
 * step. Clears, slides, pauses and text fades advance only through GamePlayUI::Step, so it has to
 * be called steadily with the seconds passed.
 */
#include "Games/Blocks/Tutorial/PracticeBoard.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Games/Blocks/Audio.h"
#include "Games/Blocks/Feedback.h"
#include "Games/Blocks/InputManager.h"

namespace QNU::Tutorial {

namespace {

constexpr const char* SHAPE_TAG = "b4";
constexpr float BAR_TEMPLATE_SIZE = 90;
constexpr double CLEAR_STEP = QNU::GamePlay::CLEAR_STEP_SECONDS;
constexpr double STEP_DONE_WAIT = 1.0;

const std::vector<Block*>& NoCells() {
    static const std::vector<Block*> none;
    return none;
}

// An empty list must not count as full: all_of is true for no cells, so an id off the board would
// pass as a completed line.
bool Full(const std::vector<Block*>& cells) {
    return !cells.empty() && std::all_of(cells.begin(), cells.end(), [](const Block* cell) { return cell->isFilled; });
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Works on a copy, so the caller's settings stay as they are. The cells leave here disabled and
// dim; GamePlayUI::Lit enables the line to play afterwards, so the board has to be generated
// before that.
void BoardGenerator::GenerateBoard(const GameModeSettings& settings) {
    GameModeSettings five = settings;
    five.boardSize = BOARD_SIZE;
    five.isAreaActivated = false;
    blockRoot.IsTutorial = true;
    blockRoot.GenerateBoard(five);
    for (const std::vector<Block*>& row : blockRoot.allRows)
        for (Block* cell : row) {
            cell->name = "block-" + std::to_string(cell->RowId) + "-" + std::to_string(cell->ColumnId);
            cell->defaultSpriteTag = defaultSpriteTag;
            cell->assignedSpriteTag = defaultSpriteTag;
            cell->SetBlockEnable(false);
            cell->backgroundImage.alpha = DIM_ALPHA;
        }
}

void BoardGenerator::ResetGame() {
    Engine::Debug::Log("BOARD GENERATOR CLEAR!");
    blockRoot.ResetGame();
}

// The step is stored first because Fill reads it to turn the pieces. Step 1 deals only into empty
// containers, step 2 empties them and deals the same pieces again, and from step 3 on the pool
// stays empty, so nothing is dealt.
void BlockShapesController::PrepareShapeContainer(int tutorialStep, const GameModeSettings& mode) {
    currentTutorialStep = tutorialStep;
    shapeInactiveScale = mode.shapeInactiveSize;
    if (tutorialStep == 1) {
        blockShapesPool = tutorialBlockShapes_1;
        _calls.After(1.0, [this] {
            if (showDragHand) showDragHand();
        });
    } else {
        blockShapesPool.clear();
        upcomingBlockShapes.clear();
        for (ShapeContainer& container : allShapeContainers) container.Reset();
        if (tutorialStep == 2) blockShapesPool = tutorialBlockShapes_1;
    }
    // Fill takes names off the front of this copy, so the pool itself stays whole. With all
    // containers empty, the first gets the three-cell piece, the second the two-cell one, and a
    // further one finds the list used up.
    upcomingBlockShapes = blockShapesPool;
    for (std::size_t i = 0; i < allShapeContainers.size(); ++i)
        if (!allShapeContainers[i].blockShape) Fill(allShapeContainers[i], i);
}

void BlockShapesController::Fill(ShapeContainer& container, std::size_t index) {
    if (upcomingBlockShapes.empty() || !_settings) return;
    const std::string name = upcomingBlockShapes.front();
    upcomingBlockShapes.erase(upcomingBlockShapes.begin());
    const BlockShapeTemplate* shapeTemplate = _settings->FindTemplate(name);
    if (!shapeTemplate) {
        Engine::Debug::LogError("Blocks: the practice board has no shape named \"" + name + "\"");
        return;
    }
    BlockShape shape = BlockShape::FromTemplate(*shapeTemplate);
    shape.name = name;
    shape.spriteTag = SHAPE_TAG;
    // From the second step on the upright pieces lie across.
    if (currentTutorialStep >= 2) shape.rotation = 1;
    container.blockShape = std::move(shape);
    slideX[index] = SLIDE_FROM;
    _slideLeft[index] = SLIDE_DELAY + SLIDE_SECONDS;
}

void BlockShapesController::ResetGame() {
    Engine::Debug::Log("BLOCK SHAPE CONTROLLER CLEAR!");
    blockShapesPool.clear();
    upcomingBlockShapes.clear();
    for (ShapeContainer& container : allShapeContainers) {
        Engine::Debug::Log("SHAPE CONTAINER CLEAR!");
        container.Reset();
        container.hidden = false;
    }
    std::fill(slideX.begin(), slideX.end(), 0.0f);
    std::fill(_slideLeft.begin(), _slideLeft.end(), -1.0f);
    totalShapesPlaced = 0;
    _calls.Clear();
}

void BlockShapesController::Step(double seconds) {
    _calls.Step(seconds);
    for (std::size_t i = 0; i < _slideLeft.size(); ++i) {
        if (_slideLeft[i] < 0) continue;
        _slideLeft[i] -= static_cast<float>(seconds);
        // While the delay runs, the time left is above SLIDE_SECONDS and the clamp holds the piece
        // at SLIDE_FROM. After that it moves evenly: with half of SLIDE_SECONDS left it stands at
        // half of SLIDE_FROM. A negative time left marks a container with no slide running.
        const float moving = std::clamp(_slideLeft[i], 0.0f, SLIDE_SECONDS);
        slideX[i] = SLIDE_FROM * moving / SLIDE_SECONDS;
        if (_slideLeft[i] <= 0) {
            _slideLeft[i] = -1;
            slideX[i] = 0;
        }
    }
}

const std::vector<Block*>& GamePlay::GetEntireRow(int rowId) const {
    if (rowId < 0 || rowId >= static_cast<int>(allRows.size())) return NoCells();
    return allRows[static_cast<std::size_t>(rowId)];
}

const std::vector<Block*>& GamePlay::GetEntirColumn(int columnId) const {
    if (columnId < 0 || columnId >= static_cast<int>(allColumns.size())) return NoCells();
    return allColumns[static_cast<std::size_t>(columnId)];
}

bool GamePlay::IsRowCompleted(int rowId) const {
    return Full(GetEntireRow(rowId));
}

bool GamePlay::IsColumnCompleted(int columnId) const {
    return Full(GetEntirColumn(columnId));
}

// The cached list keeps a line from being lit twice; while its id is listed, another call changes
// nothing, even with a different sprite.
void GamePlay::HighlightRow(int rowId, const std::string& sprite) {
    if (Contains(cachedHighlightingRows, rowId)) return;
    cachedHighlightingRows.push_back(rowId);
    for (Block* cell : GetEntireRow(rowId)) cell->Highlight(sprite);
}

void GamePlay::HighlightColumn(int columnId, const std::string& sprite) {
    if (Contains(cachedHighlightingColumns, columnId)) return;
    cachedHighlightingColumns.push_back(columnId);
    for (Block* cell : GetEntirColumn(columnId)) cell->Highlight(sprite);
}

void GamePlay::HighlightAllRows(const std::vector<int>& hittingRows, const std::string& sprite) {
    for (int row : hittingRows) HighlightRow(row, sprite);
}

void GamePlay::HighlightAllColmns(const std::vector<int>& hittingColumns, const std::string& sprite) {
    for (int column : hittingColumns) HighlightColumn(column, sprite);
}

void GamePlay::StopHighlightingRow(int rowId) {
    for (Block* cell : GetEntireRow(rowId)) cell->Reset();
    cachedHighlightingRows.erase(std::remove(cachedHighlightingRows.begin(), cachedHighlightingRows.end(), rowId),
                                 cachedHighlightingRows.end());
}

void GamePlay::StopHighlightingColumn(int columnId) {
    for (Block* cell : GetEntirColumn(columnId)) cell->Reset();
    cachedHighlightingColumns.erase(
        std::remove(cachedHighlightingColumns.begin(), cachedHighlightingColumns.end(), columnId),
        cachedHighlightingColumns.end());
}

void GamePlay::StopHighlight() {
    StopHighlight({}, {});
}

void GamePlay::StopHighlight(const std::vector<int>& excludingRows, const std::vector<int>& excludingColumns) {
    // Walks a copy, because StopHighlightingRow takes ids out of the list itself. With rows 1 and
    // 2 lit and 2 excluded, row 1 is reset and row 2 stays lit and listed.
    for (int row : std::vector<int>(cachedHighlightingRows))
        if (!Contains(excludingRows, row)) StopHighlightingRow(row);
    for (int column : std::vector<int>(cachedHighlightingColumns))
        if (!Contains(excludingColumns, column)) StopHighlightingColumn(column);
    highlightingRows = excludingRows;
    highlightingColumns = excludingColumns;
}

void GamePlay::ClearRows(const std::vector<int>& rowIds) {
    for (int row : rowIds) ClearAllBlocks(GetEntireRow(row));
}

void GamePlay::ClearColumns(const std::vector<int>& columnIds) {
    for (int column : columnIds) ClearAllBlocks(GetEntirColumn(column));
}

// Clears a line in timed passes. The first goes at once and pass i after i times CLEAR_STEP, so
// three passes run at 0, 1 and 2 steps, and onLineCleared follows at 3 steps plus the rest. Each
// cleared line brings its own onLineCleared, and so its own move to the next tutorial step.
void GamePlay::ClearAllBlocks(const std::vector<Block*>& allBlocks) {
    const std::vector<std::vector<int>> passes = QNU::GamePlay::MiddleOutSteps(static_cast<int>(allBlocks.size()));
    for (std::size_t i = 0; i < passes.size(); ++i) {
        std::vector<Block*> cells;
        for (int index : passes[i]) cells.push_back(allBlocks[static_cast<std::size_t>(index)]);
        auto clear = [cells] {
            for (Block* cell : cells) cell->Clear();
        };
        if (i == 0)
            clear();
        else
            _calls.After(static_cast<double>(i) * CLEAR_STEP, clear);
    }
    // Each pass waits its step, then the line rests a second before the tutorial goes on.
    _calls.After(static_cast<double>(passes.size()) * CLEAR_STEP + STEP_DONE_WAIT, [this] {
        if (onLineCleared) onLineCleared();
    });
}

// Must follow each GenerateBoard, because the lists hold pointers to that board's cells. Column c
// is made of the cell at c in each row, which needs the rows to be at least as long as the first.
void GamePlay::OnBoardGridReady() {
    allRows = Board().allRows;
    allColumns.clear();
    if (allRows.empty()) return;
    for (std::size_t c = 0; c < allRows.front().size(); ++c) {
        std::vector<Block*> column;
        for (const std::vector<Block*>& row : allRows) column.push_back(row[c]);
        allColumns.push_back(std::move(column));
    }
}

void GamePlay::ClearAll() {
    allRows.clear();
    allColumns.clear();
    highlightingRows.clear();
    highlightingColumns.clear();
    cachedHighlightingRows.clear();
    cachedHighlightingColumns.clear();
    _preview.clear();
    _calls.Clear();
}

// The old preview is taken back before the new one is lit; the other way round, cells common to
// both would end up reset. No targets means the shape does not fit there.
bool GamePlay::CheckCanPlaceShape(const BlockShape& shape, int row, int column) {
    for (Block* cell : _preview) cell->Reset();
    _preview = Board().FindTargets(shape, row, column);
    for (Block* cell : _preview) cell->Highlight(shape.spriteTag);
    return !_preview.empty();
}

bool GamePlay::TryPlacingShape(const BlockShape& shape, int row, int column) {
    for (Block* cell : _preview) cell->Reset();
    _preview.clear();
    const std::vector<Block*> targets = Board().FindTargets(shape, row, column);
    if (targets.empty()) return false;
    for (Block* cell : targets) cell->PlaceBlock(shape.spriteTag, shape.spriteTag);
    std::vector<int> rows;
    std::vector<int> columns;
    for (const Block* cell : targets) {
        if (IsRowCompleted(cell->RowId) && !Contains(rows, cell->RowId)) rows.push_back(cell->RowId);
        if (IsColumnCompleted(cell->ColumnId) && !Contains(columns, cell->ColumnId)) columns.push_back(cell->ColumnId);
    }
    // Both lists are complete before anything is cleared: the first pass of a clear empties cells
    // at once, and a crossing line would then no longer test as full.
    ClearRows(rows);
    ClearColumns(columns);
    const int lines = static_cast<int>(rows.size() + columns.size());
    if (lines > 0)
        if (AudioController* audio = AudioController::Live()) audio->PlayLineBreakSound(lines);
    return true;
}

void GamePlay::Step(double seconds) {
    _calls.Step(seconds);
    Board().Step(static_cast<float>(seconds));
}

GamePlaySettings GamePlayUI::DefaultSettings() {
    GamePlaySettings settings = GamePlaySettings::Load();
    settings.shapeTemplates.push_back({"PracticeColumn3", {"X", "X", "X"}});
    settings.shapeTemplates.push_back({"PracticeColumn2", {"X", "X"}});
    return settings;
}

// Bind and the callbacks keep addresses inside this object, so it must stay where it was built and
// not be copied or moved. The two piece names must match templates in the settings, as
// DefaultSettings adds them; together the pieces cover 3 + 2 = 5 cells.
GamePlayUI::GamePlayUI(GamePlaySettings settings) : gamePlaySettings(std::move(settings)) {
    blockShapeController.Bind(&gamePlaySettings);
    blockShapeController.tutorialBlockShapes_1 = {"PracticeColumn3", "PracticeColumn2"};
    blockShapeController.showDragHand = [this] { shapeDragHandImage = true; };
    gamePlay.blockShapeController = &blockShapeController;
    gamePlay.onLineCleared = [this] { TutorialStepCompleted(); };
}

void GamePlayUI::InitTutorial() {
    tutorialStep = 1;
    firstShapePlaced = false;
    boardShown = true;
    boardHighlightImage.rotation = 0;
    tutorialCompletePopup = false;
    StartTutorial(GameMode::Tutorial);
}

// The order matters: the cells are made, then listed by row and column, and only then can
// UpdateBoardForTutorial light a line. The caller sets tutorialStep beforehand, since the lighting
// and the shapes both depend on it.
void GamePlayUI::StartTutorial(GameMode gameMode) {
    currentGameMode = gameMode;
    currentModeSettings = gamePlaySettings.tutorialModeSettings;
    currentModeSettings.boardSize = BOARD_SIZE;
    boardShown = true;
    gamePlay.boardGenerator.GenerateBoard(currentModeSettings);
    gamePlay.OnBoardGridReady();
    UpdateBoardForTutorial(tutorialStep);
    blockShapeController.PrepareShapeContainer(tutorialStep, currentModeSettings);
    txtTutorialText1 = TEXT_0;
    txtTutorialText2.clear();
    text1Alpha = 0;
    text2Alpha = 0;
    _fadeLeft1 = TEXT_FADE_SECONDS;
    // The bar has scale 1 at a block size of 90; blocks of 45 would give 0.5.
    boardHighlightImage.scale = currentModeSettings.blockSize / BAR_TEMPLATE_SIZE;
}

void GamePlayUI::Lit(const std::vector<Block*>& cells, bool lit) {
    for (Block* cell : cells) {
        cell->SetBlockEnable(lit);
        cell->backgroundImage.alpha = lit ? 1.0f : DIM_ALPHA;
    }
}

void GamePlayUI::UpdateBoardForTutorial(int step) {
    if (step == 1) {
        Lit(gamePlay.GetEntirColumn(MIDDLE), true);
        boardHighlightImage.shown = true;
        boardHighlightImage.rotation = 0;
    } else if (step == 2) {
        // The column goes dark before the row is lit, because they share the middle cell; in the
        // reverse order that cell would end up dim and disabled.
        Lit(gamePlay.GetEntirColumn(MIDDLE), false);
        Lit(gamePlay.GetEntireRow(MIDDLE), true);
        boardHighlightImage.rotation = 90;
    } else {
        boardShown = false;
        boardHighlightImage.shown = false;
    }
}

// Reached through onLineCleared once a line is gone and the rest is over. The counter goes up
// first, so the board and the shapes are set for the new step: 2 gives the row, 3 hides the board
// and ends the lesson with the popup.
void GamePlayUI::TutorialStepCompleted() {
    ++tutorialStep;
    UpdateBoardForTutorial(tutorialStep);
    blockShapeController.PrepareShapeContainer(tutorialStep, currentModeSettings);
    if (tutorialStep == 2) {
        txtTutorialText1 = TEXT_2;
        txtTutorialText2.clear();
        text1Alpha = 0;
        _fadeLeft1 = TEXT_FADE_SECONDS;
        return;
    }
    if (tutorialStep >= 3) {
        shapeDragHandImage = false;
        txtTutorialText1.clear();
        txtTutorialText2.clear();
        Engine::Debug::Log("FINAL TUTORIAL");
        tutorialCompletePopup = true;
        if (SoundController* sounds = SoundController::Instance()) sounds->PlaySE("TUT_DONE");
        isRepeat = true;
    }
}

// Listeners are told before the count goes up, so they still see the old total. Only the first
// piece placed in step 1 changes the texts.
void GamePlayUI::OnShapePlaced() {
    OnShapePlacedEvent.Invoke();
    ++blockShapeController.totalShapesPlaced;
    if (tutorialStep == 1 && !firstShapePlaced) {
        firstShapePlaced = true;
        txtTutorialText1 = TEXT_1;
        txtTutorialText2 = TEXT_1;
        text2Alpha = 0;
        _fadeLeft2 = TEXT_FADE_SECONDS;
    }
}

void GamePlayUI::ContinueGamePlay() {
    InputManager* gate = InputManager::Instance();
    if (gate && !gate->canInput(0.25f, true)) return;
    UIFeedback::PlayButtonPressEffect();
}

// Null for an index out of range, an empty container or a hidden one, which lets the pointer
// methods ignore such presses. The pointer leads into the container, so it must not be used after
// that container's Reset.
BlockShape* GamePlayUI::ShapeIn(int container) {
    if (container < 0 || container >= static_cast<int>(blockShapeController.allShapeContainers.size())) return nullptr;
    ShapeContainer& held = blockShapeController.allShapeContainers[static_cast<std::size_t>(container)];
    return held.blockShape && !held.hidden ? &*held.blockShape : nullptr;
}

void GamePlayUI::OnPointerDown(int container) {
    if (ShapeIn(container)) UIFeedback::PlayBlockShapePickEffect();
}

bool GamePlayUI::OnDrag(int container, int row, int column) {
    BlockShape* shape = ShapeIn(container);
    return shape && gamePlay.CheckCanPlaceShape(*shape, row, column);
}

bool GamePlayUI::OnPointerUp(int container, int row, int column, float pressedSeconds) {
    BlockShape* shape = ShapeIn(container);
    if (!shape) return false;
    if (!gamePlay.TryPlacingShape(*shape, row, column)) {
        OnPointerUpOffBoard(container, pressedSeconds);
        return false;
    }
    UIFeedback::PlayBlockShapePlaceEffect();
    blockShapeController.allShapeContainers[static_cast<std::size_t>(container)].Reset();
    OnShapePlaced();
    return true;
}

void GamePlayUI::OnPointerUpOffBoard(int container, float pressedSeconds) {
    BlockShape* shape = ShapeIn(container);
    if (!shape) return;
    UIFeedback::PlayBlockShapeResetEffect();
    if (currentModeSettings.allowRotation) shape->CheckForShapeRotation(pressedSeconds);
}

// The board goes first: a clear that finishes in this call may deal new shapes and restart a text
// fade, and these then already advance by the same seconds.
void GamePlayUI::Step(double seconds) {
    gamePlay.Step(seconds);
    blockShapeController.Step(seconds);
    auto fade = [seconds](float& left, float& alpha) {
        if (left < 0) return;
        left -= static_cast<float>(seconds);
        alpha = std::clamp(1 - left / TEXT_FADE_SECONDS, 0.0f, 1.0f);
        if (left <= 0) left = -1;
    };
    fade(_fadeLeft1, text1Alpha);
    fade(_fadeLeft2, text2Alpha);
}

}  // namespace QNU::Tutorial
