/*
 * Drives a scroll view through normalized positions, wheel notches and drags, then reads back
 * where its content ended up. The fixture's helper builds a horizontal strip on a fresh canvas,
 * and the list test builds its own vertical view. Input goes through the UI driver, or is injected
 * as raw pointer events that take effect once the runner steps a frame. The last test leaves
 * scrolling aside and presses two buttons with two pointer ids in the same frame.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

class ScrollRectTest : public ::testing::Test {
protected:
    // A horizontal strip: a 600-wide view over a content of the given width, hung from the left.
    ScrollRect* Strip(float contentWidth) {
        // Each call makes its own canvas, and the names "Strip" and "Content" have to match the
        // path that ContentX() looks up.
        GameObject* view = UiDriver::CreateElement("Strip", ui.CreateCanvas()->transform(), {600, 200});
        view->AddComponent<Image>();
        auto* scroll = view->AddComponent<ScrollRect>();
        GameObject* content = UiDriver::CreateElement("Content", view->transform(), {contentWidth, 200});
        RectTransform* rt = UiDriver::Rect(content);
        // Anchor and pivot both sit at the middle of the left edge, so an anchored x of 0 means
        // the content's start lines up with the view's start, and scrolling forward makes x
        // negative.
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        rt->SetPivot({0, 0.5f});
        rt->SetAnchoredPosition({0, 0});
        scroll->SetContent(rt);
        scroll->SetVertical(false);
        return scroll;
    }
    float ContentX() { return UiDriver::Rect(UiDriver::Find("Canvas/Strip/Content"))->anchoredPosition().x; }

    Tests::FrameRunner runner;
    // Built from the runner, so it must stay declared after it: members are initialised in
    // declaration order.
    UiDriver ui{runner};
};

TEST_F(ScrollRectTest, NormalizedPositionsMapToTheHiddenLength) {
    ScrollRect* scroll = Strip(1800);
    struct Case {
        float normalized;
        float x;
    };
    // The hidden length is 1800 - 600 = 1200, so 0.25 puts the content at -0.25 * 1200 = -300.
    for (Case c : {Case{0, 0}, Case{0.5f, -600}, Case{1, -1200}, Case{0.25f, -300}}) {
        scroll->SetHorizontalNormalizedPosition(c.normalized);
        EXPECT_NEAR(ContentX(), c.x, 1e-2) << c.normalized;
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.normalized, 1e-4);
    }
    // Vertical scrolling is off: the vertical position cannot move the content.
    scroll->SetNormalizedPosition({0, 0.3f});
    // The loop left the content at -300, so reading 0 here also shows that the horizontal half of
    // the pair was applied.
    EXPECT_NEAR(ContentX(), 0, 1e-2);
}

TEST_F(ScrollRectTest, AContentSmallerThanTheViewReadsAsAtOneEnd) {
    ScrollRect* scroll = Strip(300);
    // With 300 inside 600 nothing is hidden, so there is no length to divide by and the position
    // reads as 0.
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
    // Wheel steps and drags cannot move a clamped short content away from its start.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    ui.Scroll({540, 960}, {0, 100});
    EXPECT_NEAR(ContentX(), 0, 1e-3);
    // Unrestricted, it goes where it is dragged and stays.
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);
    // 200 pixels to the left in 4 steps is 50 a step; three of them move the content, giving -150.
    ui.Drag({540, 960}, {340, 960}, 4);
    EXPECT_NEAR(ContentX(), -150, 1e-3);  // the first 50-pixel step only starts the drag
    // With inertia off and no limits on movement, thirty idle frames must neither carry the
    // content on nor pull it back.
    runner.Steps(30);
    EXPECT_NEAR(ContentX(), -150, 1e-3);
}

// The wheel counts notches (fractions of one from a touchpad); each moves a list about a row.
TEST_F(ScrollRectTest, AWheelNotchScrollsAListByARow) {
    GameObject* view = UiDriver::CreateElement("List", ui.CreateCanvas()->transform(), {600, 600});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = UiDriver::CreateElement("Content", view->transform(), {600, 3000});
    RectTransform* rt = UiDriver::Rect(content);
    // Stretched across the view's top edge with the pivot at the top: the width follows the view,
    // and y grows from 0 as the list scrolls down.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 3000});
    scroll->SetContent(rt);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    runner.Step();
    const Vector2 at = UiDriver::Centre(view);
    EXPECT_GE(scroll->scrollSensitivity(), 40);
    EXPECT_LE(scroll->scrollSensitivity(), 60);
    struct Case {
        const char* name;
        float notches;  // positive: towards what is above
        float y;        // the content's place after it
    };
    const float row = ScrollRect::DEFAULT_SCROLL_SENSITIVITY;
    // The cases run on from one another: 1 + 3 = 4 rows, less half a row is 3.5, and 10 notches up
    // would pass the top, so the clamp stops at 0.
    for (Case c : {Case{"one notch down", -1, row}, Case{"three notches down", -3, 4 * row},
                   Case{"half a notch of a touchpad up", 0.5f, 3.5f * row}, Case{"up past the top", 10, 0}}) {
        SCOPED_TRACE(c.name);
        Input::InjectPointer({PointerEvent::Kind::Scroll, 0, at, {0, c.notches}});
        runner.Step();
        EXPECT_NEAR(rt->anchoredPosition().y, c.y, 1e-3);
    }
    // A view that asks for another distance gets it.
    scroll->SetScrollSensitivity(10);
    Input::InjectPointer({PointerEvent::Kind::Scroll, 0, at, {0, -2}});
    runner.Step();
    // The content was back at 0, so two notches down at 10 each give 20.
    EXPECT_NEAR(rt->anchoredPosition().y, 20, 1e-3);
}

TEST_F(ScrollRectTest, TwoFingersPressTwoButtonsAtOnce) {
    Canvas* canvas = ui.CreateCanvas();
    int left = 0, right = 0;
    // The counter is copied into the lambda as a pointer; it refers to a local of this test, which
    // outlives the clicks below.
    for (auto [name, x, counter] : {std::tuple{"Left", -300.f, &left}, std::tuple{"Right", 300.f, &right}}) {
        GameObject* b = UiDriver::CreateElement(name, canvas->transform(), {200, 200}, {x, 0});
        b->AddComponent<Image>();
        b->AddComponent<Button>()->onClick.Add([c = counter] { ++*c; });
    }
    Input::InjectPointer({PointerEvent::Kind::Down, 0, {240, 960}, {}});
    Input::InjectPointer({PointerEvent::Kind::Down, 1, {840, 960}, {}});
    runner.Step();
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(1));
    // The fingers lift in the opposite order to their presses, so each release has to be matched
    // to its press by pointer id.
    Input::InjectPointer({PointerEvent::Kind::Up, 1, {840, 960}, {}});
    Input::InjectPointer({PointerEvent::Kind::Up, 0, {240, 960}, {}});
    runner.Step();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

}  // namespace
