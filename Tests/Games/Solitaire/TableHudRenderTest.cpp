// The HUD and the results panel drawn off-screen on a landscape table.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/Window/Window.h"
#include "Games/Solitaire/GameOverController.h"
#include "Games/Solitaire/GameplayUI.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Tests::Light;
using Tests::Matching;

TEST(TableHudRenderTest, TheHudBarAndTheResultsPanelReachThePixelsWithTheirLabels) {
    Tests::FrameRunner runner;
    Engine::Screen::SetResolution(1920, 1080);
    Tests::UiDriver ui{runner};
    Engine::Canvas* canvas = ui.CreateCanvas("Canvas", 0, {1920, 1080});
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();
    auto* hud = Engine::Instantiate(Solitaire::GameplayUI::PlaceholderTemplate(), canvas->transform())
                    ->GetComponent<Solitaire::GameplayUI>();
    runner.Step();
    hud->InitializeTimer(299.5f);
    runner.Step();

    const Engine::Texture2D& table = window.RenderToTexture();
    ASSERT_EQ(table.width(), 1920);
    // The bar across the top, 150 px high, in its dark green.
    EXPECT_GT(Matching(table, {0, 935, 1920, 140}, {13, 64, 31, 255}), 100000);
    // The clock's figures draw white ink at its centre (x 830..1090), nothing below the bar.
    EXPECT_GT(Light(table, {850, 975, 220, 60}), 200);
    EXPECT_EQ(Light(table, {0, 0, 1920, 900}), 0);
    // PAUSE is a light button at the right of the bar; UNDO beside it is greyed until a move.
    EXPECT_GT(Light(table, {1600, 975, 160, 70}), 5000);
    EXPECT_EQ(Light(table, {1380, 975, 160, 70}), 0);
    EXPECT_EQ(Matching(table, {1380, 975, 160, 70}, {13, 64, 31, 255}), 0);

    auto* results =
        Engine::Instantiate(Solitaire::GameOverController::PlaceholderTemplate(), canvas->transform())
            ->GetComponent<Solitaire::GameOverController>();
    results->ConfigureWithPoints(540, 850, 350, 600, false, 4);
    results->Show();
    runner.Steps(2);
    const Engine::Texture2D& shot = window.RenderToTexture();
    if (const char* path = std::getenv("ZUV_SOLITAIRE_SHOT")) window.SaveScreenshot(path);
    // The box in the middle, with SEND in yellow at its foot and white rows of numbers.
    EXPECT_GT(Matching(shot, {560, 650, 800, 150}, {26, 77, 46, 255}), 50000);
    EXPECT_GT(Matching(shot, {770, 150, 380, 80}, {242, 191, 51, 255}), 20000);
    EXPECT_GT(Light(shot, {1100, 400, 320, 350}), 500);
}

}  // namespace
