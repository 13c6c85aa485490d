#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"
#include "Games/Bingo/GameDataConfig.h"
#include "Games/Bingo/Main.h"

namespace Engine {
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Bingo {

class GameData;
class NumbersCaller;

// One called ball: its number in its column's colour and a bar that tells how much speed bonus a
// mark of it still earns.
class BallItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _ballImage;
    Engine::Ref<Engine::Text> _numberText;
    Engine::Ref<Engine::Image> _timerImage;
    bool _specialBall = false;
    GameDataConfig _dataConfig;

    void SetNumber(int number, Engine::Vector3 position, int cards);
    void Animate(int to);
    void PauseTimer();
    void ResumeTimer();

    int Number() const { return _number; }
    bool EndTime() const { return _endTime; }
    float FillAmount() const;

    static Engine::Template PlaceholderTemplate(int index);

private:
    int _number = 0;
    bool _endTime = false;
    float _duration = 1;
    Engine::Vector3 _initialPos{};
    int _numberOfBingoCards = 1;
    Engine::Sequence sequence;
    bool _hasSequence = false;
};

// The row of recent balls, newest at place 0, and the rating of a tap from its ball's bar.
class BallShowerView : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<BallItem>> _balls;
    std::vector<Engine::Ref<Engine::Transform>> _positions;

    void NextBall(int number);
    void SetConfig(const GameDataConfig& config, int cards);
    // 0 when the number's ball has run out or left the row, else its bar's fill.
    float GetTimePoints(int number) const;
    void StopShowingBalls(bool deactivate);
    void ResumeShowingBalls();

    static Engine::Template PlaceholderTemplate();

private:
    void MoveBalls();

    std::vector<BallItem*> _atPlace;
    int _number = 0;
    int _numberOfBingoCards = 1;
};

class BallShowerPresenter : public Presenter {
public:
    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    void ListenNumber(int number);
    void CheckNumber();
    void Stop();
    void Resume();
    void StopTutorial();

    BallShowerView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    bool IsTutorial() const;
    BallShowerView* _view = nullptr;
};

// Calls the numbers of the call order at the match's pace while play runs, and the chosen gold
// ball at once.
class BingoCallerPresenter : public Presenter {
public:
    void OnActivated() override;
    void OnDeactivated() override;
    void ChangedState(State state) override;

    void AddNumber(int number);
    void AddGoldBall(int number);
    void StopCallNumbers();
    void ResumeCallNumbers();
    void StopCallNumbersTutorial() { StopCallNumbers(); }

    int CalledCount() const { return _count; }
    bool IsStoped() const { return _isStoped; }

    static Engine::Template PlaceholderTemplate();

private:
    Engine::Routine Calling();
    void CallNext();
    GameData* Game() const;
    NumbersCaller* Reader() const;

    bool _startPlaying = false;
    bool _gameOver = false;
    float timeToWait = 0;
    bool _isStoped = false;
    int _count = 0;
};

}  // namespace Bingo
