#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Scenes/LobbyScene.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"

using namespace VEDErire;

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

int Luma(Engine::Color32 p) {
    return (p.r * 3 + p.g * 6 + p.b) / 10;
}

bool Near(Engine::Color32 pixel, Engine::Color colour, int tolerance = 6) {
    auto close = [&](int got, float want) {
        return std::abs(got - static_cast<int>(want * 255 + 0.5f)) <= tolerance;
    };
    return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
}

// Pixels of a rectangle (lower-left origin) much brighter than its panel: the labels' glyphs.
int BrightPixels(const Engine::Texture2D& frame, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Luma(frame.GetPixel(x, y)) > 180) ++count;
    return count;
}

// The lobby scene as the app builds it, rendered off-screen on the play page.
class LobbyShellRenderTest : public Tests::LobbySceneFixture {
protected:
    LobbyShellRenderTest() : LobbySceneFixture(WIDTH, HEIGHT) {}
    void SetUp() override {
        LobbySceneFixture::SetUp();
        run.Steps(2);
    }
};

TEST_F(LobbyShellRenderTest, ThePlayPageShowsTheTopBarTheBottomBarAndThePageInTheirOwnColours) {
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    const Engine::Texture2D& frame = Engine::Window::Get().RenderToTexture();
    if (const char* shot = std::getenv("ZUV_SHELL_SHOT")) Engine::Window::Get().SaveScreenshot(shot);
    ASSERT_EQ(frame.width(), WIDTH);
    ASSERT_EQ(frame.height(), HEIGHT);

    // The top bar (160 of 1920 units: the top 80 pixels), between the avatar and the balances.
    const Engine::Color topBar{0.45f, 0.1f, 0.12f, 1};
    EXPECT_TRUE(Near(frame.GetPixel(75, HEIGHT - 40), topBar));
    // The avatar, the balance panels and the menu button carry their labels.
    EXPECT_GT(BrightPixels(frame, 0, HEIGHT - 80, WIDTH, HEIGHT), 150);

    // The bottom bar (the lowest 90 pixels): the play page's button selected, the others not.
    const Engine::Color selected{0.95f, 0.75f, 0.1f, 1};
    const Engine::Color unselected{0.3f, 0.3f, 0.35f, 1};
    EXPECT_TRUE(Near(frame.GetPixel(WIDTH / 2, 10), selected));
    EXPECT_TRUE(Near(frame.GetPixel(WIDTH / 10, 10), unselected));
    EXPECT_TRUE(Near(frame.GetPixel(WIDTH * 9 / 10, 10), unselected));
    // Their captions.
    EXPECT_GT(BrightPixels(frame, 0, 20, WIDTH, 80), 150);

    // The page between them, in neither bar's colour; no screen draws its own name.
    const Engine::Color32 page = frame.GetPixel(WIDTH / 2, 300);
    EXPECT_FALSE(Near(page, topBar, 20));
    EXPECT_FALSE(Near(page, selected, 20));
    EXPECT_FALSE(Near(page, unselected, 20));
    EXPECT_EQ(frame.GetPixel(WIDTH / 2, 300), frame.GetPixel(WIDTH / 4, 600));
    for (Engine::Text* text : ui->gameObject()->GetComponentsInChildren<Engine::Text>())
        EXPECT_NE(text->text(), ViewTypes::LAYOUT_PLAY) << text->gameObject()->name();
}

}  // namespace
