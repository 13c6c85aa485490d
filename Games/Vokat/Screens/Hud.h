/*
 * Declares the in-game screen pieces as pairs of views and presenters. A view holds the widgets,
 * timings and running animations; its presenter receives the state changes and talks to the view
 * through a few setters. Taps travel the other way through a std::function stored in the view, so
 * the view needs no knowledge of the presenter's type. Each presenter here keeps a raw view
 * pointer that starts null, so code that uses it must allow for null until it has been set.
 */
#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"
#include "Games/Vokat/Main.h"
#include "Games/Vokat/Models/BoosterData.h"

namespace Engine {
// Naming these types is enough here because they appear only behind Engine::Ref. A source file
// that calls their methods has to include the matching Engine/UI header itself.
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace VOKAT {

class TimerData;

// The clock, the score with its count-up, and the pause button.
class TopBarView : public Engine::Behaviour {
public:
    static constexpr float TIME_ADD_SCORING = 1;
    static constexpr float ADD_SCORE_DELAY_PERCENTAGE = 0.6f;
    static constexpr float TIME_PALPITATE_ANIMATION = 0.5f;
    static constexpr float FADE_TIME = 0.25f;
    static constexpr float MOVE_TIME = 0.4f;

    Engine::Ref<Engine::Text> _timeTxt, _scoreTxt, _scoreAnimationTxt;
    // Opaque white unless changed. ResetTimeColor() reads this field at the moment of the call, so
    // a different resting colour must be stored here before the first reset.
    Engine::Color _originalTimerColor{1, 1, 1, 1};
    Engine::Ref<Engine::Button> _pauseButton;
    std::function<void()> _pauseAction;
    // Both points share x = 0 and lie 50 units apart, from y = -70 up to y = -20, so the path
    // between them is purely vertical.
    Engine::Vector2 _scoreAnimationStart{0, -70}, _scoreAnimationEnd{0, -20};

    void Start() override;
    void SetTime(const std::string& time);
    void SetTimeColor(Engine::Color timeColor);
    void ResetTimeColor() { SetTimeColor(_originalTimerColor); }
    void StartScaleAnimation();
    void StopScaleAnimation();
    void SetScore(int score);
    void AddScore(int points);
    void SetScoreWithAnimation(int score);
    // Replaces the earlier action, as there is room for one handler and not for a list of them.
    // The parameter is taken by value and moved, so a temporary lambda can be passed in.
    void SetAction(std::function<void()> pause) { _pauseAction = std::move(pause); }
    int TotalAccumulatedScore() const { return _totalAccumulatedScore; }
    bool Pulsing() const { return _pulse.IsActive(); }

    static Engine::Template PlaceholderTemplate();

private:
    void PressedPause();
    Engine::Routine CountUp(int from, int to);

    Engine::RoutineHandle _addScoreRoutine;
    // TotalAccumulatedScore() returns this number and not the text of a label, so ask it for the
    // score while a count-up is still running.
    int _totalAccumulatedScore = 0;
    Engine::Tween _pulse;
};

// Stands between the timer, the score and the bar's view. View() hands out the pointer unchecked,
// so callers test it before use.
class TopBarPresenter : public Presenter {
public:
    static constexpr float TIME_TO_CHANGE_RED = 10;

    void Awake() override;
    void OnDestroy() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    void InitTimer();
    void MillisecondElapsed(float seconds);
    void SetTimeToZero();
    void Pause();
    void AddScore(int points);
    void OnGetFocus(float time, float points);
    void ShakeGameUI(float duration, float strength, int vibrato, float randomness);
    TopBarView* View() const { return _view; }

    // The clock's text: minutes, two-digit seconds and two-digit hundredths.
    static std::string FormatTime(float seconds);

    static Engine::Template PlaceholderTemplate();

private:
    Engine::Routine ClearMinuteWarning();

    TopBarView* _view = nullptr;
    TimerData* _timerData = nullptr;
    float _lastTime = 0;
    bool _playTimerAudio = false;
    Engine::Vector2 _originalGameUIPosition{};
    // The id has the type of a two-float event, the same shape as OnGetFocus(float, float). The
    // flag beside it records separately whether a listener is held, so the two have to change
    // together.
    Engine::Event<float, float>::Id _restore{};
    bool _restoreListening = false;
};

// The banner that slides in with short texts; a new one replaces the one on screen.
class GameMessageView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _messageText;
    // The points differ only in y, from 1150 down to 560, which makes a vertical path of 590
    // units.
    Engine::Vector2 _startPos{0, 1150}, _endPos{0, 560};
    float _moveTime = 1;
    float _waitTime = 0.5f;
    float _fadeOutTime = 1;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;

    void Awake() override;
    void ShowMessage(const std::string& message);
    void SkipAnimation();
    void DoPanelAnimation();
    // Asks the sequence itself and keeps no flag of its own, so there is no second piece of state
    // to hold in step.
    bool Animating() const { return _animationSequence.IsActive(); }
    std::string Text() const;

    static Engine::Template PlaceholderTemplate();

private:
    Engine::Sequence _animationSequence;
};

class GameMessagePresenter : public Presenter {
public:
    void Awake() override;
    void OnActivated() override;
    void OnDeactivated() override;
    // States have no effect on the banner; it reacts to ShowMessage() and to its activation hooks
    // instead.
    void ChangedState(State) override {}
    void ShowMessage(const std::string& message);
    GameMessageView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    GameMessageView* _view = nullptr;
};

// A labelled button whose tap runs the presenter's action.
class ActionButtonView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _buttonText;
    std::function<void()> _action;

    void SetAction(std::function<void()> action) { _action = std::move(action); }
    void SetText(const std::string& text);
    // Switches off the whole game object and not just the button component, so the label
    // disappears with it.
    void HideButton() { gameObject()->SetActive(false); }
    void Start() override;

protected:
    // The button's look, on a root that carries the view.
    static void Build(Engine::GameObject& root, ActionButtonView* view, Engine::Vector2 size,
                      Engine::Vector2 position, Engine::Color color);

private:
    void Pressed();
};

// Shares all behaviour with SkipButtonView through the base and adds its own template. The
// separate type lets a component lookup tell the two buttons apart.
class StartButtonView final : public ActionButtonView {
public:
    static Engine::Template PlaceholderTemplate();
};

class SkipButtonView final : public ActionButtonView {
public:
    static Engine::Template PlaceholderTemplate();
};

class StartButtonPresenter : public Presenter {
public:
    void Awake() override;
    void ChangedState(State state) override;
    void StartGameplay();
    static Engine::Template PlaceholderTemplate();

private:
    StartButtonView* _view = nullptr;
};

class SkipButtonPresenter : public Presenter {
public:
    void Awake() override;
    void ChangedState(State state) override;
    void Skip();
    static Engine::Template PlaceholderTemplate();

private:
    SkipButtonView* _view = nullptr;
};

// The letter reveal's button: usable until its one press.
class BoosterButtonView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _button;
    // Held by value, so the view keeps its own set of values after ConfigureBoosterButton() has
    // returned.
    BoosterDataValues _boosterDataValues;
    std::function<void(BoosterId)> _boosterCallback;

    void ConfigureBoosterButton(const BoosterDataValues& boosterDataValues,
                                std::function<void(BoosterId)> boosterCallback);
    void DisableBoosterButton();
    bool Usable() const;

    static Engine::Template PlaceholderTemplate();

private:
    void Pressed();
};

class BoosterButtonPresenter : public Presenter {
public:
    void Awake() override;
    void ChangedState(State) override {}
    void ExecuteBoosterAction(BoosterId boosterId);
    BoosterButtonView* View() const { return _view; }
    static Engine::Template PlaceholderTemplate();

private:
    BoosterButtonView* _view = nullptr;
    BoosterData* _boosterData = nullptr;
};

}  // namespace VOKAT
