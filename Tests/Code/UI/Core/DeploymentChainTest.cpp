#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/UI/Core/Loading.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UISystem.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

class DeploymentChainTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Tests::LobbyScreens screens;
        screens.views = {ViewTypes::PROFILE};
        screens.sideMenus = {SideMenuManager::Type::MAIN};
        screens.popups = {PopupTypes::ALERT, PopupTypes::CONFIRM};
        Enter(screens);
    }
};

// Each manager raises the root event once its roots exist, one item event per pooled screen and
// the manager event at its end, which deploys the next manager at once.
TEST_F(DeploymentChainTest, TheFourManagersDeployInOrderInsideTheFirstOnesDeploy) {
    const Tests::DeployReport& report = lobby.report();
    std::vector<std::vector<std::string>> managers(1);
    for (const std::string& event : report.events) {
        managers.back().push_back(event);
        if (event == "manager") managers.emplace_back();
    }
    managers.pop_back();
    auto of = [](int items) {
        std::vector<std::string> events{"root"};
        events.insert(events.end(), static_cast<std::size_t>(items), "item");
        events.push_back("manager");
        return events;
    };
    ASSERT_EQ(managers.size(), 4u);
    EXPECT_EQ(managers[0], of(4));      // layout items
    EXPECT_EQ(managers[1], of(5 + 1));  // the pages and the profile
    EXPECT_EQ(managers[2], of(2));      // the close layer and the main menu
    EXPECT_EQ(managers[3], of(2));      // the popups
    // The play page opens after the whole chain, as the layout's Deploy ends.
    EXPECT_EQ(report.journal, (std::vector<std::string>{"Init Layout play"}));
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
}

TEST_F(DeploymentChainTest, TheBlockerCoversTheChainAndIsReleasedOnce) {
    const Tests::DeployReport& report = lobby.report();
    EXPECT_TRUE(report.loadingUpDuringChain);
    EXPECT_FALSE(report.loadingUpAfter);
    EXPECT_EQ(report.loadingLastAtRoot, (std::vector<bool>{true, true, true, true}));
    Engine::Transform* loading = ui->loadingObj->transform();
    EXPECT_EQ(loading->GetSiblingIndex(), loading->parent()->childCount() - 1);
}

TEST_F(DeploymentChainTest, TheBlockerIsDrawnAboveEveryScreenLayer) {
    ui->sideMenuManager()->OpenSideMenu(SideMenuManager::Type::MAIN, true);
    ui->popsManager()->OpenPopup(PopupTypes::ALERT, true, true);
    UIEvents::Trigger_ShowLoading();
    run.Step();
    const std::vector<Engine::UIDrawItem> drawn = Engine::UISystem::Get().DrawList();
    ASSERT_FALSE(drawn.empty());
    const Engine::Transform* blocker = ui->loadingObj->transform();
    // Everything of the blocker comes after everything else.
    bool inBlocker = false;
    bool sawPopup = false;
    for (const Engine::UIDrawItem& item : drawn) {
        const bool mine =
            item.graphic->transform()->IsChildOf(blocker) || item.graphic->transform() == blocker;
        if (inBlocker) {
            EXPECT_TRUE(mine) << item.graphic->gameObject()->name();
        }
        inBlocker = inBlocker || mine;
        sawPopup =
            sawPopup || item.graphic->transform()->IsChildOf(ui->popsManager()->Container()->transform());
    }
    EXPECT_TRUE(inBlocker);
    EXPECT_TRUE(sawPopup);
    UIEvents::Trigger_HideLoading(true);
}

}  // namespace
