/*
 * Holds the references, tuning values and run state behind the HUD. Outside code drives it through
 * plain calls such as StartCountDown, AddPoints and StartNewRound, while effects that spread over
 * several frames are declared as private routines. The countdown and the sequence clock each keep
 * an end time, and the accessors let others read the panel's state without changing it.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Logic {

// Forward declarations are enough because the panel holds these types only through Ref members. A
// source file that calls AddedPoints or ResultBanner needs Hud/HudParts.h as well.
class AddedPoints;
class CountdownAnimation;
class ResultBanner;

// The HUD: the start countdown, the sequence clock that runs once per frame while a mini-game is
// played (and hands every value to the sequence manager), the mini-game clock, score, round,
// multiplier, time bonus, busts, the in-game tip and the outcome banners.
class GameplayPanel : public Engine::Behaviour {
public:
    // "mm:ss" of the whole seconds left, counted up from the fraction (59.2 shows 01:00).
    static std::string FormatSequenceClock(float seconds);
    // "ss.hh" of the mini-game clock (7.25 shows 07.25).
    static std::string FormatMinigameClock(float seconds);
    // "mm:ss.hh" of a result row's used time.
    static std::string FormatUsedTime(float seconds);

    // These refer to scene objects that the panel does not create in its declaration. A Ref starts
    // empty and tests false while it holds nothing, so check it before following it.
    Engine::Ref<Engine::GameObject> _gameplayHudPanel;
    Engine::Ref<Engine::CanvasGroup> _gameplayHudCanvasGroup;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Text> _minigameTimerText;
    Engine::Ref<Engine::GameObject> _countdown;
    Engine::Ref<Engine::Text> _countdownText;
    Engine::Ref<CountdownAnimation> _countdownAnimation;
    Engine::Ref<Engine::GameObject> _cloudsBackground;
    Engine::Ref<Engine::Text> _pointsText;
    Engine::Ref<AddedPoints> _addedPoints;
    Engine::Ref<Engine::Transform> _pointsTarget;
    float _addPointsBounceTime = 0.3f;
    float _addPointsBounceSize = 14;
    Engine::Ref<Engine::Text> _roundText;
    Engine::Ref<Engine::Text> _roundPointsText;
    float _roundTextBounceSize = 10;
    float _roundPointsTextBounceSize = 10;
    float _newRoundBounceTime = 0.3f;
    // Whole seconds, unlike the float clocks, so a comparison with a clock mixes int and float.
    int _secondsToChangeTimerColor = 10;
    // Channels run from 0 to 1 with alpha last: the default here is opaque white, and the end
    // colour below is an opaque light red.
    Engine::Color _timerMinigameColor = {1, 1, 1, 1};
    Engine::Color _timerEndMinigameColor = {1, 0.35f, 0.3f, 1};
    Engine::Ref<Engine::GameObject> _fadePanel;
    Engine::Ref<Engine::GameObject> _tipIngame;
    Engine::Ref<Engine::Text> _tipIngameText;
    Engine::Ref<Engine::Image> _tipIngameIcon;
    Engine::Ref<Engine::GameObject> _roundTipParent;
    Engine::Ref<ResultBanner> _correctBanner;
    Engine::Ref<Engine::Text> _correctBannerMultiplierText;
    Engine::Ref<ResultBanner> _incorrectBanner;
    // The vector's length is free and may be zero, so any index taken from a bust count has to be
    // checked against its size.
    std::vector<Engine::Ref<Engine::Image>> _bustIcons;
    Engine::Ref<Engine::Text> _minigameMultiplierText;
    Engine::Ref<Engine::GameObject> _minigameMultiplierTextParent;
    Engine::Color _minigameMultiplierGoodColor = {0.45f, 0.95f, 0.45f, 1};
    Engine::Color _minigameMultiplierBadColor = {1, 0.4f, 0.35f, 1};
    float _minigameMultiplierGoodEaseTime = 0.35f;
    float _minigameMultiplierBadEaseTime = 0.25f;
    float _minigameMultiplierEaseElasticityGood = 2;
    float _minigameMultiplierEaseElasticityBad = 0.3f;
    Engine::Ref<Engine::Text> _timeBonusText;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ResetData();
    void StartCountDown(int total);
    void EndCountdown();
    void MinigameSequenceStarted();
    void EnablePanel(bool enable);
    void AddPoints(int points);
    void UpdateBustCounter(int currentBusts);
    void DisplayFadePanel(bool show);
    void DisplayIngameTip(bool show);
    void SetTimeBonusText(int bonus);
    void StartNewRound(int round);
    // The icon names a picture; until the art exists the image shows the colour alone.
    void SetInGameTip(const std::string& text, const std::string& icon, Engine::Color color);
    void DisplayCorrectResultSprite(int multiplier, int basePoints);
    void DisplayIncorrectResultSprite(bool isFinalBust, int multiplier, int basePoints);
    void SetMinigameMultiplierText(int multiplier, int basePoints);
    // The bool sits between two ints, and C++ converts silently between the types, so swapped
    // arguments still compile. DisplayIncorrectResultSprite puts its bool first instead.
    void UpdateMinigameMultiplier(int multiplier, bool increased, int basePoints);
    void Btn_PauseGameplay();
    void Btn_ResetMinigame();
    // The platform's remaining time when the app regains focus.
    void OnGetFocus(float time, float points);

    // Reports the flag alone and does not compare the countdown's end time with the current time.
    bool CountdownRunning() const { return _countDownStarted; }
    // A moment on the clock, not the time left, and 0 until a value is stored.
    float GameplayEndTime() const { return _gameplayEndTime; }
    // The panel's own number, which is not read from the points manager at the time of the call.
    int PointsShown() const { return _pointsShown; }

private:
    void CountdownStep();
    void ClockStep();
    Engine::Routine ScoreRoutine(int points);
    // The Ref is taken by value so that the coroutine keeps its own copy between frames. A
    // reference parameter could dangle once the caller has returned.
    Engine::Routine Bounce(Engine::Ref<Engine::Text> label, float time, float size, int initial);
    void BounceIfShown(Engine::Ref<Engine::Text> label, float time, float size, int initial);
    Engine::Routine CorrectRoutine(int multiplier, int basePoints);
    Engine::Routine IncorrectRoutine(int multiplier, int basePoints);
    Engine::Routine MultiplierRise(int multiplier, int basePoints);
    Engine::Routine MultiplierFall(int multiplier, int basePoints);
    void SetMultiplierScale(float scale);
    void SetMultiplierOpacity(float alpha);

    float _countDownTotal = 3;
    // With an end time of 100 and a current time of 97.5, 2.5 seconds remain; nothing has to be
    // subtracted frame by frame.
    float _countDownEndTime = 0;
    bool _countDownStarted = false;
    // -1 differs from every number in a countdown from 3 to 0, so the first number compares as
    // new.
    int _lastCountdownNumber = -1;
    float _gameplayEndTime = 0;
    int _pointsShown = 0;
    // Resting font sizes give a bounce a fixed base. Using the current size of a label that is
    // still bouncing would let overlapping bounces add up.
    int _initPointsTextSize = 0;
    int _initRoundPointsTextSize = 0;
    int _initRoundTextSize = 0;
    Engine::RoutineHandle _scoreBounce;
    Engine::Vector2 _minigameMultiplierInitAnchorPos;
    // The flag is separate from the id so that no id value has to mean "not subscribed".
    bool _focusSubscribed = false;
    Engine::Event<float, float>::Id _focusSubscription = 0;
};

}  // namespace Logic
