/*
 * Builds the one or two bingo cards of a match on screen and handles taps on their cells. At
 * InitScreen the manager instantiates a board, whose presenter takes its cards from the game data,
 * writes the numbers into the cells and asks for the countdown a frame later. A tap runs from a
 * cell's button through its view to its presenter, which gets the verdict from the game data and
 * hands it back to the view to draw. Completed patterns arrive as an event and reach a board by
 * card index. Cells are numbered 5 * column + row throughout, so 12 is the free centre.
 */
#include "Games/Bingo/Boards.h"

#include <string>

#include "Code/Core/AudioController.h"
#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/Haptics.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/BingoCard.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/GameDataConfig.h"
#include "Games/Bingo/GameSoundsType.h"
#include "Games/Bingo/StateData.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace Bingo {

namespace WB = VEDErire::WidgetBuild;
namespace E = EventConstants;

namespace {

// Distance between the centres of neighbouring cells. The boxes are drawn 8 smaller, 162 wide,
// which leaves a gap of 8 between them.
constexpr float CELL = 170;
constexpr Engine::Color FRESH_CELL{0.96f, 0.96f, 0.92f, 1};
constexpr Engine::Color NUMBER_COLOR{0.12f, 0.12f, 0.2f, 1};
constexpr Engine::Color HINT{1, 0.9f, 0.2f, 0.45f};

// The board's cell of a pattern cell: ColIndex is its row, RowIndex its column.
int BoardCell(const PatternCell& cell) {
    // With ColIndex 1 and RowIndex 3 this gives 1 + 5 * 3 = 16, the second cell from the top in
    // column G.
    return cell.ColIndex + 5 * cell.RowIndex;
}

}  // namespace

// ---- cell view ----

void CellView::Awake() {
    // Default looks, so that the view can draw itself before its presenter's Start copies the
    // match's own.
    CopyLooks(GameDataConfig{});
    Show(_backImage.Get(), false);
    Show(_frontImage.Get(), false);
    Show(_ggMark.Get(), false);
    if (Engine::Text* text = _numberText.Get()) text->gameObject()->SetActive(true);
    if (Engine::Text* text = _markedText.Get()) text->gameObject()->SetActive(false);
    ShowFlicker(false);
    if (_isCenter) ShowCenter();
    // Off until the first play.
    SetInteractable(false);
    if (Engine::Button* button = _button.Get()) button->onClick.Add(this, &CellView::Pressed);
}

void CellView::Pressed() {
    // Sends the number held at the moment of the press, so a later SetNumber needs no new wiring.
    // Until SetActions has been called a press does nothing.
    if (_onClick) _onClick(_number);
}

void CellView::SetAlpha(Engine::Image* image, float alpha) {
    if (!image) return;
    Engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

void CellView::Show(Engine::Image* image, bool show) {
    if (image) image->gameObject()->SetActive(show);
}

void CellView::SetNumber(int number) {
    _number = number;
    // 0 stands for a cell without a number and shows as blank. Both labels get the same text
    // because marking swaps one label for the other.
    const std::string text = number == 0 ? std::string() : std::to_string(number);
    if (Engine::Text* label = _numberText.Get()) label->SetText(text);
    if (Engine::Text* label = _markedText.Get()) label->SetText(text);
    ShowFlicker(false);
}

void CellView::SetInteractable(bool on) {
    if (Engine::Button* button = _button.Get()) button->SetInteractable(on);
}

bool CellView::Interactable() const {
    const Engine::Button* button = _button.Get();
    return button && button->interactable();
}

// Only stores the colours and redraws nothing, so a look already on screen changes when the next
// Show or Mark method uses them.
void CellView::CopyLooks(const GameDataConfig& config) {
    _markedCellSprite = config.MarkedCell;
    _wrongCellSprite = config.WrongCell;
    _star = config.StarCell;
    _multiBingo = config.MultiBingoCell;
    _orangeBack = config.OrangeCell;
    _centerImage = config.CenterImage;
}

void CellView::ShowCenter() {
    if (Engine::Image* back = _backImage.Get()) {
        back->SetColor(_orangeBack);
        Show(back, true);
    }
    if (Engine::Image* front = _frontImage.Get()) {
        front->SetColor(_centerImage);
        Show(front, true);
    }
    if (Engine::Text* text = _numberText.Get()) text->gameObject()->SetActive(false);
    if (Engine::Text* text = _markedText.Get()) text->gameObject()->SetActive(false);
}

void CellView::ShowGGMark() {
    Show(_ggMark.Get(), true);
}

void CellView::ShowFlicker(bool show) {
    if (Engine::GameObject* flicker = _flicker.Get()) flicker->SetActive(show);
}

void CellView::CheckNumber(bool valid, bool freeMark) {
    // A cell that is already marked takes the wrong path even if the number is valid, so a mark is
    // never applied twice through here.
    if (!valid || _marked)
        MarkCellWrong();
    else
        MarkCell(freeMark);
}

// Makes the mark final: the button goes off, the look changes and _marked is set. A normal mark
// swaps the number for the marked label, while a free mark hides both labels and fades a star in.
void CellView::MarkCell(bool freeMark) {
    SetInteractable(false);
    if (Engine::Image* back = _backImage.Get()) {
        back->SetColor(freeMark ? _orangeBack : _markedCellSprite);
        Show(back, true);
    }
    if (Engine::Text* text = _markedText.Get()) text->gameObject()->SetActive(!freeMark);
    if (freeMark) {
        if (Engine::Text* text = _numberText.Get()) text->gameObject()->SetActive(false);
        if (Engine::Image* front = _frontImage.Get()) {
            // The star starts fully transparent and the tween raises only its alpha to 1, so the
            // colour itself stays that of _star.
            front->SetColor({_star.r, _star.g, _star.b, 0});
            Show(front, true);
            Engine::Tween::To(front, [front] { return front->color().a; }, [front](float a) { SetAlpha(front, a); }, 1,
                              0.3f);
        }
        // Moves the practice badge behind its siblings in order, which keeps it drawn over the
        // star.
        if (Engine::Image* badge = _ggMark.Get()) badge->transform()->SetAsLastSibling();
    } else if (Engine::Text* text = _numberText.Get()) {
        text->gameObject()->SetActive(false);
    }
    // Read by the hint routine, which then leaves the cell alone, and by the end of the wrong
    // flash.
    _marked = true;
    // Vibration is opt-in: a missing preference reads as 0 and gives none.
    if (Engine::Preferences::GetInt(VIBRATION_KEY, 0) == 1) Engine::Haptics::Impact(Engine::HapticImpact::Light);
    ShowFlicker(false);
}

// Flashes the wrong colour twice over 0.8 seconds (0.3 in, 0.1 out, and again). Neither _marked
// nor the button is touched, so an unmarked cell can still be tapped.
void CellView::MarkCellWrong() {
    Engine::Image* back = _backImage.Get();
    if (!back) return;
    back->SetColor({_wrongCellSprite.r, _wrongCellSprite.g, _wrongCellSprite.b, 0});
    Show(back, true);
    auto fade = [back](float to, float duration) {
        return Engine::Tween::To(back, [back] { return back->color().a; }, [back](float a) { SetAlpha(back, a); }, to,
                                 duration);
    };
    Engine::Sequence flash = Engine::Tween::NewSequence();
    flash.Append(fade(1, 0.3f));
    flash.Append(fade(0, 0.1f));
    flash.Append(fade(1, 0.3f));
    flash.Append(fade(0, 0.1f));
    flash.OnComplete([this, back] {
        // A mark made meanwhile keeps its look.
        if (!_marked) Show(back, false);
    });
    flash.Play();
}

// Shows the cell as part of a completed pattern. The first call gives it the star and a pulse;
// further calls go to the multi-bingo look, so a cell shared by two patterns of the same event
// changes twice at once.
void CellView::SetInBingo() {
    if (_isCenter) return;
    if (_isInBingo) {
        ActiveMultiBingoImage();
        return;
    }
    _isInBingo = true;
    if (Engine::Text* text = _numberText.Get()) text->gameObject()->SetActive(false);
    if (Engine::Image* back = _backImage.Get()) {
        back->SetColor(_orangeBack);
        Show(back, true);
    }
    if (Engine::Image* front = _frontImage.Get()) {
        front->SetColor(_star);
        Show(front, true);
    }
    if (Engine::Image* badge = _ggMark.Get()) badge->transform()->SetAsLastSibling();
    Engine::Transform* t = transform();
    _sequenceBingo = Engine::Tween::NewSequence();
    // The pulse grows to 1.2 and must come back to 1.0, the cell's resting scale.
    _sequenceBingo.Append(Engine::Tween::Scale(t, 1.2f, 0.5f));
    _sequenceBingo.Append(Engine::Tween::Scale(t, 1.0f, 0.5f));
    _sequenceBingo.Play();
    _hasSequence = true;
    if (Engine::GameObject* firework = _firework.Get())
        Engine::Tween::DelayedCall(3, [firework] { firework->SetActive(false); }, false).SetTarget(firework);
}

void CellView::ActiveMultiBingoImage() {
    // Brings a pulse that may still be running to its end first, so that two sequences don't drive
    // the same scale. The flag keeps Complete from being called before any sequence was made.
    if (_hasSequence) _sequenceBingo.Complete();
    _hasSequence = false;
    if (Engine::Image* front = _frontImage.Get()) {
        front->SetColor(_star);
        Show(front, true);
    }
    if (Engine::Image* back = _backImage.Get()) {
        back->SetColor(_multiBingo);
        Show(back, true);
    }
    if (Engine::Text* text = _numberText.Get()) text->gameObject()->SetActive(false);
    Engine::Transform* t = transform();
    _sequenceBingo = Engine::Tween::NewSequence();
    _sequenceBingo.Append(Engine::Tween::Scale(t, 1.2f, 0.5f));
    _sequenceBingo.Append(Engine::Tween::Scale(t, 1.0f, 0.5f));
    _sequenceBingo.Play();
    _hasSequence = true;
}

// Changes the look only. _marked and the button stay as they are, so a demonstration doesn't count
// as a mark in play.
void CellView::MarkCellFake() {
    if (Engine::Image* back = _backImage.Get()) {
        back->SetColor(_markedCellSprite);
        Show(back, true);
    }
    if (Engine::Text* text = _markedText.Get()) text->gameObject()->SetActive(true);
}

void CellView::UnMarkCellFake() {
    // The centre keeps its permanent look, as nothing below would bring it back.
    if (_isCenter) return;
    // Writing the same number again refreshes both labels and also turns the hint off.
    SetNumber(_number);
    if (Engine::Text* text = _markedText.Get()) text->gameObject()->SetActive(false);
    if (Engine::Text* text = _numberText.Get()) text->gameObject()->SetActive(true);
    Show(_frontImage.Get(), false);
    Show(_backImage.Get(), false);
}

Engine::Template CellView::PlaceholderTemplate(std::string name, bool center) {
    return Engine::Template(
        std::move(name),
        [center](Engine::GameObject& root) {
            WB::Stretch(&root);
            // The root stays inactive until the fields below are filled, because Awake reads
            // _isCenter, the images, the labels and the button.
            root.SetActive(false);
            auto* view = root.AddComponent<CellView>();
            view->_isCenter = center;
            Engine::Transform* t = root.transform();
            Engine::Button* button = WB::TextButton("Tap", t, {CELL - 8, CELL - 8}, {0, 0});
            if (auto* image = button->GetComponent<Engine::Image>()) image->SetColor(FRESH_CELL);
            if (auto* label = button->GetComponentInChildren<Engine::Text>()) label->gameObject()->SetActive(false);
            view->_button = button;
            view->_backImage = WB::Picture("Back", t, {CELL - 8, CELL - 8}, {0, 0});
            // The pictures lie over the button, so they must not take the taps meant for it.
            view->_backImage->SetRaycastTarget(false);
            view->_frontImage = WB::Picture("Star", t, {60, 60}, {0, 0});
            view->_frontImage->SetRaycastTarget(false);
            view->_flicker = WB::TintedBox("Hint", t, {CELL - 8, CELL - 8}, {0, 0}, HINT);
            view->_numberText = WB::FitLabel("Number", t, {CELL - 20, CELL - 20}, {0, 0}, 72, "", NUMBER_COLOR);
            view->_markedText = WB::FitLabel("MarkedNumber", t, {CELL - 20, CELL - 20}, {0, 0}, 72, "",
                                             Engine::Color::White());
            // The offset is 170 / 2 - 30 = 55 on both axes, which puts the badge in the upper
            // right corner of the cell.
            view->_ggMark = WB::Picture("PracticeMark", t, {46, 46}, {CELL / 2 - 30, CELL / 2 - 30});
            view->_ggMark->SetColor({0.2f, 0.8f, 0.3f, 1});
            view->_ggMark->SetRaycastTarget(false);
            root.SetActive(true);
        },
        true);
}

// ---- cell presenter ----

GameData* CellPresenter::Game() const {
    // Gives null if the data is absent or of another type, so callers test the result before using
    // it.
    return dynamic_cast<GameData*>(_GameData);
}

CellView* CellPresenter::View() const {
    // Looks the view up on first use and keeps it. The board writes numbers through
    // SetNumberAndBoard, which may come before Start, so the lookup can't wait for that.
    if (!_view && _viewObject) _view = _viewObject->GetComponent<CellView>();
    return _view;
}

void CellPresenter::Start() {
    if (!View()) return;
    if (const GameData* game = Game()) {
        _view->_timeToFlicker = game->GetData().TimeToStartFlickering;
        // Must come before ShowCenter below, which paints the centre with the colours stored at
        // that moment.
        _view->CopyLooks(game->GetData());
    }
    _view->SetActions([this](int number) { OnClickedCell(number); });
    _view->_isCenter = _isCenter;
    if (_isCenter) _view->ShowCenter();
    // Taps stay off until ChangedState sees the first Play.
    _view->SetInteractable(false);
    if (_viewObject) _viewObject->SetActive(true);
}

void CellPresenter::OnActivated() {
    Presenter::OnActivated();
    if (!_Dispatcher) return;
    // Normal and gold balls reach the same handler, so both lead to the same delayed hint.
    _Dispatcher->AddListener(E::SAY_NUMBER, this, &CellPresenter::CallCell);
    _Dispatcher->AddListener(E::SAY_NUMBER_GOLD_BALL, this, &CellPresenter::CallCell);
}

void CellPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (!_Dispatcher) return;
    // Mirrors OnActivated; a listener added there needs its removal here.
    _Dispatcher->RemoveListener(E::SAY_NUMBER, this, &CellPresenter::CallCell);
    _Dispatcher->RemoveListener(E::SAY_NUMBER_GOLD_BALL, this, &CellPresenter::CallCell);
}

void CellPresenter::ChangedState(State state) {
    if (!_view) return;
    if (state == State::CountDown) {
        if (_viewObject) _viewObject->SetActive(true);
        _view->SetInteractable(false);
    } else if (state == State::Play && !_firstInit) {
        // Once on; only a mark switches a cell off again.
        _firstInit = true;
        if (!_isCenter && !_view->IsMarked()) _view->SetInteractable(true);
    }
}

// The board index is the card's own index. It goes back to the game data with each judged tap,
// which tells apart two cards that hold the same number.
void CellPresenter::SetNumberAndBoard(int number, int boardIndex) {
    _boardIndex = boardIndex;
    if (View()) _view->SetNumber(number);
}

// Handles a tap in one of two ways. While the practice mark is being placed, the number is only
// recorded and the badge shown; otherwise the game data judges the number and the view draws the
// verdict.
void CellPresenter::OnClickedCell(int number) {
    if (_isCenter || !_view) return;
    GameData* game = Game();
    if (!game) return;
    if (game->IsGGGMarkActive()) {
        _view->ShowGGMark();
        game->AddGGNumber(number);
        if (_Dispatcher) _Dispatcher->Invoke(E::CLOSE_GG_MARK_POPUP);
        // Leaves before the judging below, so the tap that places a badge neither marks the cell
        // nor plays a sound.
        return;
    }
    const bool valid = game->ClickedCell(number, _boardIndex, transform()->position());
    if (_Dispatcher) _Dispatcher->Invoke<std::string>(E::TUTORIAL, "CLICK");
    // Read once, before the state check and the event below, so that the event and the look of the
    // mark go by the same answer even if either of them changes the game data.
    const bool freeMark = game->IsFreeMarkActive();
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->CheckNumber();
    if (freeMark && _Dispatcher) _Dispatcher->Invoke<int>(E::SELECT_FREE_MARK_BALL, number);
    _view->CheckNumber(valid, freeMark);
    if (_AudioController) _AudioController->PlaySoundEffect(valid ? GameSoundsType::CellOk : GameSoundsType::Fail, 0, 1);
}

void CellPresenter::CallCell(int number) {
    // Every cell hears every called number, so each filters for its own. With two cards the number
    // may match on both, and each match starts its own wait.
    if (_isCenter || !_view || number != _view->GetNumber()) return;
    StartRoutine(Flicker());
}

Engine::Routine CellPresenter::Flicker() {
    co_await Engine::WaitSeconds(_view ? _view->_timeToFlicker : 10);
    // The mark may have been made during the wait, so it is checked only now. A mark made later
    // turns the hint off itself.
    if (_view && !_view->IsMarked()) _view->ShowFlicker(true);
}

Engine::Template CellPresenter::PlaceholderTemplate(int index) {
    // Index 12 is 5 * 2 + 2, the middle row of the middle column.
    const bool center = index == 12;
    const Engine::Template view = CellView::PlaceholderTemplate("CellView", center);
    return Engine::Template(
        "Cell" + std::to_string(index),
        [view, center](Engine::GameObject& root) {
            Engine::GameObject* viewObject = Engine::Instantiate(view, root.transform());
            // Inactive while the fields are set, so that the presenter has its view object and
            // centre flag by the time it is activated.
            root.SetActive(false);
            auto* presenter = root.AddComponent<CellPresenter>();
            presenter->_viewObject = viewObject;
            presenter->_isCenter = center;
            root.SetActive(true);
        },
        true);
}

// ---- board view ----

void BoardView::SetCard(const BingoCard* card) {
    _card = card;
}

// Returns null for an index outside the cells, so pattern data with a bad position is passed over
// by the callers.
CellPresenter* BoardView::Cell(int index) const {
    if (index < 0 || index >= static_cast<int>(_cells.size())) return nullptr;
    return _cells[static_cast<std::size_t>(index)].Get();
}

CellPresenter* BoardView::CellOf(int number) const {
    for (const auto& cell : _cells)
        if (cell && cell->View() && cell->View()->GetNumber() == number && number != 0) return cell.Get();
    return nullptr;
}

// Goes pattern by pattern without removing repeats. A cell in two patterns is therefore told
// twice, which is what leads it to the multi-bingo look.
void BoardView::SetInBingo(const std::vector<WinCondition>& patterns) {
    for (const WinCondition& pattern : patterns)
        for (const PatternCell& cell : pattern.Cells)
            if (CellPresenter* presenter = Cell(BoardCell(cell)); presenter && presenter->View())
                presenter->View()->SetInBingo();
}

void BoardView::UnmarkAllCells() {
    for (const auto& cell : _cells)
        if (cell && cell->View()) cell->View()->UnMarkCellFake();
}

void BoardView::MarkFakeCell(const std::vector<int>& indexes) {
    for (int index : indexes)
        if (CellPresenter* cell = Cell(index); cell && cell->View()) cell->View()->MarkCellFake();
}

void BoardView::UnMarkFakeCell(const std::vector<int>& indexes) {
    for (int index : indexes)
        if (CellPresenter* cell = Cell(index); cell && cell->View()) cell->View()->UnMarkCellFake();
}

void BoardView::FakeMulti(const std::vector<int>& indexes) {
    for (int index : indexes)
        if (CellPresenter* cell = Cell(index); cell && cell->View()) cell->View()->FakeMulti();
}

Engine::Template BoardView::PlaceholderTemplate(std::string name, Engine::Vector2 position, float scale) {
    std::vector<Engine::Template> cells;
    // The position in this list is the cell index, so index 12 builds the centre.
    for (int index = 0; index < 25; ++index) cells.push_back(CellPresenter::PlaceholderTemplate(index));
    return Engine::Template(
        std::move(name),
        [cells, position, scale](Engine::GameObject& root) {
            WB::Stretch(&root);
            Engine::GameObject* panel =
                WB::TintedBox("Card", root.transform(), {5 * CELL + 30, 6 * CELL + 30}, position, {0.16f, 0.2f, 0.5f, 1});
            panel->transform()->SetLocalScale({scale, scale, 1});
            auto* view = root.AddComponent<BoardView>();
            // Centre of column B; the five columns run from -340 to 340. The letters sit at 425,
            // one cell above the first row.
            const float left = -2 * CELL;
            const float top = 2.5f * CELL;
            for (int column = 0; column < 5; ++column)
                WB::FitLabel(std::string("Letter") + BingoCard::ColumnLabels[column], panel->transform(),
                             {CELL, CELL - 20}, {left + static_cast<float>(column) * CELL, top}, 84,
                             BingoCard::ColumnLabels[column], {1, 0.85f, 0.3f, 1});
            for (int index = 0; index < 25; ++index) {
                // Index 16 is column 16 / 5 = 3 and row 16 % 5 = 1, so x = -340 + 3 * 170 = 170
                // and y = 425 - 2 * 170 = 85. The + 1 leaves the top line to the letters.
                Engine::GameObject* slot = WB::Element("Slot" + std::to_string(index), panel->transform(), {CELL, CELL},
                                                       {left + static_cast<float>(index / 5) * CELL,
                                                        top - static_cast<float>(index % 5 + 1) * CELL});
                Engine::GameObject* cell = Engine::Instantiate(cells[static_cast<std::size_t>(index)], slot->transform());
                // Appended in index order, since Cell looks cells up by their position here.
                view->_cells.emplace_back(cell->GetComponent<CellPresenter>());
            }
        },
        true);
}

// ---- boards ----

void BoardPresenter::Start() {
    // Skipped once a board is set up, so the view chosen there isn't replaced.
    if (!_initialized && _viewObject) {
        const std::vector<BoardView*> views = _viewObject->GetComponentsInChildren<BoardView>(true);
        _view = views.empty() ? nullptr : views[0];
    }
}

// Leaves out absent views, so callers can use each entry without a test. A single board gives at
// most one.
std::vector<BoardView*> BoardPresenter::Views() const {
    std::vector<BoardView*> views;
    if (_view) views.push_back(_view);
    if (_view2) views.push_back(_view2);
    return views;
}

BoardView* BoardPresenter::FindView(int index) const {
    if (!_viewObject) return nullptr;
    // Includes inactive children, as a board may be looked up before its view object is switched
    // on.
    const std::vector<BoardView*> views = _viewObject->GetComponentsInChildren<BoardView>(true);
    return index < static_cast<int>(views.size()) ? views[static_cast<std::size_t>(index)] : nullptr;
}

void BoardPresenter::OnActivated() {
    Presenter::OnActivated();
    if (_Dispatcher) _Dispatcher->AddListener(E::CALL_BINGO, this, &BoardPresenter::SetInBingo);
}

void BoardPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (_Dispatcher) _Dispatcher->RemoveListener(E::CALL_BINGO, this, &BoardPresenter::SetInBingo);
}

void BoardPresenter::ChangedState(State state) {
    // The flag stops a second setup when the manager has already called InitializeBoard itself.
    if (state == State::InitScreen && !_initialized) InitializeBoard();
}

void BoardPresenter::InitializeBoard() {
    _initialized = true;
    auto* game = dynamic_cast<GameData*>(_GameData);
    _view = FindView(0);
    _card = game ? game->GetBingoCard() : nullptr;
    if (!_card || !_view) {
        // Without a card or a view there is nothing to play on, so the presenter removes itself
        // and asks for no countdown.
        Engine::Destroy(gameObject());
        return;
    }
    CreateCard(_view, _card);
    if (_viewObject) _viewObject->SetActive(true);
    StartRoutine(StartAfterAFrame());
}

void BoardPresenter::CreateCard(BoardView* view, BingoCard* card) {
    // Changes the card it is given, so that the card and the board agree on the free centre.
    card->_bingoCardNumbers[2][2] = "0";
    view->SetCard(card);
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row) {
            // The centre cell gets neither number nor board index; its presenter ignores taps and
            // calls.
            if (column == 2 && row == 2) continue;
            if (CellPresenter* cell = view->Cell(5 * column + row))
                cell->SetNumberAndBoard(card->NumberAt(column, row), card->index);
        }
}

Engine::Routine BoardPresenter::StartAfterAFrame() {
    // The board can be set up from inside the InitScreen change, so the next state change waits a
    // frame instead of being made within it.
    co_await Engine::NextFrame{};
    auto* game = dynamic_cast<GameData*>(_GameData);
    auto* states = dynamic_cast<StateData*>(_StateData);
    // The state is tested after the wait, as it may have moved on meanwhile. In the tutorial the
    // countdown is not started from here.
    if (states && !(game && game->IsTutorial()) && states->CurrentState() == State::InitScreen)
        states->StartCoundDown();
}

void BoardPresenter::SetInBingo(const WinConditionsCard& card) {
    for (BoardView* view : Views())
        if (view->Card() && view->Card()->index == card.cardIndex) view->SetInBingo(card.conditions);
}

void DoubleBoardPresenter::OnActivated() {
    BoardPresenter::OnActivated();
    // Without localization data the texts given by the template stay in place.
    if (!_LocalizationData) return;
    if (Engine::Text* text = _title.Get()) text->SetText(_LocalizationData->GetText("#DOUBLE_BOARD_MODE"));
    if (Engine::Text* text = _tip1.Get()) text->SetText(_LocalizationData->GetText("#TUT_DOUBLE_1"));
    if (Engine::Text* text = _tip2.Get()) text->SetText(_LocalizationData->GetText("#TUT_DOUBLE_2"));
    if (Engine::Text* text = _tip3.Get()) text->SetText(_LocalizationData->GetText("#TUT_DOUBLE_3"));
}

// Sets up both cards before deciding how the countdown starts: at once, or after the one-time
// explanation has been closed.
void DoubleBoardPresenter::InitializeBoard() {
    _initialized = true;
    auto* game = dynamic_cast<GameData*>(_GameData);
    _view = FindView(0);
    _view2 = FindView(1);
    _card = game ? game->GetBingoCard() : nullptr;
    _card2 = game ? game->GetBingoCard() : nullptr;
    if (!_card || !_view) {
        Engine::Destroy(gameObject());
        return;
    }
    CreateCard(_view, _card);
    // The second card is optional; if it or its view is absent, the first is played alone.
    if (_card2 && _view2) CreateCard(_view2, _card2);
    if (_viewObject) _viewObject->SetActive(true);
    // Without an overlay there is nothing to close, so the countdown starts straight away, as it
    // does once the explanation has been seen.
    if (Engine::Preferences::GetInt(TUTORIAL_SEEN_KEY, 0) != 0 || !_tutorial2Boards) {
        StartRoutine(StartAfterAFrame());
        return;
    }
    if (Engine::Button* button = _tutorialButton.Get()) button->onClick.Add(this, &DoubleBoardPresenter::StartCountDown);
    _tutorial2Boards->SetActive(true);
    // Stored when the explanation is shown, not when it is closed, so leaving the match early
    // still counts as seen.
    Engine::Preferences::SetInt(TUTORIAL_SEEN_KEY, 1);
}

void DoubleBoardPresenter::StartCountDown() {
    if (Engine::Button* button = _tutorialButton.Get())
        button->onClick.Remove(this, &DoubleBoardPresenter::StartCountDown);
    if (Engine::GameObject* overlay = _tutorial2Boards.Get()) overlay->SetActive(false);
    StartRoutine(StartAfterAFrame());
}

// ---- board manager ----

void BoardManagerPresenter::ChangedState(State state) {
    // _boardPresenter doubles as the "already built" flag: a repeated InitScreen keeps the
    // existing board.
    if (state != State::InitScreen || _boardPresenter) return;
    auto* game = dynamic_cast<GameData*>(_GameData);
    const bool twoCards = game && game->NumberOfBingoCards() == 2;
    if (_viewObject) _viewObject->SetActive(true);
    Engine::Transform* parent = _viewObject ? _viewObject->transform() : transform();
    // Only a count of exactly 2 gets the double board; any other count, or no game data, gets the
    // single one.
    Engine::GameObject* board = Engine::Instantiate(twoCards ? _doubleBoard : _board, parent);
    _boardPresenter = board ? board->GetComponent<BoardPresenter>() : nullptr;
    // Called directly because the new board came into being during the InitScreen change and may
    // not hear of it. If it does, _initialized makes that harmless.
    if (_boardPresenter) _boardPresenter->InitializeBoard();
}

namespace {

Engine::Template OneBoard() {
    const Engine::Template view = BoardView::PlaceholderTemplate("BoardView", {0, -120}, 1.0f);
    return Kits::Presenter::PresenterOver<BoardPresenter>("BoardPresenter", view);
}

Engine::Template TwoBoards() {
    // A card is 5 * 170 + 30 = 880 wide, or 510.4 at scale 0.58. With the centres 540 apart, about
    // 30 is left between the two.
    const Engine::Template first = BoardView::PlaceholderTemplate("BoardView1", {-270, -120}, 0.58f);
    const Engine::Template second = BoardView::PlaceholderTemplate("BoardView2", {270, -120}, 0.58f);
    return Engine::Template(
        "DoubleBoardPresenter",
        [first, second](Engine::GameObject& root) {
            WB::Stretch(&root);
            Engine::GameObject* views = WB::Element("Boards", root.transform(), {0, 0}, {0, 0});
            WB::Stretch(views);
            // The order matters: this one is found as view 0 and gets the first card, the next is
            // view 1.
            Engine::Instantiate(first, views->transform());
            Engine::Instantiate(second, views->transform());
            // The explanation of the mode, shown once per device.
            Engine::GameObject* overlay = WB::TintedBox("TwoCardsHelp", root.transform(), {900, 900}, {0, -120},
                                                        {0.05f, 0.05f, 0.15f, 0.95f});
            Engine::Transform* t = overlay->transform();
            Engine::Text* title = WB::FitLabel("Title", t, {820, 110}, {0, 330}, 60, "TWO CARDS");
            Engine::Text* tip1 = WB::FitLabel("Tip1", t, {820, 110}, {0, 170}, 40, "Both cards play at once");
            Engine::Text* tip2 = WB::FitLabel("Tip2", t, {820, 110}, {0, 40}, 40, "Mark a number on each card");
            Engine::Text* tip3 = WB::FitLabel("Tip3", t, {820, 110}, {0, -90}, 40, "Each card makes its own bingos");
            Engine::Button* ok = WB::LabelledButton("Close", t, {300, 110}, {0, -300}, {0.95f, 0.8f, 0.25f, 1}, "OK",
                                                    48, Engine::Color{0.1f, 0.1f, 0.2f, 1});
            overlay->SetActive(false);
            // Held inactive until the title and tips are set, as OnActivated writes their texts.
            root.SetActive(false);
            auto* presenter = root.AddComponent<DoubleBoardPresenter>();
            presenter->_viewObject = views;
            presenter->_tutorial2Boards = overlay;
            presenter->_tutorialButton = ok;
            presenter->_title = title;
            presenter->_tip1 = tip1;
            presenter->_tip2 = tip2;
            presenter->_tip3 = tip3;
            root.SetActive(true);
        },
        true);
}

}  // namespace

Engine::Template BoardManagerPresenter::PlaceholderTemplate() {
    // Both layouts are prepared here, but neither is instantiated until the manager knows the
    // number of cards.
    const Engine::Template one = OneBoard();
    const Engine::Template two = TwoBoards();
    return Engine::Template(
        "BoardManagerPresenter",
        [one, two](Engine::GameObject& root) {
            WB::Stretch(&root);
            Engine::GameObject* view = WB::Element("BoardManagerView", root.transform(), {0, 0}, {0, 0});
            WB::Stretch(view);
            root.SetActive(false);
            auto* presenter = root.AddComponent<BoardManagerPresenter>();
            presenter->_viewObject = view;
            presenter->_board = one;
            presenter->_doubleBoard = two;
            root.SetActive(true);
        },
        true);
}

// ---- the tutorial's demonstrations ----

void BoardView::ShowSnakeAnimation() {
    StartRoutine(SnakeAnimation());
}

void BoardView::ShowLineAnimation() {
    StartRoutine(LineAnimation());
}

void BoardView::ShowMutiBingo() {
    StartRoutine(MutiBingo());
}

// Marks the 24 cells around the centre one by one and leaves them marked. It takes 1 + 24 * 0.1 =
// 3.4 seconds.
Engine::Routine BoardView::SnakeAnimation() {
    UnmarkAllCells();
    co_await Engine::WaitSeconds(1);
    // Down B, up I, down N around the centre, up G, down O.
    for (int index : {0, 1, 2, 3, 4, 9, 8, 7, 6, 5, 10, 11, 13, 14, 19, 18, 17, 16, 15, 20, 21, 22, 23, 24}) {
        MarkFakeCell({index});
        co_await Engine::WaitSeconds(0.1f);
    }
}

Engine::Routine BoardView::LineAnimation() {
    struct Shown {
        std::vector<int> cells;
        float seconds;
    };
    // Five columns, five rows, two diagonals and the four corners. Cell 12 is left out since the
    // free centre always shows as filled. The list is static, so the pointer to the previous entry
    // stays valid across the waits.
    static const std::vector<Shown> patterns = {
        {{0, 1, 2, 3, 4}, 0.6f},      {{5, 6, 7, 8, 9}, 0.6f},      {{10, 11, 13, 14}, 0.6f},
        {{15, 16, 17, 18, 19}, 0.6f}, {{20, 21, 22, 23, 24}, 0.8f}, {{0, 5, 10, 15, 20}, 0.6f},
        {{1, 6, 11, 16, 21}, 0.6f},   {{2, 7, 17, 22}, 0.6f},       {{3, 8, 13, 18, 23}, 0.6f},
        {{4, 9, 14, 19, 24}, 0.8f},   {{0, 6, 18, 24}, 0.8f},       {{20, 16, 8, 4}, 0.8f},
        {{0, 20, 4, 24}, 0.8f},
    };
    UnmarkAllCells();
    co_await Engine::WaitSeconds(0.8f);
    const std::vector<int>* previous = nullptr;
    for (const Shown& pattern : patterns) {
        // The old pattern is cleared before the new one is marked. The other way round, a shared
        // cell such as 0 in the first column and the top row could lose its new mark.
        if (previous) UnMarkFakeCell(*previous);
        MarkFakeCell(pattern.cells);
        previous = &pattern.cells;
        co_await Engine::WaitSeconds(pattern.seconds);
    }
    if (previous) UnMarkFakeCell(*previous);
}

Engine::Routine BoardView::MutiBingo() {
    UnmarkAllCells();
    // The first column and the top row meet in cell 0, which gets the multi-bingo look a second
    // later.
    MarkFakeCell({0, 1, 2, 3, 4});
    MarkFakeCell({0, 5, 10, 15, 20});
    co_await Engine::WaitSeconds(1);
    FakeMulti({0});
}

void BoardPresenter::AnimateSnake() {
    if (_view) _view->ShowSnakeAnimation();
    // Runs even without a view, so the game data gets its tutorial numbers either way.
    if (GameData* game = dynamic_cast<GameData*>(_GameData)) game->FakeNumbersForTutorial();
}

}  // namespace Bingo
