#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"
#include "Games/Bingo/Main.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Bingo {

class GameData;
class TimerData;

// The strip above the cards: the play time left, the running score with its count-up and the
// floating points and mark quality of each change, the double-score badge and the extra-time
// flash, and the pause button.
class TopBarView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _pauseButton;
    Engine::Ref<Engine::Text> _timeTxt;
    Engine::Ref<Engine::Text> _scoreTxt;
    Engine::Color _originalTimerColor{1, 1, 1, 1};
    Engine::Ref<Engine::Text> _scoreMessage;
    Engine::Ref<Engine::Text> _markMessage;
    Engine::Color _correctColor{0.3f, 1, 0.4f, 1};
    Engine::Color _errorColor{1, 0.3f, 0.3f, 1};
    Engine::Color _markColor{1, 0.85f, 0.2f, 1};
    static constexpr Engine::Color RED_TEXT{1, 0, 0, 1};
    Engine::Vector3 _initialPosMarkMessage{};
    Engine::Vector3 _finalPosMarkMessage{};
    Engine::Ref<Engine::CanvasGroup> _x2Canvas;
    Engine::Ref<Engine::Text> _x2Text;
    Engine::Ref<Engine::CanvasGroup> _extraTimeCanvas;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetTime(const std::string& text);
    void SetTimeColor(Engine::Color timeColor);
    void ResetTimeColor() { SetTimeColor(_originalTimerColor); }
    // Pulses the time text, endlessly.
    void ScaleAnimation();
    void ShowMulti();
    void QuitMulti();
    void SetMultiTime(const std::string& value);
    void SetPauseButton(bool canPause);
    void SetActions(std::function<void()> clickedPause) { _clickedPause = std::move(clickedPause); }
    void ShowExtraTime();
    // points is the new total; the change floats and the score counts up to it.
    void AddScore(int points, const std::string& message);
    void SetScore(int points, const std::string& message) { AddScore(points, message); }
    void ShowMarkMessage(const std::string& message, bool error);
    void DeactiveMessage();

    int TotalAccumulatedScore() const { return _totalAccumulatedScore; }
    int ShownScore() const { return _shownScore; }
    bool CanPause() const { return _canPause; }
    bool IsPulsing() const { return _pulsing; }

    // Plain shapes: the bar with TIME, SCORE, a PAUSE button, the x2 badge and the messages.
    static Engine::Template PlaceholderTemplate();

private:
    void PressedPause();
    void ShowScoreText(int value);

    std::function<void()> _clickedPause;
    Engine::Sequence _scoreMessageSequence;
    Engine::Sequence _markMessageSequence;
    bool _hasScoreSequence = false;
    bool _hasMarkSequence = false;
    bool _pulsing = false;
    bool _canPause = true;
    float _initialPosScoreMessage = 0;
    int _totalAccumulatedScore = 0;
    // The count-up from the previous total to the new one.
    bool _counting = false;
    int _countFrom = 0;
    int _countTo = 0;
    int _shownScore = 0;
    float _countElapsed = 0;
};

class TopBarPresenter : public Presenter {
public:
    static constexpr float TIME_TO_CHANGE_RED = 10;
    static constexpr float TIME_TO_START_SCALE = 20;
    static constexpr Engine::Color RED{1, 0, 0, 1};

    // Minutes, two-digit seconds and two-digit hundredths, cut: 90 s show "1:30:00".
    static std::string TimeText(float seconds);
    // The mark message of a change of the score; empty above 150.
    static std::string MarkMessageKey(int change);

    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    void MilisecondElapsed(float seconds);
    void ChangedScore(int score);
    void ClickedPause();
    void ShowMulti();
    void QuitMulti();
    void MultiSecondsElapsed(int seconds);
    void OpenBooster();
    void CloseBooster();
    void ShowExtraTime();

    TopBarView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    GameData* Game() const;

    TopBarView* _view = nullptr;
    TimerData* _timerData = nullptr;
    float _lastTime = 0;
};

}  // namespace Bingo
