/*
 * Checks the pixels a Window draws from UI elements, and the arithmetic that relates a window's
 * size and pointer to the screen. The pixel tests build elements on a canvas, step the
 * FrameRunner, call RenderToTexture, then sample the frame where each element's size and offset
 * from the centre put it. A step comes between a change to an element and the render that checks
 * it. Frames count y upwards from the lower-left corner while window points count it downwards, so
 * the mapping tests flip y. The sizing and pointer tests call static Window functions on plain
 * numbers and need no scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/SoftwareRenderer.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/EnvVar.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

// Compares all four channels, alpha included, each within the tolerance. It suits colours whose
// float value falls between two bytes: 0.5 * 255 is 127.5, so both 127 and 128 pass against 128.
bool Near(Color32 a, Color32 b, int tolerance = 2) {
    auto close = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// Brightness in integers, with weights 3, 6 and 1 that sum to 10, so white stays 255 and black 0.
// Pure red gives 76 and pure blue 25; the thresholds passed to DarkPixels depend on these values.
int Luma(Color32 p) {
    return (p.r * 3 + p.g * 6 + p.b) / 10;
}

// Pixels darker than a level inside a screen rectangle.
int DarkPixels(const Texture2D& frame, Rect r, int below) {
    int count = 0;
    // Both upper bounds are exclusive, so {50, 270, 300, 60} covers x 50..349 and y 270..329. The
    // whole rectangle has to lie inside the frame, as nothing is clipped here.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
            if (Luma(frame.GetPixel(x, y)) < below) ++count;
    return count;
}

class WindowRenderTest : public ::testing::Test {
protected:
    // The window is a reference the fixture does not own, so the background is set for each test
    // rather than taken over from an earlier one. The 16 pixels fill the 4x4 texture exactly.
    WindowRenderTest() {
        Screen::SetResolution(400, 600);
        window.backgroundColor = Color::White();
        red.SetPixels32(std::vector<Color32>(16, kRed));
    }

    // An image with a texture, a dark label and a button, each at a known place.
    void BuildScene() {
        // Offsets run from the canvas centre, 200,300 on this 400x600 screen, to the element's
        // centre. The three elements occupy separate bands of y: button 70..130, label 270..330,
        // picture 410..490. Tests that scan the label rely on those gaps.
        GameObject* picture = UiDriver::CreateElement("Picture", canvas->transform(), {100, 80}, {-100, 150});
        Sprite sprite = Sprite::Create("red", {4, 4});
        // The sprite holds a pointer to the fixture's texture, which therefore has to stay alive
        // and in place for as long as the scene is rendered.
        sprite.texture = &red;
        picture->AddComponent<Image>()->SetSprite(sprite);

        GameObject* label = UiDriver::CreateElement("Title", canvas->transform(), {300, 60}, {0, 0});
        title = label->AddComponent<Text>();
        title->SetText("Hello Zuv");
        title->SetFontSize(40);
        title->SetColor(Color::Black());

        GameObject* button = UiDriver::CreateElement("Play", canvas->transform(), {160, 60}, {0, -200});
        auto* shape = button->AddComponent<Image>();
        shape->SetColor({0, 0.5f, 1, 1});
        button->AddComponent<Button>();
        runner.Step();
    }

    static constexpr Color32 kRed{255, 0, 0, 255};
    static constexpr Color32 kWhite{255, 255, 255, 255};
    // Members are initialised in declaration order: ui takes runner, and canvas is made through
    // ui, so moving any of these three above what it uses would touch an unconstructed object.
    // They are all built before the constructor body sets the resolution.
    Tests::FrameRunner runner;
    UiDriver ui{runner};
    Canvas* canvas = ui.CreateCanvas();
    Window& window = Window::Get();
    Texture2D red{4, 4};
    // Null until BuildScene runs, so a test that changes the title has to call BuildScene first.
    Text* title = nullptr;
};

TEST_F(WindowRenderTest, DrawsImageTextAndButtonAtTheirPlaces) {
    BuildScene();
    const Texture2D& frame = window.RenderToTexture();
    ASSERT_EQ(frame.width(), 400);
    ASSERT_EQ(frame.height(), 600);

    // The picture spans x 50..150, y 410..490 (centre 200,300 offset -100,150).
    EXPECT_EQ(frame.GetPixel(55, 415), kRed);
    EXPECT_EQ(frame.GetPixel(145, 485), kRed);
    EXPECT_EQ(frame.GetPixel(48, 450), kWhite);
    EXPECT_EQ(frame.GetPixel(100, 492), kWhite);
    EXPECT_EQ(frame.GetPixel(5, 5), kWhite);

    // Black glyphs inside the label's rectangle, none above it.
    EXPECT_GT(DarkPixels(frame, {50, 270, 300, 60}, 80), 200);
    // The band y 340..390 lies between the label's top at 330 and the picture's bottom at 410. A
    // level of 250 counts even faint grey, so stray antialiased pixels would fail the check too.
    EXPECT_EQ(DarkPixels(frame, {50, 340, 300, 50}, 250), 0);

    // The button is its colour all over its rectangle: x 120..280, y 70..130.
    const Color32 blue{0, 128, 255, 255};
    // Two points lie one pixel inside opposite corners and one at the centre, so a shape that is
    // too small, or marked in the middle, is noticed.
    for (Vector2 p : {Vector2{121, 71}, Vector2{200, 100}, Vector2{279, 129}})
        EXPECT_TRUE(Near(frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)), blue))
            << p.x << "," << p.y;
    EXPECT_EQ(frame.GetPixel(118, 100), kWhite);
    EXPECT_EQ(frame.GetPixel(200, 132), kWhite);
}

TEST_F(WindowRenderTest, ScreenshotIsThePngOfTheFrame) {
    BuildScene();
    Engine::Testing::ScratchFolder folder;
    const std::string path = folder / "shot.png";
    // ASSERT, because the rest of the test reads the file back and means nothing without it.
    ASSERT_TRUE(window.SaveScreenshot(path));

    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Texture2D loaded;
    ASSERT_TRUE(loaded.LoadImage(bytes));
    // PNG is lossless, so the decoded bytes can be compared for equality with no tolerance.
    EXPECT_EQ(loaded.GetRawTextureData(), window.frame().GetRawTextureData());
    EXPECT_EQ(loaded.GetPixel(100, 450), kRed);  // lower-left origin survives the file

    // A folder that does not exist has to give false and a logged error, not an exception or a
    // silent success.
    EXPECT_FALSE(window.SaveScreenshot(folder / "missing/dir/shot.png"));
    EXPECT_TRUE(runner.Logged(LogType::Error, "cannot write the screenshot"));
}

TEST_F(WindowRenderTest, RichTextRunsKeepTheirColour) {
    BuildScene();
    title->SetText("<color=#ff0000>RRRR</color>");
    runner.Step();
    const Texture2D& frame = window.RenderToTexture();
    int reddish = 0;
    for (int y = 270; y < 330; ++y)
        for (int x = 50; x < 350; ++x) {
            Color32 p = frame.GetPixel(x, y);
            // Counts only strongly red pixels. Glyph edges blended with the white background have
            // higher green and blue and are left out, hence the modest minimum below.
            if (p.r > 200 && p.g < 60 && p.b < 60) ++reddish;
        }
    EXPECT_GT(reddish, 100);
    // The level is 40 because pure red has a luma of 76: red glyphs pass, while glyphs still drawn
    // in the title's own black would be counted.
    EXPECT_EQ(DarkPixels(frame, {50, 270, 300, 60}, 40), 0);  // no black left in the label
}

TEST_F(WindowRenderTest, SizeRunsDrawLargerGlyphs) {
    BuildScene();
    title->SetText("<size=20>ii</size>");
    runner.Step();
    // Renders the current text and returns the height of its ink in rows, or 0 if there is none.
    // Rows are scanned upwards, so the first dark row is the bottom and the last one seen is the
    // top. The range y 200..399 gives large glyphs room beyond the label yet stays clear of the
    // button and the picture.
    auto inkHeight = [&] {
        const Texture2D& frame = window.RenderToTexture();
        int top = -1, bottom = -1;
        for (int y = 200; y < 400; ++y)
            for (int x = 50; x < 350; ++x)
                if (Luma(frame.GetPixel(x, y)) < 128) {
                    if (bottom < 0) bottom = y;
                    top = y;
                }
        return bottom < 0 ? 0 : top - bottom + 1;
    };
    const int small = inkHeight();
    title->SetText("<size=50>ii</size>");
    runner.Step();
    const int large = inkHeight();
    EXPECT_GT(small, 8);
    // The tags replace the title's own size of 40, so 50 against 20 should give 2.5. The tolerance
    // absorbs rounding to whole rows: heights of 15 and 37, for example, give 2.47. The division
    // is in floats, so a missing small text fails the check instead of dividing an integer by
    // zero.
    EXPECT_NEAR(static_cast<float>(large) / static_cast<float>(small), 2.5f, 0.4f);
}

TEST_F(WindowRenderTest, FilledBarsAndKeptAspect) {
    // This test skips BuildScene, so the bar and the icon are alone on the white background.
    GameObject* bar = UiDriver::CreateElement("Bar", canvas->transform(), {200, 20}, {0, 0});
    auto* fill = bar->AddComponent<Image>();
    fill->SetColor({0, 0, 0, 1});
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.25f);

    // A 4x4 sprite kept square in a wide rectangle: 40x40 centred in 120x40.
    GameObject* icon = UiDriver::CreateElement("Icon", canvas->transform(), {120, 40}, {0, 100});
    Sprite sprite = Sprite::Create("red", {4, 4});
    sprite.texture = &red;
    auto* image = icon->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    runner.Step();

    const Texture2D& frame = window.RenderToTexture();
    // The bar spans x 100..300; a quarter reaches x 150.
    EXPECT_EQ(frame.GetPixel(101, 300), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(frame.GetPixel(148, 300), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(frame.GetPixel(152, 300), kWhite);
    EXPECT_EQ(frame.GetPixel(200, 400), kRed);
    // The icon is 120 wide around x 200, so stretched it would cover 140..260. Kept square it
    // covers 180..220, which is why 178 and 222 must be white.
    EXPECT_EQ(frame.GetPixel(181, 400), kRed);
    EXPECT_EQ(frame.GetPixel(178, 400), kWhite);
    EXPECT_EQ(frame.GetPixel(222, 400), kWhite);

    // Filling from the right with 0.5 of 200 pixels covers x 200..300, so the left end, black a
    // moment ago, has to turn white.
    fill->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
    fill->SetFillAmount(0.5f);
    runner.Step();
    const Texture2D& fromRight = window.RenderToTexture();
    EXPECT_EQ(fromRight.GetPixel(101, 300), kWhite);
    EXPECT_EQ(fromRight.GetPixel(198, 300), kWhite);
    EXPECT_EQ(fromRight.GetPixel(202, 300), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(fromRight.GetPixel(299, 300), (Color32{0, 0, 0, 255}));
}

TEST_F(WindowRenderTest, OutlineRingsTheGlyphs) {
    BuildScene();
    title->SetColor(Color::White());
    title->SetText("HH");
    runner.Step();
    // A control: white glyphs on white leave nothing dark, so the blue counted later can only come
    // from the outline.
    EXPECT_EQ(DarkPixels(window.RenderToTexture(), {50, 270, 300, 60}, 200), 0);  // white on white

    title->SetOutlineWidth(0.5f);
    title->SetOutlineColor({0, 0, 1, 1});
    runner.Step();
    const Texture2D& frame = window.RenderToTexture();
    int blue = 0;
    for (int y = 270; y < 330; ++y)
        for (int x = 50; x < 350; ++x) {
            Color32 p = frame.GetPixel(x, y);
            // White also has a high blue value, so the limit on red is what tells the outline from
            // the background. The button would pass this test as well, but it lies below the
            // scanned rows.
            if (p.b > 200 && p.r < 80) ++blue;
        }
    EXPECT_GT(blue, 100);
}

TEST_F(WindowRenderTest, SlicedSpriteKeepsItsCornersAndStretchesItsMiddle) {
    // 6x6: a 2-pixel black frame around a red middle.
    Texture2D framed(6, 6);
    // Columns and rows 2 and 3 are red and the rest black, which matches the border of 2 set on
    // each side of the sprite.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            framed.SetPixel(x, y, x < 2 || x > 3 || y < 2 || y > 3 ? Color32{0, 0, 0, 255} : kRed);
    Sprite sprite = Sprite::Create("frame", {6, 6});
    sprite.texture = &framed;
    sprite.border = {2, 2, 2, 2};
    GameObject* panel = UiDriver::CreateElement("Panel", canvas->transform(), {100, 60}, {0, 0});
    auto* image = panel->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    // The multiplier divides: 2 / 0.5 = 4. Black then covers x 150..153 and 246..249, with red
    // between. Plain stretching would make each side 100 * 2 / 6, about 33 pixels, and the sample
    // at x 155 would be black.
    image->SetPixelsPerUnitMultiplier(0.5f);  // borders of 2 sprite pixels show 4 units wide
    runner.Step();

    const Texture2D& frame = window.RenderToTexture();
    // The panel spans x 150..250, y 270..330; its frame stays 4 pixels thick.
    struct Case {
        int x, y;
        Color32 expected;
    };
    for (Case c : {Case{151, 271, {0, 0, 0, 255}}, Case{153, 300, {0, 0, 0, 255}}, Case{155, 300, kRed},
                   Case{200, 328, {0, 0, 0, 255}}, Case{200, 325, kRed}, Case{245, 300, kRed},
                   Case{246, 300, {0, 0, 0, 255}}, Case{200, 300, kRed}, Case{148, 300, kWhite}})
        EXPECT_EQ(frame.GetPixel(c.x, c.y), c.expected) << c.x << "," << c.y;

    // Without its centre the panel draws only the frame, so the background shows through the
    // middle.
    image->SetFillCenter(false);
    runner.Step();
    EXPECT_EQ(window.RenderToTexture().GetPixel(200, 300), kWhite);
}

TEST_F(WindowRenderTest, RawImageShowsItsUvRectangle) {
    Texture2D halves(4, 1);
    const Color32 blue{0, 0, 255, 255};
    // Four texels over 80 pixels give 20 pixels each, so the colour changes at x 200.
    for (int x = 0; x < 4; ++x) halves.SetPixel(x, 0, x < 2 ? kRed : blue);
    GameObject* go = UiDriver::CreateElement("Photo", canvas->transform(), {80, 40});
    auto* raw = go->AddComponent<RawImage>();
    raw->SetTexture("halves", {4, 1}, &halves);
    runner.Step();
    // Spans x 160..240: red then blue.
    EXPECT_EQ(window.RenderToTexture().GetPixel(170, 300), kRed);
    EXPECT_EQ(window.RenderToTexture().GetPixel(230, 300), blue);

    // Takes the right half of the texture, texels 2 and 3, and spreads it over the full width. At
    // x 161 the sample falls at about u 0.509, just inside texel 2, so blending with the red texel
    // beside it would break the exact comparison.
    raw->SetUvRect({0.5f, 0, 0.5f, 1});
    runner.Step();
    const Texture2D& frame = window.RenderToTexture();
    EXPECT_EQ(frame.GetPixel(161, 300), blue);
    EXPECT_EQ(frame.GetPixel(239, 300), blue);
}

TEST_F(WindowRenderTest, ChildIsCutToItsMask) {
    GameObject* viewport = UiDriver::CreateElement("Viewport", canvas->transform(), {100, 100}, {0, 0});
    // The viewport has no graphic of its own, so what is seen inside it comes from the child
    // alone.
    viewport->AddComponent<RectMask2D>();
    GameObject* child = UiDriver::CreateElement("Content", viewport->transform(), {300, 40}, {0, 0});
    child->AddComponent<Image>()->SetColor({0, 0, 0, 1});
    runner.Step();

    const Texture2D& frame = window.RenderToTexture();
    // The mask spans x 150..250; the child would reach 50..350 along the same band.
    EXPECT_EQ(frame.GetPixel(151, 300), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(frame.GetPixel(248, 300), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(frame.GetPixel(148, 300), kWhite);
    // x 60 is inside the child's unclipped span but far from the mask, so this fails if the child
    // is not cut at all, whereas 148 and 252 test the exact edge.
    EXPECT_EQ(frame.GetPixel(60, 300), kWhite);
    EXPECT_EQ(frame.GetPixel(252, 300), kWhite);
}

TEST_F(WindowRenderTest, TranslucentColourBlendsOverWhatIsBelow) {
    GameObject* back = UiDriver::CreateElement("Back", canvas->transform(), {200, 200});
    back->AddComponent<Image>()->SetColor({0, 0, 1, 1});
    GameObject* front = UiDriver::CreateElement("Front", canvas->transform(), {100, 100});
    // Front is created after Back and drawn over it. Half red over blue gives 127.5 in both
    // channels, hence Near. The result must have alpha 255: blending leaves the frame opaque.
    front->AddComponent<Image>()->SetColor({1, 0, 0, 0.5f});
    runner.Step();
    const Texture2D& frame = window.RenderToTexture();
    EXPECT_TRUE(Near(frame.GetPixel(200, 300), {128, 0, 128, 255}));
    EXPECT_EQ(frame.GetPixel(120, 300), (Color32{0, 0, 255, 255}));
}

// A decorative picture without art is a plain shape: its name is nothing a player reads.
TEST_F(WindowRenderTest, PictureWithoutPixelsIsAPlainShapeInItsOwnColour) {
    GameObject* go = UiDriver::CreateElement("Icon", canvas->transform(), {120, 120});
    // The sprite has a name and a size but its texture is never set, which is what leads to the
    // placeholder colour.
    go->AddComponent<Image>()->SetSprite(Sprite::Create("trophy", {64, 64}));
    runner.Step();
    const Texture2D& frame = window.RenderToTexture();

    Color c = SoftwareRenderer::PlaceholderColor("trophy");
    // The colour has to depend on the name alone: the same for repeated calls, different for these
    // two names.
    EXPECT_EQ(c, SoftwareRenderer::PlaceholderColor("trophy"));
    EXPECT_NE(c, SoftwareRenderer::PlaceholderColor("coin"));
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
    // Inside the border, the middle too, one colour with no letters on it.
    for (Vector2 at : {Vector2{145, 245}, Vector2{200, 300}, Vector2{170, 295}, Vector2{230, 310}})
        EXPECT_TRUE(Near(frame.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)),
                         {byte(c.r), byte(c.g), byte(c.b), 255}))
            << at.x << "," << at.y;
    // The icon spans x 140..260 and y 240..360; the scanned area leaves out 5 pixels on each side
    // so that the border is not taken for lettering.
    EXPECT_EQ(DarkPixels(frame, {145, 245, 110, 110}, 60), 0);
}

TEST_F(WindowRenderTest, MissingFontLogsAndDrawsBoxes) {
    BuildScene();
    title->SetFont("/nonexistent/NoSuchFont.ttf");
    runner.Step();
    const Texture2D& frame = window.RenderToTexture();
    EXPECT_TRUE(runner.Logged(LogType::Error, "NoSuchFont.ttf"));
    // A font that fails to load must still leave visible marks for the characters, so the label
    // may not come out empty.
    EXPECT_GT(DarkPixels(frame, {50, 270, 300, 60}, 80), 100);
    EXPECT_EQ(frame.GetPixel(100, 450), kRed);  // the rest of the frame is drawn as before
}

TEST_F(WindowRenderTest, OpeningWithoutADisplayStaysHeadless) {
    // X11 and Wayland programs find their display through these two variables, so both are
    // overridden. The guards are named objects to last for the whole test; unnamed temporaries
    // would be gone at the end of their statement.
    Engine::Testing::EnvVar noX("DISPLAY", std::nullopt);
    Engine::Testing::EnvVar noWayland("WAYLAND_DISPLAY", std::nullopt);
    EXPECT_FALSE(Window::DisplayAvailable());
    EXPECT_FALSE(window.Open());
    EXPECT_FALSE(window.isOpen());
    EXPECT_TRUE(runner.Logged(LogType::Warning, "no display"));

    EXPECT_FALSE(window.Open({.headless = true}));
    runner.Steps(3);
    // Frames may still be stepped without an open window, but none of them counts as presented.
    EXPECT_EQ(window.presentedFrames(), 0);
}

TEST(WindowInput, WindowPointsMapOntoTheScreenItShows) {
    struct Case {
        Vector2 window, expected;
    };
    // A 1080x1920 screen shown in a 540x960 window: twice the size, y flipped.
    for (Case c : {Case{{0, 0}, {1, 1919}}, Case{{539, 959}, {1079, 1}}, Case{{270, 480}, {541, 959}}}) {
        // A point stands for the centre of its window pixel: x is (0 + 0.5) * 2 = 1 and y is 1920
        // - 0.5 * 2 = 1919. Without the half pixel the corner would map to y 1920, just off the
        // screen.
        Vector2 p = Window::WindowToScreen(c.window, {540, 960}, {1080, 1920});
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.window.x << "," << c.window.y;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.window.x << "," << c.window.y;
    }
}

}  // namespace

namespace {

// One scale serves both sides: the smallest of 1, maxSide over the longer side, and 90 % of the
// usable width and height over the screen's. A usable size of 0 sets no limit. Results are cut to
// whole pixels: 770 * 0.9 = 693 high, and 693 * 1080 / 1920 = 389.8 becomes 389.
TEST(WindowInput, TheFirstWindowFitsTheDisplay) {
    struct Case {
        Engine::PixelSize screen, usable;
        int maxSide;
        Engine::PixelSize expected;
    };
    for (Case c : {// A 1280x800 display (usable 1280x770): 90 % of its height, the portrait shape kept.
                   Case{{1080, 1920}, {1280, 770}, 900, {389, 693}},
                   // A tall display: the longest side is the limit.
                   Case{{1080, 1920}, {2560, 1400}, 900, {506, 900}},
                   // Unknown display: only the longest side.
                   Case{{1080, 1920}, {0, 0}, 900, {506, 900}},
                   // A small screen is not enlarged.
                   Case{{320, 480}, {1920, 1080}, 900, {320, 480}},
                   // A narrow usable area limits the width.
                   Case{{1920, 1080}, {800, 1200}, 2000, {720, 405}}}) {
        const Engine::PixelSize got = Window::FitWindowSize(c.screen, c.usable, c.maxSide);
        EXPECT_EQ(got.width, c.expected.width) << c.usable.width << "x" << c.usable.height;
        EXPECT_EQ(got.height, c.expected.height) << c.usable.width << "x" << c.usable.height;
    }
}

}  // namespace

namespace {

// The window turns as a phone does: the same area, width and height swapped, on the display.
TEST(WindowTurn, TheWindowTurnsWithTheScreenAndKeepsItsArea) {
    // Only the orientation is compared, not the exact ratio: 500x600 stays for a 1080x1920 screen
    // because both are portrait, and a square has no orientation to change. After a swap the 90 %
    // limit applies: 600x1000 becomes 1000x600, then shrinks to 720x432, as 720 is 90 % of 800.
    struct Case {
        const char* name;
        Engine::PixelSize window, screen, usable, expected;
    };
    for (Case c :
         {Case{"to landscape for a game", {389, 693}, {1920, 1080}, {1280, 770}, {693, 389}},
          Case{"back to portrait for the lobby", {693, 389}, {1080, 1920}, {1280, 770}, {389, 693}},
          Case{"a window of the screen's shape stays", {500, 600}, {1080, 1920}, {1280, 770}, {500, 600}},
          Case{"a square stays", {600, 600}, {1920, 1080}, {1280, 770}, {600, 600}},
          Case{"a narrow display shrinks the turned window",
               {600, 1000},
               {1920, 1080},
               {800, 1200},
               {720, 432}},
          Case{"an unknown display", {405, 720}, {1920, 1080}, {0, 0}, {720, 405}}}) {
        SCOPED_TRACE(c.name);
        const Engine::PixelSize got = Window::TurnWindowSize(c.window, c.screen, c.usable);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
    }
}

// A window the person gave another shape shows the screen between bars, and clicks still land on
// the screen pixel under the pointer.
TEST(WindowInput, AWindowOfAnotherShapeLetterboxesTheScreenAndMapsClicksThroughIt) {
    // The smaller of the two scales wins: 720 / 1920 = 0.375 against 800 / 1080. The screen
    // becomes 405x720, and the spare 395 columns are split in two, 197.5 cut to 197.
    const Rect tall = Window::Letterbox({800, 720}, {1080, 1920});
    EXPECT_EQ(tall.x, 197);
    EXPECT_EQ(tall.y, 0);
    EXPECT_EQ(tall.width, 405);
    EXPECT_EQ(tall.height, 720);
    const Rect wide = Window::Letterbox({720, 800}, {1920, 1080});
    EXPECT_EQ(wide.x, 0);
    EXPECT_EQ(wide.width, 720);
    EXPECT_EQ(wide.height, 405);
    EXPECT_EQ(wide.y, 197);
    struct Case {
        Vector2 window, expected;
    };
    // Screen pixels per window pixel, about 2.67. Each window pixel covers more than two screen
    // pixels, so a corner maps to half of k inside the screen's edge, about 1.33.
    const float k = 1920.0f / 720.0f;
    for (Case c :
         {Case{{197, 0}, {0.5f * k, 1920 - 0.5f * k}}, Case{{197 + 404, 719}, {1080 - 0.5f * k, 0.5f * k}},
          // On the bars: off the screen, where no button is.
          Case{{10, 360}, {(10 - 197 + 0.5f) * k, 960 - 0.5f * k}}}) {
        const Vector2 p = Window::WindowToScreen(c.window, {800, 720}, {1080, 1920});
        EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.window.x << "," << c.window.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.window.x << "," << c.window.y;
    }
    // Points on the bars are not clamped to the edge. Here x comes out near -497; clamping it to 0
    // would let a click on a bar hit a button at the screen's border.
    EXPECT_LT(Window::WindowToScreen({10, 360}, {800, 720}, {1080, 1920}).x, 0);
}

// Narrow glyphs (an apostrophe, a capital I) keep their ink when the screen is shown at the
// window's size: the frame is drawn at that size, not thinned out by a scaled copy of a large one.
TEST(WindowRender, NarrowGlyphsKeepTheirInkAtTheWindowsSize) {
    Tests::FrameRunner runner;
    Screen::SetResolution(1920, 1080);
    UiDriver ui{runner};
    Canvas* canvas = ui.CreateCanvas();
    std::vector<Text*> texts;
    // The pair decays both literals to const char*, so texts of different lengths still make one
    // list type. The offsets keep the two labels apart, so neither one's ink is counted for the
    // other.
    for (auto [text, y] : {std::pair{"TIME'S UP!", 150.f}, std::pair{"POINTS", -150.f}}) {
        GameObject* go = UiDriver::CreateElement(text, canvas->transform(), {400, 60}, {0, y});
        auto* label = go->AddComponent<Text>();
        label->SetFontSize(26);
        label->SetColor(Color::Black());
        label->SetAlignment(TextAnchor::MiddleCenter);
        label->SetText(text);
        texts.push_back(label);
    }
    runner.Step();
    Window window;
    window.backgroundColor = Color::White();
    for (Engine::PixelSize size :
         {Engine::PixelSize{1920, 1080}, Engine::PixelSize{720, 405}, Engine::PixelSize{693, 389}}) {
        SCOPED_TRACE(size.width);
        const Texture2D& frame = window.RenderToTexture(size);
        // ASSERT, since the pixel loops below take their bounds from this size and would read a
        // smaller frame out of range.
        ASSERT_EQ(frame.width(), size.width);
        // The two scales are kept apart because rounded window sizes do not match the screen's
        // ratio exactly: 693 / 1920 is 0.3609 and 389 / 1080 is 0.3602.
        const float kx = static_cast<float>(size.width) / 1920, ky = static_cast<float>(size.height) / 1080;
        for (Text* label : texts) {
            SCOPED_TRACE(label->text());
            const Rect r = UiDriver::Rect(label->gameObject())->rect();
            const float cx = 960 + UiDriver::Rect(label->gameObject())->anchoredPosition().x;
            const float cy = 540 + UiDriver::Rect(label->gameObject())->anchoredPosition().y;
            for (const TextCharacterInfo& ch : label->textInfo().characters) {
                // Characters such as the space in the first text have no ink and would fail the
                // check below.
                if (!ch.isVisible) continue;
                // The glyph's own columns: from its pen to the next character's.
                const int x0 = static_cast<int>(std::floor((cx + ch.x) * kx));
                // Rounding the start down and the end up keeps partly covered columns. At 720 wide
                // the scale is 0.375, so an advance of 8 units is only 3 pixels, and losing one
                // could lose the whole stroke.
                const int x1 = static_cast<int>(std::ceil((cx + ch.x + ch.advance) * kx));
                int inked = 0;
                for (int x = x0; x < x1; ++x)
                    for (int y = static_cast<int>((cy + r.y) * ky);
                         y < static_cast<int>((cy + r.yMax()) * ky); ++y)
                        inked += Luma(frame.GetPixel(x, y)) < 160;
                EXPECT_GT(inked, 0) << "'" << static_cast<char>(ch.character) << "' at " << x0;
            }
        }
    }
}

}  // namespace
