// The login view drawn off-screen in the lobby scene: its fields and buttons are on screen.
#include <gtest/gtest.h>

#include "Code/Account/LoginView.h"
#include "Code/Constants/ViewTypes.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/Window/Window.h"
#include "Tests/Code/Account/LoginViewFixture.h"
#include "Tests/Support/PixelCounts.h"

using namespace VEDErire;

namespace {

class LoginScreenshotTest : public Tests::LoginViewsOnLoopback {};

TEST_F(LoginScreenshotTest, TheLoginViewDrawsItsFieldsAndButtons) {
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    Engine::Screen::SetResolution(540, 960);
    LoginView* view = OpenLogin();
    ASSERT_NE(view, nullptr);
    run.Steps(2);
    const Engine::Texture2D& shot = Engine::Window::Get().RenderToTexture();
    ASSERT_EQ(shot.width(), 540);
    // At half scale: the two light fields (430 x 65 each), the blue login button, the red Google
    // button and the view's own background around them.
    EXPECT_GT(Tests::Matching(shot, {0, 0, 540, 960}, {235, 237, 245, 255}), 2 * 360 * 55);
    EXPECT_GT(Tests::Matching(shot, {0, 0, 540, 960}, {51, 140, 242, 255}), 400 * 60);
    EXPECT_GT(Tests::Matching(shot, {0, 0, 540, 960}, {219, 69, 56, 255}), 400 * 50);
    EXPECT_GT(Tests::Matching(shot, {0, 0, 540, 960}, {26, 33, 56, 255}), 540 * 960 / 4);
    EXPECT_TRUE(view->emailField->gameObject()->activeInHierarchy());
    EXPECT_TRUE(view->loginButton->gameObject()->activeInHierarchy());
    Engine::Screen::SetResolution(width, height);
}

}  // namespace
