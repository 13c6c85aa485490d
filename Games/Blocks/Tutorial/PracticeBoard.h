#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Games/Blocks/BlockShapesController.h"
#include "Games/Blocks/DelayedCalls.h"
#include "Games/Blocks/GamePlay.h"
#include "Games/Blocks/GamePlaySettings.h"

// The practice board: a 5 x 5 board of the game's own cells and shapes on which the player fills a
// column, then a row, with given shapes. No areas, bombs, score, clock or platform calls, and no
// draw from the match's seeded source.
namespace QNU::Tutorial {

using Block = QNU::Block;
using ShapeContainer = QNU::ShapeContainer;

inline constexpr int BOARD_SIZE = 5;
inline constexpr int MIDDLE = 2;
// A dim cell: seen, but taking no drop.
inline constexpr float DIM_ALPHA = 0.3f;

// Makes and destroys the cells.
class BoardGenerator {
public:
    // The cell template's look of an empty cell.
    std::string defaultSpriteTag = "b0";
    // The cells themselves, on the game's board model.
    QNU::GamePlay blockRoot;

    void GenerateBoard(const GameModeSettings& settings);
    void ResetGame();
};

// The shapes the steps offer, in their fixed order: the step's list dealt into the containers,
// turned by a quarter from step 2 on, each sliding in from the right.
class BlockShapesController {
public:
    static constexpr float SLIDE_FROM = 1500;
    static constexpr float SLIDE_DELAY = 0.3f;
    static constexpr float SLIDE_SECONDS = 0.5f;

    std::vector<ShapeContainer> allShapeContainers = std::vector<ShapeContainer>(QNU::BlockShapesController::CONTAINERS);
    // Template names.
    std::vector<std::string> tutorialBlockShapes_1;
    QNU::BlockShapePlacementChecker blockShapePlacementChecker;
    std::vector<std::string> blockShapesPool;
    std::vector<std::string> upcomingBlockShapes;
    float shapeInactiveScale = 1;
    int totalShapesPlaced = 0;
    int currentTutorialStep = 0;
    // Where each container's shape is on its way in (0 once there).
    std::vector<float> slideX = std::vector<float>(QNU::BlockShapesController::CONTAINERS, 0);
    // Told one second after the first step's shapes lie ready.
    std::function<void()> showDragHand;

    void Bind(const GamePlaySettings* settings) { _settings = settings; }
    void PrepareShapeContainer(int tutorialStep, const GameModeSettings& mode);
    void ResetGame();
    void Step(double seconds);

private:
    void Fill(ShapeContainer& container, std::size_t index);
    const GamePlaySettings* _settings = nullptr;
    std::vector<float> _slideLeft = std::vector<float>(QNU::BlockShapesController::CONTAINERS, -1);
    DelayedCalls _calls;
};

// The lines of the practice board: highlights, the clears from the middle out and their end.
class GamePlay {
public:
    BoardGenerator boardGenerator;
    BlockShapesController* blockShapeController = nullptr;
    std::vector<std::vector<Block*>> allRows;
    std::vector<std::vector<Block*>> allColumns;
    std::vector<int> highlightingRows;
    std::vector<int> highlightingColumns;
    std::vector<int> cachedHighlightingRows;
    std::vector<int> cachedHighlightingColumns;
    // Told when a line's clear has ended (one second after its last pass).
    std::function<void()> onLineCleared;

    QNU::GamePlay& Board() { return boardGenerator.blockRoot; }
    const std::vector<Block*>& GetEntireRow(int rowId) const;
    const std::vector<Block*>& GetEntirColumn(int columnId) const;
    bool IsRowCompleted(int rowId) const;
    bool IsColumnCompleted(int columnId) const;
    bool CanHighlightRow(int rowId) const { return IsRowCompleted(rowId); }
    bool CanHighlightColumn(int columnId) const { return IsColumnCompleted(columnId); }
    void HighlightRow(int rowId, const std::string& sprite);
    void HighlightColumn(int columnId, const std::string& sprite);
    void HighlightAllRows(const std::vector<int>& hittingRows, const std::string& sprite);
    void HighlightAllColmns(const std::vector<int>& hittingColumns, const std::string& sprite);
    void StopHighlightingRow(int rowId);
    void StopHighlightingColumn(int columnId);
    void StopHighlight();
    void StopHighlight(const std::vector<int>& excludingRows, const std::vector<int>& excludingColumns);
    void ClearRows(const std::vector<int>& rowIds);
    void ClearColumns(const std::vector<int>& columnIds);
    void ClearAllBlocks(const std::vector<Block*>& allBlocks);
    void OnBoardGridReady();
    void ClearAll();
    // The preview while dragging (true when it fits there) and the drop (true when placed).
    bool CheckCanPlaceShape(const BlockShape& shape, int row, int column);
    bool TryPlacingShape(const BlockShape& shape, int row, int column);
    void Step(double seconds);

private:
    std::vector<Block*> _preview;
    DelayedCalls _calls;
};

// The practice board's front: its steps, texts, highlight bar, drag hand and completion popup.
class GamePlayUI {
public:
    static constexpr float TEXT_FADE_SECONDS = 0.3f;
    static constexpr const char* TEXT_0 = "#INTER_TUT_0";
    static constexpr const char* TEXT_1 = "#INTER_TUT_1";
    static constexpr const char* TEXT_2 = "#INTER_TUT_2";

    static inline Engine::Event<> OnShapePlacedEvent;

    struct HighlightBar {
        bool shown = false;
        float rotation = 0;
        float scale = 1;
    };

    GamePlay gamePlay;
    BlockShapesController blockShapeController;
    GameModeSettings currentModeSettings;
    GameMode currentGameMode = GameMode::Tutorial;
    GamePlaySettings gamePlaySettings;
    HighlightBar boardHighlightImage;
    bool shapeDragHandImage = false;
    // The two texts: their keys as the player reads them, and how far each has faded in.
    std::string txtTutorialText1;
    std::string txtTutorialText2;
    float text1Alpha = 0;
    float text2Alpha = 0;
    bool tutorialCompletePopup = false;
    bool boardShown = false;
    int tutorialStep = 0;
    bool isRepeat = false;
    // Whether the first shape of the first step is placed (its second text shows).
    bool firstShapePlaced = false;

    // The tutorial's own shapes: two upright pieces that fill the middle column, and a row turned.
    static GamePlaySettings DefaultSettings();
    explicit GamePlayUI(GamePlaySettings settings = DefaultSettings());
    GamePlayUI(const GamePlayUI&) = delete;
    GamePlayUI& operator=(const GamePlayUI&) = delete;

    void InitTutorial();
    void StartTutorial(GameMode gameMode);
    void UpdateBoardForTutorial(int step);
    void TutorialStepCompleted();
    void OnShapePlaced();
    // The completion popup's button: the input gate and the press effect; the shell leaves.
    void ContinueGamePlay();

    // The finger on a container's shape, its drag over (row, column), and its release there.
    void OnPointerDown(int container);
    bool OnDrag(int container, int row, int column);
    bool OnPointerUp(int container, int row, int column, float pressedSeconds = 1.0f);
    void OnPointerUpOffBoard(int container, float pressedSeconds = 1.0f);

    void Step(double seconds);

private:
    BlockShape* ShapeIn(int container);
    void Lit(const std::vector<Block*>& cells, bool lit);
    float _fadeLeft1 = -1;
    float _fadeLeft2 = -1;
};

}  // namespace QNU::Tutorial
