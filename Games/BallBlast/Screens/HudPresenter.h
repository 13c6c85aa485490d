/*
 * Declares the match's top bar in two parts: HudView holds the widgets and writes to or measures
 * them, and HudPresenter decides what they show from the game, the timer and the state. Control
 * goes back the other way through one std::function, which the presenter sets and the pause button
 * calls.
 */
#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/BallBlast/Main.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace BallBlast {

class TimerData;

class HudView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _pauseButton;
    Engine::Ref<Engine::Text> timeTxt;
    Engine::Ref<Engine::Text> timeTitleTxt;
    Engine::Ref<Engine::Text> scoreTxt;
    Engine::Ref<Engine::Text> scoreTitleTxt;
    Engine::Ref<Engine::RectTransform> _hudPanel;
    // What ResetTimeColor restores; white until the template overwrites it with the built label's
    // color.
    Engine::Color _originalTimerColor{1, 1, 1, 1};
    std::function<void()> _clickedPause;

    void OnEnable() override;
    void OnDisable() override;
    void SetScore(const std::string& score);
    void SetTitles(const std::string& scoreTitle, const std::string& timeTitle);
    void SetTime(const std::string& time);
    void SetTimeColor(Engine::Color color);
    void ResetTimeColor();
    void SetActions(std::function<void()> clickedPause) { _clickedPause = std::move(clickedPause); }
    Engine::Rect GetHudPanelRect() const;

    static Engine::Template PlaceholderTemplate();

private:
    void PressedPause();
};

// The top bar: the score, the clock, which turns red for the last 30 seconds, and the pause button.
class HudPresenter : public Presenter {
public:
    static constexpr int TIME_TO_CHANGE_RED = 30;

    void Start() override { Initialize(); }
    void Initialize();
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;
    void InitTimer();
    // The argument is not used: the time shown comes from the timer.
    void SecondElapsed(int elapsed);
    void ChangedScore(int total);
    void ClickedPause();

    HudView* View() const { return _view; }
    // "m:ss", minutes without a leading zero.
    static std::string ClockText(int seconds);

    static Engine::Template PlaceholderTemplate();

private:
    // Null until Initialize, and after it too when the view object is missing, so uses check it.
    HudView* _view = nullptr;
    TimerData* _timerData = nullptr;
};

}  // namespace BallBlast
