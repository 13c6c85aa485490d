#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/Pool/PEBall.h"
#include "Games/Pool/PEGameHud.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PERotate.h"
#include "Games/Pool/PETable.h"
#include "Games/Pool/PoolRules.h"
#include "Games/Pool/PoolTable.h"
#include "Games/Pool/Results/FinalScoreScreen.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"

using namespace VEDErire;

namespace {

constexpr const char* POOL_SCENE = "PoolScene";
constexpr const char* POOL_GAME_ID = "ffc93793-a955-43d9-86a6-896dbf5defaf";

// The table and its results, as the match scene holds them, without drawing.
void BuildTableScene(Engine::Scene&) {
    Pool::PoolTable table = Pool::BuildPoolTable({false, nullptr, false});
    Pool::BuildPoolResults(nullptr, *table.gamePlay);
}

// A pool match launched from the match road against the loopback back end: the bet's seed racks
// the balls, every scored ball reports the new score, the results send the final score and, eight
// seconds after their values, end the match by themselves.
class PoolMatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    void SetUp() override {
        MatchRoadOnLoopback::SetUp();
        finishedId = EventsManager::OnMatchFinished.Add(
            [this](const MatchEndData* end) { verdicts.push_back(end ? end->winner : std::string("none")); });
        UseScenes(&BareLobby, POOL_SCENE, BuildTableScene);
        // Picked in the lobby's grid of the app's games, as shipped.
        const auto games = LoadSettingsRecord<GamesConfig>("GamesConfig");
        const GameConfig* pool = games.GetGameConfigById(POOL_GAME_ID);
        ASSERT_NE(pool, nullptr);
        ASSERT_EQ(pool->Scene, POOL_SCENE);
        RouteDuel();
    }
    void TearDown() override {
        EventsManager::OnMatchFinished.Remove(finishedId);
        MatchRoadOnLoopback::TearDown();
    }
    std::vector<std::string> EventBodies() const { return BodiesSentTo(DUEL_EVENT_PATH); }
    static Pool::PEGamePlay* Play() { return Engine::FindObjectOfType<Pool::PEGamePlay>(); }
    static bool Ready() {
        Pool::PEGamePlay* play = Play();
        return play && (play->ReadyForShot() || play->gameOver());
    }
    static Pool::PEBall* Ball(int number) {
        for (const auto& ball : Play()->balls->InstantiateBalls())
            if (ball && ball->number() == number) return ball.Get();
        return nullptr;
    }
    // A slow shot sideways, and the ball dropped into the pocket while it rolls.
    void Shoot(int potted, std::size_t pocket) {
        Pool::PEGamePlay* play = Play();
        play->rotate->SetAngle(90);
        play->CueForce(2);
        if (potted > 0)
            Ball(potted)->transform()->SetPosition(play->pockets[pocket]->transform()->position());
        ASSERT_TRUE(Frames([] { return Ready(); }));
    }

    std::vector<std::string> verdicts;
    Engine::Event<const MatchEndData*>::Id finishedId = 0;
};

TEST_F(PoolMatchRoadTest, TheSeedRacksEachScoredBallReportsAndTheResultsEndTheMatchByThemselves) {
    EnterMatch("pool-practice-1", [] { return Play() && Play()->ReadyForShot(); });
    ASSERT_NE(manager->CurrentSeed, 0);
    // The rack moved by the seed's first two draws, r then a.
    Pool::PEGamePlay* play = Play();
    ZuvRandom::InitState(manager->CurrentSeed);
    const float r = ZuvRandom::Range(0.0f, play->balls->radius);
    const float a = ZuvRandom::Range(0.0f, 360.0f);
    const Engine::Vector2 offset = Pool::RackOffset(r, a);
    const Engine::Vector3 at = play->balls->transform()->position() - play->balls->startPosition();
    EXPECT_NEAR(at.x, offset.x, 1e-5f);
    EXPECT_NEAR(at.y, offset.y, 1e-5f);
    ASSERT_TRUE(StepUntil([&] { return !EventBodies().empty(); }));
    const std::size_t opening = EventBodies().size();

    // Two potting shots, then misses until the spares are gone and the match is lost.
    std::vector<int64_t> scores;
    Shoot(3, 0);
    scores.push_back(play->gameHud->score());
    Shoot(7, 2);
    scores.push_back(play->gameHud->score());
    EXPECT_EQ(scores[0], 30);
    EXPECT_GT(scores[1], scores[0]);
    for (int miss = 0; miss < 3 && !play->gameOver(); ++miss) Shoot(0, 0);
    ASSERT_TRUE(play->gameOver());
    Pool::FinalScoreScreen* results = Engine::FindObjectOfType<Pool::FinalScoreScreen>();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->running());
    EXPECT_EQ(results->totalScore(), scores.back());

    // One score per scored ball, then the final score once.
    ASSERT_TRUE(StepUntil([&] {
        const std::vector<std::string> bodies = EventBodies();
        return !bodies.empty() && bodies.back().rfind(R"({"type":"END")", 0) == 0;
    }));
    const std::vector<std::string> bodies = EventBodies();
    ASSERT_EQ(bodies.size(), opening + scores.size() + 1);
    for (std::size_t i = 0; i < scores.size(); ++i)
        EXPECT_EQ(bodies[opening + i].rfind(R"({"type":"SCORE","score":)" + std::to_string(scores[i]) + ".0,", 0), 0u)
            << bodies[opening + i];
    EXPECT_EQ(bodies.back().rfind(R"({"type":"END","score":)" + std::to_string(scores.back()) + ".0,", 0), 0u)
        << bodies.back();

    // Nobody taps send: eight seconds after the values the match leaves by itself, and the lobby
    // settles it.
    EXPECT_TRUE(Loaded(POOL_SCENE));
    ASSERT_TRUE(Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
    EXPECT_FALSE(Loaded(POOL_SCENE));
    ASSERT_TRUE(StepUntil([&] { return !verdicts.empty(); }));
    EXPECT_EQ(verdicts, std::vector<std::string>{"Nick"});
    int ends = 0;
    for (const std::string& body : EventBodies()) ends += body.rfind(R"({"type":"END")", 0) == 0 ? 1 : 0;
    EXPECT_EQ(ends, 1);
}

}  // namespace
