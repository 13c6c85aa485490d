#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Logic {

// The sounds of the match; they play once the game's audio is in (until then these are silent).
class GameAudioManager : public Engine::Behaviour {
public:
    void StopMusic() {}
    void StopAllSounds() {}
    void SwitchToMinigameMusic() {}
    void PlayEndMinigame() {}
    void PlayStartStreak() {}
    void PlayEndStreak() {}
    void PlayStreakParticlesSound() {}
    void PlayCountdown() {}
    void PlayClickMinigameBadge() {}
    void SwitchToMainMenuMusic() {}
    void PlayClickPauseButton() {}
    void PlayClickSubmitButton() {}
    void PlayClickHelpButton() {}
    void TurnMusicVolume(float) {}
    void TurnSoundVolume(float) {}
    // The countdown as one clip at its start rather than once per number.
    bool CountDownOnlyOneClip() const { return false; }
};

// The game-over effects; the play scene's effects register here once they exist.
class ParticlesManager : public Engine::Behaviour {
public:
    void PlayGameoverParticles() {}
    void StopGameoverParticles() {}
};

// The pull-the-pin puzzle has cameras of its own; every other mini-game uses the main one.
class CameraManager : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> mainCamera;
    Engine::Ref<Engine::GameObject> fluidCamera;
    Engine::Ref<Engine::GameObject> renderFluidCamera;

    void UseFluidCameras(bool value);
    bool UsesFluidCameras() const { return m_fluid; }

private:
    bool m_fluid = false;
};

class LightsManager : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> mainLight;
    Engine::Ref<Engine::GameObject> fluidsLight;

    void ActivateMainLight(bool value);
    void ActivateFluidsLight(bool value);
};

}  // namespace Logic
