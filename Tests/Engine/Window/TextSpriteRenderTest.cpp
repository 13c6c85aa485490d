#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/SoftwareRenderer.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;

namespace {

// Texts carry no sprite sheets: an inline sprite is drawn as a small plain mark in its own
// placeholder colour, in its place in the line, without its name.
TEST(TextSpriteRender, AnInlineSpriteIsAPlainMarkInItsPlace) {
    Tests::FrameRunner runner;
    Screen::SetResolution(400, 200);
    Tests::UiDriver ui{runner};
    Canvas* canvas = ui.CreateCanvas();
    GameObject* go = Tests::UiDriver::CreateElement("Prize", canvas->transform(), {400, 200});
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(60);
    text->SetColor(Color::Black());
    text->SetText("Win <sprite name=\"coin\"> now");
    runner.Step();

    Window window;
    window.backgroundColor = Color::White();
    const Texture2D& frame = window.RenderToTexture();
    const TextInfo& info = text->textInfo();
    ASSERT_GE(info.characters.size(), 5u);
    const TextCharacterInfo& sprite = info.characters[4];
    ASSERT_TRUE(sprite.isSprite);
    const Rect box = sprite.bounds();
    // Local space is centred on the rectangle, which fills the 400 x 200 screen.
    const float x0 = 200 + box.x, y0 = 100 + box.y;
    const Color fill = SoftwareRenderer::PlaceholderColor("coin");
    auto near = [](Color32 p, Color c) {
        return std::abs(p.r - c.r * 255) <= 2 && std::abs(p.g - c.g * 255) <= 2 &&
               std::abs(p.b - c.b * 255) <= 2;
    };
    // Only the mark's fill, its darker edge and the white around it: no letters of a name.
    int filled = 0, other = 0;
    for (int y = static_cast<int>(y0) + 4; y < static_cast<int>(y0 + box.height) - 4; ++y)
        for (int x = static_cast<int>(x0) + 4; x < static_cast<int>(x0 + box.width) - 4; ++x) {
            Color32 p = frame.GetPixel(x, y);
            if (near(p, fill))
                ++filled;
            else if (!near(p, {fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, 1}) && !near(p, Color::White()))
                ++other;
        }
    EXPECT_GT(filled, 100);
    EXPECT_EQ(other, 0);
}

}  // namespace
