/*
 * Declares the screens of a match, most as a view of widget references and a presenter that drives
 * it. Main's state changes reach presenters through ChangedState, and the views know nothing of
 * the match: they call the functions given to SetActions. A presenter must therefore have looked
 * up its view, in Awake or Start, before the buttons do anything. The pause view is the shared
 * popup view from the kit, so just its presenter is declared here.
 */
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
#include "Games/BrickBreaker/Main.h"
#include "Games/Kits/Presenter/PausePopupView.h"
#include "Games/Kits/Presenter/VibrationSteps.h"

namespace Engine {
class Button;
class Canvas;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine
namespace VEDErire {
class GamePausePopUp;
}

namespace BrickBreaker {

class GameData;
class TimerData;

using Kits::Presenter::VibrationStepConfiguration;
using Kits::Presenter::VibrationType;

// "m:ss" of whole seconds, 0:00 at the least.
std::string ClockText(int seconds);

// ---------------------------------------------------------------- HUD

class HudView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _pauseButton;
    Engine::Ref<Engine::Text> timeTxt;
    Engine::Ref<Engine::Text> scoreTxt;
    Engine::Ref<Engine::Text> scoreTitleTxt;
    Engine::Ref<Engine::RectTransform> _hudPanel;
    Engine::Ref<Engine::Canvas> _timerCanvas;
    // What ResetTimeColor goes back to. It isn't read from the label, so a label of another colour
    // needs this set to match.
    Engine::Color _originalTimerColor = Engine::Color::White();

    void OnEnable() override;
    void OnDisable() override;
    // Replaces the earlier callback, so one owner at a time handles the button.
    void SetActions(std::function<void()> clickedPause) { _clickedPause = std::move(clickedPause); }
    void SetScore(int score);
    void SetTitles(const std::string& score);
    void SetTime(const std::string& time);
    void SetTimeColor(Engine::Color color);
    void ResetTimeColor();
    // Null while no panel is wired. HudPresenter::Start passes it on to GameData.
    Engine::RectTransform* GetHudPanelRect() const { return _hudPanel.Get(); }
    void SetTimerOverrideSorting(bool above);

    static Engine::Template PlaceholderTemplate();

private:
    void PressedPause();
    std::function<void()> _clickedPause;
};

// Score, time left and the pause button; the match clock starts with the first volley.
class HudPresenter : public Presenter {
public:
    // Seconds left at which the clock turns red. Above it the original colour is restored, below
    // it the colour is left alone.
    static constexpr int TIME_TO_CHANGE_RED = 30;

    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    // The argument goes unused, as the time left comes from TimerData.
    void SecondElapsed(int seconds);
    // Takes the new total, not the difference. GameData calls it through _increaseScore.
    void ChangedScore(int score);
    void ClickedPause();

    // Null until Start has run, later than in the presenters that look up their view in Awake.
    HudView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    void InitTimer();

    HudView* _view = nullptr;
    TimerData* _timerData = nullptr;
};

// ---------------------------------------------------------------- start screen

class StartScreenView : public GamePopup {
public:
    Engine::Ref<Engine::Button> _startButton;
    Engine::Ref<Engine::Text> _startButtonTxt;
    Engine::Ref<Engine::Transform> _logo;

    void OnEnable() override;
    void OnDisable() override;
    void SetActions(std::function<void()> clickedStart) { _clickedStart = std::move(clickedStart); }
    void SetStartText(const std::string& text);
    // The logo and the button shake in turn while the screen is up.
    void StartLogoShakeAnimation();
    // The second half of the cycle. Calling it directly stops a running logo shake and goes on
    // from the button.
    void StartButtonShakeAnimation();

    static Engine::Template PlaceholderTemplate();

private:
    void PressedStart();
    // Kills both sequences before it fills the one passed in, so that reference must be one of the
    // two members below for OnDisable to stop it.
    void Shake(Engine::Transform* target, float pause, Engine::Sequence& sequence,
               std::function<void()> next);

    std::function<void()> _clickedStart;
    // At most one of the two runs at a time. They outlive a single shake so that disabling the
    // screen can kill them.
    Engine::Sequence _logoShakeSequence;
    Engine::Sequence _buttonShakeSequence;
};

// Opens the screen at InitScreen and passes the start press to StateData, which moves the match
// on.
class StartScreenPresenter : public Presenter {
public:
    void Awake() override;
    void ChangedState(State state) override;
    void ClickedStart();

    StartScreenView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    StartScreenView* _view = nullptr;
};

// ---------------------------------------------------------------- pause

using PauseView = Kits::Presenter::PausePopupView<Kit>;

// Stops time and opens the platform's pause popup with the game's volumes, vibration switch,
// how-to-play and end-match actions.
class PausePresenter : public Presenter {
public:
    // Also used by GameOverPresenter::SendScore, so a change here alters the send button's sound
    // too.
    static constexpr float BUTTON_VOLUME = 0.6f;

    // Set by PlaceholderTemplate from the view's children. Users check it for null, so the state
    // handling works without a popup.
    Engine::Ref<VEDErire::GamePausePopUp> _pausePopup;

    void Awake() override;
    // Prepares the popup at InitScreen, opens it at Pause and closes it at GameOver.
    void ChangedState(State state) override;
    void ConfigurePausePopUp();
    // Sets the time scale to 0, and ClickedResume is what sets it back to 1. Call it for the Pause
    // state and not alone, since the play clock is stopped by HudPresenter.
    void Pause();
    void ClickedResume();
    void ClickedHome();
    void ClickedTutorial();
    void OnVibrationChangedState(bool on);
    // Both sliders act on the audio while they are dragged, with no confirmation step.
    void OnSoundSliderChangedValue(float value);
    void OnEffectsSliderChangedValue(float value);
    static bool GetStoredVibrationConfig();
    float GetStoredMusicVolume() const;
    float GetStoredSFXVolume() const;

    PauseView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    // The delayed half of ClickedResume: a frame later it returns the state, continues the play
    // clock and closes the popup.
    Engine::Routine BackToPlay();
    void PlayButton();

    PauseView* _view = nullptr;
    TimerData* _timerData = nullptr;
};

// ---------------------------------------------------------------- game over

class GameOverView : public GamePopup {
public:
    Engine::Ref<Engine::Text> _finalScoreValueTxt;
    Engine::Ref<Engine::Text> _finalScoreTitleTxt;
    Engine::Ref<Engine::Text> _sendScoreButtonTxt;
    Engine::Ref<Engine::Button> _sendScoreButton;

    void OnEnable() override;
    void OnDisable() override;
    // Set in Show each time, after the screen has been opened.
    void SetActions(std::function<void()> sendScore) { _sendScoreAction = std::move(sendScore); }
    void SetTexts(const std::string& title, const std::string& button);
    void SetScore(int score);

    static Engine::Template PlaceholderTemplate();

private:
    void PressedSend();
    std::function<void()> _sendScoreAction;
};

// Shows the final score, sends it to the platform as it opens, and ends the match on send.
class GameOverPresenter : public Presenter {
public:
    void Awake() override;
    void ChangedState(State state) override;
    void Show();
    // Plays the button sound and raises SEND_END_SCORE. It carries no score, as Show has already
    // sent it.
    void SendScore();

    GameOverView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    GameOverView* _view = nullptr;
};

// ---------------------------------------------------------------- background shake

class BackgroundVibrationView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> _background;
    // Steps are kept on the view as data, so another schedule can be given without touching the
    // presenter.
    std::vector<VibrationStepConfiguration> _vibrationConfigurations;

    static Engine::Template PlaceholderTemplate();
};

// Shakes the background and vibrates the device at the scheduled seconds left of the clock.
class BackgroundVibrationPresenter : public Presenter {
public:
    void Awake() override;
    void OnActivated() override;
    void OnDeactivated() override;
    // The shakes follow the clock alone, so state changes need no answer here.
    void ChangedState(State) override {}
    // Takes seconds played, not seconds left, and subtracts them from the match length itself.
    void ApplyVibrationByTime(int elapsed);

    BackgroundVibrationView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    BackgroundVibrationView* _view = nullptr;
    // May be null. The fixed TimerData::TOTAL_PLAY_TIME then stands in for the length.
    TimerData* _timerData = nullptr;
    // Not owned: the transforms belong to the view's objects, which must outlive the ticks.
    std::vector<Engine::Transform*> _objectsToShake;
};

// The shipped schedule: a tap at 1:00 and 0:30, a stronger one at 0:10, a warning in the last three.
std::vector<VibrationStepConfiguration> ShippedVibrationSteps();

// ---------------------------------------------------------------- state label

class StateLabel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _stateTxt;
    Engine::Ref<Engine::Button> _testButton;
    // Filled by the presenter's Awake. PressedTest checks it, so a label without a presenter can
    // still be pressed.
    std::function<void()> _clickedTest;

    void OnEnable() override;
    void OnDisable() override;

    static Engine::Template PlaceholderTemplate();

private:
    void PressedTest();
};

// A developer's aid: the current state's name on screen and in the log.
class StateLabelPresenter : public Presenter {
public:
    void Awake() override;
    void ChangedState(State state) override;
    void ClickTestButton() {}

    static Engine::Template PlaceholderTemplate();

private:
    StateLabel* _view = nullptr;
};

// Gives a static string that need not be freed, and "?" for a value beyond the known states.
const char* StateName(State state);

}  // namespace BrickBreaker
