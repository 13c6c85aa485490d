#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/Storage/PlayerMatchScore.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvApiGames.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvRandom.h"
#include "Code/Core/ZuvStates.h"
#include "Code/Server/ServerMatchCalls.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/DateTime.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"
#include "Tests/Games/TestGame/TestGame.h"

using namespace VEDErire;
using Tests::LoopbackFault;
using Tests::LoopbackRequest;
using Tests::TestGame;

namespace {

// One match played on the platform against the loopback back end: sign-in, bet, game scene, scores,
// end, lobby and verdict.
class MatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    void SetUp() override {
        MatchRoadOnLoopback::SetUp();
        finishedId = EventsManager::OnMatchFinished.Add(
            [this](const MatchEndData* end) { verdicts.push_back(end ? end->winner : std::string("none")); });
        UseScenes(&BareLobby, TestGame::SCENE, &TestGame::BuildScene);
        RouteDuel();
    }
    void TearDown() override {
        EventsManager::OnMatchFinished.Remove(finishedId);
        MatchRoadOnLoopback::TearDown();
    }

    // Scene switches step the clock; waits on the back end step frames with the clock still.
    bool Frames(const std::function<bool()>& condition) { return run.StepUntil(condition, 600); }
    std::vector<std::string> EventBodies() const {
        std::vector<std::string> bodies;
        for (const LoopbackRequest& r : backEnd.Requests())
            if (r.path == DUEL_EVENT_PATH) bodies.push_back(r.body);
        return bodies;
    }
    std::string Seeds() const {
        return R"("seed":)" + std::to_string(manager->CurrentSeed) + R"(,"old_seed":)" +
               std::to_string(manager->OldSeed) + "}";
    }

    void SignIn() {
        std::vector<bool> answers;
        data->Login("a@b.c", "pass", [&](bool success, bool) { answers.push_back(success); });
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        ASSERT_EQ(answers, std::vector<bool>{true});
        ASSERT_TRUE(data->logged);
    }
    void EnterLobby() {
        manager->ShowZuv();
        ASSERT_TRUE(
            Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
    }
    // The bet is asked for and its reply kept as the match.
    void RequestBet() {
        std::vector<bool> ready;
        auto id = ZuvEvents::OnMatchReady.Add([&](bool found) { ready.push_back(found); });
        EventsManager::StartMatching("bet-1");
        bool answered = StepUntil([&] { return !ready.empty(); });
        ZuvEvents::OnMatchReady.Remove(id);
        ASSERT_TRUE(answered);
        ASSERT_EQ(ready, std::vector<bool>{true});
        ASSERT_TRUE(manager->isZuvGame);
    }
    // The lobby launches the game; its scene comes through "Launcher". The player has played it
    // and seen its tutorial, so the game comes first.
    TestGame* LaunchGame() {
        GameStats played;
        played.nAllMatchesPlayed = 3;
        data->SetStats(played);
        manager->SetGameTutorialShown();
        ZuvEvents::GameStart();
        const bool launched = Frames([] {
            TestGame* game = TestGame::Find();
            return game && !game->dealt().empty() && !Loaded(SceneLauncher::LAUNCHER_SCENE);
        });
        EXPECT_TRUE(launched);
        return launched ? TestGame::Find() : nullptr;
    }

    std::vector<std::string> verdicts;
    Engine::Event<const MatchEndData*>::Id finishedId = 0;
};

}  // namespace

TEST_F(MatchRoadTest, AMatchIsPlayedFromTheBetToTheVerdict) {
    SignIn();
    EnterLobby();
    backEnd.ClearRequests();
    RequestBet();
    const MatchBeginData* match = data->GetMatchData();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->id, "m-1");
    EXPECT_EQ(match->token, "tok-9");
    EXPECT_EQ(match->tokenDate, "20240501102030123");
    ASSERT_EQ(match->players.size(), 2u);
    EXPECT_EQ(manager->ZuvApi()->GetRivalName(), "Bob");

    TestGame* game = LaunchGame();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(Loaded(SceneLauncher::UI_SCENE));
    EXPECT_TRUE(game->platformMatch());
    EXPECT_NE(manager->CurrentSeed, 0);
    EXPECT_EQ(game->seed(), manager->CurrentSeed);
    EXPECT_TRUE(data->IsLoadGame);
    EXPECT_FALSE(manager->eventSystem->activeSelf());
    EXPECT_FALSE(manager->audioListener->activeSelf());
    // The start opens the round with a running score of 0.
    ASSERT_TRUE(StepUntil([&] { return EventBodies().size() == 1; }));

    game->Score(10);
    game->Score(25);
    ASSERT_TRUE(StepUntil([&] { return EventBodies().size() == 3; }));
    const std::vector<std::string> scores = EventBodies();
    const float running[] = {0, 10, 35};
    for (size_t i = 0; i < scores.size(); ++i) {
        SCOPED_TRACE(scores[i]);
        const std::string head =
            R"({"type":"SCORE","score":)" + std::to_string(static_cast<int>(running[i])) + ".0,";
        EXPECT_EQ(scores[i].rfind(head, 0), 0u);
        EXPECT_NE(scores[i].find(R"(,"date":")"), std::string::npos);
        EXPECT_NE(scores[i].find(Seeds()), std::string::npos);
    }
    ASSERT_EQ(data->StoredScore()->Scores.size(), 1u);
    EXPECT_EQ(data->StoredScore()->Scores[0].S, 35);

    // The verdict is held at the back end until the lobby is back and waiting for it.
    backEnd.Fault(LoopbackFault::Hold(), DUEL_EVENT_PATH);
    game->ShowResult();
    ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1; }));
    const std::vector<std::string> bodies = EventBodies();
    ASSERT_EQ(bodies.size(), 4u);
    EXPECT_EQ(bodies[3].rfind(R"({"type":"END","score":35.0,"date":")", 0), 0u) << bodies[3];
    EXPECT_NE(bodies[3].find(Seeds()), std::string::npos) << bodies[3];

    game->Confirm();
    EXPECT_EQ(StateId(), ZuvGameFinishingState::ID);
    game->Score(5);  // a late running score is held by the finishing state, not sent
    ASSERT_TRUE(
        Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
    EXPECT_FALSE(Loaded(TestGame::SCENE));
    EXPECT_EQ(StateId(), ZuvStateless::ID);
    EXPECT_TRUE(manager->IsZuvOpen());
    EXPECT_TRUE(manager->eventSystem->activeSelf());
    EXPECT_TRUE(verdicts.empty());
    EXPECT_FALSE(data->HasReceivedGameEndResponse());

    backEnd.Release();
    ASSERT_TRUE(StepUntil([&] { return !verdicts.empty(); }));
    EXPECT_EQ(verdicts, std::vector<std::string>{"Nick"});
    EXPECT_FALSE(manager->isZuvGame);
    EXPECT_TRUE(data->StoredScore()->Scores.empty());  // a confirmed end clears the stored score
    EXPECT_EQ(EventBodies().size(), 4u);
    const auto* finishing =
        dynamic_cast<ZuvGameFinishingState*>(manager->StateMachine()->GetState(ZuvGameFinishingState::ID));
    ASSERT_NE(finishing, nullptr);
    EXPECT_EQ(finishing->m_score, 40);
    ASSERT_FALSE(manager->analytics()->sent().empty());
    const auto& info = manager->analytics()->sent().back();
    EXPECT_EQ(info.eventName, "MatchInfo");
    EXPECT_EQ(info.properties,
              (VEDErire::AnalyticsProperties{{"Status", "Completed"}, {"Score", 35.0f}}));
    EXPECT_FALSE(info.isCross);
    EXPECT_FALSE(info.sendToServer);
}

// Another client of the same match (a new app run on the same bet) is dealt the same draws.
TEST_F(MatchRoadTest, TwoClientsOnOneTokenAndTokenDateDrawTheSameSequence) {
    SignIn();
    EnterLobby();
    RequestBet();
    TestGame* first = LaunchGame();
    ASSERT_NE(first, nullptr);
    const int32_t seed = first->seed();
    const int32_t oldSeed = manager->OldSeed;
    const std::vector<int32_t> dealt = first->dealt();

    StopApp();
    // The other device starts on its own entry scene.
    LoadHost();
    ASSERT_FALSE(Loaded(TestGame::SCENE));
    ZuvRandom::InitState(12345u);  // the other client's source is wherever it was
    StartApp();
    PlayFromHost(TestGame::SCENE);
    SignIn();
    EnterLobby();
    RequestBet();
    TestGame* second = LaunchGame();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->seed(), seed);
    EXPECT_EQ(manager->OldSeed, oldSeed);
    EXPECT_EQ(second->dealt(), dealt);
}

// With a manager that plays no match, or with no manager at all, the game plays a free game.
TEST_F(MatchRoadTest, AGameStartedWithoutAPlatformMatchNeverTouchesThePlatform) {
    for (const bool withManager : {true, false}) {
        SCOPED_TRACE(withManager ? "manager, no match" : "no manager");
        if (!withManager && manager) StopApp();
        backEnd.ClearRequests();
        ZuvRandom::ResetForTests();
        std::vector<int32_t> freeGame;
        for (int i = 0; i < TestGame::DRAWS; ++i) freeGame.push_back(ZuvRandom::Range(0, 100));
        ZuvRandom::ResetForTests();
        int starts = 0;
        auto id = ZuvEvents::OnStartGame.Add([&] { ++starts; });
        Engine::SceneManager::LoadSceneAsync(TestGame::SCENE, Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(Frames([] { return TestGame::Find() && !TestGame::Find()->dealt().empty(); }));
        TestGame* game = TestGame::Find();
        EXPECT_FALSE(game->platformMatch());
        EXPECT_EQ(game->dealt(), freeGame);
        const int32_t seedBefore = manager ? manager->CurrentSeed : 0;
        game->Score(10);
        game->ShowResult();
        game->Confirm();
        run.Steps(10);
        EXPECT_EQ(backEnd.RequestCount(), 0u);
        EXPECT_EQ(starts, 0);
        if (manager) {
            EXPECT_EQ(manager->CurrentSeed, seedBefore);
            EXPECT_EQ(StateId(), ZuvStateless::ID);
        }
        ZuvEvents::OnStartGame.Remove(id);
        Engine::SceneManager::UnloadSceneAsync(TestGame::SCENE);
        ASSERT_TRUE(Frames([] { return !Loaded(TestGame::SCENE); }));
    }
}

// An end whose answer never comes goes on like a failed one, once: the wait's bound ends it, the
// lobby gets the failure, and nothing fires a second time later.
TEST_F(MatchRoadTest, AnEndThatIsNeverAnsweredGoesOnAsAFailedOneOnce) {
    struct Case {
        const char* name;
        bool answered;  // false: the end never gets an answer
    };
    for (const Case c : {Case{"failed answer", true}, Case{"no answer", false}}) {
        SCOPED_TRACE(c.name);
        if (!data->logged) SignIn();
        if (!Loaded(SceneLauncher::UI_SCENE)) EnterLobby();
        verdicts.clear();
        RequestBet();
        TestGame* game = LaunchGame();
        ASSERT_NE(game, nullptr);
        game->Score(20);
        ASSERT_TRUE(StepUntil([&] { return EventBodies().size() >= 2; }));
        if (c.answered) {
            backEnd.Fault(LoopbackFault::Status(500), DUEL_EVENT_PATH);
        } else {
            // The end was already sent for this match: this one is neither sent nor answered.
            data->ServerManager()->matchCalls()->matchIsOpen = false;
        }
        backEnd.ClearRequests();
        game->ShowResult();
        game->Confirm();
        ASSERT_TRUE(
            Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
        if (c.answered) {
            ASSERT_TRUE(StepUntil([&] { return data->HasReceivedGameEndResponse(); }));
        }
        // Past both the state's old bound and the data manager's.
        run.RunFor(DataManager::MATCH_END_WAIT_SECONDS + 5, 0.25);
        EXPECT_EQ(verdicts, (std::vector<std::string>{"none", "none"}));
        EXPECT_EQ(data->GetLastMatchEndData(), nullptr);
        EXPECT_EQ(StateId(), ZuvStateless::ID);
        EXPECT_FALSE(manager->isZuvGame);
        // The score stays stored for the next sign-in.
        ASSERT_EQ(data->StoredScore()->Scores.size(), 1u);
        EXPECT_EQ(data->StoredScore()->Scores[0].S, 20);
        run.RunFor(60, 0.5);
        EXPECT_EQ(verdicts.size(), 2u);
        backEnd.ClearFaults();
    }
}
