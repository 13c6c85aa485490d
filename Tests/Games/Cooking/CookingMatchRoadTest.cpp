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
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Powerups/PowerupController.h"
#include "Games/Cooking/Scene/CookingScenes.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Scene/KitchenView.h"
#include "Games/Cooking/Scene/SceneSelector.h"
#include "Games/Cooking/Score/ScoreController.h"
#include "Games/Cooking/Screens/ScoreScreen.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"
#include "Tests/Games/Cooking/KitchenPlayer.h"

using namespace VEDErire;

namespace {

constexpr const char* COOKING_GAME_ID = "393eecd7-5bcf-447e-be75-942ff240aca0";

// A cooking match launched from the match road against the loopback back end: the bet's seed
// draws the kitchen, its music and its power-ups, every landed score is reported, the clock's end
// opens the score screen, which sends the final score and, with nobody tapping send, ends the
// match by itself once.
class CookingMatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    void SetUp() override {
        MatchRoadOnLoopback::SetUp();
        finishedId = EventsManager::OnMatchFinished.Add(
            [this](const MatchEndData* end) { verdicts.push_back(end ? end->winner : std::string("none")); });
        Register(Cooking::KITCHEN_SCENES[0],
                 [](Engine::Scene&) { Cooking::BuildKitchenScene({.kitchen = Cooking::KITCHEN_SCENES[0]}); });
        UseScenes(&BareLobby, Cooking::ENTRY_SCENE, [](Engine::Scene&) { Cooking::BuildEntryScene(); });
        // Picked in the lobby's grid of the app's games, as shipped.
        const auto games = LoadSettingsRecord<GamesConfig>("GamesConfig");
        const GameConfig* cooking = games.GetGameConfigById(COOKING_GAME_ID);
        ASSERT_NE(cooking, nullptr);
        ASSERT_EQ(cooking->Scene, Cooking::ENTRY_SCENE);
        RouteDuel();
    }
    void TearDown() override {
        EventsManager::OnMatchFinished.Remove(finishedId);
        MatchRoadOnLoopback::TearDown();
    }
    std::vector<std::string> EventBodies() const { return BodiesSentTo(DUEL_EVENT_PATH); }
    static Cooking::KitchenController* Kitchen() { return Cooking::KitchenController::Instance(); }
    static int Ends(const std::vector<std::string>& bodies) {
        int ends = 0;
        for (const std::string& body : bodies) ends += body.rfind(R"({"type":"END")", 0) == 0 ? 1 : 0;
        return ends;
    }

    std::vector<std::string> verdicts;
    Engine::Event<const MatchEndData*>::Id finishedId = 0;
};

TEST_F(CookingMatchRoadTest, TheSeedDrawsTheKitchenServedOrdersReportAndTheScoreScreenEndsTheMatchOnce) {
    EnterMatch("cooking-practice-1", [] { return Loaded(Cooking::KITCHEN_SCENES[0]) && Kitchen(); });
    ASSERT_NE(manager->CurrentSeed, 0);
    Cooking::KitchenController* kitchen = Kitchen();
    auto* hud = Engine::FindObjectOfType<Cooking::KitchenHud>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(Frames([&] {
        return Cooking::PowerupController::Instance() &&
               !Cooking::PowerupController::Instance()->PowerUpList().empty();
    }));
    // The kitchen plays on its own sounds, which go with it.
    ASSERT_NE(Cooking::AudioManager::Instance(), nullptr);
    EXPECT_EQ(Cooking::AudioManager::Instance()->gameObject()->scene()->name(), Cooking::KITCHEN_SCENES[0]);
    // The kitchen, the music's variant, then the twenty power-ups, from the match seed.
    ZuvRandom::InitState(manager->CurrentSeed);
    ZuvRandom::Range(0, static_cast<int32_t>(Cooking::KITCHEN_SCENES.size()));
    ZuvRandom::Range(0, 3);
    const Cooking::PowerupController& powerups = *Cooking::PowerupController::Instance();
    for (const Cooking::PowerUpEntry& entry : powerups.PowerUpList())
        EXPECT_EQ(entry.action, powerups
                                    .powerUps[static_cast<std::size_t>(
                                        ZuvRandom::Range(0, static_cast<int32_t>(powerups.powerUps.size())))]
                                    .action);

    // The rules pages show on the kitchen's first start; the player closes them and starts.
    if (Engine::GameObject* rules = kitchen->rulesPages.Get()) rules->SetActive(false);
    kitchen->PlayGame();
    Tests::KitchenPlayer player(hud->parts);
    const Cooking::ScoreController& score = *hud->parts.score;
    ASSERT_TRUE(Frames([&] {
        player.Act();
        return score.TotalScore() > 0 && !EventBodies().empty() &&
               EventBodies().back().find(R"("type":"SCORE")") != std::string::npos &&
               EventBodies().back().find(R"("score":0.0)") == std::string::npos;
    }));
    EXPECT_GT(player.taps, 0);

    // The clock runs out: the score screen sends the final score, then ends the match by itself.
    Cooking::ScoreScreen* screen = kitchen->scoreScreen.Get();
    ASSERT_TRUE(Frames([&] {
        player.Act();
        return screen->gameObject()->activeSelf();
    }));
    const int32_t total = score.TotalScore();
    ASSERT_TRUE(Frames([&] { return Ends(EventBodies()) == 1; }));
    EXPECT_EQ(EventBodies().back().rfind(R"({"type":"END","score":)" + std::to_string(total) + ".0,", 0), 0u)
        << EventBodies().back();
    ASSERT_TRUE(
        Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
    EXPECT_FALSE(Loaded(Cooking::KITCHEN_SCENES[0]));
    EXPECT_FALSE(Loaded(Cooking::ENTRY_SCENE));
    ASSERT_TRUE(StepUntil([&] { return !verdicts.empty(); }));
    EXPECT_EQ(verdicts, std::vector<std::string>{"Nick"});
    EXPECT_EQ(Ends(EventBodies()), 1);
}

}  // namespace
