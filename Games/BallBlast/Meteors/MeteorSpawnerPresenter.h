#pragma once

#include <vector>

#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/BallBlast/Main.h"
#include "Games/BallBlast/Meteors/MeteorDeal.h"

namespace BallBlast {

class GameData;
class MeteorView;
class StateData;

// Deals every meteor of the match before play, from the match's random source, and releases them
// one by one in deal order while few enough are in play; how many may be grows with the release.
class MeteorSpawnerPresenter : public Presenter {
public:
    // Between the opening pair and the regular release.
    static constexpr float DELAY = 0.2f;
    // After each meteor released.
    static constexpr float RELEASE_WAIT = 0.25f;

    std::vector<Engine::Template> _meteorTemplates;
    int _meteorsCount = MeteorDeal::DEFAULT_COUNT;
    // Read by meteors entering the ray.
    std::function<bool()> _isRayFreezing;

    void Start() override;
    void ChangedState(State state) override;

    void PrepareMeteors();
    void StartSpawning();
    void StopMeteors(bool stop);
    bool NeedToSpawnMeteor() const;
    // Distinct meteors in play: the pieces of a split one count once.
    int MeteorsInPlay() const;

    void MeteorDamaged(int damage);
    void MeteorDestroyed();
    void MeteorKillPlayer();

    const std::vector<PreparedMeteor>& Deal() const { return _meteors; }
    int Spawned() const { return _spawned; }
    // How many of the deal have been let into play.
    int Released() const { return _releasedCount; }

private:
    Engine::Routine ReleaseRoutine();
    // Lets the prepared meteor of that index into play unless it was already.
    void Activate(int index);

    std::vector<PreparedMeteor> _meteors;
    std::vector<bool> _wasReleased;
    int _spawned = 0;
    int _releasedCount = 0;
    bool _releaseStarted = false;
    GameData* _gameData = nullptr;
    StateData* _stateData = nullptr;
};

}  // namespace BallBlast
