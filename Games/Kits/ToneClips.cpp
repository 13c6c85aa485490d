/*
 * Turns a JSON list of tones into audio clips held in memory, and plays a clip on an audio source.
 * Both ParseToneClips and LoadToneClips end in Parse, which checks each entry and has Synthesize
 * compute its samples. LoadToneClips alone keeps results, in a static map guarded by a mutex, so
 * its callers share the same clip objects. Unreadable input comes back as an empty map with a
 * logged error.
 */
#include "Games/Kits/ToneClips.h"

#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"

namespace Kits {

namespace {

// One placeholder sound: its notes one after the other, each a sine that fades out.
struct ToneClip {
    std::string name;
    // Frequencies in hertz, since each is used as f in sin(2*pi*f*t).
    std::vector<float> notes;
    // Seconds given to each note, not to the whole clip.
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

// At the highest sample rate this bounds a note to 5 * 48000 = 240000 samples.
constexpr float MAX_NOTE_LENGTH = 5.0f;
constexpr int MIN_FREQUENCY = 8000;
constexpr int MAX_FREQUENCY = 48000;

std::shared_ptr<Engine::AudioClip> Synthesize(const ToneClip& tone, int frequency) {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = tone.name;
    clip->frequency = frequency;
    // Rounded down to whole samples: 0.1 s at 22050 Hz gives 2205. A length shorter than one
    // sample gives 0, so the inner loop never runs and the division by perNote is not reached.
    const int perNote = static_cast<int>(tone.noteLength * static_cast<float>(frequency));
    clip->samples.reserve(static_cast<std::size_t>(perNote) * tone.notes.size());
    for (float note : tone.notes) {
        for (int i = 0; i < perNote; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frequency);
            // Falls in a straight line from 1 at the first sample to 1/perNote at the last, so
            // each note ends almost silent before the next starts at full gain.
            const float envelope = 1.0f - static_cast<float>(i) / static_cast<float>(perNote);
            clip->samples.push_back(tone.gain * envelope *
                                    std::sin(2.0f * std::numbers::pi_v<float> * note * t));
        }
    }
    clip->length = static_cast<float>(clip->samples.size()) / static_cast<float>(frequency);
    return clip;
}

// whole: every clip of the file was made.
ToneClipMap Parse(const std::string& text, const std::string& source, const std::string& game, bool& whole) {
    whole = false;
    std::string error;
    std::optional<ToneClips> tones = Engine::Json::FromJson<ToneClips>(text, &error);
    if (!tones) {
        Engine::Debug::LogError(game + ": the sounds " + source + " cannot be read (" + error +
                                "); the game plays silent");
        return {};
    }
    if (tones->frequency < MIN_FREQUENCY || tones->frequency > MAX_FREQUENCY) {
        Engine::Debug::LogError(game + ": the sounds " + source + " ask for a sample rate out of range");
        return {};
    }
    ToneClipMap clips;
    for (const ToneClip& tone : tones->clips) {
        // Written as !(x > 0) so that a NaN length is refused as well as zero and negative ones.
        if (tone.name.empty() || !(tone.noteLength > 0) || tone.noteLength > MAX_NOTE_LENGTH) {
            Engine::Debug::LogError(game + ": the sound \"" + tone.name + "\" of " + source +
                                    " has no name or a note length out of range; left out");
            continue;
        }
        // A repeated name replaces the earlier clip.
        clips[tone.name] = Synthesize(tone, tones->frequency);
    }
    // Three entries with one left out, or with two sharing a name, give 2 against 3, so the result
    // does not count as whole.
    whole = clips.size() == tones->clips.size();
    return clips;
}

}  // namespace

ToneClipMap ParseToneClips(const std::string& text, const std::string& source, const std::string& game) {
    bool whole = false;
    return Parse(text, source, game, whole);
}

ToneClipMap LoadToneClips(const std::string& assetPath, const std::string& game) {
    std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(assetPath);
    if (!text) {
        Engine::Debug::LogError(std::string(game + ": the sounds ") + assetPath +
                                " are missing; the game plays silent");
        return {};
    }
    // Synthesis is the dear part of a scene's build: a file read before gives the clips it gave,
    // which nothing changes once made. A file with faults is read afresh, so they are told each time.
    static std::mutex guard;
    // Keyed by the file's text, not its path, so changed text is made anew and two assets with
    // equal text share clips.
    static std::map<std::string, ToneClipMap> made;
    // Held through Parse too, so a second thread asking for the same text waits and then finds it
    // made.
    const std::lock_guard lock(guard);
    if (const auto it = made.find(*text); it != made.end()) return it->second;
    bool whole = false;
    ToneClipMap clips = Parse(*text, assetPath, game, whole);
    // The text is moved only after Parse has read it. The map copy holds the same shared pointers
    // as the one returned.
    if (whole) made.emplace(std::move(*text), clips);
    return clips;
}

void PlayOn(const Engine::Ref<Engine::AudioSource>& source, const std::shared_ptr<Engine::AudioClip>& clip,
            float delay) {
    Engine::AudioSource* audio = source.Get();
    if (!audio) return;
    audio->clip = clip;
    if (delay > 0)
        audio->PlayDelayed(delay);
    else
        audio->Play();
}

}  // namespace Kits
