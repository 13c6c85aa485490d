/*
 * Runs a whole recording in one test, from coloured screens to a video that is played back and
 * compared. Each armed frame makes Grab copy the rendered picture, shrink it and hand the pixels
 * to a SaveFrameJob. Once those jobs are complete, an AssembleJob reads the files in the order
 * they were grabbed and encodes them. The player then steps through the result frame by frame.
 * Sizes and frame rate are shared constants, because the raw frame files carry no header that
 * could tell them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Core/BackgroundJob.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Media/Graphics.h"
#include "Engine/Media/RenderTexture.h"
#include "Engine/Media/VideoEncoder.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/Window/CameraImageHook.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/UiDriver.h"

// The engine's part of a recording, end to end: a camera's hook grabs the screen, scales it to the
// video's size and reads it back; jobs write the frames to files and assemble them into a video;
// the player plays it.

using namespace Engine;
using Tests::UiDriver;

namespace {

// The 120 x 200 screen shrinks by 5 in both directions to 24 x 40, so the picture keeps its shape.
constexpr int VIDEO_W = 24, VIDEO_H = 40, FPS = 10;
const std::vector<Color> SHOWN = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 1}};

// Owns its pixels and path, so the texture they came from may be gone by the time the job runs.
struct SaveFrameJob {
    std::vector<std::uint8_t> bytes;
    std::string path;
    void Execute() {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when Execute returns.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

// Leaves its outcome in its own fields, which the test reads through the job handle after
// Complete. An empty video means failure, with the reason in error.
struct AssembleJob {
    std::vector<std::string> frames;
    std::string video;
    std::string error;
    void Execute() {
        VideoEncoder::Settings settings;
        settings.width = VIDEO_W;
        settings.height = VIDEO_H;
        settings.frameRate = FPS;
        auto encoder = VideoEncoder::Create(settings, error);
        if (!encoder) return;
        // Next is called once per frame, so at 10 frames a second the times are 0, 0.1, 0.2 and so
        // on.
        FixedIntervalClock clock(FPS);
        for (const std::string& path : frames) {
            std::ifstream in(path, std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            if (!encoder->AddFrame(bytes, clock.Next())) break;
        }
        video = encoder->Finish();
        error = encoder->error();
    }
};

// Grabs one frame each time it is asked to, as the rig's camera does.
class Grab : public CameraImageHook {
public:
    std::string folder;
    // Good for one frame: the hook clears it as soon as it starts a grab, so it must be set again
    // before each step.
    bool armed = false;
    std::vector<std::string> files;
    // Has one handle for each entry in files; a file may be read only after its handle is
    // complete.
    std::vector<JobHandle> writes;

    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        if (armed) {
            armed = false;
            RenderTexture* grab =
                RenderTexture::GetTemporary(camera()->pixelWidth(), camera()->pixelHeight(), 24);
            Graphics::Blit(source, *grab);
            RenderTexture* small = RenderTexture::GetTemporary(VIDEO_W, VIDEO_H, 24);
            // This Blit leaves small as the active target, and that is the one ReadPixels reads
            // from. A Blit placed in between would change what is read.
            Graphics::Blit(*grab, *small);
            Texture2D frame(VIDEO_W, VIDEO_H);
            frame.ReadPixels(Rect{0, 0, VIDEO_W, VIDEO_H}, 0, 0);
            // The active target is unset before small goes back to the pool.
            RenderTexture::SetActive(nullptr);
            RenderTexture::ReleaseTemporary(small);
            RenderTexture::ReleaseTemporary(grab);
            // The name is the count before the push, so the files are called 0, 1, 2 and their
            // order is the order of the grabs.
            files.push_back(folder + "/" + std::to_string(files.size()));
            writes.push_back(BackgroundJobs::Schedule(SaveFrameJob{frame.GetRawTextureData(), files.back()}));
        }
        // Runs whether or not a grab was made, since the hook has to pass the picture on to its
        // destination.
        Graphics::Blit(source, destination);
    }
};

}  // namespace

TEST(RecordingPath, GrabbedScreensWrittenByJobsAssembleIntoAVideoThatPlaysUpright) {
    Tests::FrameRunner runner;
    Testing::ScratchFolder scratch;
    Screen::SetResolution(120, 200);
    UiDriver ui(runner);
    Canvas* canvas = ui.CreateCanvas();
    // Moved 50 up and 50 down, the two 120 x 100 elements fill the 120 x 200 screen: the upper
    // half changes colour, the lower stays black.
    Image* upper =
        UiDriver::CreateElement("Upper", canvas->transform(), {120, 100}, {0, 50})->AddComponent<Image>();
    UiDriver::CreateElement("Lower", canvas->transform(), {120, 100}, {0, -50})
        ->AddComponent<Image>()
        ->SetColor({0, 0, 0, 1});
    GameObject* cameraObject = GameObject::Create("[Recorder Camera]");
    cameraObject->AddComponent<Camera>()->clearFlags = CameraClearFlags::Nothing;
    Grab* grab = cameraObject->AddComponent<Grab>();
    grab->folder = scratch.Path().string();

    for (const Color& c : SHOWN) {
        upper->SetColor(c);
        grab->armed = true;
        runner.Step();
    }
    ASSERT_EQ(grab->files.size(), SHOWN.size());
    // The assembly reads these files, so it may not be scheduled before each write has finished.
    for (const JobHandle& w : grab->writes) w.Complete();

    auto assembly = BackgroundJobs::Schedule(AssembleJob{grab->files});
    assembly.Complete();
    ASSERT_NE(assembly.job(), nullptr);
    const std::string video = assembly.job()->video;
    ASSERT_FALSE(video.empty()) << assembly.job()->error;

    VideoPlayer* player = GameObject::Create("Replay")->AddComponent<VideoPlayer>();
    player->SetClip(VideoClip::FromDataFolder(video));
    player->Prepare();
    ASSERT_TRUE(runner.StepUntil([&] { return player->isPrepared(); }, 10));
    EXPECT_EQ(player->frameCount(), static_cast<std::int64_t>(SHOWN.size()));
    for (std::size_t i = 0; i < SHOWN.size(); ++i) {
        player->SetFrame(static_cast<std::int64_t>(i));
        const Texture2D& picture = *player->texture();
        // Rows 30 and 10 of 40 are the middles of the two halves, well away from row 20, where
        // scaling and compression mix the colours. An upside-down picture would swap them.
        const Color32 top = picture.GetPixel(VIDEO_W / 2, VIDEO_H * 3 / 4);
        const Color32 bottom = picture.GetPixel(VIDEO_W / 2, VIDEO_H / 4);
        // Colours are floats from 0 to 1 on the screen and bytes in the picture; 20 steps of
        // difference allow for the lossy video.
        auto near = [](int a, float b) { return std::abs(a - static_cast<int>(b * 255)) <= 20; };
        EXPECT_TRUE(near(top.r, SHOWN[i].r) && near(top.g, SHOWN[i].g) && near(top.b, SHOWN[i].b))
            << i << ": " << int(top.r) << "," << int(top.g) << "," << int(top.b);
        EXPECT_LT(bottom.r + bottom.g + bottom.b, 40) << i;
    }
    player->Stop();
    // The finished video belongs to the caller, so the test deletes it, after the player has
    // stopped.
    std::filesystem::remove(video);
    EXPECT_EQ(runner.ErrorCount(), 0);
}
