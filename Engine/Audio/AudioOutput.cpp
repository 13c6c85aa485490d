#include "Engine/Audio/AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"

namespace Engine {

namespace {

SDL_AudioDeviceID g_device = 0;
int g_frequency = 44100;

}  // namespace

bool AudioOutput::Open() {
    if (g_device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("AudioOutput: no audio (") + SDL_GetError() + "); staying silent");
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
        Debug::LogWarning(std::string("AudioOutput: cannot open a device (") + SDL_GetError() +
                          "); staying silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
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
