#include "Engine/Audio/AudioSource.h"

#include "Engine/Core/Time.h"

namespace Engine {

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
    m_calls.push_back({"Play", clip ? clip->name : "", volume});
    m_time = 0;
    m_playing = clip != nullptr;
    m_paused = false;
}

void AudioSource::Stop() {
    m_calls.push_back({"Stop", clip ? clip->name : "", volume});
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

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    m_calls.push_back({"PlayOneShot", oneShot ? oneShot->name : "", volume * volumeScale});
}

void AudioSource::Update() {
    if (!m_playing || m_paused || !clip) return;
    // Sound plays in real time, whatever the time scale.
    m_time += Time::unscaledDeltaTime() * pitch;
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
