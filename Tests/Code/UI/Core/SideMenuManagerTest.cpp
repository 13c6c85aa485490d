/*
 * Drives the side menus of a test lobby and checks where they stand, what lies under them and what
 * they log. The fixture deploys a main and an account menu, and the tests open and close them
 * through the manager, the back button, the close layer or a lost connection. A menu counts as
 * shown when its parent is the manager's active root, and its slide is read from its horizontal
 * position, 0 being in place and 1080 off to the right. Slides need frames from `run`; the fast
 * paths are checked without any.
 */
#include "Code/UI/Core/SideMenuManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/SideMenu.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UISystem.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

using Kind = SideMenuManager::Type;

class SideMenuManagerTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Tests::LobbyScreens screens;
        screens.sideMenus = {Kind::MAIN, Kind::ACCOUNT};
        Enter(screens);
        menus = ui->sideMenuManager();
        main = Tests::MenuOfKind(ui, Kind::MAIN);
        account = Tests::MenuOfKind(ui, Kind::ACCOUNT);
    }

    static float X(SideMenu* menu) {
        return static_cast<Engine::RectTransform*>(menu->transform())->anchoredPosition().x;
    }
    // Being shown is a matter of parentage, not of position: a menu that is still sliding already
    // counts.
    bool Shown(SideMenu* menu) const { return menu->transform()->parent() == menus->ActiveRoot(); }
    bool Dimmed() const {
        return ui->layoutManager()->GetLayoutBackground()->transparencySideMenu->activeSelf();
    }
    // Invokes the button's click directly, so no pointer or raycast is involved.
    void TapCloseLayer() { menus->CloseMenu()->GetComponent<Engine::Button>()->onClick.Invoke(); }
    // Frames until the menu's slide ends, in seconds on the manual clock.
    double SlideSeconds(SideMenu* menu, float target) {
        double elapsed = 0;
        // The two-second limit ends the loop for a menu that never arrives; the long time returned
        // then fails the caller's EXPECT_NEAR instead of hanging the test.
        while (std::fabs(X(menu) - target) > 0.01f && elapsed < 2) {
            run.Step();
            elapsed += Tests::FrameRunner::FRAME;
        }
        return elapsed;
    }

    SideMenuManager* menus = nullptr;
    Tests::TestSideMenu* main = nullptr;
    Tests::TestSideMenu* account = nullptr;
};

TEST_F(SideMenuManagerTest, DeployMakesALayerBetweenViewsAndPopupsAndPoolsTheMenus) {
    ASSERT_NE(menus->ActiveRoot(), nullptr);
    auto* layer = menus->ActiveRoot()->GetComponent<Engine::Canvas>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->overrideSorting());
    EXPECT_EQ(layer->sortingOrder(), 3);
    // Three, though the fixture asks for two: the lobby builder adds the CLOSE menu whenever a
    // side menu is requested.
    EXPECT_EQ(menus->SideMenusInPool().size(), 3u);
    ASSERT_NE(menus->CloseMenu(), nullptr);
    EXPECT_EQ(menus->CloseMenu()->type, Kind::CLOSE);
    EXPECT_EQ(menus->GetSideMenu(Kind::HELP), nullptr);
    EXPECT_FALSE(Shown(main));
    EXPECT_FALSE(menus->IsOpen());
    EXPECT_FLOAT_EQ(menus->ReferenceWidth(), 1080);
}

TEST_F(SideMenuManagerTest, AFastOpenPlacesTheMenuAtOnceWithTheCloseLayerAndTheDimmer) {
    menus->OpenSideMenu(Kind::MAIN, true);
    EXPECT_TRUE(menus->IsOpen());
    EXPECT_TRUE(Shown(main));
    EXPECT_FLOAT_EQ(X(main), 0);
    EXPECT_TRUE(Shown(menus->CloseMenu()));
    EXPECT_TRUE(Dimmed());
    EXPECT_EQ(menus->Current(), main);
    // Comparing the whole journal also shows that a fast open logs no SlidIn line.
    EXPECT_EQ(Journal().Lines(), (std::vector<std::string>{"Init MAIN"}));
}

// The dimmer sets the page apart from the menu: drawn over the page and the bars, under the menu
// and its close layer, and it leaves the taps to the close layer.
TEST_F(SideMenuManagerTest, TheDimmerIsDrawnOverThePageAndUnderTheOpenMenu) {
    View* page = ui->viewManager()->Current();
    ASSERT_NE(page, nullptr);
    menus->OpenSideMenu(Kind::MAIN, true);
    run.Step();
    Engine::GameObject* dimmer = ui->layoutManager()->GetLayoutBackground()->transparencySideMenu.Get();
    // Items later in the draw list are drawn over earlier ones, so the stacking can be read from
    // indices. With the page and bar ending at 5, the dimmer at 6 and the menu starting at 7, the
    // order holds.
    const std::vector<Engine::UIDrawItem> drawn = Engine::UISystem::Get().DrawList();
    // The start values mean "not found": -1 for the dimmer and the page, the list size for the
    // menu. The checks after the loop reject them, so a missing layer cannot pass as a correct
    // order.
    int dim = -1, lastBelow = -1, firstAbove = static_cast<int>(drawn.size());
    for (int i = 0; i < static_cast<int>(drawn.size()); ++i) {
        const Engine::Transform* at = drawn[static_cast<std::size_t>(i)].graphic->transform();
        if (at->gameObject() == dimmer)
            dim = i;
        else if (at->IsChildOf(page->transform()) ||
                 at->IsChildOf(ui->layoutManager()->GetTopBar()->transform()))
            lastBelow = std::max(lastBelow, i);
        else if (at->IsChildOf(main->transform()) || at->IsChildOf(menus->CloseMenu()->transform()))
            firstAbove = std::min(firstAbove, i);
    }
    ASSERT_GE(dim, 0);
    EXPECT_GE(lastBelow, 0);
    EXPECT_LT(lastBelow, dim);
    EXPECT_LT(dim, firstAbove);
    EXPECT_LT(firstAbove, static_cast<int>(drawn.size()));
    EXPECT_FALSE(dimmer->GetComponent<Engine::Graphic>()->raycastTarget());
}

TEST_F(SideMenuManagerTest, AMenuSlidesInFromTheRightEdgeInAFifthOfASecond) {
    menus->OpenSideMenu(Kind::MAIN, false);
    EXPECT_FLOAT_EQ(X(main), 1080);
    run.RunFor(0.1);
    // Halfway through the time a steady slide would stand at 540; the wide bounds leave room for
    // easing and frame rounding.
    EXPECT_GT(X(main), 300);
    EXPECT_LT(X(main), 800);
    const double seconds = 0.1 + SlideSeconds(main, 0);
    EXPECT_NEAR(seconds, 0.2, 0.034);
    // Reaching the position and reporting it are separate: SlidIn is still missing when the menu
    // arrives and is logged within the next two frames.
    EXPECT_TRUE(Journal().Of("SlidIn").empty());
    run.Steps(2);
    EXPECT_EQ(Journal().Of("SlidIn"), (std::vector<std::string>{"SlidIn MAIN"}));
}

TEST_F(SideMenuManagerTest, TheBackButtonSlidesTheMenuOutAndLeavesTheCloseLayerAndTheDimmer) {
    menus->OpenSideMenu(Kind::MAIN, true);
    main->_backButton->onClick.Invoke();
    // The manager reports closed as soon as the button is pressed, while the menu still has its
    // slide out to run.
    EXPECT_FALSE(menus->IsOpen());
    const double seconds = SlideSeconds(main, 1080);
    EXPECT_NEAR(seconds, 1.0 / 6.0, 0.034);
    run.Steps(2);
    EXPECT_FALSE(Shown(main));
    EXPECT_EQ(menus->Current(), nullptr);
    // Unlike a tap on the close layer, the back button leaves this layer and the dimmer in place.
    EXPECT_TRUE(Shown(menus->CloseMenu()));
    EXPECT_TRUE(Dimmed());
    EXPECT_EQ(Journal().Of("SlidOut"), (std::vector<std::string>{"SlidOut MAIN"}));
}

TEST_F(SideMenuManagerTest, TappingTheCloseLayerClosesTheOpenMenuAtOnce) {
    menus->OpenSideMenu(Kind::MAIN, true);
    TapCloseLayer();
    // No frame runs between the tap and these checks, so the closing must finish inside the click
    // itself.
    EXPECT_FALSE(Shown(main));
    EXPECT_FALSE(Shown(menus->CloseMenu()));
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(menus->IsOpen());
    EXPECT_EQ(Journal().Of("Close"), (std::vector<std::string>{"Close MAIN"}));
}

TEST_F(SideMenuManagerTest, TheCloseLayerFollowsTheMenuThatOpenedLast) {
    menus->OpenSideMenu(Kind::MAIN, true);
    menus->OpenSideMenu(Kind::ACCOUNT, true);
    TapCloseLayer();
    // One line for two opened menus: the tap closes the account menu and sends no Close to the
    // main one.
    EXPECT_EQ(Journal().Of("Close"), (std::vector<std::string>{"Close ACCOUNT"}));
    EXPECT_FALSE(Shown(account));
}

TEST_F(SideMenuManagerTest, ALostConnectionClosesTheOpenMenu) {
    menus->OpenSideMenu(Kind::ACCOUNT, true);
    ui->OnNetworkConnectionTurnedOff();
    EXPECT_EQ(Journal().Of("Close"), (std::vector<std::string>{"Close ACCOUNT"}));
    EXPECT_FALSE(Shown(account));
    EXPECT_FALSE(Dimmed());
    // With nothing open the notice changes nothing.
    ui->OnNetworkConnectionTurnedOff();
    EXPECT_EQ(Journal().Of("Close").size(), 1u);
}

}  // namespace
