#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
struct AudioClip;
class AudioSource;
class GameObject;
}  // namespace Engine

namespace Logic {

// The game's own sound: one looping music source and a pool of effect sources that grows to the
// most effects ever heard at once (two to begin with), routed through the mixer groups "Music"
// and "Sound", whose exposed volumes "MusicVolume" and "SoundVolume" hold decibels.
class AudioSourcesController : public Engine::Behaviour {
public:
    static constexpr const char* MUSIC_GROUP = "Music";
    static constexpr const char* SOUND_GROUP = "Sound";
    static constexpr const char* MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* SOUND_VOLUME = "SoundVolume";
    static constexpr const char* CLIPS_ASSET_PATH = "Games/LogicChallenge/Sounds.json";

    using Clip = std::shared_ptr<Engine::AudioClip>;

    Clip _mainMenuMusic;
    Clip _minigameMusic;
    Clip _clickMainMenuPlayButtonClip;
    Clip _clickPauseButtonClip;
    Clip _clickSettingsButtonClip;
    Clip _clickHelpButtonClip;
    Clip _clickMinigameBadgeClip;
    Clip _startStreakClip;
    Clip _endStreakClip;
    Clip _endMinigameClip;
    Clip _countdownClip;
    Clip _clickSubmitButtonClip;
    Clip _characterDiedClip;
    Clip _clickPinClip;
    Clip _streakParticlesClip;
    // Set: the countdown clip plays once when the countdown starts; clear: once per number shown.
    bool _countDownOnlyOneClip = false;

    // An object with the controller and the shipped tones as its clips.
    static AudioSourcesController* Create(Engine::Transform* parent = nullptr);

    void Awake() override;
    void Start() override;

    bool CountDownOnlyOneClip() const { return _countDownOnlyOneClip; }

    void PlayClickMainMenuPlayButton() { PlayClip(_clickMainMenuPlayButtonClip); }
    void PlayClickPauseButton() { PlayClip(_clickPauseButtonClip); }
    void PlayClickSettingsButton() { PlayClip(_clickSettingsButtonClip); }
    void PlayClickHelpButton() { PlayClip(_clickHelpButtonClip); }
    void PlayClickMinigameBadge() { PlayClip(_clickMinigameBadgeClip); }
    void PlayStartStreak() { PlayClip(_startStreakClip); }
    void PlayEndStreak() { PlayClip(_endStreakClip); }
    void PlayEndMinigame() { PlayClip(_endMinigameClip); }
    void PlayCountdown() { PlayClip(_countdownClip); }
    void PlayClickSubmitButton() { PlayClip(_clickSubmitButtonClip); }
    void PlayCharacterDied() { PlayClip(_characterDiedClip); }
    void PlayClickPin() { PlayClip(_clickPinClip); }
    void PlayStreakParticlesSound() { PlayClip(_streakParticlesClip); }

    // Once on a free effect source; a missing clip is silent and takes no source.
    void PlayClip(const Clip& clip);
    // One of them, picked by the engine's own random source (never the match's); its length in
    // seconds, 0 when there was nothing to play.
    float PlayRandomClipFromArray(const std::vector<Clip>& audioClips);
    // Every effect source stops; the music goes on.
    void StopAllSounds();
    void SwitchToMainMenuMusic() { SwitchMusic(_mainMenuMusic); }
    void SwitchToMinigameMusic() { SwitchMusic(_minigameMusic); }
    void StopMusic();
    // Decibels, to the mixer unchanged.
    void TurnMusicVolume(float volume);
    void TurnSoundVolume(float volume);

    Engine::AudioSource* MusicSource() const { return _musicSource.Get(); }
    const std::vector<Engine::Ref<Engine::AudioSource>>& SoundSources() const { return _soundSources; }

private:
    Engine::AudioSource* AddSoundSource();
    Engine::AudioSource* FreeSoundSource();
    void SwitchMusic(const Clip& clip);

    Engine::Ref<Engine::AudioSource> _musicSource;
    std::vector<Engine::Ref<Engine::AudioSource>> _soundSources;
};

}  // namespace Logic
