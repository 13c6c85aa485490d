#pragma once

#include <chrono>
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Games/BallBlast/Main.h"
#include "Games/BallBlast/Models/GameDataConfig.h"
#include "Games/Kits/Presenter/StateMachine.h"

namespace BallBlast {

class StateData;
class TimerData;

// The match model: the seed, the score and the boosters running. It seeds the match when it wakes,
// before any model or presenter starts, so that every draw of the match follows.
class GameData : public Engine::Behaviour, public IModel, public Kits::Presenter::IMatchScore {
public:
    // A partial score goes to the platform each time the total has grown by this much.
    static constexpr int PARTIAL_SCORE_STEP = 50;

    explicit GameData(GameDataConfig data = GameDataConfig::Shipped(), bool isTutorial = false)
        : IsTutorial(isTutorial), _data(std::move(data)) {}

    void Awake() override;

    ModelsId GetId() const override { return ModelsId::GameData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;
    int PlatformScore() const override { return _totalScore; }
    bool PlatformTutorial() const override { return IsTutorial; }

    void SetActions(std::function<void(int)> increaseScore) { _increaseScore = std::move(increaseScore); }
    // The only writer of the total; nothing once the match is over.
    void IncreaseScore(int value);

    bool IsTutorial = false;
    bool IsShieldBoosterActive = false;
    bool IsDoubleMissilesBoosterActive = false;
    bool IsX10MissilesBoosterActive = false;
    bool IsFreezingBoosterActive = false;
    Engine::Rect HudPanelRect{};

    int TotalScore() const { return _totalScore; }
    int LevelSeed() const { return _seed; }
    const GameDataConfig& Config() const { return _data; }
    float CannonSpeed() const { return static_cast<float>(_data.cannonSpeed); }
    int MissileDamage() const { return _data.scoreByShoot; }
    float MissilesPerSecond() const { return _data.missilesPerSecond; }
    float MissileSpeed() const { return _data.missileSpeed; }
    int GameTime() const { return _data.gamePlayTime; }
    int ShieldTime() const { return _data.shieldTime; }
    int DoubleTime() const { return _data.doubleTime; }
    int X10Time() const { return _data.x10Time; }
    int FreezingTime() const { return _data.freezingTime; }
    // The seconds a booster of that type lasts.
    int BoosterTime(CannonBoosterType type) const;

private:
    GameDataConfig _data;
    TimerData* _timerData = nullptr;
    StateData* _stateData = nullptr;
    std::function<void(int)> _increaseScore;
    int _totalScore = 0;
    int _lastSendedScore = 0;
    VEDErire::Dispatcher* _dispatcher = nullptr;
    int _seed = 0;
};

}  // namespace BallBlast
