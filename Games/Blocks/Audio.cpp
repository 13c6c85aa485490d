/*
 * Plays the block puzzle's music and effects through two controllers that share the same clip
 * table, sound flags and stored effects volume. SoundController finds clips by path and gives
 * music and effects a channel each, replacing the channel's clip on every play. AudioController
 * holds ready-loaded board clips, starts the music through SoundController, and sends line breaks
 * to its second effects channel. BackgroundMusic runs a separate source that starts after a delay
 * and follows the music switch's event. Missing sources or clips make a play request do nothing.
 */
#include "Games/Blocks/Audio.h"

#include <functional>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Image.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/PrefsController.h"
#include "Games/Blocks/ProfileManager.h"
#include "Games/Blocks/UIControllerBase.h"
#include "Games/Kits/ToneClips.h"

namespace QNU {

using Engine::Preferences;

namespace {

// Never written, the effects volume reads 0 until the shell's set-up stores 1.
float StoredEffectsVolume() {
    return Preferences::GetFloat(UIControllerBase::EFFECTS_VOLUME_KEY, 0.0f);
}

// Null for a null object as well as for one without a source, so callers need a single check.
Engine::AudioSource* SourceOf(Engine::GameObject* go) {
    return go ? go->GetComponent<Engine::AudioSource>() : nullptr;
}

}  // namespace

std::shared_ptr<Engine::AudioClip> SoundController::LoadClip(const std::string& path) {
    // Loaded on the first call and kept for the rest of the process, so later lookups only search
    // the map.
    static const Kits::ToneClipMap clips = Kits::LoadToneClips(CLIPS_ASSET_PATH, "Blocks");
    auto found = clips.find(path);
    return found == clips.end() ? nullptr : found->second;
}

Engine::GameObject* SoundController::PlaceholderTemplate() {
    Engine::GameObject* root = Engine::GameObject::Create("SoundController");
    // The creation order matters: Start finds the channels by child index, music first, then the
    // two effect channels.
    for (const char* name : {"BGMManager", "SEManager", "SEManager2"})
        Engine::GameObject::Create(name, root->transform())->AddComponent<Engine::AudioSource>();
    if (Engine::Transform* music = root->transform()->GetChild(0))
        if (auto* source = music->gameObject()->GetComponent<Engine::AudioSource>()) source->loop = true;
    auto* sounds = root->AddComponent<SoundController>();
    // Set now too, so that the shell's volume reaches the music before the controller starts.
    sounds->BGMManager = root->transform()->GetChild(0)->gameObject();
    sounds->SEManager = root->transform()->GetChild(1)->gameObject();
    sounds->SEManager2 = root->transform()->GetChild(2)->gameObject();
    return root;
}

void SoundController::Awake() {
    if (_instance && _instance != this) {
        // A second controller removes itself with its whole object, and the first one stays the
        // instance.
        Engine::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void SoundController::Start() {
    Engine::Transform* t = transform();
    // A missing child gives a null channel, and playing on it then does nothing.
    auto child = [t](int i) -> Engine::GameObject* {
        return i < t->childCount() ? t->GetChild(i)->gameObject() : nullptr;
    };
    BGMManager = child(0);
    SEManager = child(1);
    SEManager2 = child(2);
}

void SoundController::OnDestroy() {
    // The check keeps a duplicate's destruction from clearing the instance that is still live.
    if (_instance == this) _instance = nullptr;
}

Engine::AudioSource* SoundController::Channel(const Engine::Ref<Engine::GameObject>& channel) const {
    return SourceOf(channel.Get());
}

// With music off or no channel this returns early and SOUND_CLIP keeps its old name. An unknown
// name leaves the channel without a clip, so nothing starts, but the name is still recorded.
void SoundController::PlayBGM(const std::string& filename) {
    Engine::AudioSource* music = Channel(BGMManager);
    if (!AppConfig::IS_MUSIC_ON || !music) return;
    music->clip = LoadClip(BGM_FOLDER + filename);
    if (music->clip) music->Play();
    AppConfig::SOUND_CLIP = filename;
}

// Each channel holds one clip, so a new effect replaces the previous one on that channel only. An
// unknown path returns before the source is touched, leaving its current clip in place.
void SoundController::PlayOn(const Engine::Ref<Engine::GameObject>& channel, const std::string& path) {
    Engine::AudioSource* source = Channel(channel);
    if (!AppConfig::IS_SOUND_ON || !source) return;
    std::shared_ptr<Engine::AudioClip> clip = LoadClip(path);
    if (!clip) return;
    // Read from the preferences at each play, so a changed setting is heard from the next effect
    // on.
    source->volume = StoredEffectsVolume();
    source->clip = std::move(clip);
    source->Play();
}

void SoundController::PlaySE(const std::string& filename) {
    PlayOn(SEManager, SE_FOLDER + filename);
}

void SoundController::PlaySE2(const std::string& filename) {
    PlayOn(SEManager2, SE_FOLDER + filename);
}

void SoundController::StopMusic(Engine::GameObject* go) {
    Engine::AudioSource* source = SourceOf(go);
    if (source && source->clip) source->Stop();
}

void SoundController::PauseAudio(Engine::GameObject* go) {
    Engine::AudioSource* source = SourceOf(go);
    if (source && source->clip) source->Pause();
}

void SoundController::ResumeAudio(Engine::GameObject* go) {
    Engine::AudioSource* source = SourceOf(go);
    if (source && source->clip) source->UnPause();
}

// Sets the live source only; nothing is stored here.
void SoundController::SetMusicVolume(float volume) {
    if (Engine::AudioSource* music = Channel(BGMManager)) music->volume = volume;
}

void SoundController::ShowSwitch(Engine::GameObject* go, bool on) const {
    if (Engine::Image* image = go ? go->GetComponent<Engine::Image>() : nullptr) image->SetColor(on ? colorOn : colorOff);
}

// Flips and stores the flag, then recolours the button. The flag is checked when an effect is
// about to start, so one already playing is not stopped here.
void SoundController::SetSound(Engine::GameObject* go) {
    AppConfig::IS_SOUND_ON = !AppConfig::IS_SOUND_ON;
    Preferences::SetInt(PrefsController::IS_SOUND, AppConfig::IS_SOUND_ON ? 1 : 0);
    ShowSwitch(go, AppConfig::IS_SOUND_ON);
}

void SoundController::SetMusic(Engine::GameObject* go) {
    // Flipped first because PlayBGM below returns at once while the flag is off.
    AppConfig::IS_MUSIC_ON = !AppConfig::IS_MUSIC_ON;
    Preferences::SetInt(PrefsController::IS_MUSIC, AppConfig::IS_MUSIC_ON ? 1 : 0);
    ShowSwitch(go, AppConfig::IS_MUSIC_ON);
    if (!AppConfig::IS_MUSIC_ON) {
        StopMusic(BGMManager.Get());
        return;
    }
    // Back to the beginning, so switching the music on does not continue from where it was
    // stopped.
    if (Engine::AudioSource* music = Channel(BGMManager)) music->SetTime(0);
    PlayBGM(GetBGM());
}

Engine::GameObject* AudioController::PlaceholderTemplate() {
    Engine::GameObject* root = Engine::GameObject::Create(SINGLETON_NAME);
    auto* audio = root->AddComponent<AudioController>();
    audio->audioSource = Engine::GameObject::Create("Effects", root->transform())->AddComponent<Engine::AudioSource>();
    audio->lowSoundSource = Engine::GameObject::Create("LowEffects", root->transform())->AddComponent<Engine::AudioSource>();
    // Clips are looked up once here and kept by the controller; a name the asset lacks leaves a
    // null clip, which the play methods skip.
    auto clip = [](const char* name) { return SoundController::LoadClip(std::string(SoundController::SE_FOLDER) + name); };
    audio->btnPressSound = clip("ButtonPress");
    audio->blockPickSound = clip("BlockPick");
    audio->blockPlaceSound = clip("BlockPlace1");
    audio->blockPlaceSound1 = clip("BlockPlace1");
    audio->blockPlaceSound2 = clip("BlockPlace2");
    audio->blockPlaceSound3 = clip("BlockPlace3");
    audio->blockPlaceSound4 = clip("BlockPlace4");
    audio->blockResetSound = clip("BlockReset");
    return root;
}

void AudioController::Start() {
    // Needs a SoundController that is already awake; without one the board starts with no music.
    if (SoundController* sounds = SoundController::Instance()) sounds->PlayBGM(SoundController::GetBGM());
}

void AudioController::SetSoundsVolume(float volume) {
    if (Engine::AudioSource* source = audioSource.Get()) source->volume = volume;
    if (Engine::AudioSource* source = lowSoundSource.Get()) source->volume = volume;
}

// Sets the source's volume from the stored setting first, unlike PlayOnce, which uses whatever
// volume the source already has.
void AudioController::PlayClip(const std::shared_ptr<Engine::AudioClip>& clip) {
    Engine::AudioSource* source = audioSource.Get();
    if (!AppConfig::IS_SOUND_ON || !source || !clip) return;
    source->volume = StoredEffectsVolume();
    source->PlayOneShot(clip);
}

void AudioController::PlayClipLow(const std::shared_ptr<Engine::AudioClip>& clip) {
    PlayClipLow(clip, lowAudioDefaultVolume);
}

void AudioController::PlayClipLow(const std::shared_ptr<Engine::AudioClip>& clip, float volume) {
    Engine::AudioSource* source = lowSoundSource.Get();
    if (!AppConfig::IS_SOUND_ON || !source || !clip) return;
    // The given volume scales the stored one: a stored 0.5 with the default 0.1 plays at 0.05.
    source->volume = StoredEffectsVolume() * volume;
    source->PlayOneShot(clip);
}

// The volume is the one last left on the source by SetSoundsVolume or PlayClip.
void AudioController::PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip) {
    Engine::AudioSource* source = audioSource.Get();
    if (!AppConfig::IS_SOUND_ON || !source || !clip) return;
    source->PlayOneShot(clip);
}

void AudioController::PlayButtonClickSound() {
    PlayOnce(btnPressSound);
}

void AudioController::PlayBlockShapePickSound() {
    PlayOnce(blockPickSound);
}

void AudioController::PlayBlockShapePlaceSound() {
    // Checked before the draw, so no random number is taken while sound is off.
    if (!AppConfig::IS_SOUND_ON) return;
    // The engine's own source: the match's seeded draws stay untouched.
    switch (Engine::Random::Range(0, 4)) {
        case 0:
            PlayOnce(blockPlaceSound1);
            break;
        case 1:
            PlayOnce(blockPlaceSound2);
            break;
        case 2:
            PlayOnce(blockPlaceSound3);
            break;
        // The draw excludes its upper bound, so this case is the 3 and the four clips are equally
        // likely.
        default:
            PlayOnce(blockPlaceSound4);
            break;
    }
}

void AudioController::PlayBlockShapeResetSound() {
    PlayOnce(blockResetSound);
}

// Only colours 3 and 5 have two sounds and look at r01: colour 3 with 1 gives "PandaRoll", with 0
// "Leaves". Any id outside 1 to 6, such as the initial 0, gets the default sound.
const char* AudioController::LineBreakSoundFor(int selectedBlockId, int r01) {
    switch (selectedBlockId) {
        case 1:
            return "Gorilla";
        case 2:
            return "Roar1";
        case 3:
            return r01 == 1 ? "PandaRoll" : "Leaves";
        case 4:
            return "ColdWind";
        case 5:
            return r01 == 1 ? "Wave" : "Whale";
        case 6:
            return "Frog1";
        default:
            return "FootStep2";
    }
}

void AudioController::PlayLineBreakSound(int lines) {
    (void)lines;
    if (!AppConfig::IS_SOUND_ON) return;
    const int id = GameData::SELECTED_BLOCK_ID;
    // Draws only for the two colours that have a choice; the others pass 0, which
    // LineBreakSoundFor ignores.
    const int r01 = id == 3 || id == 5 ? Engine::Random::Range(0, 2) : 0;
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySE2(LineBreakSoundFor(id, r01));
}

void BackgroundMusic::Awake() {
    // Found before the routine starts, since StartLater and the switch's listener both work on
    // this source.
    CurrentAudioSource = gameObject()->GetComponent<Engine::AudioSource>();
    StartRoutine(StartLater());
}

Engine::Routine BackgroundMusic::StartLater() {
    co_await Engine::WaitSeconds(1.0f);
    // Source and flag are read after the wait, so a source that has gone or music switched off
    // during that second is respected. A source that is already playing is left alone.
    Engine::AudioSource* source = CurrentAudioSource.Get();
    if (AppConfig::IS_MUSIC_ON && source && !source->isPlaying()) {
        source->clip = BGMusicMain;
        source->loop = true;
        if (source->clip) source->Play();
    }
}

void BackgroundMusic::OnEnable() {
    // Guards against a second subscription, which would overwrite _listener and leave the first
    // one impossible to remove.
    if (_listening) return;
    _listening = true;
    _listener = ProfileManager::OnMusicStatusChangedEvent.Add([this](bool on) {
        Engine::AudioSource* source = CurrentAudioSource.Get();
        if (!source) return;
        if (on) {
            if (!source->isPlaying()) {
                source->UnPause();
                // UnPause only continues a paused source; one still silent after it is started
                // from its clip. Before StartLater has set a clip there may be none, and then
                // nothing plays yet.
                if (!source->isPlaying() && source->clip) source->Play();
            }
        } else if (source->isPlaying()) {
            source->Pause();
        }
    });
}

void BackgroundMusic::OnDisable() {
    // The listener captures this component, so it has to be removed by its id before the component
    // goes away.
    if (_listening) ProfileManager::OnMusicStatusChangedEvent.Remove(_listener);
    _listening = false;
}

}  // namespace QNU
