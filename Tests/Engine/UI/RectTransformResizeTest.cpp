#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

class RectTransformResizeTest : public ::testing::Test {
protected:
    Tests::FrameRunner runner;
    UiDriver ui{runner};
};

}  // namespace

// A list's content grows under its rows: rows anchored at a point keep their size, so what they
// hold stays in place, while a row stretched over the content follows it down to its children.
TEST_F(RectTransformResizeTest, ResizingAParentPlacesTheDescendantsOfPointAndStretchedChildren) {
    Canvas* canvas = ui.CreateCanvas("Canvas", 0, {1000, 2000});
    GameObject* content = UiDriver::CreateElement("Content", canvas->transform(), {1000, 400});
    RectTransform* list = UiDriver::Rect(content);
    list->SetAnchors({0.5f, 1}, {0.5f, 1});
    list->SetPivot({0.5f, 1});

    GameObject* row = UiDriver::CreateElement("Row", content->transform(), {800, 100});
    UiDriver::Rect(row)->SetAnchors({0.5f, 1}, {0.5f, 1});
    UiDriver::Rect(row)->SetAnchoredPosition({0, -50});
    GameObject* label = UiDriver::CreateElement("Label", row->transform(), {100, 40});
    RectTransform* labelRect = UiDriver::Rect(label);
    labelRect->SetAnchors({0, 0}, {0, 0});
    labelRect->SetAnchoredPosition({60, 30});

    GameObject* cover = UiDriver::CreateElement("Cover", content->transform(), {0, 0});
    UiDriver::Rect(cover)->SetAnchors({0, 0}, {1, 1});
    GameObject* corner = UiDriver::CreateElement("Corner", cover->transform(), {10, 10});
    RectTransform* cornerRect = UiDriver::Rect(corner);
    cornerRect->SetAnchors({0, 0}, {0, 0});
    cornerRect->SetAnchoredPosition({5, 5});

    const Vector3 labelBefore = labelRect->position();
    const Vector3 cornerBefore = cornerRect->position();
    list->SetSizeDelta({1000, 1400});
    runner.Step();

    // The label keeps its place and its anchored position in the row.
    EXPECT_NEAR(labelRect->position().x, labelBefore.x, 1e-3f);
    EXPECT_NEAR(labelRect->position().y, labelBefore.y, 1e-3f);
    EXPECT_EQ(labelRect->anchoredPosition(), (Vector2{60, 30}));
    // The cover now reaches 1000 units lower, and its corner element with it.
    EXPECT_FLOAT_EQ(UiDriver::Rect(cover)->rect().height, 1400);
    EXPECT_NEAR(cornerRect->position().x, cornerBefore.x, 1e-3f);
    EXPECT_NEAR(cornerBefore.y - cornerRect->position().y, 1000 * canvas->transform()->lossyScale().y, 1e-2f);
    EXPECT_EQ(cornerRect->anchoredPosition(), (Vector2{5, 5}));
}
