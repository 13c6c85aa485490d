/*
 * Puts two small labels beside the bubble grid, one with the level number and one with the name of
 * the current state. Each label is a view that holds its widgets and a presenter that writes to
 * it. The presenter looks the view up in Awake, and ChangedState then pushes text into it, so both
 * presenters depend on Awake having run first. A missing view or widget is skipped, not treated as
 * an error.
 */
#include "Games/Bubble/Screens/MatchLabels.h"

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Screens/ScreenTemplates.h"

namespace Bubble {

namespace WB = VEDErire::WidgetBuild;

// Returns string literals, so the result stays valid for the whole run and nobody frees it. There
// is no default case, which lets a compiler with switch warnings point out a state added without a
// name.
const char* StateName(State state) {
    switch (state) {
        case State::Init:
            return "Init";
        case State::InitScreen:
            return "InitScreen";
        case State::WaitFirstShoot:
            return "WaitFirstShoot";
        case State::WaitShoot:
            return "WaitShoot";
        case State::Shoot:
            return "Shoot";
        case State::CheckCollision:
            return "CheckCollision";
        case State::Pause:
            return "Pause";
        case State::Settings:
            return "Settings";
        case State::Tutorial:
            return "Tutorial";
        case State::GameOver:
            return "GameOver";
    }
    // Reached only by a value outside the cases above. It must not be null, because callers append
    // the result to a std::string.
    return "";
}

void LevelLabel::SetStateText(const std::string& text) {
    if (Engine::Text* label = _stateTxt.Get()) label->SetText(text);
}

Engine::Template LevelLabel::PlaceholderTemplate() {
    return Engine::Template("LevelLabel", [](Engine::GameObject& root) {
        auto* view = root.AddComponent<LevelLabel>();
        // On the right, under the HUD and beside the grid's right wall.
        if (Engine::RectTransform* rect = WB::RectOf(&root)) {
            rect->SetAnchors({1, 1}, {1, 1});
            rect->SetSizeDelta({140, 60});
            rect->SetAnchoredPosition({-80, -250});
        }
        // The "1" stands until the presenter writes the real number.
        view->_stateTxt = WB::FitLabel("Level", root.transform(), {140, 60}, {0, 0}, 40, "1");
    }, true);
}

void LevelLabelPresenter::Awake() {
    Presenter::Awake();
    // Stays null when there is no view object or it lacks the component, so later uses check it.
    _view = _viewObject ? _viewObject->GetComponent<LevelLabel>() : nullptr;
}

void LevelLabelPresenter::ChangedState(State state) {
    Engine::Debug::Log(std::string("%%%%%%%%%%%%%% ===> LevelLabelPresenter StateChange ") + StateName(state));
    // The number is read once per entry into this state. A level change during play does not reach
    // the label until WaitFirstShoot comes round again.
    if (state != State::WaitFirstShoot) return;
    if (_viewObject) _viewObject->SetActive(true);
    // The cast gives null for a missing model or one of another type. The label is then still
    // shown, with its previous text.
    if (auto* gameData = dynamic_cast<GameData*>(_GameData); gameData && _view)
        _view->SetStateText(std::to_string(gameData->LevelNumber()));
}

Engine::Template LevelLabelPresenter::PlaceholderTemplate() {
    return PresenterOver<LevelLabelPresenter>("LevelLabelPresenter", LevelLabel::PlaceholderTemplate());
}

// Paired with OnDisable, so switching the object off and on again does not register the handler
// twice.
void StateLabel::OnEnable() {
    if (Engine::Button* button = _testButton.Get()) button->onClick.Add(this, &StateLabel::PressedTest);
}

void StateLabel::OnDisable() {
    if (Engine::Button* button = _testButton.Get()) button->onClick.Remove(this, &StateLabel::PressedTest);
}

void StateLabel::PressedTest() {
    // Calling an empty std::function throws, so a press before SetActions has to be ignored here.
    if (_clickedTest) _clickedTest();
}

void StateLabel::SetStateText(const std::string& text) {
    if (Engine::Text* label = _stateTxt.Get()) label->SetText(text);
}

Engine::Template StateLabel::PlaceholderTemplate() {
    return Engine::Template("StateLabel", [](Engine::GameObject& root) {
        auto* view = root.AddComponent<StateLabel>();
        // On the right, beside the grid's right wall, between the limit line and the swap button.
        if (Engine::RectTransform* rect = WB::RectOf(&root)) {
            rect->SetAnchors({1, 0}, {1, 0});
            rect->SetSizeDelta({150, 110});
            rect->SetAnchoredPosition({-82, 460});
        }
        view->_stateTxt = WB::FitLabel("State", root.transform(), {150, 40}, {0, 30}, 24, "");
        view->_testButton = WB::LabelledButton("Test button", root.transform(), {100, 50}, {0, -25},
                                               {0.5f, 0.5f, 0.5f, 1}, "TEST", 24, Engine::Color{1, 1, 1, 1});
    }, true);
}

void StateLabelPresenter::Awake() {
    Presenter::Awake();
    _view = _viewObject ? _viewObject->GetComponent<StateLabel>() : nullptr;
    if (_view) _view->SetActions([] {});
}

void StateLabelPresenter::ChangedState(State state) {
    Engine::Debug::Log(std::string("%%%%%%%%%%%%%% ===> StateLabelPresenter StateChange ") + StateName(state));
    // The object is switched on at InitScreen, but the text is written on every change.
    if (state == State::InitScreen && _viewObject) _viewObject->SetActive(true);
    if (_view) _view->SetStateText(StateName(state));
}

Engine::Template StateLabelPresenter::PlaceholderTemplate() {
    return PresenterOver<StateLabelPresenter>("StateLabelPresenter", StateLabel::PlaceholderTemplate());
}

}  // namespace Bubble
