#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Slider.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Pool/PEBall.h"
#include "Games/Pool/PECue.h"
#include "Games/Pool/PEGameMenu.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PERotate.h"
#include "Games/Pool/PETable.h"
#include "Games/Pool/Scenes/PoolScene.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// The pool scene on the manual clock, upright at 1080 x 1920, over a recording platform, played by
// injected pointer input: taps and drags on the table, the force slider pulled and let go.
class PoolSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        VEDErire::ZuvRandom::ResetForTests();
        Engine::Preferences::DeleteAll();
        platform = std::make_shared<RecordingPlatform>();
        platform->present = withPlatform;
        Kits::MatchPlatform::SetPlatformForTests(platform);
        pauses = VEDErire::ZuvEvents::OnVideoPauseRecording.Add([this] { ++paused; });
        resumes = VEDErire::ZuvEvents::OnVideoResumeRecording.Add([this] { ++resumed; });
    }
    void TearDown() override {
        VEDErire::ZuvEvents::OnVideoPauseRecording.Remove(pauses);
        VEDErire::ZuvEvents::OnVideoResumeRecording.Remove(resumes);
        if (runner) Engine::Time::SetTimeScale(1);
        driver.reset();
        runner.reset();
        Kits::MatchPlatform::SetPlatformForTests(nullptr);
        Engine::Physics2D::SetGravity({0, -9.81f});
    }

    // Builds the scene and steps until the first cue ball is in place.
    void Open(Pool::PoolSceneOptions options = {false}) {
        runner = std::make_unique<FrameRunner>();
        Engine::Screen::SetResolution(1080, 1920);
        runner->LoadScene(Pool::GAME_SCENE, [this, options](Engine::Scene&) {
            scene = Pool::BuildPoolScene(options);
            scene.table.gamePlay->matchEnded.Add([this](bool won) { ends.push_back(won); });
        });
        driver = std::make_unique<UiDriver>(*runner);
        ASSERT_TRUE(WaitReady());
    }
    Pool::PEGamePlay& play() { return *scene.table.gamePlay; }
    Pool::PERotate& aim() { return *scene.table.rotate; }
    bool WaitReady(int frames = 3000) {
        return runner->StepUntil([this] { return play().ReadyForShot() || play().gameOver(); }, frames);
    }
    // The screen point of a world point.
    static Engine::Vector2 Screen(Engine::Vector3 world) {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    Engine::Vector3 CueBall() { return play()._currBall->transform()->position(); }
    Engine::Vector3 Ball1() {
        for (const auto& ball : scene.table.balls->InstantiateBalls())
            if (ball && ball->number() == 1) return ball->transform()->position();
        return {};
    }
    // The slider's screen point at a pull, on its centre line.
    Engine::Vector2 SliderAt(float pull) {
        const Engine::Rect r =
            Engine::RectTransformUtility::ScreenRect(UiDriver::Rect(scene.slider->gameObject()));
        return {r.x + r.width * pull, r.y + r.height / 2};
    }
    // Presses the slider's left end, pulls it to the pull and lets it go there.
    void Pull(float pull) {
        const Engine::Vector2 from = SliderAt(0.0f), to = SliderAt(pull);
        driver->Press(from);
        driver->Move({(from.x + to.x) / 2, to.y});
        driver->Move(to);
        driver->Release(to);
    }
    // A tap on the table at a world point: the aim turns to it.
    void TapAt(Engine::Vector3 world) {
        driver->ClickAt(Screen(world));
        runner->Steps(2);
    }

    bool withPlatform = true;
    std::shared_ptr<RecordingPlatform> platform;
    std::unique_ptr<FrameRunner> runner;
    std::unique_ptr<UiDriver> driver;
    Pool::PoolScene scene;
    std::vector<bool> ends;
    int paused = 0, resumed = 0;
    std::uint64_t pauses = 0, resumes = 0;
};

}  // namespace Tests
