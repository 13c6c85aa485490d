#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/Solitaire/TableContracts.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Solitaire {

// The match's heads-up display: the points label counting towards the match points, the label that
// flies from a move to the points, the countdown clock (it owns the match clock and ends the match at
// zero), the minute notices and the undo and pause buttons. Every new points value goes from here to
// the platform as the running score.
class GameplayUI : public Engine::Behaviour, public IGameplayUI {
public:
    static constexpr float TIME_TO_BLINK_CLOCK = 30.0f;
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int SCALE_FACTOR_POINTS = 20;
    // The flying label: its flight, its pause and its fade, in seconds.
    static constexpr float DIFFERENCE_FLY_TIME = 0.3f;
    static constexpr float DIFFERENCE_HOLD_TIME = 0.15f;
    static constexpr float DIFFERENCE_FADE_TIME = 0.2f;
    static constexpr Engine::Color LOSS_COLOR{1, 0, 0, 1};
    static constexpr Engine::Color TransparentColor{0, 0, 0, 0};

    Engine::Ref<Engine::Image> _clock;
    Engine::Color _redColorForClock{0.9f, 0.1f, 0.1f, 1};
    Engine::Ref<Engine::Text> _countdownLabel;
    Engine::Ref<Engine::Text> _pointsLabel;
    Engine::Ref<Engine::Text> _pointsDifferenceLabel;
    Engine::Ref<Engine::Button> _rollBackButton;
    // Carries a clip animation that plays from its start with each notice.
    Engine::Ref<Engine::Text> _minutesRemainingLabel;
    Engine::Color _increasingPointsColor{0.2f, 0.8f, 0.3f, 1};
    // The pause button, bound to OnLeaveGameButtonTapped when the HUD wakes.
    Engine::Ref<Engine::Button> _pauseButton;

    // The clock text of r seconds: "4:59:50" for 299.5 s, "0:00:00" at or below zero.
    static std::string FormatTime(float seconds);
    // The minute the clock is in, counted up (300 s: 5; 240.5 s: 5; 240 s: 4); 0 once it has run out.
    static int CurrentMinute(float seconds);

    void Awake() override;
    void Start() override;
    void Update() override;

    // IGameplayUI. A nullopt origin starts the flying label at the points label; the zero vector
    // shows none.
    void SetPoints(int points, std::optional<Engine::Vector3> origin) override;
    void InitializeTimer(float time) override;
    void SetStopTime(bool stopped) override;
    void SetRollBackButtonEnabled(bool enabled) override;
    float GetRemainingTime() const override { return _timeRemaining; }

    Engine::Vector3 GetDefaultPositionForAddingPoints() const { return _differenceLabelIntermediatePosition; }
    void SetTimeRemaining(float timeRemaining);
    bool IsTimeRunning() const { return !_stopTime; }
    float GetTimeRemaining() const { return _timeRemaining; }
    std::string GetTimeRemainingFormatted() const;
    int GetPoints() const { return _points; }
    int GetLastMinuteLabelShown() const { return _lastMinuteLabelShown; }

    void OnLeaveGameButtonTapped();
    void OnRollBackButtonTapped();
    void OnTimeFinished();

    // A readable stand-in for the art: points, clock, notice, UNDO and PAUSE.
    static Engine::Template PlaceholderTemplate();

private:
    void UpdateTimer();
    void UpdatePoints();
    void ShowMinutesRemaining(int minutes);
    void BlinkClockIfNeeded();
    Engine::Routine ShowPointsDifferenceAnimation(int newPoints, Engine::Vector3 origin);
    Engine::Vector3 PointsLabelPosition() const;
    void PlaceDifferenceLabel(Engine::Vector3 position);

    float _timeRemaining = 0;
    bool _stopTime = true;
    int _points = 0;
    Engine::Vector3 _differenceLabelIntermediatePosition;
    Engine::RoutineHandle _pointsDifferenceRoutine;
    bool _pointsDifferenceRoutineStarted = false;
    int _lastMinuteLabelShown = -1;
    // The clock was set before the HUD started: its marker stands.
    bool _timerSet = false;
};

}  // namespace Solitaire
