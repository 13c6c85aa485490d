#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Games/LogicChallenge/MinigameData.h"

namespace Logic {

class SaveManager;
class GameAudioManager;
class ParticlesManager;
class MinigameManager;
class PointsManager;
class CameraManager;
class LightsManager;

// The game's root object: when it starts it adds the managers to its own object, which then
// outlives the game's scene loads until DestroyMe.
class ManagerController : public Engine::Behaviour {
public:
    static constexpr float PLAY_TIME = 90.0f;
    static constexpr const char* NEXT_STEP = "NextStep";

    static ManagerController* Instance() { return _instance; }

    // The mini-games; the shipped asset unless the scene set a list before the controller starts.
    std::shared_ptr<MinigameDataList> _minigameDataList;
    // Loads the play or the tutorial scene once the managers exist; off where the scene around
    // the controller is built by hand.
    bool _loadScenes = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void DestroyMe();
    // The scene the entry goes on to: the tutorial stand-alone or when the platform chooses it,
    // else the play scene.
    static std::string ChooseScene();
    // The game's next scene: alone in a stand-alone run; with the platform, beside its scenes and
    // in place of the one being left.
    static void GoToScene(const std::string& scene, const std::string& leaving);

    MinigameDataList* GetMinigameDataList() const { return _minigameDataList.get(); }
    Logic::SaveManager* SaveManager() const { return _saveManager; }
    GameAudioManager* AudioManager() const { return _audioManager; }
    Logic::ParticlesManager* ParticlesManager() const { return _particlesManager; }
    Logic::MinigameManager* MinigameManager() const { return _minigameManager; }
    Logic::PointsManager* PointsManager() const { return _pointsManager; }
    Logic::CameraManager* CameraManager() const { return _cameraManager; }
    Logic::LightsManager* LightsManager() const { return _lightsManager; }

private:
    static inline ManagerController* _instance = nullptr;

    Logic::SaveManager* _saveManager = nullptr;
    GameAudioManager* _audioManager = nullptr;
    Logic::ParticlesManager* _particlesManager = nullptr;
    Logic::MinigameManager* _minigameManager = nullptr;
    Logic::PointsManager* _pointsManager = nullptr;
    Logic::CameraManager* _cameraManager = nullptr;
    Logic::LightsManager* _lightsManager = nullptr;
};

}  // namespace Logic
