/*
 * Checks the assembled lobby from the outside: that its screens exist, and that toasts, alerts,
 * the side menu and the bottom bar behave as a player sees them. The fixture has already launched
 * the interface when a test begins, so each one starts on the play page. Taps and openings are
 * followed by a number of frames before anything is read, since the interface changes while frames
 * run. Looks are judged by comparing brightness or colour between points, not against stored
 * pictures.
 */
#include "Scenes/LobbyScene.h"

#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/SideMenu.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Code/UI/Widgets/ToastBubble.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

// The fixture's defaults keep the current screen size and sign the player in. Tests that use fixed
// pixel positions therefore set 540 by 960 themselves, and the fixture puts the old size back.
class LobbySceneTest : public Tests::LobbySceneFixture {};

TEST_F(LobbySceneTest, EveryScreenNameIsDeployedAndThePlayPageOpens) {
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->AllDeployed());
    // Walking the lists of names means that a name added to them without a screen behind it fails
    // here, with the name in the message.
    for (const char* name : ViewTypes::ALL) EXPECT_NE(ui->viewManager()->GetView(name), nullptr) << name;
    for (const char* name : PopupTypes::ALL) EXPECT_NE(ui->popsManager()->GetPopup(name), nullptr) << name;
    // The kinds are walked by number from 0 up to and including VIDEOS.
    for (int kind = 0; kind <= static_cast<int>(SideMenuManager::Type::VIDEOS); ++kind)
        EXPECT_NE(ui->sideMenuManager()->GetSideMenu(static_cast<SideMenuManager::Type>(kind)), nullptr)
            << kind;
    EXPECT_NE(dynamic_cast<AlertPopup*>(ui->popsManager()->GetPopup(PopupTypes::ALERT)), nullptr);
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    EXPECT_NE(ui->AppCommonConfig(), nullptr);
    EXPECT_NE(ui->AppTextStyles(), nullptr);
    EXPECT_FLOAT_EQ(ui->ReferenceWidth(), 1080);
    EXPECT_FALSE(ui->loadingObj->activeSelf());
}

TEST_F(LobbySceneTest, AToastShowsItsMessageOverTheLobby) {
    ui->ShowToast("Copied");
    run.Step();
    auto* bubble = Engine::FindObjectOfType<ToastBubble>();
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->messageText);
    EXPECT_EQ(bubble->messageText->text(), "Copied");
    // The toast hangs directly under the deploy area, not inside the page it was shown from.
    EXPECT_EQ(bubble->transform()->parent(), ui->deployArea.Get());
}

TEST_F(LobbySceneTest, AScreenNotBuiltYetLogsItsArgumentsReadably) {
    // Arguments are numbered from 1 and put on a line each with no line break at the end; text is
    // quoted, and an empty value reads as none.
    EXPECT_EQ(Scenes::DescribeArguments({std::string("tourn-4"), false, 3, std::any()}),
              "1: \"tourn-4\"\n2: false\n3: 3\n4: none");
}

TEST_F(LobbySceneTest, AnOpenAlertIsDrawnOverADimmedPage) {
    Engine::Screen::SetResolution(540, 960);
    run.Steps(2);
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& before = window.RenderToTexture();
    // The colours are taken out as values before the alert opens, so the next render cannot affect
    // them.
    const Engine::Color32 pageBefore = before.GetPixel(270, 150);
    const Engine::Color32 centreBefore = before.GetPixel(270, 480);
    ui->popsManager()->ShowAlertPopupLocalized("Title", "Body text", "OK", false);
    run.Steps(30);
    ASSERT_EQ(ui->popsManager()->History(), (std::vector<std::string>{PopupTypes::ALERT}));
    const Engine::Texture2D& shot = window.RenderToTexture();
    // The page outside the alert is dimmed; the alert's panel covers the centre.
    EXPECT_LT(Luma(shot.GetPixel(270, 150)), Luma(pageBefore));
    EXPECT_NE(shot.GetPixel(270, 480), centreBefore);
    EXPECT_GT(Luma(shot.GetPixel(270, 480)), Luma(shot.GetPixel(270, 150)));
    // Its confirm button, green, near the panel's foot.
    const Engine::Color32 button = shot.GetPixel(200, 285);
    // Green only has to lead red and blue by more than 40, which leaves the exact shade free. The
    // y of the picture counts up from the bottom, so 285 lies below the centre at 480.
    EXPECT_GT(button.g, button.r + 40);
    EXPECT_GT(button.g, button.b + 40);
}

// The main menu closed with its own back button, then the lobby tapped: nothing of the menu stays
// over the page, and the tap reaches the bottom bar.
TEST_F(LobbySceneTest, TheSideMenusBackButtonLeavesTheLobbyUndimmedAndTakingTaps) {
    Engine::Screen::SetResolution(540, 960);
    run.Steps(2);
    Tests::UiDriver finger(run);
    SideMenuManager* menus = ui->sideMenuManager();
    LayoutManager* layout = ui->layoutManager();
    // Asked anew at each call; a dimmer that does not exist counts as not dimmed.
    auto dimmed = [&] {
        Engine::GameObject* dimmer = layout->GetLayoutBackground()->transparencySideMenu.Get();
        return dimmer && dimmer->activeInHierarchy();
    };
    // CloseMenu() is only read here: it returns the layer that lies beside an open menu, and the
    // layer counts as shown while it hangs under the active root.
    auto closeLayerShown = [&] {
        SideMenu* layer = menus->CloseMenu();
        return layer && layer->transform()->parent() == menus->ActiveRoot();
    };
    finger.Click(layout->GetTopBar()->_sideMenuButton->gameObject());
    run.Steps(30);
    ASSERT_NE(menus->Current(), nullptr);
    ASSERT_EQ(menus->Current()->type, SideMenuManager::Type::MAIN);
    EXPECT_TRUE(dimmed());
    finger.Click(menus->Current()->_backButton->gameObject());
    run.Steps(30);
    // No current menu is not enough: a close layer or a dimmer left behind would still cover the
    // page, so each is checked separately before the tap on the bar.
    EXPECT_EQ(menus->Current(), nullptr);
    EXPECT_FALSE(menus->IsOpen());
    EXPECT_FALSE(closeLayerShown());
    EXPECT_FALSE(dimmed());
    // Item 3 is the wallet, counted from 0.
    finger.Click(layout->GetNavigator()->navItem[3]->gameObject());
    run.Steps(5);
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_WALLET);
    // The menu opens again as before, and a tap beside it still closes it.
    finger.Click(layout->GetTopBar()->_sideMenuButton->gameObject());
    run.Steps(30);
    ASSERT_NE(menus->Current(), nullptr);
    EXPECT_TRUE(dimmed());
    EXPECT_TRUE(closeLayerShown());
    finger.ClickAt({20, 480});
    run.Steps(5);
    EXPECT_EQ(menus->Current(), nullptr);
    EXPECT_FALSE(dimmed());
}

// Each page button says the page's name in the player's words, and its caption stays inside its
// tile, the selected one grown too.
TEST_F(LobbySceneTest, ThePageButtonsShowTheirCaptionsInsideTheirTiles) {
    const std::vector<std::string> expected = {"Games", "Offers", "Play", "Wallet", "League"};
    LayoutNavigator* bar = ui->layoutManager()->GetNavigator();
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(bar->navItem.size(), expected.size());
    // Gives the selected button time to grow to its full size before it is measured.
    run.Steps(30);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        NavigationBarItem* item = bar->navItem[i].Get();
        SCOPED_TRACE(item->pageName);
        Engine::Text* caption = item->caption.Get();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), expected[i]);
        const Engine::TextInfo& laidOut = caption->textInfo();
        // The caption must fit without its letters shrinking below 28.
        EXPECT_GE(laidOut.fontSize, 28);
        const auto* tile = static_cast<Engine::RectTransform*>(item->transform());
        // The measured text size does not include the growth of the selected button, so it is
        // multiplied in before the comparison with the tile.
        const float grown = item->IsActive() ? NavigationBarItem::SELECTED_SCALE : 1.0f;
        EXPECT_LE(laidOut.width * grown, tile->rect().width);
        EXPECT_LE(laidOut.height * grown, tile->rect().height);
    }
    // Item 2 is Play, the page the lobby opens on; this confirms that the loop measured a grown
    // caption as well as the plain ones.
    EXPECT_TRUE(bar->navItem[2]->IsActive());
}

}  // namespace
