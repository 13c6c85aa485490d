#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
struct AudioClip;
}

namespace Logic {

class AudioSourcesController;

// The facade the managers hold over the play scene's sound, which the match controller hands it
// when it wakes; every call goes on unchanged, and none does anything before then.
class GameAudioManager : public Engine::Behaviour {
public:
    Engine::Ref<Logic::AudioSourcesController> AudioSourcesController;

    bool CountDownOnlyOneClip() const;
    void TurnMusicVolume(float volume);
    void TurnSoundVolume(float volume);
    void PlayClickMainMenuPlayButton();
    void PlayClickPauseButton();
    void PlayClickSettingsButton();
    void PlayClickHelpButton();
    void PlayClickMinigameBadge();
    void PlayStartStreak();
    void PlayEndStreak();
    void PlayEndMinigame();
    void PlayCountdown();
    void PlayClickSubmitButton();
    void PlayCharacterDied();
    void PlayClickPin();
    void PlayStreakParticlesSound();
    float PlayRandomClipFromArray(const std::vector<std::shared_ptr<Engine::AudioClip>>& audioClips);
    void StopAllSounds();
    void SwitchToMainMenuMusic();
    void SwitchToMinigameMusic();
    void StopMusic();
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
