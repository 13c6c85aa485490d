#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics3D/Rigidbody.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/BowlingScreens.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/GameStateMachine.h"
#include "Games/Bowling/InputManager.h"
#include "Games/Bowling/Lane.h"
#include "Games/Bowling/PointsBar.h"
#include "Games/Bowling/ResultsScreens.h"
#include "Games/Bowling/SceneLinker.h"
#include "Games/Bowling/Scenes/BowlingScenes.h"
#include "Games/Bowling/UIManager.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"

using namespace VEDErire;
using Bowling::GameStateTag;

namespace {

constexpr const char* BOWLING_GAME_ID = "33ff1ea0-bfc5-4d0d-a311-beea058e77ee";

// A bowling match launched from the match road against the loopback back end: the lane scene as
// the app builds it, its home screen tapped away, a few balls thrown, the match ended from the
// pause, and the result sent from the results popup.
class BowlingMatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        MatchRoadOnLoopback::SetUp();
        finishedId = EventsManager::OnMatchFinished.Add(
            [this](const MatchEndData* end) { verdicts.push_back(end ? end->winner : std::string("none")); });
        UseScenes(&BareLobby, Bowling::BOWLING_SCENE, Bowling::BuildBowlingScene);
        // Picked in the lobby's grid of the app's games, as shipped.
        const auto games = LoadSettingsRecord<GamesConfig>("GamesConfig");
        const GameConfig* bowling = games.GetGameConfigById(BOWLING_GAME_ID);
        ASSERT_NE(bowling, nullptr);
        ASSERT_EQ(bowling->Scene, Bowling::BOWLING_SCENE);
        ASSERT_EQ(bowling->InteractiveTutorialScene, Bowling::BOWLING_TUTORIAL_SCENE);
        RouteDuel();
    }
    void TearDown() override {
        EventsManager::OnMatchFinished.Remove(finishedId);
        MatchRoadOnLoopback::TearDown();
        Kits::VedErireAdapter::ResetForTests();
    }
    std::vector<std::string> EventBodies() const { return BodiesSentTo(DUEL_EVENT_PATH); }
    static Bowling::GameManager* Game() { return Bowling::GameManager::sharedManager(); }
    static GameStateTag State() {
        Bowling::GameManager* game = Game();
        return game && game->gameStateMachine ? game->gameStateMachine->GetCurrentStateTag()
                                              : GameStateTag::NONE;
    }
    static void Press(Engine::PointerEvent::Kind kind) {
        Engine::PointerEvent event;
        event.kind = kind;
        event.position = {540, 1800};
        Engine::Input::InjectPointer(event);
    }
    void Tap() {
        Press(Engine::PointerEvent::Kind::Down);
        run.Step();
        Press(Engine::PointerEvent::Kind::Up);
        run.Step();
    }
    bool Until(GameStateTag tag) {
        return run.StepUntil([&] { return State() == tag; }, 2000);
    }
    // The score bar's running totals as shown; those not shown count as -1.
    std::array<int, 10> ShownTotals() const {
        std::array<int, 10> totals{};
        totals.fill(-1);
        Bowling::PointsBar* bar = Game()->uiManager->m_topPointsBar.Get();
        for (std::size_t i = 0; i < totals.size(); ++i) {
            Bowling::PointsRound* cell = bar->m_pointsRounds[i].Get();
            const std::string text = cell && cell->pointsLabel ? cell->pointsLabel->text() : std::string();
            if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
                totals[i] = std::stoi(text);
        }
        return totals;
    }
    // One ball: released from the launcher, these pins lie in the pit once it rolls; then its
    // replay is tapped away. The cells whose shown total rose are what the bar reports.
    void Ball(const std::vector<int>& knocked) {
        ASSERT_TRUE(Until(GameStateTag::LAUNCHING));
        run.Steps(3);
        Game()->inputManager->ReleaseBall();
        // Into the gutter, so that only the pins put down fall.
        Game()->sceneLinker->Ball->GetComponent<Engine::Rigidbody>()->SetVelocity({-0.6f, 0, 6});
        ASSERT_TRUE(Until(GameStateTag::BALL_ROLLING));
        float x = -0.9f;
        for (int pin : knocked) {
            Engine::GameObject* object = Game()->sceneLinker->Bowls[static_cast<std::size_t>(pin)].Get();
            object->transform()->SetPosition({x += 0.17f, -0.43f, 4.6f});
            object->transform()->SetRotation(Engine::Quaternion::AngleAxis(90, {1, 0, 0}));
        }
        ASSERT_TRUE(Until(GameStateTag::LAUNCH_REPLAY));
        run.Steps(10);
        Tap();
        ASSERT_TRUE(run.StepUntil([&] { return State() != GameStateTag::LAUNCH_REPLAY; }, 2000));
        const std::array<int, 10> now = ShownTotals();
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i] > highest[i]) {
                highest[i] = now[i];
                expectedScores.push_back(now[i]);
            }
    }

    std::array<int, 10> highest{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<int> expectedScores;
    std::vector<std::string> verdicts;
    Engine::Event<const MatchEndData*>::Id finishedId = 0;
};

TEST_F(BowlingMatchRoadTest, RunningTotalsAsTheBarRisesThenTheFinalScoreOnceAndTheLobbySettles) {
    EnterMatch("bowling-practice-1",
               [] { return Engine::FindObjectOfType<Bowling::HomeScreen>() != nullptr; });
    ASSERT_NE(manager->CurrentSeed, 0);
    ASSERT_TRUE(Game()->IsHomeShown());
    // The platform's own opening event comes first.
    ASSERT_TRUE(StepUntil([&] { return !EventBodies().empty(); }));
    const std::size_t opening = EventBodies().size();

    // The home screen's tap starts the match; the presentation's tap brings the first ball.
    Engine::FindObjectOfType<Bowling::HomeScreen>()->OnTapped();
    ASSERT_TRUE(Until(GameStateTag::PRESENTATION));
    run.Steps(3);
    Tap();
    // 7 and 2 (9), a strike, then 3 and 4: the strike's cell rises to 26, the third to 33.
    Ball({0, 1, 2, 3, 4, 5, 6});
    Ball({7, 8});
    Ball({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    Ball({0, 1, 2});
    Ball({3, 4, 5, 6});
    EXPECT_EQ(expectedScores, (std::vector<int>{9, 26, 33}));

    // The player ends the match from the pause: the results popup hands the final score over.
    Bowling::UIManager* ui = Game()->uiManager.Get();
    ui->OnPauseButtonPressed();
    run.Steps(30);
    ui->OnExitButtonTapped();
    auto* results = ui->resultsMenu->GetComponent<Bowling::ResultsScreenPopup>();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(run.StepUntil([&] { return results->AppearFinished(); }, 2000));
    ASSERT_TRUE(StepUntil([&] {
        const std::vector<std::string> bodies = EventBodies();
        return !bodies.empty() && bodies.back().rfind(R"({"type":"END")", 0) == 0;
    }));
    // The results' own bar has fresh cells: filled, it reports the totals again in frame order,
    // and then the final score goes.
    const std::vector<int> totals = expectedScores;
    expectedScores.insert(expectedScores.end(), totals.begin(), totals.end());
    const std::vector<std::string> bodies = EventBodies();
    ASSERT_EQ(bodies.size(), opening + expectedScores.size() + 1);
    for (std::size_t i = 0; i < expectedScores.size(); ++i)
        EXPECT_EQ(bodies[opening + i].rfind(
                      R"({"type":"SCORE","score":)" + std::to_string(expectedScores[i]) + ".0,", 0),
                  0u)
            << bodies[opening + i];
    EXPECT_EQ(bodies.back().rfind(R"({"type":"END","score":33.0,)", 0), 0u) << bodies.back();

    // Nothing more goes out while the results stay; their send leaves for the lobby, which
    // settles the match.
    run.RunFor(3);
    EXPECT_EQ(EventBodies().size(), bodies.size());
    results->OnUploadScoreTapped();
    ASSERT_TRUE(
        Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
    EXPECT_FALSE(Loaded(Bowling::BOWLING_SCENE));
    ASSERT_TRUE(StepUntil([&] { return !verdicts.empty(); }));
    EXPECT_EQ(verdicts, std::vector<std::string>{"Nick"});
    int ends = 0;
    for (const std::string& body : EventBodies()) ends += body.rfind(R"({"type":"END")", 0) == 0 ? 1 : 0;
    EXPECT_EQ(ends, 1);
}

}  // namespace
