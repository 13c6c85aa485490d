/*
 * Shows the pause popup over a running match and carries the player's choices back to it. The view
 * puts its own handlers on the shared popup in Wire and forwards them to callbacks that the
 * presenter hands over through SetActions; the presenter turns these into calls on the timers, the
 * match state and the audio controller. The view is shown and hidden from ChangedState, so the
 * click handlers only ask for a new state. The vibration switch stays within the view, which
 * writes it straight to the preferences.
 */
#include "Games/Bingo/PausePopup.h"

#include <cmath>

#include "Code/Core/AudioController.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/StateData.h"
#include "Games/Bingo/TimerData.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace Bingo {

namespace WB = VEDErire::WidgetBuild;

// ---- the view ----

std::string PauseViewBingo::Percent(float value) {
    // Rounds down: 0.756 becomes 75.6 and shows as 75, not 76. No percent sign is added.
    return std::to_string(static_cast<int>(std::floor(value * 100)));
}

void PauseViewBingo::Start() {
    // The shared popup wakes with the first show, after this view: it wired its buttons its own way.
    Wire();
}

// Puts back what OnDisable took away. Start wires as well, so Wire has to bear being run
// repeatedly.
void PauseViewBingo::OnEnable() {
    Wire();
}

void PauseViewBingo::Wire() {
    VEDErire::GamePausePopUp* popup = _popup.Get();
    if (!popup) return;
    // The end button asks first, with a fade.
    if (Engine::Button* home = popup->_endMatchButton.Get()) {
        // The shared handler would open the confirmation at once, without the fade, so it gives
        // way to ConfirmGoHome. Removing our own handler before adding it keeps one click from
        // asking twice after a second Wire.
        home->onClick.Remove(popup, &VEDErire::GamePausePopUp::ShowExitPanel);
        home->onClick.Remove(this, &PauseViewBingo::ConfirmGoHome);
        home->onClick.Add(this, &PauseViewBingo::ConfirmGoHome);
    }
    // The confirmation's back button goes back to the popup, it does not resume the match.
    if (VEDErire::GameExitPopUp* confirm = popup->_exitPopup.Get())
        confirm->SetActions([this] { FinishGame(); }, [this] { GoBack(); });
    popup->SetActions([this] { FinishGame(); },
                      [this] {
                          // The stored callback is read when the click comes, not when the popup
                          // is wired, so the presenter may call SetActions after Wire. Until then
                          // it is empty and the click does nothing.
                          if (_resume) _resume();
                      },
                      [this](float value) { ChangeMusicVolume(value); },
                      [this](float value) { ChangeSoundVolume(value); },
                      [this](bool on) { ModifyVibrationToogle(on); }, nullptr,
                      [this] {
                          if (_goTutorial) _goTutorial();
                      });
    // A stored 1 means on. A missing key reads as 0, off, until the presenter's Initialize has
    // written the default.
    popup->ConfigureVibrationState(Engine::Preferences::GetInt(VIBRATION_KEY, 0) == 1,
                                   [this](bool on) { ModifyVibrationToogle(on); });
}

// Only the popup's handlers are cleared. The view keeps the presenter's callbacks, so the next
// OnEnable can wire again without a new SetActions.
void PauseViewBingo::OnDisable() {
    VEDErire::GamePausePopUp* popup = _popup.Get();
    if (!popup) return;
    if (Engine::Button* home = popup->_endMatchButton.Get()) home->onClick.Remove(this, &PauseViewBingo::ConfirmGoHome);
    // Nothing reaches the game while the popup is away.
    popup->SetActions(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (VEDErire::GameExitPopUp* confirm = popup->_exitPopup.Get()) confirm->SetActions(nullptr, nullptr);
}

void PauseViewBingo::SetActions(std::function<void()> resume, std::function<void()> goTutorial,
                                std::function<void()> gameOver, std::function<void(float)> setMusicVolume,
                                std::function<void(float)> setSoundVolume) {
    _resume = std::move(resume);
    _goTutorial = std::move(goTutorial);
    _gameOver = std::move(gameOver);
    _setMusicVolume = std::move(setMusicVolume);
    _setSoundVolume = std::move(setSoundVolume);
}

// The texts are kept in _texts even when there is no popup to show them.
void PauseViewBingo::SetTitles(const std::string& title, const std::string& resume, const std::string& home,
                               const std::string& music, const std::string& vibration, const std::string& effects,
                               const std::string& howToPlay) {
    _texts.TitleText = title;
    _texts.ResumeText = resume;
    _texts.EndText = home;
    _texts.MusicText = music;
    _texts.VibrationText = vibration;
    _texts.EffectsText = effects;
    _texts.TutorialText = howToPlay;
    if (VEDErire::GamePausePopUp* popup = _popup.Get()) popup->Localize(_texts);
}

void PauseViewBingo::SetConfirmTexts(const std::string& title, const std::string& description,
                                     const std::string& exit, const std::string& goBack) {
    // Title and description are also kept in _texts, so a later SetTitles passes them on with its
    // own; the two button texts go to the confirmation alone.
    _texts.EndTitle = title;
    _texts.EndDescription = description;
    VEDErire::GamePausePopUp* popup = _popup.Get();
    if (VEDErire::GameExitPopUp* confirm = popup ? popup->_exitPopup.Get() : nullptr)
        confirm->Localize(title, description, exit, goBack);
}

// Brings sliders, volumes and shown numbers to the same values. SetActions must come first, since
// the volumes go out through its callbacks and are skipped while those are empty.
void PauseViewBingo::SetSoundSliders(float music, float effects) {
    if (VEDErire::GamePausePopUp* popup = _popup.Get()) {
        // Set without their change notices; the volumes are applied below.
        if (Engine::Slider* slider = popup->_musicSlider.Get()) slider->SetValueWithoutNotify(music);
        if (Engine::Slider* slider = popup->_effectSlider.Get()) slider->SetValueWithoutNotify(effects);
    }
    if (_setMusicVolume) _setMusicVolume(music);
    if (_setSoundVolume) _setSoundVolume(effects);
    if (Engine::Text* text = _musicValue.Get()) text->SetText(Percent(music));
    if (Engine::Text* text = _effectsValue.Get()) text->SetText(Percent(effects));
}

void PauseViewBingo::SetVibrationToggle() {
    if (VEDErire::GamePausePopUp* popup = _popup.Get())
        popup->ConfigureVibrationState(Engine::Preferences::GetInt(VIBRATION_KEY, 0) == 1, nullptr);
}

void PauseViewBingo::ChangeMusicVolume(float value) {
    if (_setMusicVolume) _setMusicVolume(value);
    if (Engine::Text* text = _musicValue.Get()) text->SetText(Percent(value));
}

void PauseViewBingo::ChangeSoundVolume(float value) {
    if (_setSoundVolume) _setSoundVolume(value);
    if (Engine::Text* text = _effectsValue.Get()) text->SetText(Percent(value));
}

void PauseViewBingo::ModifyVibrationToogle(bool on) {
    // Stored at once as 1 or 0, the form that Wire and SetVibrationToggle compare with 1.
    Engine::Preferences::SetInt(VIBRATION_KEY, on ? 1 : 0);
}

// Goes by the object being active, not by its alpha, so a confirmation that is still fading counts
// as shown.
bool PauseViewBingo::ConfirmationShown() const {
    const Engine::CanvasGroup* group = _confirmPanel.Get();
    return group && group->gameObject()->activeInHierarchy();
}

void PauseViewBingo::FadeConfirmation(float to, std::function<void()> done) {
    Engine::CanvasGroup* group = _confirmPanel.Get();
    // With no group there is nothing to fade, but the follow-up still has to run: GoBack relies on
    // it to hide the panel.
    if (!group) {
        if (done) done();
        return;
    }
    // A fade in may still be running when the player goes back. Without this, two tweens would
    // drive the same alpha towards different ends.
    Engine::Tweening::Kill(group);
    Engine::Tween::To(
        group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, to, CONFIRM_FADE)
        .OnComplete([done] {
            if (done) done();
        });
}

void PauseViewBingo::ConfirmGoHome() {
    VEDErire::GamePausePopUp* popup = _popup.Get();
    if (!popup) return;
    popup->ShowExitPanel();
    // The panel is opened first and made transparent right after, so the fade starts from 0
    // whatever alpha an earlier one left.
    if (Engine::CanvasGroup* group = _confirmPanel.Get()) group->SetAlpha(0);
    FadeConfirmation(1, nullptr);
}

void PauseViewBingo::FinishGame() {
    if (_gameOver) _gameOver();
}

// The panel is hidden only when the fade has ended; hiding it first would make it vanish at once.
void PauseViewBingo::GoBack() {
    FadeConfirmation(0, [this] {
        if (VEDErire::GamePausePopUp* popup = _popup.Get()) popup->HideExitPanel();
    });
}

Engine::Template PauseViewBingo::PlaceholderTemplate() {
    return Engine::Template(
        "PauseViewBingo",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<PauseViewBingo>();
            Engine::GameObject* shared = Engine::Instantiate(VEDErire::MakeGamePausePopUpTemplate(), root.transform());
            VEDErire::GamePausePopUp* popup = shared->GetComponent<VEDErire::GamePausePopUp>();
            // Every method of the view reaches the shared popup through this reference and skips
            // the popup's part when it is empty.
            view->_popup = popup;
            // The values beside the sliders' right ends.
            if (Engine::GameObject* panel = popup->_pausePanelView.Get()) {
                auto value = [panel](const char* name, const Engine::Ref<Engine::Slider>& slider) {
                    // Takes the slider's own height so that the number lines up with it; without a
                    // slider the label sits at 0.
                    const float y = slider ? WB::RectOf(slider->gameObject())->anchoredPosition().y : 0;
                    return WB::FitLabel(name, panel->transform(), {70, 56}, {414, y}, 36, "100");
                };
                view->_musicValue = value("MusicValue", popup->_musicSlider);
                view->_effectsValue = value("EffectsValue", popup->_effectSlider);
            }
            if (VEDErire::GameExitPopUp* confirm = popup->_exitPopup.Get())
                view->_confirmPanel = confirm->gameObject()->AddComponent<Engine::CanvasGroup>();
        },
        true);
}

// ---- the presenter ----

void PausePresenterBingo::Start() {
    Initialize();
}

// Order matters: the callbacks go in before SetSoundSliders, which calls them, and the default
// vibration is stored before SetVibrationToggle reads it. Timers and default are handled before
// the view is checked, so they are set up even without one.
void PausePresenterBingo::Initialize() {
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    if (!_view && _viewObject) _view = _viewObject->GetComponent<PauseViewBingo>();
    // Vibration starts switched on, and a choice already stored is left alone.
    if (!Engine::Preferences::HasKey(PauseViewBingo::VIBRATION_KEY))
        Engine::Preferences::SetInt(PauseViewBingo::VIBRATION_KEY, 1);
    if (!_view) return;
    _view->SetActions([this] { ClickedResume(); }, [this] { ClickedTutorial(); }, [this] { ClickedHome(); },
                      [this](float value) { ChangeMusicVolume(value); },
                      [this](float value) { ChangeSoundVolume(value); });
    // Without localization the key itself is shown, such as "#REANUDAR".
    auto text = [this](const char* key) { return _LocalizationData ? _LocalizationData->GetText(key) : std::string(key); };
    _view->SetTitles(text("#AJUSTES"), text("#REANUDAR"), text("#TERMINAR"), text("#MUSICA"), text("#VIBRATION"),
                     text("#EFECTOS"), text("#COMOJUGAR"));
    _view->SetConfirmTexts(text("#PREGUNTATERMINAR"), text("#PREGUNTATERMINAR2"), text("#TERMINAR"), text("#REANUDAR"));
    if (_AudioController) _view->SetSoundSliders(_AudioController->GetMusicRealVolume(), _AudioController->GetSoundsVolume());
    _view->SetVibrationToggle();
}

// Pause stops the timers and opens the popup; Play, Settings and GameOver close it. Any other
// state leaves it as it was.
void PausePresenterBingo::ChangedState(State state) {
    if (!_view) return;
    switch (state) {
        case State::Pause: {
            if (_timerData) _timerData->Pause();
            // Counted on entering the state, so a pause caused by losing focus adds to the same
            // count as a press of the button.
            if (auto* game = dynamic_cast<GameData*>(_GameData)) game->GetGameplayInfo().AddPauseClick();
            // A confirmation still fading stops where it is.
            if (Engine::CanvasGroup* group = _view->_confirmPanel.Get()) Engine::Tweening::Kill(group);
            _view->Show();
            if (VEDErire::GamePausePopUp* popup = _view->_popup.Get()) popup->Show();
            break;
        }
        case State::Play:
        case State::Settings:
        case State::GameOver:
            _view->Hide();
            break;
        default:
            break;
    }
}

void PausePresenterBingo::ResumeRecording() const {
    // Without a GameData model the cast gives null, and the match counts as not being a tutorial.
    const auto* game = dynamic_cast<const GameData*>(_GameData);
    // Nothing of a run alone or the tutorial reaches the recorder.
    if (Kits::MatchPlatform::IsPresent()) Kits::MatchPlatform::ResumeRecording(game && game->IsTutorial());
}

// Restarts the recording and the timers before asking for play. The popup closes when ChangedState
// receives Play.
void PausePresenterBingo::ClickedResume() {
    ResumeRecording();
    if (_timerData) _timerData->Resume();
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->BackPlay();
}

void PausePresenterBingo::ClickedTutorial() {
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->RequestTutorial();
}

// Reached only through the confirmation or the popup's own finish action. Unlike resuming, it does
// not restart the timers, as the match is ending.
void PausePresenterBingo::ClickedHome() {
    ResumeRecording();
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->GameOver();
}

void PausePresenterBingo::ChangeMusicVolume(float value) {
    if (_AudioController) _AudioController->SetMusicVolume(value);
}

void PausePresenterBingo::ChangeSoundVolume(float value) {
    if (_AudioController) _AudioController->SetEffectsVolume(value);
}

// Losing focus asks for a pause, except in the tutorial. Getting it back does nothing here, so the
// match waits for the player to resume.
void PausePresenterBingo::OnFocusChanged(bool focus) {
    auto* states = dynamic_cast<StateData*>(_StateData);
    if (!focus && states && !states->_isTutorial) states->RequestPause();
}

Engine::Template PausePresenterBingo::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<PausePresenterBingo>("PausePresenterBingo", PauseViewBingo::PlaceholderTemplate());
}

}  // namespace Bingo
