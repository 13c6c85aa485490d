/*
 * Plays one match from the launcher through the selector, with the duel requests going to a
 * loopback back end. The test enters the match, replays the seed to check the first row, fires
 * volleys, leaves through the pause and sends the score. The bodies sent to the duel event path
 * are the evidence at the end: score events from the play and a single end event.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Code/Core/SceneLauncher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Games/BrickBreaker/Models/GameData.h"
#include "Games/BrickBreaker/Models/StateData.h"
#include "Games/BrickBreaker/Play/Bricks.h"
#include "Games/BrickBreaker/Scene/BrickBreakerScene.h"
#include "Games/BrickBreaker/Scene/MatchDriver.h"
#include "Games/BrickBreaker/Screens/Screens.h"
#include "Games/BrickBreaker/ZuvConnection.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"

using namespace VEDErire;

namespace {

// The brick breaker launched from the match road against the loopback back end: its selector
// seeds the match and loads the game beside itself.
class BrickBreakerMatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    void SetUp() override {
        // The adapter is reset before the base set-up and again after the base tear-down, so that
        // its state does not pass from one test to the next.
        Kits::VedErireAdapter::ResetForTests();
        MatchRoadOnLoopback::SetUp();
        Engine::Preferences::SetInt(BrickBreaker::TUTORIAL_SEEN_KEY, 1);
        Register(BrickBreaker::GAME_SCENE, [](Engine::Scene&) { BrickBreaker::BuildBrickBreakerScene(); });
        UseScenes(&BareLobby, BrickBreaker::SELECTOR_SCENE,
                  [](Engine::Scene&) { BrickBreaker::BuildSelectorScene(); });
        RouteDuel(R"({"id":"m-1","status":"M"})");
    }
    void TearDown() override {
        MatchRoadOnLoopback::TearDown();
        Kits::VedErireAdapter::ResetForTests();
        Engine::Preferences::DeleteKey(BrickBreaker::TUTORIAL_SEEN_KEY);
    }
    std::vector<std::string> Bodies(const std::string& type) const {
        std::vector<std::string> found;
        // The closing quote is part of the searched text, so END matches only a type that is
        // exactly END and not a longer name that begins with it.
        for (const std::string& body : BodiesSentTo(DUEL_EVENT_PATH))
            if (body.find(R"("type":")" + type + "\"") != std::string::npos) found.push_back(body);
        return found;
    }
    BrickBreaker::MatchDriver Driver() {
        return BrickBreaker::MatchDriver([this] {
            // The condition is false the first time it is asked and true the second, which turns a
            // wait into one step for the driver.
            bool stepped = false;
            Frames([&] { return std::exchange(stepped, true); });
        });
    }
};

TEST_F(BrickBreakerMatchRoadTest, TheSelectorSeedsTheRowsAndTheMatchEndsOnceWithItsFinalScore) {
    MatchRoadOnLoopback::EnterMatch("brickbreaker-practice-1", [] {
        BrickBreaker::BrickBreakerScene scene = BrickBreaker::FindBrickBreakerScene();
        return scene && scene.states->CurrentState() == BrickBreaker::State::InitScreen;
    });
    ASSERT_NE(manager->CurrentSeed, 0);
    EXPECT_FALSE(Loaded(SceneLauncher::UI_SCENE));
    EXPECT_TRUE(Loaded(BrickBreaker::SELECTOR_SCENE));
    BrickBreaker::MatchDriver driver = Driver();
    ASSERT_TRUE(driver.Start());
    EXPECT_FALSE(driver.Scene().bridge->IsDebug());

    // The first row is the seed's, after the music track's draw.
    auto* bricks = Engine::FindObjectOfType<BrickBreaker::BricksPresenter>();
    ASSERT_EQ(bricks->View()->Rows().size(), 1u);
    std::vector<bool> shown;
    for (const auto& brick : bricks->View()->Rows()[0]->_bricks)
        shown.push_back(brick->gameObject()->activeSelf());
    // Seeding again with the match's seed repeats its draws in order: one for the track, then one
    // per brick, where 1 means shown. A row with none shown gets its first brick back without a
    // draw, while a full row spends one more draw to hide a brick. The generator is shared, so
    // this has to wait until the match has drawn its own row.
    ZuvRandom::InitState(manager->CurrentSeed);
    ZuvRandom::Range(0, 2);  // the track of the two
    std::vector<bool> replay;
    int count = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        replay.push_back(ZuvRandom::Range(0, 2) == 1);
        count += replay.back();
    }
    if (count == 0) replay[0] = true;
    if (count == static_cast<int>(replay.size()))
        replay[static_cast<std::size_t>(ZuvRandom::Range(0, count))] = false;
    EXPECT_EQ(shown, replay);

    // Volleys until the player ends it from the pause, with points on the board.
    const Engine::Vector3 aims[] = {{0.2f, 1, 0}, {-0.3f, 1, 0}, {0.45f, 1, 0}};
    for (int volley = 0; volley < 6; ++volley) ASSERT_TRUE(driver.Play(aims[volley % 3]));
    const int score = driver.Scene().game->TotalScore();
    EXPECT_GT(score, 0);
    Engine::FindObjectOfType<BrickBreaker::HudPresenter>()->ClickedPause();
    Engine::FindObjectOfType<BrickBreaker::PausePresenter>()->ClickedHome();
    ASSERT_EQ(driver.CurrentState(), BrickBreaker::State::GameOver);
    EXPECT_FALSE(Bodies("SCORE").empty());
    // The send button, tapped twice, ends the match once; the lobby comes back without the game.
    auto* popup = Engine::FindObjectOfType<BrickBreaker::GameOverPresenter>();
    popup->SendScore();
    popup->SendScore();
    ASSERT_TRUE(Frames([&] { return !Bodies("END").empty(); }));
    EXPECT_NE(Bodies("END").front().find(R"("score":)" + std::to_string(score)), std::string::npos)
        << Bodies("END").front();
    ASSERT_TRUE(Frames([&] { return Loaded(SceneLauncher::UI_SCENE); }));
    // Two more seconds of frames give a second end event time to arrive, so the count of one below
    // is not read too early.
    run.RunFor(2);
    EXPECT_EQ(Bodies("END").size(), 1u);
    EXPECT_FALSE(Loaded(BrickBreaker::GAME_SCENE));
}

}  // namespace
