#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/Solitaire/SoundManager.h"
#include "Games/Solitaire/TableContracts.h"

namespace Engine {
class AudioSource;
class Button;
class Slider;
class Text;
}  // namespace Engine

namespace Solitaire {

// A volume popup of its own: it previews the sliders' volumes while shown and stores them only when
// closed with its close button. The clock is not touched.
class SoundSettingsPopup : public Engine::Behaviour, public IGamePopup {
public:
    Engine::Ref<Engine::AudioSource> m_cardsSfxAudio;
    Engine::Ref<Engine::AudioSource> m_sfxAudio;
    Engine::Ref<Engine::AudioSource> m_musicAudio;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Slider> m_sfxSlider;
    Engine::Ref<Engine::Slider> m_musicSlider;
    static constexpr const char* SFX_VOLUME_KEY = StoredVolumes::SOUND_VOLUME_KEY;
    static constexpr const char* MUSIC_VOLUME_KEY = StoredVolumes::MUSIC_VOLUME_KEY;
    static constexpr float sc_fadeOutAnimationDuration = 0.5f;
    // The close button, bound to OnCloseButtonPressed when the popup wakes.
    Engine::Ref<Engine::Button> m_closeButton;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // IGamePopup.
    void Show() override;

    void Localize();
    void OnSoundSliderChangedValue();
    void OnCloseButtonPressed();
    void Hide();
    void FadeOut();
    static float GetStoredSFXVolume() { return StoredVolumes::Effects(); }
    static float GetStoredMusicVolume() { return StoredVolumes::Music(); }

    // Title, two sliders and CLOSE over a fading root, bound to the given manager's sources; built hidden.
    static Engine::Template PlaceholderTemplate(SoundManager* sounds = nullptr);

private:
    Engine::Routine FadeOutRoutine();
};

}  // namespace Solitaire
