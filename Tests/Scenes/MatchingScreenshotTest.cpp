// The matching view and the match result view of the lobby scene, drawn off-screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Lobby/Matching/MatchView.h"
#include "Code/Lobby/Matching/ResultsView.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/Random.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"

using namespace VEDErire;

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// Counts pixels whose red, green and blue each lie within the tolerance, bounds included; alpha is
// ignored. For a red of 51 and the default 6, values from 45 to 57 pass. The thresholds in the
// tests are pixel counts out of 540 * 960 = 518,400.
int Count(const Engine::Texture2D& frame, int r, int g, int b, int tolerance = 6) {
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const Engine::Color32 p = frame.GetPixel(x, y);
            if (std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
                std::abs(p.b - b) <= tolerance)
                ++count;
        }
    return count;
}

// Glyphs in the placeholders' white and ink.
int Letters(const Engine::Texture2D& frame) {
    // The two colours lie much further apart than the tolerance of 3, so no pixel is counted
    // twice. Anything else painted in these colours counts as well, which is why the totals are
    // compared with generous limits.
    return Count(frame, 255, 255, 255, 3) + Count(frame, 26, 31, 51, 3);
}

// Prepares a connected app with a known local player. The id "me" is what the result tests give to
// the player's own entry in a match.
class MatchingScreenshotTest : public Tests::LobbySceneFixture {
protected:
    MatchingScreenshotTest() : LobbySceneFixture(WIDTH, HEIGHT, true) {}
    void SetUp() override {
        LobbySceneFixture::SetUp();
        // The forced reachability has to be in place before CheckNetwork, which is the call that
        // lets the app manager learn of it.
        Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The countdown runs while the app manager knows of a connection.
        CheckNetwork(manager, [](int) {});
        DataManager* data = manager->GetDataManager();
        data->SetLocalPlayerId("me", false);
        data->GetPlayerData().playerId = "me";
        data->GetPlayerData().nickname = "Mia";
    }
    void TearDown() override {
        // The override is static and would outlast this fixture, so it is lifted before the base
        // tears the scene down.
        Engine::Reachability::SetForTests(std::nullopt);
        LobbySceneFixture::TearDown();
    }
    void Keep(Engine::Window& window, const std::string& name) {
        // The variable holds a path prefix, not a folder: "out/a" and the name "matching.png" give
        // "out/a-matching.png". This copy is optional and unchecked, while the one in the scratch
        // folder must succeed.
        if (const char* keep = std::getenv("ZUV_KEEP_SHOT"))
            window.SaveScreenshot(std::string(keep) + "-" + name);
        EXPECT_TRUE(window.SaveScreenshot((scratch.Path() / name).string()));
    }
};

}  // namespace

TEST_F(MatchingScreenshotTest, TheVersusScreenShowsBothPlayersTheCountdownThePrizeAndPlayNow) {
    ASSERT_NE(ui, nullptr);
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D lobby = window.RenderToTexture();
    // The cell carries the same bet id and the same prize of 1.8 GG that are handed to
    // OpenMatching, so the view gets one consistent match.
    auto cell = std::make_shared<MatchModeData>();
    cell->id = "bet-7";
    cell->fee = Fee("F", 1, "GG");
    cell->pot.leftPanelPrize = AmountType(1.8f, "GG");
    cell->boxColor = "blue";
    ui->viewManager()->OpenMatching("bet-7", 1, 1.8f, "GG", true, {{"en", "Quick duel"}}, cell);
    ASSERT_EQ(ui->viewManager()->CurrentType(), ViewTypes::MATCHING);
    run.Steps(3);
    const Engine::Texture2D& shot = window.RenderToTexture();
    ASSERT_EQ(shot.width(), WIDTH);
    // The player's green box, the opponent's red box, the gold "VS" and Play Now.
    EXPECT_GT(Count(shot, 51, 140, 89), 150 * 150) << "player box";
    EXPECT_GT(Count(shot, 179, 64, 77), 100 * 100) << "opponent box";
    EXPECT_GT(Count(shot, 250, 199, 56), 300 * 50) << "VS and Play Now";
    // The lobby has letters of its own, so its count sets the scale: if it had 4,000 such pixels,
    // this view would need more than 1,500.
    EXPECT_GT(Letters(shot), Letters(lobby) / 4 + 500) << "labels";
    Keep(window, "matching.png");
}

TEST_F(MatchingScreenshotTest, TheResultScreenShowsTheHeadlineThePrizeAndTheButtons) {
    ASSERT_NE(ui, nullptr);
    // A money duel won, looked at again from the my-games tab: play again and home.
    MatchEndData match;
    match.id = "m-1";
    match.status = "E";
    match.bet.id = "bet-7";
    match.bet.name = "Duel 1";
    match.bet.type = "R";
    match.bet.multiPlayer = 2;
    match.bet.total = 5;
    match.bet.currency = "EUR";
    match.bet.entry = {1, "EUR"};
    match.bet.mainPrize = {5, "EUR"};
    Player me;
    me.id = "me";
    me.nickname = "Mia";
    me.result = "W";
    Player ana;
    ana.id = "r-1";
    ana.nickname = "Ana";
    ana.result = "L";
    match.players = {me, ana};
    match.earnings = {{5, "EUR"}};
    ViewsManager* views = ui->viewManager();
    views->OpenView(ViewTypes::MATCH_RESULT, true, true);
    ASSERT_NE(views->Current(), nullptr);
    // The flag beside the match is true for this look back from the my-games tab; the test of the
    // outcomes passes false.
    views->Current()->Populate({match, true});
    auto* view = dynamic_cast<ResultsView*>(views->Current());
    ASSERT_NE(view, nullptr);
    run.Steps(4);
    // Checked before the picture is taken, so that a view that has not finished drawing fails here
    // and not as a puzzling colour count.
    ASSERT_TRUE(view->EndDrawn());
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& shot = window.RenderToTexture();
    // The gold medal, the light panels and the buttons' blue and green.
    EXPECT_GT(Count(shot, 250, 199, 56), 80 * 80) << "medal";
    // 120,000 pixels, a little under a quarter of the frame.
    EXPECT_GT(Count(shot, 214, 219, 235), 400 * 300) << "panels";
    EXPECT_GT(Count(shot, 64, 115, 217), 3000) << "play again";
    EXPECT_GT(Count(shot, 51, 140, 89), 3000) << "home";
    EXPECT_GT(Letters(shot), 2000) << "labels";
    Keep(window, "match-result.png");
}

// One off-screen picture of each outcome, with the colour that marks it: the won duel's falling
// bills, the silver of a loss, the tie's blue, the bronze of a third place and the waiting sign.
TEST_F(MatchingScreenshotTest, EachOutcomeOfTheResultScreenShowsItsMedal) {
    ASSERT_NE(ui, nullptr);
    // One row per outcome: the name for the trace and the picture's file, the player's own result,
    // the match status, the number of players, the colour to look for and the count it must
    // exceed. The won row needs far fewer pixels because it looks for scattered bills, not a
    // medal.
    struct Case {
        const char* name;
        const char* mine;
        const char* status;
        int players;
        Engine::Color32 mark;
        int least;
    } cases[] = {{"won", "W", "E", 2, {60, 160, 80, 255}, 600},
                 {"lost", "L", "E", 2, {170, 176, 190, 255}, 6000},
                 {"draw", "D", "E", 2, {90, 170, 220, 255}, 3000},
                 {"multiplayer", "L", "E", 4, {205, 127, 50, 255}, 6000},
                 {"pending", "", "T", 2, {240, 240, 245, 255}, 3000}};
    ViewsManager* views = ui->viewManager();
    Engine::Window& window = Engine::Window::Get();
    // The rain's draws, the same on every run.
    Engine::Random::InitState(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchEndData match;
        match.id = "m-2";
        match.status = c.status;
        match.updated = "2024-03-07T10:00:00Z";
        match.bet.id = "bet-8";
        match.bet.type = "R";
        match.bet.multiPlayer = c.players;
        match.bet.total = 5;
        match.bet.currency = "EUR";
        match.bet.entry = {1, "EUR"};
        match.bet.prizesPot = {{{PotPrize({5, "EUR"}, 0)}, 1}};
        const std::string mine = c.mine;
        for (int i = 0; i < c.players; ++i) {
            Player player;
            // With two players "me" is index 0 and the rival "p1". With four, the order is p0, p1,
            // me, p3, which puts "me" third.
            player.id = i == 2 || (c.players == 2 && i == 0) ? "me" : "p" + std::to_string(i);
            player.nickname = player.id == "me" ? "Mia" : "Ana";
            player.score = 900.f - 100.f * i;
            // Scores fall from 900 by 100 while positions rise from 1, so the "me" of the
            // four-player row has 700 points and position 3, hence the bronze.
            player.resultPosition = i + 1;
            // Rivals mirror the player's result: a draw for a draw, a loss for a win, otherwise a
            // win. In the lost row "me" still has 900 points and position 1; only this letter says
            // that the duel was lost.
            player.result = player.id == "me" ? mine : mine == "D" ? "D" : mine == "W" ? "L" : "W";
            match.players.push_back(player);
        }
        // Only the first position has a prize, so the third-placed player is shown without
        // winnings.
        if (c.players > 2) {
            ResultPrize first;
            first.position = 1;
            first.positionPot = {{5, "EUR", true}};
            match.bet.prizes = {first};
        }
        // Index 0 is "me" here, because the only row with a "W" has two players.
        if (mine == "W") match.players[0].earnings = {{5, "EUR"}};
        views->OpenView(ViewTypes::MATCH_RESULT, true, true);
        views->Current()->Populate({match, false});
        auto* view = dynamic_cast<ResultsView*>(views->Current());
        ASSERT_NE(view, nullptr);
        // Long enough for the first bills to fall into the picture.
        run.RunFor(mine == "W" ? 1.5 : 0.1);
        ASSERT_TRUE(view->EndDrawn());
        const Engine::Texture2D& shot = window.RenderToTexture();
        // A tighter tolerance than the default, as the marks include pale greys that lie closer to
        // other light parts of the screen.
        int marked = Count(shot, c.mark.r, c.mark.g, c.mark.b, 4);
        // The bills come in two shades, drawn at random.
        if (mine == "W") marked += Count(shot, 40, 120, 60, 4);
        EXPECT_GT(marked, c.least);
        EXPECT_GT(Letters(shot), 1000) << "labels";
        Keep(window, std::string("match-result-") + c.name + ".png");
        // Leaves the result view, so that the next row opens it anew with its own match.
        views->GoBack();
        run.Steps(2);
    }
}
