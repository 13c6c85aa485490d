/*
 * Tracks what a source is playing by its own clock, and hands samples to AudioOutput. Play starts
 * at once, while PlayDelayed only arms a countdown; Update runs the countdown, then advances the
 * position until the clip ends or loops. With a stream attached the source can play without a
 * clip, and ReceiveStream accepts samples only while it is playing.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"

namespace Engine {

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
    m_calls.push_back({"Play", clip ? clip->name : "", volume});
    m_time = 0;
    m_playing = clip != nullptr || m_streamAttached;
    m_paused = false;
    m_scheduled = false;
    if (clip) AudioOutput::Submit(*clip, effectiveVolume());
}

void AudioSource::PlayDelayed(float delay) {
    delay = std::max(0.0f, delay);
    m_calls.push_back({"PlayDelayed", clip ? clip->name : "", volume, delay});
    m_playing = false;
    m_paused = false;
    m_time = 0;
    m_scheduled = clip != nullptr || m_streamAttached;
    m_delay = delay;
}

void AudioSource::PlayScheduled(double unscaledTime) {
    // A time already passed gives a negative delay, which PlayDelayed raises to 0, so the start
    // comes with the next Update. The call is recorded as "PlayDelayed".
    PlayDelayed(static_cast<float>(unscaledTime - static_cast<double>(Time::unscaledTime())));
}

float AudioSource::effectiveVolume() const {
    if (mute) return 0;
    // Without an application there is no mixer to ask, so the group counts as gain 1.
    const float gain = Application::Exists() ? AudioMixer::Get().EffectiveGain(outputGroup) : 1;
    return std::clamp(volume, 0.0f, 1.0f) * gain;
}

void AudioSource::Stop() {
    m_calls.push_back({"Stop", clip ? clip->name : "", volume});
    m_scheduled = false;
    m_playing = false;
    m_paused = false;
    m_time = 0;
}

void AudioSource::Pause() {
    m_calls.push_back({"Pause", clip ? clip->name : "", volume});
    if (m_playing) m_paused = true;
}

void AudioSource::UnPause() {
    m_calls.push_back({"UnPause", clip ? clip->name : "", volume});
    m_paused = false;
}

// Leaves the clip, position and playing state alone, so isPlaying does not reflect a one-shot.
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    m_calls.push_back({"PlayOneShot", oneShot ? oneShot->name : "", volume * volumeScale});
    if (oneShot) AudioOutput::Submit(*oneShot, effectiveVolume() * volumeScale);
}

void AudioSource::AttachStream() {
    m_streamAttached = true;
}

void AudioSource::DetachStream() {
    m_streamAttached = false;
    // A clip can carry on without the feed; with neither, nothing is left to play.
    if (!clip) {
        m_playing = false;
        m_scheduled = false;
    }
}

void AudioSource::ReceiveStream(std::span<const float> samples, int frequency) {
    if (samples.empty()) return;
    // A paused source counts as not playing, so its samples are dropped, not kept for later.
    if (!isPlaying()) {
        m_streamDropped += samples.size();
        return;
    }
    m_streamPlayed += samples.size();
    m_lastStreamChunk.assign(samples.begin(), samples.end());
    if (!AudioOutput::isOpen()) return;
    AudioClip chunk;
    chunk.name = name();
    chunk.frequency = frequency;
    chunk.samples = m_lastStreamChunk;
    chunk.length = static_cast<float>(samples.size()) / static_cast<float>(std::max(1, frequency));
    AudioOutput::Submit(chunk, effectiveVolume());
}

void AudioSource::Update() {
    if (m_scheduled) {
        // With 0.010 s left and a 0.016 s frame, m_delay becomes -0.006, and at pitch 1 the clip
        // starts 0.006 s in.
        m_delay -= Time::unscaledDeltaTime();
        if (m_delay > 0) return;
        m_scheduled = false;
        if (!clip && !m_streamAttached) return;
        m_playing = true;
        m_paused = false;
        if (!clip) return;
        AudioOutput::Submit(*clip, effectiveVolume());
        // It started part-way through the frame: the rest of the frame counts as played.
        m_time = -m_delay * pitch;
    } else {
        if (!m_playing || m_paused) return;
        // Sound plays in real time, whatever the time scale.
        m_time += Time::unscaledDeltaTime() * pitch;
        // A fed source has no end of its own.
        if (!clip) return;
    }
    // Subtracting whole lengths keeps the overshoot: 2.5 s into a looping 1 s clip becomes 0.5 s.
    // A looping clip of length 0 stops instead, since the subtraction would never end.
    if (m_time >= clip->length) {
        if (loop && clip->length > 0) {
            while (m_time >= clip->length) m_time -= clip->length;
        } else {
            m_playing = false;
            m_time = 0;
        }
    }
}

}  // namespace Engine
