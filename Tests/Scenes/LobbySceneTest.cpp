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
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Widgets/ToastBubble.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"

using namespace VEDErire;

namespace {

class LobbySceneTest : public Tests::LobbySceneFixture {};

TEST_F(LobbySceneTest, EveryScreenNameIsDeployedAndThePlayPageOpens) {
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->AllDeployed());
    for (const char* name : ViewTypes::ALL) EXPECT_NE(ui->viewManager()->GetView(name), nullptr) << name;
    for (const char* name : PopupTypes::ALL) EXPECT_NE(ui->popsManager()->GetPopup(name), nullptr) << name;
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
    EXPECT_EQ(bubble->transform()->parent(), ui->deployArea.Get());
}

TEST_F(LobbySceneTest, AScreenNotBuiltYetLogsItsArgumentsReadably) {
    EXPECT_EQ(Scenes::DescribeArguments({std::string("tourn-4"), false, 3, std::any()}),
              "1: \"tourn-4\"\n2: false\n3: 3\n4: none");
}

TEST_F(LobbySceneTest, AnOpenAlertIsDrawnOverADimmedPage) {
    Engine::Screen::SetResolution(540, 960);
    run.Steps(2);
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& before = window.RenderToTexture();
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
    EXPECT_GT(button.g, button.r + 40);
    EXPECT_GT(button.g, button.b + 40);
}

}  // namespace
