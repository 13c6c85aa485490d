/*
 * Draws three images first in colour and then with the greyscale material, sampling one pixel
 * inside each, to check that a texture, a sprite without a texture and a plain tint all lose their
 * colour, and that clearing the material brings it back. The runner steps only once, before the
 * first picture, so each later change of material has to show in the next RenderToTexture by
 * itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;

namespace {

// A difference of one between neighbouring channels allows for rounding, so red and blue may lie
// two apart.
bool IsGrey(Color32 p) {
    return std::abs(p.r - p.g) <= 1 && std::abs(p.g - p.b) <= 1;
}

class GreyscaleRenderTest : public ::testing::Test {
protected:
    GreyscaleRenderTest() {
        Screen::SetResolution(400, 600);
        window.backgroundColor = Color::White();
        red.SetPixels32(std::vector<Color32>(16, {255, 0, 0, 255}));
    }

    // The place counts from the screen's centre while GetPixel counts from the bottom left: (-100,
    // 150) is centred on pixel (100, 450).
    Image* Picture(const char* name, Vector2 at) {
        GameObject* go = Tests::UiDriver::CreateElement(name, canvas->transform(), {100, 80}, at);
        return go->AddComponent<Image>();
    }

    Tests::FrameRunner runner;
    Tests::UiDriver ui{runner};
    Canvas* canvas = ui.CreateCanvas();
    Window& window = Window::Get();
    Texture2D red{4, 4};
};

}  // namespace

TEST_F(GreyscaleRenderTest, TheGreyscaleMaterialDrawsTexturesPlaceholdersAndColoursInGrey) {
    Sprite sprite = Sprite::Create("red", {4, 4});
    sprite.texture = &red;
    Image* texture = Picture("Texture", {-100, 150});
    texture->SetSprite(sprite);
    Image* placeholder = Picture("Placeholder", {100, 150});
    placeholder->SetSprite(Sprite::Create("no art", {4, 4}));
    Image* plain = Picture("Plain", {0, -150});
    plain->SetColor({0, 0.5f, 1, 1});
    runner.Step();

    const Texture2D& coloured = window.RenderToTexture();
    EXPECT_FALSE(IsGrey(coloured.GetPixel(100, 450)));
    EXPECT_FALSE(IsGrey(coloured.GetPixel(300, 440)));
    EXPECT_FALSE(IsGrey(coloured.GetPixel(200, 150)));

    for (Image* image : {texture, placeholder, plain}) image->SetMaterial(Graphic::GREYSCALE_MATERIAL);
    EXPECT_TRUE(texture->greyscale());
    // coloured is not read after this call: both names are references to what RenderToTexture
    // returns, and may be the same texture.
    const Texture2D& grey = window.RenderToTexture();
    const Color32 redAsGrey = grey.GetPixel(100, 450);
    // With the usual weight of 0.299 for red, 255 comes to about 76.
    EXPECT_TRUE(IsGrey(redAsGrey));
    // The luminance of pure red.
    EXPECT_NEAR(redAsGrey.r, 76, 2);
    EXPECT_TRUE(IsGrey(grey.GetPixel(300, 440)));
    EXPECT_TRUE(IsGrey(grey.GetPixel(200, 150)));

    // Without the material the colours come back.
    texture->SetMaterial("");
    EXPECT_FALSE(IsGrey(window.RenderToTexture().GetPixel(100, 450)));
}
