/*
 * Shows the word grid and keeps it in step with the current attempt. Notices from the dispatcher
 * and state changes reach WordGridPresenter, which reads the attempt from the game data and paints
 * cells of the current row through WordGridView; each GridLetterPresenter then changes its own
 * GridLetterView. A tap goes the other way: the cell sets the attempt's write index and sends a
 * notice that repaints the row. The view must be found in InitScreen before InitPanel can build
 * the grid. After a checked word has turned over, the presenter moves to the next row and reports
 * back to the state data.
 */
#include "Games/Vokat/Grid/WordGrid.h"

#include <string>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Vokat/EventConstants.h"
#include "Games/Vokat/Models/BoosterData.h"
#include "Games/Vokat/Models/GameData.h"
#include "Games/Vokat/Screens/Look.h"
#include "Games/Vokat/StateData.h"

namespace VOKAT {

namespace WB = VEDErire::WidgetBuild;

namespace {

constexpr float TURN_TIME = 0.15f;
// A full turn is two quarter turns, 0.3 s, and each column starts 0.165 s after the one before, so
// neighbouring turns overlap. In a five-letter word column 4 starts at 0.66 s and ends at 0.96 s.
constexpr float TURN_STAGGER = 0.165f;

// A quarter turn of the cell about its horizontal axis.
Engine::Tween QuarterTurn(Engine::Transform* t) {
    // The rotation is added to the current one, so two calls in a row make a half turn. The
    // transform is set as the target so that Tweening::Kill on it can stop the turn.
    return Engine::Tween::LocalRotate(t, {90, 0, 0}, TURN_TIME, Engine::RotateMode::LocalAxisAdd)
        .SetTarget(t);
}

// Called when the cell is edge-on. A half turn about the horizontal axis leaves the cell upside
// down, and the negative y scale cancels that, so the letter reads upright at the end.
void Mirror(Engine::Transform* t) {
    t->SetLocalScale({1, -1, 1});
}

}  // namespace

// ---------------------------------------------------------------- cell

void GridLetterView::SetPicture(Engine::Color picture) {
    if (Engine::Image* box = _letterBox.Get()) box->SetColor(picture);
}

// The size sets only the inner parts: for 120 by 120 the slot is 60 wide and 43.2 below the
// centre, and the letter's size is 72. The root itself is stretched to its parent.
Engine::Template GridLetterView::PlaceholderTemplate(Engine::Vector2 size) {
    return Engine::Template(
        "GridLetterView",
        [size](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<GridLetterView>();
            view->_base = Look::CELL_BASE;
            view->_selected = Look::CELL_SELECTED;
            view->_correct = Look::CELL_CORRECT;
            view->_wrong = Look::CELL_WRONG;
            view->_notInPlace = Look::CELL_NOT_IN_PLACE;
            Engine::Image* box = root.AddComponent<Engine::Image>();
            box->SetColor(Look::CELL_BASE);
            view->_letterBox = box;
            auto* button = root.AddComponent<Engine::Button>();
            button->SetTargetGraphic(box);
            // A cell that cannot be tapped keeps its own look.
            Engine::ColorBlock colors = button->colors();
            colors.disabledColor = Engine::Color::White();
            button->SetColors(colors);
            view->_button = button;
            // The slot a letter goes in, under the letter: what a tap on an empty cell selects.
            Engine::Image* slot =
                WB::Picture("Slot", root.transform(), {size.x * 0.5f, 6}, {0, -size.y * 0.36f});
            slot->SetColor({0.55f, 0.58f, 0.66f, 0.8f});
            // The slot lies over the button's graphic, so it must not take the tap itself.
            slot->SetRaycastTarget(false);
            view->_letterText = WB::FitLabel("Letter", root.transform(), size, {},
                                             static_cast<int>(size.y * 0.6f), "", Look::INK);
        },
        true);
}

void GridLetterPresenter::Awake() {
    Presenter::Awake();
    // _viewObject must be set before this runs, or the cell stays without a view and its button is
    // never connected. Most methods below do nothing visible in that case.
    _view = _viewObject ? _viewObject->GetComponent<GridLetterView>() : nullptr;
    if (_view && _view->_button)
        _view->_button->onClick.Add(this, &GridLetterPresenter::SelectLetterByButton);
    if (_viewObject) _viewObject->SetActive(true);
}

void GridLetterPresenter::SelectLetterByButton() {
    PlaySound(_AudioController, "Click Key");
    // Only the write index changes here; the notice then makes WordGridPresenter repaint the row,
    // which moves the selection to this cell. No row is passed, so only cells of the current row
    // may be tappable.
    if (auto* game = dynamic_cast<GameData*>(_GameData)) game->CurrentWordAttempt().WriteIndex = _wordIndex;
    if (_Dispatcher) _Dispatcher->Invoke(EventConstants::UPDATE_ROW_STATES);
}

// Zero stands for no letter and clears the label. The letter is kept even when there is no view to
// show it.
void GridLetterPresenter::SetLetter(char16_t letter) {
    _letter = letter;
    if (_view && _view->_letterText)
        _view->_letterText->SetText(letter ? std::string(1, static_cast<char>(letter)) : std::string());
}

void GridLetterPresenter::RemoveLetter() {
    SetLetter(0);
}

// Shared by the three judged looks. It stores the state that GetLetterState returns and makes the
// cell untappable, so a judged cell can't be chosen for writing. Inside this method Look::WHITE
// still names the palette, because a function's name is ignored before the two colons.
void GridLetterPresenter::Look(Engine::Color picture, LetterState state) {
    if (!_view) return;
    if (_view->_letterText) _view->_letterText->SetColor(Look::WHITE);
    _view->SetPicture(picture);
    _view->_letterState = state;
    SetInteractableSelectionButton(false);
}

void GridLetterPresenter::SetCorrect() {
    if (_view) Look(_view->_correct, LetterState::Correct);
}

void GridLetterPresenter::SetWrong() {
    if (_view) Look(_view->_wrong, LetterState::Incorrect);
}

void GridLetterPresenter::SetNotInPlace() {
    if (_view) Look(_view->_notInPlace, LetterState::Present);
}

// Selecting and deselecting change only the picture; the stored state and the button stay as they
// are.
void GridLetterPresenter::Select() {
    if (_view) _view->SetPicture(_view->_selected);
}

void GridLetterPresenter::Deselect() {
    if (_view) _view->SetPicture(_view->_base);
}

// Makes the cell as good as new for another panel, undoing the half turn and the mirrored scale as
// well as the letter, colours and state. The button is left alone, since ResetGrid decides which
// row can be tapped.
void GridLetterPresenter::Reset() {
    RemoveLetter();
    if (!_view) return;
    if (_view->_letterText) _view->_letterText->SetColor(Look::INK);
    _view->SetPicture(_view->_base);
    Engine::Transform* t = _view->transform();
    t->SetLocalRotation(Engine::Quaternion::Identity());
    t->SetLocalScale({1, 1, 1});
    _view->_letterState = LetterState::None;
}

// Lighter than Reset: the ink colour, the rotation, the scale and the stored state all stay.
void GridLetterPresenter::ResetCell() {
    RemoveLetter();
    if (_view) _view->SetPicture(_view->_base);
}

char16_t GridLetterPresenter::GetLetter() const {
    return _letter;
}

// The state is kept in the view and is what the cell shows, which can lag behind the attempt's
// state until the turn has painted it.
LetterState GridLetterPresenter::GetLetterState() const {
    return _view ? _view->_letterState : LetterState::None;
}

void GridLetterPresenter::SetInteractableSelectionButton(bool interactable) {
    if (_view && _view->_button) _view->_button->SetInteractable(interactable);
}

Engine::Transform* GridLetterPresenter::GetViewTransform() const {
    return _view ? _view->transform() : nullptr;
}

// ---------------------------------------------------------------- grid view

float WordGridView::CellSide(std::pair<int, int> cellSize) const {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    const float longSide = std::max(w, h), shortSide = std::max(1.0f, std::min(w, h));
    const float side = static_cast<float>(cellSize.first);
    return longSide / shortSide < _aspectThreshold ? side * _tabletScaleFactor : side;
}

// The panel's children are the rows, so their number sets the number of attempts, while the word
// length sets the columns. Rows and columns are centred on zero: six rows sit at 2.5 steps down to
// -2.5, and five columns run from -2 steps to 2.
void WordGridView::InitializeGrid(int wordLength, std::pair<int, int> cellSize) {
    Engine::GameObject* panel = _wordPanel.Get();
    if (!panel) return;
    const int rows = panel->transform()->childCount();
    const float side = CellSide(cellSize);
    const float step = side + _cellGap;
    _gridRows.assign(static_cast<std::size_t>(rows), {});
    for (int r = 0; r < rows; ++r) {
        Engine::Transform* holder = panel->transform()->GetChild(r);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(holder)) {
            rect->SetSizeDelta({step * static_cast<float>(wordLength), side});
            rect->SetAnchoredPosition({0, (static_cast<float>(rows - 1) / 2 - static_cast<float>(r)) * step});
        }
        for (int c = 0; c < wordLength; ++c) {
            Engine::GameObject* cell = Engine::Instantiate(_cellTemplate, holder);
            if (auto* rect = WB::RectOf(cell)) {
                rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                rect->SetSizeDelta({side, side});
                rect->SetAnchoredPosition(
                    {(static_cast<float>(c) - static_cast<float>(wordLength - 1) / 2) * step, 0});
            }
            auto* presenter = cell->GetComponent<GridLetterPresenter>();
            if (presenter) presenter->SetLetterWordIndex(c);
            // A missing presenter is stored as null too, so that a cell's place in the vector
            // remains its column.
            _gridRows[static_cast<std::size_t>(r)].push_back(presenter);
        }
    }
    ResetGrid(false, nullptr);

    // The copy of the empty grid that slides in when a panel changes.
    if (Engine::GameObject* old = _wordPanelAnimation.Get()) Engine::Destroy(old);
    _fakeTranslationAnimation.Kill();
    Engine::GameObject* copy =
        WB::Element("WordPanelCopy", transform(), WB::RectOf(panel)->sizeDelta(), _leftPositionAnimation);
    // The same offsets as the real cells, so that the copy matches the grid when it stands in the
    // grid's place.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < wordLength; ++c)
            WB::TintedBox("Cell", copy->transform(), {side, side},
                          {(static_cast<float>(c) - static_cast<float>(wordLength - 1) / 2) * step,
                           (static_cast<float>(rows - 1) / 2 - static_cast<float>(r)) * step},
                          Look::CELL_BASE);
    _wordPanelAnimation = copy;
}

// Out-of-range positions give null instead of failing. The presenter relies on this once its
// current row has passed the last one.
GridLetterPresenter* WordGridView::Cell(int row, int column) const {
    if (row < 0 || row >= Rows()) return nullptr;
    const auto& cells = _gridRows[static_cast<std::size_t>(row)];
    if (column < 0 || column >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<std::size_t>(column)];
}

void WordGridView::SetInteractableButtons(int row, bool interactable) {
    if (row < 0 || row >= Rows()) return;
    for (GridLetterPresenter* cell : _gridRows[static_cast<std::size_t>(row)])
        if (cell) cell->SetInteractableSelectionButton(interactable);
}

// Taps are limited to the first row at once, even when the cells are cleared only after the slide.
// The done callback runs after the cells are reset on both paths, so it may come later than the
// return from this call.
void WordGridView::ResetGrid(bool animated, std::function<void()> done) {
    for (int r = Rows() - 1; r >= 0; --r) SetInteractableButtons(r, false);
    SetInteractableButtons(0, true);
    if (animated) {
        StartRoutine("SlideThenReset", SlideThenReset(std::move(done)));
        return;
    }
    ResetCells(done);
}

void WordGridView::ResetCells(const std::function<void()>& done) {
    for (auto& row : _gridRows)
        for (GridLetterPresenter* cell : row)
            if (cell) cell->Reset();
    // Comes after the loop, because Reset would paint the first cell back to its base look.
    if (GridLetterPresenter* first = Cell(0, 0)) first->Select();
    if (done) done();
}

// The filled panel slides out to the right while the empty copy slides in from the left. The
// callback is taken by value so that the coroutine keeps it alive across the wait.
Engine::Routine WordGridView::SlideThenReset(std::function<void()> done) {
    auto* real = WB::RectOf(_wordPanel.Get());
    auto* fake = WB::RectOf(_wordPanelAnimation.Get());
    if (real) {
        real->SetAnchoredPosition(_middlePositionAnimation);
        _realTranslationAnimation.Kill();
        _realTranslationAnimation =
            Engine::Tween::AnchorPos(real, _rightPositionAnimation, _changePanelAnimationTime)
                .SetEase(_changePanelEase)
                .SetTarget(real);
    }
    if (fake) {
        fake->SetAnchoredPosition(_leftPositionAnimation);
        _fakeTranslationAnimation.Kill();
        _fakeTranslationAnimation =
            Engine::Tween::AnchorPos(fake, _middlePositionAnimation, _changePanelAnimationTime)
                .SetEase(_changePanelEase)
                .SetTarget(fake);
    }
    // The extra 0.1 s lets both slides finish before the panels are swapped.
    co_await Engine::WaitRealSeconds(_changePanelAnimationTime + 0.1f);
    // The real cells are emptied before the real panel returns to the middle and the copy to the
    // left, so the old letters don't flash up again.
    ResetCells(done);
    _realTranslationAnimation.Kill();
    _fakeTranslationAnimation.Kill();
    if (real) real->SetAnchoredPosition(_middlePositionAnimation);
    if (fake) fake->SetAnchoredPosition(_leftPositionAnimation);
}

Engine::Template WordGridView::PlaceholderTemplate(int rows) {
    return Engine::Template(
        "WordGridView",
        [rows](Engine::GameObject& root) {
            if (auto* rect = WB::RectOf(&root)) {
                rect->SetSizeDelta({1000, 880});
                rect->SetAnchoredPosition({0, 260});
            }
            auto* view = root.AddComponent<WordGridView>();
            Engine::GameObject* panel = WB::Element("WordPanel", root.transform(), {1000, 880});
            // One empty holder per attempt; InitializeGrid later counts them, sizes them and fills
            // them with cells.
            for (int r = 0; r < rows; ++r)
                WB::Element("Row" + std::to_string(r + 1), panel->transform(), {1000, 120});
            view->_wordPanel = panel;
            view->_cellTemplate = Engine::Template(
                "GridLetterPresenter",
                [](Engine::GameObject& cell) {
                    Engine::GameObject* cellView = Engine::Instantiate(
                        GridLetterView::PlaceholderTemplate({120, 120}), cell.transform());
                    // Inactive while the presenter is added, so that its Awake finds _viewObject
                    // already set.
                    cell.SetActive(false);
                    cell.AddComponent<GridLetterPresenter>()->_viewObject = cellView;
                    cell.SetActive(true);
                },
                true);
        },
        true);
}

// ---------------------------------------------------------------- grid presenter

GameData* WordGridPresenter::Game() const {
    return dynamic_cast<GameData*>(_GameData);
}

StateData* WordGridPresenter::States() const {
    return dynamic_cast<StateData*>(_StateData);
}

void WordGridPresenter::Awake() {
    Presenter::Awake();
    _boosterData = _DataModels ? _DataModels->GetModelAs<BoosterData>(ModelsId::BoosterData) : nullptr;
}

// Every listener added here is removed in OnDeactivated with the same name and method; a new one
// has to be added to both, or it would go on being called, or be added twice, after the presenter
// is switched off and on.
void WordGridPresenter::OnActivated() {
    Presenter::OnActivated();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(EventConstants::SHAKE_ROW, this, &WordGridPresenter::ShakeCurrentRow);
    _Dispatcher->AddListener(EventConstants::ADD_CHARACTER, this, &WordGridPresenter::AddLetter);
    _Dispatcher->AddListener(EventConstants::REMOVE_CHARACTER, this, &WordGridPresenter::RemoveLetter);
    _Dispatcher->AddListener(EventConstants::UPDATE_ONE_LETTER, this, &WordGridPresenter::UpdateOneKeyColor);
    _Dispatcher->AddListener(EventConstants::UPDATE_ROW_STATES, this,
                             &WordGridPresenter::UpdateInstantRowColors);
}

void WordGridPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (!_Dispatcher) return;
    _Dispatcher->RemoveListener(EventConstants::SHAKE_ROW, this, &WordGridPresenter::ShakeCurrentRow);
    _Dispatcher->RemoveListener(EventConstants::ADD_CHARACTER, this, &WordGridPresenter::AddLetter);
    _Dispatcher->RemoveListener(EventConstants::REMOVE_CHARACTER, this, &WordGridPresenter::RemoveLetter);
    _Dispatcher->RemoveListener(EventConstants::UPDATE_ONE_LETTER, this,
                                &WordGridPresenter::UpdateOneKeyColor);
    _Dispatcher->RemoveListener(EventConstants::UPDATE_ROW_STATES, this,
                                &WordGridPresenter::UpdateInstantRowColors);
}

void WordGridPresenter::ChangedState(State state) {
    // Read first, because several cases act on where the game came from and not only on the new
    // state.
    const State previous = States() ? States()->PreviousState() : State::Init;
    GameData* game = Game();
    switch (state) {
        case State::InitScreen:
            _view = _viewObject ? _viewObject->GetComponent<WordGridView>() : nullptr;
            if (_viewObject) _viewObject->SetActive(true);
            break;
        case State::InitPanel:
            if (!_view || !game) break;
            // The first panel builds the grid; later panels reuse the cells and slide. In the
            // second case the animation flag is raised before the reset, whose callback lowers it.
            if (previous == State::InitScreen) {
                _view->InitializeGrid(game->GetWordLength(), game->GetGridLetterSize());
                _currentRow = 0;
                if (States()) States()->PanelInitialized();
            } else {
                game->SetChangePanelAnimation(true);
                ResetGrid(true);
            }
            break;
        case State::WaitClickWord:
            // Coming back from the check with an unfinished word means it wasn't accepted, and a
            // light buzz tells the player.
            if (previous == State::CheckWord && game && !game->IsWordComplete()) Vibrate(Buzz::Light);
            if (previous == State::AnimateWord) UpdateInstantRowColors();
            break;
        case State::AnimateWord:
            if (game) ValidateAnimation(game->CurrentWordAttempt());
            break;
        default:
            break;
    }
}

// The row returns to 0 and the panel is reported ready without waiting for the slide; only the
// animation flag waits for its end.
void WordGridPresenter::ResetGrid(bool activeResetAnimation) {
    if (_view)
        _view->ResetGrid(activeResetAnimation, [this] {
            if (GameData* game = Game()) game->SetChangePanelAnimation(false);
        });
    _currentRow = 0;
    if (States()) States()->PanelInitialized();
}

void WordGridPresenter::UpdateInstantRowColors() {
    GameData* game = Game();
    if (!_view || !game) return;
    // The order of the tests matters: a correct letter keeps its look even at the write index, and
    // the write index wins over the other states. With states Correct, None, None and write index
    // 1, the cells become correct, selected and base.
    const Word& attempt = game->CurrentWordAttempt();
    for (int i = 0; i < attempt.Length(); ++i) {
        GridLetterPresenter* cell = _view->Cell(_currentRow, i);
        if (!cell) continue;
        const LetterState state = attempt.GetLetterState(i);
        if (state == LetterState::Correct)
            cell->SetCorrect();
        else if (i == attempt.WriteIndex)
            cell->Select();
        else if (state == LetterState::None)
            cell->Deselect();
        else if (state == LetterState::Incorrect)
            cell->SetWrong();
        else
            cell->SetNotInPlace();
        cell->SetLetter(attempt.Letters[static_cast<std::size_t>(i)]);
    }
}

void WordGridPresenter::AddLetter() {
    // The pop is aimed at the write index as it stands when the notice arrives, and the repaint
    // then shows the attempt's letters.
    if (GameData* game = Game()) AnimateLetterAddition(_currentRow, game->CurrentWordAttempt().WriteIndex);
    UpdateInstantRowColors();
}

void WordGridPresenter::RemoveLetter() {
    UpdateInstantRowColors();
}

void WordGridPresenter::AnimateLetterAddition(int row, int column) {
    GameData* game = Game();
    if (!_view || !game) return;
    const Word& attempt = game->CurrentWordAttempt();
    // Column 0, columns outside the word and correct cells don't pop. A correct cell may already
    // have been turned over, and resetting its scale below would undo the mirroring.
    if (column <= 0 || column >= attempt.Length() || attempt.GetLetterState(column) == LetterState::Correct)
        return;
    GridLetterPresenter* cell = _view->Cell(row, column);
    Engine::Transform* t = cell ? cell->GetViewTransform() : nullptr;
    if (!t) return;
    // A pop still running is stopped and the scale set back to 1, so quick typing can't leave a
    // cell enlarged. Two loops of 0.05 s go to 1.2 and back in 0.1 s.
    Engine::Tweening::Kill(t);
    t->SetLocalScale({1, 1, 1});
    Engine::Tween::Scale(t, 1.2f, 0.05f).SetLoops(2, Engine::LoopType::Yoyo).SetTarget(t);
}

void WordGridPresenter::ValidateAnimation(const Word& currentWord) {
    GameData* game = Game();
    if (!_view || !game) return;
    game->SetValidateAnimation(true);
    // Copied because the tweens use it later and finish resets the current word.
    const Word word = currentWord;
    // Finds the last column that will turn; it has the longest delay, so its end is the end of the
    // whole row. If columns 0 and 4 of five are already correct, 1 to 3 turn and finish runs after
    // 3 x 0.165 + 0.3 = 0.795 s.
    int last = -1;
    for (int c = 0; c < word.Length(); ++c) {
        GridLetterPresenter* cell = _view->Cell(_currentRow, c);
        if (cell && cell->GetLetterState() != LetterState::Correct) last = c;
    }
    auto finish = [this, word] {
        GameData* g = Game();
        if (!g) return;
        if (word.GetWord() == g->CurrentWordToGuess().GetWord()) {
            PlaySound(_AudioController, "Correct Word", 0.1f);
            Vibrate(Buzz::Light);
        }
        // The row moves on and the attempt is reset before the state data hears of it, so a
        // repaint in the next state works on the new row with the new attempt. Past the last row,
        // enabling the buttons does nothing.
        ++_currentRow;
        g->SetValidateAnimation(false);
        g->ResetCurrentWord();
        if (_view) _view->SetInteractableButtons(_currentRow, true);
        if (StateData* states = States()) states->AnimatedWord(g->ResetPanel());
    };
    // With every cell already shown as correct nothing turns, so the row is finished at once;
    // otherwise the game would wait for a tween that never starts.
    if (last < 0) {
        finish();
        return;
    }
    for (int c = 0; c <= last; ++c) {
        GridLetterPresenter* cell = _view->Cell(_currentRow, c);
        if (!cell || cell->GetLetterState() == LetterState::Correct) continue;
        Engine::Transform* t = cell->GetViewTransform();
        const LetterState state = word.GetLetterState(c);
        Engine::Sequence sequence = Engine::Tween::NewSequence();
        sequence.AppendCallback([this] { PlaySound(_AudioController, "Panel Letter Animation", 0, 0.4f); });
        // The new colour is set halfway, when the cell is edge-on and the change can't be seen.
        sequence.Append(QuarterTurn(t).OnComplete([cell, t, state] {
            Mirror(t);
            if (state == LetterState::Correct)
                cell->SetCorrect();
            else if (state == LetterState::Present)
                cell->SetNotInPlace();
            else
                cell->SetWrong();
        }));
        sequence.Append(QuarterTurn(t));
        sequence.SetDelay(static_cast<float>(c) * TURN_STAGGER).SetTarget(t);
        if (c == last) sequence.OnComplete(finish);
    }
}

// Turns one cell of the current row and repaints the whole row halfway through. The booster type
// is reset on both paths, at once when there is no cell to turn, so a used booster doesn't stay
// chosen.
void WordGridPresenter::UpdateOneKeyColor(int letterPosition) {
    GridLetterPresenter* cell = _view ? _view->Cell(_currentRow, letterPosition) : nullptr;
    Engine::Transform* t = cell ? cell->GetViewTransform() : nullptr;
    if (!t) {
        if (_boosterData) _boosterData->ResetBoosterType();
        return;
    }
    Engine::Sequence sequence = Engine::Tween::NewSequence();
    sequence.Append(QuarterTurn(t).OnComplete([this, t] {
        UpdateInstantRowColors();
        Mirror(t);
        if (_boosterData) _boosterData->ResetBoosterType();
    }));
    sequence.Append(QuarterTurn(t));
    sequence.SetTarget(t);
}

void WordGridPresenter::ShakeCurrentRow() {
    Engine::Debug::Log("ShakeCurrentRow");
    // The current row can equal the number of rows after the last attempt, and GridRows is indexed
    // directly below, without the check that Cell makes.
    if (!_view || _currentRow >= _view->Rows()) return;
    for (GridLetterPresenter* cell : _view->GridRows()[static_cast<std::size_t>(_currentRow)]) {
        Engine::Transform* t = cell ? cell->GetViewTransform() : nullptr;
        if (!t) continue;
        Engine::Tweening::Kill(t);
        auto* rect = dynamic_cast<Engine::RectTransform*>(t);
        // Remembered so that the cell returns exactly to its place when the shake ends.
        const Engine::Vector2 at = rect ? rect->anchoredPosition() : Engine::Vector2{};
        Engine::Tween::ShakePosition(t, 0.5f, 10, 10, 90, false, true).SetTarget(t).OnComplete([rect, at] {
            if (rect) rect->SetAnchoredPosition(at);
        });
    }
}

// Six rows, so six attempts per panel.
Engine::Template WordGridPresenter::PlaceholderTemplate() {
    return PresenterOver<WordGridPresenter>("WordGridPresenter", WordGridView::PlaceholderTemplate(6));
}

}  // namespace VOKAT
