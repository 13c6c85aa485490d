/*
 * Checks the lobby's top bar and the background's two bands: the menu button and its analytics,
 * the set-up of the coins bar when player data arrives, and the fade overlay. The fixture enters a
 * lobby holding the main side menu, so that the button has a menu to open, and takes both objects
 * from the layout manager.
 */
#include "Code/UI/Shell/LayoutTopBar.h"

#include <gtest/gtest.h>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/EventsManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

class LayoutTopBarTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Tests::LobbyScreens screens;
        screens.sideMenus = {SideMenuManager::Type::MAIN};
        Enter(screens);
        bar = ui->layoutManager()->GetTopBar();
        background = ui->layoutManager()->GetLayoutBackground();
        ASSERT_NE(bar, nullptr);
    }
    int MenusSelected() const {
        int count = 0;
        // The sent events are kept through the test, so this is a running total: 0 after the
        // blocked tap, 1 after the next.
        for (const auto& sent : manager->analytics()->sent())
            if (sent.eventName == "ScreenSelected" && sent.properties.front().second == "Menu") ++count;
        return count;
    }

    LayoutTopBar* bar = nullptr;
    LayoutBackground* background = nullptr;
};

TEST_F(LayoutTopBarTest, TheMenuButtonOpensTheMainMenuAndIsAnnouncedUnlessBlocked) {
    bar->BlockRaycast(true);
    bar->_sideMenuButton->onClick.Invoke();
    EXPECT_EQ(MenusSelected(), 0);
    EXPECT_FALSE(ui->sideMenuManager()->IsOpen());
    bar->BlockRaycast(false);
    bar->_sideMenuButton->onClick.Invoke();
    EXPECT_EQ(MenusSelected(), 1);
    EXPECT_TRUE(ui->sideMenuManager()->IsOpen());
}

TEST_F(LayoutTopBarTest, PlayerDataInitializesTheBalanceBarOnce) {
    EXPECT_FALSE(bar->GetCoinsBar()->IsInitialized());
    // Entering the lobby alone leaves the balance bar uninitialized; this event is what sets it
    // up.
    EventsManager::PlayerDataLoaded();
    EXPECT_TRUE(bar->GetCoinsBar()->IsInitialized());
    EXPECT_FALSE(bar->GetCoinsBar()->IsFirstLog());
}

TEST_F(LayoutTopBarTest, TheFadeOverlayShowsBothBandsButClearingItLeavesThemAsTheyAre) {
    background->ResetTopBanner();
    // Clearing takes the fade's alpha to 0 but switches no band on or off: the top one stays
    // hidden after its reset and the bottom one stays up.
    background->SetFadeOverlay(false);
    EXPECT_FALSE(background->topBanner->gameObject()->activeSelf());
    EXPECT_TRUE(background->bottomBanner->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(background->topImageFade->color().a, 0);
    background->SetFadeOverlay(true);
    EXPECT_TRUE(background->topBanner->gameObject()->activeSelf());
    EXPECT_TRUE(background->bottomBanner->gameObject()->activeSelf());
    EXPECT_EQ(background->bottomImageFade->color(), background->fadeColor);
    // The mirror case: the bottom band is hidden by its reset, and clearing leaves the top one
    // showing.
    background->ResetBottomBanner();
    background->SetFadeOverlay(false);
    EXPECT_TRUE(background->topBanner->gameObject()->activeSelf());
    EXPECT_FALSE(background->bottomBanner->gameObject()->activeSelf());
    EXPECT_EQ(background->topImageFade->color(), (Engine::Color{0, 0, 0, 0}));
    background->DeactivateBanners();
    EXPECT_FALSE(background->topBanner->gameObject()->activeSelf());
}

}  // namespace
