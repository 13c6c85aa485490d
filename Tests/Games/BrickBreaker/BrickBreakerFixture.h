/*
 * Gives each brick-breaker test a new platform recorder and a 1080 by 1920 screen, and leaves
 * building the scene to the test. A test can therefore change the recorder or the preferences
 * first, then call Build and play through the driver, which advances time by stepping the
 * fixture's own frame runner.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Games/BrickBreaker/Models/GameData.h"
#include "Games/BrickBreaker/Models/StateData.h"
#include "Games/BrickBreaker/Models/TimerData.h"
#include "Games/BrickBreaker/Scene/BrickBreakerScene.h"
#include "Games/BrickBreaker/Scene/MatchDriver.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {

// A brick-breaker scene on the manual clock, the platform a recording one; the source seeded as
// the scene selector would have it.
class BrickBreakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = std::make_shared<RecordingPlatform>();
        Kits::MatchPlatform::SetPlatformForTests(platform);
        Engine::Preferences::DeleteKey(BrickBreaker::GameData::VIBRATION_PREF);
        Engine::Screen::SetResolution(1080, 1920);
    }
    void TearDown() override { Kits::MatchPlatform::SetPlatformForTests(nullptr); }

    BrickBreaker::BrickBreakerScene& Build(int seed = 4242) {
        // Seeded before the scene is built, because the match draws from this generator and the
        // same seed must give the same match.
        VEDErire::ZuvRandom::InitState(seed);
        BrickBreaker::BuildBrickBreakerScene();
        return driver.Scene();
    }
    BrickBreaker::State State() { return driver.CurrentState(); }

    std::shared_ptr<RecordingPlatform> platform;
    FrameRunner run;
    BrickBreaker::MatchDriver driver{[this] { run.Step(); }};
};

}  // namespace Tests
