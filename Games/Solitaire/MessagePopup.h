#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/Solitaire/SoundManager.h"
#include "Games/Solitaire/TableContracts.h"

namespace Engine {
class AudioSource;
}
namespace VEDErire {
class GamePausePopUp;
}

namespace Solitaire {

// The game's side of the platform's shared pause popup: its texts, its actions, the two volume
// sliders, and a half-second fade on closing after which the match goes on or ends.
class MessagePopup : public Engine::Behaviour, public IGamePopup {
public:
    static constexpr float FADE_OUT_ANIMATION_TIME = 0.5f;

    Engine::Ref<Engine::AudioSource> m_cardsSfxAudio;
    Engine::Ref<Engine::AudioSource> m_sfxAudio;
    Engine::Ref<Engine::AudioSource> m_musicAudio;
    static constexpr const char* SFX_VOLUME_KEY = StoredVolumes::SOUND_VOLUME_KEY;
    static constexpr const char* MUSIC_VOLUME_KEY = StoredVolumes::MUSIC_VOLUME_KEY;
    Engine::Ref<VEDErire::GamePausePopUp> _pausePopup;

    void Awake() override;

    // IGamePopup: the popup appears; the game manager stops the clock.
    void Show() override;

    void ConfigurePausePopUp();
    static float GetStoredMusicVolume() { return StoredVolumes::Music(); }
    static float GetStoredSFXVolume() { return StoredVolumes::Effects(); }

    void OnContinueGameButtonPressed();
    void OnConfirmLeavingGameButtonPressed();
    void Hide(bool _isLeavingGame);
    void OnSoundSliderChangedValue(float value);
    void OnEffectsSliderChangedValue(float value);
    void FadeOut(bool _isLeavingGame);

    // The shared pause popup under a fading root, bound to the given manager's sources; built hidden.
    static Engine::Template PlaceholderTemplate(SoundManager* sounds = nullptr);

private:
    Engine::Routine FadeOutRoutine(bool isLeavingGame);
};

}  // namespace Solitaire
