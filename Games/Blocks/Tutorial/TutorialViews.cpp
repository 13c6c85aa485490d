/*
 * Draws and steers the two Blocks tutorials: the practice board the player drags shapes on, and
 * the captioned pages walked through with a NEXT button. PracticeBoardView turns pointer events
 * into a row and column, hands them to a Tutorial::GamePlayUI that holds the rules and state,
 * steps that model in Update and redraws its widgets from it in LateUpdate. TutController moves
 * through its pages with timed routines, with tutcount as the current page and _nextOpen as the
 * gate on the button. TutorialStarter hooks the match's shape controller and can ask the shell for
 * the pages after a delay. Leaving goes through the shell, which may be absent, so each such call
 * is guarded.
 */
#include "Games/Blocks/Tutorial/TutorialViews.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/Audio.h"
#include "Games/Blocks/BlocksScene.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Games/Blocks/Themes.h"
#include "Games/Blocks/Tutorial/PracticeBoard.h"
#include "Games/Blocks/TweenManager.h"
#include "Games/Blocks/UIControllerBase.h"
#include "Games/Kits/GameLocalizationManager.h"

namespace QNU {

using namespace VEDErire::WidgetBuild;

namespace {

const Engine::Color SHADE{0.05f, 0.06f, 0.12f, 0.97f};
const Engine::Color EMPTY_CELL{0.22f, 0.27f, 0.42f, 1};
const Engine::Color SHAPE{0.35f, 0.8f, 0.4f, 1};
const Engine::Color INK{0.1f, 0.1f, 0.15f, 1};
// Positions are in the units of the 1920 x 1080 root. The slots lie 300 apart and are 270 tall,
// which leaves 30 between neighbours, so a pointer can't be inside two of them.
constexpr float BOARD_X = -260;
constexpr float BOARD_Y = -40;
constexpr float CONTAINER_X = 560;
constexpr float CONTAINER_Y[3] = {300, 0, -300};
// How far a dragged shape's first cell rides above the pointer. The pointer handlers add it and
// PointerFor subtracts it, so the two must stay in step.
constexpr float DRAG_LIFT = 110;

// Falls back to the key itself when there is no localization manager, so a label then shows the
// raw key. An empty key comes back unchanged without a lookup.
std::string Localized(const std::string& key) {
    if (key.empty()) return key;
    Kits::GameLocalizationManager* texts = Kits::GameLocalizationManager::Instance();
    return texts ? texts->GetGameLocalizedValue("Blocks", key) : key;
}

// The theme's colour for the tag wins; a tag the theme gives no colour for is drawn in the plain
// SHAPE green.
Engine::Color Fill(const std::string& tag) {
    if (std::optional<Engine::Color> themed = ThemeManager::BlockColour(tag)) return *themed;
    return SHAPE;
}

// An explicitly assigned shell wins over the level's own. The result is null when neither exists,
// so callers must test it.
UIControllerBase* ShellOf(UIControllerBase* shell) {
    if (shell) return shell;
    LoadLevelData* level = LoadLevelData::Instance();
    return level ? level->Shell() : nullptr;
}

}  // namespace

// Builds the widget tree and fills the view's references. The 10 x 10 sizes of cells and bar are
// placeholders: LateUpdate sets size, place, colour and visibility from the model on every pass.
Engine::GameObject* PracticeBoardView::PlaceholderTemplate() {
    Engine::GameObject* root = Element("PracticeBoard", nullptr, {1920, 1080});
    Stretch(root);
    auto* panel = root->AddComponent<Engine::Image>();
    panel->SetColor(SHADE);
    auto* view = root->AddComponent<PracticeBoardView>();
    view->_panel = panel;
    Engine::Transform* t = root->transform();
    // The order of creation matters: LateUpdate reads index i as row i / 5 and column i % 5, so
    // cell 13 is row 2, column 3.
    for (int i = 0; i < CELLS; ++i) {
        Engine::Image* cell = Picture("Cell", t, {10, 10});
        // Cells, bar, slots, shape cells and hand take no raycasts, which leaves the root's panel
        // image to receive the pointer for the view's handlers on that same object.
        cell->SetRaycastTarget(false);
        view->_cells.emplace_back(cell);
    }
    view->_highlightBar = Picture("HighlightBar", t, {10, 10});
    view->_highlightBar->SetColor({1, 0.9f, 0.3f, 0.35f});
    view->_highlightBar->SetRaycastTarget(false);
    for (std::size_t k = 0; k < 3; ++k) {
        Engine::Image* tray = Picture("ShapeSlot", t, {360, 270}, {CONTAINER_X, CONTAINER_Y[k]});
        tray->SetColor({0.14f, 0.17f, 0.3f, 1});
        tray->SetRaycastTarget(false);
    }
    // Every container gets its own fixed pool of cells, hidden until LateUpdate needs them. A
    // shape with more than SHAPE_CELLS cells would be drawn cut short.
    for (std::size_t k = 0; k < 3; ++k)
        for (int i = 0; i < SHAPE_CELLS; ++i) {
            Engine::Image* cell = Picture("ShapeCell", t, {10, 10});
            cell->SetRaycastTarget(false);
            cell->gameObject()->SetActive(false);
            view->_shapeCells[k].emplace_back(cell);
        }
    view->_text1 = FitLabel("TutorialText1", t, {1500, 80}, {0, 470}, 44);
    view->_text2 = FitLabel("TutorialText2", t, {1500, 70}, {0, 395}, 38, "", {1, 0.85f, 0.3f, 1});
    Engine::Image* hand = Picture("DragHand", t, {170, 80}, {CONTAINER_X - 230, CONTAINER_Y[0]});
    hand->SetColor({0.96f, 0.8f, 0.65f, 1});
    hand->SetRaycastTarget(false);
    Engine::Text* handLabel = Label("Label", hand->transform(), {170, 80});
    handLabel->SetText("DRAG");
    handLabel->SetFontSize(34);
    handLabel->SetColor(INK);
    view->_hand = hand->gameObject();

    Engine::GameObject* popup = Element("TutorialComplete", t, {900, 520});
    popup->AddComponent<Engine::Image>()->SetColor({0.14f, 0.17f, 0.3f, 1});
    Engine::Text* done = Label("Title", popup->transform(), {800, 100}, {0, 140});
    done->SetText("WELL DONE!");
    done->SetFontSize(60);
    done->SetColor(Engine::Color::White());
    Engine::Text* line = Label("Line", popup->transform(), {800, 80}, {0, 30});
    line->SetText("You cleared a column and a row.");
    line->SetFontSize(38);
    line->SetColor(Engine::Color::White());
    view->_continue = LabelledButton("ContinueButton", popup->transform(), {380, 100}, {0, -150},
                                     {0.98f, 0.62f, 0.2f, 1}, "CONTINUE", 40, INK);
    view->_completePopup = popup;
    return root;
}

// The first view to wake becomes the instance; a later one leaves it alone. _awoken is set before
// the object may be switched off, and OnEnable relies on it to ignore an enable that comes before
// this setup.
void PracticeBoardView::Awake() {
    if (!_instance) _instance = this;
    if (!_board) _board = std::make_unique<Tutorial::GamePlayUI>();
    _awoken = true;
    // Closed until the shell or the window stack opens it.
    if (!_opened) gameObject()->SetActive(false);
}

void PracticeBoardView::OnEnable() {
    // Shown by the window stack as the first free game's screen: the practice runs.
    if (_awoken && !_started && gameObject()->activeInHierarchy()) Begin();
}

void PracticeBoardView::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// The model handles the press first, then the shell is asked to leave the tutorial. The handler
// captures this view, and looks the shell up at the time of the press, not when it is wired.
void PracticeBoardView::Start() {
    if (Engine::Button* button = _continue.Get())
        button->onClick.Add(std::function<void()>([this] {
            if (!_board) return;
            _board->ContinueGamePlay();
            if (UIControllerBase* shell = ShellOf(nullptr)) shell->ExitTutorial();
        }));
}

// Starts a run from the first step. _started goes up first, so neither OnEnable nor Open begins
// the same run twice.
void PracticeBoardView::Begin() {
    _started = true;
    if (!_board) _board = std::make_unique<Tutorial::GamePlayUI>();
    // The practice board takes the match board's place until it closes.
    if (BlocksBoardView* game = Engine::FindObjectOfType<BlocksBoardView>()) {
        // The hidden board is remembered so that Close can show it again. With no match board in
        // the scene the reference stays empty and Close skips that step.
        _gameBoard = game->gameObject();
        _gameBoard->SetActive(false);
    }
    _board->InitTutorial();
    _dragging = -1;
}

// _opened must be set before the object is activated, because Awake switches the object off again
// when it finds the flag down. Activation may already run Begin through OnEnable, hence the check
// of _started afterwards.
void PracticeBoardView::Open() {
    _opened = true;
    gameObject()->SetActive(true);
    if (!_started) Begin();
}

// Empties the lines, the cells and the shapes but keeps the model object for reuse. Lowering
// _started lets the next opening run Begin again, which also drops any drag left over.
void PracticeBoardView::Close() {
    if (_board) {
        _board->gamePlay.ClearAll();
        _board->gamePlay.boardGenerator.ResetGame();
        _board->blockShapeController.ResetGame();
    }
    _opened = false;
    _started = false;
    if (Engine::GameObject* game = _gameBoard.Get()) game->SetActive(true);
    _gameBoard = {};
    gameObject()->SetActive(false);
}

// Reads the object's own active flag and not _opened, since the window stack can show the board
// without going through Open.
bool PracticeBoardView::IsOpen() const {
    return gameObject()->activeSelf();
}

void PracticeBoardView::Update() {
    if (_board) _board->Step(Engine::Time::deltaTime());
}

// Gives a cell's centre, with row 0 at the top and column 0 at the left. With size 84 and gap 4,
// half is (5 * 84 + 4 * 4) / 2 - 42 = 176, so cell (0, 0) lies at (-436, 136), and cell (2, 2) at
// (-260, -40), the board's centre. The same 84 and 4 stand in when there is no model.
Engine::Vector2 PracticeBoardView::CellCentre(int row, int column) const {
    const float s = _board ? _board->currentModeSettings.blockSize : 84;
    const float g = _board ? _board->currentModeSettings.blockSpace : 4;
    const float half = (Tutorial::BOARD_SIZE * s + (Tutorial::BOARD_SIZE - 1) * g) / 2 - s / 2;
    return {BOARD_X - half + static_cast<float>(column) * (s + g), BOARD_Y + half - static_cast<float>(row) * (s + g)};
}

Engine::Vector2 PracticeBoardView::ContainerCentre(int container) const {
    return {CONTAINER_X, CONTAINER_Y[std::clamp(container, 0, 2)]};
}

// The inverse of the drag lift: where the pointer must be for the shape's first cell to sit on the
// given cell. For (2, 2) at (-260, -40) that is (-260, -150).
Engine::Vector2 PracticeBoardView::PointerFor(int, int row, int column) const {
    const Engine::Vector2 cell = CellCentre(row, column);
    return {cell.x, cell.y - DRAG_LIFT};
}

// Finds the cell under the shape's first cell and refuses points in the gaps or off the board. row
// and column are written even when the result is false, so use them only on true.
bool PracticeBoardView::CellUnder(int, Engine::Vector2 firstCell, int& row, int& column) const {
    const float s = _board ? _board->currentModeSettings.blockSize : 84;
    const float g = _board ? _board->currentModeSettings.blockSpace : 4;
    const Engine::Vector2 origin = CellCentre(0, 0);
    // Distances from cell (0, 0) counted in cell steps, so whole numbers are cell centres. Rows
    // grow downwards while y grows upwards, which is why the subtraction is turned round for fr.
    const float fc = (firstCell.x - origin.x) / (s + g);
    const float fr = (origin.y - firstCell.y) / (s + g);
    row = static_cast<int>(std::lround(fr));
    column = static_cast<int>(std::lround(fc));
    // Half a cell's width in steps: with 84 and 4 it is 42 / 88, about 0.477. A point at 1.4 is
    // taken as column 1, but one at 0.5 rounds to 1, is 0.5 away and falls in the gap.
    const float half = s / 2 / (s + g);
    return row >= 0 && column >= 0 && row < Tutorial::BOARD_SIZE && column < Tutorial::BOARD_SIZE &&
           std::fabs(fr - static_cast<float>(row)) <= half && std::fabs(fc - static_cast<float>(column)) <= half;
}

// Turns a screen position into the root's own coordinates, the ones the cell and slot centres use.
// Without a rect the result is (0, 0).
Engine::Vector2 PracticeBoardView::LocalPoint(Engine::Vector2 screen) const {
    Engine::Vector2 local{};
    if (const auto* root = RectOf(const_cast<PracticeBoardView*>(this)->gameObject()))
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(root, screen, nullptr, &local);
    return local;
}

// Picks the slot under the pointer and starts its drag. A press outside the slots, or on an empty
// one, leaves _dragging as it was.
void PracticeBoardView::OnPointerDown(Engine::PointerEventData& eventData) {
    if (!_board) return;
    const Engine::Vector2 at = LocalPoint(eventData.position);
    for (int k = 0; k < 3; ++k) {
        const Engine::Vector2 centre = ContainerCentre(k);
        // Half of the slot's 360 x 270, so the area that takes the press matches the drawn slot.
        if (std::fabs(at.x - centre.x) > 180 || std::fabs(at.y - centre.y) > 135) continue;
        if (!_board->blockShapeController.allShapeContainers[static_cast<std::size_t>(k)].blockShape) return;
        _board->OnPointerDown(k);
        _dragging = k;
        _dragAt = {at.x, at.y + DRAG_LIFT};
        return;
    }
}

void PracticeBoardView::OnDrag(Engine::PointerEventData& eventData) {
    if (!_board || _dragging < 0) return;
    const Engine::Vector2 at = LocalPoint(eventData.position);
    // Updated even when no cell is under the shape, so the drawn shape keeps following the pointer
    // off the board. The model hears of the drag only while a cell is hit.
    _dragAt = {at.x, at.y + DRAG_LIFT};
    int row = 0;
    int column = 0;
    if (CellUnder(_dragging, _dragAt, row, column)) _board->OnDrag(_dragging, row, column);
}

void PracticeBoardView::OnPointerUp(Engine::PointerEventData& eventData) {
    if (!_board || _dragging < 0) return;
    const int container = _dragging;
    // The drag ends before the model is told, and the container is kept in a local for the calls
    // below. From here LateUpdate draws whatever the container still holds in its slot.
    _dragging = -1;
    const Engine::Vector2 at = LocalPoint(eventData.position);
    // The drop is judged by the release position itself and not by the last _dragAt, as the
    // pointer may have moved since the last drag event.
    const Engine::Vector2 first{at.x, at.y + DRAG_LIFT};
    int row = 0;
    int column = 0;
    if (CellUnder(container, first, row, column))
        _board->OnPointerUp(container, row, column);
    else
        _board->OnPointerUpOffBoard(container);
}

// Redraws everything from the model and writes nothing back to it. Widgets are fetched through
// references that may be empty, so most steps test them first.
void PracticeBoardView::LateUpdate() {
    if (!_board) return;
    const Tutorial::GamePlayUI& board = *_board;
    const float s = board.currentModeSettings.blockSize;
    const float g = board.currentModeSettings.blockSpace;
    const auto& rows = board.gamePlay.allRows;
    for (int i = 0; i < CELLS; ++i) {
        Engine::Image* image = _cells[static_cast<std::size_t>(i)].Get();
        if (!image) continue;
        const int r = i / Tutorial::BOARD_SIZE;
        const int c = i % Tutorial::BOARD_SIZE;
        // Until the board is shown and its rows are filled there is no block to read, and the
        // cell's image is hidden.
        const Block* cell = board.boardShown && r < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] : nullptr;
        image->gameObject()->SetActive(cell != nullptr);
        if (!cell) continue;
        Engine::RectTransform* rect = RectOf(image->gameObject());
        rect->SetSizeDelta({s, s});
        rect->SetAnchoredPosition(CellCentre(r, c));
        Engine::Color colour = cell->blockImage.shown ? Fill(cell->blockImage.sprite) : EMPTY_CELL;
        // An occupied cell is opaque. An empty one follows its background's alpha but never drops
        // below 0.3, so a background at 0 is still faintly visible.
        colour.a = cell->blockImage.shown ? 1.0f : std::max(cell->backgroundImage.alpha, 0.3f);
        image->SetColor(colour);
    }
    if (Engine::Image* bar = _highlightBar.Get()) {
        bar->gameObject()->SetActive(board.boardShown && board.boardHighlightImage.shown);
        const float length = Tutorial::BOARD_SIZE * s + (Tutorial::BOARD_SIZE - 1) * g;
        // A rotation within one degree of 90 counts as a row. The bar isn't turned; its width and
        // height are swapped instead. With 84 and 4 the length is 436, giving 452 x 100 for a row
        // and 100 x 452 for a column.
        const bool across = std::fabs(board.boardHighlightImage.rotation - 90) < 1;
        Engine::RectTransform* rect = RectOf(bar->gameObject());
        rect->SetSizeDelta(across ? Engine::Vector2{length + g * 4, s + g * 4} : Engine::Vector2{s + g * 4, length + g * 4});
        rect->SetAnchoredPosition(CellCentre(Tutorial::MIDDLE, Tutorial::MIDDLE));
    }
    for (std::size_t k = 0; k < 3; ++k) {
        const ShapeContainer& container = board.blockShapeController.allShapeContainers[k];
        const bool dragged = static_cast<int>(k) == _dragging;
        // A shape in its slot is drawn at the inactive scale and grows to full size while dragged,
        // so that its cells match the board's.
        const float scale = dragged ? 1.0f : board.blockShapeController.shapeInactiveScale;
        std::size_t used = 0;
        if (container.blockShape && board.boardShown) {
            const BlockShape& shape = *container.blockShape;
            const std::vector<CellOffset> offsets = shape.Offsets();
            // Resting, the shape sits centred in its slot; dragged, its first cell rides the pointer.
            float minR = 0, maxR = 0, minC = 0, maxC = 0;
            for (const CellOffset& o : offsets) {
                minR = std::min(minR, static_cast<float>(o.first));
                maxR = std::max(maxR, static_cast<float>(o.first));
                minC = std::min(minC, static_cast<float>(o.second));
                maxC = std::max(maxC, static_cast<float>(o.second));
            }
            const float step = (s + g) * scale;
            const Engine::Vector2 slot = ContainerCentre(static_cast<int>(k));
            const Engine::Vector2 first =
                dragged ? _dragAt
                        : Engine::Vector2{slot.x + board.blockShapeController.slideX[k] - (minC + maxC) / 2 * step,
                                          slot.y + (minR + maxR) / 2 * step};
            for (const CellOffset& o : offsets) {
                if (used >= _shapeCells[k].size()) break;
                Engine::Image* image = _shapeCells[k][used++].Get();
                if (!image) continue;
                Engine::RectTransform* rect = RectOf(image->gameObject());
                rect->SetSizeDelta({s * scale, s * scale});
                rect->SetAnchoredPosition({first.x + static_cast<float>(o.second) * step,
                                           first.y - static_cast<float>(o.first) * step});
                image->SetColor(Fill(shape.spriteTag));
                image->gameObject()->SetActive(true);
            }
        }
        // Cells the shape didn't use are switched off, which also clears what a larger or already
        // placed shape left from the frame before.
        for (; used < _shapeCells[k].size(); ++used)
            if (Engine::Image* image = _shapeCells[k][used].Get()) image->gameObject()->SetActive(false);
    }
    auto text = [](const Engine::Ref<Engine::Text>& label, const std::string& key, float alpha) {
        if (Engine::Text* t = label.Get()) {
            // The text is looked up anew on every pass, so a new key from the model shows at once.
            // Only the alpha of the label's colour is replaced.
            t->SetText(Localized(key));
            Engine::Color c = t->color();
            c.a = alpha;
            t->SetColor(c);
        }
    };
    text(_text1, board.txtTutorialText1, board.text1Alpha);
    text(_text2, board.txtTutorialText2, board.text2Alpha);
    if (Engine::GameObject* hand = _hand.Get()) hand->SetActive(board.shapeDragHandImage && board.boardShown);
    if (Engine::GameObject* popup = _completePopup.Get()) popup->SetActive(board.tutorialCompletePopup);
}

// Builds the pages and the text panel they share, all hidden at first. The order of the captions
// is the order of the pages, since tutcount indexes TUT_PANEL directly.
Engine::GameObject* TutController::PlaceholderTemplate() {
    Engine::GameObject* holder = Element("TutController", nullptr, {1920, 1080});
    Stretch(holder);
    auto* pages = holder->AddComponent<TutController>();
    Engine::GameObject* root = Element("PANEL_INITTUTORIAL", holder->transform(), {1920, 1080});
    Stretch(root);
    root->AddComponent<Engine::Image>()->SetColor(SHADE);
    pages->PANEL_INITTUTORIAL = root;
    // What each page's picture shows, in the player's words.
    const char* pictures[] = {"A block dragged onto the board", "Points for every block dropped",
                              "A full row clears", "Two lines at once: a combo"};
    for (const char* picture : pictures) {
        Engine::Image* page = Picture("TUT_PANEL", root->transform(), {1100, 520}, {0, 150});
        page->SetColor({0.14f, 0.17f, 0.3f, 1});
        Engine::Text* caption = Label("Picture", page->transform(), {1000, 120});
        caption->SetText(picture);
        caption->SetFontSize(48);
        caption->SetColor(Engine::Color::White());
        page->gameObject()->SetActive(false);
        pages->TUT_PANEL.emplace_back(page->gameObject());
    }
    Engine::Image* panel = Picture("PANEL_TUTORIALTEXT", root->transform(), {1300, 240}, {0, -300});
    panel->SetColor({0.96f, 0.94f, 0.86f, 1});
    pages->PANEL_TUTORIALTEXT = panel->gameObject();
    pages->TUTORIALTEXT = FitLabel("TUTORIALTEXT", panel->transform(), {900, 200}, {-150, 0}, 40, "", INK);
    Engine::Button* next = LabelledButton("BTN_TUTNEXT", panel->transform(), {260, 100}, {470, 0},
                                          {0.98f, 0.62f, 0.2f, 1}, "NEXT", 40, INK);
    pages->BTN_TUTNEXT = next->gameObject();
    Engine::Button* close = LabelledButton("BTN_TUTCLOSE", root->transform(), {100, 100}, {860, 440},
                                           {0.85f, 0.3f, 0.25f, 1}, "X", 48, Engine::Color::White());
    next->onClick.Add(std::function<void()>([pages] { pages->NextTut(); }));
    close->onClick.Add(std::function<void()>([pages] { pages->CloseTut(); }));
    panel->gameObject()->SetActive(false);
    root->SetActive(false);
    return holder;
}

// Keeps a single controller: a second one destroys its own object. OnDestroy compares the instance
// with itself, so the duplicate's end doesn't clear the one in use.
void TutController::Awake() {
    if (_instance && _instance != this) {
        Engine::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void TutController::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// Takes the panel's starting place as the base for the text's position on pages 0 to 3: pages 0
// and 3 use it as it is, 1 and 2 sit 0.9 and 0.95 lower. It must run before the panel is moved, or
// the offsets would build on a shifted place.
void TutController::Start() {
    const Engine::GameObject* panel = PANEL_TUTORIALTEXT.Get();
    const Engine::Vector3 p = panel ? panel->transform()->position() : Engine::Vector3{};
    panelPositions = {p, {p.x, p.y - 0.9f, p.z}, {p.x, p.y - 0.95f, p.z}, p};
}

void TutController::StartTutorial(float delay) {
    StartRoutine(cStartTutorial(delay));
}

// Fades the current page in after one delay and brings up its text after a second one, so a delay
// of 0.2 shows the text about 0.4 seconds after the call. tutcount is read after the wait, not
// when the routine is started.
Engine::Routine TutController::cStartTutorial(float delay) {
    Engine::Debug::Log("INIT TUTORIAL");
    co_await Engine::WaitSeconds(delay);
    const std::size_t page = static_cast<std::size_t>(std::max(0, tutcount));
    if (page < TUT_PANEL.size())
        if (Engine::GameObject* panel = TUT_PANEL[page].Get()) {
            panel->SetActive(true);
            TweenManager::TweenAlpha(panel, 0, 1, PAGE_FADE_SECONDS, true);
        }
    Engine::GameObject* text = PANEL_TUTORIALTEXT.Get();
    if (text && page < panelPositions.size()) text->transform()->SetPosition(panelPositions[page]);
    co_await Engine::WaitSeconds(delay);
    if (!text) co_return;
    text->SetActive(true);
    if (Engine::Text* label = TUTORIALTEXT.Get()) label->SetText(Localized("#TUT_" + std::to_string(tutcount)));
    // Presses on NEXT are ignored until the text has finished growing; the tween's end callback
    // opens the gate again.
    _nextOpen = false;
    TweenManager::TweenScale(text, 0, 1, 0, 1, true, [this] { EnableNextButtonText(); });
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySE2("SWISH");
}

void TutController::EnableNextButtonText() {
    _nextOpen = true;
}

// Shrinks the text and fades the current page out. It reads tutcount, so it has to run before the
// count is advanced or reset. With move set, the text panel is also put at the current page's
// position.
void TutController::HideAnimation(bool move) {
    _nextOpen = false;
    const std::size_t page = static_cast<std::size_t>(std::max(0, tutcount));
    if (Engine::GameObject* text = PANEL_TUTORIALTEXT.Get()) {
        TweenManager::TweenScale(text, 1, 0, 1, 0, true, [this] { EnableNextButtonText(); });
        if (move && page < panelPositions.size()) text->transform()->SetPosition(panelPositions[page]);
    }
    if (page < TUT_PANEL.size())
        if (Engine::GameObject* panel = TUT_PANEL[page].Get())
            TweenManager::TweenAlpha(panel, 1, 0, PAGE_FADE_SECONDS, true);
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySE2("SWISH");
}

void TutController::NextTut() {
    if (!_nextOpen) return;
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySE("BUTTON1");
    HideAnimation(true);
    StartRoutine(HidePage(true));
}

// Waits as long as the page's fade takes, so the page is switched off only once it has faded. With
// four pages, counts 0 to 2 go on to the next page, while count 3 hides the last one and tells the
// shell that the introduction is over.
Engine::Routine TutController::HidePage(bool advance) {
    co_await Engine::WaitSeconds(PAGE_FADE_SECONDS);
    if (!advance) co_return;
    const int pages = static_cast<int>(TUT_PANEL.size());
    if (tutcount < pages - 1) {
        if (Engine::GameObject* panel = TUT_PANEL[static_cast<std::size_t>(tutcount)].Get()) panel->SetActive(false);
        ++tutcount;
        StartTutorial(0.2f);
        co_return;
    }
    if (tutcount < pages)
        if (Engine::GameObject* panel = TUT_PANEL[static_cast<std::size_t>(tutcount)].Get()) panel->SetActive(false);
    if (UIControllerBase* s = ShellOf(shell)) s->ExitInitTutorial();
}

void TutController::CloseTut() {
    HideAnimation(false);
    for (const auto& panel : TUT_PANEL)
        if (Engine::GameObject* page = panel.Get()) page->SetActive(false);
    // Reset after HideAnimation has used it, so that the next StartTutorial begins at the first
    // page.
    tutcount = 0;
    if (UIControllerBase* s = ShellOf(shell)) s->ExitTutorial();
}

// Leaves without HideAnimation and without touching the pages, so it plays the swish itself.
void TutController::CloseTut2() {
    if (SoundController* sounds = SoundController::Instance()) {
        sounds->PlaySE("BUTTON1");
        sounds->PlaySE2("SWISH");
    }
    tutcount = 0;
    if (UIControllerBase* s = ShellOf(shell)) s->ExitTutorial();
}

// Gives the match's shape controller a callback that raises canShowTutorial. The callback captures
// this object, so OnDestroy has to take it out again. Without a level or a match nothing is
// hooked.
void TutorialStarter::Awake() {
    if (LoadLevelData* level = LoadLevelData::Instance())
        if (GamePlayUI* match = level->Match())
            match->blockShapeController.myTutorialStarter = [this] { canShowTutorial = true; };
}

void TutorialStarter::OnDestroy() {
    if (LoadLevelData* level = LoadLevelData::Instance())
        if (GamePlayUI* match = level->Match()) match->blockShapeController.myTutorialStarter = nullptr;
}

void TutorialStarter::Start() {
    // Writes 0 only over a stored value; a key that was never saved is not created.
    if (resetTutorial && Engine::Preferences::HasKey(TUTORIAL_KEY)) Engine::Preferences::SetInt(TUTORIAL_KEY, 0);
}

Engine::Routine TutorialStarter::delayTut() {
    co_await Engine::WaitSeconds(DELAY);
    if (UIControllerBase* s = ShellOf(shell)) s->ShowInitTutorial();
}

}  // namespace QNU
