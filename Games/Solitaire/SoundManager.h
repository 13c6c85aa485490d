#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class AudioSource;
struct AudioClip;
}  // namespace Engine

namespace Solitaire {

// The two volumes the player sets, stored under the game's own prefix and read whenever the scene
// starts. A missing value reads as its default.
struct StoredVolumes {
    static constexpr const char* SOUND_VOLUME_KEY = "zUvSolitaire_sound_volume";
    static constexpr const char* MUSIC_VOLUME_KEY = "zUvSolitaire_music_volume";
    // Where earlier builds kept them; a value found there moves to its key once.
    static constexpr const char* OLD_SOUND_VOLUME_KEY = "Solitaire.zUvSolitaire_sound_volume";
    static constexpr const char* OLD_MUSIC_VOLUME_KEY = "Solitaire.zUvSolitaire_music_volume";
    static constexpr float DEFAULT_SOUND_VOLUME = 1.0f;
    static constexpr float DEFAULT_MUSIC_VOLUME = 0.5f;

    static float Music();
    static float Effects();
    static void SetMusic(float volume);
    static void SetEffects(float volume);
};

// Plays the game's clips on three sources: cards, effects and music. A new sound on a source cuts
// the one it was playing.
class SoundManager : public Engine::Behaviour {
public:
    // The placeholder tones the template's clips are made from.
    static constexpr const char* CLIPS_ASSET_PATH = "Games/Solitaire/Sounds.json";

    std::shared_ptr<Engine::AudioClip> _initialCardsSound;
    std::shared_ptr<Engine::AudioClip> _grabbedCardSound;
    std::shared_ptr<Engine::AudioClip> _drawOneCardSound;
    std::shared_ptr<Engine::AudioClip> _drawTwoCardsSound;
    std::shared_ptr<Engine::AudioClip> _drawThreeCardsSound;
    std::shared_ptr<Engine::AudioClip> _putGraveyardOnDeckSound;
    std::shared_ptr<Engine::AudioClip> _cardErrorSound;
    std::shared_ptr<Engine::AudioClip> _buttonClickSound;
    std::shared_ptr<Engine::AudioClip> _cardCompleteSound;
    std::shared_ptr<Engine::AudioClip> _gameOverScreenPointsSound;
    std::shared_ptr<Engine::AudioClip> _gameOverScreenTotalPointsSound;
    Engine::Ref<Engine::AudioSource> _musicAudioSource;
    Engine::Ref<Engine::AudioSource> _cardsAudioSource;
    Engine::Ref<Engine::AudioSource> _sfxAudioSource;

    void Start() override;

    void PlayInitialCardsSound();
    void PlayGrabbedCardSound();
    // 2 and 3 cards have their own sounds; any other count plays the one-card sound.
    void PlayTakeCardSound(int amountCards, float delay);
    void PlayPutGraveyardOnDeckSound();
    void PlayCardErrorSound();
    void PlayButtonClickSound();
    void PlayCardCompletedSound(float delay);
    void PlayPointsSound();
    void PlayTotalPointsSound();
    void StopMusic();

    // The clips of the tones file by name; empty (logged) when it is missing or unreadable.
    static std::map<std::string, std::shared_ptr<Engine::AudioClip>> LoadPlaceholderClips();
    static std::map<std::string, std::shared_ptr<Engine::AudioClip>> ParsePlaceholderClips(
        const std::string& text, const std::string& source);

    // The manager with its three sources and the placeholder tones, the music playing from the start.
    static Engine::Template PlaceholderTemplate();
};

}  // namespace Solitaire
