/*
 * Follows one card on a world-space canvas from world units to screen pixels and back. The setup
 * builds the camera, the canvas and the card, then steps a frame; the tests compare the card's
 * screen rectangle, raycast at screen points and ask for the camera the canvas projects through.
 * The last test removes first the orthographic setting and then the world-space mode, and either
 * one alone is enough to leave the canvas without a projection camera.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

// A 2D table in world units: a world-space canvas seen through an orthographic camera 10 units
// high on a 1920 x 1080 screen (108 pixels a unit, the world's origin at the screen's centre).
class WorldCanvasProjection : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(1920, 1080);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the visible height, so 5 shows 10 units over 1080 pixels.
        camera->SetOrthographicSize(5);
        GameObject* root = GameObject::CreateUI("Table");
        canvas = root->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::WorldSpace);
        canvas->SetWorldCamera(camera);
        root->AddComponent<GraphicRaycaster>();
        static_cast<RectTransform*>(root->transform())->SetSizeDelta({20, 10});
        root->transform()->SetPosition({0, 0, 0});
        GameObject* card = GameObject::CreateUI("Card", root->transform());
        static_cast<RectTransform*>(card->transform())->SetSizeDelta({2, 3});
        // A 2 x 3 card centred on (1, 1) covers x 0..2 and y -0.5..2.5 in the world; the expected
        // numbers in the tests follow from this.
        card->transform()->SetPosition({1, 1, 0});
        image = card->AddComponent<Image>();
        run.Step();
    }

    Tests::FrameRunner run;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(WorldCanvasProjection, AGraphicIsDrawnWhereTheCameraSeesIt) {
    EXPECT_EQ(canvas->projectionCamera(), camera);
    const Rect r = image->screenRect();
    EXPECT_NEAR(r.x, 960 + 0 * 108, 0.01);
    // The card's lower edge is at y = -0.5, so it lands 54 pixels below the screen's centre, at
    // 486. The left edge, at x = 0, falls on 960.
    EXPECT_NEAR(r.y, 540 - 0.5f * 108, 0.01);
    EXPECT_NEAR(r.width, 2 * 108, 0.01);
    EXPECT_NEAR(r.height, 3 * 108, 0.01);
    // The world canvas keeps its own rectangle: it is not fitted to the screen.
    EXPECT_EQ(static_cast<RectTransform*>(canvas->transform())->sizeDelta(), (Vector2{20, 10}));
}

TEST_F(WorldCanvasProjection, AScreenPointHitsTheGraphicUnderItInTheWorld) {
    auto hits = [&](Vector2 screen) {
        std::vector<RaycastResult> results;
        canvas->GetComponent<GraphicRaycaster>()->Raycast(screen, results);
        return results;
    };
    // One unit right of and above the centre is the card's own centre, (1, 1) in the world.
    const std::vector<RaycastResult> on = hits({960 + 108, 540 + 108});
    ASSERT_FALSE(on.empty());
    EXPECT_EQ(on.front().gameObject.Get(), image->gameObject());
    // World x = -1 is left of the card but still on the canvas, so either no hit or a hit on
    // something else will do.
    EXPECT_TRUE(hits({960 - 108, 540 + 108}).empty() ||
                hits({960 - 108, 540 + 108}).front().gameObject.Get() != image->gameObject());
    // A point given in the world is tested in the world without a camera, through the screen with one.
    auto* rect = static_cast<RectTransform*>(image->transform());
    // The same world point (1.5, 2) is tested twice, first as it stands and then turned into
    // pixels by hand, and both must fall inside the card.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {1.5f, 2}));
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(rect, {960 + 1.5f * 108, 540 + 2 * 108}, camera));
    // x = 2.5 is past the card's right edge at 2, while y = 0 is within its height, so only x can
    // put the point outside.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {960 + 2.5f * 108, 540}, camera));
}

TEST_F(WorldCanvasProjection, WithoutAnOrthographicCameraTheCanvasDrawsAsTheOverlay) {
    camera->SetOrthographic(false);
    EXPECT_EQ(canvas->projectionCamera(), nullptr);
    const Rect r = image->screenRect();
    // Without a projection one world unit counts as one pixel, so the card is 2 wide instead of
    // 216.
    EXPECT_NEAR(r.width, 2, 1e-4);
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    // The camera is orthographic again, so the null result below comes from the overlay mode
    // alone.
    camera->SetOrthographic(true);
    EXPECT_EQ(canvas->projectionCamera(), nullptr);
}

}  // namespace
