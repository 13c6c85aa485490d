/*
 * Connects the shared pause popup to the audio, the preferences, the match clock and the state
 * model. Initialize writes first-run defaults, then fills the popup from the stored settings and
 * hands it the callbacks. After that, state changes show or hide the frame, and the popup's clicks
 * come back here to change the state or a setting. _hasClickedResume lets one resume through per
 * opening.
 */
#include "Games/BallBlast/Screens/PausePresenter.h"

#include "Code/UI/GamePausePopUp.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Models/StateData.h"
#include "Games/BallBlast/Models/TimerData.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace BallBlast {

namespace WB = VEDErire::WidgetBuild;
using Engine::Preferences;

void PausePresenter::Initialize() {
    _view = _viewObject ? _viewObject->GetComponent<PauseView>() : nullptr;
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    // INITIALIZED marks that the defaults were written; without this check each start would put
    // the player's own volumes and vibration choice back to them.
    if (!Preferences::HasKey(BallBlastPrefs::INITIALIZED)) {
        if (_AudioController) {
            _AudioController->SetMusicVolume(FIRST_MUSIC_VOLUME);
            _AudioController->SetEffectsVolume(FIRST_EFFECTS_VOLUME);
        }
        Preferences::SetInt(BallBlastPrefs::VIBRATION, 1);
        Preferences::SetInt(BallBlastPrefs::INITIALIZED, 1);
    }
    // Comes after the defaults, because it reads the volumes and passes them to the sliders.
    ConfigurePausePopUp();
}

void PausePresenter::OnActivated() {
    Presenter::OnActivated();
    Engine::Debug::Log("ON ENABLE ");
    _hasClickedResume = false;
}

// The slider's value: the stored one, before the music's share of it is applied.
float PausePresenter::GetStoredMusicVolume() const {
    return _AudioController ? _AudioController->GetMusicRealVolume() : 0;
}

float PausePresenter::GetStoredSFXVolume() const {
    return _AudioController ? _AudioController->GetSoundsVolume() : 0;
}

bool PausePresenter::GetStoredVibrationConfig() const {
    return BallBlastPrefs::VibrationOn();
}

void PausePresenter::ConfigurePausePopUp() {
    VEDErire::GamePausePopUp* popup = _pausePopup.Get();
    if (!popup) return;
    popup->ConfigureSlidersValues(GetStoredMusicVolume(), GetStoredSFXVolume());
    if (_AudioController) {
        _AudioController->SetMusicVolume(GetStoredMusicVolume());
        _AudioController->SetEffectsVolume(GetStoredSFXVolume());
    }
    // Without a localization every text is an empty string, and the popup is still given its
    // actions below.
    auto text = [this](const char* key) {
        return _LocalizationData ? _LocalizationData->GetText(key) : std::string();
    };
    popup->Localize(VEDErire::GamePausePopUpTexts(
        text("#PAUSE_TITLE"), text("#PAUSE_MUSIC"), text("#PAUSE_SOUNDS"), text("#PAUSE_VIBRATION"),
        text("#PAUSE_TUTORIAL"), text("#PAUSE_SEND_SCORE"), text("#PAUSE_RESUME"), text("#PAUSE_END_MATCH"),
        text("#PAUSE_END_DESCRIPTION"), ""));
    popup->SetActions([this] { ClickedHome(); }, [this] { ClickedResume(); },
                      [this](float value) { OnSoundSliderChangedValue(value); },
                      [this](float value) { OnEffectsSliderChangedValue(value); },
                      [this](bool on) { OnVibrationChangedState(on); }, nullptr,
                      [this] { ClickedTutorial(); });
}

void PausePresenter::ChangedState(State state) {
    switch (state) {
        case State::Pause:
            StartRoutine(RefreshVibration());
            if (_view) _view->Show();
            if (VEDErire::GamePausePopUp* popup = _pausePopup.Get()) popup->Show();
            // The top bar pauses the same timer on this state too, so PausePlayTime has to bear
            // being called twice.
            if (_timerData) _timerData->PausePlayTime();
            break;
        // Tutorial is not in this list, so the popup stays open under the rules and is there again
        // when they close.
        case State::Play:
        case State::Settings:
        case State::GameOver:
            if (_view) _view->Hide();
            break;
        default:
            break;
    }
}

// Waits a frame, then arms the resume button again and sets the vibration switch from the stored
// preference, so it shows the last choice on each opening.
Engine::Routine PausePresenter::RefreshVibration() {
    co_await Engine::NextFrame{};
    _hasClickedResume = false;
    if (VEDErire::GamePausePopUp* popup = _pausePopup.Get())
        popup->ConfigureVibrationState(GetStoredVibrationConfig(),
                                       [this](bool on) { OnVibrationChangedState(on); });
}

void PausePresenter::ClickedResume() {
    // A second click before the frame has closed would continue the clock and call BackPlay twice.
    // The flag is cleared again by RefreshVibration and OnActivated.
    if (_hasClickedResume) return;
    if (VEDErire::GamePausePopUp* popup = _pausePopup.Get()) popup->HideExitPanel();
    if (_timerData) _timerData->ContinuePlayTime();
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->BackPlay();
    _hasClickedResume = true;
}

void PausePresenter::ClickedHome() {
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->GameOver();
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

void PausePresenter::OnVibrationChangedState(bool on) {
    if (_AudioController) _AudioController->PlaySoundEffect(GameSoundsType::BUTTON, 0, 0.6f);
    Preferences::SetInt(BallBlastPrefs::VIBRATION, on ? 1 : 0);
}

Engine::Template PausePresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<PausePresenter>(
        "PausePresenter", PauseView::PlaceholderTemplate(), true,
        [](PausePresenter& presenter, Engine::GameObject& view) {
            // The popup sits somewhere below the view's root, so it is looked up here and kept;
            // with none found, the methods above skip their popup steps.
            presenter._pausePopup = view.GetComponentInChildren<VEDErire::GamePausePopUp>(true);
        });
}

}  // namespace BallBlast
