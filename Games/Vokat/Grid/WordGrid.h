/*
 * Lays out the letter grid in two tiers, both pairing a presenter with a view. The grid presenter
 * keeps the current row and a pointer to the grid view; the grid view keeps the rows of cell
 * presenters; a cell presenter keeps the letter, and its view the colours and the letter state.
 * Code that holds the grid view reaches a single cell through its row and column.
 */
#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"
#include "Games/Vokat/Main.h"
#include "Games/Vokat/Models/Word.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace VOKAT {

class BoosterData;
class GameData;
class StateData;

// One cell: its letter and the picture of the state it shows.
class GridLetterView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _letterText;
    Engine::Ref<Engine::Image> _letterBox;
    Engine::Ref<Engine::Button> _button;
    // The looks a cell can take. They get no value here, unlike the letter state below, so
    // whatever builds the cell supplies them.
    Engine::Color _base, _selected, _correct, _wrong, _notInPlace;
    LetterState _letterState = LetterState::None;

    void SetPicture(Engine::Color picture);
    static Engine::Template PlaceholderTemplate(Engine::Vector2 size);
};

class GridLetterPresenter : public Presenter {
public:
    void Awake() override;
    // A cell does nothing on a state change of its own; it changes through calls to the setters
    // below.
    void ChangedState(State) override {}

    void SetLetter(char16_t letter);
    void RemoveLetter();
    void SetCorrect();
    void SetWrong();
    void SetNotInPlace();
    void Select();
    void Deselect();
    void Reset();
    void ResetCell();
    char16_t GetLetter() const;
    LetterState GetLetterState() const;
    void SetInteractableSelectionButton(bool interactable);
    void SetLetterWordIndex(int wordIndex) { _wordIndex = wordIndex; }
    int WordIndex() const { return _wordIndex; }
    Engine::Transform* GetViewTransform() const;
    GridLetterView* View() const { return _view; }

    // The tap: the typing cursor moves to this cell.
    void SelectLetterByButton();

private:
    // Takes colour and state in one call, so that a caller can't change one and forget the other.
    void Look(Engine::Color picture, LetterState state);
    GridLetterView* _view = nullptr;
    int _wordIndex = 2;
    char16_t _letter = 0;
};

// The panel's rows of cells, the slide that brings a fresh panel in, and what it tells the cells.
class WordGridView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _wordPanel;
    Engine::Template _cellTemplate;
    // The outer positions lie 1200 units either side of the middle, so a slide between the middle
    // and a side covers the same distance in both directions.
    Engine::Vector2 _leftPositionAnimation{-1200, 0}, _middlePositionAnimation{0, 0},
        _rightPositionAnimation{1200, 0};
    float _changePanelAnimationTime = 0.75f;
    // An elastic ease overshoots its end value and swings back before it settles.
    Engine::Ease _changePanelEase = Engine::Ease::OutElastic;
    float _tabletScaleFactor = 0.8f;
    float _aspectThreshold = 1.8f;
    float _cellGap = 16;

    void InitializeGrid(int wordLength, std::pair<int, int> cellSize);
    // Takes the callback by value, as SlideThenReset does, so that it can outlive the caller's own
    // copy while the slide runs.
    void ResetGrid(bool animated, std::function<void()> done);
    void SetInteractableButtons(int row, bool interactable);
    GridLetterPresenter* Cell(int row, int column) const;
    // Returns the view's own rows, not a copy: the reference is good for as long as the view
    // lives.
    const std::vector<std::vector<GridLetterPresenter*>>& GridRows() const { return _gridRows; }
    int Rows() const { return static_cast<int>(_gridRows.size()); }
    // The cell side for the screen: smaller on a tablet's squarer screen.
    float CellSide(std::pair<int, int> cellSize) const;
    Engine::GameObject* PanelCopy() const { return _wordPanelAnimation.Get(); }

    static Engine::Template PlaceholderTemplate(int rows);

private:
    Engine::Routine SlideThenReset(std::function<void()> done);
    void ResetCells(const std::function<void()>& done);

    // Outer index is the row, inner index the column. The pointers are plain ones and don't keep
    // the cells alive.
    std::vector<std::vector<GridLetterPresenter*>> _gridRows;
    Engine::Ref<Engine::GameObject> _wordPanelAnimation;
    Engine::Tween _realTranslationAnimation;
    Engine::Tween _fakeTranslationAnimation;
};

class WordGridPresenter : public Presenter {
public:
    void Awake() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    void ShakeCurrentRow();
    void AddLetter();
    void RemoveLetter();
    // Has the signature of the keyboard's UPDATE_ONE_LETTER handler, where the number is a
    // zero-based place in the current attempt.
    void UpdateOneKeyColor(int letterPosition);
    void UpdateInstantRowColors();
    void ValidateAnimation(const Word& currentWord);
    void ResetGrid(bool activeResetAnimation);

    int CurrentRow() const { return _currentRow; }
    WordGridView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    void AnimateLetterAddition(int row, int column);
    GameData* Game() const;
    StateData* States() const;

    WordGridView* _view = nullptr;
    int _currentRow = 0;
    BoosterData* _boosterData = nullptr;
};

}  // namespace VOKAT
