/*
 * Checks what the back action does on each platform. On Android it moves the app to the background
 * and the frame loop goes on; on the other platforms tried it requests a quit, which ends the loop
 * and notifies behaviours once. The tests override the platform and compare the calls recorded by
 * AppActivity.
 */
#include "Code/UI/Utilities/GlobalMethods.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/AppActivity.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"

using namespace VEDErire;
using Engine::AppActivity;
using Engine::RuntimePlatform;

namespace {

// Counts the quit notices, so that a missing one and a repeated one both show.
class QuitWatcher : public Engine::Behaviour {
public:
    void OnApplicationQuit() override { ++quits; }
    int quits = 0;
};

class GlobalMethodsTest : public ::testing::Test {
protected:
    void SetUp() override { AppActivity::ClearRecorded(); }
    void TearDown() override {
        // Ends the platform override, so that it does not carry over into the next test.
        Engine::Device::SetPlatformForTests(std::nullopt);
        AppActivity::ClearRecorded();
    }

    Engine::Testing::ScratchDataFolder scratch;  // quitting saves the preferences
};

}  // namespace

TEST_F(GlobalMethodsTest, OnAndroidTheBackKeySendsTheAppToTheBackground) {
    Tests::FrameRunner run;
    auto* watcher = Engine::GameObject::Create("Watcher")->AddComponent<QuitWatcher>();
    Engine::Device::SetPlatformForTests(RuntimePlatform::Android);
    for (int frame = 0; frame < 3; ++frame) {
        GlobalMethods::BackButtonAction();  // held: once per frame
        run.Step();
    }
    EXPECT_EQ(AppActivity::recorded(), std::vector<AppActivity::Call>(3, AppActivity::Call::MoveTaskToBack));
    EXPECT_FALSE(run.app().isQuitRequested());
    EXPECT_EQ(watcher->quits, 0);
}

TEST_F(GlobalMethodsTest, ElsewhereTheBackKeyEndsTheFrameLoopCleanly) {
    for (RuntimePlatform platform : {RuntimePlatform::LinuxPlayer, RuntimePlatform::WindowsPlayer,
                                     RuntimePlatform::OSXPlayer, RuntimePlatform::IPhonePlayer}) {
        SCOPED_TRACE(Engine::Device::PlatformName(platform));
        AppActivity::ClearRecorded();
        // Each platform gets its own runner, because a quit already requested would end the next
        // loop before its first frame.
        Tests::FrameRunner run;
        auto* watcher = Engine::GameObject::Create("Watcher")->AddComponent<QuitWatcher>();
        Engine::Device::SetPlatformForTests(platform);
        // The app's own loop: it runs until a quit is asked for.
        int frames = 0;
        // The limit of 100 frames makes a quit that never comes fail the test instead of hanging
        // it.
        while (!run.app().isQuitRequested() && frames < 100) {
            run.Step();
            // Asked for after the fifth step, the quit is seen by the loop condition before a
            // sixth, so the count stays at 5.
            if (++frames == 5) GlobalMethods::BackButtonAction();
        }
        EXPECT_EQ(frames, 5);
        EXPECT_EQ(AppActivity::recorded(), std::vector<AppActivity::Call>{AppActivity::Call::Quit});
        EXPECT_EQ(watcher->quits, 1);
        // Held on the next frames, the key asks again; the app quits once.
        GlobalMethods::BackButtonAction();
        EXPECT_EQ(watcher->quits, 1);
    }
}
