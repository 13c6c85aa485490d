// The login view of the lobby scene drawn off-screen: its fields and buttons reach the pixels.
#include <gtest/gtest.h>

#include "Code/Account/LoginView.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/PixelCounts.h"

namespace {

using namespace VEDErire;

class LoginScreenshotTest : public Tests::LobbySceneFixture {
public:
    LoginScreenshotTest() : LobbySceneFixture(540, 960) {}
};

TEST_F(LoginScreenshotTest, TheLoginViewDrawsItsFieldsAndButtons) {
    ViewsManager* views = ui->viewManager();
    views->OpenLogin(false, false, nullptr);
    run.Steps(3);
    auto* view = dynamic_cast<LoginView*>(views->Current());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->emailField->gameObject()->activeInHierarchy());
    EXPECT_TRUE(view->passField->gameObject()->activeInHierarchy());
    EXPECT_TRUE(view->loginButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(view->closeButton->gameObject()->activeInHierarchy());

    const Engine::Texture2D& shot = Engine::Window::Get().RenderToTexture();
    ASSERT_EQ(shot.width(), 540);
    const Engine::Rect all{0, 0, 540, 960};
    // At half scale: the two light fields, the blue login button and the red Google button.
    EXPECT_GT(Tests::Matching(shot, all, {235, 237, 245, 255}), 2 * 300 * 50);
    EXPECT_GT(Tests::Matching(shot, all, {51, 140, 242, 255}), 300 * 50);
    EXPECT_GT(Tests::Matching(shot, all, {219, 69, 56, 255}), 300 * 40);
    // The login button (its centre 225 px below the screen's) carries its white label.
    EXPECT_GT(Tests::Light(shot, {55, 220, 430, 70}), 30);
}

}  // namespace
