#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

// A dark cover with the stencil comparison "not equal" over a white screen in which one mask lies:
// the cover shows everywhere except over the mask, which keeps what was drawn there.
TEST(StencilRender, AGraphicDrawnOutsideMasksLeavesTheMaskedAreaAsItWas) {
    Tests::FrameRunner runner;
    Screen::SetResolution(400, 600);
    UiDriver ui{runner};
    Canvas* canvas = ui.CreateCanvas();
    Window& window = Window::Get();
    window.backgroundColor = Color::White();

    GameObject* hole = UiDriver::CreateElement("Hole", canvas->transform(), {100, 100}, {0, 0});
    hole->AddComponent<Image>()->SetColor({0, 0, 1, 1});
    hole->AddComponent<Mask>();
    GameObject* cover = UiDriver::CreateElement("Cover", canvas->transform(), {400, 600}, {0, 0});
    auto* image = cover->AddComponent<Image>();
    image->SetColor({0, 0, 0, 1});
    image->SetMaterialFloat(Graphic::STENCIL_COMPARISON, Graphic::STENCIL_NOT_EQUAL);
    GameObject* plain = UiDriver::CreateElement("Plain", canvas->transform(), {40, 40}, {0, 0});
    plain->AddComponent<Image>()->SetColor({1, 0, 0, 1});
    runner.Step();

    const Texture2D& frame = window.RenderToTexture();
    const Color32 black{0, 0, 0, 255};
    const Color32 blue{0, 0, 255, 255};
    const Color32 red{255, 0, 0, 255};
    // The hole spans x 150..250, y 250..350; the plain image over it still draws.
    EXPECT_EQ(frame.GetPixel(10, 10), black);
    EXPECT_EQ(frame.GetPixel(148, 300), black);
    EXPECT_EQ(frame.GetPixel(155, 300), blue);
    EXPECT_EQ(frame.GetPixel(245, 345), blue);
    EXPECT_EQ(frame.GetPixel(200, 300), red);
    EXPECT_EQ(frame.GetPixel(252, 300), black);

    // Without the comparison the cover hides the mask too.
    image->SetMaterialFloat(Graphic::STENCIL_COMPARISON, 8);
    runner.Step();
    EXPECT_EQ(window.RenderToTexture().GetPixel(155, 300), black);
}

}  // namespace
