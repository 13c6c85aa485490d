// The play tab's two faces: the games grid of a multi-game build and a game's list; the way
// between them (a game chosen, the header's back, the bottom bar's repeated tap); the banner; and
// the retry after failed loads.
#include <gtest/gtest.h>

#include <string>

#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/GameHeader.h"
#include "Code/Lobby/Play/GamesPanel.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Tests/Code/Lobby/Play/PlayTabFixture.h"

using namespace VEDErire;

namespace {

class LayoutPlayFacesTest : public Tests::PlayTabOnLoopback {
protected:
    void MultiGame(const std::string& activeGame) {
        manager->Settings()->Value.IsMultiGames = true;
        data->GetLocalData()->SetActiveGameId(activeGame, false);
    }
    std::string ActiveGame() const { return data->GetLocalData()->GetActiveGameId(); }
    std::string SettingsGameId() const { return manager->Settings()->Value.GameID; }
    GameConfig FirstGame() const {
        const std::vector<GameConfig>& shown = tab->_gamesPanel->Shown();
        return shown.empty() ? GameConfig{} : shown.front();
    }
};

TEST_F(LayoutPlayFacesTest,
       AMultiGameBuildWithoutAGameShowsTheGridAndChoosingOneDrawsItsListThenChecksOffers) {
    MultiGame("");
    ReopenPlayTab();
    tab->_gamesPanel->ActiveGamesLoaded();
    EXPECT_TRUE(tab->ShowsGamesGrid());
    EXPECT_FALSE(tab->_matchesViewport->activeSelf());
    EXPECT_FALSE(tab->_gameHeader->gameObject()->activeSelf());
    // The grid does not follow the play data.
    const int before = draws;
    run.RunFor(1.1);
    data->GetPlayFacade()->GetPlayData();
    run.RunFor(2);
    EXPECT_EQ(draws, before);

    const GameConfig game = FirstGame();
    ASSERT_FALSE(game.GameID.empty());
    const int reloads = tab->Reloads();
    run.RunFor(1.1);
    tab->ShowGameMatches(game, true);
    EXPECT_EQ(loading.Requests(), 1);
    EXPECT_EQ(tab->Reloads(), reloads + 1);
    EXPECT_TRUE(tab->CheckOffersPending());
    EXPECT_FALSE(tab->ShowsGamesGrid());
    EXPECT_TRUE(tab->_gameHeader->gameObject()->activeSelf());
    EXPECT_EQ(ActiveGame(), game.GameID);
    ASSERT_TRUE(StepUntil([&] { return draws > before; }));
    EXPECT_NE(tab->GetFirstPlaySection(), nullptr);
    EXPECT_FALSE(tab->CheckOffersPending());
    // The loading request of the choice goes with the list.
    EXPECT_TRUE(StepUntil([&] { return loading.Requests() == 0; }));
}

TEST_F(LayoutPlayFacesTest, TheBottomBarsRepeatedTapGoesBackToTheGridStoringNoGameAndTheHubsId) {
    MultiGame("");
    ReopenPlayTab();
    tab->_gamesPanel->ActiveGamesLoaded();
    ui->layoutManager()->GetNavigator()->LayoutItemShown(LayoutManager::LAYOUT_PLAY);
    run.RunFor(1.1);
    tab->ShowGameMatches(FirstGame(), true);
    ASSERT_TRUE(StepUntil([&] { return tab->GetFirstPlaySection() != nullptr; }));
    ASSERT_FALSE(ActiveGame().empty());
    backEnd.ClearRequests();

    ui->layoutManager()->GetNavigator()->NavItemClick(LayoutManager::LAYOUT_PLAY);
    EXPECT_TRUE(tab->ShowsGamesGrid());
    EXPECT_EQ(tab->GetFirstPlaySection(), nullptr);
    EXPECT_EQ(ActiveGame(), "");
    EXPECT_EQ(SettingsGameId(), LayoutPlay::HUB_GAME_ID);
    EXPECT_EQ(data->CurrentGameConfig(), nullptr);
    EXPECT_TRUE(data->SendFirstTime);
    EXPECT_EQ(views->CurrentType(), ViewTypes::LAYOUT_PLAY);
    // Back on the grid, the cups are checked.
    EXPECT_TRUE(StepUntil([&] { return !RequestsTo("/v1/battle-cups/results").empty(); }));
}

TEST_F(LayoutPlayFacesTest, ASingleGameBuildShowsItsListWithoutHeaderOrGrid) {
    manager->Settings()->Value.IsMultiGames = false;
    OpenPlayTab();
    EXPECT_FALSE(tab->ShowsGamesGrid());
    EXPECT_TRUE(tab->_matchesViewport->activeSelf());
    EXPECT_FALSE(tab->_gameHeader->gameObject()->activeSelf());
    EXPECT_NE(tab->GetPlaySection(PlaySectionType::AllCompetitions, ""), nullptr);
    // A repeated tap of a single-game build stays on the list.
    ui->layoutManager()->GetNavigator()->LayoutItemShown(LayoutManager::LAYOUT_PLAY);
    ui->layoutManager()->GetNavigator()->NavItemClick(LayoutManager::LAYOUT_PLAY);
    EXPECT_FALSE(tab->ShowsGamesGrid());
}

TEST_F(LayoutPlayFacesTest, TheBannerShowsOverTheGridOnlyWhileTheServerHasOne) {
    MultiGame("");
    backEnd.RouteJson("GET", "/v1/games/carousel-banner", 200, R"({"isActive":true,"bannersData":[]})");
    data->logged = false;
    ReopenPlayTab();
    tab->_gamesPanel->ActiveGamesLoaded();
    run.RunFor(1);
    // The banners are asked for once a player is signed in.
    EXPECT_TRUE(RequestsTo("/v1/games/carousel-banner").empty());
    data->logged = true;
    ASSERT_TRUE(StepTimedUntil([&] { return tab->CarouselBannerData().isActive; }));
    EXPECT_TRUE(tab->_bannerLayout->activeSelf());
    auto* games = dynamic_cast<Engine::RectTransform*>(tab->_gamesViewport->transform());
    EXPECT_FLOAT_EQ(games->anchorMax().y, LayoutPlay::ANCHOR_VIEWPORT_GAMES_WITH_BANNER);
    // Not over a game's list.
    tab->ShowGameMatches(FirstGame(), false);
    EXPECT_FALSE(tab->_bannerLayout->activeSelf());
    tab->BackPanelGames();
    EXPECT_TRUE(tab->_bannerLayout->activeSelf());
    // An inactive answer takes it down.
    tab->ConfigBanner(CarouselData{});
    EXPECT_FALSE(tab->_bannerLayout->activeSelf());
    EXPECT_FLOAT_EQ(games->anchorMax().y, 1.0f);
}

TEST_F(LayoutPlayFacesTest, BothPartsFailingKeepOneRetryAndOneLoadingRequestUntilAListIsDrawn) {
    OpenPlayTab();
    int failures = 0;
    const auto id = data->GetPlayFacade()->DataUpdated.Add([&](bool ok) { failures += ok ? 0 : 1; });
    backEnd.RouteJson("GET", "/v1/player", 500, R"({"code":"1"})");
    backEnd.RouteJson("GET", "/v1/game/tourns/actives", 500, R"({"code":"1"})");
    const int reloads = tab->Reloads();
    run.RunFor(1.1);
    tab->ReloadView();
    // Both parts report their failure; the second asks for nothing more.
    ASSERT_TRUE(StepUntil([&] { return failures == 2; }));
    EXPECT_TRUE(tab->HoldsRetryLoading());
    run.RunFor(1.05);
    EXPECT_EQ(tab->Reloads(), reloads + 2);  // the first load and one retry, not two
    ASSERT_TRUE(StepUntil([&] { return failures == 4; }));
    run.RunFor(1.05);
    EXPECT_EQ(tab->Reloads(), reloads + 3);

    backEnd.RouteJson("GET", "/v1/player", 200, PLAYER_REPLY);
    backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, TOURNAMENTS_REPLY);
    ASSERT_TRUE(StepTimedUntil([&] { return tab->GetFirstPlaySection() != nullptr; }));
    EXPECT_FALSE(tab->HoldsRetryLoading());
    // No retry is left behind the drawn list.
    const int drawnAt = tab->Reloads();
    run.RunFor(2.5);
    EXPECT_EQ(tab->Reloads(), drawnAt);
    EXPECT_TRUE(StepUntil([&] { return loading.Requests() == 0; }));
    data->GetPlayFacade()->DataUpdated.Remove(id);
    EXPECT_EQ(pops->Current(), nullptr);
}

}  // namespace
