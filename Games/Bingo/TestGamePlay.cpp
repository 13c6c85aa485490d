/*
 * Gives developers three buttons that drive a running match. The view only forwards presses
 * through callbacks, which the presenter installs in Initialize and turns into calls on StateData
 * and GameData. State changes come back through ChangedState, which shows the panel on InitScreen
 * and swaps its buttons once Play begins.
 */
#include "Games/Bingo/TestGamePlay.h"

#ifdef ZUV_DEVELOPER_TOOLS

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/StateData.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace Bingo {

namespace WB = VEDErire::WidgetBuild;

void TestGamePlayView::OnEnable() {
    // Hidden on enabling, since scoring and pausing have no use before play; StartPlayMode brings
    // both buttons back.
    if (Engine::Button* b = _increaseButton.Get()) {
        b->gameObject()->SetActive(false);
        b->onClick.Add(this, &TestGamePlayView::PressedIncrease);
    }
    if (Engine::Button* b = _pauseButton.Get()) {
        b->gameObject()->SetActive(false);
        b->onClick.Add(this, &TestGamePlayView::PressedPause);
    }
    if (Engine::Button* b = _startButton.Get()) b->onClick.Add(this, &TestGamePlayView::PressedStart);
}

void TestGamePlayView::OnDisable() {
    // Mirrors OnEnable, so switching the panel off and on again does not leave a button with two
    // handlers.
    if (Engine::Button* b = _increaseButton.Get()) b->onClick.Remove(this, &TestGamePlayView::PressedIncrease);
    if (Engine::Button* b = _pauseButton.Get()) b->onClick.Remove(this, &TestGamePlayView::PressedPause);
    if (Engine::Button* b = _startButton.Get()) b->onClick.Remove(this, &TestGamePlayView::PressedStart);
}

void TestGamePlayView::PressedIncrease() {
    // An empty std::function throws when called, and a press can come before SetActions has run,
    // hence the check here and in the other two handlers.
    if (_clickedIncrease) _clickedIncrease();
}

void TestGamePlayView::PressedStart() {
    if (_clickedStart) _clickedStart();
}

void TestGamePlayView::PressedPause() {
    if (_clickPause) _clickPause();
}

void TestGamePlayView::SetActions(std::function<void()> start, std::function<void()> increase,
                                  std::function<void()> pause) {
    _clickedStart = std::move(start);
    _clickedIncrease = std::move(increase);
    _clickPause = std::move(pause);
}

void TestGamePlayView::Show() {
    gameObject()->SetActive(true);
}

void TestGamePlayView::StartPlayMode() {
    // The start button goes first because the pause button occupies the same place.
    if (Engine::Button* b = _startButton.Get()) b->gameObject()->SetActive(false);
    if (Engine::Button* b = _increaseButton.Get()) b->gameObject()->SetActive(true);
    if (Engine::Button* b = _pauseButton.Get()) b->gameObject()->SetActive(true);
}

Engine::Template TestGamePlayView::PlaceholderTemplate() {
    return Engine::Template(
        "TestGamePlayView",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<TestGamePlayView>();
            // A column at the right edge, between the ball row and the cards.
            Engine::Transform* t = root.transform();
            const Engine::Color ink{0.1f, 0.1f, 0.2f, 1};
            const Engine::Color tool{0.75f, 0.75f, 0.8f, 0.9f};
            view->_startButton = WB::LabelledButton("TestStart", t, {220, 60}, {420, 440}, tool, "TEST START", 26, ink);
            view->_increaseButton = WB::LabelledButton("TestIncrease", t, {220, 60}, {190, 440}, tool, "TEST +20", 26, ink);
            // Same position as the start button, {420, 440}: the two are never meant to show
            // together, and StartPlayMode swaps them.
            view->_pauseButton = WB::LabelledButton("TestPause", t, {220, 60}, {420, 440}, tool, "TEST PAUSE", 26, ink);
        },
        true);
}

void TestGamePlayPresenter::Start() {
    Initialize();
}

// Reached from both Start and the InitScreen state, whichever comes first. The view is looked up
// only while _view is null; a repeated call merely installs equal callbacks again.
void TestGamePlayPresenter::Initialize() {
    if (!_view && _viewObject) _view = _viewObject->GetComponent<TestGamePlayView>();
    if (_view)
        _view->SetActions([this] { ClickedStart(); }, [this] { ClickedIncreaseAmount(); }, [this] { RequestPause(); });
}

void TestGamePlayPresenter::ChangedState(State state) {
    if (state == State::InitScreen) {
        Initialize();
        if (_viewObject) _viewObject->SetActive(true);
        if (_view) _view->Show();
    }
    // Recomputed on every change, so going to CheckNumber or Pause disables the score button until
    // Play returns.
    _playing = state == State::Play;
    if (_playing && _view) _view->StartPlayMode();
}

void TestGamePlayPresenter::ClickedStart() {
    // The cast gives null for a missing model or one of another type, and the press is then
    // dropped.
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->ClickedStartGame();
}

void TestGamePlayPresenter::ClickedIncreaseAmount() {
    // The last tapped number, scored as a perfect mark.
    if (!_playing) return;
    if (auto* game = dynamic_cast<GameData*>(_GameData)) game->AddScore(20);
}

void TestGamePlayPresenter::RequestPause() {
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->RequestPause();
}

Engine::Template TestGamePlayPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<TestGamePlayPresenter>("TestGamePlayPresenter",
                                                                 TestGamePlayView::PlaceholderTemplate());
}

}  // namespace Bingo

#endif
