/*
 * Checks where sprites, lines and UI land on the screen under an orthographic camera. The first
 * two tests pin down the camera's arithmetic alone, and the rest share a fixture whose small scene
 * has pixel positions that can be worked out by hand. That scene is drawn whole by
 * RenderToTexture(), piecemeal by UpdateFrame(), which returns the damaged rectangles, and through
 * AcceleratedRenderer, and the results are held against known pixels or against each other.
 * BuildScene() has to run before a test uses circle or line, which are null until then.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/LineRenderer.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/AcceleratedRenderer.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/FrameDifference.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kYellow{255, 255, 0, 255};
// The 0.5 grey of the background and of the UI panel, as bytes: 0.5 * 255 = 127.5, expected as
// 128. Since both share it, a grey pixel means either bare background or panel.
constexpr Color32 kGrey{128, 128, 128, 255};

TEST(WorldCamera, FitsTheTenBySixteenBoxToThePhonesShape) {
    // size is half the visible height in world units. At 1080 x 2340 the aspect is 0.4615, so a
    // width of 10 needs a height of 21.667 and the size is 10.8333. At 1080 x 1440 that width
    // needs only 13.33, less than the box's 16, so the height decides and the size is 8.
    struct Case {
        int width, height;
        float size;
    };
    for (const Case& c : {Case{1080, 2340, 10.8333f}, Case{1080, 1440, 8}, Case{1440, 1080, 8}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
        EXPECT_NEAR(Camera::OrthographicSizeToFit({10, 16}, aspect), c.size, 1e-3f);
    }
}

TEST(WorldCamera, ScreenAndWorldPointsGoBothWays) {
    Tests::FrameRunner runner;
    // The resolution comes before the camera is sized, because the size is worked out from
    // camera->aspect().
    Screen::SetResolution(1080, 2340);
    GameObject* object = GameObject::Create("Camera");
    object->SetTag(Camera::MAIN_CAMERA_TAG);
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(Camera::OrthographicSizeToFit({10, 16}, camera->aspect()));
    // From z -10, a screen point of depth 10 falls on the plane z 0, where the world points below
    // lie.
    object->transform()->SetPosition({1, -2, -10});
    // The screen's centre is the camera's place, its height twice the size.
    const Vector3 centre = camera->ScreenToWorldPoint({540, 1170, 10});
    EXPECT_NEAR(centre.x, 1, 1e-4f);
    EXPECT_NEAR(centre.y, -2, 1e-4f);
    EXPECT_NEAR(centre.z, 0, 1e-4f);
    // The top right corner lies half a view from the centre: 10.8333 up, and 10.8333 * 1080 / 2340
    // = 5 to the right.
    const Vector3 top = camera->ScreenToWorldPoint({1080, 2340, 10});
    EXPECT_NEAR(top.y - centre.y, 10.8333f, 1e-3f);
    EXPECT_NEAR(top.x - centre.x, 5, 1e-3f);  // the box's width fills a narrow screen
    // One pixel is 21.667 / 2340, about 0.0093 units, so the 1e-2 pixel allowed here is about as
    // strict as the 1e-4 units allowed for world points.
    for (Vector3 screen : {Vector3{0, 0, 10}, Vector3{17.5f, 2000, 10}, Vector3{1079, 3, 10}}) {
        const Vector3 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen));
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
        EXPECT_NEAR(back.z, screen.z, 1e-4f);
    }
    // The last point is off the screen: the right edge is at x 1 + 5 = 6, so 6.25 maps to pixel
    // 540 + 5.25 * 108 = 1107. The conversion must not clamp, or the way back would give 6.
    for (Vector3 world : {Vector3{-4, 8, 0}, Vector3{1, -2, 0}, Vector3{6.25f, -12.5f, 0}}) {
        const Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
    }
    EXPECT_EQ(WorldCamera(), camera);
}

// A 400 x 600 screen seen by a camera of size 5 at the origin: 60 pixels a unit, (0, 0) at the
// screen's centre (200, 300).
class WorldRenderTest : public ::testing::Test {
protected:
    WorldRenderTest() {
        Screen::SetResolution(400, 600);
        window.backgroundColor = {0.5f, 0.5f, 0.5f, 1};
        GameObject* object = GameObject::Create("Camera");
        object->SetTag(Camera::MAIN_CAMERA_TAG);
        camera = object->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        // Red is the left pixel and blue the right one, so a flipped picture can be told from an
        // unflipped one.
        const std::vector<Color32> pixels{kRed, kBlue};
        picture.SetPixels32(pixels);
    }

    // Position and size are in world units, centred on the given point: a size of {2, 0.5} covers
    // 120 x 30 pixels. The sprite belongs to its new game object, so the caller only borrows the
    // pointer.
    SpriteRenderer* Sprite2D(Vector2 at, Vector2 size, Color color, SpriteRenderer::Shape shape, int order) {
        GameObject* object = GameObject::Create("Sprite");
        object->transform()->SetPosition({at.x, at.y, 0});
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->size = size;
        sprite->color = color;
        sprite->shape = shape;
        sprite->SetSortingOrder(order);
        return sprite;
    }

    // A red circle over a blue bar drawn before it by order, a green circle under a UI panel, a
    // flipped picture and a yellow line.
    void BuildScene() {
        circle = Sprite2D({-1.5f, 2}, {1, 1}, {1, 0, 0, 1}, SpriteRenderer::Shape::Circle, 0);
        // Created after the circle but ordered below it, so drawing in order of creation would put
        // the bar on top and fail the test.
        Sprite2D({-1.5f, 2}, {2, 0.5f}, {0, 0, 1, 1}, SpriteRenderer::Shape::Rectangle, -1);
        Sprite2D({1.5f, 2}, {1, 1}, {0, 1, 0, 1}, SpriteRenderer::Shape::Circle, 5);
        Canvas* canvas = ui.CreateCanvas();
        // The panel is 40 pixels square and is placed from the screen's centre: (200 + 90, 300 +
        // 120) = (290, 420), right over the green circle.
        UiDriver::CreateElement("Panel", canvas->transform(), {40, 40}, {90, 120})
            ->AddComponent<Image>()
            ->SetColor({0.5f, 0.5f, 0.5f, 1});
        SpriteRenderer* flipped = Sprite2D({0, -1}, {2, 1}, Color::White(), SpriteRenderer::Shape::Rectangle, 0);
        Sprite sprite = Sprite::Create("two", {2, 1});
        // The sprite points at the fixture's own texture, which therefore has to live as long as
        // the sprite is drawn.
        sprite.texture = &picture;
        flipped->SetSprite(sprite);
        flipped->flipX = true;
        GameObject* lineObject = GameObject::Create("Line");
        line = lineObject->AddComponent<LineRenderer>();
        line->SetPositions({{-2, -3, 0}, {2, -3, 0}});
        // 0.1 units * 60 makes the line six pixels thick, three on each side of y 300 - 3 * 60 =
        // 120.
        line->startWidth = line->endWidth = 0.1f;
        line->SetStartColor({1, 1, 0, 1});
        line->SetEndColor({1, 1, 0, 1});
        runner.Step();
    }

    // Declared ahead of ui, which is built from it: members are constructed in the order of their
    // declaration.
    Tests::FrameRunner runner;
    UiDriver ui{runner};
    Window& window = Window::Get();
    Camera* camera = nullptr;
    SpriteRenderer* circle = nullptr;
    LineRenderer* line = nullptr;
    Texture2D picture{2, 1};
};

TEST_F(WorldRenderTest, AScreenshotShowsTheWorldBySortingOrderUnderTheUI) {
    BuildScene();
    const Texture2D& frame = window.RenderToTexture();
    ASSERT_EQ(frame.width(), 400);
    // The red circle (centre 110, 420, radius 30) over the bar (50..170 by 405..435) it sorts above.
    EXPECT_EQ(frame.GetPixel(110, 420), kRed);
    // 27 pixels above the centre is still inside the radius of 30 but past the bar's top at 435,
    // so only the circle can colour it.
    EXPECT_EQ(frame.GetPixel(110, 447), kRed);
    EXPECT_EQ(frame.GetPixel(160, 420), kBlue);
    // The offset is (-25, 25), a distance of 35.4 against the radius of 30. A circle drawn as its
    // box would make this red.
    EXPECT_EQ(frame.GetPixel(85, 445), kGrey);  // inside the circle's box, outside the circle
    EXPECT_EQ(frame.GetPixel(110, 452), kGrey);
    // The green circle (centre 290, 420) lies under the panel (270..310 by 400..440) whatever its order.
    EXPECT_EQ(frame.GetPixel(290, 420), kGrey);
    // Five pixels above the panel's top edge, the circle shows again, which proves that it was
    // drawn and then covered.
    EXPECT_EQ(frame.GetPixel(290, 445), kGreen);
    // The picture (140..260 by 210..270) flipped: blue on the left, red on the right.
    EXPECT_EQ(frame.GetPixel(150, 240), kBlue);
    EXPECT_EQ(frame.GetPixel(250, 240), kRed);
    EXPECT_EQ(frame.GetPixel(135, 240), kGrey);
    // The line at y 120, six pixels thick, from x 80 to 320.
    EXPECT_EQ(frame.GetPixel(200, 120), kYellow);
    EXPECT_EQ(frame.GetPixel(200, 117), kYellow);
    EXPECT_EQ(frame.GetPixel(200, 126), kGrey);
    EXPECT_EQ(frame.GetPixel(60, 120), kGrey);
}

// With a perspective camera the draw list is empty, and the pixel at the red circle's centre falls
// back to the background.
TEST_F(WorldRenderTest, NothingIsDrawnWithoutAnOrthographicCamera) {
    BuildScene();
    camera->SetOrthographic(false);
    EXPECT_TRUE(WorldDrawList().empty());
    EXPECT_EQ(window.RenderToTexture().GetPixel(110, 420), kGrey);
}

TEST_F(WorldRenderTest, AMovedSpriteRedrawsWhereItWasAndWhereItIs) {
    BuildScene();
    const PixelSize size{400, 600};
    // The first update draws the scene, and the one after a quiet frame must report nothing. From
    // then on, damage can come only from the change a test step has just made.
    window.UpdateFrame(size);
    runner.Step();
    EXPECT_TRUE(window.UpdateFrame(size).empty());
    // Rectangles are half open: x + width and y + height already lie outside.
    auto covers = [](const std::vector<PixelRect>& damage, int x, int y) {
        for (const PixelRect& r : damage)
            if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
        return false;
    };
    // Redraws the whole scene in a new window and compares every byte with the window updated in
    // pieces. Stale pixels left outside the reported damage show up here, even where no single
    // pixel is checked.
    auto expectSameAsWhole = [&] {
        Window fresh;
        fresh.backgroundColor = window.backgroundColor;
        const Texture2D& whole = fresh.RenderToTexture(size);
        EXPECT_EQ(window.frame().GetRawTextureData(), whole.GetRawTextureData());
    };
    // Down by two units: from centre (110, 420) to (110, 300).
    circle->transform()->SetPosition({-1.5f, 0, 0});
    // No runner.Step() comes between the move and the update: the window has to notice the change
    // by itself.
    std::vector<PixelRect> damage = window.UpdateFrame(size);
    EXPECT_TRUE(covers(damage, 110, 420));
    EXPECT_TRUE(covers(damage, 110, 300));
    EXPECT_FALSE(covers(damage, 200, 120));  // the line is left alone
    EXPECT_EQ(window.frame().GetPixel(110, 420), kBlue);
    EXPECT_EQ(window.frame().GetPixel(110, 300), kRed);
    expectSameAsWhole();
    // A line bent within its old bounds, and one whose field changed without a setter.
    line->SetPositions({{-2, -3, 0}, {0, -2.5f, 0}, {2, -3, 0}});
    damage = window.UpdateFrame(size);
    // The new middle point at y -2.5 is at pixel 300 - 150 = 150.
    EXPECT_TRUE(covers(damage, 200, 150));
    expectSameAsWhole();
    line->widthMultiplier = 3;
    EXPECT_FALSE(window.UpdateFrame(size).empty());
    expectSameAsWhole();
    circle->SetEnabled(false);
    EXPECT_TRUE(covers(window.UpdateFrame(size), 110, 300));
    EXPECT_EQ(window.frame().GetPixel(110, 300), kGrey);
    expectSameAsWhole();
    // The camera moved: everything moves.
    camera->transform()->SetPosition({0.5f, 0, 0});
    damage = window.UpdateFrame(size);
    EXPECT_FALSE(damage.empty());
    expectSameAsWhole();
}

// Draws the same scene on both paths at full size, at three quarters, and at 243 x 365, where
// edges fall between pixels and the two scales differ slightly (0.6075 and 0.6083).
TEST_F(WorldRenderTest, TheAcceleratedPathDrawsTheWorldAsTheSoftwarePathDoes) {
    BuildScene();
    for (auto [w, h] : {std::pair{400, 600}, std::pair{300, 450}, std::pair{243, 365}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Kept by value, so the frame to compare with doesn't depend on what the window draws
        // later.
        const Texture2D software = window.RenderToTexture({w, h});
        auto target = AcceleratedTarget::Create(AcceleratedTarget::Kind::Memory, w, h);
        ASSERT_NE(target, nullptr);
        AcceleratedRenderer renderer(target->renderer());
        renderer.Render(Window::DrawList(), {400, 600}, {0, 0, w, h}, window.backgroundColor);
        Texture2D accelerated;
        ASSERT_TRUE(target->ReadPixels(accelerated));
        const Tests::FrameDifference d = Tests::CompareFrames(software, accelerated, 12);
        // One pixel in 400 may differ, which leaves room for edges: 600 pixels at 400 x 600, 221
        // at 243 x 365.
        EXPECT_LE(d.farApart, w * h / 400) << d.first;
        // Scales the full-size coordinates down in whole numbers: at 300 x 450 the circle's centre
        // (110, 420) becomes (82, 315).
        EXPECT_EQ(accelerated.GetPixel(w * 110 / 400, h * 420 / 600), kRed);
        EXPECT_EQ(accelerated.GetPixel(w * 200 / 400, h * 120 / 600), kYellow);
    }
}

}  // namespace
