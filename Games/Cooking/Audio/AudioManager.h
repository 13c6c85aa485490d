#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Object.h"
#include "Games/Cooking/SceneSingleton.h"

namespace Engine {
class AudioSource;
}

namespace Cooking {

// One named sound of the kitchen; a play of an event with variants takes one seeded draw.
struct AudioEvent {
    std::string name;
    std::string clip;
    std::vector<std::string> extraClips;
    float volume = 0.8f;
    bool loop = false;
    ZUV_RECORD(AudioEvent, name, clip, extraClips, volume, loop)

    int loopCount = 0;
    // The player made for the event when the manager wakes.
    Engine::Ref<Engine::AudioSource> source;

    bool IsPlaying() const;
};

// The kitchens' sound events, as the scenes give them to their manager.
struct AudioEventList {
    std::vector<AudioEvent> events;
    ZUV_RECORD(AudioEventList, events)

    static constexpr const char* ASSET_PATH = "Games/Cooking/AudioEvents.json";
    static constexpr const char* CLIPS_ASSET_PATH = "Games/Cooking/Sounds.json";
    // None, with a clear error line, when the file is missing or unreadable.
    static std::vector<AudioEvent> Load();
};

// Plays the kitchen's sounds by name. The static forms act on the scene's manager and do nothing
// without one.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    static constexpr const char* MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* EFFECTS_VOLUME = "SoundEffectsVolume";
    static constexpr float DEFAULT_VOLUME = 0.5f;

    std::vector<AudioEvent> audioEvents;

    // A second manager removes its own object; the first makes one player per event. The events
    // are set before the manager's object is activated.
    void Awake() override;

    static void PlaySound(const std::string& name);
    static void StopSound(const std::string& name);
    static void StopAllSounds();
    static void SetLoopSoundsVolume(float volume);
    static void SetLoopSoundsPitch(float pitch);

    void Play(const std::string& name);
    void Stop(const std::string& name);
    void StopAll();
    void SetLoopSoundsVolumes(float volume);
    void SetLoopSoundsPitches(float pitch);
    void UpdateAllVolumes();
    void UpdateSoundVolume(AudioEvent& ev, float factor, float forceVolume);
    // The looping events that were playing, stopped; played again from the start by the restore.
    std::vector<std::string> StopLoopSounds();
    void RestoreLoopSounds(const std::vector<std::string>& events);

    // The first event of that name; none when the kitchen has no such sound.
    AudioEvent* Find(const std::string& name);
};

}  // namespace Cooking
