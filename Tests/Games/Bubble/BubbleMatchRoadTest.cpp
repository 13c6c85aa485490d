#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvRandom.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Models/AnimalsData.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Models/MatchLevel.h"
#include "Games/Bubble/Scene/BubbleScene.h"
#include "Games/Bubble/Scene/MatchDriver.h"
#include "Games/Bubble/StateData.h"
#include "Games/Bubble/ZuvConnection.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"

using namespace VEDErire;

namespace {

// The bubble game launched from the match road against the loopback back end: the bet's token
// seeds the match, and the scene deals from it.
class BubbleMatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        MatchRoadOnLoopback::SetUp();
        UseScenes(&BareLobby, Bubble::GAME_SCENE, [](Engine::Scene&) { Bubble::BuildBubbleScene(); });
        RouteDuel(R"({"id":"m-1","status":"M"})");
    }
    void TearDown() override {
        MatchRoadOnLoopback::TearDown();
        Kits::VedErireAdapter::ResetForTests();
    }
    std::vector<std::string> EventBodies() const { return BodiesSentTo(DUEL_EVENT_PATH); }
    // The game's scene is on its start screen when this returns.
    void EnterMatch() {
        MatchRoadOnLoopback::EnterMatch("bet-1", [] {
            Bubble::BubbleScene scene = Bubble::FindBubbleScene();
            return scene && scene.states->CurrentState() == Bubble::State::InitScreen;
        });
        EXPECT_FALSE(Loaded(SceneLauncher::UI_SCENE));
    }

    // One frame on the manual clock, which stands still while a request is out.
    Bubble::MatchDriver Driver() {
        return Bubble::MatchDriver([this] {
            bool stepped = false;
            Frames([&] { return std::exchange(stepped, true); });
        });
    }
};

TEST_F(BubbleMatchRoadTest, TheBetsTokenSeedsTheSceneAndEveryWaitForAShotSendsTheRunningScore) {
    EnterMatch();
    ASSERT_NE(manager->CurrentSeed, 0);
    Bubble::BubbleScene scene = Bubble::FindBubbleScene();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene.bridge->IsDebug());

    // The deal is the seed's: the boosters' draws first, then the animals, the level, the two first
    // balls.
    const std::vector<Bubble::BoosterId> boosters = scene.boosters->GeneratedBoosters();
    const std::string levelText = scene.game->GetLevelData();
    const Bubble::BubbleColor shooter = scene.grid->ShootData()._type;
    const Bubble::BubbleColor next = scene.grid->WaitBubbleShootData()._type;
    ZuvRandom::InitState(manager->CurrentSeed);
    auto* replay = Engine::GameObject::Create("Replay")->AddComponent<Bubble::BoosterData>();
    replay->GenerateAllGameplayBoosters();
    EXPECT_EQ(replay->GeneratedBoosters(), boosters);
    Engine::GameObject::Create("ReplayAnimals")->AddComponent<Bubble::AnimalsData>()->GetStartAnimals();
    const Bubble::MatchLevel level = Bubble::MatchLevel::Choose(Bubble::LevelInfoConfig::Load(), false);
    EXPECT_EQ(level.text, levelText);
    const int colours = static_cast<int>(level.colors.size());
    EXPECT_EQ(level.colors[static_cast<std::size_t>(ZuvRandom::Range(0, colours))], shooter);
    EXPECT_EQ(level.colors[static_cast<std::size_t>(ZuvRandom::Range(0, colours))], next);

    // The start handler's opening score, then one "SCORE" a wait for a shot. A person takes more
    // than a second a shot: the transport drops the same call repeated within one.
    ASSERT_TRUE(StepUntil([&] { return EventBodies().size() == 1; }));
    Bubble::MatchDriver driver = Driver();
    ASSERT_TRUE(driver.Start());
    constexpr std::size_t SHOTS = 3;
    for (std::size_t shot = 0; shot < SHOTS; ++shot) {
        run.RunFor(1.2);
        ASSERT_TRUE(driver.Play({}));
        ASSERT_TRUE(StepUntil([&] { return EventBodies().size() == 2 + shot; })) << "shot " << shot;
    }
    for (const std::string& body : EventBodies()) EXPECT_EQ(body.rfind(R"({"type":"SCORE",)", 0), 0u) << body;
    run.RunFor(2);
    EXPECT_EQ(EventBodies().size(), 1 + SHOTS);

    // Shots until the clock, the animals or the limit line end the match; then the results'
    // send, pressed twice, ends it on the back end once.
    for (int shot = 0; shot < 400 && driver.CurrentState() != Bubble::State::GameOver; ++shot) {
        run.RunFor(1.2);
        driver.Play({{static_cast<float>(shot % 5) - 2, 0, 0}});
    }
    ASSERT_EQ(driver.CurrentState(), Bubble::State::GameOver);
    const int finalScore = scene.game->TotalScore();
    scene.main->Bus()->Invoke(Kits::Presenter::SEND_END_SCORE);
    scene.main->Bus()->Invoke(Kits::Presenter::SEND_END_SCORE);
    auto ends = [&] {
        std::vector<std::string> found;
        for (const std::string& body : EventBodies())
            if (body.find(R"("type":"END")") != std::string::npos) found.push_back(body);
        return found;
    };
    ASSERT_TRUE(StepUntil([&] { return !ends().empty(); }));
    run.RunFor(2);
    ASSERT_EQ(ends().size(), 1u);
    EXPECT_NE(ends().front().find(R"("score":)" + std::to_string(finalScore)), std::string::npos) << ends().front();
}

}  // namespace
