/*
 * Covers the layout helpers: copying and stretching rectangles, sizing a container to its
 * children, and fitting the spacing of a list to the height of the canvas. Each test builds real
 * elements under a canvas owned by the fixture, lets the component act, and compares the resulting
 * rectangle or spacing with numbers worked out by hand. Some components act when they are enabled
 * and others as frames pass, so the order of adding, enabling and stepping is part of each set-up.
 * The names of the text styles are checked here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Log.h"
#include "Code/Core/RewardRecords.h"
#include "Code/UI/Utilities/AdjustLayoutContentHeight.h"
#include "Code/UI/Utilities/DynamicSizeAdjuster.h"
#include "Code/UI/Utilities/GlobalMethods.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Engine::RectTransform;
using Engine::Vector2;
using Tests::UiDriver;

namespace {

class LayoutUtilitiesTest : public ::testing::Test {
protected:
    Tests::FrameRunner run;
    UiDriver ui{run};
    Engine::Canvas* canvas = ui.CreateCanvas();
};

TEST_F(LayoutUtilitiesTest, AnEmptyContainerFillsItsParentExactly) {
    // The panel sits off centre with unequal sides, so a child that merely kept default values
    // would not match it.
    Engine::GameObject* panel = UiDriver::CreateElement("Panel", canvas->transform(), {300, 200}, {50, -40});
    Engine::GameObject* empty = UIUtilities::GetEmptySceneObject(UiDriver::Rect(panel));
    RectTransform* rect = UiDriver::Rect(empty);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->parent(), panel->transform());
    EXPECT_EQ(rect->anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect->anchorMax(), (Vector2{1, 1}));
    // With anchors at the parent's corners the size delta is added to the parent's size, so zero
    // means exactly as large.
    EXPECT_EQ(rect->sizeDelta(), (Vector2{0, 0}));
    EXPECT_EQ(rect->localScale(), Engine::Vector3::One());
    EXPECT_EQ(rect->rect().width, 300);
    EXPECT_EQ(rect->rect().height, 200);
    EXPECT_EQ(UiDriver::Centre(empty), UiDriver::Centre(panel));
}

TEST_F(LayoutUtilitiesTest, CopiedLayoutValuesPlaceTheTargetLikeTheSource) {
    Engine::GameObject* a = UiDriver::CreateElement("A", canvas->transform(), {120, 80}, {30, 60});
    RectTransform* source = UiDriver::Rect(a);
    // Anchors, pivot, scale and rotation are all moved away from their usual values, so a value
    // left out of the copy shows up as a difference.
    source->SetAnchors({0.2f, 0.1f}, {0.4f, 0.3f});
    source->SetPivot({0, 1});
    source->SetLocalScale({2, 2, 1});
    source->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 30));
    RectTransform* target = UiDriver::Rect(UiDriver::CreateElement("B", canvas->transform()));
    UIUtilities::CopyRectTransformProperties(source, target);
    EXPECT_EQ(target->anchorMin(), source->anchorMin());
    EXPECT_EQ(target->anchorMax(), source->anchorMax());
    EXPECT_EQ(target->anchoredPosition(), source->anchoredPosition());
    EXPECT_EQ(target->sizeDelta(), source->sizeDelta());
    EXPECT_EQ(target->pivot(), source->pivot());
    EXPECT_EQ(target->localScale(), source->localScale());
    EXPECT_EQ(target->localRotation(), source->localRotation());
    UIUtilities::CopyRectTransformProperties(nullptr, target);  // nothing to copy, nothing breaks
}

TEST_F(LayoutUtilitiesTest, MaterialsReachTheActiveImagesAndPicturesAreFoundByStatus) {
    Engine::GameObject* prize = UiDriver::CreateElement("Prize", canvas->transform());
    auto* own = prize->AddComponent<Engine::Image>();
    auto* child = UiDriver::CreateElement("Icon", prize->transform())->AddComponent<Engine::Image>();
    Engine::GameObject* hidden = UiDriver::CreateElement("Hidden", prize->transform());
    auto* off = hidden->AddComponent<Engine::Image>();
    // Switched off before the call: the material goes to the object's own image and to active
    // children, and this one must keep its empty material.
    hidden->SetActive(false);
    GeneralUtilities::AssignMaterialToSprites(prize, "Greyscale");
    EXPECT_EQ(own->material(), "Greyscale");
    EXPECT_EQ(child->material(), "Greyscale");
    EXPECT_EQ(off->material(), "");

    // Two entries share a status, and the first in the list wins. A status that is not found, or
    // an empty list, gives an empty string.
    const std::vector<ImgUrl> urls = {{"open", "a.png"}, {"redeemed", "b.png"}, {"redeemed", "c.png"}};
    EXPECT_EQ(GeneralUtilities::GetUrlByStatus("redeemed", urls), "b.png");
    EXPECT_EQ(GeneralUtilities::GetUrlByStatus("lost", urls), "");
    EXPECT_EQ(GeneralUtilities::GetUrlByStatus("open", {}), "");
}

TEST(StyleTypesTest, NamesAreTheTextStylesOwn) {
    // Styles are looked up by this text and not by the constant's identifier, and the two differ
    // in places, as here.
    EXPECT_STREQ(StyleTypes::START_PRIZE, "Star Prize");
    EXPECT_STREQ(StyleTypes::ZUVGAMER_LEVEL, "zUvGamer Level");
    EXPECT_STREQ(StyleTypes::BLOCKED_MATCH_TITLE, "Blocked Match Title");
    EXPECT_EQ(StyleTypes::START_TIMER, "Star Timer");
    EXPECT_EQ(StyleTypes::PROFILE_NORMAL, "Normal Profile Info");
    EXPECT_EQ(StyleTypes::BLUE_LEAGUE_BUTTON, "Blue League Button");
}

// A container with children of given sizes and places, some switched off.
struct ChildSpec {
    Vector2 size;
    float x = 0;
    bool active = true;
};

class DynamicSizeAdjusterTest : public LayoutUtilitiesTest {
protected:
    // The box starts at 10 by 10 inside a parent 1000 wide, so any expected size has to come from
    // the adjuster.
    Engine::GameObject* Container(const std::vector<ChildSpec>& children) {
        Engine::GameObject* parent = UiDriver::CreateElement("Parent", canvas->transform(), {1000, 800});
        Engine::GameObject* box = UiDriver::CreateElement("Box", parent->transform(), {10, 10});
        for (const ChildSpec& c : children) {
            Engine::GameObject* child = UiDriver::CreateElement("Child", box->transform(), c.size, {c.x, 0});
            child->SetActive(c.active);
        }
        return box;
    }
};

TEST_F(DynamicSizeAdjusterTest, TheSizeIsTheChildrenWithTheLayoutGroupsInsetsAndSpacing) {
    struct Case {
        const char* name;
        int group;  // 0 none, 1 vertical, 2 horizontal
        std::vector<ChildSpec> children;
        Vector2 size;
    };
    const Engine::RectOffset padding{10, 20, 5, 15};  // left, right, top, bottom
    // Plain: right edges are 30 + 100 and 90 + 80, so 170 wins, and the heights give 50 + 40.
    // Vertical: 100 + 10 + 20 wide, with two gaps of 8 in the height. Horizontal: the widest
    // child, not the sum, plus insets and one gap, 100 + 30 + 8. Inactive children count for
    // nothing, and without active ones no spacing is added.
    const std::vector<Case> cases = {
        {"plain: widest right edge, summed heights",
         0,
         {{{100, 50}, 30}, {{80, 40}, 90}, {{500, 70}, 0, false}},
         {170, 90}},
        {"vertical: insets and spacing between",
         1,
         {{{100, 50}}, {{80, 40}}, {{60, 30}}},
         {130, 5 + 15 + 120 + 16}},
        {"horizontal: spacing across, heights still summed", 2, {{{100, 50}}, {{80, 40}}}, {138, 90 + 20}},
        {"no active child: only the insets", 1, {{{100, 50}, 0, false}}, {30, 20}},
        {"no child at all", 2, {}, {30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* box = Container(c.children);
        if (c.group == 1) {
            auto* v = box->AddComponent<Engine::VerticalLayoutGroup>();
            v->SetPadding(padding);
            v->SetSpacing(8);
        } else if (c.group == 2) {
            auto* h = box->AddComponent<Engine::HorizontalLayoutGroup>();
            h->SetPadding(padding);
            h->SetSpacing(8);
        }
        auto* adjuster = box->AddComponent<DynamicSizeAdjuster>();
        adjuster->AdjustSize();
        // The box's own width cancels out: for 170 it is 85 + 415, so half of the parent's 1000
        // comes out for every case.
        EXPECT_EQ(UiDriver::Rect(box)->sizeDelta(), c.size);
        // Centred on the parent's width: x = own / 2 + (parent - own) / 2.
        EXPECT_FLOAT_EQ(UiDriver::Rect(box)->anchoredPosition().x, 500);
        // Removes the whole parent, and the step lets the destruction take effect before the next
        // case is built.
        Engine::Destroy(box->transform()->parent()->gameObject());
        run.Step();
    }
}

TEST_F(DynamicSizeAdjusterTest, ItFollowsChildrenComingGoingAndSwitching) {
    Engine::GameObject* box = Container({{{100, 50}}});
    auto* adjuster = box->AddComponent<DynamicSizeAdjuster>();
    // From here on nobody calls AdjustSize; the component has to notice each change within a
    // frame.
    run.Step();
    Engine::GameObject* second = UiDriver::CreateElement("Second", box->transform(), {40, 30});
    run.Step();
    // The second child is narrower, so the width stays at 100 while the heights add up to 50 + 30.
    EXPECT_EQ(UiDriver::Rect(box)->sizeDelta(), (Vector2{100, 80}));
    second->SetActive(false);
    run.Step();
    EXPECT_EQ(UiDriver::Rect(box)->sizeDelta(), (Vector2{100, 50}));
    // The child was already inactive and did not count, so removing it must leave the size alone.
    Engine::Destroy(second);
    run.Steps(2);
    EXPECT_EQ(UiDriver::Rect(box)->sizeDelta(), (Vector2{100, 50}));
    EXPECT_NE(adjuster, nullptr);
}

TEST_F(DynamicSizeAdjusterTest, WithoutARectangleParentItIsLoggedAndLeftInPlace) {
    // Made without a layout rectangle, unlike the box below it, so there is no parent width to
    // centre on.
    Engine::GameObject* holder = Engine::GameObject::Create("Plain");
    Engine::GameObject* box = Engine::GameObject::CreateUI("Box", holder->transform());
    UiDriver::Rect(box)->SetAnchoredPosition({7, 9});
    auto* adjuster = box->AddComponent<DynamicSizeAdjuster>();
    ErrorMonitorConfig debug{true, "debug"};  // the platform's log reaches the console
    Log::SetConfigSource([&] { return &debug; });
    adjuster->AlignToCenterX();
    // The source captures a local by reference, so it has to be taken away before the test
    // returns.
    Log::SetConfigSource({});
    EXPECT_EQ(UiDriver::Rect(box)->anchoredPosition(), (Vector2{7, 9}));
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "no parent with a layout rectangle"));
}

class AdjustLayoutContentHeightTest : public LayoutUtilitiesTest {
protected:
    // A list of n children of a height under a canvas of the given height, enabled last.
    float SpacingAfter(int children, float childHeight, float spacing, float canvasHeight, float offset,
                       float minimum = 25) {
        // The canvas takes its height from the screen. The forced update applies the new
        // resolution now, before the adjuster reads it.
        Engine::Screen::SetResolution(1080, static_cast<int>(canvasHeight));
        Engine::Canvas::ForceUpdateCanvases();
        Engine::GameObject* list = UiDriver::CreateElement("List", canvas->transform(), {600, 100});
        for (int i = 0; i < children; ++i)
            UiDriver::CreateElement("Item", list->transform(), {600, childHeight});
        auto* layout = list->AddComponent<Engine::VerticalLayoutGroup>();
        layout->SetSpacing(spacing);
        // Adding the component to an active object would run it straight away with default values.
        // The list is switched off until both fields are set.
        list->SetActive(false);
        auto* adjust = list->AddComponent<AdjustLayoutContentHeight>();
        adjust->m_offset = offset;
        adjust->m_minimumSpacing = minimum;
        list->SetActive(true);
        // Enabling does the whole adjustment, so the result can be read without stepping a frame.
        const float result = layout->spacing();
        Engine::Destroy(list);
        run.Step();
        return result;
    }
};

TEST_F(AdjustLayoutContentHeightTest, TheSpacingSettlesOnTheThirdTurnOrAtTheMinimum) {
    struct Case {
        const char* name;
        int children;
        float height, spacing, canvasHeight, offset;
        float expected;
    };
    // Available is the canvas height less the offset, and content is children x (height +
    // spacing), with a gap counted for the last child too. Four children at 167 take 1468 and at
    // 168 take 1472, so 1470 is never met exactly and the spacing would swing between the two for
    // ever; the third change of direction ends it.
    const std::vector<Case> cases = {
        // Available 1470: grows to 168, then 167, 168, 167 (three turns) and stays.
        {"grows, then turns three times", 4, 200, 20, 1920, 450, 167},
        // Available 1400 = 800 + 4 x 150: stops on the equality.
        {"stops when it fits exactly", 4, 200, 20, 1850, 450, 150},
        // Content 800 + 4 x 60 = 1040 > 520: shrinks to 24, below the minimum, which it takes.
        {"never below the minimum", 4, 200, 60, 970, 450, 25},
        // A first shrinking step is a turn: 1472 > 1470 shrinks to 167 (1), 168 (2), 167 (3).
        {"shrinking first counts", 4, 200, 168, 1920, 450, 167},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpacingAfter(c.children, c.height, c.spacing, c.canvasHeight, c.offset), c.expected);
    }
}

TEST_F(AdjustLayoutContentHeightTest, ANoChildListKeepsItsSpacingInsteadOfGrowingForever) {
    // Without children the content stays at zero whatever the spacing, so no amount of growing
    // would fill the canvas. The spacing is left as it was, and even the minimum of 25 is not
    // applied to the 20.
    EXPECT_EQ(SpacingAfter(0, 200, 20, 1920, 450), 20);
    // Children that are all switched off count as none.
    Engine::GameObject* list = UiDriver::CreateElement("List", canvas->transform(), {600, 100});
    UiDriver::CreateElement("Off", list->transform(), {600, 200})->SetActive(false);
    auto* layout = list->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(33);
    // Added to an active list, the component runs at once, so no frame is needed before the check.
    list->AddComponent<AdjustLayoutContentHeight>();
    EXPECT_EQ(layout->spacing(), 33);
}

}  // namespace
