// The profile view of the lobby scene drawn off-screen: the header, the league block, the graph
// and the statistic rows reach the pixels once a profile is in.
#include <gtest/gtest.h>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/PlayerData.h"
#include "Code/Lobby/Profile/ProfileInfoItem.h"
#include "Code/Lobby/Profile/ProfileView.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/PixelCounts.h"

namespace {

using namespace VEDErire;

class ProfileScreenshotTest : public Tests::LobbySceneFixture {
public:
    ProfileScreenshotTest() : LobbySceneFixture(540, 960) {}
};

TEST_F(ProfileScreenshotTest, TheProfileDrawsItsHeaderBlocksAndRows) {
    ViewsManager* views = ui->viewManager();
    views->OpenView(ViewTypes::PROFILE, true, true);
    run.Steps(2);
    auto* view = dynamic_cast<ProfileViewBase*>(views->Current());
    ASSERT_NE(view, nullptr);
    // Without a reply the page body stays hidden.
    EXPECT_FALSE(view->_scrollRect->gameObject()->activeSelf());
    const Engine::Rect all{0, 0, 540, 960};
    const int panelsBefore = Tests::Matching(Engine::Window::Get().RenderToTexture(), all, {41, 51, 77, 255});

    PlayerProfileData profile;
    profile.playerData.id = "shot-1";
    profile.playerData.nickname = "Shooter";
    ProfileGameStats stats;
    stats.gameId = GamesConfig::SOLITAIRE_GAME_ID;
    stats.streamingWon = 7;
    stats.lastMatchesVsAll = {"W", "L", "W", "D"};
    profile.gamesStats.push_back(stats);
    auto games = std::make_shared<GamesConfig>();
    GameConfig solitaire;
    solitaire.GameID = GamesConfig::SOLITAIRE_GAME_ID;
    solitaire.IconImage = "Solitaire";
    games->Games.push_back(solitaire);
    view->_gamesConfig = games;
    view->FeedData(profile);
    run.Steps(3);
    ASSERT_TRUE(view->_scrollRect->gameObject()->activeInHierarchy());
    EXPECT_EQ(view->_superStreaming->LeftValue->text(), "7");

    const Engine::Texture2D& shot = Engine::Window::Get().RenderToTexture();
    ASSERT_EQ(shot.width(), 540);
    // At half scale: the header, the carousel, the league block and four rows in the panel colour.
    EXPECT_GT(Tests::Matching(shot, all, {41, 51, 77, 255}), panelsBefore + 500 * 250);
    // The header (its centre 340 px above the screen's at full scale) carries the white nickname.
    EXPECT_GT(Tests::Light(shot, {120, 90, 300, 60}), 30);
}

}  // namespace
