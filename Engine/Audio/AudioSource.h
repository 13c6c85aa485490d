#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {

// A sound asset: headless it is a name and a length.
struct AudioClip {
    std::string name;
    float length = 0;
    // Mono samples in -1..1, when a clip carries sound to play out loud; usually empty.
    std::vector<float> samples;
    int frequency = 44100;
};

// Plays clips. The silent backend keeps the full playing state and records every call, so that
// tests can check what would have been heard.
class AudioSource : public Behaviour {
public:
    struct Call {
        std::string what;  // "Play", "PlayDelayed", "Stop", "Pause", "UnPause", "PlayOneShot"
        std::string clip;
        float volume;
        float delay = 0;  // seconds until a delayed play starts
    };

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    std::string outputGroup;

    void Play();
    // Starts after a delay in real seconds (nothing plays until then); a second call replaces it.
    void PlayDelayed(float delay);
    // Starts when the unscaled clock reaches a time; a time already passed starts now.
    void PlayScheduled(double unscaledTime);
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    bool isPlaying() const { return m_playing && !m_paused; }
    bool isScheduled() const { return m_scheduled; }
    // What would be heard: volume through the mixer group (and nothing when muted).
    float effectiveVolume() const;
    float time() const { return m_time; }
    void SetTime(float t) { m_time = t; }

    const std::vector<Call>& calls() const { return m_calls; }

    // Sound that a producer (a video's sound track) feeds in as it plays, instead of a clip. With a
    // feed attached the source plays without a clip; samples that come while it plays are heard
    // (counted, and sent to the speaker when it is open), the rest are dropped.
    void AttachStream();
    void DetachStream();
    bool hasStream() const { return m_streamAttached; }
    // Mono samples in -1..1.
    void ReceiveStream(std::span<const float> samples, int frequency);
    std::uint64_t streamSamplesPlayed() const { return m_streamPlayed; }
    std::uint64_t streamSamplesDropped() const { return m_streamDropped; }
    // The last chunk heard, to check what was heard.
    const std::vector<float>& lastStreamChunk() const { return m_lastStreamChunk; }

    void Awake() override;
    void Update() override;

private:
    bool m_playing = false;
    bool m_paused = false;
    bool m_scheduled = false;
    float m_delay = 0;
    float m_time = 0;
    std::vector<Call> m_calls;
    bool m_streamAttached = false;
    std::uint64_t m_streamPlayed = 0;
    std::uint64_t m_streamDropped = 0;
    std::vector<float> m_lastStreamChunk;
};

}  // namespace Engine
