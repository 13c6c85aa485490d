#include "Engine/Core/Screen.h"

#include <gtest/gtest.h>

#include <optional>

#include "Engine/Device/Device.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using namespace Engine;

class ScreenTurnTest : public ::testing::Test {
protected:
    void TearDown() override { Device::SetPlatformForTests(std::nullopt); }
    Tests::FrameRunner run;
};

// A phone shows a turn frames after the orientation was set, and code that waits for the new
// shape must wait; a desktop swaps at once.
TEST_F(ScreenTurnTest, APhoneShowsTheTurnFramesLaterADesktopAtOnce) {
    struct Case {
        const char* what;
        std::optional<RuntimePlatform> platform;
        int turnFrames;
        int framesUntilTurned;
    } cases[] = {{"desktop", RuntimePlatform::LinuxPlayer, 4, 0},
                 {"android, the next frame", RuntimePlatform::Android, 1, 1},
                 {"iphone, four frames", RuntimePlatform::IPhonePlayer, 4, 4}};
    for (const Case& c : cases) {
        Device::SetPlatformForTests(c.platform);
        Screen::SetResolution(1080, 1920);
        Screen::SetOrientation(ScreenOrientation::Portrait);
        Screen::SetTurnFrames(c.turnFrames);
        Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
        EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft) << c.what;
        int frames = 0;
        while (Screen::width() < Screen::height() && frames < 10) {
            run.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilTurned) << c.what;
        EXPECT_EQ(Screen::width(), 1920) << c.what;
        EXPECT_EQ(Screen::height(), 1080) << c.what;
        // Turned back before the first turn showed: the last orientation set decides the shape.
        Screen::SetOrientation(ScreenOrientation::Portrait);
        Screen::SetOrientation(ScreenOrientation::LandscapeRight);
        run.Steps(c.turnFrames);
        EXPECT_EQ(Screen::width(), 1920) << c.what;
        Screen::SetOrientation(ScreenOrientation::Portrait);
        run.Steps(c.turnFrames);
        EXPECT_EQ(Screen::height(), 1920) << c.what;
    }
    Screen::SetTurnFrames(0);
    EXPECT_EQ(Screen::turnFrames(), 1);
}

// A resolution set while a turn is pending is the screen's from then on.
TEST_F(ScreenTurnTest, ANewResolutionReplacesAPendingTurn) {
    Device::SetPlatformForTests(RuntimePlatform::Android);
    Screen::SetResolution(1080, 1920);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Screen::SetResolution(720, 1280);
    run.Steps(3);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
}

}  // namespace
