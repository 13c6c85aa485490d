// The word game's play screen drawn off-screen after a checked row.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Window/Window.h"
#include "Games/Vokat/Screens/Look.h"
#include "Tests/Games/Vokat/VokatSceneFixture.h"
#include "Tests/Support/PixelCounts.h"

namespace {

using Tests::Matching;

Engine::Color32 Pixel(Engine::Color c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

class VokatSceneRenderTest : public Tests::VokatSceneFixture {};

// The first row turned: one letter in place, two elsewhere, two absent; the keys took the same
// colours, and the second row holds the letters being typed.
TEST_F(VokatSceneRenderTest, TheCheckedRowAndTheKeysShowTheLettersStates) {
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();
    Start(false);
    scene.game->StartNewPanel("crane");
    Tap("CARTS*");
    ASSERT_TRUE(Settled());
    Tap("CR");
    runner.RunFor(0.5);
    const Engine::Texture2D& shot = window.RenderToTexture();
    if (const char* path = std::getenv("ZUV_VOKAT_SHOT")) window.SaveScreenshot(path);
    ASSERT_EQ(shot.width(), 1080);
    ASSERT_EQ(shot.height(), 1920);
    // Row 1 of the grid, six rows of 136 pixels about 1220 from the bottom.
    const Engine::Rect firstRow{200, 1510, 680, 100};
    const int cell = 100 * 100;
    EXPECT_GT(Matching(shot, firstRow, Pixel(VOKAT::Look::CELL_CORRECT)), cell / 2);
    EXPECT_GT(Matching(shot, firstRow, Pixel(VOKAT::Look::CELL_NOT_IN_PLACE)), cell);
    EXPECT_GT(Matching(shot, firstRow, Pixel(VOKAT::Look::CELL_WRONG)), cell);
    // The keys: C found, A and R elsewhere, T and S absent.
    auto keyColour = [&](char16_t letter) {
        return Named<VOKAT::KeyBoardView>()->Key(letter)->View()->State();
    };
    EXPECT_EQ(keyColour(u'C'), VOKAT::LetterState::Correct);
    EXPECT_EQ(keyColour(u'A'), VOKAT::LetterState::Present);
    EXPECT_EQ(keyColour(u'T'), VOKAT::LetterState::Incorrect);
    EXPECT_EQ(keyColour(u'E'), VOKAT::LetterState::None);
    EXPECT_EQ(RowText(1), "CR...");
}

}  // namespace
