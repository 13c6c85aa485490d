#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class AudioSource;
class GameObject;
class Slider;
class Toggle;
}  // namespace Engine

namespace Sumtor {

// The settings menu's effects and music: a switch and a volume slider each, heard at once and
// stored when the menu closes.
class SoundSettingsPopup : public Engine::Behaviour {
public:
    static constexpr const char* PLAYER_PREFS_SOUND_VOLUME_STRING = "zUvsumtor_sound_volume";
    static constexpr const char* PLAYER_PREFS_MUSIC_VOLUME_STRING = "zUvsumtor_music_volume";
    static constexpr const char* PLAYER_PREFS_SOUND_ENABLED_STRING = "zUvsumtor_sound_enabled";
    static constexpr const char* PLAYER_PREFS_MUSIC_ENABLED_STRING = "zUvsumtor_music_enabled";
    static constexpr float DEFAULT_SFX_VOLUME = 1.0f;
    static constexpr float DEFAULT_MUSIC_VOLUME = 0.5f;
    // A switch turned on starts its slider here when the stored volume is below 0.
    static constexpr float SWITCHED_ON_VOLUME = 0.5f;

    Engine::Ref<Engine::AudioSource> _cardsSfxAudio;
    Engine::Ref<Engine::AudioSource> _sfxAudio;
    Engine::Ref<Engine::AudioSource> _combosAudio;
    Engine::Ref<Engine::AudioSource> _musicAudio;
    Engine::Ref<Engine::Toggle> _sfxToggle;
    Engine::Ref<Engine::Slider> _sfxSlider;
    Engine::Ref<Engine::Toggle> _musicToggle;
    Engine::Ref<Engine::Slider> _musicSlider;
    // The sliders' handles, shown only while their switch is on.
    Engine::Ref<Engine::GameObject> _sfxHandle;
    Engine::Ref<Engine::GameObject> _musicHandle;

    static float GetStoredSFXVolume();
    static float GetStoredMusicVolume();
    static bool GetStoredSFXEnabled();
    static bool GetStoredMusicEnabled();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnSFXToggleChangedValue();
    void OnMusicToggleChangedValue();
    // A sample of the effects at the new volume.
    void OnSoundSliderChangedValue();

private:
    void ApplyToggle(Engine::Toggle* toggle, Engine::Slider* slider, Engine::GameObject* handle,
                     float storedVolume, std::initializer_list<Engine::AudioSource*> sources);
};

}  // namespace Sumtor
