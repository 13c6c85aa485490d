/*
 * Keeps the menu's switches and sliders, the stored preferences and four audio sources in step.
 * Opening the menu loads the switches and, through ApplyToggle, the sliders; while it is open,
 * Update copies the sliders to the sources every frame; closing it writes switches and sliders
 * back. The static getters read the same preferences without needing a popup.
 */
#include "Games/Sumtor/SoundSettingsPopup.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Games/Sumtor/GameManager.h"

namespace Sumtor {

float SoundSettingsPopup::GetStoredSFXVolume() {
    return Engine::Preferences::GetFloat(PLAYER_PREFS_SOUND_VOLUME_STRING, DEFAULT_SFX_VOLUME);
}

float SoundSettingsPopup::GetStoredMusicVolume() {
    return Engine::Preferences::GetFloat(PLAYER_PREFS_MUSIC_VOLUME_STRING, DEFAULT_MUSIC_VOLUME);
}

// Only a stored 1 counts as on; with nothing stored the default of 1 makes it on.
bool SoundSettingsPopup::GetStoredSFXEnabled() {
    return Engine::Preferences::GetInt(PLAYER_PREFS_SOUND_ENABLED_STRING, 1) == 1;
}

bool SoundSettingsPopup::GetStoredMusicEnabled() {
    return Engine::Preferences::GetInt(PLAYER_PREFS_MUSIC_ENABLED_STRING, 1) == 1;
}

// The callbacks drop the event's value and read the widgets again. The music slider needs no
// listener, since Update picks up its value.
void SoundSettingsPopup::Awake() {
    if (Engine::Toggle* toggle = _sfxToggle.Get()) toggle->onValueChanged.Add([this](bool) { OnSFXToggleChangedValue(); });
    if (Engine::Toggle* toggle = _musicToggle.Get())
        toggle->onValueChanged.Add([this](bool) { OnMusicToggleChangedValue(); });
    if (Engine::Slider* slider = _sfxSlider.Get()) slider->onValueChanged.Add([this](float) { OnSoundSliderChangedValue(); });
}

// The switches are set silently and the handlers then called by hand, so slider and handle are
// refreshed even when a switch already had the stored state.
void SoundSettingsPopup::OnEnable() {
    if (Engine::Toggle* toggle = _sfxToggle.Get()) toggle->SetIsOnWithoutNotify(GetStoredSFXEnabled());
    if (Engine::Toggle* toggle = _musicToggle.Get()) toggle->SetIsOnWithoutNotify(GetStoredMusicEnabled());
    OnSFXToggleChangedValue();
    OnMusicToggleChangedValue();
}

// A missing toggle counts as off. Switched on with 0.8 stored, the slider goes to 0.8; with -1
// stored, to 0.5; switched off, to 0.
void SoundSettingsPopup::ApplyToggle(Engine::Toggle* toggle, Engine::Slider* slider, Engine::GameObject* handle,
                                     float storedVolume, std::initializer_list<Engine::AudioSource*> sources) {
    const bool on = toggle && toggle->isOn();
    // No sample sound: the switch, not the slider, moved.
    if (slider) slider->SetValueWithoutNotify(on ? (storedVolume >= 0.0f ? storedVolume : SWITCHED_ON_VOLUME) : 0.0f);
    // Silences the sources at once instead of at the next Update; raising them again is left to
    // Update.
    if (!on)
        for (Engine::AudioSource* source : sources)
            if (source) source->volume = 0.0f;
    if (handle) handle->SetActive(on);
}

void SoundSettingsPopup::OnSFXToggleChangedValue() {
    ApplyToggle(_sfxToggle.Get(), _sfxSlider.Get(), _sfxHandle.Get(), GetStoredSFXVolume(),
                {_cardsSfxAudio.Get(), _sfxAudio.Get(), _combosAudio.Get()});
}

void SoundSettingsPopup::OnMusicToggleChangedValue() {
    ApplyToggle(_musicToggle.Get(), _musicSlider.Get(), _musicHandle.Get(), GetStoredMusicVolume(),
                {_musicAudio.Get()});
}

void SoundSettingsPopup::Update() {
    const Engine::Toggle* sfxOn = _sfxToggle.Get();
    const Engine::Slider* sfx = _sfxSlider.Get();
    // A switch that is off or missing, or a missing slider, gives 0.
    const float effects = sfxOn && sfxOn->isOn() && sfx ? sfx->value() : 0.0f;
    for (Engine::AudioSource* source : {_cardsSfxAudio.Get(), _sfxAudio.Get(), _combosAudio.Get()})
        if (source) source->volume = effects;
    const Engine::Toggle* musicOn = _musicToggle.Get();
    const Engine::Slider* music = _musicSlider.Get();
    if (Engine::AudioSource* source = _musicAudio.Get())
        source->volume = musicOn && musicOn->isOn() && music ? music->value() : 0.0f;
}

// A widget that is missing leaves its preference as it was.
void SoundSettingsPopup::OnDisable() {
    if (const Engine::Slider* slider = _sfxSlider.Get())
        Engine::Preferences::SetFloat(PLAYER_PREFS_SOUND_VOLUME_STRING, slider->value());
    if (const Engine::Slider* slider = _musicSlider.Get())
        Engine::Preferences::SetFloat(PLAYER_PREFS_MUSIC_VOLUME_STRING, slider->value());
    if (const Engine::Toggle* toggle = _sfxToggle.Get())
        Engine::Preferences::SetInt(PLAYER_PREFS_SOUND_ENABLED_STRING, toggle->isOn() ? 1 : 0);
    if (const Engine::Toggle* toggle = _musicToggle.Get())
        Engine::Preferences::SetInt(PLAYER_PREFS_MUSIC_ENABLED_STRING, toggle->isOn() ? 1 : 0);
}

// Runs for the player's own moves of the slider, as ApplyToggle sets it without notifying. Nothing
// sounds without a manager or its sounds.
void SoundSettingsPopup::OnSoundSliderChangedValue() {
    GameManager* manager = GameManager::SharedManager();
    if (ISoundManager* sounds = manager ? manager->SoundManager() : nullptr) sounds->PlayInitialCardsSound();
}

}  // namespace Sumtor
