#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"
#include "Games/Cooking/SceneSingleton.h"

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
};

// Plays the kitchen's sounds by name. The static forms act on the scene's manager and do nothing
// without one.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    std::vector<AudioEvent> audioEvents;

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
};

}  // namespace Cooking
