/*
 * Keeps the score and the seed of a match, and looks up how long each booster lasts. Waking fixes
 * the seed. After SetData has linked the other models, score changes go through IncreaseScore,
 * which asks StateData whether the match is over, tells the dispatcher at intervals and the
 * callback after each accepted change.
 */
#include "Games/BallBlast/Models/GameData.h"

#include <string>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Models/StateData.h"
#include "Games/BallBlast/Models/TimerData.h"
#include "Games/Kits/Presenter/MatchSeed.h"

namespace BallBlast {

bool BallBlastPrefs::VibrationOn() {
    // With nothing stored, the default of 1 applies and vibration is on; a stored value other than
    // 1 reads as off.
    return Engine::Preferences::GetInt(VIBRATION, 1) == 1;
}

GameDataConfig GameDataConfig::Shipped() {
    GameDataConfig config;
    config.gamePlayTime = 180;
    config.shieldTime = 8;
    config.doubleTime = 8;
    config.x10Time = 5;
    config.freezingTime = 6;
    return config;
}

void GameData::Awake() {
    _seed = Kits::Presenter::SeedMatchOrDraw();
    Engine::Debug::Log("\n================> LEVEL SEED : " + std::to_string(_seed));
}

void GameData::SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) {
    _dispatcher = dispatcher;
    // Without models the two pointers keep what they held, null at first, hence the check in
    // IncreaseScore.
    if (!dataModels) return;
    _timerData = dataModels->GetModelAs<TimerData>(ModelsId::TimerData);
    _stateData = dataModels->GetModelAs<StateData>(ModelsId::StateData);
}

void GameData::IncreaseScore(int value) {
    if (_stateData && _stateData->CurrentState() == State::GameOver) return;
    _totalScore += value;
    // Measured from the last total sent, not from multiples of 50: a jump from 45 to 57 sends 57,
    // and the next send waits for 107.
    if (_totalScore - _lastSendedScore >= PARTIAL_SCORE_STEP) {
        _lastSendedScore = _totalScore;
        if (_dispatcher) _dispatcher->Invoke(EventConstants::SEND_PARTIAL_SCORE, _totalScore);
    }
    // A negative value may lower the total, but not below zero: 3 with -5 added gives 0.
    if (_totalScore < 0) _totalScore = 0;
    if (_increaseScore) _increaseScore(_totalScore);
}

int GameData::BoosterTime(CannonBoosterType type) const {
    switch (type) {
        case CannonBoosterType::Shield: return _data.shieldTime;
        case CannonBoosterType::DoubleShoot: return _data.doubleTime;
        case CannonBoosterType::Freezing: return _data.freezingTime;
        case CannonBoosterType::x10Shoot: return _data.x10Time;
    }
    return 0;
}

}  // namespace BallBlast
