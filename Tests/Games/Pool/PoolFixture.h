#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Pool/PEBall.h"
#include "Games/Pool/PEGameHud.h"
#include "Games/Pool/PEGameManager.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PEPocketLabels.h"
#include "Games/Pool/PERotate.h"
#include "Games/Pool/PETable.h"
#include "Games/Pool/PoolTable.h"
#include "Games/Pool/Results/FinalScoreScreen.h"
#include "Games/Pool/Settings/PEGameSettings.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {

// A pool table on the manual clock over a recording platform; a shot aims by angle and pulls.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        VEDErire::ZuvRandom::ResetForTests();
        Engine::Preferences::DeleteAll();
        platform = std::make_shared<RecordingPlatform>();
        Kits::MatchPlatform::SetPlatformForTests(platform);
    }
    void TearDown() override {
        runner.reset();
        Kits::MatchPlatform::SetPlatformForTests(nullptr);
        Engine::Physics2D::SetGravity({0, -9.81f});
    }

    // Builds the table and steps until the first cue ball is in place.
    void Open(bool tutorial = false) {
        runner = std::make_unique<FrameRunner>();
        if (screenWidth > 0) Engine::Screen::SetResolution(screenWidth, screenHeight);
        runner->LoadScene("Pool", [this, tutorial](Engine::Scene&) {
            if (withSettings) Engine::GameObject::Create("Settings")->AddComponent<Pool::PEGameSettings>();
            auto* bus = Engine::GameObject::Create("Bus")->AddComponent<VEDErire::Dispatcher>();
            bus->AddListener<std::string>("TUTORIAL", [this](const std::string& e) { tutorialEvents.push_back(e); });
            table = Pool::BuildPoolTable({tutorial, bus});
            table.gamePlay->matchEnded.Add([this](bool won) { ends.push_back(won); });
            if (withResults) results = Pool::BuildPoolResults(nullptr, *table.gamePlay);
        });
        ASSERT_TRUE(WaitReady());
    }
    Pool::PEGamePlay& play() { return *table.gamePlay; }
    // Steps until a shot may be fired or the match is over.
    bool WaitReady(int frames = 3000) {
        return runner->StepUntil([this] { return play().ReadyForShot() || play().gameOver(); }, frames);
    }
    void Shoot(float angle, float value) {
        table.rotate->SetAngle(angle);
        play().CueForce(value);
    }
    // A slow shot sideways that reaches nothing.
    void Miss() { Shoot(90, 2); }
    // Drops a ball into a pocket: it enters the trigger at the next step.
    void Pot(Pool::PEBall* ball, int pocket) {
        ball->transform()->SetPosition(table.pockets[static_cast<std::size_t>(pocket)]->transform()->position());
    }
    Pool::PEBall* Ball(int number) {
        for (const auto& ball : table.balls->InstantiateBalls())
            if (ball && ball->number() == number) return ball.Get();
        return nullptr;
    }
    int ValueOf(int pocket) {
        return table.labels->ScoreForPocketInt(table.pockets[static_cast<std::size_t>(pocket)].Get());
    }

    // A screen to draw on, set before Open; none by default.
    int screenWidth = 0, screenHeight = 0;
    // The stored settings live in the scene, as in the game's own.
    bool withSettings = false;
    // The results screen, opened by the match's end.
    bool withResults = false;
    Pool::FinalScoreScreen* results = nullptr;
    std::shared_ptr<RecordingPlatform> platform;
    std::unique_ptr<FrameRunner> runner;
    Pool::PoolTable table;
    std::vector<bool> ends;
    std::vector<std::string> tutorialEvents;
};

}  // namespace Tests
