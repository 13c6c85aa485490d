/*
 * Keeps one window's frame current by redrawing only where something changed, and compares it byte
 * for byte with the same scene drawn by a second window. The fixture builds a scene of pictures,
 * overflowing text, a mask, a line and a translucent second canvas. A test first calls UpdateFrame
 * to set a baseline at its size, then changes something, steps the runner and calls UpdateFrame
 * again; the rectangles returned say what was redrawn, and an empty list means nothing was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UILineRenderer.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

// A frame kept up to date change by change must be the frame drawn whole, pixel for pixel; a frame
// with no change draws nothing.
class DamageRenderTest : public ::testing::Test {
protected:
    DamageRenderTest() {
        Screen::SetResolution(400, 600);
        window.backgroundColor = {0.2f, 0.3f, 0.4f, 1};
        std::vector<Color32> checks;
        // Each third pixel is half-transparent blue and the others opaque yellow. As 8 is no
        // multiple of 3, the pattern shifts from row to row, so a misplaced texel shows.
        for (int i = 0; i < 64; ++i)
            checks.push_back(i % 3 ? Color32{250, 200, 10, 255} : Color32{20, 90, 200, 128});
        picture.Reinitialize(8, 8);
        picture.SetPixels32(checks);

        GameObject* back = UiDriver::CreateElement("Back", canvas->transform(), {300, 400}, {0, 0});
        backImage = back->AddComponent<Image>();
        backImage->SetColor({0.9f, 0.9f, 0.8f, 1});

        GameObject* pic = UiDriver::CreateElement("Pic", canvas->transform(), {120, 90}, {-80, 150});
        Sprite sprite = Sprite::Create("checks", {8, 8});
        // The sprite only points at the fixture's texture, so editing picture later changes the
        // screen without a call on the image.
        sprite.texture = &picture;
        // Borders of 2 on an 8 x 8 sprite leave a 4 x 4 middle to be stretched over the 120 x 90
        // element.
        sprite.border = {2, 2, 2, 2};
        image = pic->AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetType(Image::Type::Sliced);

        GameObject* label = UiDriver::CreateElement("Label", canvas->transform(), {120, 40}, {40, 20});
        text = label->AddComponent<Text>();
        text->SetFontSize(30);
        // The words may run past the 120 x 40 box, so a redraw limited to the box would leave old
        // glyphs behind when the text changes.
        text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        text->SetText("Overflowing words 123");
        text->SetColor(Color::Black());
        text->SetOutlineWidth(0.2f);

        GameObject* clip = UiDriver::CreateElement("Clip", canvas->transform(), {150, 100}, {60, -150});
        clip->AddComponent<Image>()->SetColor({0.3f, 0.8f, 0.3f, 1});
        mask = clip->AddComponent<Mask>();
        // Inside the mask, which ends 75 from its centre, this reaches from -70 to 130, so its
        // right side is cut off. The later move to -40 makes it -140 to 60 and cuts the left side.
        GameObject* inner = UiDriver::CreateElement("Inner", clip->transform(), {200, 40}, {30, 30});
        innerImage = inner->AddComponent<Image>();
        innerImage->SetColor({0.8f, 0.1f, 0.1f, 0.7f});

        GameObject* lineObject = UiDriver::CreateElement("Line", canvas->transform(), {50, 50}, {-100, -100});
        line = lineObject->AddComponent<UILineRenderer>();
        line->SetLineThickness(4);
        // The points leave the 50 x 50 element, from -60 to 90 across and up to 80, so the area to
        // redraw has to come from the points and not from the box.
        line->SetPoints({{-60, -10}, {0, 80}, {90, 20}});

        // Half transparent and on a canvas sorted above the other: what lies beneath shows through
        // and must be redrawn together with it.
        GameObject* over = UiDriver::CreateElement("Over", top->transform(), {80, 80}, {50, 100});
        overImage = over->AddComponent<Image>();
        overImage->SetColor({0.1f, 0.1f, 0.9f, 0.5f});
        group = over->AddComponent<CanvasGroup>();
        runner.Step();
    }

    // The frame brought up to date and the same frame drawn whole by another window.
    void ExpectSameAsWhole(PixelSize size) {
        // A new window has no earlier frame to build on, so it cannot carry over a mistake from
        // the window under test.
        Window fresh;
        fresh.backgroundColor = window.backgroundColor;
        const Texture2D& whole = fresh.RenderToTexture(size);
        // The sizes must match before the loop below, which indexes both buffers by the length of
        // the first.
        ASSERT_EQ(window.frame().width(), whole.width());
        ASSERT_EQ(window.frame().height(), whole.height());
        const auto& a = window.frame().GetRawTextureData();
        const auto& b = whole.GetRawTextureData();
        std::size_t differ = 0;
        // Counts differing bytes, so that a failure prints one number and not two whole buffers.
        for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
        EXPECT_EQ(differ, 0u);
    }

    Tests::FrameRunner runner;
    UiDriver ui{runner};
    Canvas* canvas = ui.CreateCanvas();
    Canvas* top = ui.CreateCanvas("Top", 5);
    Window& window = Window::Get();
    Texture2D picture;
    Image* backImage = nullptr;
    Image* image = nullptr;
    Image* innerImage = nullptr;
    Image* overImage = nullptr;
    Text* text = nullptr;
    Mask* mask = nullptr;
    UILineRenderer* line = nullptr;
    CanvasGroup* group = nullptr;
};

// The cast is not checked at run time: the component must sit on an object with a RectTransform,
// as the elements made by UiDriver do here.
RectTransform* RectOf(Component* c) {
    return static_cast<RectTransform*>(c->transform());
}

TEST_F(DamageRenderTest, EachKindOfChangeRedrawsOnlyAsItMustAndMatchesAWholeDraw) {
    struct Change {
        std::string name;
        std::function<void()> apply;
    };
    // The same texture as the first sprite but with no border set, so the swap changes only how
    // the picture is sliced.
    Sprite plain = Sprite::Create("plain", {8, 8});
    plain.texture = &picture;
    // The order counts, because the changes pile up on one scene: the line and the mask go off
    // before they come on, the group's alpha is set before its object is destroyed, and the
    // screen's size changes last.
    const std::vector<Change> changes = {
        {"a text", [&] { text->SetText("Other, longer overflowing words"); }},
        {"a text's colour",
         [&] {
             text->SetColor({0.6f, 0, 0.4f, 1});
         }},
        {"an image's colour",
         [&] {
             backImage->SetColor({0.5f, 0.9f, 0.9f, 1});
         }},
        {"a sprite", [&] { image->SetSprite(plain); }},
        {"a material", [&] { image->SetMaterial(Graphic::GREYSCALE_MATERIAL); }},
        {"a fill",
         [&] {
             image->SetType(Image::Type::Filled);
             image->SetFillMethod(Image::FillMethod::Horizontal);
             image->SetFillAmount(0.4f);
         }},
        {"a move",
         [&] {
             RectOf(text)->SetAnchoredPosition({-50, -60});
         }},
        {"a size",
         [&] {
             RectOf(backImage)->SetSizeDelta({200, 250});
         }},
        {"a move under a mask",
         [&] {
             RectOf(innerImage)->SetAnchoredPosition({-40, 10});
         }},
        {"an object turned off", [&] { line->gameObject()->SetActive(false); }},
        {"an object turned on", [&] { line->gameObject()->SetActive(true); }},
        {"a line's points",
         [&] {
             line->SetPoints({{-100, 50}, {40, -90}});
         }},
        {"a component turned off", [&] { mask->SetEnabled(false); }},
        {"a component turned on", [&] { mask->SetEnabled(true); }},
        {"a sibling order", [&] { backImage->transform()->SetAsLastSibling(); }},
        {"a re-parent", [&] { text->transform()->SetParent(top->transform(), false); }},
        {"a canvas's sorting", [&] { top->SetSortingOrder(-5); }},
        {"a canvas group's alpha", [&] { group->SetAlpha(0.3f); }},
        {"a texture's pixels",
         [&] {
             picture.SetPixel(3, 3, {0, 255, 0, 255});
         }},
        {"a new graphic",
         [&] {
             GameObject* go = UiDriver::CreateElement("New", canvas->transform(), {30, 30}, {150, 250});
             go->AddComponent<Image>()->SetColor(Color::Black());
         }},
        {"a destroyed object", [&] { DestroyImmediate(overImage->gameObject()); }},
        {"the screen's size", [&] { Screen::SetResolution(300, 600); }},
    };
    // The first pass draws the 400 x 600 screen at half scale. The second finds the screen at 300
    // x 600, as the last change left it, and so draws it at another shape.
    for (PixelSize size : {PixelSize{200, 300}, PixelSize{400, 600}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        window.UpdateFrame(size);
        ExpectSameAsWhole(size);
        runner.Step();
        EXPECT_TRUE(window.UpdateFrame(size).empty()) << "an unchanged frame draws";
        // Only the first pass runs the table: its changes cannot all be undone.
        if (size.width != 200) break;
        for (const Change& change : changes) {
            SCOPED_TRACE(change.name);
            change.apply();
            runner.Step();
            // Asked before comparing pixels: if a change altered nothing visible, the comparison
            // would pass without proving anything.
            EXPECT_FALSE(window.UpdateFrame(size).empty()) << "the change was not drawn";
            ExpectSameAsWhole(size);
            // One more frame without a change catches damage that is reported over and over; the
            // pixels would be right, but the drawing would never stop.
            runner.Step();
            EXPECT_TRUE(window.UpdateFrame(size).empty()) << "the next, unchanged frame draws";
        }
    }
}

TEST_F(DamageRenderTest, AFadeDrawsEachFrameUntilItEnds) {
    const PixelSize size{200, 300};
    window.UpdateFrame(size);
    // A fade of 0.25 seconds covers about 15 of the 30 frames below, so the lower bound of 14
    // leaves one frame of slack.
    backImage->CrossFadeAlpha(0.2f, 0.25f, true);
    int drawn = 0;
    for (int frame = 0; frame < 30; ++frame) {
        runner.Step();
        if (!window.UpdateFrame(size).empty()) ++drawn;
    }
    EXPECT_GE(drawn, 14);  // a quarter second at 60 frames a second
    EXPECT_LT(drawn, 30);  // and then nothing
    // The quiet frames at the end must still show the last step of the fade.
    ExpectSameAsWhole(size);
}

TEST_F(DamageRenderTest, AChangeRedrawsOnlyAroundIt) {
    // The same as the screen's size, so one unit is one pixel and the mask's measurements can
    // serve directly as a bound: 152 x 102 is 15504 of 240000 pixels.
    const PixelSize size{400, 600};
    window.UpdateFrame(size);
    innerImage->SetColor({0.1f, 0.1f, 0.1f, 1});
    runner.Step();
    const std::vector<PixelRect> damage = window.UpdateFrame(size);
    ASSERT_EQ(damage.size(), 1u);
    // The inner image as its mask cuts it (150 x 100 at most), and a pixel's margin.
    EXPECT_LE(damage[0].width * damage[0].height, 152 * 102);
    ExpectSameAsWhole(size);
}

TEST_F(DamageRenderTest, AScreenshotBetweenFramesIsShownWhole) {
    const PixelSize size{200, 300};
    window.UpdateFrame(size);
    backImage->SetColor(Color::Black());
    runner.Step();
    // This draws the new colour outside UpdateFrame. Whoever shows only the damaged rectangles
    // would miss it, so the next update has to report the whole frame.
    window.RenderToTexture(size);
    const std::vector<PixelRect> damage = window.UpdateFrame(size);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0], (PixelRect{0, 0, 200, 300}));
}

}  // namespace
