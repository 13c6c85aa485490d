/*
 * Checks hooks that receive a camera's finished picture: when they run within a frame, which
 * textures they are handed, and that the picture is drawn only once something reads it. A fixture
 * fills a 60 x 100 screen with red above and blue below; each test adds cameras that carry a
 * recording hook, steps the runner, and then looks at what the hook kept. The hook stores plain
 * pointers to its textures, and the tests go on using them after the call and even after a later
 * frame.
 */
#include "Engine/Window/CameraImageHook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/Graphics.h"
#include "Engine/Media/RenderTexture.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

constexpr Color32 RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, GREEN{0, 255, 0, 255};

// Notes each call; reads the picture only when asked to.
class Probe : public CameraImageHook {
public:
    // One list may be shared by several objects, so it holds their order relative to each other.
    // Null records nothing, which suits the tests that only look at pixels.
    std::vector<std::string>* calls = nullptr;
    bool read = false;
    bool passOn = true;
    // Stays null until the first call, so a test can tell whether the hook ran at all.
    RenderTexture* source = nullptr;
    RenderTexture* destination = nullptr;
    Color32 top, bottom;
    int frame = -1;

    void OnRenderImage(RenderTexture& s, RenderTexture& d) override {
        if (calls) calls->push_back(gameObject()->name());
        source = &s;
        destination = &d;
        frame = Time::frameCount();
        // Reading a pixel forces a pending picture to be drawn, so with read left false the
        // texture reaches the test still undrawn.
        if (read) {
            // Rows count from the bottom, so three quarters of the height is the middle of the
            // upper half: (30, 75) on a 60 x 100 source, against (30, 25) for the lower half.
            top = s.GetPixel(s.width() / 2, s.height() * 3 / 4);
            bottom = s.GetPixel(s.width() / 2, s.height() / 4);
        }
        // Source and destination can be one and the same texture; this copy must then leave a
        // pending draw pending, which the test of lazy drawing relies on.
        if (passOn) Graphics::Blit(s, d);
    }
};

class Updater : public Behaviour {
public:
    std::vector<std::string>* calls = nullptr;
    void Update() override { calls->push_back("Update"); }
};

// Never finishes: it notes the end of each frame and waits again. The list is held by reference
// across the waits, so it must outlive every resumption.
Routine AtEndOfFrame(std::vector<std::string>& calls) {
    for (;;) {
        co_await EndOfFrame{};
        calls.push_back("EndOfFrame");
    }
}

Probe* AddCamera(const std::string& name, float depth) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Camera>()->SetDepth(depth);
    return go->AddComponent<Probe>();
}

// A screen whose upper half is red and lower half blue.
class CameraImageHookTest : public ::testing::Test {
protected:
    CameraImageHookTest() {
        Screen::SetResolution(60, 100);
        // Positions count from the centre: 50 high at +25 spans rows 50 to 100 and its twin at -25
        // rows 0 to 50, so the halves meet without a gap.
        GameObject* upper = UiDriver::CreateElement("Upper", canvas->transform(), {60, 50}, {0, 25});
        upperImage = upper->AddComponent<Image>();
        upperImage->SetColor({1, 0, 0, 1});
        GameObject* lower = UiDriver::CreateElement("Lower", canvas->transform(), {60, 50}, {0, -25});
        lower->AddComponent<Image>()->SetColor({0, 0, 1, 1});
        runner.Step();
    }

    // The order of these members matters: ui is built from runner and canvas from ui, and all of
    // them before the constructor's body runs.
    Tests::FrameRunner runner;
    UiDriver ui{runner};
    Canvas* canvas = ui.CreateCanvas();
    Image* upperImage = nullptr;
};

}  // namespace

TEST_F(CameraImageHookTest, HooksRunInTheCamerasDepthOrderAfterUpdateAndBeforeTheEndOfTheFrame) {
    std::vector<std::string> calls;
    auto* updater = GameObject::Create("updater")->AddComponent<Updater>();
    updater->calls = &calls;
    // Created out of depth order, so that creation order cannot pass for the right answer: 2, -1,
    // 0.5 must run as -1, 0.5, 2.
    Probe* late = AddCamera("late", 2);
    Probe* first = AddCamera("first", -1);
    Probe* middle = AddCamera("middle", 0.5f);
    // The two that get switched off have the lowest depths, so either would show ahead of "first"
    // if it still ran.
    Probe* off = AddCamera("hook off", -5);
    Probe* cameraOff = AddCamera("camera off", -4);
    for (Probe* p : {late, first, middle, off, cameraOff}) p->calls = &calls;
    off->SetEnabled(false);
    cameraOff->GetComponent<Camera>()->SetEnabled(false);
    updater->StartRoutine(AtEndOfFrame(calls));
    // Only the coming frame counts; whatever was noted while setting up is dropped.
    calls.clear();
    runner.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Update", "first", "middle", "late", "EndOfFrame"}));
}

TEST_F(CameraImageHookTest, TheSourceIsTheFinishedScreenDrawnOnlyWhenAHookReadsIt) {
    Probe* reader = AddCamera("reader", 0);
    Probe* skipper = AddCamera("skipper", 1);
    runner.Step();
    // Nobody read: the picture is still to be drawn.
    ASSERT_NE(skipper->source, nullptr);
    EXPECT_EQ(skipper->source, skipper->destination);
    EXPECT_TRUE(skipper->source->hasPendingDraw());

    reader->read = true;
    runner.Step();
    EXPECT_EQ(reader->top, RED);
    EXPECT_EQ(reader->bottom, BLUE);
    EXPECT_EQ(reader->source->width(), 60);
    EXPECT_EQ(reader->source->height(), 100);
    // The picture is the frame as the window draws it whole.
    Window fresh;
    fresh.backgroundColor = Window::Get().backgroundColor;
    EXPECT_EQ(reader->source->GetRawTextureData(), fresh.RenderToTexture().GetRawTextureData());

    // Nothing changed: reading again draws nothing. A change is drawn at the next read.
    const std::uint64_t drawn = reader->source->version();
    // The reader still reads in this frame, so an equal version means that the finished picture
    // was reused.
    runner.Step();
    EXPECT_EQ(reader->source->version(), drawn);
    upperImage->SetColor({0, 1, 0, 1});
    runner.Step();
    EXPECT_EQ(reader->top, GREEN);
    EXPECT_EQ(reader->bottom, BLUE);
}

TEST_F(CameraImageHookTest, AKeptSourceReadInALaterFrameShowsTheScreenThen) {
    Probe* hook = AddCamera("hook", 0);
    runner.Step();
    RenderTexture* kept = hook->source;
    ASSERT_NE(kept, nullptr);
    upperImage->SetColor({0, 1, 0, 1});
    Screen::SetResolution(80, 120);
    // read is false here, so the hook leaves the picture alone and the reads below, after the
    // frame, are what need it.
    runner.Step();
    // Read outside the hook, as a recorder does in its next Update.
    EXPECT_EQ(kept->width(), 80);
    EXPECT_EQ(kept->GetPixel(40, 100), GREEN);
    EXPECT_EQ(kept->GetPixel(40, 10), BLUE);
}

TEST_F(CameraImageHookTest, CanvasesSwitchedToACameraStillDrawInTheFrame) {
    // Copied into a vector, so that later draws cannot alter the picture being compared against.
    const std::vector<std::uint8_t> before = Window::Get().RenderToTexture().GetRawTextureData();
    Probe* hook = AddCamera("[Recorder Camera]", 10);
    Camera* camera = hook->GetComponent<Camera>();
    camera->clearFlags = CameraClearFlags::Nothing;
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1);
    // Far from the canvas, with a view only two units tall and no clearing: none of this may move,
    // scale or wipe what the canvas draws.
    camera->transform()->SetPosition({1000, 1000, 1000});
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    hook->read = true;
    runner.Step();
    EXPECT_EQ(hook->top, RED);
    EXPECT_EQ(hook->bottom, BLUE);
    EXPECT_EQ(Window::Get().RenderToTexture().GetRawTextureData(), before);
    // The camera goes at the end of the match: the canvas keeps drawing.
    Destroy(camera->gameObject());
    runner.Step();
    // The canvas must report no camera once it has been destroyed, and not hold on to the old
    // pointer.
    EXPECT_EQ(canvas->worldCamera(), nullptr);
    EXPECT_EQ(Window::Get().RenderToTexture().GetRawTextureData(), before);
}

TEST_F(CameraImageHookTest, TheRecordersPathGrabsScalesAndReadsBackAnUprightSmallPicture) {
    Probe* hook = AddCamera("hook", 0);
    runner.Step();
    const int inUse = RenderTexture::temporaryInUse();
    // Grab at the camera's size, scale to the video's size, read back.
    const Camera* camera = hook->GetComponent<Camera>();
    RenderTexture* grab = RenderTexture::GetTemporary(camera->pixelWidth(), camera->pixelHeight(), 24);
    Graphics::Blit(*hook->source, *grab);
    RenderTexture* small = RenderTexture::GetTemporary(12, 20, 24);
    small->filterMode = FilterMode::Bilinear;
    small->wrapMode = TextureWrapMode::Clamp;
    small->anisoLevel = 0;
    Graphics::Blit(*grab, *small);
    // The blit leaves its destination active, and ReadPixels reads from the active texture; that
    // is why no SetActive comes before it.
    EXPECT_EQ(RenderTexture::active(), small);
    Texture2D picture(12, 20);
    picture.ReadPixels(Rect{0, 0, 12, 20}, 0, 0);
    // Cleared before the release, so that the active texture is not one already given back.
    RenderTexture::SetActive(nullptr);
    RenderTexture::ReleaseTemporary(small);
    RenderTexture::ReleaseTemporary(grab);
    EXPECT_EQ(RenderTexture::temporaryInUse(), inUse);
    // Rows bottom first: the last row is the top of the screen.
    EXPECT_EQ(picture.GetPixel(6, 19), RED);
    EXPECT_EQ(picture.GetPixel(6, 0), BLUE);
    EXPECT_EQ(picture.GetRawTextureData().size(), 12u * 20u * 4u);
}
