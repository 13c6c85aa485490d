#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/MinigameData.h"

namespace Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Engine

namespace Logic {

class FluidParticle;

// A level entry of the puzzle: its level templates, by name.
class MinigameInterstitialDificultyData : public MinigameDificultyData {
public:
    std::vector<std::string> Levels;

    int LevelCount() const { return static_cast<int>(Levels.size()); }
    // An empty template for an index out of range or an unknown name.
    Engine::Template GetLevel(int index) const;
};

// The root of a level: its water and the mini-game that made it.
class MinigameInterstitialLevel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _limitsReference;
    Engine::Ref<class MinigameInterstitial> _minigame;

    void Awake() override;
    void OnDestroy() override;

    void AddSpawnedParticle(FluidParticle* newParticle);
    bool IsAnyParticleMoving() const;
    const std::vector<Engine::Ref<FluidParticle>>& SpawnedParticles() const { return _spawnedParticles; }
    // Activate on every part of the level.
    void ActivateMechanics();
    // The box the level's parts lie in, in its own units around its origin.
    Engine::Vector2 Extent() const { return _extent; }
    void SetExtent(Engine::Vector2 extent) { _extent = extent; }

private:
    std::vector<Engine::Ref<FluidParticle>> _spawnedParticles;
    Engine::Vector2 _extent{11.5f, 15.0f};
    int _previousPositionPasses = 0;
};

// The pull-the-pin puzzle: a figure walks to the goal once the right pins are pulled; water, a
// rock or a fall kills it.
class MinigameInterstitial : public Minigame, public ILevelledMinigame, public IPinPuzzle {
public:
    static constexpr const char* TEMPLATE_NAME = "PullThePin";
    // The reference pixels the HUD keeps above and below the puzzle on the 1920 high screen.
    static constexpr float HUD_TOP = 300, HUD_BOTTOM = 200;

    int GetLevelIndex(MinigameDificultyData* dificultyData, int lastPlayedLevel) override;
    void SetUp(MinigameData* data, MinigameDificultyData* dificultyData) override;
    void OnStartMinigame() override;
    void OnEndMinigame() override;
    void OnResetMinigame() override;
    void HideAllExceptBackground() override;
    void Update() override;
    void OnDestroy() override;

    void OnCharacterDied(bool playDeathSound);
    void OnCharacterReachedGoal();
    // The pin whose head is under the pointer starts moving.
    void CheckPositionPin() override;
    // The water clip that played last, and how many did.
    const std::string& LastWaterSound() const { return _lastWaterSound; }
    int WaterSoundsPlayed() const { return _waterSoundsPlayed; }

    void ShowDificultyLevel(const std::string& text) { _dificultyText = text; }

    bool HasLost() const { return _hasLost; }
    bool HasWon() const { return _hasWon; }
    int SpawnedLevelIndex() const { return _spawnedLevelIndex; }
    MinigameInterstitialLevel* SpawnedLevel() const { return _spawnedLevel.Get(); }
    float TimeToPlayNextSound() const { return _timeToPlayNextSound; }

    // The seconds a water clip lasts, as no clip's length is known without audio.
    static constexpr float WATER_SOUND_SECONDS = 2.0f;

private:
    void SpawnLevel();
    void DestroyLevel();

    std::string _dificultyText;
    int _spawnedLevelIndex = -1;
    Engine::Ref<MinigameInterstitialLevel> _spawnedLevel;
    // The level's background kept at the end of the sequence.
    Engine::Ref<Engine::GameObject> _background;
    bool _hasLost = false;
    bool _hasWon = false;
    float _timeToPlayNextSound = 0;
    std::vector<std::string> _waterSounds;
    std::string _lastWaterSound;
    int _waterSoundsPlayed = 0;
};

// The fluid cameras under the parent (null: the scene's root): "FluidCamera", the orthographic
// camera the puzzle is seen and tapped through, and "RenderFluidCamera", which draws the water
// with its blur. Both start hidden; the camera manager shows them for the puzzle.
struct FluidCameras {
    Engine::GameObject* fluidCamera = nullptr;
    Engine::GameObject* renderFluidCamera = nullptr;
};
FluidCameras MakeFluidCameras(Engine::Transform* parent = nullptr);

// Frames a level's box (world units around the centre) in the screen's area below the HUD's top
// band and above its bottom one.
void FrameFluidCamera(Engine::Camera& camera, Engine::Vector2 center, Engine::Vector2 extent);

// The puzzle's template, its level templates and its data builder.
void RegisterPullThePin();

}  // namespace Logic
