/*
 * Connects the shared pause popup to the match. Start finds the view and the timer model, then
 * gives the popup its volumes, texts and callbacks. ChangedState shows or hides the view as the
 * match state moves, and the button handlers ask StateData for the next state instead of closing
 * the view themselves. Slider moves go straight to the audio controller.
 */
#include "Games/Bubble/Screens/PausePresenter.h"

#include "Code/UI/GamePausePopUp.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Bubble/Screens/ScreenTemplates.h"
#include "Games/Bubble/StateData.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace Bubble {

namespace WB = VEDErire::WidgetBuild;

void PausePresenter::Start() {
    _view = _viewObject ? _viewObject->GetComponent<PauseView>() : nullptr;
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    ConfigurePausePopUp();
}

float PausePresenter::GetStoredMusicVolume() const {
    // Without an audio controller the slider starts at 0.
    return _AudioController ? _AudioController->GetMusicVolume() : 0;
}

float PausePresenter::GetStoredSFXVolume() const {
    return _AudioController ? _AudioController->GetSoundsVolume() : 0;
}

// The callbacks set here capture this, so the presenter has to live as long as the popup can call
// them. With no popup nothing is configured at all.
void PausePresenter::ConfigurePausePopUp() {
    VEDErire::GamePausePopUp* popup = _pausePopup.Get();
    if (!popup) return;
    // On the first call this runs before the slider callbacks are installed, so placing the
    // sliders cannot come back through the change handlers.
    popup->ConfigureSlidersValues(GetStoredMusicVolume(), GetStoredSFXVolume());
    if (_AudioController) {
        // Feeds the stored volumes through the same setters the sliders use.
        _AudioController->SetMusicVolume(_AudioController->GetMusicVolume());
        _AudioController->SetEffectsVolume(_AudioController->GetSoundsVolume());
    }
    auto text = [this](const char* key) {
        return _LocalizationData ? _LocalizationData->GetText(key) : std::string();
    };
    // The texts are matched by position, so their order has to follow the constructor's
    // parameters.
    popup->Localize(VEDErire::GamePausePopUpTexts(
        text("#PAUSE_TITLE"), text("#PAUSE_MUSIC"), text("#PAUSE_SOUNDS"), text("#PAUSE_VIBRATION"),
        text("#PAUSE_TUTORIAL"), text("#PAUSE_SEND_SCORE"), text("#PAUSE_RESUME"), text("#PAUSE_END_MATCH"),
        text("#PAUSE_END_DESCRIPTION"), ""));
    // The shared popup's vibration and extra switches do nothing in this game.
    popup->SetActions([this] { ClickedHome(); }, [this] { ClickedResume(); },
                      [this](float value) { OnSoundSliderChangedValue(value); },
                      [this](float value) { OnEffectsSliderChangedValue(value); }, nullptr, nullptr, nullptr);
    popup->SetTutorial([this] { ClickedTutorial(); });
}

void PausePresenter::ChangedState(State state) {
    switch (state) {
        case State::WaitFirstShoot:
        case State::WaitShoot:
        case State::Settings:
        case State::GameOver:
            // Hiding does not restart the clocks. Going from Pause to Settings therefore keeps the
            // match time stopped; ClickedResume is what continues it.
            if (_view) _view->Hide();
            break;
        case State::Pause:
            if (_view) _view->Show();
            if (VEDErire::GamePausePopUp* popup = _pausePopup.Get()) popup->Show();
            // Closing the settings requests Pause again, so this can run a second time with no
            // ContinuePlayTime in between.
            if (_timerData) _timerData->PausePlayTime();
            break;
        default:
            break;
    }
}

void PausePresenter::ClickedHome() {
    // Ends the match through the state model, and leaves the clocks as they are.
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->GameOver();
}

void PausePresenter::ClickedResume() {
    if (VEDErire::GamePausePopUp* popup = _pausePopup.Get()) popup->HideExitPanel();
    // The clocks run again before BackPlay is requested, so whatever reacts to that request finds
    // them going.
    if (_timerData) _timerData->ContinuePlayTime();
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->BackPlay();
}

void PausePresenter::ClickedTutorial() {
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->RequestTutorial();
}

void PausePresenter::OnSoundSliderChangedValue(float value) {
    if (_AudioController) _AudioController->SetMusicVolume(value);
}

void PausePresenter::OnEffectsSliderChangedValue(float value) {
    if (_AudioController) _AudioController->SetEffectsVolume(value);
}

Engine::Template PausePresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<PausePresenter>(
        "PausePresenter", PauseView::PlaceholderTemplate(), true,
        [](PausePresenter& presenter, Engine::GameObject& view) {
            // Without this reference ConfigurePausePopUp returns early and the popup gets no texts
            // or actions.
            presenter._pausePopup = view.GetComponentInChildren<VEDErire::GamePausePopUp>(true);
        });
}

}  // namespace Bubble
