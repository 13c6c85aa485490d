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
#include "Games/Bingo/Main.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Bingo {

class GameData;
class TimerData;

// One floating score, taken from the scores pool: it rises from where the points were made, grows,
// fades and goes back to the pool. Gains show in one colour, nothing and losses in another.
class ScoreView : public Engine::Behaviour {
public:
    float _textDuration = 1;
    float _fadeDuration = 0.4f;
    // How far it rises, in its canvas's units.
    float _rise = 90;
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Color _color{1, 0.85f, 0.3f, 1};
    Engine::Color _errorColor{1, 0.35f, 0.35f, 1};

    void OnEnable() override;
    void OnDisable() override;
    // Answers whether the score shows: a score of 0 stays off, so it is free for the next one.
    bool Initialize(int score);

    // Takes one from the pool, puts it at the position and shows it; nothing without a pool.
    static ScoreView* Pop(ObjectPooling* pool, const Engine::Vector3* position, int score);

    static Engine::Template PlaceholderTemplate();
    static Engine::Template PoolTemplate(int amount);

private:
    void SetTextAlpha(float alpha);
    Engine::Sequence _sequence;
    Engine::Tween _move;
    bool _animating = false;
};

// The signs three, two, one and the start sign that open play.
class CountdownView : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Text>> _signs;  // 3, 2, 1, then the start sign
    float _finalX = 0;
    float _exitX = 1400;
    float _enterX = -1400;
    // Where the start sign comes in from for the 30-second warning.
    float _thirtyEnterX = -1400;
    std::function<void()> _changeToPlayState;
    GameAudioController* _audioController = nullptr;
    std::string _thirtySeconds;

    void SetStartText(const std::string& text);
    // 3.55 seconds: three signs of 0.85 s, then the start sign, whose arrival starts play.
    void StartCountdown();
    // The start sign with the warning text, in from its own side.
    void ThirtySeconds();
    // Sign 3, 2 or 1 again near the end, from wherever it was left.
    void FinalCountDown(int i);

    static Engine::Template PlaceholderTemplate();

private:
    void AddAnimationToSequence(Engine::Sequence& sequence, Engine::Text* sign, const char* sound, float enter,
                                float exit, float hold, std::function<void()> done);
};

class CountdownPresenter : public Presenter {
public:
    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;
    void SetPlayState();
    // The warnings of the last 30 seconds, each once per crossing of its mark.
    void CountDownEnd(float elapsed);
    // Every cell of the cards shakes.
    void ScreenVibrate(bool hard);

    static Engine::Template PlaceholderTemplate();

private:
    void SetUp();
    CountdownView* _view = nullptr;
    TimerData* _timerData = nullptr;
    float _lastTime = 0;
};

// "Game over" fading in over the boards.
class GameOverPanelPresenter : public Presenter {
public:
    void ChangedState(State state) override;
    static Engine::Template PlaceholderTemplate();

private:
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::CanvasGroup> _canvas;
};

// The full-screen background; its colour stands for the match's background picture.
class BingoBackgroundView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _background;

    static Engine::Template PlaceholderTemplate();
};

// Puts the match's background on when it starts (the first request draws it from the match's
// random source).
class BackgroundPresenter : public Presenter {
public:
    void Start() override;
    void ChangedState(State /*state*/) override {}

    static Engine::Template PlaceholderTemplate();
};

// The haptic of a background shake step.
enum class VibrationType { None = 0, Peek = 1, Pop = 2, Nope = 3 };

// One step of the background shake: at that many seconds left.
struct VibrationStepConfiguration {
    int TimeToShake = 0;
    float ShakeDuration = 0;
    float ShakeStrength = 0;
    int ShakeVibration = 10;
    Bingo::VibrationType VibrationType = Bingo::VibrationType::None;
};

class BackgroundVibrationView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> _background;
    std::vector<VibrationStepConfiguration> _vibrationConfigurations;

    Engine::Transform* Background() const { return _background.Get(); }
    const std::vector<VibrationStepConfiguration>& VibrationConfigurations() const { return _vibrationConfigurations; }
};

// Shakes the background at the steps' seconds left, on each whole second the play clock reports.
class BackgroundVibrationPresenter : public Presenter {
public:
    void Awake() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State /*state*/) override {}

    void ApplyVibrationByTime(int elapsed);

private:
    BackgroundVibrationView* _view = nullptr;
    TimerData* _timerData = nullptr;
    std::vector<Engine::Ref<Engine::Transform>> _objectsToShake;
};

// One line of the final screen: how many, what, and the points.
struct FinalScreenItem {
    Engine::Ref<Engine::Text> _quantity;
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Text> _score;
    // The line's entrance: it fades in when its turn comes.
    Engine::Ref<Engine::CanvasGroup> _animator;
    void SetTexts(const std::string& quantity, const std::string& description, const std::string& score);
    void Animate();
    bool Shown() const;
};

// The score broken down line by line with a counting total; the send ends the match, by the
// button or by itself five seconds after the count, once.
class FinalScreenView : public Engine::Behaviour {
public:
    static constexpr int LINES = 7;
    static constexpr const char* SEND_SCORE = "SendScore";
    static constexpr int COUNT_STEP = 107;
    static constexpr float LINE_FADE = 0.25f;

    std::vector<FinalScreenItem> _lines;
    FinalScreenItem _totalLine;
    Engine::Ref<Engine::Text> _totalPoints;
    Engine::Ref<Engine::Text> _mainTitle;
    Engine::Ref<Engine::Text> _sendScoreText;
    Engine::Ref<Engine::Image> _sendScore;
    Engine::Ref<Engine::Button> _sendScoreButton;
    Engine::Ref<Engine::CanvasGroup> _canvas;
    GameAudioController* _audioController = nullptr;

    void Show();
    void SetTexts(const std::string& total, const std::string& sendScore);
    void SetScores(const std::vector<std::vector<std::string>>& lines, const std::vector<std::string>& total,
                   const std::string& title);
    void SetActions(std::function<void()> send) { _send = std::move(send); }
    void SendScore();

    void SetAudioController(GameAudioController* controller) { _audioController = controller; }

    int ShownTotal() const { return _shownTotal; }
    bool Sent() const { return _sent; }
    bool CanSend() const;
    bool StillPlaying() const { return _stillPlaying; }

    static Engine::Template PlaceholderTemplate();

private:
    Engine::Routine AnimateFinalScreen();
    Engine::Routine AddScoreProgressive(int points);
    // "Scoring" every tenth of a real second while the total counts.
    Engine::Routine ScoreMusic();
    void PlaySound(const char* sound);

    std::function<void()> _send;
    int _total = 0;
    int _shownTotal = 0;
    bool _stillPlaying = true;
    bool _sent = false;
    Engine::Tween _autoSend;
    bool _hasAutoSend = false;
};

class FinalScreenPresenter : public Presenter {
public:
    void ChangedState(State state) override;
    void SetPointsTexts();
    void SendScore();

    FinalScreenView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    void FindView();
    std::string Text(const std::string& key) const;
    FinalScreenView* _view = nullptr;
};

}  // namespace Bingo
