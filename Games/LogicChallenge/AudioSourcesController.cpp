/*
 * Plays the game's music on one looping source and its effects on a pool of sources that are
 * reused once they fall silent. Create loads the clips and hands them to a new controller, Awake
 * sets up the mixer groups and the sources, and Start begins the menu music. Effects go through
 * PlayClip, which asks the pool for a free source, while music changes go through SwitchMusic.
 * Volumes are set on the shared mixer, not on single sources.
 */
#include "Games/LogicChallenge/AudioSourcesController.h"

#include <string>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Games/Kits/ToneClips.h"

namespace Logic {

namespace {

// The groups and their exposed volumes, made once for the app's mixer.
void EnsureMixerGroups() {
    Engine::AudioMixer& mixer = Engine::AudioMixer::Get();
    const std::pair<const char*, const char*> groups[] = {
        {AudioSourcesController::MUSIC_GROUP, AudioSourcesController::MUSIC_VOLUME},
        {AudioSourcesController::SOUND_GROUP, AudioSourcesController::SOUND_VOLUME}};
    for (const auto& [group, parameter] : groups) {
        // A later controller finds the groups already there and leaves them and their volumes
        // alone.
        if (mixer.HasGroup(group)) continue;
        mixer.AddGroup(group);
        mixer.ExposeVolume(group, parameter);
    }
}

}  // namespace

AudioSourcesController* AudioSourcesController::Create(Engine::Transform* parent) {
    const Kits::ToneClipMap tones = Kits::LoadToneClips(CLIPS_ASSET_PATH, "Logic");
    // A name without a tone yields null, which PlayClip and SwitchMusic both accept as silence.
    auto tone = [&tones](const char* name) -> Clip {
        auto found = tones.find(name);
        return found == tones.end() ? nullptr : found->second;
    };
    Engine::GameObject* object = Engine::GameObject::Create("AudioSourcesController", parent);
    auto* audio = object->AddComponent<AudioSourcesController>();
    // The clips are assigned after AddComponent, so Awake must not rely on them; Start is the
    // first to use one.
    audio->_mainMenuMusic = tone("MainMenuMusic");
    audio->_minigameMusic = tone("MinigameMusic");
    audio->_clickMainMenuPlayButtonClip = tone("ClickMainMenuPlayButton");
    audio->_clickPauseButtonClip = tone("ClickPauseButton");
    audio->_clickSettingsButtonClip = tone("ClickSettingsButton");
    audio->_clickHelpButtonClip = tone("ClickHelpButton");
    audio->_clickMinigameBadgeClip = tone("ClickMinigameBadge");
    audio->_startStreakClip = tone("StartStreak");
    audio->_endStreakClip = tone("EndStreak");
    audio->_endMinigameClip = tone("EndMinigame");
    audio->_countdownClip = tone("Countdown");
    audio->_clickSubmitButtonClip = tone("ClickSubmitButton");
    audio->_characterDiedClip = tone("CharacterDied");
    audio->_clickPinClip = tone("ClickPin");
    audio->_streakParticlesClip = tone("StreakParticles");
    return audio;
}

void AudioSourcesController::Awake() {
    EnsureMixerGroups();
    Engine::AudioSource* music = gameObject()->AddComponent<Engine::AudioSource>();
    music->playOnAwake = false;
    music->loop = true;
    music->outputGroup = MUSIC_GROUP;
    _musicSource = music;
    _soundSources.reserve(2);
    AddSoundSource();
    AddSoundSource();
}

void AudioSourcesController::Start() {
    SwitchToMainMenuMusic();
}

Engine::AudioSource* AudioSourcesController::AddSoundSource() {
    Engine::AudioSource* source = gameObject()->AddComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    // A looping effect would never finish, and its source would never return to the pool.
    source->loop = false;
    source->outputGroup = SOUND_GROUP;
    _soundSources.emplace_back(source);
    return source;
}

// Takes the first idle source or adds one that stays in the pool: with two effects sounding, a
// third makes a third source. A scheduled source is not playing yet but counts as busy, or its
// pending clip would be replaced.
Engine::AudioSource* AudioSourcesController::FreeSoundSource() {
    for (const auto& source : _soundSources)
        if (source && !source->isPlaying() && !source->isScheduled()) return source.Get();
    return AddSoundSource();
}

void AudioSourcesController::PlayClip(const Clip& clip) {
    if (!clip) return;
    Engine::AudioSource* source = FreeSoundSource();
    source->clip = clip;
    source->Play();
}

float AudioSourcesController::PlayRandomClipFromArray(const std::vector<Clip>& audioClips) {
    if (audioClips.empty()) return 0;
    // The upper bound is exclusive: three clips give index 0, 1 or 2. A null entry can be picked;
    // it is silent and returns 0.
    const Clip& clip = audioClips[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(audioClips.size())))];
    PlayClip(clip);
    return clip ? clip->length : 0;
}

void AudioSourcesController::StopAllSounds() {
    for (const auto& source : _soundSources)
        if (source) source->Stop();
}

// A null clip leaves the music stopped, and asking for the current clip starts it again from the
// beginning.
void AudioSourcesController::SwitchMusic(const Clip& clip) {
    Engine::AudioSource* music = _musicSource.Get();
    if (!music) return;
    music->Stop();
    music->clip = clip;
    if (clip) music->Play();
}

void AudioSourcesController::StopMusic() {
    if (Engine::AudioSource* music = _musicSource.Get()) music->Stop();
}

void AudioSourcesController::TurnMusicVolume(float volume) {
    Engine::AudioMixer::Get().SetFloat(MUSIC_VOLUME, volume);
}

void AudioSourcesController::TurnSoundVolume(float volume) {
    Engine::AudioMixer::Get().SetFloat(SOUND_VOLUME, volume);
}

}  // namespace Logic
