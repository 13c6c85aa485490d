/*
 * Switches the cannon's three barrels between single and double fire and passes boosters, pauses
 * and firing data on to them. Start subscribes to the booster events and gives each barrel the
 * missile pool, its rates and a sound callback. Booster and state events then go to all barrels,
 * shown or hidden, while ShowBarrels alone decides which are visible. Game over ends the
 * subscriptions.
 */
#include "Games/BallBlast/Cannon/MissileSpawnPresenter.h"

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Games/BallBlast/Cannon/MissileSpawnView.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Models/GameData.h"

namespace BallBlast {

template <class F>
void MissileSpawnPresenter::EachShooter(F&& f) {
    // Hidden barrels are visited too, so a barrel that appears midway through a booster already
    // has the right pause, freezing and ray settings. The list holds pointers to avoid copying the
    // references.
    for (const Engine::Ref<MissileSpawnView>* shooter :
         {&_principalShooter, &_secondaryFirstShooter, &_secondarySecondShooter})
        if (MissileSpawnView* view = shooter->Get()) f(*view);
}

void MissileSpawnPresenter::SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void MissileSpawnPresenter::SetShown(const Engine::Ref<MissileSpawnView>& shooter, bool shown) {
    if (MissileSpawnView* view = shooter.Get()) view->gameObject()->SetActive(shown);
}

// The main barrel and the two secondary ones are never shown together, and the matching top piece
// changes with them.
void MissileSpawnPresenter::ShowBarrels(bool doubleShot) {
    SetShown(_principalShooter, !doubleShot);
    SetShown(_secondaryFirstShooter, doubleShot);
    SetShown(_secondarySecondShooter, doubleShot);
    SetShown(_topOneShooter, !doubleShot);
    SetShown(_topTwoShooter, doubleShot);
}

void MissileSpawnPresenter::Start() {
    if (_Dispatcher) {
        _Dispatcher->AddListener(EventConstants::ACTIVE_BOOSTER, this, &MissileSpawnPresenter::ActiveBooster);
        _Dispatcher->AddListener(EventConstants::FINISHED_FREEZING, this, &MissileSpawnPresenter::StopFreezingMissiles);
        _Dispatcher->AddListener(EventConstants::FINISHED_DOUBLE, this, &MissileSpawnPresenter::StopDoubleMissiles);
        _Dispatcher->AddListener(EventConstants::FINISHED_X10, this, &MissileSpawnPresenter::Stopx10Shooter);
        // Remembers that there is something to unsubscribe, which RemoveListeners checks.
        _listening = true;
    }
    if (_viewObject) _viewObject->SetActive(true);
    ObjectPooling* pool = GetPool(PoolsId::Missiles);
    auto* gameData = dynamic_cast<GameData*>(_GameData);
    EachShooter([&](MissileSpawnView& shooter) {
        shooter._pool = pool;
        // Without a GameData model the barrels still get the pool but keep their own default
        // rates. The callback holds this presenter, so it must outlive the barrels' use of it.
        if (gameData) shooter.SetData(gameData->MissilesPerSecond(), gameData->MissileSpeed(), [this] { MakeShootSound(); });
    });
    // Comes after the setup, so play starts with the single barrel showing.
    ShowBarrels(false);
}

void MissileSpawnPresenter::ChangedState(State state) {
    switch (state) {
        case State::Play:
            if (!_isDoubleShooting && _viewObject) _viewObject->SetActive(true);
            SetPause(false);
            break;
        case State::Pause:
            SetPause(true);
            break;
        case State::GameOver:
            SetPause(true);
            // The ray is switched off by hand, because once the listeners are removed FINISHED_X10
            // can no longer do it.
            EachShooter([](MissileSpawnView& shooter) { shooter.Setx10Shooter(false); });
            RemoveListeners();
            break;
        default:
            break;
    }
}

void MissileSpawnPresenter::SetPause(bool pause) {
    _isPaused = pause;
    EachShooter([pause](MissileSpawnView& shooter) { shooter.SetPause(pause); });
}

void MissileSpawnPresenter::ActiveBooster(CannonBoosterType type) {
    switch (type) {
        case CannonBoosterType::DoubleShoot:
            // The double shot only changes which barrels are shown; StopDoubleMissiles swaps them
            // back on FINISHED_DOUBLE.
            _isDoubleShooting = true;
            ShowBarrels(true);
            break;
        case CannonBoosterType::Freezing:
            _isFreezing = true;
            // Freezing applies to all three barrels, so it carries over when a double shot starts
            // or ends while it runs.
            EachShooter([](MissileSpawnView& shooter) { shooter.SetFreezingBooster(true); });
            break;
        case CannonBoosterType::x10Shoot:
            if (_AudioController) _AudioController->PlaySoundEffect(GameSoundsType::BOOSTER_LASER, 0, 0.1f);
            EachShooter([](MissileSpawnView& shooter) { shooter.Setx10Shooter(true); });
            break;
        // The shield does not concern the barrels; CannonPresenter shows it on the cannon.
        case CannonBoosterType::Shield:
            break;
    }
}

void MissileSpawnPresenter::StopFreezingMissiles() {
    _isFreezing = false;
    EachShooter([](MissileSpawnView& shooter) { shooter.SetFreezingBooster(false); });
}

void MissileSpawnPresenter::StopDoubleMissiles() {
    _isDoubleShooting = false;
    ShowBarrels(false);
}

void MissileSpawnPresenter::Stopx10Shooter() {
    EachShooter([](MissileSpawnView& shooter) { shooter.Setx10Shooter(false); });
}

void MissileSpawnPresenter::RemoveListeners() {
    // The flag makes a repeated call harmless, for instance when game over is reported twice.
    if (!_listening || !_Dispatcher) return;
    _listening = false;
    _Dispatcher->RemoveListener(EventConstants::ACTIVE_BOOSTER, this, &MissileSpawnPresenter::ActiveBooster);
    _Dispatcher->RemoveListener(EventConstants::FINISHED_FREEZING, this, &MissileSpawnPresenter::StopFreezingMissiles);
    _Dispatcher->RemoveListener(EventConstants::FINISHED_DOUBLE, this, &MissileSpawnPresenter::StopDoubleMissiles);
    _Dispatcher->RemoveListener(EventConstants::FINISHED_X10, this, &MissileSpawnPresenter::Stopx10Shooter);
}

void MissileSpawnPresenter::MakeShootSound() {
    if (_AudioController) _AudioController->PlaySoundEffect(GameSoundsType::SHOOT, 0, 0.1f);
}

}  // namespace BallBlast
