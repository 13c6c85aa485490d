/*
 * Drives the LayoutManager of a test lobby and checks the fixed screen parts around the pages:
 * background, top bar, navigator and animator. The lobby is entered first, which deploys the
 * managers and opens the play page, and the tests then act through the manager, the UI events or a
 * tapped button. Several answers depend on the ViewsManager, since the active page index and the
 * marked bottom button follow the view that is open. The last tests cover leaving the platform and
 * a lobby built without layout items, where the finders must answer null.
 */
#include "Code/UI/Core/LayoutManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/EventsManager.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

using Type = LayoutManager::Type;

// Enters a lobby that has the profile as its one extra view, which gives the tests a view that is
// not a layout page.
class LayoutManagerTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Tests::LobbyScreens screens;
        screens.views = {ViewTypes::PROFILE};
        Enter(screens);
        layout = ui->layoutManager();
    }

    // Reads the item's own active flag, so a hidden parent does not make an item count as hidden.
    bool Active(LayoutItem* item) const { return item->gameObject()->activeSelf(); }

    LayoutManager* layout = nullptr;
};

TEST_F(LayoutManagerTest, DeployPlacesTheBackgroundUnderTheRootAndTheOthersUnderTheLayout) {
    ASSERT_EQ(layout->Items().size(), 4u);
    LayoutBackground* background = layout->GetLayoutBackground();
    ASSERT_NE(background, nullptr);
    // The background hangs directly under the UI root, while the top bar sits in a "Layout" object
    // inside the deploy area. Code that hides or moves that object therefore does not touch the
    // background.
    EXPECT_EQ(background->transform()->parent(), ui->transform());
    EXPECT_EQ(background->gameObject()->name(), "LayoutBackground");
    Engine::Transform* root = layout->GetTopBar()->transform()->parent();
    EXPECT_EQ(root->gameObject()->name(), "Layout");
    EXPECT_EQ(root->parent(), ui->deployArea.Get());
    EXPECT_NE(layout->GetAnimator(), nullptr);
    // Init ran for every item once the managers were up.
    for (LayoutItem* item : layout->Items()) {
        EXPECT_EQ(item->layoutManager, layout);
    }
    EXPECT_EQ(layout->GetCoinsBar(), layout->GetTopBar()->GetCoinsBar());
    EXPECT_EQ(layout->LayoutParent(), ui->transform());
}

TEST_F(LayoutManagerTest, HideAllKeepsTheBackgroundAndHideFullHidesItToo) {
    layout->HideAll();
    EXPECT_TRUE(Active(layout->GetLayoutBackground()));
    EXPECT_FALSE(Active(layout->GetTopBar()));
    EXPECT_FALSE(Active(layout->GetNavigator()));
    EXPECT_FALSE(Active(layout->GetAnimator()));
    // The state tells the two ways of hiding apart: Hidden leaves the background on, HidedFull
    // turns it off too. ShowAll leads back from either one.
    EXPECT_EQ(layout->LayoutsState(), LayoutManager::LayoutState::Hidden);
    layout->ShowAll();
    EXPECT_EQ(layout->LayoutsState(), LayoutManager::LayoutState::Visible);
    EXPECT_TRUE(Active(layout->GetTopBar()));
    UIEvents::OnLayoutHideFull.Invoke();
    EXPECT_FALSE(Active(layout->GetLayoutBackground()));
    EXPECT_EQ(layout->LayoutsState(), LayoutManager::LayoutState::HidedFull);
    layout->ShowAll();
    // Only the listed types are hidden; the navigator is not in the list and stays on.
    UIEvents::Trigger_LayoutHideItems({Type::TOPBAR, Type::SCROLLER});
    EXPECT_FALSE(Active(layout->GetTopBar()));
    EXPECT_TRUE(Active(layout->GetNavigator()));
}

TEST_F(LayoutManagerTest, PageButtonsAreFoundByIndexZeroToFourOnly) {
    struct Case {
        int index;
        const char* page;
    } cases[] = {{-1, nullptr}, {0, "Layout games"}, {2, "Layout play"}, {4, "Layout league"}, {5, nullptr}};
    for (const Case& c : cases) {
        NavigationBarItem* item = layout->GetNavigationItem(c.index);
        if (!c.page) {
            EXPECT_EQ(item, nullptr) << c.index;
            continue;
        }
        ASSERT_NE(item, nullptr) << c.index;
        EXPECT_EQ(item->pageName, c.page);
        // The lookup by page name must give the same button object as the lookup by index.
        EXPECT_EQ(layout->GetNavigator()->GetNavigationItem(c.page), item);
    }
}

TEST_F(LayoutManagerTest, TheActiveLayoutIndexIsThePageOrFourForAnyOtherView) {
    ViewsManager* views = ui->viewManager();
    // The profile gives 4, the same as the league page, so an index of 4 alone does not prove that
    // the league page is open.
    struct Case {
        const char* view;
        int index;
    } cases[] = {{ViewTypes::LAYOUT_GAMES, 0},  {ViewTypes::LAYOUT_OFFERS, 1}, {ViewTypes::LAYOUT_PLAY, 2},
                 {ViewTypes::LAYOUT_WALLET, 3}, {ViewTypes::LAYOUT_LEAGUE, 4}, {ViewTypes::PROFILE, 4}};
    for (const Case& c : cases) {
        views->OpenView(c.view, true, true);
        EXPECT_EQ(layout->GetActiveLayoutIndex(), c.index) << c.view;
        EXPECT_EQ(layout->GetActiveScrollLayoutItem(), views->Current()->gameObject());
    }
    // With no view open the index still falls back to 4, but the active item is null, so callers
    // have to check the item and not the index.
    views->ForceClose();
    EXPECT_EQ(layout->GetActiveLayoutIndex(), 4);
    EXPECT_EQ(layout->GetActiveScrollLayoutItem(), nullptr);
}

TEST_F(LayoutManagerTest, TheBottomBarOpensAndMarksTheTappedPage) {
    LayoutNavigator* navigator = layout->GetNavigator();
    EXPECT_EQ(navigator->GetItemShown(), LayoutManager::LAYOUT_PLAY);
    // Invokes the button's click event directly, which runs the tap's whole path: the view opens
    // and the navigator marks its button.
    layout->GetNavigationItem(LayoutManager::LAYOUT_WALLET)->ButtonItem->onClick.Invoke();
    EXPECT_EQ(ui->viewManager()->CurrentType(), "Layout wallet");
    EXPECT_EQ(navigator->GetItemShown(), LayoutManager::LAYOUT_WALLET);
    EXPECT_TRUE(layout->GetNavigationItem(LayoutManager::LAYOUT_WALLET)->IsActive());
    EXPECT_FALSE(layout->GetNavigationItem(LayoutManager::LAYOUT_PLAY)->IsActive());
    // No page has index 9, so the navigator falls back to its "none" value instead of keeping the
    // wallet marked.
    navigator->LayoutItemShown(9);
    EXPECT_EQ(navigator->GetItemShown(), LayoutNavigator::NONE_SHOWN);
}

TEST_F(LayoutManagerTest, TheTopBarGoesWithItsBalanceBarAndTheTopBand) {
    layout->ActiveTopBar(false);
    EXPECT_FALSE(Active(layout->GetTopBar()));
    // The balance bar's own flag is read, so it has to be switched together with the top bar and
    // not merely be hidden by a parent.
    EXPECT_FALSE(layout->GetCoinsBar()->gameObject()->activeSelf());
    EXPECT_FALSE(layout->GetLayoutBackground()->topBanner->gameObject()->activeSelf());
    // The colour passed along tints the background's top image, so this call changes two layout
    // items at once.
    layout->ActiveTopBar(true, Engine::Color{0, 1, 0, 1});
    EXPECT_TRUE(Active(layout->GetTopBar()));
    EXPECT_TRUE(layout->GetCoinsBar()->gameObject()->activeSelf());
    EXPECT_EQ(layout->GetLayoutBackground()->topImage->color(), (Engine::Color{0, 1, 0, 1}));
}

TEST_F(LayoutManagerTest, LeavingThePlatformDropsTheItemsAndTheirReferences) {
    // The pointer is taken before the event because the getter answers null afterwards. The bar
    // object itself is still there and can be read, but its links and cached language have been
    // reset.
    LayoutTopBar* bar = layout->GetTopBar();
    EventsManager::Trigger_Unsuscribe();
    EXPECT_EQ(layout->GetTopBar(), nullptr);
    EXPECT_EQ(layout->GetNavigationItem(0), nullptr);
    EXPECT_EQ(bar->layoutManager, nullptr);
    EXPECT_EQ(bar->playerLanguage, "");
}

// Without layout items the managers still find nothing and open views.
class BareLobbyTest : public Tests::LobbyTestBase {};

// Here each finder has to cope with an empty item list: ActiveTopBar does nothing harmful, the
// play page still opens as the start view, and the side menu still works.
TEST_F(BareLobbyTest, WithoutLayoutItemsTheFindersAnswerNone) {
    Tests::LobbyScreens screens;
    screens.layout = false;
    Enter(screens);
    LayoutManager* layout = ui->layoutManager();
    EXPECT_EQ(layout->GetLayoutBackground(), nullptr);
    EXPECT_EQ(layout->GetCoinsBar(), nullptr);
    EXPECT_EQ(layout->GetNavigationItem(2), nullptr);
    EXPECT_EQ(ui->viewManager()->CurrentType(), "Layout play");
    layout->ActiveTopBar(false);
    ui->sideMenuManager()->OpenSideMenu(SideMenuManager::Type::MAIN, false);
    EXPECT_TRUE(ui->sideMenuManager()->IsOpen());
}

}  // namespace
