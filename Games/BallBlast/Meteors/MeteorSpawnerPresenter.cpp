/*
 * Releases the dealt meteors over time and turns what happens to them into score, sound, notices
 * and the end of the game. Start prepares the deal, the first Play state starts ReleaseRoutine,
 * and each pass asks NeedToSpawnMeteor before Activate builds a meteor under this object. The
 * meteors report back through the callbacks given in Activate. Since meteors in play are found by
 * walking this transform's children, they have to stay directly under it.
 */
#include "Games/BallBlast/Meteors/MeteorSpawnerPresenter.h"

#include <set>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/BallBlast/Cannon/MissileSpawnPresenter.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Meteors/MeteorView.h"
#include "Games/BallBlast/Models/GameData.h"
#include "Games/BallBlast/Models/StateData.h"

namespace BallBlast {

void MeteorSpawnerPresenter::Start() {
    // A model of another type gives null here, and each later use tests for that.
    _gameData = dynamic_cast<GameData*>(_GameData);
    _stateData = dynamic_cast<StateData*>(_StateData);
    // A callback supplied before Start is kept; otherwise the scene's shooters are asked.
    if (!_isRayFreezing)
        if (MissileSpawnPresenter* shooters = Engine::FindObjectOfType<MissileSpawnPresenter>()) {
            // Held through a Ref, so that once the shooters are gone the answer is false.
            Engine::Ref<MissileSpawnPresenter> ref(shooters);
            _isRayFreezing = [ref] { return ref && ref->IsFreezing(); };
        }
    PrepareMeteors();
}

void MeteorSpawnerPresenter::PrepareMeteors() {
    _meteors = MeteorDeal::Deal(_meteorsCount, static_cast<int>(_meteorTemplates.size()));
    // Runs parallel to _meteors, one flag per slot, so both must be refilled together.
    _wasReleased.assign(_meteors.size(), false);
}

void MeteorSpawnerPresenter::ChangedState(State state) {
    if (state == State::Pause) {
        StopMeteors(true);
    } else if (state == State::Play) {
        StartSpawning();
        StopMeteors(false);
    }
}

void MeteorSpawnerPresenter::StartSpawning() {
    // The routine is started once; later Play states only give the bodies their motion back.
    if (_releaseStarted) return;
    _releaseStarted = true;
    StartRoutine(ReleaseRoutine());
}

Engine::Routine MeteorSpawnerPresenter::ReleaseRoutine() {
    // The opening pair goes out without asking the allowance. With the waits of 0.25, 0.25 and 0.2
    // s, the regular release begins about 0.7 s after the first meteor.
    for (int i = 0; i < 2; ++i) {
        Activate(i);
        co_await Engine::WaitSeconds(RELEASE_WAIT);
    }
    _spawned = 2;
    co_await Engine::WaitSeconds(DELAY);
    const int count = static_cast<int>(_meteors.size());
    while (true) {
        const bool paused = _stateData && _stateData->CurrentState() == State::Pause;
        if (!paused && _spawned < count && NeedToSpawnMeteor()) {
            Activate(_spawned);
            ++_spawned;
            co_await Engine::WaitSeconds(RELEASE_WAIT);
        } else {
            // While paused, full or out of meteors, the loop looks again on the next frame.
            co_await Engine::NextFrame{};
        }
    }
}

void MeteorSpawnerPresenter::Activate(int index) {
    if (index < 0 || index >= static_cast<int>(_meteors.size())) return;
    const auto slot = static_cast<std::size_t>(index);
    // StopMeteors can set _spawned back to 0, so an index may come round again; a slot already
    // released is passed over.
    if (_wasReleased[slot]) return;
    const PreparedMeteor& prepared = _meteors[slot];
    const Engine::Template& templ = _meteorTemplates[static_cast<std::size_t>(prepared.templateIndex)];
    Engine::GameObject* object = Engine::Instantiate(templ, transform());
    auto* meteor = object ? object->GetComponent<MeteorView>() : nullptr;
    if (!meteor) return;
    // Marked only once a meteor really exists, so a failed build leaves the slot free.
    _wasReleased[slot] = true;
    ++_releasedCount;
    // Everything is filled in before SetActive, because the meteor's OnEnable reads its health,
    // side and child flag to place and launch itself.
    meteor->id = index;
    meteor->isChildMeteor = false;
    meteor->hasBooster = prepared.hasBooster;
    meteor->boosterIndex = prepared.boosterIndex;
    meteor->SetMeteor(prepared.health, prepared.velocityX, prepared.side);
    meteor->SetActionOnDestroy([this] { MeteorDestroyed(); }, [this](int damage) { MeteorDamaged(damage); },
                               [this] { MeteorKillPlayer(); });
    meteor->_isRayFreezing = _isRayFreezing;
    object->transform()->SetLocalPosition({0, 0, 0});
    object->SetActive(true);
}

int MeteorSpawnerPresenter::MeteorsInPlay() const {
    // Both halves of a split meteor carry its id, so halves of 7 beside a whole 9 give a count of
    // 2. Explosions and coins under the same parent have no MeteorView and are left out.
    std::set<int> ids;
    const Engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::GameObject* child = t->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        if (const auto* meteor = child->GetComponent<MeteorView>()) ids.insert(meteor->id);
    }
    return static_cast<int>(ids.size());
}

bool MeteorSpawnerPresenter::NeedToSpawnMeteor() const {
    const int allowance = MeteorDeal::Allowance(_spawned);
    // The comparison includes the limit: at _spawned = 12 the allowance is 2, so a release goes
    // ahead with two in play and makes three.
    return allowance >= 0 && MeteorsInPlay() <= allowance;
}

void MeteorSpawnerPresenter::StopMeteors(bool stop) {
    bool any = false;
    const Engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::GameObject* child = t->GetChild(i)->gameObject();
        auto* meteor = child->activeInHierarchy() ? child->GetComponent<MeteorView>() : nullptr;
        if (!meteor) continue;
        any = true;
        if (stop)
            meteor->StopBody();
        else
            meteor->RestoreBody();
    }
    if (any) _spawned = 0;
}

void MeteorSpawnerPresenter::MeteorDamaged(int damage) {
    if (_gameData) _gameData->IncreaseScore(damage);
}

void MeteorSpawnerPresenter::MeteorDestroyed() {
    if (_AudioController) _AudioController->PlaySoundEffect(GameSoundsType::EXPLODE, 0, 0.3f);
    if (_Dispatcher) _Dispatcher->Invoke(EventConstants::SHAKE_CAMERA);
}

void MeteorSpawnerPresenter::MeteorKillPlayer() {
    // An active shield swallows the hit whole: no notice goes out and the game goes on.
    if (_gameData && _gameData->IsShieldBoosterActive) return;
    if (_Dispatcher) _Dispatcher->Invoke(EventConstants::DESTROY_CANNON);
    if (_stateData) _stateData->GameOver();
}

}  // namespace BallBlast
