/*
 * Plays one bingo match end to end over the loopback back end, from the lobby through the deal,
 * the marks and the claim to the END report and back. The fixture registers the scenes and routes
 * the duel before a test enters. After that it reads the match in two ways: through the models of
 * the Main found in the scene, and through the request bodies sent to the duel event path. The
 * test runs frames until a condition holds, so each stage begins only once the previous one shows
 * in a state, a body or a loaded scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Code/Core/SceneLauncher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/UI/Button.h"
#include "Games/Bingo/BingoCard.h"
#include "Games/Bingo/Boards.h"
#include "Games/Bingo/Claim.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Games/Bingo/Scene/BingoSceneSelector.h"
#include "Games/Bingo/StateData.h"
#include "Games/Bingo/ZuvConnection.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"

using namespace VEDErire;

namespace {

// The bingo game launched from the match road against the loopback back end: its entry scene
// loads the play scene beside itself, the bet's token seeds the deal.
class BingoMatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    // The entry scene holds nothing but the selector, which loads the play scene itself, so the
    // play scene's builder has to be registered under its own name as well.
    void SetUp() override {
        MatchRoadOnLoopback::SetUp();
        Register(Bingo::GAME_SCENE, [](Engine::Scene&) { Bingo::BuildBingoScene(); });
        UseScenes(&BareLobby, Bingo::SELECTOR_SCENE, [](Engine::Scene&) {
            Engine::GameObject::Create("BingoSceneSelector")->AddComponent<Bingo::BingoSceneSelector>();
        });
        RouteDuel(R"({"id":"m-1","status":"M"})");
    }
    std::vector<std::string> EventBodies() const { return BodiesSentTo(DUEL_EVENT_PATH); }
    // Searches the raw text, closing quote included, so a longer type that merely begins with the
    // same letters is not taken for a match.
    std::vector<std::string> Bodies(const std::string& type) const {
        std::vector<std::string> found;
        for (const std::string& body : EventBodies())
            if (body.find(R"("type":")" + type + "\"") != std::string::npos) found.push_back(body);
        return found;
    }
    Bingo::Main* MainOf() const { return Engine::FindObjectOfType<Bingo::Main>(); }
    // Null until a Main exists and has its models, so a polling condition can ask from the first
    // frame on.
    Bingo::StateData* States() const {
        Bingo::Main* main = MainOf();
        return main && main->Models() ? main->Models()->GetModelAs<Bingo::StateData>(Bingo::ModelsId::StateData)
                                      : nullptr;
    }
    Bingo::GameData* Game() const {
        Bingo::Main* main = MainOf();
        return main && main->Models() ? main->Models()->GetModelAs<Bingo::GameData>(Bingo::ModelsId::GameData)
                                      : nullptr;
    }
    void EnterMatch() {
        MatchRoadOnLoopback::EnterMatch("bingo-practice-1", [this] {
            Bingo::StateData* states = States();
            return states && states->CurrentState() != Bingo::State::Init;
        });
        EXPECT_FALSE(Loaded(SceneLauncher::UI_SCENE));
    }
    void Tap(int number) {
        auto* manager = Engine::FindObjectOfType<Bingo::BoardManagerPresenter>();
        if (!manager || !manager->Board()) return;
        for (Bingo::BoardView* view : manager->Board()->Views())
            if (Bingo::CellPresenter* cell = view->CellOf(number)) cell->View()->_button->onClick.Invoke();
    }
};

TEST_F(BingoMatchRoadTest, TheBetsTokenSeedsTheDealAndTheMatchEndsOnceWithItsFinalScore) {
    EnterMatch();
    // Zero is ruled out first, since two seeds that were never set would also compare equal.
    ASSERT_NE(manager->CurrentSeed, 0);
    Bingo::GameData* game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Seed(), manager->CurrentSeed);
    // The deal starts at the seed: card 0 is its first 25 numbers' draws.
    ZuvRandom::InitState(manager->CurrentSeed);
    // The replay card must be drawn straight after the seeding: a single draw in between would
    // shift the numbers that follow.
    Bingo::BingoCard replay;
    replay.GenerateStandardBingoColumns();
    EXPECT_EQ(replay._bingoCardNumbers, game->Cards()[0]._bingoCardNumbers);

    // The countdown opens play; the player taps every called number and claims when the button
    // would light.
    std::vector<int> called;
    bool claimable = false;
    Bingo::Main* main = MainOf();
    main->Bus()->AddListener<int>(Bingo::EventConstants::SAY_NUMBER, [&](int number) { called.push_back(number); });
    main->Bus()->AddListener<bool>(Bingo::EventConstants::THERE_IS_BINGO, [&](bool there) { claimable = there; });
    ASSERT_TRUE(Frames([&] { return States()->CurrentState() == Bingo::State::Play; }));
    // Kept outside the condition, which runs again and again, so that each call is tapped once.
    // With three calls tapped it stands at 3, and a fourth call taps called[3] alone.
    std::size_t tapped = 0;
    ASSERT_TRUE(Frames([&] {
        for (; tapped < called.size(); ++tapped) Tap(called[tapped]);
        // The bingo button, lit, is tapped as a person claims.
        auto* button = Engine::FindObjectOfType<Bingo::BingoButtonPresenter>();
        if (claimable && button && button->IsLit()) button->View()->_bingoButton->onClick.Invoke();
        return States()->CurrentState() == Bingo::State::GameOver;
    }));
    EXPECT_GT(game->ScoreData().correctMark, 0) << called.size();
    // Read at game over, before the frames that bring up the final screen, so the END body is held
    // against the score the match ended with.
    const int finalScore = game->TotalScore();

    // The final screen reports the final score (the END) once; its send returns to the lobby.
    ASSERT_TRUE(Frames([&] { return !Bodies("END").empty(); }));
    EXPECT_NE(Bodies("END").front().find(R"("score":)" + std::to_string(finalScore)), std::string::npos)
        << Bodies("END").front();
    EXPECT_FALSE(Bodies("SCORE").empty());
    ASSERT_TRUE(Frames([&] { return Loaded(SceneLauncher::UI_SCENE); }));
    // Two more seconds give a repeated END the time to show up before the count is taken.
    run.RunFor(2);
    EXPECT_EQ(Bodies("END").size(), 1u);
    EXPECT_FALSE(Loaded(Bingo::GAME_SCENE));
}

}  // namespace
