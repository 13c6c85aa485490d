/*
 * Plays a kitchen's sounds by name, through one audio source per event. Load reads the events,
 * which must be in audioEvents before Awake builds their sources; later calls find an event by
 * name and act on its source. Looping events count their plays, so several users can share one
 * loop. The volume combines the event's own level with the player's saved setting.
 */
#include "Games/Cooking/Audio/AudioManager.h"

#include <map>
#include <memory>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/ToneClips.h"

namespace Cooking {

namespace {

// A sound the tone file lacks still plays, silent, under its name.
std::shared_ptr<Engine::AudioClip> Clip(const std::string& name) {
    // A function-local static: the tone file is loaded on the first call and the map is reused by
    // later ones.
    static const Kits::ToneClipMap tones = Kits::LoadToneClips(AudioEventList::CLIPS_ASSET_PATH, "Cooking");
    // An empty name means no clip at all, unlike an unknown name, which gets a silent one.
    if (name.empty()) return nullptr;
    if (auto found = tones.find(name); found != tones.end()) return found->second;
    auto silent = std::make_shared<Engine::AudioClip>();
    silent->name = name;
    return silent;
}

void NotFound(const std::string& name) {
    Engine::Debug::LogError("SoundEvent '" + name + "' not found!");
}

}  // namespace

bool AudioEvent::IsPlaying() const {
    const Engine::AudioSource* player = source.Get();
    return player && player->isPlaying();
}

std::vector<AudioEvent> AudioEventList::Load() {
    const std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(ASSET_PATH);
    if (!text) {
        Engine::Debug::LogError(std::string("Cooking: the sound events ") + ASSET_PATH + " are missing");
        return {};
    }
    std::string error;
    std::optional<AudioEventList> list = Engine::Json::FromJson<AudioEventList>(*text, &error);
    if (!list) {
        Engine::Debug::LogError(std::string("Cooking: the sound events ") + ASSET_PATH +
                                " are unreadable: " + error);
        return {};
    }
    return std::move(list->events);
}

void AudioManager::Awake() {
    if (AudioManager* existing = Instance(); existing && existing != this) {
        Engine::Destroy(gameObject());
        return;
    }
    for (AudioEvent& ev : audioEvents) {
        auto* player = gameObject()->AddComponent<Engine::AudioSource>();
        player->playOnAwake = false;
        player->clip = Clip(ev.clip);
        player->volume = ev.volume;
        player->loop = ev.loop;
        ev.source = player;
    }
    // Runs after the loop because UpdateSoundVolume skips events without a source. It replaces the
    // raw event volumes with ones scaled by the saved settings.
    UpdateAllVolumes();
}

void AudioManager::PlaySound(const std::string& name) {
    if (AudioManager* manager = Instance()) manager->Play(name);
}

void AudioManager::StopSound(const std::string& name) {
    if (AudioManager* manager = Instance()) manager->Stop(name);
}

void AudioManager::StopAllSounds() {
    if (AudioManager* manager = Instance()) manager->StopAll();
}

void AudioManager::SetLoopSoundsVolume(float volume) {
    if (AudioManager* manager = Instance()) manager->SetLoopSoundsVolumes(volume);
}

void AudioManager::SetLoopSoundsPitch(float pitch) {
    if (AudioManager* manager = Instance()) manager->SetLoopSoundsPitches(pitch);
}

// The pointer leads into audioEvents, so it must not be kept across a change to that vector.
AudioEvent* AudioManager::Find(const std::string& name) {
    for (AudioEvent& ev : audioEvents)
        if (ev.name == name) return &ev;
    return nullptr;
}

void AudioManager::Play(const std::string& name) {
    if (name.empty()) return;
    AudioEvent* ev = Find(name);
    if (!ev) {
        NotFound(name);
        return;
    }
    Engine::AudioSource* player = ev->source.Get();
    // The draw is taken before the player is tested, so a lost source does not shift the later
    // draws of the match.
    if (!ev->extraClips.empty()) {
        // One seeded draw per play: the variant heard is part of the match's order of draws.
        const int32_t k = VEDErire::ZuvRandom::Range(0, static_cast<int32_t>(ev->extraClips.size()) + 1);
        // Zero stands for the main clip and k for extraClips[k - 1]. With two extras the draw
        // gives 0, 1 or 2, and 2 picks extraClips[1].
        if (player) player->clip = Clip(k == 0 ? ev->clip : ev->extraClips[static_cast<std::size_t>(k - 1)]);
    }
    if (ev->loop) ++ev->loopCount;
    if (player) {
        player->Stop();
        player->Play();
    }
}

void AudioManager::Stop(const std::string& name) {
    if (name.empty()) return;
    AudioEvent* ev = Find(name);
    if (!ev) {
        NotFound(name);
        return;
    }
    if (ev->loop) {
        // A loop started twice needs two stops: the first takes the count from 2 to 1 and returns,
        // the second takes it to 0 and reaches the player.
        --ev->loopCount;
        if (ev->loopCount >= 1) return;
    }
    if (Engine::AudioSource* player = ev->source.Get()) player->Stop();
}

void AudioManager::StopAll() {
    for (AudioEvent& ev : audioEvents) {
        Engine::AudioSource* player = ev.source.Get();
        if (!player) continue;
        player->Stop();
        player->volume = ev.volume;
        player->pitch = 1;
    }
}

// The volume is computed afresh from the event's level, so factors do not build up: 0.5 given
// twice still halves it once.
void AudioManager::SetLoopSoundsVolumes(float volume) {
    for (AudioEvent& ev : audioEvents)
        if (ev.loop) UpdateSoundVolume(ev, volume, 1);
}

void AudioManager::SetLoopSoundsPitches(float pitch) {
    for (AudioEvent& ev : audioEvents)
        if (ev.loop)
            if (Engine::AudioSource* player = ev.source.Get()) player->pitch = pitch;
}

void AudioManager::UpdateAllVolumes() {
    for (AudioEvent& ev : audioEvents) UpdateSoundVolume(ev, 1, 1);
}

// Looping events follow the music setting, the others the effects setting. An event at 0.8 with
// the default setting of 0.5 and both factors at 1 plays at 0.4.
void AudioManager::UpdateSoundVolume(AudioEvent& ev, float factor, float forceVolume) {
    Engine::AudioSource* player = ev.source.Get();
    if (!player) return;
    const float setting =
        Engine::Preferences::GetFloat(ev.loop ? MUSIC_VOLUME : EFFECTS_VOLUME, DEFAULT_VOLUME);
    player->volume = ev.volume * setting * factor * forceVolume;
}

// Only loops that are sounding are listed, so handing the result to RestoreLoopSounds does not
// start one that was silent.
std::vector<std::string> AudioManager::StopLoopSounds() {
    std::vector<std::string> stopped;
    for (AudioEvent& ev : audioEvents) {
        if (!ev.loop || !ev.IsPlaying()) continue;
        // IsPlaying is false without a source, so the source is known to exist here.
        ev.source->Stop();
        stopped.push_back(ev.name);
    }
    return stopped;
}

void AudioManager::RestoreLoopSounds(const std::vector<std::string>& events) {
    // The play counts were left as they were: the same sounds resume, without a new draw.
    for (const std::string& name : events)
        if (AudioEvent* ev = Find(name))
            if (Engine::AudioSource* player = ev->source.Get()) player->Play();
}

}  // namespace Cooking
