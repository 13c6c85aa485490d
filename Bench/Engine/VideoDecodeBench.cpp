/*
 * Times video decoding on its own and through a playing VideoPlayer. The three decoder benchmarks
 * share DecodeFrames, which steps a time by one picture per iteration, copies the picture into a
 * texture and, if asked, reads the sound up with it. The player benchmark leaves that work to the
 * engine's frame step. Both paths report an error instead of timing when the clip cannot be opened
 * or does not start.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/RenderTexture.h"
#include "Engine/Media/VideoDecoder.h"
#include "Engine/Media/VideoPlayer.h"
#include "Tests/Support/FrameRunner.h"

// The tests' clip: 64 x 48 H.264 at 10 pictures a second, 2 s, two AAC sound tracks.

namespace {

std::string ClipPath() {
    return std::string(ZUV_TEST_CLIPS) + "/colours.mp4";
}

void CountFrames(benchmark::State& state) {
    // A rate counter is divided by the measured time, and one iteration handles one picture, so
    // this reads as pictures per second.
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// One picture after another into a texture, back to the start at the end: at the video's size,
// or scaled into a games-panel target of 316 x 404.
void DecodeFrames(benchmark::State& state, bool withSound, bool intoTarget) {
    std::string error;
    auto decoder = Engine::VideoDecoder::OpenFile(ClipPath(), error);
    if (!decoder) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (withSound) decoder->SelectAudioTracks({0});
    Engine::Texture2D own;
    Engine::RenderTexture target(316, 404);
    // Both choices are lvalues, so the reference binds to the chosen texture itself and nothing is
    // copied.
    Engine::Texture2D& picture = intoTarget ? target : own;
    std::vector<float> sound;
    const double step = 1 / decoder->frameRate();
    double t = 0;
    for (auto _ : state) {
        // At 10 pictures a second the step is 0.1 s, so a 2 s clip ends about every twentieth
        // pass. That pass also pays for the rewind and for decoding the first picture again, which
        // gives CopyFrame a picture to copy.
        if (decoder->AdvanceTo(t) == Engine::VideoDecoder::Status::Ended) {
            decoder->Rewind();
            t = 0;
            decoder->AdvanceTo(t);
        }
        benchmark::DoNotOptimize(decoder->CopyFrame(picture));
        if (withSound) {
            // Clearing keeps the vector's capacity, so later passes can reuse its memory.
            sound.clear();
            decoder->ReadAudio(0, t, sound);
        }
        t += step;
    }
    CountFrames(state);
}

void BM_VideoDecodeFrames(benchmark::State& state) {
    DecodeFrames(state, false, false);
}
BENCHMARK(BM_VideoDecodeFrames)->Unit(benchmark::kMicrosecond);

void BM_VideoDecodeFramesWithSound(benchmark::State& state) {
    DecodeFrames(state, true, false);
}
BENCHMARK(BM_VideoDecodeFramesWithSound)->Unit(benchmark::kMicrosecond);

void BM_VideoDecodeFramesIntoTarget(benchmark::State& state) {
    DecodeFrames(state, false, true);
}
BENCHMARK(BM_VideoDecodeFramesIntoTarget)->Unit(benchmark::kMicrosecond);

// A looping player with its sound in an app frame, one video picture per frame.
void BM_VideoPlayerFrame(benchmark::State& state) {
    Tests::FrameRunner runner;
    auto* sound = Engine::GameObject::Create("Sound")->AddComponent<Engine::AudioSource>();
    auto* player = Engine::GameObject::Create("Video")->AddComponent<Engine::VideoPlayer>();
    player->isLooping = true;
    player->audioOutputMode = Engine::VideoAudioOutputMode::AudioSource;
    player->SetTargetAudioSource(0, sound);
    player->SetClip(Engine::VideoClip::FromDataFolder(ClipPath()));
    player->Play();
    // One untimed frame lets playback begin, so the check below sees whether the clip really
    // started.
    runner.Step(0.1);
    if (!player->isPlaying()) {
        state.SkipWithError("the clip does not play");
        return;
    }
    sound->Play();
    for (auto _ : state) runner.Step(0.1);
    CountFrames(state);
}
BENCHMARK(BM_VideoPlayerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
