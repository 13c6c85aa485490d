#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/LogicChallenge/Const.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/PointsManager.h"
#include "Games/LogicChallenge/Scenes/LogicScenes.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"
#include "Tests/Games/Kits/RecordingPlatform.h"

using namespace VEDErire;

namespace {

using Logic::ManagerController;
using Logic::SceneNames;

// One round as the player met it.
struct Round {
    int minigame;
    int level;
    bool operator==(const Round&) const = default;
};

// The logic challenge launched from the match road against the loopback back end: its entry
// loads the play scene beside the platform's and goes, the bet's token seeds the sequence.
class LogicMatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    static constexpr const char* LOGIC_GAME_ID = "3c8e2f64-9b1d-4a7e-b5c2-6d0f1e4a9c37";
    // The second round is answered wrong, every other one right, each after two seconds.
    static constexpr std::size_t WRONG_ROUND = 1;
    static constexpr double THINKING_SECONDS = 2.0;

    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        MatchRoadOnLoopback::SetUp();
        finishedId = EventsManager::OnMatchFinished.Add(
            [this](const MatchEndData* end) { verdicts.push_back(end ? end->winner : std::string("none")); });
        Register(SceneNames::GAME_SCENE, Logic::BuildGameScene);
        Register(SceneNames::TUTORIAL_SCENE, Logic::BuildTutorialScene);
        UseScenes(&BareLobby, SceneNames::LAUNCH_GAME_SCENE, Logic::BuildEntryScene);
        // Picked in the lobby's grid of the app's games, as shipped.
        const auto games = LoadSettingsRecord<GamesConfig>("GamesConfig");
        const GameConfig* logic = games.GetGameConfigById(LOGIC_GAME_ID);
        ASSERT_NE(logic, nullptr);
        ASSERT_EQ(logic->Scene, SceneNames::LAUNCH_GAME_SCENE);
        manager->Settings()->Value.IsMultiGames = true;
        manager->Settings()->Value.HasInteractiveTutorial = logic->HasInteractiveTutorial;
        manager->Settings()->Value.InteractiveTutorialScene = logic->InteractiveTutorialScene;
        manager->Settings()->Value.LoadGameScene = logic->LoadGameScene;
        data->SetCurrentGameConfig(*logic);
        RouteDuel();
    }
    void TearDown() override {
        EventsManager::OnMatchFinished.Remove(finishedId);
        MatchRoadOnLoopback::TearDown();
        Kits::VedErireAdapter::ResetForTests();
    }
    std::vector<std::string> EventBodies() const { return BodiesSentTo(DUEL_EVENT_PATH); }
    static Logic::MinigameManager* Sequence() {
        ManagerController* root = ManagerController::Instance();
        return root ? root->MinigameManager() : nullptr;
    }
    static bool Playing() {
        Logic::MinigameManager* sequence = Sequence();
        return sequence && sequence->MinigameState() == Logic::Enums::MinigameState::Started;
    }
    static Logic::GameController* Game() { return Engine::FindObjectOfType<Logic::GameController>(); }

    // Plays to the game-over screen through the mini-game base, whatever mini-games the data
    // holds: the rounds met and the totals after each right answer.
    void PlayToTheEnd(std::vector<Round>& rounds, std::vector<int>& totals) {
        Logic::GameController* game = Game();
        ASSERT_NE(game, nullptr);
        while (!game->GameOverShown()) {
            ASSERT_TRUE(Frames([&] { return Playing() || game->GameOverShown(); }));
            if (game->GameOverShown()) break;
            run.RunFor(THINKING_SECONDS);
            if (!Playing()) continue;
            Logic::MinigameManager* sequence = Sequence();
            rounds.push_back({sequence->LastUsedMinigame(), sequence->GetUsedDifficulty()});
            if (rounds.size() == WRONG_ROUND + 1) {
                sequence->CurrentMinigame()->Minigame::IncorrectAnswer();
            } else {
                sequence->CurrentMinigame()->Minigame::CorrectAnswer();
                totals.push_back(ManagerController::Instance()->PointsManager()->GetTotalPoints());
            }
        }
    }

    std::vector<std::string> verdicts;
    Engine::Event<const MatchEndData*>::Id finishedId = 0;
};

TEST_F(LogicMatchRoadTest, TheBetsSeedDrawsTheSequenceAndTheMatchEndsOnceBackInTheLobby) {
    MatchRoadOnLoopback::EnterMatch("logic-practice-1", [] { return Playing(); });
    ASSERT_NE(manager->CurrentSeed, 0);
    EXPECT_FALSE(Loaded(SceneNames::LAUNCH_GAME_SCENE)) << "the entry goes once the play scene is in";
    EXPECT_TRUE(Loaded(SceneNames::GAME_SCENE));
    ASSERT_TRUE(StepUntil([&] { return EventBodies().size() == 1; }));
    const std::size_t opening = EventBodies().size();

    std::vector<Round> rounds;
    std::vector<int> totals;
    PlayToTheEnd(rounds, totals);
    ASSERT_GT(rounds.size(), 10u);
    // Never the same mini-game twice in a row; a level higher every five rounds, as far as it goes.
    for (std::size_t i = 1; i < rounds.size(); ++i) EXPECT_NE(rounds[i].minigame, rounds[i - 1].minigame) << i;
    EXPECT_EQ(rounds[4].level, 0);
    EXPECT_EQ(rounds[5].level, 1);
    const int final = ManagerController::Instance()->PointsManager()->GetTotalPoints();
    ASSERT_FALSE(totals.empty());
    EXPECT_EQ(final, totals.back());

    // -1 when play starts, the total after each right answer, then the final score once.
    ASSERT_TRUE(StepUntil([&] {
        const std::vector<std::string> bodies = EventBodies();
        return !bodies.empty() && bodies.back().rfind(R"({"type":"END")", 0) == 0;
    }));
    const std::vector<std::string> bodies = EventBodies();
    ASSERT_EQ(bodies.size(), opening + 1 + totals.size() + 1);
    EXPECT_EQ(bodies[opening].rfind(R"({"type":"SCORE","score":-1.0,)", 0), 0u) << bodies[opening];
    for (std::size_t i = 0; i < totals.size(); ++i)
        EXPECT_EQ(bodies[opening + 1 + i].rfind(R"({"type":"SCORE","score":)" + std::to_string(totals[i]) + ".0,", 0),
                  0u)
            << bodies[opening + 1 + i];
    EXPECT_EQ(bodies.back().rfind(R"({"type":"END","score":)" + std::to_string(final) + ".0,", 0), 0u)
        << bodies.back();

    // The player sends the result: the platform leaves the game and the lobby is back.
    Game()->EndGameOverPanel();
    ASSERT_TRUE(Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
    EXPECT_FALSE(Loaded(SceneNames::GAME_SCENE));
    EXPECT_EQ(ManagerController::Instance(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !verdicts.empty(); }));
    EXPECT_EQ(verdicts, std::vector<std::string>{"Nick"});
    int ends = 0;
    for (const std::string& body : EventBodies()) ends += body.rfind(R"({"type":"END")", 0) == 0 ? 1 : 0;
    EXPECT_EQ(ends, 1);

    // Another client on the same bet reply, answering the same way, meets the same rounds.
    auto other = std::make_shared<Tests::RecordingPlatform>();
    other->seed = manager->CurrentSeed;
    Kits::VedErireAdapter::SetPlatformForTests(other);
    Engine::SceneManager::LoadSceneAsync(SceneNames::LAUNCH_GAME_SCENE, Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(Frames([] { return Playing(); }));
    EXPECT_EQ(other->seedRequests, 1);
    std::vector<Round> replayed;
    std::vector<int> replayedTotals;
    PlayToTheEnd(replayed, replayedTotals);
    EXPECT_EQ(replayed, rounds);
    EXPECT_EQ(replayedTotals, totals);
    EXPECT_EQ(other->finalScores, std::vector<float>{static_cast<float>(final)});
}

// A player's first match of the game: the platform opens the tutorial through the entry, and its
// end goes on to the seeded match, which ends in the lobby.
TEST_F(LogicMatchRoadTest, OnTheFirstRunTheTutorialComesFirstAndItsEndGoesOnToTheMatch) {
    MatchRoadOnLoopback::EnterMatch(
        "logic-practice-1", [] { return Engine::FindObjectOfType<Kits::GameTutorialManager>() != nullptr; }, false);
    EXPECT_TRUE(Loaded(SceneNames::TUTORIAL_SCENE));
    EXPECT_FALSE(Loaded(SceneNames::GAME_SCENE));
    auto* guide = Engine::FindObjectOfType<Kits::GameTutorialManager>();
    ASSERT_TRUE(Frames([&] { return guide->CurrentStepIndex() == 0; }));
    guide->EndTutorial();
    ASSERT_TRUE(Frames([] { return Playing(); }));
    EXPECT_FALSE(Loaded(SceneNames::TUTORIAL_SCENE));
    EXPECT_FALSE(Game()->IsTutorial());

    std::vector<Round> rounds;
    std::vector<int> totals;
    PlayToTheEnd(rounds, totals);
    ASSERT_TRUE(StepUntil([&] {
        const std::vector<std::string> bodies = EventBodies();
        return !bodies.empty() && bodies.back().rfind(R"({"type":"END")", 0) == 0;
    }));
    Game()->EndGameOverPanel();
    ASSERT_TRUE(Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
    EXPECT_FALSE(Loaded(SceneNames::GAME_SCENE));
}

}  // namespace
