/*
 * Checks the arithmetic that ties a rectangle's anchors, pivot, offsets and size to its local,
 * world and screen positions. The tests change one of these values, or the parent or the screen,
 * and compare the others with results worked out by hand. An anchored position is measured from
 * the anchor point in the parent's rectangle, so most expected values are that anchor point plus
 * an offset. On the default 1080x1920 screen a canvas unit is one pixel and the canvas centre lies
 * at (540, 960). Further tests cover the version stamps of transforms and the fitting to the safe
 * area.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

// Compares each component on its own, for results that go through float arithmetic. A failure is
// reported at a line in here, so look for the calling test by its name.
void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

class RectTransformTest : public ::testing::Test {
protected:
    Tests::FrameRunner runner;
    UiDriver ui{runner};
};

// Every write that can move a transform gives it a fresh stamp, the latest handed out, so that what
// follows transforms (the physics) can tell a moved one from one left alone.
TEST_F(RectTransformTest, EveryWriteThatCanMoveATransformGivesItTheLatestStamp) {
    GameObject* plain = GameObject::Create("Plain");
    GameObject* other = GameObject::Create("Other");
    GameObject* panel = UiDriver::CreateElement("Panel", nullptr, {200, 100});
    GameObject* child = UiDriver::CreateElement("Child", UiDriver::Rect(panel), {10, 10});
    RectTransform* childRect = UiDriver::Rect(child);
    // Anchored to the panel's corner, the child depends on the panel's size. At the default centre
    // anchor a new size would leave it where it was, and the resize case below would move nothing.
    childRect->SetAnchors({1, 1}, {1, 1});
    struct Case {
        const char* write;
        // The transform whose stamp is checked, which need not be the one the write is called on:
        // resizing the panel has to stamp its child.
        Transform* written;
        std::function<void()> apply;
    };
    // The cases share their objects and run in this order, each starting from what the earlier
    // ones left. The resize, for one, moves the child's anchor point from (100, 50) to (150, 25)
    // in the panel, and the last case needs the child still at the {1, 1} anchors.
    const std::vector<Case> cases = {
        {"local position", plain->transform(), [&] { plain->transform()->SetLocalPosition({1, 2, 3}); }},
        {"world rotation", plain->transform(), [&] { plain->transform()->SetRotation(Quaternion::Euler(0, 0, 30)); }},
        {"local scale", plain->transform(), [&] { plain->transform()->SetLocalScale({2, 2, 2}); }},
        {"a new parent, local values kept", plain->transform(),
         [&] { plain->transform()->SetParent(other->transform(), false); }},
        {"a rectangle's local position", panel->transform(), [&] { panel->transform()->SetLocalPosition({5, 5, 0}); }},
        {"a rectangle's anchored z", panel->transform(), [&] { UiDriver::Rect(panel)->SetAnchoredPosition3D({0, 0, 4}); }},
        {"a rectangle's scale", panel->transform(), [&] { panel->transform()->SetLocalScale({2, 1, 1}); }},
        {"a child moved by its parent's new size", childRect, [&] { UiDriver::Rect(panel)->SetSizeDelta({300, 50}); }},
        {"a child moved by its anchors", childRect, [&] { childRect->SetAnchors({0, 0}, {0, 0}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        const std::uint64_t before = c.written->version();
        // Taken just before the write. Beating the latest stamp of any transform is stricter than
        // beating the written one's own old stamp, which may be long out of date.
        const std::uint64_t latest = Transform::LatestVersion();
        c.apply();
        EXPECT_GT(c.written->version(), before);
        EXPECT_GT(c.written->version(), latest);
        EXPECT_EQ(c.written->version(), Transform::LatestVersion()) << "the write's stamp is the latest";
    }
    // Reading moves nothing.
    const std::uint64_t latest = Transform::LatestVersion();
    (void)childRect->anchoredPosition();
    (void)plain->transform()->position();
    EXPECT_EQ(Transform::LatestVersion(), latest);
}

TEST_F(RectTransformTest, ScaledCanvasPlacesAnchoredRectsInScreenPixels) {
    Screen::SetResolution(540, 960);
    Canvas* canvas = ui.CreateCanvas("Canvas", 0, {1080, 1920});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    RectTransform* root = canvas->rectTransform();
    // The rectangle is in canvas units around the centre pivot, so it keeps the reference size of
    // 1080x1920 although the screen has half as many pixels each way.
    EXPECT_EQ(root->rect(), (Rect{-540, -960, 1080, 1920}));

    // Top-right corner, 200x100, 20 units in from both edges.
    GameObject* badge = UiDriver::CreateElement("Badge", root, {200, 100});
    RectTransform* rt = UiDriver::Rect(badge);
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    rt->SetAnchoredPosition({-20, -20});
    // Corner 0 is the lower left and corner 2 the upper right. The pivot sits on the anchor's
    // corner, so the anchored position is the gap to the edges itself.
    auto corners = rt->GetWorldCorners();
    // Canvas units are half a pixel each on this screen.
    ExpectNear(Vector2(corners[0]), {540 - 10 - 100, 960 - 10 - 50});
    ExpectNear(Vector2(corners[2]), {540 - 10, 960 - 10});

    // A stretched panel with offsets follows the canvas size.
    GameObject* panel = UiDriver::CreateElement("Panel", root);
    RectTransform* prt = UiDriver::Rect(panel);
    prt->SetAnchors({0, 0}, {1, 1});
    prt->SetOffsetMin({10, 20});
    prt->SetOffsetMax({-30, -40});
    // Stretched anchors make the size follow from the offsets: 1080 - 10 - 30 = 1040 wide and 1920
    // - 20 - 40 = 1860 high. The lower left offset {10, 20} becomes (5, 10) in pixels at scale
    // 0.5.
    EXPECT_EQ(prt->rect().width, 1080 - 40);
    EXPECT_EQ(prt->rect().height, 1920 - 60);
    ExpectNear(Vector2(prt->GetWorldCorners()[0]), {5, 10});
}

TEST_F(RectTransformTest, AnchoredPositionKeepsWhenTheParentResizes) {
    Canvas* canvas = ui.CreateCanvas();
    GameObject* parent = UiDriver::CreateElement("Parent", canvas->transform(), {400, 400});
    GameObject* child = UiDriver::CreateElement("Child", parent->transform(), {50, 50});
    RectTransform* c = UiDriver::Rect(child);
    c->SetAnchors({1, 0}, {1, 0});
    c->SetAnchoredPosition({-10, 10});
    // The anchor is the parent's lower right corner, (200, -200) from its centre pivot; adding
    // (-10, 10) gives (190, -190).
    EXPECT_EQ(c->localPosition(), (Vector3{190, -190, 0}));

    UiDriver::Rect(parent)->SetSizeDelta({600, 200});
    ExpectNear(c->anchoredPosition(), {-10, 10});
    // The same offset now hangs from the corner at (300, -100), so the local position changes
    // while the anchored one stays.
    EXPECT_EQ(c->localPosition(), (Vector3{290, -90, 0}));

    // Moving the pivot of the parent moves the anchor point in its local space.
    UiDriver::Rect(parent)->SetPivot({0, 0});
    // With the parent's pivot at its lower left, local positions count from there: the lower right
    // corner is (600, 0), and the child sits at (590, 10).
    EXPECT_EQ(c->localPosition(), (Vector3{590, 10, 0}));

    // A local position set by hand reads back as the matching anchored position.
    c->SetLocalPosition({500, 50, 0});
    // Read back against the anchor point at (600, 0): 500 - 600 = -100 and 50 - 0 = 50.
    ExpectNear(c->anchoredPosition(), {-100, 50});
    c->SetAnchoredPosition3D({0, 0, -5});
    EXPECT_EQ(c->localPosition(), (Vector3{600, 0, -5}));
    EXPECT_EQ(c->anchoredPosition3D(), (Vector3{0, 0, -5}));
}

TEST_F(RectTransformTest, ReparentKeepsWorldPositionOrLocalValues) {
    Canvas* canvas = ui.CreateCanvas();
    GameObject* a = UiDriver::CreateElement("A", canvas->transform(), {400, 400}, {-200, 0});
    GameObject* b = UiDriver::CreateElement("B", canvas->transform(), {200, 200}, {300, 300});
    GameObject* item = UiDriver::CreateElement("Item", a->transform(), {50, 50});
    RectTransform* rt = UiDriver::Rect(item);
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetAnchoredPosition({-10, -10});
    EXPECT_EQ(rt->localPosition(), (Vector3{190, 190, 0}));

    // Keeping the local values keeps the anchored position: the item hangs from B's corner.
    rt->SetParent(b->transform(), false);
    ExpectNear(rt->anchoredPosition(), {-10, -10});
    // B is 200 wide, so its upper right corner is 100 from its centre, and 100 - 10 = 90 on both
    // axes. In A, 400 wide, the same offset gave 190.
    EXPECT_EQ(rt->localPosition(), (Vector3{90, 90, 0}));

    // Keeping the world position gives the anchored position that puts it there.
    Vector3 world = rt->position();
    EXPECT_EQ(world, (Vector3{540 + 300 + 90, 960 + 300 + 90, 0}));
    rt->SetParent(a->transform(), true);
    EXPECT_LT(Vector3::Distance(rt->position(), world), 1e-3f);
    // From the world point (930, 1350), take A's centre (340, 960) and then its corner's (200,
    // 200), which leaves (390, 190).
    ExpectNear(rt->anchoredPosition(), {930 - 340 - 200, 1350 - 960 - 200});
}

TEST_F(RectTransformTest, EdgeInsetsAndSizesFromCurrentAnchors) {
    Canvas* canvas = ui.CreateCanvas();
    GameObject* parent = UiDriver::CreateElement("Parent", canvas->transform(), {300, 200});
    RectTransform* rt = UiDriver::Rect(UiDriver::CreateElement("Child", parent->transform()));

    // Sets the anchors as well as the size: both vertical anchors go to the top edge. With the
    // centre pivot, the position is the inset of 10 plus half the height of 40, so -30.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    EXPECT_EQ(rt->anchorMin().y, 1);
    EXPECT_EQ(rt->anchorMax().y, 1);
    EXPECT_EQ(rt->rect().height, 40);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -10 - 40 * 0.5f);

    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    // On a stretched axis sizeDelta is the difference from the parent's width, here 120 - 300 =
    // -180. The anchors stay as they are and only sizeDelta makes up the requested width.
    EXPECT_EQ(rt->sizeDelta().x, 120 - 300);
    EXPECT_EQ(rt->rect().width, 120);
}

TEST_F(RectTransformTest, ScreenPointsToLocalPointsAndContainment) {
    Canvas* canvas = ui.CreateCanvas();
    GameObject* box = UiDriver::CreateElement("Box", canvas->transform(), {200, 100}, {100, 50});
    RectTransform* rt = UiDriver::Rect(box);
    Vector2 centre{540 + 100, 960 + 50};
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, centre + Vector2{30, -20},
                                                                         nullptr, &local));
    // The local point counts from the pivot at the box's centre, and at scale 1 a pixel is a unit,
    // so the screen offset comes back unchanged.
    ExpectNear(local, {30, -20});
    struct Case {
        Vector2 offset;
        bool inside;
    };
    // The box reaches 100 sideways and 50 up and down from its centre. The points lie one unit
    // inside or outside those limits, so what happens exactly on an edge is left open.
    for (Case c : {Case{{0, 0}, true}, Case{{99, 49}, true}, Case{{101, 0}, false}, Case{{0, -51}, false}})
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rt, centre + c.offset), c.inside)
            << c.offset.x << "," << c.offset.y;

    // Rotated a quarter turn, the box is tall instead of wide.
    rt->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    // Turned, the box reaches 50 sideways and 100 up and down, so 90 up is inside and 90 to the
    // right is outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, centre + Vector2{0, 90}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, centre + Vector2{90, 0}));
}

TEST_F(RectTransformTest, CanvasFollowsScreenAndSafeAreaFitterFollowsSafeArea) {
    Canvas* canvas = ui.CreateCanvas("Canvas", 0, {1080, 1920});
    GameObject* safe = UiDriver::CreateElement("Safe", canvas->transform());
    auto* fitter = safe->AddComponent<SafeAreaFitter>();
    // Leaves 96 pixels free at the bottom and 144 at the top, 1680 in between. The anchors become
    // those heights as fractions of the screen: 96 / 1920 = 0.05 and 1776 / 1920 = 0.925.
    Screen::SetSafeArea({0, 96, 1080, 1920 - 96 - 144});
    runner.Step();
    RectTransform* rt = UiDriver::Rect(safe);
    EXPECT_NEAR(rt->anchorMin().y, 96.f / 1920, 1e-6);
    EXPECT_NEAR(rt->anchorMax().y, (1920.f - 144) / 1920, 1e-6);
    EXPECT_NEAR(SafeAreaFitter::topAnchor(), (1920.f - 144) / 1920, 1e-6);
    EXPECT_NEAR(SafeAreaFitter::bottomAnchor(), 96.f / 1920, 1e-6);
    EXPECT_NEAR(rt->rect().height, 1920 - 240, 1e-3);

    int fits = 0;
    // Added only after the first fit, so the count covers the turn of the screen alone, which has
    // to cause exactly one new fit.
    fitter->fitted.Add([&] { ++fits; });
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    runner.Step();
    EXPECT_EQ(fits, 1);
    EXPECT_EQ(canvas->pixelRect(), (Rect{0, 0, 1920, 1080}));
    // Landscape on a portrait reference matched on width: 1920 / 1080.
    EXPECT_NEAR(canvas->scaleFactor(), 1920.f / 1080, 1e-4);
}

}  // namespace
