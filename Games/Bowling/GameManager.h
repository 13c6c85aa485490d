#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
class PhysicMaterial;
}  // namespace Engine

namespace VEDErire {
class Dispatcher;
}

namespace Bowling {

class BowlGuardScript;
class BowlingRoundsProgress;
class GameStateMachine;
class GoldenBowlSpawner;
class InputManager;
class Recorder;
class ReplayScreen;
class SceneLinker;
class SoundManager;
class UIManager;

// The root of the game scene: starts the match and holds what the rest of the game shares (the
// frame list, the golden frames, the lane oil).
class GameManager : public Engine::Behaviour {
public:
    // The one in use; null before its wake and after it is gone.
    static GameManager* sharedManager();

    GameManager();
    ~GameManager() override;

    // Builds the interface from its template and the state machine.
    void Awake() override;
    // Seeds the match, shows the home screen, then draws the golden frames.
    void Start() override;
    // Runs the state machine.
    void Update() override;
    void OnDestroy() override;

    void ShowHome();
    // The home screen has faded out: the match begins and the oil is drawn.
    void StartGame();
    // The golden frames: how many, then which (each 2 to 8, none twice).
    void CreateGoldenBowlsRounds();
    bool SetGoldBallInRound(int32_t round) const;
    // Raises the tutorial notice on the scene's bus.
    void LaunchTutorialEvents(const std::string& name);
    // The lane's surface for the drawn oil, between its two end points.
    void ApplyLaneGrip();

    bool IsHomeShown() const { return m_homeShown; }
    bool IsStarted() const { return m_started; }

    // Scene flag: this scene is the game's interactive tutorial.
    bool IsTutorial = false;
    Engine::Ref<BowlingRoundsProgress> roundsProgress;
    Engine::Ref<GoldenBowlSpawner> goldenBowlSpawner;
    Engine::Ref<UIManager> uiManager;
    Engine::Ref<SoundManager> soundManager;
    Engine::Ref<SceneLinker> sceneLinker;
    Engine::Ref<InputManager> inputManager;
    Engine::Ref<Recorder> recorder;
    // The overlay over the replay.
    Engine::Ref<ReplayScreen> replayScreen;
    Engine::Ref<BowlGuardScript> BowlingGuardManager;
    Engine::Ref<Engine::GameObject> homeCanvas;
    // The game's interface object and the home screen; none: the scene goes without.
    Engine::Template uiManagerCanvasTemplate;
    Engine::Template homeCanvasTemplate;
    std::unique_ptr<GameStateMachine> gameStateMachine;
    Engine::Ref<VEDErire::Dispatcher> _dispatcher;
    std::string _gameScene;
    std::string localizationSuffix = "en";

    // The lane floor's surface and its dry and oiled end points.
    std::shared_ptr<Engine::PhysicMaterial> lane;
    std::shared_ptr<Engine::PhysicMaterial> lane20oil;
    std::shared_ptr<Engine::PhysicMaterial> lane100oil;
    // Recorder time at which the last live ball neared the end, and how long its rolling state
    // lasted after it reached the end.
    float replayTime = 0;
    float replayDurationAfterBallReachedEnd = 0;

    // 0 before the first ball of a frame, 1 before its second.
    uint32_t turn = 0;
    // Pins (0 to 9) knocked down by the last ball, and those already down when it started.
    std::vector<int32_t> fallenBowlsIndices;
    std::vector<int32_t> fallenBowlsIndicesAtTurnStart;

    int32_t _minGoldenBowlRounds = 1;
    int32_t _maxGoldenBowlRounds = 4;
    int32_t _minGoldenRounds = 2;
    int32_t _maxGoldenRounds = 9;
    std::vector<int32_t> _goldenRounds;
    // The lane oil in percent, 10 to 100.
    float oil = 0;

private:
    bool m_homeShown = false;
    bool m_started = false;
};

}  // namespace Bowling
