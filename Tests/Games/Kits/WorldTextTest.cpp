// Words in the world: a world canvas made on a live object or on one not yet woken stays on that
// object (a canvas woken first as a screen overlay would sit at the screen's centre in pixels),
// and its text lies where the world camera shows the object.
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/WorldText.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {
namespace {

TEST(WorldTextTest, ACanvasOnALiveOrSleepingObjectIsDrawnOnItWhereTheCameraSeesIt) {
    for (bool live : {true, false}) {
        FrameRunner runner;
        Engine::Screen::SetResolution(1080, 1920);
        runner.LoadScene("WorldText", [&](Engine::Scene&) {
            auto* cameraObject = Engine::GameObject::Create("Main Camera");
            cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
            cameraObject->transform()->SetPosition({0.9f, 0, -10});
            auto* camera = cameraObject->AddComponent<Engine::Camera>();
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(10);
        });
        runner.Step();
        // Made while the scene runs, where a new object wakes at once.
        Engine::GameObject* holder = Engine::GameObject::Create("Ball");
        holder->transform()->SetPosition({3, -2, 0});
        holder->SetActive(live);
        Engine::Canvas* canvas = Kits::WorldText::MakeCanvas("Canvas", holder->transform(), {0.6f, 0.6f});
        Engine::Text* text = Kits::WorldText::MakeText("Number", canvas->transform(), {0.6f, 0.4f}, 0.25f,
                                                       Engine::Color::White());
        text->SetText("7");
        holder->SetActive(true);
        runner.Step();
        EXPECT_EQ(canvas->renderMode(), Engine::RenderMode::WorldSpace) << live;
        EXPECT_LT(Engine::Vector3::Distance(canvas->transform()->position(), {3, -2, 0}), 1e-4f) << live;
        const Engine::Camera* camera = Engine::Camera::main();
        const Engine::Vector3 at = camera->WorldToScreenPoint({3, -2, 0});
        const Engine::Rect drawn = Engine::RectTransformUtility::ScreenRect(
            static_cast<Engine::RectTransform*>(text->transform()), camera);
        EXPECT_NEAR(drawn.center().x, at.x, 1) << live;
        EXPECT_NEAR(drawn.center().y, at.y, 1) << live;
    }
}

}  // namespace
}  // namespace Tests
