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

namespace Solitaire {

namespace {

// One placeholder sound: its notes one after the other, each a sine that fades out.
struct ToneClip {
    std::string name;
    std::vector<float> notes;
    float noteLength = 0.1f;
    bool loop = false;
    float gain = 0.3f;
    ZUV_RECORD(ToneClip, name, notes, noteLength, loop, gain)
};

struct ToneClips {
    int frequency = 22050;
    std::vector<ToneClip> clips;
    ZUV_RECORD(ToneClips, frequency, clips)
};

constexpr float MAX_NOTE_LENGTH = 5.0f;
constexpr int MIN_FREQUENCY = 8000;
constexpr int MAX_FREQUENCY = 48000;

std::shared_ptr<Engine::AudioClip> Synthesize(const ToneClip& tone, int frequency) {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = tone.name;
    clip->frequency = frequency;
    const int perNote = static_cast<int>(tone.noteLength * static_cast<float>(frequency));
    clip->samples.reserve(static_cast<std::size_t>(perNote) * tone.notes.size());
    for (float note : tone.notes) {
        for (int i = 0; i < perNote; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frequency);
            const float envelope = 1.0f - static_cast<float>(i) / static_cast<float>(perNote);
            clip->samples.push_back(tone.gain * envelope *
                                    std::sin(2.0f * std::numbers::pi_v<float> * note * t));
        }
    }
    clip->length = static_cast<float>(clip->samples.size()) / static_cast<float>(frequency);
    return clip;
}

void PlayOn(const Engine::Ref<Engine::AudioSource>& source, const std::shared_ptr<Engine::AudioClip>& clip,
            float delay = 0) {
    Engine::AudioSource* audio = source.Get();
    if (!audio) return;
    audio->clip = clip;
    if (delay > 0)
        audio->PlayDelayed(delay);
    else
        audio->Play();
}

}  // namespace

namespace {

// A volume stored under the old key and not yet under its own is moved, so an update loses nothing.
float ReadVolume(const char* key, const char* oldKey, float defaultVolume) {
    if (!Engine::Preferences::HasKey(key) && Engine::Preferences::HasKey(oldKey)) {
        Engine::Preferences::SetFloat(key, Engine::Preferences::GetFloat(oldKey, defaultVolume));
        Engine::Preferences::DeleteKey(oldKey);
    }
    return Engine::Preferences::GetFloat(key, defaultVolume);
}

}  // namespace

float StoredVolumes::Music() {
    return ReadVolume(MUSIC_VOLUME_KEY, OLD_MUSIC_VOLUME_KEY, DEFAULT_MUSIC_VOLUME);
}

float StoredVolumes::Effects() {
    return ReadVolume(SOUND_VOLUME_KEY, OLD_SOUND_VOLUME_KEY, DEFAULT_SOUND_VOLUME);
}

void StoredVolumes::SetMusic(float volume) {
    Engine::Preferences::SetFloat(MUSIC_VOLUME_KEY, volume);
}

void StoredVolumes::SetEffects(float volume) {
    Engine::Preferences::SetFloat(SOUND_VOLUME_KEY, volume);
}

void SoundManager::Start() {
    const float effects = StoredVolumes::Effects();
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

void SoundManager::StopMusic() {
    if (Engine::AudioSource* music = _musicAudioSource.Get()) music->Stop();
}

std::map<std::string, std::shared_ptr<Engine::AudioClip>> SoundManager::ParsePlaceholderClips(
    const std::string& text, const std::string& source) {
    std::string error;
    std::optional<ToneClips> tones = Engine::Json::FromJson<ToneClips>(text, &error);
    if (!tones) {
        Engine::Debug::LogError("Solitaire: the sounds " + source + " cannot be read (" + error +
                                "); the game plays silent");
        return {};
    }
    if (tones->frequency < MIN_FREQUENCY || tones->frequency > MAX_FREQUENCY) {
        Engine::Debug::LogError("Solitaire: the sounds " + source + " ask for a sample rate out of range");
        return {};
    }
    std::map<std::string, std::shared_ptr<Engine::AudioClip>> clips;
    for (const ToneClip& tone : tones->clips) {
        if (tone.name.empty() || !(tone.noteLength > 0) || tone.noteLength > MAX_NOTE_LENGTH) {
            Engine::Debug::LogError("Solitaire: the sound \"" + tone.name + "\" of " + source +
                                    " has no name or a note length out of range; left out");
            continue;
        }
        clips[tone.name] = Synthesize(tone, tones->frequency);
    }
    return clips;
}

std::map<std::string, std::shared_ptr<Engine::AudioClip>> SoundManager::LoadPlaceholderClips() {
    std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(CLIPS_ASSET_PATH);
    if (!text) {
        Engine::Debug::LogError(std::string("Solitaire: the sounds ") + CLIPS_ASSET_PATH +
                                " are missing; the game plays silent");
        return {};
    }
    return ParsePlaceholderClips(*text, CLIPS_ASSET_PATH);
}

Engine::Template SoundManager::PlaceholderTemplate() {
    return Engine::Template("SoundManager", [](Engine::GameObject& root) {
        root.SetActive(false);
        auto clips = LoadPlaceholderClips();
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
        root.SetActive(true);
    });
}

}  // namespace Solitaire
