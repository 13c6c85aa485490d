/*
 * Checks that interface elements can be moved to a blurred canvas or to a sharp one above it and
 * later be put back exactly. UIBlurGroups does the moving and remembers first places;
 * UIBlurSystemController collects the elements, creates the canvases from a template, applies the
 * groups and finally restores and destroys the set-up. The tests record an element's placement
 * before the move and compare it afterwards, both in local values and on the screen. Some tests
 * use the groups directly with a canvas of their own, others go through the controller.
 */
#include "Code/UI/Widgets/UIBlurGroups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/UI/Widgets/UIBlurSystemController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using Tests::UiDriver;
using VEDErire::UIBlurGroups;
using VEDErire::UIBlurSystemController;

namespace {

// Where an element is: its parent, its values and its place on the screen.
struct Placement {
    Engine::Transform* parent = nullptr;
    int sibling = 0;
    Engine::Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
    Engine::Vector3 localPosition, localScale;
    // The rectangle on the screen is kept beside the local values because a move to another parent
    // may change the local values while the picture stays the same.
    Engine::Rect screen;
};

Placement PlacementOf(Engine::GameObject* go) {
    // The values below fill Placement in its order of declaration, so a new field must be added in
    // the same position in both.
    auto* rect = UiDriver::Rect(go);
    return {rect->parent(),        rect->GetSiblingIndex(), rect->anchorMin(),
            rect->anchorMax(),     rect->offsetMin(),       rect->offsetMax(),
            rect->localPosition(), rect->localScale(),      Engine::RectTransformUtility::ScreenRect(rect)};
}

void ExpectSameRect(const Engine::Rect& a, const Engine::Rect& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.width, b.width, 1e-3);
    EXPECT_NEAR(a.height, b.height, 1e-3);
}

void ExpectSamePlacement(const Placement& now, const Placement& before) {
    // Parent and sibling index are compared exactly, as an element that returns to the right
    // parent at the wrong index would be drawn in a different order. The floats get a tolerance
    // because moving there and back rounds them.
    EXPECT_EQ(now.parent, before.parent);
    EXPECT_EQ(now.sibling, before.sibling);
    EXPECT_NEAR(now.anchorMin.x, before.anchorMin.x, 1e-5);
    EXPECT_NEAR(now.anchorMin.y, before.anchorMin.y, 1e-5);
    EXPECT_NEAR(now.anchorMax.x, before.anchorMax.x, 1e-5);
    EXPECT_NEAR(now.anchorMax.y, before.anchorMax.y, 1e-5);
    EXPECT_NEAR(now.offsetMin.x, before.offsetMin.x, 1e-3);
    EXPECT_NEAR(now.offsetMin.y, before.offsetMin.y, 1e-3);
    EXPECT_NEAR(now.offsetMax.x, before.offsetMax.x, 1e-3);
    EXPECT_NEAR(now.offsetMax.y, before.offsetMax.y, 1e-3);
    // Only z is compared here, since the anchors and offsets above already cover the position in
    // the plane.
    EXPECT_NEAR(now.localPosition.z, before.localPosition.z, 1e-4);
    EXPECT_EQ(now.localScale, before.localScale);
    ExpectSameRect(now.screen, before.screen);
}

// A lobby screen of 1080 x 1920: a panel with five children and a corner badge elsewhere.
class UIBlurGroupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        lobby = ui.CreateCanvas("Lobby");
        // The panel is moved off-centre on purpose: a move that ignored the parent's position
        // would then show up as a shift on the screen.
        panel = UiDriver::CreateElement("Panel", lobby->transform(), {900, 1400}, {40, -60});
        // The child count is read before the new child exists, so the heights are 400, 200, 0,
        // -200 and -400. A and B sit between other children, which makes a wrong sibling index
        // visible after restoring.
        for (const char* name : {"X0", "A", "X1", "B", "X2"}) {
            Engine::GameObject* child =
                UiDriver::CreateElement(name, panel->transform(), {300, 200},
                                        {-100, 400.f - 200.f * panel->transform()->childCount()});
            child->AddComponent<Engine::Image>();
        }
        badge = UiDriver::CreateElement("Badge", lobby->transform(), {120, 80});
        auto* badgeRect = UiDriver::Rect(badge);
        // The badge hangs in the top right corner with a scale of 1.5, so its 120 x 80 shows as
        // 180 x 120. On the 1080 x 1920 screen it spans x from 870 to 1050 and y from 1755 to
        // 1875. Corner anchors, an edge pivot and a scale together test the conversion harder than
        // a centred element would.
        badgeRect->SetAnchors({1, 1}, {1, 1});
        badgeRect->SetPivot({1, 1});
        badgeRect->SetAnchoredPosition({-30, -45});
        badgeRect->SetLocalScale({1.5f, 1.5f, 1});
        badge->AddComponent<Engine::Image>();
        run.Step();
    }

    // Looks only under the panel, so tests fetch a child before applying the blur, while it is
    // still there.
    Engine::GameObject* Child(const char* name) const { return panel->transform()->Find(name)->gameObject(); }

    // The default template builds the full set-up; tests of failures pass an empty or bare one
    // instead. The instance is created under the controller's own object.
    UIBlurSystemController* MakeController(Engine::Template setUp = VEDErire::MakeUIBlurSystemTemplate()) {
        Engine::GameObject* go = Engine::GameObject::Create("Blur");
        auto* controller = go->AddComponent<UIBlurSystemController>();
        controller->blurSystemPrefab = std::move(setUp);
        controller->blurSystemParent = go->transform();
        return controller;
    }

    Tests::FrameRunner run;
    UiDriver ui{run};
    Engine::Canvas* lobby = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::GameObject* badge = nullptr;
};

TEST_F(UIBlurGroupsTest, ASharpElementOverTheLeftHalfIsStretchedOverTheLeftHalfOfTheTopCanvas) {
    // 540 wide and the screen's height, placed off-centre inside a moved panel.
    Engine::GameObject* sharp = UiDriver::CreateElement("Sharp", panel->transform(), {540, 1920});
    // The panel's centre is at (540 + 40, 960 - 60) = (580, 900). Adding (-310, 60) puts the
    // element's centre at (270, 960), so with its 540 x 1920 size it covers x from 0 to 540 over
    // the full height.
    UiDriver::Rect(sharp)->SetAnchoredPosition({-270 - 40, 60});
    ExpectSameRect(Engine::RectTransformUtility::ScreenRect(UiDriver::Rect(sharp)), {0, 0, 540, 1920});
    Engine::Canvas* top = ui.CreateCanvas("Top", 5);
    auto* groups = Engine::GameObject::Create("Groups")->AddComponent<UIBlurGroups>();
    groups->topCanvas = top;
    groups->objectsToExclude->emplace_back(sharp);

    groups->Apply();
    auto* rect = UiDriver::Rect(sharp);
    EXPECT_EQ(rect->parent(), top->transform());
    EXPECT_EQ(rect->anchorMin(), (Engine::Vector2{0, 0}));
    // The screen rectangle becomes a fraction of the top canvas: 540 / 1080 = 0.5 across and the
    // whole height. The anchors carry all of it, which is why the offsets are zero.
    EXPECT_EQ(rect->anchorMax(), (Engine::Vector2{0.5f, 1}));
    EXPECT_EQ(rect->offsetMin(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(rect->offsetMax(), (Engine::Vector2{0, 0}));
    ExpectSameRect(Engine::RectTransformUtility::ScreenRect(rect), {0, 0, 540, 1920});
}

TEST_F(UIBlurGroupsTest, ApplyingTwiceThenRestoringPutsEveryElementBackInItsFirstPlaceAndOrder) {
    Engine::GameObject* a = Child("A");
    Engine::GameObject* b = Child("B");
    // These must be taken before the blur is applied, as they are what the restored elements are
    // compared with.
    const Placement aBefore = PlacementOf(a), bBefore = PlacementOf(b), badgeBefore = PlacementOf(badge);
    UIBlurSystemController* controller = MakeController();
    controller->AddUIToBlur(a);
    controller->AddUIToExclude(b);
    controller->AddUIToExclude(badge);
    // The repeated badge and the null below are ignored, which leaves two sharp elements and one
    // blurred.
    controller->AddUIToExclude(badge);
    controller->AddUIToBlur(nullptr);
    EXPECT_EQ(controller->UIToExclude().size(), 2u);
    EXPECT_EQ(controller->UIToBlur().size(), 1u);

    // Only the blurred element is checked by its anchored position, because it is moved without
    // converting its values to the new canvas.
    const Engine::Vector2 aAnchored = UiDriver::Rect(a)->anchoredPosition();
    controller->ApplyBlur();
    Engine::GameObject* setUp = controller->BlurSystemInstance();
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(setUp->name(), UIBlurSystemController::INSTANCE_NAME);
    EXPECT_EQ(setUp->transform()->parent(), controller->transform());
    ASSERT_NE(controller->UICanvas(), nullptr);
    ASSERT_NE(controller->TopOverlayCanvas(), nullptr);
    EXPECT_NE(controller->MainCamera(), nullptr);
    EXPECT_NE(controller->UICamera(), nullptr);
    // The blurred element keeps its local values; the sharp ones keep their place on the screen.
    EXPECT_EQ(a->transform()->parent(), controller->UICanvas()->transform());
    EXPECT_EQ(UiDriver::Rect(a)->anchoredPosition(), aAnchored);
    EXPECT_EQ(b->transform()->parent(), controller->TopOverlayCanvas()->transform());
    EXPECT_EQ(badge->transform()->parent(), controller->TopOverlayCanvas()->transform());
    ExpectSameRect(Engine::RectTransformUtility::ScreenRect(UiDriver::Rect(b)), bBefore.screen);
    ExpectSameRect(Engine::RectTransformUtility::ScreenRect(UiDriver::Rect(badge)), badgeBefore.screen);
    // The badge's scale of 1.5 is absorbed by its new anchors: it still covers 180 x 120 on the
    // screen, now at scale one.
    EXPECT_EQ(UiDriver::Rect(badge)->localScale(), Engine::Vector3::One());

    // The groups' own start applies once more, and so does a second request: nothing moves.
    const Placement bApplied = PlacementOf(b);
    run.Step();
    controller->ApplyBlur();
    EXPECT_EQ(controller->BlurSystemInstance(), setUp);
    ExpectSamePlacement(PlacementOf(b), bApplied);

    controller->RestoreAndDestroy();
    ExpectSamePlacement(PlacementOf(a), aBefore);
    ExpectSamePlacement(PlacementOf(b), bBefore);
    ExpectSamePlacement(PlacementOf(badge), badgeBefore);
    std::vector<std::string> order;
    // A and B left the same parent, so their indices depend on each other when they return.
    // Reading all the names checks the resulting order of the whole panel.
    for (int i = 0; i < panel->transform()->childCount(); ++i)
        order.push_back(panel->transform()->GetChild(i)->gameObject()->name());
    EXPECT_EQ(order, (std::vector<std::string>{"X0", "A", "X1", "B", "X2"}));
    EXPECT_TRUE(controller->UIToBlur().empty());
    EXPECT_TRUE(controller->UIToExclude().empty());
    EXPECT_EQ(controller->BlurSystemInstance(), nullptr);
    // Destruction takes effect by the next frame, so the reference is tested after a step, whereas
    // the controller gives up its pointer at once.
    Engine::Ref<Engine::GameObject> gone(setUp);
    run.Step();
    EXPECT_FALSE(gone);
}

TEST_F(UIBlurGroupsTest, AnElementInBothGroupsIsRecordedOnceAndEndsSharp) {
    Engine::GameObject* b = Child("B");
    const Placement before = PlacementOf(b);
    // B goes into both groups, yet its place in the panel is what must be remembered. If a second
    // record were made on the way from one canvas to the other, restoring would not lead back to
    // the panel.
    UIBlurSystemController* controller = MakeController();
    controller->AddUIToBlur(b);
    controller->AddUIToExclude(b);
    controller->ApplyBlur();
    EXPECT_EQ(b->transform()->parent(), controller->TopOverlayCanvas()->transform());
    EXPECT_TRUE(controller->BlurGroups()->IsRecorded(b));
    run.Step();
    controller->RestoreAndDestroy();
    ExpectSamePlacement(PlacementOf(b), before);
}

TEST_F(UIBlurGroupsTest, WithoutKeepingThePlaceASharpElementFillsItsAnchorsInTheTopCanvas) {
    Engine::Canvas* top = ui.CreateCanvas("Top", 5);
    auto* groups = Engine::GameObject::Create("Groups")->AddComponent<UIBlurGroups>();
    groups->topCanvas = top;
    // With this off the screen rectangle is not converted: the element keeps its anchors and gets
    // zero offsets, zero position and scale one. The badge's anchors meet in a single point, so it
    // ends with no size in the corner; an element with stretched anchors would fill the area
    // between them.
    groups->keepVisualPositionOnMove = false;
    groups->objectsToExclude->emplace_back(badge);
    groups->Apply();
    auto* rect = UiDriver::Rect(badge);
    EXPECT_EQ(rect->parent(), top->transform());
    EXPECT_EQ(rect->anchorMin(), (Engine::Vector2{1, 1}));
    EXPECT_EQ(rect->anchorMax(), (Engine::Vector2{1, 1}));
    EXPECT_EQ(rect->localScale(), Engine::Vector3::One());
    EXPECT_EQ(rect->anchoredPosition3D(), Engine::Vector3{});
    EXPECT_EQ(rect->offsetMin(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(rect->offsetMax(), (Engine::Vector2{0, 0}));
}

TEST_F(UIBlurGroupsTest, ElementsThatCannotMoveAreSkippedWithAWarning) {
    Engine::Canvas* top = ui.CreateCanvas("Top", 5);
    // Two different reasons not to move: a plain object has no rectangle transform, while the
    // loose one has a rectangle but no canvas above it from which a screen place could be worked
    // out.
    Engine::GameObject* plain = Engine::GameObject::Create("PlainObject");
    Engine::GameObject* loose = Engine::GameObject::CreateUI("LooseRect");
    auto* groups = Engine::GameObject::Create("Groups")->AddComponent<UIBlurGroups>();
    groups->topCanvas = top;
    groups->objectsToExclude->emplace_back(plain);
    groups->objectsToExclude->emplace_back(loose);
    groups->objectsToBlur->emplace_back(plain);
    groups->Apply();
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "[UIBlurGroups] PlainObject"));
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "LooseRect is not under any Canvas"));
    EXPECT_EQ(plain->ParentObject(), nullptr);
    EXPECT_EQ(loose->ParentObject(), nullptr);
    EXPECT_FALSE(groups->IsRecorded(plain));
    // Restoring after skipped moves must leave the loose element alone, since there is no former
    // parent to return it to.
    groups->Restore();
    EXPECT_EQ(loose->ParentObject(), nullptr);

    // No top canvas, or the option off: nothing moves.
    groups->objectsToExclude->assign({Engine::Ref<Engine::GameObject>(badge)});
    // The top canvas is still assigned, so it is the option alone that stops the move; the warning
    // has one text for both causes.
    groups->moveExcludedUnderTopCanvas = false;
    groups->Apply();
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning,
                           "[UIBlurGroups] No TopCanvas assigned or the option is disabled."));
    EXPECT_EQ(badge->transform()->parent(), lobby->transform());
    EXPECT_FALSE(groups->IsRecorded(badge));
}

TEST_F(UIBlurGroupsTest, TheControllerReportsAMissingTemplateOrCanvasesAndASecondSetUp) {
    // With an empty template nothing can be created: the controller logs an error, has no instance
    // and leaves the badge in the lobby.
    UIBlurSystemController* none = MakeController(Engine::Template());
    none->AddUIToExclude(badge);
    none->ApplyBlur();
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "[UIBlurSystemController] No blur system template"));
    EXPECT_EQ(none->BlurSystemInstance(), nullptr);
    EXPECT_EQ(badge->transform()->parent(), lobby->transform());

    // This template is valid but builds nothing, so an instance exists without canvases. The
    // controller logs that as an error, and the groups then warn and keep the badge where it is.
    UIBlurSystemController* bare = MakeController(Engine::Template("Empty", [](Engine::GameObject&) {}));
    bare->AddUIToExclude(badge);
    bare->ApplyBlur();
    EXPECT_TRUE(
        run.Logged(Engine::LogType::Error, "[UIBlurSystemController] The blur system template is missing"));
    EXPECT_NE(bare->BlurSystemInstance(), nullptr);
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "[UIBlurGroups] No TopCanvas assigned"));
    EXPECT_EQ(badge->transform()->parent(), lobby->transform());
    // A second request while an instance exists is answered with a warning.
    bare->InitializeBlurSystem();
    EXPECT_TRUE(
        run.Logged(Engine::LogType::Warning, "[UIBlurSystemController] Blur system already instantiated."));
    bare->RestoreAndDestroy();
    run.Step();
}

TEST_F(UIBlurGroupsTest, ACanvasCameraIsItsOwnOrElseTheMainOne) {
    EXPECT_EQ(UIBlurGroups::GetCanvasCamera(nullptr), nullptr);
    // The lobby has no camera of its own to report, and null is the result even though a canvas is
    // given.
    EXPECT_EQ(UIBlurGroups::GetCanvasCamera(lobby), nullptr);

    Engine::GameObject* mainGo = Engine::GameObject::Create("Main Camera");
    // The fallback finds the main camera by this tag, so it must be set before the first lookup.
    mainGo->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    auto* main = mainGo->AddComponent<Engine::Camera>();
    Engine::Canvas* world = ui.CreateCanvas("World");
    world->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    // The canvas is drawn through a camera but has none assigned yet, so the main one is used.
    EXPECT_EQ(UIBlurGroups::GetCanvasCamera(world), main);
    auto* own = Engine::GameObject::Create("Own Camera")->AddComponent<Engine::Camera>();
    world->SetWorldCamera(own);
    EXPECT_EQ(UIBlurGroups::GetCanvasCamera(world), own);
    // Immediate destruction clears the canvas's reference without a frame in between, and the
    // lookup falls back to the main camera again.
    Engine::DestroyImmediate(own->gameObject());
    EXPECT_EQ(world->worldCamera(), nullptr);
    EXPECT_EQ(UIBlurGroups::GetCanvasCamera(world), main);
}

}  // namespace
