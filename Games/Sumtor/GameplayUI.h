#pragma once

#include <array>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"
#include "Games/Sumtor/CustomizePopup.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Sumtor {

// The in-game display: the clock with its minute notices and colours, the three error marks,
// the end notices, the undo and pause buttons, and the points: the counter, its flying difference
// label and the score badges. It runs the clock and then the counter each frame.
class GameplayUI : public Engine::Behaviour {
public:
    static constexpr float TIME_REMAINING_TO_MAKE_CLOCK_BLINK = 30.0f;
    static constexpr int MAX_ERRORS = 3;

    // References the scene sets.
    Engine::Ref<Engine::Image> _clock;
    Engine::Ref<Engine::Text> _countdownLabel;
    Engine::Color _redColorForClock{0.86f, 0.16f, 0.16f, 1.0f};
    Engine::Color _creamColorForClock{1.0f, 0.95f, 0.82f, 1.0f};
    Engine::Ref<Engine::Text> _minutesRemainingLabel;
    Engine::Ref<Engine::Text> _endOfGameLabel;
    std::array<Engine::Ref<Engine::Image>, MAX_ERRORS> _errorIndicators;
    Engine::Sprite _whiteCircleSprite;
    Engine::Sprite _gameErrorSprite;
    Engine::Ref<Engine::Button> _pauseButton;
    Engine::Ref<Engine::Button> _rollBackButton;
    Engine::Ref<Engine::Button> _rollBackButtonNew;
    Engine::Ref<Engine::Text> _rollBackButtonNewText;
    Engine::Ref<Engine::Text> _tapColumnText;
    Engine::Ref<Engine::Text> _try21;
    Engine::Ref<Engine::Text> _pointsLabel;
    Engine::Ref<Engine::Text> _pointsDifferenceLabel;
    Engine::Color _increasingPointsColor{0.35f, 0.9f, 0.35f, 1.0f};
    // The badge; the placeholder's when the scene sets none.
    Engine::Template _pointsImageTemplate;
    // The two arrangements of the display, the table's background and the chosen look.
    Engine::Ref<Engine::GameObject> _oldLayoutContainer;
    Engine::Ref<Engine::GameObject> _newLayoutContainer;
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Engine::Image> _backgroundFadeImage;
    Engine::Ref<CustomizePopup> _customizePopup;

    static constexpr float DIFFERENCE_MOVE_DURATION = 0.45f;
    static constexpr float DIFFERENCE_WAIT = 0.3f;
    static constexpr float DIFFERENCE_FADE_DURATION = 0.2f;
    static constexpr float BADGE_STEP_DELAY = 0.5f;

    void Awake() override;
    void OnEnable() override;
    // The stored layout and look are shown.
    void Start() override;
    void Update() override;

    void InitializeTimer(float time);
    void UpdateTimer();
    void SetTimeRemaining(float time, bool stopped);
    void SetStopped(bool stopped) { _stopped = stopped; }
    bool IsTimeRunning() const { return !_stopped; }
    float GetTimeRemaining() const { return _timeRemaining; }
    // The clock label's text.
    const std::string& GetTimeRemainingFormatted() const { return m_clockText; }
    Engine::Vector3 GetClockPositionForPoints() const;
    // "3:00:00" for 180 s, "0:59:50" for 59.5 s, "0:00:00" at 0 and below.
    static std::string FormatTime(float remaining);

    void AddError();
    void RemoveError();
    void ClearErrors();
    int UserFails() const { return _userFails; }

    void SetRollBackButtonEnabled(bool enabled);
    bool IsRollBackButtonEnabled() const { return m_rollBackEnabled; }
    void SetPauseButtonInteractable(bool enabled);
    bool IsPauseButtonInteractable() const { return m_pauseEnabled; }
    void OnLeaveGameButtonTapped();
    void OnTutorialButtonPressed();
    void OnRollBackButtonTapped();

    void ShowGameFinishedByOutOfMoves();
    void ShowGameFinishedByCompletion();
    void OnTimeFinished();
    void ShowMinutesRemaining(int minutes);

    void ShowNewLayout(bool showNew);
    // The stored background on the table and the stored back on every card in play.
    void UpdateCustomization();

    // The points the counter moves towards; the set-up puts them, and the counter, at 0.
    void SetPoints(int points);
    int DisplayPoints() const { return _points; }
    // The number the counter shows now.
    int CounterPoints() const { return m_counter; }
    // One badge per element scored, 0.5 s apart: wild jack, twenty-one, five cards, streak.
    void ShowPointsCompletionAnimation(Engine::Vector3 origin, bool hasBlackJack, bool sums21, bool has5Cards,
                                       int completionsInARow, bool multi);
    void PlayNoBustBonusAnimation(Engine::Vector3 origin);
    void AddPointsTextAnimation(int points, Engine::Vector3 origin);
    // A point of the table where the display's screen canvas draws it: the table is seen through
    // the main camera. Unchanged without a camera or when the display is itself in the world.
    Engine::Vector3 TablePointOnDisplay(Engine::Vector3 point) const;
    // Undo: the counter runs to the restored points with a flying label of the difference.
    void RollbackPoints(int newPoints);
    void SynchronizePoints();
    void StopDifferenceAnimation();
    void UpdatePointsCounter();
    // The flying label: its text, colour and opacity as a person sees it.
    const std::string& DifferenceText() const { return m_differenceText; }
    Engine::Color DifferenceColor() const { return m_differenceColor; }
    Engine::Vector3 CounterPosition() const;

    // What a person sees: the last minute notice and end notice, and the clock's colour.
    const std::string& MinutesNotice() const { return m_minutesNotice; }
    const std::string& EndNotice() const { return m_endNotice; }
    Engine::Color ClockColor() const { return m_clockColor; }
    int LastMinuteLabelShown() const { return _lastMinuteLabelShown; }

private:
    void SetClockColor(Engine::Color color);
    void ShowEndNotice(const char* key);
    Engine::Routine RollbackWhenPossible();
    Engine::Routine ShowPointsDifferenceAnimation(int difference, Engine::Vector3 origin);
    void PlayAnimation(Engine::Vector3 origin, bool hasBlackJack, bool sums21, bool has5Cards,
                       int completionsInARow, bool noBust, float delay, bool multi);
    void SetDifference(const std::string& text, Engine::Color color, Engine::Vector3 at);
    void SetDifferenceAlpha(float alpha);

    float _timeRemaining = 0.0f;
    bool _stopped = true;
    int _lastMinuteLabelShown = -1;
    int _userFails = 0;
    int _points = 0;
    int m_counter = 0;
    Engine::Vector3 _differenceLabelIntermediatePosition;
    Engine::RoutineHandle _pointsDifferenceRoutine;
    bool _hasPointsCorroutineStarted = false;
    std::string m_differenceText;
    Engine::Color m_differenceColor{1, 1, 1, 0};
    bool m_rollBackEnabled = false;
    bool m_pauseEnabled = false;
    std::string m_clockText;
    std::string m_minutesNotice;
    std::string m_endNotice;
    Engine::Color m_clockColor{1.0f, 0.95f, 0.82f, 1.0f};
};

}  // namespace Sumtor
