/*
 * Puts a start button over the field and turns its press into the start of play. Awake finds the
 * view on the view object and shows it. The InitScreen state then connects the press and writes
 * the localized label, and a press plays a sound, reports the start to the state data and hides
 * the view object. The view tolerates missing widgets, so each of its setters does nothing when
 * its reference is empty.
 */
#include "Games/BallBlast/Screens/StartButtonPresenter.h"

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Models/StateData.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace BallBlast {

namespace WB = VEDErire::WidgetBuild;

void StartButtonView::SetAction(std::function<void()> action) {
    // Adds to the listeners already there and replaces none: a second call would make one press
    // run both actions.
    if (Engine::Button* button = _startButton.Get()) button->onClick.Add(std::move(action));
}

void StartButtonView::SetText(const std::string& text) {
    if (Engine::Text* label = _startButtonText.Get()) label->SetText(text);
}

// Drops the click listeners as well as hiding the button, so a button shown again afterwards needs
// a new SetAction before a press does anything.
void StartButtonView::HideButton() {
    if (Engine::Button* button = _startButton.Get()) {
        button->onClick.Clear();
        button->gameObject()->SetActive(false);
    }
}

Engine::Template StartButtonView::PlaceholderTemplate() {
    return Engine::Template(
        "StartButton",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<StartButtonView>();
            Engine::Text* label = nullptr;
            view->_startButton = WB::LabelledButton("PlayButton", root.transform(), {520, 170}, {0, -150},
                                                    {0.3f, 0.8f, 0.35f, 1}, "PLAY", 72,
                                                    Engine::Color{0.05f, 0.15f, 0.05f, 1}, &label);
            view->_startButtonText = label;
        },
        true);
}

void StartButtonPresenter::Awake() {
    Presenter::Awake();
    _view = _viewObject ? _viewObject->GetComponent<StartButtonView>() : nullptr;
    // Shown again at once: the button waits on the field from the first frame.
    if (_viewObject) _viewObject->SetActive(true);
}

void StartButtonPresenter::ChangedState(State state) {
    if (state != State::InitScreen || !_view) return;
    // InitScreen may come more than once, while SetAction only adds; the flag keeps one press from
    // starting the game twice. The label stays outside this guard and is written again on each
    // InitScreen.
    if (!_bound) {
        _bound = true;
        _view->SetAction([this] { StartGameplay(); });
    }
    if (_LocalizationData) _view->SetText(_LocalizationData->GetText("#txtPlay"));
}

void StartButtonPresenter::StartGameplay() {
    if (_AudioController) _AudioController->PlaySoundEffect(GameSoundsType::BUTTON, 0, 0.6f);
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->ClickedStartGame();
    if (_viewObject) _viewObject->SetActive(false);
}

Engine::Template StartButtonPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<StartButtonPresenter>("StartButtonPresenter",
                                                                 StartButtonView::PlaceholderTemplate());
}

}  // namespace BallBlast
