#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/LeagueRecords.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"

namespace {

using namespace VEDErire;

class LeagueRankingScreenshotTest : public Tests::LobbySceneFixture {
public:
    LeagueRankingScreenshotTest() : LobbySceneFixture(540, 960) {}
};

// A money-league ranking of the local back end's data, drawn off-screen in the lobby: the ranking
// panel with its rows and the player's own row reach the pixels.
TEST_F(LeagueRankingScreenshotTest, AMoneyLeagueRankingIsDrawn) {
    const std::optional<std::string> seasonText =
        Engine::BuildSettings::ReadAssetText("BackEnd/league-metadata.json");
    const std::optional<std::string> rankingText =
        Engine::BuildSettings::ReadAssetText("BackEnd/league-ranking-eur.json");
    ASSERT_TRUE(seasonText && rankingText);
    auto season = Engine::Json::FromJson<LeaguesData>(*seasonText);
    auto ranking = Engine::Json::FromJson<RankingData>(*rankingText);
    ASSERT_TRUE(season && ranking);

    ViewsManager* views = ui->viewManager();
    views->OpenView(ViewTypes::LAYOUT_LEAGUE, true, false);
    run.Steps(3);
    auto* page = dynamic_cast<LayoutLeague*>(views->GetView(ViewTypes::LAYOUT_LEAGUE));
    ASSERT_TRUE(page);
    page->DataLeaguesLoaded(&*season);
    EXPECT_TRUE(page->IsChooseLeagueActive());
    manager->GetDataManager()->GetPlayerData().nickname = "Tester";
    manager->GetDataManager()->SetRanking(*ranking, true);
    page->CheckServerResponse(std::nullopt);
    run.Steps(60);

    EXPECT_FALSE(page->IsChooseLeagueActive());
    EXPECT_TRUE(page->_rankingPanel->activeInHierarchy());
    EXPECT_FALSE(page->m_messagePanel->activeInHierarchy());
    // The player is in Bronze (3): that division's rows are paged, the own row shown.
    EXPECT_EQ(page->RealLeagueOfPlayer(), LeagueMoneyType::Bronze);
    EXPECT_GT(page->GetRankingScroll()->DataCount(), 10);
    EXPECT_TRUE(page->PlayerItem()->gameObject()->activeInHierarchy());
    // The own row is the local player's, whatever the server's row called it.
    EXPECT_NE(page->PlayerItem()->m_playerNickname->text().find("Tester"), std::string::npos);

    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& shot = window.RenderToTexture();
    ASSERT_EQ(shot.width(), 540);
    // The ranking rows are drawn: their area is not the page's flat background.
    int differing = 0;
    const Engine::Color32 page0 = shot.GetPixel(10, 480);
    for (int y = 300; y < 700; y += 10)
        for (int x = 60; x < 480; x += 10)
            if (shot.GetPixel(x, y) != page0) ++differing;
    EXPECT_GT(differing, 200);
}

}  // namespace
