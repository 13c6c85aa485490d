#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"
#include "Games/Bingo/GameDataConfig.h"
#include "Games/Bingo/Main.h"
#include "Games/Bingo/Patterns.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Bingo {

class BingoCard;
class GameData;
class StateData;

// One cell's looks: fresh, centre, marked, free-marked, practice-money badge, wrong flash, hint
// and the bingo highlights. Colours stand for the configuration's cell pictures.
class CellView : public Engine::Behaviour {
public:
    static constexpr const char* VIBRATION_KEY = "BINGO_VIBRATION";

    Engine::Ref<Engine::Text> _numberText;
    Engine::Ref<Engine::Text> _markedText;
    Engine::Ref<Engine::Image> _backImage;
    Engine::Ref<Engine::Image> _frontImage;
    Engine::Ref<Engine::Image> _ggMark;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _flicker;
    Engine::Ref<Engine::GameObject> _firework;
    bool _isCenter = false;
    float _timeToFlicker = 10;
    // Copied from the configuration when the cell's presenter starts.
    Engine::Color _markedCellSprite, _wrongCellSprite, _star, _multiBingo, _orangeBack, _centerImage;

    void Awake() override;
    void CopyLooks(const GameDataConfig& config);

    void SetNumber(int number);
    int GetNumber() const { return _number; }
    bool IsMarked() const { return _marked; }
    bool IsInBingo() const { return _isInBingo; }
    void SetActions(std::function<void(int)> onClick) { _onClick = std::move(onClick); }
    void SetInteractable(bool on);
    bool Interactable() const;
    void ShowCenter();
    void ShowGGMark();
    void ShowFlicker(bool show);

    // A valid tap marks the cell; an invalid one, or one on a marked cell, flashes it.
    void CheckNumber(bool valid, bool freeMark);
    void MarkCell(bool freeMark);
    void MarkCellWrong();
    void SetInBingo();
    void ActiveMultiBingoImage();
    // The tutorial's demonstrations: a marked look without a mark, and back.
    void MarkCellFake();
    void UnMarkCellFake();
    void FakeMulti() { ActiveMultiBingoImage(); }

    // Plain shapes: a square with the number, its marked look and badge.
    static Engine::Template PlaceholderTemplate(std::string name, bool center);

private:
    void Pressed();
    static void SetAlpha(Engine::Image* image, float alpha);
    static void Show(Engine::Image* image, bool show);

    int _number = 0;
    bool _marked = false;
    bool _isInBingo = false;
    std::function<void(int)> _onClick;
    Engine::Sequence _sequenceBingo;
    bool _hasSequence = false;
};

// What a tap on a cell does: the practice-money badge, or the mark, its check and its score.
class CellPresenter : public Presenter {
public:
    bool _isCenter = false;

    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    void SetNumberAndBoard(int number, int boardIndex);
    void OnClickedCell(int number);
    void CallCell(int number);

    // Fetched on first use: a board fills its cells before they start.
    CellView* View() const;
    int BoardIndex() const { return _boardIndex; }

    static Engine::Template PlaceholderTemplate(int index);

private:
    Engine::Routine Flicker();
    GameData* Game() const;

    mutable CellView* _view = nullptr;
    bool _firstInit = false;
    int _boardIndex = 0;
};

// One card's 25 cells, held column by column: cell k shows column k / 5, row k % 5.
class BoardView : public Engine::Behaviour {
public:
    static constexpr int ROWS_OR_COLS = 5;

    std::vector<Engine::Ref<CellPresenter>> _cells;

    void SetCard(const BingoCard* card);
    const BingoCard* Card() const { return _card; }
    void SetInBingo(const std::vector<WinCondition>& patterns);
    void UnmarkAllCells();
    void MarkFakeCell(const std::vector<int>& indexes);
    void UnMarkFakeCell(const std::vector<int>& indexes);
    void FakeMulti(const std::vector<int>& indexes);
    CellPresenter* Cell(int index) const;
    // The cell of a card's number; null when the card does not hold it.
    CellPresenter* CellOf(int number) const;

    // The tutorial's demonstrations, stepped with the frames: the card marked in a snake, every
    // pattern in turn, and two patterns sharing a cell.
    void ShowSnakeAnimation();
    void ShowLineAnimation();
    void ShowMutiBingo();

    // The five letters over the 25 cells.
    static Engine::Template PlaceholderTemplate(std::string name, Engine::Vector2 position, float scale);

private:
    Engine::Routine SnakeAnimation();
    Engine::Routine LineAnimation();
    Engine::Routine MutiBingo();

    const BingoCard* _card = nullptr;
};

// The board of a one-card match: fills its cells from the next card of the deal, then starts the
// countdown a frame later, outside the tutorial.
class BoardPresenter : public Presenter {
public:
    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    virtual void InitializeBoard();
    void SetInBingo(const WinConditionsCard& card);
    // The tutorial's snake: the whole card shown marked, every number marked in the model.
    void AnimateSnake();

    BoardView* View() const { return _view; }
    std::vector<BoardView*> Views() const;

protected:
    void CreateCard(BoardView* view, BingoCard* card);
    Engine::Routine StartAfterAFrame();
    BoardView* FindView(int index) const;

    BoardView* _view = nullptr;
    BingoCard* _card = nullptr;
    BoardView* _view2 = nullptr;
    BingoCard* _card2 = nullptr;
    bool _initialized = false;
};

// The boards of a two-card match, both on screen; the first match on a device explains the mode
// before the countdown.
class DoubleBoardPresenter : public BoardPresenter {
public:
    static constexpr const char* TUTORIAL_SEEN_KEY = "DOUBLE_BOARD_TUTORIAL_SEEN";

    Engine::Ref<Engine::GameObject> _tutorial2Boards;
    Engine::Ref<Engine::Button> _tutorialButton;
    Engine::Ref<Engine::Text> _title, _tip1, _tip2, _tip3;

    void OnActivated() override;
    void InitializeBoard() override;
    void StartCountDown();
};

// Puts the match's board on screen when the start screen shows: one card or two.
class BoardManagerPresenter : public Presenter {
public:
    Engine::Template _board;
    Engine::Template _doubleBoard;

    void ChangedState(State state) override;
    BoardPresenter* Board() const { return _boardPresenter; }

    static Engine::Template PlaceholderTemplate();

private:
    BoardPresenter* _boardPresenter = nullptr;
};

}  // namespace Bingo
