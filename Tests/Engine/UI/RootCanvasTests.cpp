#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

// The root canvases follow every change of the tree that makes or unmakes one, between frames
// and within one.
TEST(RootCanvases, FollowCanvasesComingGoingAndChangingParents) {
    Tests::FrameRunner runner;
    UiDriver ui{runner};
    Canvas* outer = ui.CreateCanvas("Outer");
    GameObject* panel = UiDriver::CreateElement("Panel", outer->transform());
    Canvas* inner = panel->AddComponent<Canvas>();
    GameObject* deep = UiDriver::CreateElement("Deep", panel->transform());
    Canvas* innermost = deep->AddComponent<Canvas>();
    const auto roots = [] { return UISystem::Get().rootCanvases(); };
    using List = std::vector<Canvas*>;
    EXPECT_EQ(roots(), List{outer});
    panel->transform()->SetParent(nullptr);
    EXPECT_EQ(roots(), (List{outer, inner}));
    inner->SetEnabled(false);
    EXPECT_EQ(roots(), (List{outer, innermost}));
    inner->SetEnabled(true);
    runner.Step();
    EXPECT_EQ(roots(), (List{outer, inner}));
    outer->gameObject()->SetActive(false);
    EXPECT_EQ(roots(), List{inner});
    outer->gameObject()->SetActive(true);
    panel->transform()->SetParent(outer->transform());
    EXPECT_EQ(roots(), List{outer});
    DestroyImmediate(outer->gameObject());
    EXPECT_TRUE(roots().empty());
}

}  // namespace
