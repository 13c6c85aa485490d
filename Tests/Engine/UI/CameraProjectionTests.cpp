/*
 * Checks how a Camera maps between screen pixels and world points, and which densities Screen
 * accepts. The orthographic camera is measured against a box worked out by hand and then by a
 * round trip; a camera left in its default projection hands points back unchanged. Resolution and
 * density are set through static calls, so a test sets the values it depends on.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

TEST(CameraProjection, AnOrthographicCameraMapsTheScreenOntoItsBox) {
    Tests::FrameRunner run;
    Screen::SetResolution(1920, 1080);
    GameObject* object = GameObject::Create("Main Camera");
    object->transform()->SetPosition({2, -1, -10});
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The size is half the height: y runs from -1 - 5 = -6 to -1 + 5 = 4. Half the width is 5 x
    // 1920 / 1080 = 8.89, so x runs from about -6.89 to 10.89.
    camera->SetOrthographicSize(5);

    // The centre of the screen is the camera's position; the height spans 10 units, the width 10 x 16/9.
    const Vector3 centre = camera->ScreenToWorldPoint({960, 540, 10});
    EXPECT_FLOAT_EQ(centre.x, 2);
    EXPECT_FLOAT_EQ(centre.y, -1);
    // Screen z is the distance in front of the camera: 10 ahead of z = -10 is 0.
    EXPECT_FLOAT_EQ(centre.z, 0);
    const Vector3 corner = camera->ScreenToWorldPoint({1920, 1080, 0});
    EXPECT_NEAR(corner.x, 2 + 5 * 16.0f / 9.0f, 1e-4);
    EXPECT_FLOAT_EQ(corner.y, 4);
    const Vector3 origin = camera->ScreenToWorldPoint({0, 0, 0});
    EXPECT_NEAR(origin.x, 2 - 5 * 16.0f / 9.0f, 1e-4);
    EXPECT_FLOAT_EQ(origin.y, -6);

    const Vector3 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint({300, 700, 10}));
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 700, 1e-3);
    EXPECT_NEAR(back.z, 10, 1e-5);
}

TEST(CameraProjection, APerspectiveCameraKeepsTheOverlaysPixels) {
    Tests::FrameRunner run;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    const Vector3 point{120, 340, 0};
    EXPECT_EQ(camera->ScreenToWorldPoint(point), point);
    EXPECT_EQ(camera->WorldToScreenPoint(point), point);
}

TEST(ScreenDensity, TestsSetTheDensityAndANonsenseOneIsRefused) {
    Tests::FrameRunner run;
    EXPECT_GT(Screen::dpi(), 0);
    Screen::SetDpi(480);
    EXPECT_EQ(Screen::dpi(), 480);
    // Zero and negative values leave the last good density, 480, in place.
    Screen::SetDpi(0);
    Screen::SetDpi(-3);
    EXPECT_EQ(Screen::dpi(), 480);
    Screen::SetDpi(120);
    EXPECT_EQ(Screen::dpi(), 120);
}

}  // namespace
