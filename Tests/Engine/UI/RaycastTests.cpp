/*
 * Builds small canvas trees on a 1080x1920 screen and checks which graphics a screen point hits,
 * and in what order. The tests place elements by size and by offset from their parent's centre,
 * then compare the names under a point with the expected list, frontmost first. Two tests go
 * further: one sends whole clicks to a button through an overlay, the other reads the draw list,
 * which runs the opposite way, back to front. Expected pixel values come from the screen centre,
 * (540, 960), plus the offsets.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/UISystem.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

class RaycastTest : public ::testing::Test {
protected:
    // The Image is what makes the element hittable; a bare element from CreateElement never shows
    // up in the expected lists. With the default size and position it covers 100 pixels each way
    // from its parent's centre.
    GameObject* ImageAt(const std::string& name, Transform* parent, Vector2 size = {200, 200},
                        Vector2 pos = {}) {
        GameObject* go = UiDriver::CreateElement(name, parent, size, pos);
        go->AddComponent<Image>();
        return go;
    }
    // Keeps the order RaycastAll gives, so a comparison checks the stacking as well as the set of
    // hits. A point over nothing gives an empty list.
    std::vector<std::string> HitNames(Vector2 at) {
        std::vector<std::string> names;
        for (auto& r : EventSystem::current()->RaycastAll(at)) names.push_back(r.gameObject->name());
        return names;
    }
    static constexpr Vector2 kCentre{540, 960};

    // Declared before the driver, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    Tests::FrameRunner runner;
    UiDriver ui{runner};
};

// The canvas order decides first, so Popup (10) beats everything on Back (5). Within one canvas a
// later sibling lies over an earlier one, and a child over its parent.
TEST_F(RaycastTest, SortingOrderThenLaterSiblingsAreOnTop) {
    Canvas* back = ui.CreateCanvas("Back", 5);
    Canvas* front = ui.CreateCanvas("Front", 10);
    GameObject* panel = ImageAt("Panel", back->transform(), {600, 600});
    ImageAt("First", panel->transform());
    ImageAt("Second", panel->transform());
    ImageAt("Popup", front->transform());
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Popup", "Second", "First", "Panel"}));

    // Swapping the orders and the siblings swaps the results.
    back->SetSortingOrder(20);
    // Child 1 is Second. As first sibling it now lies under First, while Back's new order of 20
    // puts its whole tree ahead of Popup at 10.
    UiDriver::Rect(panel)->GetChild(1)->SetAsFirstSibling();
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"First", "Second", "Panel", "Popup"}));
    // Outside the small images only the panel is hit.
    EXPECT_EQ(HitNames(kCentre + Vector2{250, 0}), (std::vector<std::string>{"Panel"}));
}

TEST_F(RaycastTest, NestedCanvasOverridingSortingNeedsItsOwnRaycaster) {
    Canvas* root = ui.CreateCanvas("Root", 0);
    ImageAt("Base", root->transform(), {600, 600});
    GameObject* layer = UiDriver::CreateElement("Layer", root->transform(), {300, 300});
    auto* nested = layer->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(3);
    ImageAt("Menu", layer->transform());
    // Menu covers the centre too, but it belongs to the nested canvas, and the raycaster on Root
    // does not report graphics of that canvas.
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Base"}));
    layer->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Menu", "Base"}));
    EXPECT_EQ(nested->EffectiveSortingOrder(), 3);
    nested->SetOverrideSorting(false);
    // Without the override it draws in its parent's order, after the base.
    EXPECT_EQ(nested->EffectiveSortingOrder(), 0);
    // Both canvases now have order 0, so the tree decides: Layer comes after Base, and Menu stays
    // in front.
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Menu", "Base"}));
}

TEST_F(RaycastTest, TargetsGroupsAndMasksDecideWhatIsHit) {
    Canvas* canvas = ui.CreateCanvas();
    ImageAt("Background", canvas->transform(), {1080, 1920});
    GameObject* group = UiDriver::CreateElement("Group", canvas->transform(), {800, 800});
    auto* cg = group->AddComponent<CanvasGroup>();
    ImageAt("Inner", group->transform());
    // The viewport spans x 490 to 590 around y 1360, while its Row spans x 240 to 840. A point at
    // x 740 is therefore on the Row but outside the viewport.
    GameObject* masked = UiDriver::CreateElement("Viewport", canvas->transform(), {100, 100}, {0, 400});
    masked->AddComponent<RectMask2D>();
    ImageAt("Row", masked->transform(), {600, 100});
    GameObject* decor = ImageAt("Decor", canvas->transform(), {100, 100}, {300, 0});
    // Decor covers x 790 to 890, so the later check at x 840 lands on it and passes through to
    // Background.
    decor->GetComponent<Image>()->SetRaycastTarget(false);

    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Inner", "Background"}));
    // The group's setting reaches the graphics below it, so Inner drops out. Background is a
    // sibling of the group and is not affected.
    cg->SetBlocksRaycasts(false);
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Background"}));
    // A child group that ignores its parents decides for itself.
    auto* inner = UiDriver::Find("Canvas/Group/Inner")->AddComponent<CanvasGroup>();
    inner->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Inner", "Background"}));

    // The row sticks out of its 100-wide viewport, but is hit only inside it.
    EXPECT_EQ(HitNames(kCentre + Vector2{0, 400}), (std::vector<std::string>{"Row", "Background"}));
    EXPECT_EQ(HitNames(kCentre + Vector2{200, 400}), (std::vector<std::string>{"Background"}));
    // Graphics that are not raycast targets, or disabled, are not hit.
    EXPECT_EQ(HitNames(kCentre + Vector2{300, 0}), (std::vector<std::string>{"Background"}));
    // Deactivating the viewport takes its Row out of the hits as well, at a point where the Row
    // was hit before.
    masked->SetActive(false);
    EXPECT_EQ(HitNames(kCentre + Vector2{0, 400}), (std::vector<std::string>{"Background"}));
}

TEST_F(RaycastTest, MaskClipsToItsGraphicWhileItHasOne) {
    Canvas* canvas = ui.CreateCanvas();
    GameObject* viewport = ImageAt("Viewport", canvas->transform(), {100, 100});
    auto* mask = viewport->AddComponent<Mask>();
    // Hiding the mask's graphic does not take it out of the hits: Viewport is still listed at the
    // centre, under its Content.
    mask->SetShowMaskGraphic(false);
    ImageAt("Content", viewport->transform(), {600, 100});
    EXPECT_EQ(HitNames(kCentre + Vector2{200, 0}), (std::vector<std::string>{}));
    EXPECT_EQ(HitNames(kCentre), (std::vector<std::string>{"Content", "Viewport"}));
    Rect clip;
    ASSERT_TRUE(UiDriver::Find("Canvas/Viewport/Content")->GetComponent<Image>()->GetClipRect(&clip));
    // The clip is the viewport's rectangle in screen pixels: 540 - 50 = 490 and 960 - 50 = 910,
    // each side 100 long. Content's own width of 600 plays no part.
    EXPECT_EQ(clip, (Rect{490, 910, 100, 100}));
}

TEST_F(RaycastTest, ClickBehindABlockingOverlayReachesNothing) {
    Canvas* canvas = ui.CreateCanvas();
    GameObject* button = ImageAt("Button", canvas->transform());
    int clicks = 0;
    button->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    GameObject* overlay = UiDriver::CreateElement("Overlay", canvas->transform(), {1080, 1920});
    auto* group = overlay->AddComponent<CanvasGroup>();
    // A fully transparent image still blocks. Being a raycast target is what counts here, not
    // being visible.
    overlay->AddComponent<Image>()->SetColor(Color::Clear());

    // Click returns true here although the button's listener never runs, so the counter, not the
    // return value, shows whether the click arrived.
    ASSERT_TRUE(ui.Click("Canvas/Button"));
    EXPECT_EQ(clicks, 0);
    // The same overlay letting raycasts through lets the click reach the button.
    group->SetBlocksRaycasts(false);
    ui.Click("Canvas/Button");
    EXPECT_EQ(clicks, 1);
    // A button under a group that lets raycasts through cannot be clicked either.
    button->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    ui.Click("Canvas/Button");
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

// Popups is created first but has the higher order, so Dialog comes last in the list because of
// sorting, not creation. The inactive Hidden is left out altogether.
TEST_F(RaycastTest, DrawListRunsBackToFrontWithWhatTheWindowNeeds) {
    Canvas* popups = ui.CreateCanvas("Popups", 4);
    Canvas* views = ui.CreateCanvas("Views", 0);
    GameObject* panel = ImageAt("Panel", views->transform(), {600, 600});
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* icon = ImageAt("Icon", panel->transform(), {100, 100}, {50, 0});
    icon->GetComponent<Image>()->SetColor({1, 0, 0, 1});
    ImageAt("Dialog", popups->transform());
    GameObject* hidden = ImageAt("Hidden", views->transform());
    hidden->SetActive(false);

    auto list = UISystem::Get().DrawList();
    std::vector<std::string> names;
    for (auto& item : list) names.push_back(item.graphic->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Icon", "Dialog"}));
    // Icon's centre is 50 to the right of the screen's, at (590, 960), so its lower left corner is
    // (540, 910).
    EXPECT_EQ(list[1].screenRect, (Rect{540, 910, 100, 100}));
    // The panel's group alpha carries down to the icon: its own alpha of 1 times 0.5 gives 0.5,
    // with red, green and blue unchanged.
    EXPECT_EQ(list[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(list[2].sortingOrder, 4);
}

}  // namespace
