#include "Engine/UI/UILineRenderer.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

class UILineRendererTest : public ::testing::Test {
protected:
    UILineRendererTest() { Screen::SetResolution(400, 300); }

    // A line object over the whole canvas, with its connector.
    UILineRenderer* MakeLine(Vector2 size = {400, 300}, Vector2 position = {}, bool connector = true) {
        GameObject* go = UiDriver::CreateElement("Line", canvas->transform(), size, position);
        auto* line = go->AddComponent<UILineRenderer>();
        if (connector) go->AddComponent<UILineConnector>();
        return line;
    }
    RectTransform* Point(const std::string& name, Vector2 position, Vector2 size = {20, 20}) {
        return UiDriver::Rect(UiDriver::CreateElement(name, canvas->transform(), size, position));
    }

    Tests::FrameRunner runner;
    UiDriver ui{runner};
    Canvas* canvas = ui.CreateCanvas();
};

TEST_F(UILineRendererTest, ConnectorPutsTheCentresInTheLinesSpaceInOrder) {
    UILineRenderer* line = MakeLine({200, 100}, {50, 20});
    RectTransform* a = Point("A", {-100, 0});
    RectTransform* b = Point("B", {100, 60}, {40, 10});
    auto* connector = line->gameObject()->GetComponent<UILineConnector>();
    connector->SetTransforms({b, a});
    ASSERT_EQ(line->points().size(), 2u);
    EXPECT_NEAR(line->points()[0].x, 50, 1e-3);
    EXPECT_NEAR(line->points()[0].y, 40, 1e-3);
    EXPECT_NEAR(line->points()[1].x, -150, 1e-3);
    EXPECT_NEAR(line->points()[1].y, -20, 1e-3);

    // The line follows a point the layout moves, and a destroyed point leaves it.
    UiDriver::Rect(a->gameObject())->SetAnchoredPosition({0, 0});
    runner.Step();
    EXPECT_NEAR(line->points()[1].x, -50, 1e-3);
    Destroy(b->gameObject());
    runner.Steps(2);
    ASSERT_EQ(line->points().size(), 1u);
    connector->ClearTransforms();
    EXPECT_TRUE(line->points().empty());
}

TEST_F(UILineRendererTest, WindowDrawsTheSegmentsAndNothingBesideThem) {
    Window& window = Window::Get();
    window.backgroundColor = Color::White();
    // Points set by hand: no connector to take them over.
    UILineRenderer* line = MakeLine({400, 300}, {}, false);
    line->SetColor({0, 0, 1, 1});
    line->SetLineThickness(6);
    // From the left middle to the top middle, then down to the right middle (local, centre origin).
    line->SetPoints({{-150, 0}, {0, 100}, {150, 0}});
    runner.Step();
    const Texture2D& frame = window.RenderToTexture();
    const Color32 blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    // Screen = local + (200, 150).
    EXPECT_EQ(frame.GetPixel(50, 150), blue);
    EXPECT_EQ(frame.GetPixel(125, 200), blue);  // halfway up the first segment
    EXPECT_EQ(frame.GetPixel(200, 249), blue);
    EXPECT_EQ(frame.GetPixel(275, 200), blue);
    EXPECT_EQ(frame.GetPixel(350, 150), blue);
    EXPECT_EQ(frame.GetPixel(200, 150), white);  // below the joint, inside the triangle
    EXPECT_EQ(frame.GetPixel(125, 215), white);
    EXPECT_EQ(frame.GetPixel(20, 150), white);

    // A half-transparent line blends once at its joints.
    line->SetColor({0, 0, 0, 0.5f});
    runner.Step();
    const Texture2D& faint = window.RenderToTexture();
    EXPECT_EQ(faint.GetPixel(200, 249), faint.GetPixel(125, 200));
    EXPECT_NEAR(faint.GetPixel(125, 200).r, 128, 2);

    // No points, no ink.
    line->SetPoints({});
    runner.Step();
    EXPECT_EQ(window.RenderToTexture().GetPixel(125, 200), white);
}

}  // namespace
