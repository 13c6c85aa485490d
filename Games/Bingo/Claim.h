#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"
#include "Games/Bingo/Main.h"
#include "Games/Bingo/Patterns.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Bingo {

// The bingo button: lit while a card holds a pattern not yet claimed. Its colours stand for the
// lit and unlit pictures.
class BingoButtonView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _bingoButton;
    Engine::Color _enableImage{1, 0.78f, 0.2f, 1};
    Engine::Color _disableImage{0.45f, 0.45f, 0.55f, 1};
    Engine::Ref<Engine::GameObject> _particles;
    std::function<void()> _checkBingo;

    void OnEnable() override;
    void OnDisable() override;
    void SetActions(std::function<void()> checkBingo) { _checkBingo = std::move(checkBingo); }
    void SetLit(bool lit);

    static Engine::Template PlaceholderTemplate();

private:
    void Clicked();
};

// Lights the button when a claim would pay and claims on a tap; an unlit tap is a failed claim.
class BingoButtonPresenter : public Presenter {
public:
    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    void EnableBingoButton(bool enabled);
    void CheckBingo();
    void HideButton();
    void ShowButton();

    bool IsLit() const { return _enabled; }
    BingoButtonView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    void FindView();
    BingoButtonView* _view = nullptr;
    bool _enabled = false;
    // Shown once the match is on screen; a closing booster panel does not show it before.
    bool _shown = false;
};

// The "BINGO!" sign, transparent at rest.
class BingoSignView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::CanvasGroup> _bingoSign;

    static Engine::Template PlaceholderTemplate();
};

// Plays the sign and its sounds on every successful claim, once per card.
class BingoSignPresenter : public Presenter {
public:
    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    void CallBingo(const WinConditionsCard& card);

    BingoSignView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    BingoSignView* _view = nullptr;
};

// One number of the complete board, ticked when called or free-marked.
class CompleteBoardCellItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _numberText;
    Engine::Ref<Engine::Text> _selectedText;
    Engine::Ref<Engine::GameObject> _selectedImage;
    Engine::Ref<Engine::GameObject> _selectedImageFreeMark;

    void SetNumber(int number);
    void Select();
    void SelectFreeMark();
    bool IsSelected() const;
    bool IsSelectedFreeMark() const;
};

// The 75 numbers in five rows, faded in and out by its button in the one-card mode.
class CompleteBoardView : public Engine::Behaviour {
public:
    static constexpr int NUMBERS = 75;
    static constexpr float FULL_FADE = 0.5f;

    Engine::Ref<Engine::Button> _completeBoardButton;
    std::vector<Engine::Ref<CompleteBoardCellItem>> _cells;  // the numbers 1 to 75 in order
    // The board's opacity.
    Engine::Ref<Engine::CanvasGroup> _group;
    bool _completedBoardIsVisible = false;

    void SetUp(bool oneCard);
    void Tick(int number, bool freeMark);
    // A fade in mid-way reverses at the same speed.
    void CompletedBoard();
    CompleteBoardCellItem* Cell(int number) const;

    static Engine::Template PlaceholderTemplate();

private:
    void SetGroupAlpha(float alpha);
    Engine::Tween _fade;
    bool _fading = false;
};

// Ticks every called and free-marked number on the complete board.
class CompleteBoardPresenter : public Presenter {
public:
    static constexpr float TICK_DELAY = 0.5f;

    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    void ListenNumber(int number);
    void ListenFreeMarkNumber(int number);

    CompleteBoardView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    void TickLater(int number, bool freeMark);
    CompleteBoardView* _view = nullptr;
};

}  // namespace Bingo
