/*
 * Builds the playable scene and ties the match to what the player sees and touches. LoadLevelData
 * owns the match and its shell and steps both in Update. BlocksBoardView turns pointer positions
 * into board cells for the match, and in LateUpdate redraws the board, shapes and labels from the
 * match's state, so apart from the current drag it holds no game state. Drawing, hit testing and
 * PointerFor share CellCentre and ShapeCellOffset, which keeps the picture and the touch in step.
 * BuildBlocksScene creates the objects in the order in which they should cover each other and then
 * joins the screens to the game's services.
 */
#include "Games/Blocks/BlocksScene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "Code/Core/ZuvEvents.h"
#include "Code/UI/GamePausePopUp.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/Audio.h"
#include "Games/Blocks/Feedback.h"
#include "Games/Blocks/BombView.h"
#include "Games/Blocks/GameProgressTracker.h"
#include "Games/Blocks/ProfileManager.h"
#include "Games/Blocks/Themes.h"
#include "Games/Blocks/Tutorial/InteractiveTutorial.h"
#include "Games/Blocks/Tutorial/TutorialViews.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Games/Blocks/InputManager.h"
#include "Games/Blocks/PrefsController.h"
#include "Games/Blocks/Screens/FinalScreenPopup.h"
#include "Games/Blocks/Screens/ScreenLayer.h"
#include "Games/Blocks/SceneEffects.h"
#include "Games/Blocks/Screens/ButtonHelper.h"
#include "Games/Blocks/Screens/DailyReward.h"
#include "Games/Blocks/Screens/ScreenSettings.h"
#include "Games/Blocks/Screens/SmallScreens.h"
#include "Games/Blocks/Screens/UIController.h"
#include "Games/Blocks/SessionManager.h"
#include "Games/Blocks/UIControllerBase.h"
#include "Games/Blocks/VedErireController.h"
#include "Games/Kits/GameLocalizationManager.h"

namespace QNU {

using namespace VEDErire::WidgetBuild;

namespace {

const Engine::Color BACKDROP{0.09f, 0.11f, 0.2f, 1};
const Engine::Color TRAY{0.14f, 0.17f, 0.3f, 1};
const Engine::Color EMPTY_CELL{0.22f, 0.27f, 0.42f, 1};
const Engine::Color WHITE{1, 1, 1, 1};
const Engine::Color PANEL{0.05f, 0.06f, 0.12f, 0.95f};
// The six block colours, by colour number.
const Engine::Color BLOCK_COLOURS[6] = {
    {0.93f, 0.3f, 0.3f, 1}, {0.98f, 0.62f, 0.2f, 1}, {0.98f, 0.87f, 0.25f, 1},
    {0.35f, 0.8f, 0.4f, 1}, {0.3f, 0.62f, 0.98f, 1}, {0.72f, 0.45f, 0.95f, 1},
};
// Positions are measured from the centre of the 1920 by 1080 root, with y growing upwards. The
// three heights belong to containers 0, 1 and 2, so their number has to match the controller's
// container count.
constexpr float CONTAINER_X = 560;
constexpr float CONTAINER_Y[3] = {300, 0, -300};
constexpr float BOARD_X = -260;
constexpr float BOARD_Y = -20;
// How far above the pointer a dragged shape rides, in canvas units.
constexpr float DRAG_LIFT = 110;

Engine::Color ColourOf(const std::string& tag) {
    // The current theme fills the blocks by their tag.
    if (std::optional<Engine::Color> themed = ThemeManager::BlockColour(tag)) return *themed;
    int number = 0;
    for (char ch : tag)
        if (ch >= '0' && ch <= '9') number = number * 10 + (ch - '0');
    // Colour numbers start at 1 and the table at 0: "b3" reads as 3 and takes entry 2. A tag
    // without digits gives 0 and ends up with the empty cell's colour.
    if (number < 1 || number > 6) return EMPTY_CELL;
    return BLOCK_COLOURS[number - 1];
}

// The centre of a shape's cell (row, column) from the shape's centre, at scale 1 and a quarter turn count.
Engine::Vector2 ShapeCellOffset(const BlockShape& shape, int r, int c, float s, float g) {
    // Half the grid's extent less half a cell gives the first cell's centre. Three columns with s
    // 80 and g 10 span 260, so x0 is -(130 - 40) = -90 and the columns lie at -90, 0 and 90.
    const float x0 = -((static_cast<float>(shape.columnSize) * s + static_cast<float>(shape.columnSize - 1) * g) / 2 - s / 2);
    const float y0 = (static_cast<float>(shape.rowSize) * s + static_cast<float>(shape.rowSize - 1) * g) / 2 - s / 2;
    const float x = x0 + static_cast<float>(c) * (s + g);
    const float y = y0 - static_cast<float>(r) * (s + g);
    float rx = x;
    float ry = y;
    // Each pass takes (x, y) to (-y, x), a counter-clockwise quarter turn with y upwards. It is
    // the same turn as (row, column) to (-column, row) in BlockShape::Offsets, where rows grow
    // downwards; the two have to stay alike, or the drawn shape would differ from the placed one.
    for (int turn = 0; turn < ((shape.rotation % 4) + 4) % 4; ++turn) {
        const float turned = -ry;
        ry = rx;
        rx = turned;
    }
    return {rx, ry};
}

}  // namespace

// The match is made before the shell because the shell is built from it. Both exist after Awake,
// so the board view can reach them through Instance in its own Start. The first live instance
// keeps the role, and a later one does not replace it.
void LoadLevelData::Awake() {
    if (!_instance) _instance = this;
    _match = std::make_unique<GamePlayUI>(GamePlaySettings::Load());
    _shell = std::make_unique<UIControllerBase>(*_match);
    _match->gameTimer.gameTimer = MATCH_SECONDS;
    VedErireController::gamePlay = &_match->gamePlay;
    _match->blockShapeController.showBombPlaceTip = [] {
        // The stack is looked up when the tip is due, not now, so it need not exist yet while this
        // object wakes.
        if (UIController* stack = UIController::Existing()) stack->ShowBombPlaceTip();
    };
}

void LoadLevelData::OnEnable() {
    // The handler captures this, so the returned token is kept for OnDisable to take the handler
    // off again; otherwise the event could call into a destroyed object.
    _serverData = VEDErire::ZuvEvents::OnUpdateDataGameFromServer.Add([this](float time, float points) {
        if (!_match) return;
        _match->scoreManager.UpdateDataFromServer(time, points);
        _match->gameTimer.UpdateDataFromServer(time, points);
    });
}

void LoadLevelData::OnDisable() {
    VEDErire::ZuvEvents::OnUpdateDataGameFromServer.Remove(_serverData);
}

void LoadLevelData::Start() {
    _shell->Start();
    // A finished match leaves this flag set, and OnPointerDown ignores presses while it is, so it
    // has to be cleared for a new match.
    AppConfig::IS_GAMEOVER = false;
    _match->StartGamePlay(GameMode::Classic);
    _match->gameTimer.Start();
    // The game screen is the bottom of the window stack.
    if (UIController* stack = UIController::Existing()) UIExtentions::Activate(stack->gameScreen.Get(), true);
    VedErireController::InitVedErire();
}

void LoadLevelData::Update() {
    const float dt = Engine::Time::deltaTime();
    // The match steps before the shell, so the shell works with this frame's result; the view then
    // draws both in LateUpdate.
    _match->Step(dt);
    _shell->Step(dt);
}

void LoadLevelData::OnDestroy() {
    // Each shared pointer is cleared only if it still refers to this object, so a level that has
    // already taken over keeps its own. The comparison needs _match, which is therefore still
    // alive here.
    if (VedErireController::gamePlay == &_match->gamePlay) VedErireController::gamePlay = nullptr;
    if (_instance == this) _instance = nullptr;
}

// Builds the whole view once, with fixed pools of images that LateUpdate places, colours and
// switches on or off. Nothing is created during play, so a change of board size or shape needs no
// rebuilding. Later children cover earlier ones, which is why the order of the blocks below
// matters.
Engine::GameObject* BlocksBoardView::PlaceholderTemplate() {
    // The game screen of the window stack.
    Engine::GameObject* root = Element(UIController::GAME_PLAY, nullptr, {1920, 1080});
    Stretch(root);
    auto* back = root->AddComponent<Engine::Image>();
    back->SetColor(BACKDROP);
    auto* view = root->AddComponent<BlocksBoardView>();
    view->_root = RectOf(root);
    Engine::Transform* t = root->transform();

    Engine::GameObject* board = Element("Board", t, {1000, 1000}, {BOARD_X, BOARD_Y});
    view->_boardRoot = RectOf(board);
    // The pool is as large as the biggest board. Image i stands for row i / MAX_CELLS and column i
    // % MAX_CELLS whatever the real board size is, and LateUpdate relies on this order.
    for (int i = 0; i < MAX_CELLS * MAX_CELLS; ++i) {
        Engine::Image* cell = Picture("Cell", board->transform(), {10, 10});
        // Cells and trays take no pointer hits, which leaves those to the root's backdrop image
        // and the handlers of this view.
        cell->SetRaycastTarget(false);
        cell->gameObject()->SetActive(false);
        view->_cells.emplace_back(cell);
    }
    for (std::size_t k = 0; k < 3; ++k) {
        // OnPointerDown tests for a press within 180 by 135 units of the tray's centre, half of
        // this size, so the two have to change together.
        Engine::Image* tray = Picture("ShapeSlot", t, {360, 270}, {CONTAINER_X, CONTAINER_Y[k]});
        tray->SetColor(TRAY);
        tray->SetRaycastTarget(false);
        view->_containers[k] = RectOf(tray->gameObject());
    }
    // The dragged shape's cells sit over everything else on the board side.
    for (std::size_t k = 0; k < 3; ++k)
        for (int i = 0; i < SHAPE_CELLS; ++i) {
            // Each container has its own SHAPE_CELLS images; LateUpdate leaves out the active
            // cells of a shape beyond that number.
            Engine::Image* cell = Picture("ShapeCell", t, {10, 10});
            cell->SetRaycastTarget(false);
            cell->gameObject()->SetActive(false);
            view->_shapeCells[k].emplace_back(cell);
        }

    auto label = [&](const char* name, Engine::Vector2 size, Engine::Vector2 at, int font) {
        Engine::Text* text = Label(name, t, size, at);
        text->SetFontSize(font);
        text->SetColor(WHITE);
        return text;
    };
    view->_score = label("ScoreText", {500, 80}, {560, 470}, 48);
    view->_clock = label("Clock", {300, 80}, {-260, 490}, 52);
    view->_streak = label("Streak", {420, 60}, {560, -470}, 40);
    view->_floating = label("FloatingScore", {240, 60}, {0, 0}, 40);
    view->_banner = label("Banner", {700, 80}, {-260, 430}, 40);

    // The breakdown of the final score with its Send.
    Engine::GameObject* final = Blocks::FinalScreenPopup::PlaceholderTemplate(t);
    view->_final = final;
    view->_finalPopup = final->GetComponent<Blocks::FinalScreenPopup>();

    Engine::Text* pauseLabel = nullptr;
    view->_pause = TextButton("PauseButton", t, {220, 80}, {-820, 480}, &pauseLabel);
    pauseLabel->SetText("PAUSE");
    pauseLabel->SetFontSize(36);
    pauseLabel->SetColor({0.1f, 0.1f, 0.15f, 1});
    Engine::GameObject* pause = Engine::Instantiate(VEDErire::MakeGamePausePopUpTemplate(), t);
    view->_pausePopUp = pause->GetComponent<VEDErire::GamePausePopUp>();
    if (!view->_pausePopUp) view->_pausePopUp = pause->GetComponentInChildren<VEDErire::GamePausePopUp>(true);
    return root;
}

void BlocksBoardView::Start() {
    if (LoadLevelData* level = LoadLevelData::Instance())
        level->Shell()->onFinalScreen = [this](int) {
            // The level is looked up again on each call rather than captured, so the hook does
            // nothing once the level or the popup is gone.
            LoadLevelData* current = LoadLevelData::Instance();
            if (Blocks::FinalScreenPopup* popup = _finalPopup.Get(); popup && current) popup->Open(*current->Shell());
        };
    if (Engine::Button* pause = _pause.Get()) pause->onClick.Add(std::function<void()>([this] { InitPause(); }));
    VEDErire::GamePausePopUp* popup = _pausePopUp.Get();
    // Everything below sets up the pause popup, so without one there is nothing left to do.
    if (!popup) return;
    popup->ConfigureSlidersValues(UIControllerBase::MusicVolume(), UIControllerBase::EffectsVolume());
    Kits::GameLocalizationManager* texts = Kits::GameLocalizationManager::Instance();
    // Without a localization manager the key itself is shown in place of the text.
    auto text = [texts](const char* key) { return texts ? texts->GetLocalizedValue(key) : std::string(key); };
    popup->Localize(VEDErire::GamePausePopUpTexts(
        text("#PAUSE_TITLE"), text("#PAUSE_MUSIC"), text("#PAUSE_SOUNDS"), text("#PAUSE_VIBRATION"),
        text("#PAUSE_TUTORIAL"), text("#PAUSE_SEND_SCORE"), text("#PAUSE_RESUME"), text("#PAUSE_END_MATCH"),
        text("#PAUSE_END_DESCRIPTION"), ""));
    // The popup's actions fetch the shell at the moment they run, and each one checks for null,
    // because the level may be gone by then.
    auto shell = [] {
        LoadLevelData* level = LoadLevelData::Instance();
        return level ? level->Shell() : nullptr;
    };
    // The actions are told apart by position alone: leave, continue, music volume, effects volume,
    // two unused places, and how to play. Swapping two of the same type would still compile.
    popup->SetActions(
        [this, shell] {
            if (UIControllerBase* s = shell()) s->OnConfirmLeavingGameButtonPressed();
            if (VEDErire::GamePausePopUp* p = _pausePopUp.Get()) p->Hide();
        },
        [this, shell] {
            if (UIControllerBase* s = shell()) s->OnContinueGameButtonPressed();
            if (VEDErire::GamePausePopUp* p = _pausePopUp.Get()) p->Hide();
        },
        [shell](float value) {
            if (UIControllerBase* s = shell()) s->OnSoundSliderChangedValue(value);
        },
        [shell](float value) {
            if (UIControllerBase* s = shell()) s->OnEffectsSliderChangedValue(value);
        },
        nullptr, nullptr,
        // How to play: the practice board over the match.
        [this, shell] {
            if (VEDErire::GamePausePopUp* p = _pausePopUp.Get()) p->Hide();
            if (UIControllerBase* s = shell()) s->ShowTutorial();
        });
    // Closed until the pause control opens it.
    popup->gameObject()->SetActive(false);
}

void BlocksBoardView::InitPause() {
    LoadLevelData* level = LoadLevelData::Instance();
    // A pause is refused while a panel is named as active, so the popup does not open on top of
    // another one.
    if (!level || !AppConfig::ACTIVE_PANEL.empty()) return;
    level->Shell()->InitPause();
    if (VEDErire::GamePausePopUp* popup = _pausePopUp.Get()) popup->Show();
}

// Gives the centre in the root's units, not the board object's. With 8 cells of size 100 and a gap
// of 10 the board spans 870, so the first centre is 435 - 50 = 385 left of and above the board's
// centre: (-260 - 385, -20 + 385) = (-645, 365). Column 1 follows at -535. Without a match the
// result is (0, 0).
Engine::Vector2 BlocksBoardView::CellCentre(int row, int column) const {
    const LoadLevelData* level = LoadLevelData::Instance();
    const GamePlayUI* match = level ? level->Match() : nullptr;
    if (!match) return {};
    const int n = match->GetBoardSize();
    const float s = match->currentModeSettings.blockSize;
    const float g = match->currentModeSettings.blockSpace;
    const float x0 = -((static_cast<float>(n) * s + static_cast<float>(n - 1) * g) / 2 - s / 2);
    const float y0 = (static_cast<float>(n) * s + static_cast<float>(n - 1) * g) / 2 - s / 2;
    return {BOARD_X + x0 + static_cast<float>(column) * (s + g), BOARD_Y + y0 - static_cast<float>(row) * (s + g)};
}

Engine::Vector2 BlocksBoardView::ContainerCentre(int container) const {
    // A container number outside 0 to 2 gives the nearest tray instead of reading past the array.
    return {CONTAINER_X, CONTAINER_Y[std::clamp(container, 0, 2)]};
}

Engine::Vector2 BlocksBoardView::DragPoint(Engine::Vector2 pointer) const {
    return {pointer.x, pointer.y + DRAG_LIFT};
}

// The reverse of DragPoint followed by CellUnder: it finds where the pointer must be for the
// shape's first active cell to lie exactly on the given board cell. From cell = pointer + lift +
// offset follows pointer = cell - offset - lift. A missing match or shape and a container out of
// range give (0, 0), which looks like any other point, so callers should make sure the container
// is filled.
Engine::Vector2 BlocksBoardView::PointerFor(int container, int row, int column) const {
    LoadLevelData* level = LoadLevelData::Instance();
    GamePlayUI* match = level ? level->Match() : nullptr;
    if (!match || container < 0 || container > 2) return {};
    const auto& held = match->blockShapeController.allShapeContainers[static_cast<std::size_t>(container)].blockShape;
    if (!held) return {};
    const float s = match->currentModeSettings.blockSize;
    const float g = match->currentModeSettings.blockSpace;
    const Engine::Vector2 cell = CellCentre(row, column);
    for (int r = 0; r < held->rowSize; ++r)
        for (int c = 0; c < held->columnSize; ++c)
            if (held->cells[static_cast<std::size_t>(r * held->columnSize + c)]) {
                const Engine::Vector2 offset = ShapeCellOffset(*held, r, c, s, g);
                return {cell.x - offset.x, cell.y - offset.y - DRAG_LIFT};
            }
    return {};
}

// Finds the board cell under the shape's first active cell, counted row by row in the unturned
// grid. That is the same cell BlockShape::Offsets uses as its zero offset, so row and column are
// the anchor for the whole shape. The loop therefore returns at the first active cell and does not
// look at the others; a shape without active cells gives false.
bool BlocksBoardView::CellUnder(int container, Engine::Vector2 shapeCentre, int& row, int& column) const {
    LoadLevelData* level = LoadLevelData::Instance();
    GamePlayUI* match = level ? level->Match() : nullptr;
    if (!match || container < 0 || container > 2) return false;
    const auto& held = match->blockShapeController.allShapeContainers[static_cast<std::size_t>(container)].blockShape;
    if (!held) return false;
    const float s = match->currentModeSettings.blockSize;
    const float g = match->currentModeSettings.blockSpace;
    for (int r = 0; r < held->rowSize; ++r)
        for (int c = 0; c < held->columnSize; ++c) {
            if (!held->cells[static_cast<std::size_t>(r * held->columnSize + c)]) continue;
            const Engine::Vector2 offset = ShapeCellOffset(*held, r, c, s, g);
            const Engine::Vector2 first{shapeCentre.x + offset.x, shapeCentre.y + offset.y};
            const Engine::Vector2 origin = CellCentre(0, 0);
            // Dividing by the pitch s + g turns distances into cell counts. The row is taken as
            // origin minus point, because rows grow downwards while y grows upwards.
            const float fc = (first.x - origin.x) / (s + g);
            const float fr = (origin.y - first.y) / (s + g);
            row = static_cast<int>(std::lround(fr));
            column = static_cast<int>(std::lround(fc));
            // The centre must lie over the cell itself, not the gap or off the board.
            const float half = s / 2 / (s + g);
            // With s 100 and g 10 half is 50 / 110, about 0.455. A column of 2.30 rounds to 2 and
            // is accepted, while 2.47 also rounds to 2 but lies 0.47 away, in the gap, and is
            // refused.
            return std::fabs(fr - static_cast<float>(row)) <= half && std::fabs(fc - static_cast<float>(column)) <= half;
        }
    return false;
}

// Converts to the root's units, the ones CellCentre, ContainerCentre and _dragAt are in. If the
// root is gone the result is (0, 0).
Engine::Vector2 BlocksBoardView::LocalPoint(Engine::Vector2 screen) const {
    Engine::Vector2 local{};
    if (const Engine::RectTransform* root = _root.Get())
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(root, screen, nullptr, &local);
    return local;
}

void BlocksBoardView::OnPointerDown(Engine::PointerEventData& eventData) {
    LoadLevelData* level = LoadLevelData::Instance();
    GamePlayUI* match = level ? level->Match() : nullptr;
    // Presses are ignored without a match, after the game is over, and while the input manager
    // holds touch back, as it does shortly after a tap has turned a shape.
    if (!match || AppConfig::IS_GAMEOVER || !InputManager::isTouchAvailable) return;
    const Engine::Vector2 at = LocalPoint(eventData.position);
    for (int k = 0; k < 3; ++k) {
        const Engine::Vector2 centre = ContainerCentre(k);
        if (std::fabs(at.x - centre.x) > 180 || std::fabs(at.y - centre.y) > 135) continue;
        const ShapeContainer& held = match->blockShapeController.allShapeContainers[static_cast<std::size_t>(k)];
        // The press belongs to this tray, so an empty or hidden shape ends the search and no drag
        // begins.
        if (!held.blockShape || held.hidden) return;
        match->OnPointerDown(k);
        // From here on LateUpdate draws this container's shape at _dragAt; -1 means that nothing
        // is dragged. The press time is kept so that the release can tell a short tap from a drag.
        _dragging = k;
        _dragAt = DragPoint(at);
        _downTime = Engine::Time::time();
        return;
    }
}

void BlocksBoardView::OnDrag(Engine::PointerEventData& eventData) {
    LoadLevelData* level = LoadLevelData::Instance();
    GamePlayUI* match = level ? level->Match() : nullptr;
    // A pointer that went down beside the trays still sends drag events; with no shape picked up
    // they are dropped here.
    if (!match || _dragging < 0) return;
    _dragAt = DragPoint(LocalPoint(eventData.position));
    int row = 0;
    int column = 0;
    if (CellUnder(_dragging, _dragAt, row, column))
        match->OnDrag(_dragging, row, column);
    else
        match->ClearPreview();
}

void BlocksBoardView::OnPointerUp(Engine::PointerEventData& eventData) {
    LoadLevelData* level = LoadLevelData::Instance();
    GamePlayUI* match = level ? level->Match() : nullptr;
    if (!match || _dragging < 0) return;
    const int container = _dragging;
    // The drag ends before the match is told, so a shape that was not placed is drawn back in its
    // tray at the next LateUpdate.
    _dragging = -1;
    const float pressed = Engine::Time::time() - _downTime;
    // The release point comes from this event and not from _dragAt, which may lag behind if the
    // pointer moved since the last drag event.
    const Engine::Vector2 at = DragPoint(LocalPoint(eventData.position));
    int row = 0;
    int column = 0;
    if (CellUnder(container, at, row, column))
        match->OnPointerUp(container, row, column, pressed);
    else
        match->OnPointerUpOffBoard(container, pressed);
    // After a tap that turned the shape, touch is closed for 0.2 s, so a press right behind it is
    // not taken as a new pick-up.
    if (match->turnedOnLastUp)
        if (InputManager* gate = InputManager::Instance()) gate->DisableTouchForDelay(0.2f);
}

// Copies the match's state to the images and labels once a frame, after the Updates have run.
// Nothing here changes the match, so other code only has to change the state and the picture
// follows.
void BlocksBoardView::LateUpdate() {
    LoadLevelData* level = LoadLevelData::Instance();
    GamePlayUI* match = level ? level->Match() : nullptr;
    if (!match) return;
    const GamePlay& board = match->gamePlay;
    const float s = match->currentModeSettings.blockSize;
    const float g = match->currentModeSettings.blockSpace;
    const int n = board.BoardSize();
    for (int i = 0; i < static_cast<int>(_cells.size()); ++i) {
        Engine::Image* image = _cells[static_cast<std::size_t>(i)].Get();
        if (!image) continue;
        const int r = i / MAX_CELLS;
        const int c = i % MAX_CELLS;
        // Images outside the current board have no cell and are switched off: on a board of 8, an
        // image in column 8 or beyond stays hidden.
        const Block* cell = r < n && c < n ? board.At(r, c) : nullptr;
        image->gameObject()->SetActive(cell != nullptr);
        if (!cell) continue;
        Engine::RectTransform* rect = RectOf(image->gameObject());
        rect->SetSizeDelta({s, s});
        const Engine::Vector2 centre = CellCentre(r, c);
        // The cell images are children of the board object, which itself sits at (BOARD_X,
        // BOARD_Y), so that position is taken off the root coordinates again.
        rect->SetAnchoredPosition({centre.x - BOARD_X, centre.y - BOARD_Y});
        Engine::Color colour = EMPTY_CELL;
        if (cell->blockImage.shown) {
            colour = ColourOf(cell->blockImage.sprite);
        } else {
            const float shade = cell->backgroundImage.shade;
            // Shade darkens an empty cell down to 60 percent: 0 gives a factor of 0.6, 0.5 gives
            // 0.8 and 1 the full colour.
            colour = {EMPTY_CELL.r * (0.6f + 0.4f * shade), EMPTY_CELL.g * (0.6f + 0.4f * shade),
                      EMPTY_CELL.b * (0.6f + 0.4f * shade), 1};
        }
        // An empty cell does not fade below 0.35, so the grid stays visible even when its
        // background alpha is 0.
        colour.a = cell->blockImage.shown ? 1.0f : std::max(cell->backgroundImage.alpha, 0.35f);
        image->SetColor(colour);
    }

    for (std::size_t k = 0; k < 3; ++k) {
        const auto& container = match->blockShapeController.allShapeContainers[k];
        // A hidden container is drawn like an empty one. The conditional yields a temporary copy,
        // which this reference keeps alive until the end of the pass.
        const auto& held = container.hidden ? std::optional<BlockShape>() : container.blockShape;
        const bool dragged = static_cast<int>(k) == _dragging;
        // A dragged shape is drawn at full size so that its cells match the board's; in its tray
        // it shrinks by shapeInactiveScale, offsets and cells alike.
        const float scale = dragged ? 1.0f : match->blockShapeController.shapeInactiveScale;
        const Engine::Vector2 centre = dragged ? _dragAt : ContainerCentre(static_cast<int>(k));
        std::size_t used = 0;
        if (held) {
            for (int r = 0; r < held->rowSize; ++r)
                for (int c = 0; c < held->columnSize; ++c) {
                    // Holes use up no image: used counts only drawn cells, so the images in use
                    // always form an unbroken run from the start of the pool.
                    if (!held->cells[static_cast<std::size_t>(r * held->columnSize + c)] || used >= _shapeCells[k].size())
                        continue;
                    Engine::Image* image = _shapeCells[k][used++].Get();
                    if (!image) continue;
                    const Engine::Vector2 offset = ShapeCellOffset(*held, r, c, s, g);
                    Engine::RectTransform* rect = RectOf(image->gameObject());
                    rect->SetSizeDelta({s * scale, s * scale});
                    rect->SetAnchoredPosition({centre.x + offset.x * scale, centre.y + offset.y * scale});
                    Engine::Color colour = ColourOf(held->spriteTag);
                    colour.a = held->alpha;
                    image->SetColor(colour);
                    image->gameObject()->SetActive(true);
                }
        }
        // Switches off the images the shape did not need. When a shape of two cells follows one of
        // four, images 2 and 3 would otherwise stay on the screen.
        for (; used < _shapeCells[k].size(); ++used)
            if (Engine::Image* image = _shapeCells[k][used].Get()) image->gameObject()->SetActive(false);
    }

    const UIControllerBase* shell = level->Shell();
    if (Engine::Text* score = _score.Get()) score->SetText("SCORE " + match->scoreManager.txtScore);
    if (Engine::Text* clock = _clock.Get()) clock->SetText(match->gameTimer.LBL_TIMER());
    if (Engine::Text* streak = _streak.Get()) streak->SetText(shell->LBL_STREAK);
    if (Engine::Text* floating = _floating.Get()) {
        floating->SetText(shell->tempScore);
        // The floating score rides 120 units above the last drag point, and as _dragAt is not
        // reset on release it stays there after the drop.
        if (Engine::RectTransform* rect = RectOf(floating->gameObject()))
            rect->SetAnchoredPosition({_dragAt.x, _dragAt.y + 120});
    }
    if (Engine::Text* banner = _banner.Get()) {
        const auto state = match->gameTimer.BannerState();
        const bool showing = state != GameTimerHelper::Banner::Hidden && state != GameTimerHelper::Banner::Gone;
        banner->SetText(showing ? "30 SECONDS LEFT" : "");
    }
    if (Engine::GameObject* final = _final.Get())
        if (final->activeSelf() != shell->finalScreenShown) final->SetActive(shell->finalScreenShown);
}

namespace {

// Wakes after the window stack and the overlays: gives the stack the theme selection, the screens
// themes when the game has them, and the vibration row its switch.
class ScreensJoin final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> themes;
    void Awake() override {
        UIController* stack = UIController::Existing();
        if (stack) stack->selectThemeScreen = themes;
        if (const ThemeManager* looks = ThemeManager::Instance())
            ScreenSettings::Current().uiThemesEnabled = looks->UIThemeEnabled;
        // The settings screen's vibration row flips the profile's switch and shows it.
        Engine::GameObject* settings = stack ? stack->settingScreen.Get() : nullptr;
        // The switch is added only when the stack, its settings screen and a row of this name all
        // exist.
        if (Engine::Transform* row = settings ? Named(settings->transform(), "VibrationToggle") : nullptr) {
            auto* toggle = row->gameObject()->AddComponent<VibrationButton>();
            toggle->button = row->gameObject()->GetComponent<Engine::Button>();
            toggle->image = row->gameObject()->GetComponent<Engine::Image>();
        }
    }

private:
    // Searches depth first, the root itself included, and returns the first object of that name,
    // or null when there is none.
    static Engine::Transform* Named(Engine::Transform* root, const std::string& name) {
        if (root->gameObject()->name() == name) return root;
        for (int i = 0; i < root->childCount(); ++i)
            if (Engine::Transform* found = Named(root->GetChild(i), name)) return found;
        return nullptr;
    }
};

// The screens' hooks into the game's sound, feel, looks and profile; a hook already given stays.
template <class F>
void Give(F& hook, F join) {
    // F is deduced from both arguments, so they must have exactly the same type. That is why the
    // callers wrap each lambda in the hook's own std::function type; a bare lambda would not
    // compile.
    if (!hook) hook = std::move(join);
}

void JoinScreens() {
    // The hooks are shared by all scenes and stay set after this one is gone. The lambdas
    // therefore capture nothing and ask for the current Instance on each call, doing nothing when
    // there is none.
    Give(ScreenSettings::pressEffect, std::function<void()>([] { UIFeedback::PlayButtonPressEffect(); }));
    Give(UIController::ensureProfile, std::function<void()>([] {
             if (ProfileManager* profile = ProfileManager::Instance()) profile->Initialise();
         }));
    Give(ButtonHelper::sounds.PlaySE, std::function<void(const std::string&)>([](const std::string& name) {
             if (SoundController* sounds = SoundController::Instance()) sounds->PlaySE(name);
         }));
    Give(ButtonHelper::sounds.StopMusic, std::function<void()>([] {
             if (SoundController* sounds = SoundController::Instance()) SoundController::StopMusic(sounds->BGMManager.Get());
         }));
    Give(ButtonHelper::sounds.SetSound, std::function<void(Engine::GameObject*)>([](Engine::GameObject* button) {
             if (SoundController* sounds = SoundController::Instance()) sounds->SetSound(button);
         }));
    Give(ButtonHelper::sounds.SetMusic, std::function<void(Engine::GameObject*)>([](Engine::GameObject* button) {
             if (SoundController* sounds = SoundController::Instance()) sounds->SetMusic(button);
         }));
    Give(ButtonHelper::loadStage, std::function<void(const std::string&)>([](const std::string& stage) {
             if (SceneController* stages = SceneController::Instance()) stages->LoadStage(stage);
         }));
    Give(DailyRewardPanel::themeColour, std::function<Engine::Color(const std::string&)>([](const std::string& tag) {
             const ThemeManager* looks = ThemeManager::Instance();
             const std::optional<Engine::Color> colour = looks ? looks->GetThemeColorWithTag(tag) : std::nullopt;
             // This colour is used both when there is no theme manager and when the theme has no
             // colour for the tag.
             return colour.value_or(Engine::Color{1, 0.85f, 0.3f, 1});
         }));
    Give(RewardAddAnimation::hapticLight, std::function<void()>([] { UIFeedback::PlayHapticLight(); }));
    Give(GameOver::getBestScore, std::function<int(GameMode)>([](GameMode mode) { return ProfileManager::GetBestScore(mode); }));
    Give(GameOver::setBestScore,
         std::function<void(int, GameMode)>([](int score, GameMode mode) { ProfileManager::SetBestScore(score, mode); }));
}

}  // namespace

void BuildBlocksScene(Engine::Scene&) {
    // The game is played turned: by itself nobody turns the screen, as the platform does.
    if (Engine::Screen::width() < Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    Engine::GameObject* glue = Engine::GameObject::Create("VedErireController");
    glue->AddComponent<VedErireController>();
    Engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    Engine::GameObject::Create("PrefsController")->AddComponent<PrefsController>();
    Engine::GameObject::Create("SessionManager")->AddComponent<SessionManager>();
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

    Engine::GameObject* level = Engine::GameObject::Create("LoadLevelData");
    level->AddComponent<LoadLevelData>();

    Engine::GameObject* screen = Engine::GameObject::CreateUI("GameCanvas");
    auto* scaler = screen->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    // Cross-multiplying compares the screen's shape with 16 to 9 without a division. A 2400 by
    // 1080 screen is wider, so the scale follows the height; 1024 by 768 is narrower, so it
    // follows the width. Either way the whole 1920 by 1080 layout fits on the screen.
    const bool wide = Engine::Screen::width() * 1080 >= Engine::Screen::height() * 1920;
    scaler->matchWidthOrHeight = wide ? 1.0f : 0.0f;
    auto* canvas = screen->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(10);
    screen->AddComponent<Engine::GraphicRaycaster>();
    canvas->FitToScreen();
    Engine::GameObject* view = BlocksBoardView::PlaceholderTemplate();
    // Views added to the canvas later cover earlier ones: first the board, then the bombs, the
    // screen layer, the theme selection and last the tutorial overlays.
    view->transform()->SetParent(screen->transform(), false);
    Stretch(view);

    // The game's sound, feel, looks and saved progress.
    Engine::GameObject::Create("ProfileManager")->AddComponent<ProfileManager>();
    Engine::GameObject::Create("ThemeManager")->AddComponent<ThemeManager>();
    SoundController::PlaceholderTemplate();
    AudioController::PlaceholderTemplate();
    Engine::GameObject::Create("GameProgressTracker")->AddComponent<GameProgressTracker>();
    Engine::GameObject* bombs = BombView::PlaceholderTemplate();
    bombs->transform()->SetParent(screen->transform(), false);
    Stretch(bombs);
    // The window stack and its screens over the board and its bombs.
    BuildScreenLayer(screen->transform(), view);
    // The stack's theme selection, its buttons' press effect and the profile it keeps ready.
    Engine::GameObject* themes = SelectTheme::PlaceholderTemplate();
    themes->transform()->SetParent(screen->transform(), false);
    Stretch(themes);
    // The theme selection starts closed; the stack gets hold of it through ScreensJoin.
    themes->SetActive(false);
    JoinScreens();
    // The tutorial overlays: the practice board and the page tutorial, closed until opened.
    Engine::GameObject* practice = PracticeBoardView::PlaceholderTemplate();
    for (Engine::GameObject* overlay : {practice, TutController::PlaceholderTemplate()}) {
        overlay->transform()->SetParent(screen->transform(), false);
        Stretch(overlay);
    }
    Engine::GameObject::Create("TutorialStarter")->AddComponent<TutorialStarter>();
    auto* join = Engine::GameObject::Create("ScreensJoin")->AddComponent<ScreensJoin>();
    // Awake passes this reference on to the stack, so it has to be set before the component wakes.
    join->themes = themes;
}

void RegisterScenes() {
    // Both names lead to the same builder, so the scene is the same whichever one is loaded.
    Engine::SceneManager::Register(GAME_SCENE, BuildBlocksScene);
    Engine::SceneManager::Register(PLATFORM_GAME_SCENE, BuildBlocksScene);
    RegisterTutorialScenes();
}

}  // namespace QNU
