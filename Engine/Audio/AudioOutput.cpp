#include "Engine/Audio/AudioOutput.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"

namespace Engine {

namespace {

SDL_AudioDeviceID g_device = 0;
int g_frequency = 44100;

// The sound libraries under SDL write their own complaints to stderr while they look for a
// device (a dozen lines on a machine without one). Held aside while opening: dropped when there
// is no device (one line of ours says so), passed on when there is one.
class StderrHeldAside {
public:
    StderrHeldAside() {
        std::fflush(stderr);
        m_held = std::tmpfile();
        m_saved = m_held ? dup(STDERR_FILENO) : -1;
        if (m_saved >= 0) dup2(fileno(m_held), STDERR_FILENO);
    }
    ~StderrHeldAside() { Release(false); }
    StderrHeldAside(const StderrHeldAside&) = delete;
    StderrHeldAside& operator=(const StderrHeldAside&) = delete;

    void Release(bool passOn) {
        if (m_saved >= 0) {
            std::fflush(stderr);
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
            m_saved = -1;
            if (passOn && m_held) {
                std::rewind(m_held);
                char buffer[512];
                std::size_t n;
                while ((n = std::fread(buffer, 1, sizeof buffer, m_held)) > 0)
                    std::fwrite(buffer, 1, n, stderr);
            }
        }
        if (m_held) std::fclose(m_held);
        m_held = nullptr;
    }

private:
    std::FILE* m_held = nullptr;
    int m_saved = -1;
};

}  // namespace

bool AudioOutput::Open() {
    if (g_device) return true;
    StderrHeldAside quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        const std::string why = SDL_GetError();
        quiet.Release(false);
        Debug::LogWarning("AudioOutput: no audio (" + why + "); sound is off");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!g_device) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        quiet.Release(false);
        Debug::LogWarning("AudioOutput: no audio device (" + why + "); sound is off");
        return false;
    }
    quiet.Release(true);
    g_frequency = have.freq;
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

void AudioOutput::Close() {
    if (!g_device) return;
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool AudioOutput::isOpen() {
    return g_device != 0;
}

void AudioOutput::Submit(const AudioClip& clip, float gain) {
    if (!g_device || clip.samples.empty() || gain <= 0) return;
    if (clip.frequency != g_frequency) {
        Debug::LogWarning("AudioOutput: '" + clip.name + "' is at " + std::to_string(clip.frequency) +
                          " Hz, the device at " + std::to_string(g_frequency) + "; not played");
        return;
    }
    // Queued clips play one after another: enough for the few cues that carry samples.
    std::vector<float> scaled(clip.samples.size());
    std::transform(clip.samples.begin(), clip.samples.end(), scaled.begin(),
                   [gain](float s) { return std::clamp(s * gain, -1.0f, 1.0f); });
    SDL_QueueAudio(g_device, scaled.data(), static_cast<Uint32>(scaled.size() * sizeof(float)));
}

}  // namespace Engine
