/*
 * Plays the bowling game's music and effects from four lists of audio sources, one source per
 * sound. BuildBowlingSounds fills the lists, and a sound's enum value, cast to int, is its index
 * in its list. The public play and stop methods pick a list and go through PlayOnce, Loop or Stop,
 * which look the source up with At. Once started, the manager waits for the game scene if a
 * platform match needs it, then starts the looping ambience and applies the saved volumes.
 */
#include "Games/Bowling/SoundManager.h"

#include <exception>
#include <string>

#include "Code/Core/ZUVManager.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Bowling/BowlingKit.h"
#include "Games/Bowling/UIManager.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/ToneClips.h"

namespace Bowling {

namespace {

using Sources = std::vector<Engine::Ref<Engine::AudioSource>>;

// Gives null both for an index outside the list, which is logged, and for a reference whose source
// is gone, which is not, so callers must check the result.
Engine::AudioSource* At(const Sources& sources, int index) {
    if (index < 0 || index >= static_cast<int>(sources.size())) {
        Engine::Debug::LogError(SoundManager::OUT_OF_BOUNDS);
        return nullptr;
    }
    return sources[static_cast<std::size_t>(index)].Get();
}

// The platform's game scene, which the lane's music waits for in a platform match.
bool GameSceneLoaded() {
    VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
    // Without a manager or settings there is no scene to wait for, so the answer is true and the
    // music is not held back for ever.
    if (!manager || !manager->Settings()) return true;
    const std::string& scene = manager->Settings()->Value.GameScene;
    // An empty scene name counts as loaded for the same reason.
    return scene.empty() || Engine::SceneManager::GetSceneByName(scene) != nullptr;
}

}  // namespace

void SoundManager::Start() {
    StartRoutine(StartAmbience());
}

Engine::Routine SoundManager::StartAmbience() {
    // The wait applies only to a platform match outside the tutorial; otherwise the ambience
    // starts on the next frame.
    if (!VedErireAdapter::IsTutorial() && Kits::MatchPlatform::IsPresent())
        co_await Engine::WaitUntil{[] { return GameSceneLoaded(); }};
    co_await Engine::NextFrame{};
    Loop(musicSources, static_cast<int>(MusicSound::AmbientMusic1));
    Loop(sfxSources, static_cast<int>(SFXSound::AmbientSound));
    // Read after the waits, so a volume saved in the meantime is the one applied; with nothing
    // saved it is 1.
    SetMusicVolume(Engine::Preferences::GetFloat(UIManager::MUSIC_VOLUME_KEY, 1));
    SetEffectsVolume(Engine::Preferences::GetFloat(UIManager::SOUND_VOLUME_KEY, 1));
}

void SoundManager::OnDestroy() {
    StopAll();
}

// A source without a clip is skipped silently, and an exception from playback is logged here
// rather than reaching the game code that asked for the sound.
void SoundManager::PlayOnce(const Sources& sources, int index, float volume) {
    Engine::AudioSource* source = At(sources, index);
    if (!source || !source->clip) return;
    try {
        source->PlayOneShot(source->clip, volume);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("SoundManager Error: ") + e.what());
    }
}

// Safe to call repeatedly: a source already playing is not restarted.
void SoundManager::Loop(const Sources& sources, int index) {
    Engine::AudioSource* source = At(sources, index);
    if (!source || !source->clip) return;
    source->loop = true;
    if (!source->isPlaying()) source->Play();
}

void SoundManager::Stop(const Sources& sources, int index) {
    if (Engine::AudioSource* source = At(sources, index)) source->Stop();
}

void SoundManager::PlaySound(SFXSound sound, float volume) {
    PlayOnce(sfxSources, static_cast<int>(sound), volume);
}

void SoundManager::PlayBallSound(BallSound sound, float volume) {
    PlayOnce(ballSfxSources, static_cast<int>(sound), volume);
}

// With an effects volume of 0.5, a call at 0.8 plays at 0.4.
void SoundManager::PlayNativeSound(NativeBowlingSound sound, float volume) {
    // The crash sounds play outside the effects group: the effects volume is applied here.
    PlayOnce(nativeSfxSources, static_cast<int>(sound), volume * m_effectsVolume);
}

void SoundManager::PlayBallRollingOnFloor() {
    Loop(ballSfxSources, static_cast<int>(BallSound::BallRollingOnLane));
}

void SoundManager::PlayBallRollingOnGutter() {
    Loop(ballSfxSources, static_cast<int>(BallSound::BallRollingOnGutter));
}

void SoundManager::StopBallRollingOnFloor() {
    Stop(ballSfxSources, static_cast<int>(BallSound::BallRollingOnLane));
}

void SoundManager::StopBallRollingOnGutter() {
    Stop(ballSfxSources, static_cast<int>(BallSound::BallRollingOnGutter));
}

void SoundManager::PlayAmbientMusic() {
    Loop(musicSources, static_cast<int>(MusicSound::AmbientMusic1));
}

void SoundManager::SetMusicEnabled(bool enabled) {
    for (const auto& source : musicSources)
        if (Engine::AudioSource* s = source.Get()) s->mute = !enabled;
}

// Covers the native sources too, unlike SetEffectsVolume; muting leaves each source's volume as it
// was set.
void SoundManager::SetSoundEnabled(bool enabled) {
    for (const Sources* sources : {&sfxSources, &ballSfxSources, &nativeSfxSources})
        for (const auto& source : *sources)
            if (Engine::AudioSource* s = source.Get()) s->mute = !enabled;
}

void SoundManager::SetMusicVolume(float volume) {
    m_musicVolume = volume;
    for (const auto& source : musicSources)
        if (Engine::AudioSource* s = source.Get()) s->volume = volume;
}

// The native sources are left out because PlayNativeSound multiplies by the stored value, so a
// change reaches them with their next sound.
void SoundManager::SetEffectsVolume(float volume) {
    m_effectsVolume = volume;
    for (const Sources* sources : {&sfxSources, &ballSfxSources})
        for (const auto& source : *sources)
            if (Engine::AudioSource* s = source.Get()) s->volume = volume;
}

void SoundManager::StopAll() {
    for (const Sources* sources : {&musicSources, &sfxSources, &ballSfxSources, &nativeSfxSources})
        for (const auto& source : *sources)
            if (Engine::AudioSource* s = source.Get()) s->Stop();
}

SoundManager* BuildBowlingSounds(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("SoundManager", parent);
    // Inactive while the lists are filled, so that Start cannot run before the sources exist.
    root->SetActive(false);
    auto* sounds = root->AddComponent<SoundManager>();
    const Kits::ToneClipMap clips = Kits::LoadToneClips(SoundManager::CLIPS_ASSET_PATH, "Bowling");
    const auto add = [&](Sources& into, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            auto* source =
                Engine::GameObject::Create(name, root->transform())->AddComponent<Engine::AudioSource>();
            // A source is added even when its clip is not found; leaving it out would shift every
            // later sound to the wrong index.
            if (auto found = clips.find(name); found != clips.end()) source->clip = found->second;
            into.push_back(source);
        }
    };
    // The names in each list must keep the order of the matching enum's values, since position is
    // the only link between them.
    add(sounds->musicSources, {"AmbientMusic1"});
    add(sounds->sfxSources, {"ButtonClick", "ScorePoints", "RecordPoints", "BowlWithBowl1", "BowlWithBowl2",
                             "BowlWithFloor", "AmbientSound"});
    add(sounds->ballSfxSources,
        {"BallRollingOnLane", "BallRollingOnGutter", "BallHitWithBowl", "BallFallsToPitch"});
    add(sounds->nativeSfxSources,
        {"BallWith0To2Bowls", "BallWith2To5Bowls", "BallWith5To7Bowls", "BallWithLotsOfBowls", "BallGrabbing",
         "BallHitWithLane", "BallHitWithGutter"});
    root->SetActive(true);
    return sounds;
}

}  // namespace Bowling
