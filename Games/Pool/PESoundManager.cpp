/*
 * Builds and plays the game's sounds through two singleton managers that share one object.
 * MakePoolSound loads clips by name and fills both managers while the object is inactive;
 * activating it runs their Awake, which creates the audio sources. PlayPoolEffect then sends
 * applause, bonus and trick requests to SoundManager and other names to PESoundManager. The on/off
 * switches come from PEGameSettings and the volumes from Preferences, where SoundManager writes
 * the defaults that PESoundManager::Play reads.
 */
#include "Games/Pool/PESoundManager.h"

#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/ToneClips.h"
#include "Games/Pool/Settings/PEGameSettings.h"
#include "Games/Pool/Settings/PoolPreferences.h"

namespace Pool {
namespace {

constexpr const char* CLIPS_ASSET_PATH = "Games/Pool/Sounds.json";
// The named effects the game asks for.
constexpr const char* EFFECTS[] = {"hit_1",       "foul",      "switch_0", "pocket_2",
                                   "board_hit_0", "collide_0", "click",    "reel_spin"};

// The function-local static loads the tone file on first use and keeps it for the rest of the run,
// so later lookups do not read it again.
const Kits::ToneClipMap& Tones() {
    static const Kits::ToneClipMap tones = Kits::LoadToneClips(CLIPS_ASSET_PATH, "Pool");
    return tones;
}

// An unknown name gives null, which MakePoolSound uses to leave an effect out of the list.
std::shared_ptr<Engine::AudioClip> Tone(const std::string& name) {
    const auto found = Tones().find(name);
    return found == Tones().end() ? nullptr : found->second;
}

Engine::AudioSource* NewSource(Engine::GameObject* go) {
    auto* source = go->AddComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    return source;
}

}  // namespace

bool SoundSwitchOn() {
    const PEGameSettings* settings = PEGameSettings::instance();
    return !settings || settings->sound();
}

// Each effect has a single source, so playing it again cuts off its own earlier run and starts
// from the beginning. Different effects can overlap.
void Sound::Play(float v) {
    if (!source) return;
    source->volume = v;
    source->Stop();
    source->Play();
}

void Sound::Stop() {
    if (source) source->Stop();
}

void Sound::Pause() {
    if (source) source->Pause();
}

void Sound::UnPause() {
    if (source) source->UnPause();
}

std::string Sound::name() const {
    return clip ? clip->name : std::string();
}

bool Sound::isPlaying() const {
    return source && source->isPlaying();
}

void PESoundManager::Awake() {
    if (s_instance && s_instance != this) {
        // Destroys the whole object, not just this component, so a second sound object takes its
        // SoundManager with it and the first one stays in charge.
        Engine::Destroy(gameObject());
        return;
    }
    s_instance = this;
    // Sources are made only for the sounds listed at this moment. One added later has no source,
    // and its Play returns without a sound.
    for (Sound& sound : sounds) {
        Engine::AudioSource* source = NewSource(gameObject());
        source->clip = sound.clip;
        source->volume = sound.volume;
        source->loop = sound.loop;
        sound.source = source;
    }
}

void PESoundManager::OnDestroy() {
    // The check matters when a duplicate is destroyed: without it, the surviving manager's pointer
    // would be cleared.
    if (s_instance == this) s_instance = nullptr;
}

// The first match wins. The pointer leads into the sounds vector, so it must not be kept across a
// change to that vector.
Sound* PESoundManager::FindMutable(const std::string& effect) {
    for (Sound& sound : sounds)
        if (sound.name() == effect) return &sound;
    return nullptr;
}

const Sound* PESoundManager::Find(const std::string& effect) const {
    for (const Sound& sound : sounds)
        if (sound.name() == effect) return &sound;
    return nullptr;
}

std::shared_ptr<Engine::AudioClip> PESoundManager::Clip(const std::string& effect) const {
    const Sound* sound = Find(effect);
    return sound ? sound->clip : nullptr;
}

void PESoundManager::Play(const std::string& effect, float /*volume*/) {
    // Read on every call, so a volume change reaches the next effect without notifying this
    // manager. Without a stored value effects play at volume 0; SoundManager::GetVolumenGuardado
    // stores 1 when the key is absent.
    const float volume = Engine::Preferences::GetFloat(PoolPreferences::EFFECTS_VOLUME, 0);
    if (!sound()) return;
    if (Sound* s = FindMutable(effect)) s->Play(volume);
}

void PESoundManager::Stop(const std::string& effect) {
    if (Sound* s = FindMutable(effect)) s->Stop();
}

void PESoundManager::Pause(const std::string& effect) {
    if (Sound* s = FindMutable(effect)) s->Pause();
}

// Despite the name, it acts on the "reel_spin" effect alone.
void PESoundManager::PauseAll(bool value) {
    if (value)
        Pause("reel_spin");
    else if (Sound* s = FindMutable("reel_spin"))
        s->UnPause();
}

void PESoundManager::PlayMusic(const std::string& name) {
    // Asking for the track already recorded does nothing, so it is not restarted. StopMusic clears
    // the name, after which the same track can be started again.
    if (!music() || name == _playingMusic) return;
    _playingMusic = name;
    // Music uses the sound's own volume, not the stored effects volume that Play applies.
    if (Sound* s = FindMutable(name)) s->Play(s->volume);
}

void PESoundManager::StopMusic() {
    Stop(_playingMusic);
    _playingMusic.clear();
}

bool PESoundManager::sound() const {
    return SoundSwitchOn();
}

void PESoundManager::SetSound(bool on) {
    if (PEGameSettings* settings = PEGameSettings::instance()) settings->SetSound(on);
}

bool PESoundManager::music() const {
    const PEGameSettings* settings = PEGameSettings::instance();
    return !settings || settings->music();
}

void PESoundManager::SetMusic(bool on) {
    if (PEGameSettings* settings = PEGameSettings::instance()) settings->SetMusic(on);
}

void SoundManager::Awake() {
    if (s_instance && s_instance != this) {
        Engine::Destroy(gameObject());
        return;
    }
    s_instance = this;
    if (!audiosource) audiosource = NewSource(gameObject());
    if (!principalMusic) principalMusic = NewSource(gameObject());
    if (!aplausoSource) aplausoSource = NewSource(gameObject());
    // Comes last because it writes the stored volumes into the sources created above.
    GetVolumenGuardado();
}

void SoundManager::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

// Defaults are written only when the key is absent, so a stored 0, as left by muting, survives a
// restart. On a first run music gets 0.1 and effects 1.
void SoundManager::GetVolumenGuardado() {
    if (!Engine::Preferences::HasKey(PoolPreferences::MUSIC_VOLUME))
        Engine::Preferences::SetFloat(PoolPreferences::MUSIC_VOLUME, MUSIC_DEFAULT);
    if (!Engine::Preferences::HasKey(PoolPreferences::EFFECTS_VOLUME))
        Engine::Preferences::SetFloat(PoolPreferences::EFFECTS_VOLUME, 1);
    volumenMusica = Engine::Preferences::GetFloat(PoolPreferences::MUSIC_VOLUME);
    volumenEfectos = Engine::Preferences::GetFloat(PoolPreferences::EFFECTS_VOLUME);
    if (audiosource) audiosource->volume = volumenEfectos;
    if (principalMusic) principalMusic->volume = volumenMusica;
}

void SoundManager::SetMusicVolume(float v) {
    Engine::Preferences::SetFloat(PoolPreferences::MUSIC_VOLUME, v);
    if (principalMusic) principalMusic->volume = v;
}

// Saving the value matters as much as setting the sources, because PESoundManager::Play takes its
// volume from the preference.
void SoundManager::SetEffectsVolume(float v) {
    Engine::Preferences::SetFloat(PoolPreferences::EFFECTS_VOLUME, v);
    if (audiosource) audiosource->volume = v;
    if (aplausoSource) aplausoSource->volume = v;
}

// The flag picks the channel: true for effects, false for music. Muting overwrites the stored
// volume with 0, so the earlier level is not remembered.
void SoundManager::MuteaMusica(bool efectos) {
    if (efectos) {
        Engine::Preferences::SetFloat(PoolPreferences::EFFECTS_VOLUME, 0);
        volumenEfectos = 0;
        if (audiosource) audiosource->volume = 0;
    } else {
        Engine::Preferences::SetFloat(PoolPreferences::MUSIC_VOLUME, 0);
        volumenMusica = 0;
        if (principalMusic) principalMusic->volume = 0;
    }
}

// Goes back to the fixed defaults, not to the level before muting: a music volume of 0.6 that was
// muted returns as 0.1. Unmuting music also restarts the gameplay song from its beginning, while
// effects return early and leave the music alone.
void SoundManager::DesMuteaMusica(bool efectos) {
    if (efectos) {
        Engine::Preferences::SetFloat(PoolPreferences::EFFECTS_VOLUME, 1);
        volumenEfectos = 1;
        if (audiosource) audiosource->volume = 1;
        return;
    }
    Engine::Preferences::SetFloat(PoolPreferences::MUSIC_VOLUME, MUSIC_DEFAULT);
    volumenMusica = MUSIC_DEFAULT;
    if (principalMusic) principalMusic->volume = MUSIC_DEFAULT;
    PlayPrincipalMusic();
}

void SoundManager::PlayPrincipalMusic() {
    if (audiosource) audiosource->Stop();
    if (!principalMusic) return;
    principalMusic->Stop();
    principalMusic->pitch = 1;
    principalMusic->clip = gameplaySong;
    principalMusic->loop = true;
    principalMusic->Play();
}

void SoundManager::PlayIntro() {
    if (audiosource) audiosource->Stop();
    if (!principalMusic) return;
    principalMusic->Stop();
    // Reloads the volumes, so the intro starts at the stored music level even if the source was
    // changed since.
    GetVolumenGuardado();
    principalMusic->pitch = 1;
    principalMusic->clip = intro;
    principalMusic->Play();
    principalMusic->loop = true;
}

void SoundManager::PlayIntroDelay(float d) {
    // Setting this object as the target ties the pending call to it, since the lambda holds a raw
    // this.
    Engine::Tween::DelayedCall(
        d, [this] { PlayIntro(); }, false)
        .SetTarget(this);
}

void SoundManager::PlayGameOver() {
    if (audiosource) audiosource->Stop();
    if (principalMusic) principalMusic->Stop();
    // Started after both stops; the other way round, stopping audiosource would cut off the
    // jingle.
    if (audiosource && gameOver) audiosource->PlayOneShot(gameOver);
}

void SoundManager::StopAllMusicAndSound() {
    if (principalMusic) principalMusic->Stop();
    if (audiosource) audiosource->Stop();
    if (aplausoSource) aplausoSource->Stop();
}

void SoundManager::PlaySoundFX(const std::shared_ptr<Engine::AudioClip>& clip, float volume) {
    Engine::Debug::Log("ABC volume: " + std::to_string(volume));
    if (SoundSwitchOn() && audiosource && clip) audiosource->PlayOneShot(clip, volume);
}

void SoundManager::PlayTrickyShot() {
    PlaySoundFX(trickySound, 1);
}

void SoundManager::PlayBonus() {
    // Half the effects source's volume is passed on, so a volume of 0.8 asks for 0.4. The 0.5
    // merely fills the argument, since PlaySoundFX plays nothing without that source.
    PlaySoundFX(bonus, audiosource ? audiosource->volume / 2 : 0.5f);
}

// The crowd preference is checked here and not in Aplaude, so a direct call to Aplaude ignores it.
void SoundManager::PlayAplauso() {
    if (Engine::Preferences::GetInt(PoolPreferences::CROWD, PoolPreferences::SWITCH_DEFAULT) == 1) Aplaude();
}

// Cycles through three clips. From a counter of 0, the first call makes it 1 and plays aplauso2;
// the second makes it 2, plays aplauso3 and resets it to -1; the third makes it 0 and plays
// aplauso1; the fourth is back at 1.
void SoundManager::Aplaude() {
    ++cuentaAplauso;
    if (!aplausoSource) return;
    Engine::AudioSource* crowd = aplausoSource.Get();
    // The previous fade may have left the source quiet, so each applause starts again at full
    // volume.
    crowd->volume = 1;
    if (cuentaAplauso == 1) {
        crowd->clip = aplauso2;
    } else if (cuentaAplauso != 0) {
        crowd->clip = aplauso3;
        cuentaAplauso = -1;
    } else {
        crowd->clip = aplauso1;
    }
    crowd->Stop();
    crowd->Play();
    // An earlier fade still running would pull the new applause down too soon, so it is killed
    // before the new six-second one starts.
    m_crowdFade.Kill();
    m_crowdFade = Engine::Tween::To(
        crowd, [crowd] { return crowd->volume; }, [crowd](float v) { crowd->volume = v; }, 0.0f,
        APPLAUSE_FADE);
}

void MakePoolSound(Engine::Transform* parent) {
    Engine::GameObject* go = Engine::GameObject::Create("SoundManager", parent);
    // Must stay inactive until the lists and clips are filled: PESoundManager::Awake makes a
    // source for each sound it finds, and would find none if it ran when the component was added.
    go->SetActive(false);
    auto* effects = go->AddComponent<PESoundManager>();
    for (const char* name : EFFECTS)
        if (auto clip = Tone(name)) effects->sounds.push_back({clip, false, nullptr, 1});
    auto* music = go->AddComponent<SoundManager>();
    music->gameplaySong = Tone("gameplay");
    music->gameOver = Tone("game_over");
    music->trickySound = Tone("tricky");
    music->bonus = Tone("bonus");
    music->intro = Tone("intro");
    music->aplauso1 = Tone("aplauso_1");
    music->aplauso2 = Tone("aplauso_2");
    music->aplauso3 = Tone("aplauso_3");
    go->SetActive(true);
}

void PlayPoolEffect(const std::string& name) {
    SoundManager* music = SoundManager::instance();
    if (name == "applause") {
        if (music) music->PlayAplauso();
    } else if (name == "bonus") {
        if (music) music->PlayBonus();
    } else if (name == "trick") {
        if (music) music->PlayTrickyShot();
    } else if (PESoundManager* effects = PESoundManager::instance()) {
        effects->Play(name);
    }
}

std::shared_ptr<Engine::AudioClip> BallClickClip() {
    return Tone("ball_click");
}

}  // namespace Pool
