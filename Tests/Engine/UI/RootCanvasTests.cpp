#include <gtest/gtest.h>

#include <functional>
#include <string>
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

// World-space labels on plain objects come and go as a grid's cells are shown, hidden and
// destroyed, some with canvases of their own below them, and canvases are put above others: the
// roots read after each change are the canvases with no canvas above, in the order they came.
TEST(RootCanvases, MatchTheTreeAfterEveryCanvasThatComesOrGoes) {
    Tests::FrameRunner runner;
    UiDriver ui{runner};
    const auto fresh = [] {
        std::vector<Canvas*> out;
        for (Canvas* c : UISystem::Get().canvases())
            if (c->isRootCanvas()) out.push_back(c);
        return out;
    };
    GameObject* grid = GameObject::Create("Grid");
    std::vector<GameObject*> cells;
    std::vector<Canvas*> labels;
    for (int i = 0; i < 6; ++i) {
        GameObject* cell = GameObject::Create("Cell", grid->transform());
        GameObject* label = UiDriver::CreateElement("Label", cell->transform());
        labels.push_back(label->AddComponent<Canvas>());
        labels.back()->SetRenderMode(RenderMode::WorldSpace);
        cells.push_back(cell);
    }
    // The third label holds a canvas of its own.
    GameObject* badge = UiDriver::CreateElement("Badge", labels[2]->transform());
    Canvas* badgeCanvas = badge->AddComponent<Canvas>();
    const std::vector<std::function<void()>> steps = {
        [&] { cells[0]->SetActive(false); },
        [&] { cells[2]->SetActive(false); },
        [&] { cells[2]->SetActive(true); },
        [&] { labels[2]->SetEnabled(false); },
        [&] { labels[2]->SetEnabled(true); },
        [&] { cells[0]->SetActive(true); },
        [&] { DestroyImmediate(labels[3]->gameObject()); },
        [&] { Destroy(labels[2]); },
        [&] { runner.Step(); },
        [&] { grid->AddComponent<Canvas>(); },
        [&] { DestroyImmediate(grid->GetComponent<Canvas>()); },
        [&] { badgeCanvas->SetEnabled(false); },
        [&] { cells[4]->SetActive(false); },
        [&] { cells[4]->SetActive(true); },
    };
    EXPECT_EQ(UISystem::Get().rootCanvases(), fresh());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        steps[i]();
        EXPECT_EQ(UISystem::Get().rootCanvases(), fresh());
    }
}

}  // namespace
