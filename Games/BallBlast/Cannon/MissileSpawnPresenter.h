#pragma once

#include "Engine/Core/Object.h"
#include "Games/BallBlast/Main.h"

class MissileSpawnView;

namespace Engine {
class GameObject;
}

namespace BallBlast {

// The cannon's barrels: one fires, or two during a double shot; a freezing booster makes their
// missiles freeze what they hit, and the ray booster swaps missiles for the ray.
class MissileSpawnPresenter : public Presenter {
public:
    Engine::Ref<MissileSpawnView> _principalShooter;
    Engine::Ref<MissileSpawnView> _secondaryFirstShooter;
    Engine::Ref<MissileSpawnView> _secondarySecondShooter;
    Engine::Ref<Engine::GameObject> _topOneShooter;
    Engine::Ref<Engine::GameObject> _topTwoShooter;

    void Start() override;
    void ChangedState(State state) override;

    void SetPause(bool pause);
    void ActiveBooster(CannonBoosterType type);
    void StopFreezingMissiles();
    void StopDoubleMissiles();
    void Stopx10Shooter();
    void RemoveListeners();
    void MakeShootSound();
    bool IsFreezing() const { return _isFreezing; }
    bool IsPaused() const { return _isPaused; }
    bool IsDoubleShooting() const { return _isDoubleShooting; }

private:
    template <class F>
    void EachShooter(F&& f);
    void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);
    void SetShown(const Engine::Ref<MissileSpawnView>& shooter, bool shown);
    void ShowBarrels(bool doubleShot);

    bool _isPaused = false;
    bool _isFreezing = false;
    bool _isDoubleShooting = false;
    bool _listening = false;
};

}  // namespace BallBlast
