// "Rules and rewards" and "Tournament result" of the lobby scene, drawn off-screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Code/Lobby/Tournaments/RulesAndRewardsView.h"
#include "Code/Lobby/Tournaments/TournamentResultView.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/PixelCounts.h"

using namespace VEDErire;

namespace {

// Opens the two tournament views in the lobby scene, fills them with a made-up cup and counts
// pixels of known colours in fixed areas of the drawn frame. Cup supplies the same tournament to
// both tests, and SetUp makes the local player "me", the id that one row of the standings carries.
// The pixel counts are lower bounds, which leaves room for labels and rounded edges on top of the
// panels.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
// The placeholder panels' light grey, the play button's green and the home button's blue.
constexpr Engine::Color32 PANEL{214, 219, 235, 255};
constexpr Engine::Color32 PLAY{51, 153, 89, 255};
constexpr Engine::Color32 BUTTON{64, 115, 217, 255};

// The position decides how rewards are grouped into rows and which one a player's place earns.
Reward Prize(int position, float amount) {
    Reward reward;
    reward.type = "F";
    reward.currency = "GG";
    reward.position = position;
    reward.amount = amount;
    return reward;
}

// Each call builds a new record, so a test that changes one does not affect another.
std::shared_ptr<TournamentModeData> Cup() {
    auto record = std::make_shared<TournamentModeData>();
    record->id = "cup-1";
    record->type = TournamentModeData::TOURNAMENT_TYPE_TOURNAMENT;
    record->title = {{"en", "Weekly cup"}, {"es", "Copa semanal"}, {"fr", "Coupe"}};
    record->date = "2024-06-01T08:00:00.000Z";
    // Far enough ahead that the cup is still running whenever the test is executed.
    record->end = "2999-01-01T00:00:00.000Z";
    record->fee = Fee("F", 2, "GG");
    record->pot.type = "F";
    // Places 2 and 3 win the same amount and share a row, so these four rewards give three rows:
    // 1, 2 to 3, and 4.
    record->rewards = {Prize(1, 50), Prize(2, 20), Prize(3, 20), Prize(4, 5)};
    record->code = "CUP1";
    return record;
}

class TournamentScreenshotTest : public Tests::LobbySceneFixture {
protected:
    TournamentScreenshotTest() : LobbySceneFixture(WIDTH, HEIGHT, true) {}
    void SetUp() override {
        // The base has to run first, because it creates the manager that the next lines use.
        LobbySceneFixture::SetUp();
        DataManager* data = manager->GetDataManager();
        data->SetLocalPlayerId("me", false);
        data->GetPlayerData().playerId = "me";
        data->GetPlayerData().nickname = "Mia";
    }
    void Keep(Engine::Window& window, const std::string& name) {
        // The variable is a path prefix, not a folder: with /tmp/a the picture becomes
        // /tmp/a-tournament-result.png. The copy in the scratch folder is always written, and
        // saving it must succeed.
        if (const char* keep = std::getenv("ZUV_KEEP_SHOT"))
            window.SaveScreenshot(std::string(keep) + "-" + name);
        EXPECT_TRUE(window.SaveScreenshot((scratch.Path() / name).string()));
    }
};

}  // namespace

TEST_F(TournamentScreenshotTest, RulesAndRewardsShowsTheTournamentItsRewardRowsAndPlay) {
    ASSERT_NE(ui, nullptr);
    auto mode = std::make_shared<FakeTournament>(Cup());
    // Playing the mode is what opens the rules view; the test does not open it itself.
    mode->Play();
    ASSERT_EQ(ui->viewManager()->CurrentType(), ViewTypes::RULES_AND_REWARDS);
    auto* view = dynamic_cast<RulesAndRewardsView*>(ui->viewManager()->Current());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->RewardRows().size(), 3u);  // 1, 2 to 3, 4
    run.Steps(3);
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& shot = window.RenderToTexture();
    ASSERT_EQ(shot.width(), WIDTH);
    // The rows in the list's area (the lower half), the facts panel above it, and Play.
    const Engine::Rect list{25, 130, 490, 440};
    // Areas count y from the bottom of the screen: Play lies in 0 to 130, the list above it and
    // the header at 880 to 960.
    EXPECT_GT(Tests::Matching(shot, list, PANEL), 3 * 400 * 50) << "reward rows";
    EXPECT_GT(Tests::Matching(shot, {25, 590, 490, 100}, PANEL), 400 * 60) << "facts";
    EXPECT_GT(Tests::Matching(shot, {0, 0, WIDTH, 130}, PLAY), 200 * 40) << "play";
    EXPECT_GT(Tests::Light(shot, {0, 880, WIDTH, 80}), 300) << "header";
    Keep(window, "rules-and-rewards.png");
}

TEST_F(TournamentScreenshotTest, TournamentResultShowsTheHeaderTheStandingsThePrizeAndTheButtons) {
    ASSERT_NE(ui, nullptr);
    TournamentScoreData scores;
    const char* names[] = {"Ana", "Bruno", "Mia", "Dan", "Eva"};
    const char* ids[] = {"p-1", "p-2", "me", "p-4", "p-5"};
    for (int i = 0; i < 5; ++i) {
        TournamentScoreData::PlayerScore score;
        score.playerId = ids[i];
        score.tournId = "cup-1";
        score.nickname = names[i];
        // Gives 900, 750, 600, 450 and 300 for places 1 to 5, so "me" is third with 600.
        score.score = 900 - 150 * i;
        score.position = i + 1;
        scores.items.push_back(score);
    }
    ViewsManager* views = ui->viewManager();
    views->OpenView(ViewTypes::TOURNAMENT_RESULT, true, true);
    auto* view = dynamic_cast<TournamentResultView*>(views->Current());
    ASSERT_NE(view, nullptr);
    view->Populate({std::string("cup-1"), false, false, true, scores, Cup(), std::string()});
    // The tournament as its request brings it.
    EventsManager::Trigger_TournamentLoaded(*Cup());
    // The record passed above lives only until the end of that statement.
    ASSERT_TRUE(view->gameObject()->activeSelf());
    // The player's pinned row fades in.
    run.RunFor(1.5);
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& shot = window.RenderToTexture();
    EXPECT_GT(Tests::Matching(shot, {25, 730, 490, 150}, PANEL), 400 * 100) << "header panel";
    // Five rows, each with its white avatar box and labels.
    EXPECT_GT(Tests::Light(shot, {25, 245, 490, 440}), 5 * 800) << "standings rows";
    // Both buttons lie in the same bottom strip, so only their colours tell them apart.
    EXPECT_GT(Tests::Matching(shot, {0, 0, WIDTH, 260}, PLAY), 150 * 40) << "play again";
    EXPECT_GT(Tests::Matching(shot, {0, 0, WIDTH, 260}, BUTTON), 150 * 40) << "home";
    ASSERT_NE(view->OwnItem(), nullptr);
    // The player's third place earns Prize(3, 20), shown as the currency's sprite followed by 20.
    EXPECT_EQ(view->_reward->text(), "<sprite name=\"gg\">20");
    Keep(window, "tournament-result.png");
}
