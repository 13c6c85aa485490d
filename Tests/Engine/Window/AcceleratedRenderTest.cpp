/*
 * Draws the same UI through the accelerated renderer and the software path and checks that the
 * pictures agree. The fixture builds one scene with many kinds of graphic, renders it into an
 * off-screen target and reads the pixels back. Further tests look at exact pixels around masks and
 * letterbox bars, and at what a renderer keeps between frames: picture textures and glyph pages.
 * Those need one renderer to live through several renders, whereas the comparison helper makes a
 * new one for each picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UILineRenderer.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/AcceleratedRenderer.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/FrameDifference.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

class AcceleratedRenderTest : public ::testing::Test {
protected:
    // The member initialisers below have already run when this body starts, so the window, the
    // canvas and the picture exist here.
    AcceleratedRenderTest() {
        Screen::SetResolution(400, 600);
        window.backgroundColor = {0.9f, 0.9f, 0.85f, 1};
        // Squares alternate by row plus column: an odd sum gives opaque red, an even sum a blue
        // with alpha 160, so each picture exercises both plain copying and blending.
        std::vector<Color32> checks(64);
        for (int i = 0; i < 64; ++i)
            checks[static_cast<std::size_t>(i)] =
                (i / 8 + i % 8) % 2 ? Color32{200, 40, 40, 255} : Color32{40, 40, 200, 160};
        picture.SetPixels32(checks);
    }

    GameObject* Element(const char* name, Vector2 size, Vector2 at) {
        return UiDriver::CreateElement(name, canvas->transform(), size, at);
    }

    // Every kind of item the renderers know, at fractional places and sizes.
    void BuildScene() {
        Sprite sprite = Sprite::Create("checks", {8, 8});
        // The sprite points at the fixture's picture, which outlives this function; the bordered
        // copy made below shares the same pixels.
        sprite.texture = &picture;
        Element("Picture", {101.5f, 77.3f}, {-120.25f, 220.5f})->AddComponent<Image>()->SetSprite(sprite);
        auto* tinted = Element("Tinted", {60, 60}, {10, 230})->AddComponent<Image>();
        tinted->SetSprite(sprite);
        tinted->SetColor({1, 1, 0.5f, 0.7f});
        auto* grey = Element("Grey", {60, 60}, {110, 230})->AddComponent<Image>();
        grey->SetSprite(sprite);
        grey->SetColor({1, 0.6f, 0.6f, 1});
        grey->SetMaterial(Graphic::GREYSCALE_MATERIAL);

        Sprite framed = sprite;
        // Two of the picture's eight pixels on each side form the border, leaving a 4 x 4 middle
        // to stretch when sliced.
        framed.border = {2, 2, 2, 2};
        auto* sliced = Element("Sliced", {150, 50}, {-100, 120})->AddComponent<Image>();
        sliced->SetSprite(framed);
        sliced->SetType(Image::Type::Sliced);
        auto* bar = Element("Bar", {150, 20}, {100, 120})->AddComponent<Image>();
        bar->SetSprite(sprite);
        bar->SetType(Image::Type::Filled);
        bar->SetFillMethod(Image::FillMethod::Horizontal);
        // Two fifths of the bar's 150 pixels are filled, which is 60.
        bar->SetFillAmount(0.4f);

        Element("Placeholder", {70, 40}, {-140, 40})
            ->AddComponent<Image>()
            ->SetSprite(Sprite::Create("no art here", {4, 4}));
        Element("Plain", {70.7f, 40.2f}, {-50.5f, 40.5f})
            ->AddComponent<Image>()
            ->SetColor({0.1f, 0.6f, 0.3f, 0.5f});

        auto* label = Element("Label", {360, 60}, {0, -40})->AddComponent<Text>();
        label->SetText("Zuv <b>bold</b> <i>slant</i> <u>under</u> 42");
        label->SetFontSize(32);
        label->SetColor({0.1f, 0.1f, 0.2f, 1});
        auto* outlined = Element("Outlined", {360, 60}, {0, -110})->AddComponent<Text>();
        outlined->SetText("Outlined <color=#ff8800>$10.50</color>");
        outlined->SetFontSize(36);
        outlined->SetColor({1, 1, 1, 1});
        outlined->SetOutlineWidth(0.2f);
        outlined->SetOutlineColor({0, 0, 0, 1});

        auto* line = Element("Line", {200, 80}, {0, -200})->AddComponent<UILineRenderer>();
        line->SetPoints({{-100, -40}, {-30, 30}, {40, -20}, {100, 40}});
        line->SetLineThickness(4);
        line->SetColor({0.8f, 0.2f, 0.6f, 0.8f});

        // A cover drawn outside a mask, and a clipped child under a rect mask.
        GameObject* hole = Element("Hole", {80, 60}, {120, -250});
        // The masking image comes before the cover among the canvas's children: its shape has to
        // be in the stencil before the cover is tested against it.
        hole->AddComponent<Image>()->SetColor({0, 0, 1, 1});
        hole->AddComponent<Mask>();
        auto* cover = Element("Cover", {200, 100}, {120, -250})->AddComponent<Image>();
        cover->SetColor({0.2f, 0.2f, 0.2f, 1});
        // The cover is drawn only where the stencil does not match, so the blue of the masking
        // image stays visible through it.
        cover->SetMaterialFloat(Graphic::STENCIL_COMPARISON, Graphic::STENCIL_NOT_EQUAL);
        GameObject* viewport = Element("Viewport", {90, 50}, {-120, -250});
        viewport->AddComponent<RectMask2D>();
        // A child of the viewport, 140 wide in a 90-wide view and shifted 30 to the right, so it
        // has to be cut at the right edge.
        GameObject* inside = UiDriver::CreateElement("Inside", viewport->transform(), {140, 30}, {30, 10});
        inside->AddComponent<Image>()->SetColor({0.9f, 0.5f, 0.1f, 1});
        auto* clippedText = UiDriver::CreateElement("Clipped", viewport->transform(), {200, 40}, {20, -10})
                                ->AddComponent<Text>();
        clippedText->SetText("Clipped words");
        clippedText->SetFontSize(30);
        clippedText->SetColor({0, 0, 0, 1});
        // One frame passes before anything is drawn, so the draw list is taken from the finished
        // scene.
        runner.Step();
    }

    // The UI drawn through the accelerated path off screen, at a size.
    Texture2D Accelerated(int width, int height,
                          AcceleratedTarget::Kind kind = AcceleratedTarget::Kind::Memory) {
        auto target = AcceleratedTarget::Create(kind, width, height);
        // An ASSERT cannot be used in a function that returns a value, so a missing target is
        // reported here and an empty picture is returned on the next check.
        EXPECT_NE(target, nullptr);
        Texture2D frame;
        if (!target) return frame;
        // Declared after the target and therefore destroyed before it, so the renderer borrowed
        // from the target is still there while this object cleans up.
        AcceleratedRenderer renderer(target->renderer());
        const auto items = Window::DrawList();
        // The list is in screen units, 400 x 600, while the view is the whole target, so a 300 x
        // 450 target draws everything at three quarters of its size.
        renderer.Render(items, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                        {0, 0, width, height}, window.backgroundColor);
        EXPECT_TRUE(target->ReadPixels(frame));
        return frame;
    }

    Tests::FrameRunner runner;
    UiDriver ui{runner};
    Canvas* canvas = ui.CreateCanvas();
    Window& window = Window::Get();
    Texture2D picture{8, 8};
};

// Both paths over every kind of item, at the screen's size and at window sizes, through SDL's
// software renderer (the same calls a GPU's renderer gets).
TEST_F(AcceleratedRenderTest, DrawsWhatTheSoftwarePathDrawsAtTheScreensSizeAndAtAWindowsSize) {
    BuildScene();
    struct Case {
        int width, height;
        AcceleratedTarget::Kind kind;
    };
    std::vector<Case> cases;
    // The screen's own size comes first, then an exact 0.75, then 243 x 365, where the scale is
    // fractional and edges fall between pixels.
    for (auto [w, h] : {std::pair{400, 600}, std::pair{300, 450}, std::pair{243, 365}}) {
        cases.push_back({w, h, AcceleratedTarget::Kind::Memory});
        // A GPU's renderer where a display has one, when asked: its drivers leave allocations
        // behind that the leak checker counts.
        if (Window::DisplayAvailable() && std::getenv("ZUV_COMPARE_ON_GPU"))
            cases.push_back({w, h, AcceleratedTarget::Kind::HiddenWindow});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                     (c.kind == AcceleratedTarget::Kind::Memory ? " in memory" : " in a hidden window"));
        const Texture2D software = window.RenderToTexture({c.width, c.height});
        const Texture2D accelerated = Accelerated(c.width, c.height, c.kind);
        // The sizes are checked first and stop the test, as pixels can only be compared between
        // pictures of equal size; an empty picture from a failed target ends here too.
        ASSERT_EQ(accelerated.width(), c.width);
        ASSERT_EQ(accelerated.height(), c.height);
        const Tests::FrameDifference d = Tests::CompareFrames(software, accelerated, 12);
        // Blended channels round a step or two apart; where a texel edge falls on a pixel centre
        // renderers pick either texel, and SDL's software renderer rounds a scaled picture's
        // edges a pixel or two its own way. The checkerboards are the worst case for both.
        EXPECT_LE(d.farApart, c.width * c.height / 400) << d.first;
        // At 400 x 600 this allows 9600 slightly different pixels, 4 percent, against 600 for
        // those far apart.
        EXPECT_LE(d.apart, c.width * c.height / 25);
        // A refused batch could cover few enough pixels to stay within the limits above, so the
        // log is checked as well.
        EXPECT_FALSE(runner.Logged(LogType::Error, "refused a batch"));
    }
}

TEST_F(AcceleratedRenderTest, MasksAndClipsCutTheDrawingExactly) {
    BuildScene();
    // Drawn at the screen's own size, so scene coordinates are pixel coordinates and the edges can
    // be tested two or three pixels to either side.
    const Texture2D frame = Accelerated(400, 600);
    const Color32 blue{0, 0, 255, 255};
    // 0.2 * 255 = 51 in each channel.
    const Color32 cover{51, 51, 51, 255};
    // The hole spans x 280..360, y 20..80 (centre 200 + 120, 300 - 250); the cover 220..420, 0..100.
    EXPECT_EQ(frame.GetPixel(282, 22), blue);
    EXPECT_EQ(frame.GetPixel(357, 77), blue);
    EXPECT_EQ(frame.GetPixel(278, 50), cover);
    EXPECT_EQ(frame.GetPixel(320, 82), cover);
    EXPECT_EQ(frame.GetPixel(362, 50), cover);
    // The child runs past its viewport (x 35..125, y 25..75) and is cut at its edge.
    const Color32 orange{230, 128, 26, 255};
    // The child covers x 40..180 before clipping, so both 123 and 127 lie on it; only the
    // viewport's edge at 125 separates them.
    EXPECT_EQ(frame.GetPixel(123, 60), orange);
    EXPECT_NE(frame.GetPixel(127, 60), orange);
}

TEST_F(AcceleratedRenderTest, KeepsPictureTexturesFollowsTheirPixelsAndFreesThoseNoLongerDrawn) {
    Sprite sprite = Sprite::Create("checks", {8, 8});
    sprite.texture = &picture;
    auto* image = Element("Picture", {100, 100}, {0, 0})->AddComponent<Image>();
    image->SetSprite(sprite);
    runner.Step();
    auto target = AcceleratedTarget::Create(AcceleratedTarget::Kind::Memory, 400, 600);
    ASSERT_NE(target, nullptr);
    AcceleratedRenderer renderer(target->renderer());
    Texture2D frame;
    // Uses the one renderer and target of this test for each call, so the cache counts below carry
    // over from frame to frame.
    auto draw = [&] {
        renderer.Render(UISystem::Find()->DrawList(), {400, 600}, {0, 0, 400, 600}, window.backgroundColor);
        EXPECT_TRUE(target->ReadPixels(frame));
    };
    draw();
    draw();
    // The second frame reuses the texture uploaded for the first instead of adding another.
    EXPECT_EQ(renderer.cachedTextures(), 1u);
    const Color32 drawn = frame.GetPixel(200, 300);
    // The centre may fall on either kind of square. Red is opaque and stays at 200; the
    // translucent blue mixes with the background to about 200 * 160/255 + 217 * 95/255 = 206.
    EXPECT_TRUE(drawn.r == 200 || drawn.b > 150);

    // New pixels in the same picture show on the next frame.
    picture.SetPixels32(std::vector<Color32>(64, Color32{10, 220, 30, 255}));
    draw();
    EXPECT_EQ(frame.GetPixel(200, 300), (Color32{10, 220, 30, 255}));
    // Still one: the changed pixels go with the same cache entry, not with a second one beside it.
    EXPECT_EQ(renderer.cachedTextures(), 1u);
    // So do pixels copied in from another picture.
    Texture2D other(8, 8);
    other.SetPixels32(std::vector<Color32>(64, Color32{250, 250, 0, 255}));
    // Assignment replaces the contents but not the address, so the sprite's pointer still leads
    // here; a cache that compared addresses alone would go on showing the green.
    picture = other;
    draw();
    EXPECT_EQ(frame.GetPixel(200, 300), (Color32{250, 250, 0, 255}));

    // A picture no longer drawn gives its texture back after a while.
    image->gameObject()->SetActive(false);
    // A frame runs after the image is switched off and before the draw list is fetched again.
    runner.Step();
    // The renderer has to go on rendering for the unused texture to age; 200 renders without the
    // picture must be enough to drop it.
    for (int i = 0; i < 200; ++i)
        renderer.Render(UISystem::Find()->DrawList(), {400, 600}, {0, 0, 400, 600}, window.backgroundColor);
    EXPECT_EQ(renderer.cachedTextures(), 0u);
}

TEST_F(AcceleratedRenderTest, GlyphsComeFromOneAtlasPage) {
    BuildScene();
    auto target = AcceleratedTarget::Create(AcceleratedTarget::Kind::Memory, 400, 600);
    ASSERT_NE(target, nullptr);
    AcceleratedRenderer renderer(target->renderer());
    for (int i = 0; i < 3; ++i)
        renderer.Render(UISystem::Find()->DrawList(), {400, 600}, {0, 0, 400, 600}, window.backgroundColor);
    // Regular, bold, slanted and outlined glyphs at sizes 30, 32 and 36 share one page, and
    // drawing the scene three times must not add more.
    EXPECT_EQ(renderer.atlasPages(), 1u);
    EXPECT_EQ(renderer.name(), "software");
}

TEST_F(AcceleratedRenderTest, DrawsIntoTheLetterboxedViewAndLeavesTheBarsBlack) {
    // White fills the whole 400 x 600 screen, so any black that is read back lies outside the
    // view.
    Element("Plain", {400, 600}, {0, 0})->AddComponent<Image>()->SetColor({1, 1, 1, 1});
    runner.Step();
    auto target = AcceleratedTarget::Create(AcceleratedTarget::Kind::Memory, 500, 450);
    ASSERT_NE(target, nullptr);
    AcceleratedRenderer renderer(target->renderer());
    // The height decides the scale: 450 / 600 = 0.75 is less than 500 / 400 = 1.25. The view is
    // then 300 x 450, which leaves 200 pixels of width for the bars.
    const Rect view = Window::Letterbox({500, 450}, {400, 600});
    renderer.Render(UISystem::Find()->DrawList(), {400, 600},
                    {static_cast<int>(view.x), static_cast<int>(view.y), static_cast<int>(view.width),
                     static_cast<int>(view.height)},
                    window.backgroundColor);
    Texture2D frame;
    ASSERT_TRUE(target->ReadPixels(frame));
    EXPECT_EQ(frame.GetPixel(250, 225), (Color32{255, 255, 255, 255}));
    // Two pixels outside the left edge and, below, one past the right: the bars are black, not the
    // window's background colour.
    EXPECT_EQ(frame.GetPixel(static_cast<int>(view.x) - 2, 225), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(frame.GetPixel(static_cast<int>(view.xMax()) + 1, 225), (Color32{0, 0, 0, 255}));
}

TEST(AcceleratedTarget, RefusesASizeWithALogLine) {
    // Needed although no frame is stepped: it captures the log that is read below.
    Tests::FrameRunner runner;
    EXPECT_EQ(AcceleratedTarget::Create(AcceleratedTarget::Kind::Memory, 0, 10), nullptr);
    EXPECT_TRUE(runner.Logged(LogType::Error, "needs a size"));
}

}  // namespace
