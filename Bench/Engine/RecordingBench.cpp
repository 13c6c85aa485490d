#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Screen.h"
#include "Engine/Media/Graphics.h"
#include "Engine/Media/RenderTexture.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Media/VideoDecoder.h"
#include "Engine/Media/VideoEncoder.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/Window/CameraImageHook.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

// The recording's costs: encoding 30 fps content at 1280 x 720 on one core (target: 120 frames a
// second, four times real time), decoding that file, and the recorder's grab of a phone screen
// scaled to the video size. Run with TMPDIR on a memory disk so that the file system is not timed.

namespace {

constexpr int W = 1280, H = 720, FPS = 30;

// What the recorder sees, in motion, RGBA rows bottom first. A game screen: a smooth backdrop,
// flat shapes moving at their own speeds and a strip of fine detail that changes every frame (a
// running score). Or, harder than any screen, fine detail everywhere.
enum class Content { Screen = 0, Detail = 1 };

std::vector<std::vector<std::uint8_t>> MovingFrames(int count, int w, int h,
                                                    Content content = Content::Screen) {
    std::vector<std::vector<std::uint8_t>> frames;
    for (int f = 0; f < count; ++f) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
                p[3] = 255;
                if (content == Content::Detail) {
                    const bool block = std::abs(x - (f * 23) % w) < 80 && std::abs(y - h / 2) < 80;
                    p[0] = static_cast<std::uint8_t>((x + f * 4) & 255);
                    p[1] = static_cast<std::uint8_t>((y * 2 + f) & 255);
                    p[2] = block ? 255 : static_cast<std::uint8_t>((x ^ y) & 255);
                    continue;
                }
                p[0] = static_cast<std::uint8_t>(20 + 60 * y / h);
                p[1] = static_cast<std::uint8_t>(30 + (40 * x / w + f) % 50);
                p[2] = static_cast<std::uint8_t>(90 + 80 * y / h);
                for (int k = 0; k < 8; ++k) {
                    const int cx = (k * 157 + f * (3 + k * 2)) % w, cy = (k * 97 + f * (2 + k)) % h;
                    if (std::abs(x - cx) < w / 16 && std::abs(y - cy) < h / 12) {
                        p[0] = static_cast<std::uint8_t>(60 + 25 * k);
                        p[1] = static_cast<std::uint8_t>(200 - 20 * k);
                        p[2] = static_cast<std::uint8_t>(40 + 10 * k);
                    }
                }
                if (y > h * 9 / 10 && x > w / 3 && x < w * 2 / 3 &&
                    (((x / 3) * 7 ^ (y / 3) * 13) + f) % 5 == 0)
                    p[0] = p[1] = p[2] = 250;
            }
        frames.push_back(std::move(rgba));
    }
    return frames;
}

Engine::VideoEncoder::Settings HdSettings() {
    Engine::VideoEncoder::Settings s;
    s.width = W;
    s.height = H;
    s.frameRate = FPS;
    return s;
}

void CountFrames(benchmark::State& state) {
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// One frame committed per iteration, on this thread alone, as the assembly job does.
void BM_VideoEncodeHdFrame(benchmark::State& state) {
    const auto content = static_cast<Content>(state.range(0));
    const auto frames = MovingFrames(60, W, H, content);
    std::string error;
    auto encoder = Engine::VideoEncoder::Create(HdSettings(), error);
    if (!encoder) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine::FixedIntervalClock clock(FPS);
    std::size_t i = 0;
    for (auto _ : state) {
        if (!encoder->AddFrame(frames[i++ % frames.size()], clock.Next())) {
            state.SkipWithError(encoder->error().c_str());
            break;
        }
    }
    // The loop is over: the end of the file is not timed.
    const std::string path = encoder->Finish();
    state.SetLabel(encoder->codecName() + (content == Content::Screen ? ", screen" : ", detail everywhere"));
    if (!path.empty()) std::filesystem::remove(path);
    CountFrames(state);
}
BENCHMARK(BM_VideoEncodeHdFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Each picture of a 10 s recording of that content decoded and turned into colours, as the player
// shows it.
void BM_VideoDecodeHdFrame(benchmark::State& state) {
    const auto frames = MovingFrames(60, W, H);
    std::string error;
    auto encoder = Engine::VideoEncoder::Create(HdSettings(), error);
    if (!encoder) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine::FixedIntervalClock clock(FPS);
    for (int f = 0; f < 10 * FPS; ++f)
        encoder->AddFrame(frames[static_cast<std::size_t>(f) % frames.size()], clock.Next());
    const std::string path = encoder->Finish();
    auto decoder = Engine::VideoDecoder::OpenFile(path, error);
    if (!decoder) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine::Texture2D picture;
    double t = 0;
    for (auto _ : state) {
        if (decoder->AdvanceTo(t) == Engine::VideoDecoder::Status::Ended) {
            decoder->Rewind();
            t = 0;
            decoder->AdvanceTo(t);
        }
        benchmark::DoNotOptimize(decoder->CopyFrame(picture));
        t += 1.0 / FPS;
    }
    decoder.reset();
    std::filesystem::remove(path);
    CountFrames(state);
}
BENCHMARK(BM_VideoDecodeHdFrame)->Unit(benchmark::kMillisecond);

// The recorder's path for one frame of a 1080 x 1920 screen: a grab into a temporary target of the
// camera's size, a scaled copy into one of the video's size, the read-back into a texture.
void BM_RecorderGrabAndScaleFrame(benchmark::State& state) {
    Tests::FrameRunner runner;
    const auto screen = MovingFrames(1, 1080, 1920);
    Engine::RenderTexture source(1080, 1920, 24);
    {
        auto pixels = source.GetPixelData();
        std::copy(screen[0].begin(), screen[0].end(), pixels.begin());
    }
    Engine::Texture2D frame(240, 428);
    for (auto _ : state) {
        Engine::RenderTexture* grab = Engine::RenderTexture::GetTemporary(1080, 1920, 24);
        Engine::Graphics::Blit(source, *grab);
        Engine::RenderTexture* small = Engine::RenderTexture::GetTemporary(240, 428, 24);
        Engine::Graphics::Blit(*grab, *small);
        frame.ReadPixels(Engine::Rect{0, 0, 240, 428}, 0, 0);
        Engine::RenderTexture::SetActive(nullptr);
        Engine::RenderTexture::ReleaseTemporary(small);
        Engine::RenderTexture::ReleaseTemporary(grab);
        benchmark::DoNotOptimize(frame.GetRawTextureData().data());
    }
    CountFrames(state);
}
BENCHMARK(BM_RecorderGrabAndScaleFrame)->Unit(benchmark::kMillisecond);

// Grabs the finished screen each frame into a temporary target, as the rig's camera does.
class Grabber : public Engine::CameraImageHook {
public:
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override {
        Engine::RenderTexture* grab =
            Engine::RenderTexture::GetTemporary(source.width(), source.height(), 24);
        Engine::Graphics::Blit(source, *grab);
        Engine::RenderTexture::ReleaseTemporary(grab);
        Engine::Graphics::Blit(source, destination);
    }
};

// A frame of a 1080 x 1920 screen of panels with one moving piece, its picture grabbed by a
// camera's hook: the frame loop, the picture redrawn where it changed, the grab.
void BM_RecorderHookFrame(benchmark::State& state) {
    Tests::FrameRunner runner;
    Engine::Screen::SetResolution(1080, 1920);
    Tests::UiDriver ui(runner);
    Engine::Canvas* canvas = ui.CreateCanvas();
    for (int i = 0; i < 12; ++i) {
        Engine::GameObject* panel =
            Tests::UiDriver::CreateElement("Panel" + std::to_string(i), canvas->transform(), {1000, 140},
                                           {0, 900.0f - 150.0f * static_cast<float>(i)});
        panel->AddComponent<Engine::Image>()->SetColor({0.1f * static_cast<float>(i % 10), 0.5f, 0.8f, 1});
    }
    Engine::GameObject* piece = Tests::UiDriver::CreateElement("Piece", canvas->transform(), {120, 120});
    piece->AddComponent<Engine::Image>()->SetColor({1, 0.8f, 0.1f, 1});
    Engine::GameObject* cam = Engine::GameObject::Create("[Recorder Camera]");
    cam->AddComponent<Engine::Camera>()->clearFlags = Engine::CameraClearFlags::Nothing;
    cam->AddComponent<Grabber>();
    runner.Step();
    float x = 0;
    for (auto _ : state) {
        x = x > 400 ? -400 : x + 7;
        Tests::UiDriver::Rect(piece)->SetAnchoredPosition({x, 0});
        runner.Step();
    }
    CountFrames(state);
}
BENCHMARK(BM_RecorderHookFrame)->Unit(benchmark::kMillisecond);

}  // namespace
