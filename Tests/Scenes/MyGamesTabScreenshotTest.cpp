// The my-games tab of the lobby scene drawn off-screen with its cards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Lobby/MyGames/GameItem.h"
#include "Code/Lobby/MyGames/GameSection.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Lobby/MyGames/SeeMoreGamesPopup.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Window/Window.h"
#include "Scenes/LobbyScene.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"

using namespace VEDErire;

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// Each channel may be off by the tolerance, bounds included, and alpha is ignored. With 3, as Ink
// uses it, a red of 26 accepts 23 to 29.
bool Near(Engine::Color32 p, int r, int g, int b, int tolerance = 6) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// Pixels of the frame close to a colour.
int Count(const Engine::Texture2D& frame, int r, int g, int b) {
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (Near(frame.GetPixel(x, y), r, g, b)) ++count;
    return count;
}

// The cards' texts: glyphs in the cards' ink colour.
int Ink(const Engine::Texture2D& frame) {
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (Near(frame.GetPixel(x, y), 26, 31, 51, 3)) ++count;
    return count;
}

// Only the id, the result and the number of players vary. The rest is fixed, so the lost "m-2"
// carries the same earnings and position as the won "m-1"; the result letter alone tells them
// apart.
MatchEndData FinishedMatch(const std::string& id, const char* result, int players) {
    MatchEndData match;
    match.id = id;
    match.matchId = id;
    match.status = "E";
    match.result = result;
    match.updated = "2026-05-01T10:00:00.000Z";
    // The parsed value is dereferenced without a check because the text is a constant in
    // round-trip form.
    match.gameDate = *Engine::DateTime::ParseRoundTrip("2026-05-01T10:00:00Z");
    match.bet.id = "bet-" + id;
    match.bet.name = "Duel";
    match.bet.currency = "EUR";
    match.bet.amount = 2;
    match.bet.total = 3.6f;
    match.bet.multiPlayer = players;
    match.bet.entry = {2, "EUR"};
    match.earnings = {{3.6f, "EUR"}};
    match.position = 1;
    match.rivalName = "Ana";
    return match;
}

// Fills the games facade by hand, so that the tab has cards to show without a server's answer.
// Tests open the tab first, then call FillHistory and CreateSections, in that order.
class MyGamesTabScreenshotTest : public Tests::LobbySceneFixture {
protected:
    MyGamesTabScreenshotTest() : LobbySceneFixture(WIDTH, HEIGHT, false) {}

    // What the games facade would have loaded: a challenge, a tournament turn and two matches.
    void FillHistory() {
        GamesFacade* facade = manager->GetDataManager()->GetGamesFacade();
        MatchEndData challenge;
        challenge.id = "chl-1";
        challenge.status = "T";
        challenge.chl = true;
        challenge.created = "2026-05-01T09:00:00Z";
        // Borrows just the bet of a finished match; the challenge keeps its own status and
        // players.
        challenge.bet = FinishedMatch("c", "W", 2).bet;
        challenge.players = {Player(), Player()};
        challenge.players[1].id = "r-1";
        challenge.players[1].nickname = "Ana";
        // Copied once the challenge is complete, so the two differ in nothing but their ids. Two
        // are needed: with more than the section shows, the see-more button appears.
        MatchEndData second = challenge;
        second.id = "chl-2";
        facade->SetChallengeData(MatchEndDataList{{challenge, second}});
        facade->SetMatchHistoryData(
            MatchEndDataList{{FinishedMatch("m-1", "W", 2), FinishedMatch("m-2", "L", 6)}});
        TournamentEndData turn;
        turn.id = "turn-1";
        turn.tournId = "t-1";
        turn.position = 3;
        turn.tourn.id = "t-1";
        turn.tourn.state = "P";
        turn.tourn.end = "2026-05-03T10:00:00Z";
        turn.tourn.title = {{"es", "Copa"}, {"en", "Cup"}, {"fr", "Coupe"}};
        turn.tourn.rewards = {Reward()};
        facade->SetTournamentHistoryData(TournamentEndDataList{{turn}});
        // Comes after the three lists are set, so that the data it creates for the tab covers all
        // of them.
        facade->CreateEndData();
    }
};

}  // namespace

TEST_F(MyGamesTabScreenshotTest, TheMyGamesTabDrawsItsSectionsOfCards) {
    ASSERT_NE(ui, nullptr);
    // The bottom bar's games button.
    UIEvents::Trigger_GoLayout(0);
    UIEvents::Trigger_LayoutItemShown(0);
    run.Steps(3);
    ASSERT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_GAMES);
    auto* tab = dynamic_cast<LayoutGames*>(ui->viewManager()->Current());
    ASSERT_NE(tab, nullptr);
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D empty = window.RenderToTexture();
    // The tab starts without sections, so the cards counted later can only come from the history
    // filled in below.
    EXPECT_TRUE(tab->Sections().empty());

    FillHistory();
    tab->CreateSections();
    run.Steps(3);
    // The two challenges form the "your turn" section, the tournament turn the one in progress,
    // and the two matches the finished one. The sections are read by index, so their order is
    // checked as well.
    ASSERT_EQ(tab->Sections().size(), 3u);
    EXPECT_EQ(tab->Sections()[0]->SectionType(), GameSectionType::yourTurn);
    EXPECT_EQ(tab->Sections()[0]->GameItemList().size(), 2u);  // a card and the see-more button
    EXPECT_EQ(tab->Sections()[1]->SectionType(), GameSectionType::inProgress);
    EXPECT_EQ(tab->Sections()[1]->GameItemList().size(), 1u);
    EXPECT_EQ(tab->Sections()[2]->SectionType(), GameSectionType::finished);
    EXPECT_EQ(tab->Sections()[2]->GameItemList().size(), 2u);

    const Engine::Texture2D& shot = window.RenderToTexture();
    ASSERT_EQ(shot.width(), WIDTH);
    // The light card panels, the gold won band and the texts on the cards appear.
    const int cards = Count(shot, 237, 240, 247);
    // 3 * 400 * 80 is 96,000 pixels, a bit under a fifth of the 540 by 960 frame. The empty tab
    // has to stay below 1,000, which ties the colour to the cards.
    EXPECT_GT(cards, 3 * 400 * 80) << "card pixels";
    EXPECT_LT(Count(empty, 237, 240, 247), 1000);
    EXPECT_GT(Count(shot, 250, 199, 56), 1000) << "won band pixels";
    // Measured against the empty tab, since that may already show some text in the same ink.
    EXPECT_GT(Ink(shot), Ink(empty) + 1000) << "text pixels " << Ink(shot) << " " << Ink(empty);
    // Here the variable is the complete file path, not a prefix or a folder.
    if (const char* keep = std::getenv("ZUV_KEEP_SHOT")) window.SaveScreenshot(keep);
    // The shot is kept beside the test's scratch files for a person to look at.
    EXPECT_TRUE(window.SaveScreenshot((scratch.Path() / "my-games.png").string()));
}

TEST_F(MyGamesTabScreenshotTest, ASeeMorePopupOpensOverTheTabWithTheWholeSection) {
    ASSERT_NE(ui, nullptr);
    UIEvents::Trigger_GoLayout(0);
    UIEvents::Trigger_LayoutItemShown(0);
    run.Steps(3);
    auto* tab = dynamic_cast<LayoutGames*>(ui->viewManager()->Current());
    ASSERT_NE(tab, nullptr);
    FillHistory();
    tab->CreateSections();
    run.Steps(3);
    // Guards the access to the first section that follows.
    ASSERT_FALSE(tab->Sections().empty());
    // Your turn shows one of its two challenges and the see-more button.
    GameSection* yourTurn = tab->Sections()[0].Get();
    // The section hands out its popup before it is opened, so the same pointer can be asked
    // afterwards whether it is open.
    SeeMoreGamesPopup* popup = yourTurn->SeeMorePopup();
    ASSERT_NE(popup, nullptr);
    Engine::Window& window = Engine::Window::Get();
    // Taken with the cards in place but the popup closed, so that pixels of the panel's colour
    // that are already on the tab can be subtracted.
    const Engine::Texture2D closed = window.RenderToTexture();

    yourTurn->OpenSeeMorePopup();
    // Gives the popup time to finish opening before its state and its picture are checked.
    run.RunFor(1.0);
    ASSERT_TRUE(popup->IsOpen());
    // Both challenges are listed here, while the section on the tab has one card and the button in
    // its list.
    EXPECT_EQ(popup->Items().size(), 2u);
    const Engine::Texture2D& shot = window.RenderToTexture();
    // The popup's panel (its own blue) and its two cards over the dimmed tab.
    const int panel = Count(shot, 51, 61, 92);
    // The popup must add more than 5,000 panel pixels to whatever the closed tab had.
    EXPECT_GT(panel, Count(closed, 51, 61, 92) + 5000) << "panel pixels " << panel;
    EXPECT_GT(Count(shot, 237, 240, 247), 2 * 200 * 40) << "card pixels";
    // A variable of its own, so one run can keep this picture and the tab's under different paths.
    if (const char* keep = std::getenv("ZUV_KEEP_SEE_MORE_SHOT")) window.SaveScreenshot(keep);
    EXPECT_TRUE(window.SaveScreenshot((scratch.Path() / "my-games-see-more.png").string()));
}
