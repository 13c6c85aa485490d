/*
 * Runs the screen-fitting components on real game objects: each test sets a resolution or builds a
 * small scene, lets the component act, and reads the result from the transform, scaler, camera or
 * canvas. Most results are read after a frame has been stepped, since that is when the component
 * has done its work. The resolution is static state, so a test that depends on it sets its own.
 */
#include "Code/UI/Utilities/ScreenFit.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;
using Engine::Vector3;

namespace {

class ScreenFitTest : public ::testing::Test {
protected:
    Tests::FrameRunner run;
};

TEST_F(ScreenFitTest, AWideScreenShrinksTheObjectAndANarrowOneLeavesIt) {
    struct Case {
        int width, height;
        float scale;
    };
    // The scale is the reference's width-to-height ratio over the screen's, capped at 1. 1536 x
    // 2048 gives 0.5625 / 0.75 = 0.75; 1080 x 2400 would give 0.5625 / 0.45 = 1.25 and stays at 1.
    const std::vector<Case> cases = {
        {1536, 2048, 0.75f}, {1080, 2400, 1}, {1080, 1920, 1}, {1920, 1080, 0.31640625f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Engine::Screen::SetResolution(c.width, c.height);
        auto* go = Engine::GameObject::Create("Board");
        go->AddComponent<ScaleFilter>()->resolutionBase = {1080, 1920};
        run.Step();
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(go->transform()->localScale().z, c.scale);
        Engine::Destroy(go);
    }
    // No reference: the object keeps its scale.
    auto* go = Engine::GameObject::Create("Unset");
    go->AddComponent<ScaleFilter>();
    run.Step();
    EXPECT_EQ(go->transform()->localScale(), Vector3::One());
}

TEST_F(ScreenFitTest, TabletsAndPhonesMatchTheCanvasScalerTheirOwnWay) {
    for (auto [width, height, match] :
         std::vector<std::tuple<int, int, float>>{{1536, 2048, 1}, {1080, 1920, 0}}) {
        Engine::Screen::SetResolution(width, height);
        auto* go = Engine::GameObject::CreateUI("Canvas");
        // Kept inactive until the fields are set, so that the fixer first becomes active with its
        // final values. The match is read straight after SetActive(true), with no frame in
        // between.
        go->SetActive(false);
        go->AddComponent<Engine::Canvas>();
        auto* scaler = go->AddComponent<Engine::CanvasScaler>();
        auto* fixer = go->AddComponent<IpadFixerCanvasScaler>();
        fixer->_ipadScale = 1;
        fixer->_phoneScale = 0;
        // The threshold lies between the two ratios: 1536 / 2048 = 0.75 is above it and takes
        // _ipadScale, 1080 / 1920 = 0.5625 is below it and takes _phoneScale.
        fixer->_changeValue = 0.7f;
        go->SetActive(true);
        EXPECT_EQ(scaler->matchWidthOrHeight, match) << width;
        Engine::Destroy(go);
        run.Step();
    }
}

TEST_F(ScreenFitTest, TheCameraFramesTheCollidersAndTheOrigin) {
    Engine::Screen::SetResolution(1080, 1920);
    auto Box = [](Vector3 at, Engine::Vector2 size) {
        auto* c = Engine::GameObject::Create("Wall")->AddComponent<Engine::BoxCollider2D>();
        c->transform()->SetPosition(at);
        c->SetSize(size);
        return c;
    };
    auto* cameraObject = Engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    cameraObject->SetActive(false);
    auto* scaler = cameraObject->AddComponent<CamScaler>();
    scaler->_selectedColliders = {Box({4, 3, 0}, {4, 2})};  // (2, 2) .. (6, 4)
    cameraObject->SetActive(true);
    run.Step();
    // The box (0, 0) .. (6, 4): width 6 needs a height of 1920 x 6 / 1080 on this screen.
    EXPECT_EQ(cameraObject->transform()->position(), (Vector3{3, 2, -10}));
    // The framed height of 4 is less than the 10.67 that the width calls for, so the width
    // decides. The size is half the visible height, about 5.33.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 1920.f * 6 / 1080 * 0.5f);
    // A tall box is framed by its height.
    scaler->_selectedColliders.push_back(Box({-1, -10, 0}, {2, 2}));  // (-2, -11) .. (0, -9)
    // Both boxes and the origin span (-2, -11) .. (6, 4), with the centre at (2, -3.5). The width
    // of 8 needs a height of only 14.2, less than the 15 spanned, so the size is 15 / 2.
    auto [position, size] = scaler->CalculateOrthoSize();
    EXPECT_EQ(position, (Vector3{2, -3.5f, -10}));
    EXPECT_FLOAT_EQ(size, 7.5f);
    // A destroyed collider is skipped; no collider frames the origin alone.
    Engine::Destroy(scaler->_selectedColliders[1].Get()->gameObject());
    run.Step();
    EXPECT_EQ(scaler->CalculateOrthoSize().first, (Vector3{3, 2, -10}));
    scaler->_selectedColliders.clear();
    EXPECT_EQ(scaler->CalculateOrthoSize(), (std::pair<Vector3, float>{{0, 0, -10}, 0}));
}

TEST_F(ScreenFitTest, TheTopCanvasGoesAboveAllOthersAndAtLeastToTwo) {
    struct Case {
        std::vector<int> others;
        int own;
        int expected;
    };
    // The result is the highest order, the canvas's own included, plus 1, and at least 2: {0, 5}
    // with 12 gives 13, while {-3} with -7 gives -2 and is raised to 2.
    const std::vector<Case> cases = {
        {{0, 5}, 12, 13}, {{12, 5}, 0, 13}, {{0}, 1, 2}, {{}, 0, 2}, {{-3}, -7, 2}};
    for (const Case& c : cases) {
        std::vector<Engine::GameObject*> made;
        for (int order : c.others) {
            made.push_back(Engine::GameObject::CreateUI("Other"));
            made.back()->AddComponent<Engine::Canvas>()->SetSortingOrder(order);
        }
        made.push_back(Engine::GameObject::CreateUI("Top"));
        auto* own = made.back()->AddComponent<Engine::Canvas>();
        own->SetSortingOrder(c.own);
        made.back()->AddComponent<TopSortOrder>();
        run.Step();
        EXPECT_EQ(own->sortingOrder(), c.expected) << c.own;
        // The canvases must be gone before the next case: a leftover order of 13 would raise its
        // result to 14.
        for (Engine::GameObject* go : made) Engine::Destroy(go);
        run.Step();
    }
}

}  // namespace
