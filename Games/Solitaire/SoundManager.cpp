/*
 * Holds the player's two volumes and plays the Solitaire sounds through three audio sources.
 * Volumes are read from the preferences, first moving a value found only under an old key, and
 * Start copies them onto the sources. Most play methods hand a source and a clip to PlayOn, so the
 * source chosen decides which sounds cut one another. PlaceholderTemplate builds the whole object
 * in code, wiring clips and sources before it is switched on.
 */
#include "Games/Solitaire/SoundManager.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/ToneClips.h"

namespace Solitaire {

using Kits::PlayOn;

namespace {

// A volume stored under the old key and not yet under its own is moved, so an update loses nothing.
float ReadVolume(const char* key, const char* oldKey, float defaultVolume) {
    // The old key counts only while the new one is absent. With 0.3 under the old key alone, 0.3
    // is written to the new key, the old key is deleted and 0.3 is returned. If both exist, the
    // new one wins and the old one stays untouched.
    if (!Engine::Preferences::HasKey(key) && Engine::Preferences::HasKey(oldKey)) {
        Engine::Preferences::SetFloat(key, Engine::Preferences::GetFloat(oldKey, defaultVolume));
        Engine::Preferences::DeleteKey(oldKey);
    }
    // With neither key stored this gives the default and writes nothing, so a later change of the
    // default still reaches players who never set a volume.
    return Engine::Preferences::GetFloat(key, defaultVolume);
}

}  // namespace

float StoredVolumes::Music() {
    return ReadVolume(MUSIC_VOLUME_KEY, OLD_MUSIC_VOLUME_KEY, DEFAULT_MUSIC_VOLUME);
}

float StoredVolumes::Effects() {
    return ReadVolume(SOUND_VOLUME_KEY, OLD_SOUND_VOLUME_KEY, DEFAULT_SOUND_VOLUME);
}

// Writes the new key only. From then on ReadVolume ignores a value left under the old key. The
// volume is stored as given, without clamping.
void StoredVolumes::SetMusic(float volume) {
    Engine::Preferences::SetFloat(MUSIC_VOLUME_KEY, volume);
}

void StoredVolumes::SetEffects(float volume) {
    Engine::Preferences::SetFloat(SOUND_VOLUME_KEY, volume);
}

void SoundManager::Start() {
    const float effects = StoredVolumes::Effects();
    // Cards and effects share one stored volume. A source that is not set is skipped, here and in
    // the methods that use a source directly.
    if (Engine::AudioSource* cards = _cardsAudioSource.Get()) cards->volume = effects;
    if (Engine::AudioSource* sfx = _sfxAudioSource.Get()) sfx->volume = effects;
    if (Engine::AudioSource* music = _musicAudioSource.Get()) music->volume = StoredVolumes::Music();
}

void SoundManager::PlayInitialCardsSound() {
    PlayOn(_cardsAudioSource, _initialCardsSound);
}

void SoundManager::PlayGrabbedCardSound() {
    PlayOn(_cardsAudioSource, _grabbedCardSound);
}

void SoundManager::PlayTakeCardSound(int amountCards, float delay) {
    // The reference binds straight to one of the three members, so no shared pointer is copied. A
    // count of 0 or 5 falls through to the one-card clip.
    const std::shared_ptr<Engine::AudioClip>& clip = amountCards == 2   ? _drawTwoCardsSound
                                                     : amountCards == 3 ? _drawThreeCardsSound
                                                                        : _drawOneCardSound;
    PlayOn(_cardsAudioSource, clip, delay);
}

void SoundManager::PlayPutGraveyardOnDeckSound() {
    PlayOn(_cardsAudioSource, _putGraveyardOnDeckSound);
}

void SoundManager::PlayCardErrorSound() {
    PlayOn(_cardsAudioSource, _cardErrorSound);
}

void SoundManager::PlayButtonClickSound() {
    PlayOn(_sfxAudioSource, _buttonClickSound);
}

void SoundManager::PlayCardCompletedSound(float delay) {
    if (Engine::AudioSource* sfx = _sfxAudioSource.Get()) {
        // The clip must be on the source before PlayDelayed, which takes only the delay.
        sfx->clip = _cardCompleteSound;
        sfx->PlayDelayed(delay);
    }
}

void SoundManager::PlayPointsSound() {
    PlayOn(_sfxAudioSource, _gameOverScreenPointsSound);
}

void SoundManager::PlayTotalPointsSound() {
    PlayOn(_sfxAudioSource, _gameOverScreenTotalPointsSound);
}

// No method of this class starts the music again after this.
void SoundManager::StopMusic() {
    if (Engine::AudioSource* music = _musicAudioSource.Get()) music->Stop();
}

std::map<std::string, std::shared_ptr<Engine::AudioClip>> SoundManager::ParsePlaceholderClips(
    const std::string& text, const std::string& source) {
    return Kits::ParseToneClips(text, source, "Solitaire");
}

std::map<std::string, std::shared_ptr<Engine::AudioClip>> SoundManager::LoadPlaceholderClips() {
    return Kits::LoadToneClips(CLIPS_ASSET_PATH, "Solitaire");
}

Engine::Template SoundManager::PlaceholderTemplate() {
    return Engine::Template("SoundManager", [](Engine::GameObject& root) {
        // The root stays inactive while it is built, so the music source does not wake before it
        // has its clip and volume.
        root.SetActive(false);
        auto clips = LoadPlaceholderClips();
        // A name missing from the tones file gives a null clip. Using find keeps the map from
        // gaining an empty entry, as indexing would.
        auto clip = [&clips](const char* name) {
            auto found = clips.find(name);
            return found == clips.end() ? nullptr : found->second;
        };
        auto* sounds = root.AddComponent<SoundManager>();
        auto source = [&root](const char* name) {
            Engine::GameObject* go = Engine::GameObject::Create(name, root.transform());
            return go->AddComponent<Engine::AudioSource>();
        };
        Engine::AudioSource* music = source("MusicSource");
        music->clip = clip("Music");
        music->loop = true;
        music->playOnAwake = true;
        // Set here as well as in Start, so the music already has the stored volume when activation
        // starts it. The other two sources get theirs in Start.
        music->volume = StoredVolumes::Music();
        sounds->_musicAudioSource = music;
        sounds->_cardsAudioSource = source("CardsSource");
        sounds->_sfxAudioSource = source("SfxSource");

        sounds->_initialCardsSound = clip("InitialCards");
        sounds->_grabbedCardSound = clip("GrabbedCard");
        sounds->_drawOneCardSound = clip("DrawOneCard");
        sounds->_drawTwoCardsSound = clip("DrawTwoCards");
        sounds->_drawThreeCardsSound = clip("DrawThreeCards");
        sounds->_putGraveyardOnDeckSound = clip("PutGraveyardOnDeck");
        sounds->_cardErrorSound = clip("CardError");
        sounds->_buttonClickSound = clip("ButtonClick");
        sounds->_cardCompleteSound = clip("CardComplete");
        sounds->_gameOverScreenPointsSound = clip("GameOverPoints");
        sounds->_gameOverScreenTotalPointsSound = clip("GameOverTotalPoints");
        // Must come last: it wakes the finished object, and with it the music.
        root.SetActive(true);
    });
}

}  // namespace Solitaire
