/*
 * Builds small trees of UI elements under a canvas, lets the layout run, and compares the
 * resulting rectangles and preferred sizes with numbers worked out by hand. The fixture gives each
 * test a canvas and two helpers, one that makes children and one that reads their rectangles back.
 * Changes to a group or its children show up only after a layout pass, so tests step the frame
 * runner, or force a rebuild, before they measure. Expected values follow from a canvas of 1080 by
 * 1920 units.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

// A game's own element, its layout interface behind another base: the toolkit must find that
// interface at the right place in every instance, whatever the instance's address.
class Tally {
public:
    // The virtual destructor and the field give this base storage of its own. On the usual ABIs
    // the ILayoutElement part of TallyElement therefore starts after it, at an offset that a cast
    // between bases has to add.
    virtual ~Tally() = default;
    int count = 0;
};
class TallyElement : public Behaviour, public Tally, public ILayoutElement {
public:
    // Only the height is overridden, so a row's width in the group does not come from this class.
    float preferredHeight() const override { return height; }
    float height = 0;
};

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override { canvas = ui.CreateCanvas(); }
    // Rectangles of the children relative to the parent's top-left corner, y growing downward.
    static std::vector<Rect> ChildRects(GameObject* parent) {
        // Both rectangles are measured from their own pivots, and localPosition links the two.
        // With centred pivots, a 400x600 parent has its left edge at -200 and its top at 300. A
        // 370x100 child at local (-5, 220) then gives x = -5 - 185 + 200 = 10 and y = 300 - (220 +
        // 50) = 30.
        RectTransform* p = UiDriver::Rect(parent);
        Rect pr = p->rect();
        std::vector<Rect> out;
        for (int i = 0; i < p->childCount(); ++i) {
            // Each child must have a RectTransform, because the result of the cast is used
            // straight away. The output keeps child order and includes children that the layout
            // ignores, so indices match the order of creation.
            auto* c = dynamic_cast<RectTransform*>(p->GetChild(i));
            Rect r = c->rect();
            Vector3 lp = c->localPosition();
            out.push_back({lp.x + r.x - pr.x, pr.yMax() - (lp.y + r.yMax()), r.width, r.height});
        }
        return out;
    }
    GameObject* Child(GameObject* parent, const std::string& name, Vector2 size, float preferredHeight = -1,
                      float flexibleWidth = -1) {
        GameObject* go = UiDriver::CreateElement(name, parent->transform(), size);
        // A negative value stands for "not given". With both left at -1 no LayoutElement is added,
        // which lets a caller add and set up its own on the returned object.
        if (preferredHeight >= 0 || flexibleWidth >= 0) {
            auto* le = go->AddComponent<LayoutElement>();
            le->SetPreferredHeight(preferredHeight);
            le->SetFlexibleWidth(flexibleWidth);
        }
        return go;
    }

    // Must stay declared before ui: members are initialised in declaration order, and ui is
    // constructed from the runner.
    Tests::FrameRunner runner;
    UiDriver ui{runner};
    Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingSpacingAndControlledWidths) {
    GameObject* list = UiDriver::CreateElement("List", canvas->transform(), {400, 600});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the results show: the width is 400 - 10 - 20 = 370
    // and the first row starts at y = 30.
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    // With expansion off, rows get exactly their preferred heights. The stack takes 210 of the 530
    // available, and the other 320 stay empty below C.
    group->SetChildForceExpandHeight(false);
    Child(list, "A", {50, 50}, 100);
    Child(list, "B", {50, 50}, 60);
    GameObject* skipped = Child(list, "Badge", {30, 30});
    // The badge still occupies index 2 in ChildRects but takes no height and no spacing: C starts
    // at 135 + 60 + 5 = 200, as if it followed B directly.
    skipped->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Child(list, "C", {50, 50}, 40);
    runner.Step();
    auto rects = ChildRects(list);
    EXPECT_EQ(rects[0], (Rect{10, 30, 370, 100}));
    EXPECT_EQ(rects[1], (Rect{10, 135, 370, 60}));
    EXPECT_EQ(rects[3], (Rect{10, 200, 370, 40}));
    EXPECT_EQ(rects[2].width, 30);  // left alone
    EXPECT_FLOAT_EQ(group->preferredHeight(), 30 + 100 + 5 + 60 + 5 + 40 + 40);

    // Without controlling heights, children keep the heights they have and the alignment centres
    // the stack: 100 + 5 + 60 + 5 + 40 = 210 in the 530 between the paddings.
    group->SetChildControlHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    // Lays the list out at once, without a frame. The heights that the children keep are the 100,
    // 60 and 40 from the first pass, not the 50 they were created with.
    LayoutRebuilder::ForceRebuildLayoutImmediate(UiDriver::Rect(list));
    rects = ChildRects(list);
    // The stack starts at 30 + 160 = 190. C lies 100 + 5 + 60 + 5 = 170 further down, at 360.
    EXPECT_FLOAT_EQ(rects[0].y, 30 + (530 - 210) / 2.f);
    EXPECT_FLOAT_EQ(rects[3].y, 30 + (530 - 210) / 2.f + 170);
}

TEST_F(LayoutTest, ElementsOfOneTypeReportTheirOwnSizesThroughAnyBase) {
    GameObject* list = UiDriver::CreateElement("List", canvas->transform(), {400, 600});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    // The three heights differ so that mixed-up instances show: a lookup that reused the first
    // row's interface pointer would report 70 for each row.
    for (float height : {70.f, 20.f, 45.f}) {
        GameObject* row = UiDriver::CreateElement("Row", list->transform(), {50, 50});
        row->AddComponent<Image>();  // another type classified before it on the same object
        row->AddComponent<TallyElement>()->height = height;
    }
    runner.Step();
    auto rects = ChildRects(list);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_FLOAT_EQ(rects[0].height, 70);
    EXPECT_FLOAT_EQ(rects[1].height, 20);
    EXPECT_FLOAT_EQ(rects[2].height, 45);
    // No spacing was set, so the third row starts right after the first two, at 70 + 20 = 90.
    EXPECT_FLOAT_EQ(rects[2].y, 90);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareWidthByFlexibility) {
    GameObject* bar = UiDriver::CreateElement("Bar", canvas->transform(), {1000, 100});
    auto* group = bar->AddComponent<HorizontalLayoutGroup>();
    // Only width expansion is turned off. The heights still come out as the bar's full 100, even
    // for the child created 80 high.
    group->SetChildForceExpandWidth(false);
    group->SetSpacing(10);
    Child(bar, "Fixed", {200, 80})->AddComponent<LayoutElement>()->SetPreferredWidth(200);
    Child(bar, "One", {0, 0}, -1, 1);
    Child(bar, "Three", {0, 0}, -1, 3);
    runner.Step();
    auto rects = ChildRects(bar);
    // 1000 - 200 - 2 * 10 = 780 spare, shared 1:3.
    EXPECT_EQ(rects[0], (Rect{0, 0, 200, 100}));
    // A quarter of 780 is 195, and x is 200 + 10 = 210. The last child starts at 210 + 195 + 10 =
    // 415 and its 585 end exactly at 1000.
    EXPECT_EQ(rects[1], (Rect{210, 0, 195, 100}));
    EXPECT_EQ(rects[2], (Rect{415, 0, 585, 100}));
    group->SetReverseArrangement(true);
    runner.Step();
    // Reversing changes the placement, not the child order, so index 0 is still the fixed child.
    // It now lies last, at 1000 - 200 = 800.
    EXPECT_EQ(ChildRects(bar)[0].x, 800);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCornerWithAFixedColumnCount) {
    GameObject* grid = UiDriver::CreateElement("Grid", canvas->transform(), {500, 500});
    auto* group = grid->AddComponent<GridLayoutGroup>();
    group->SetCellSize({100, 50});
    group->SetSpacing({10, 20});
    group->SetPadding({5, 0, 7, 0});
    group->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    group->SetConstraintCount(3);
    // Five cells in three columns make one full row and one of two. The 1x1 size given here is
    // replaced by the group's cell size.
    for (int i = 0; i < 5; ++i) Child(grid, "Cell" + std::to_string(i), {1, 1});
    runner.Step();
    auto rects = ChildRects(grid);
    EXPECT_EQ(rects[0], (Rect{5, 7, 100, 50}));
    // The third column starts at 5 + 2 * (100 + 10) = 225. The fourth cell wraps to the second
    // row, at y = 7 + 50 + 20 = 77.
    EXPECT_EQ(rects[2], (Rect{225, 7, 100, 50}));
    EXPECT_EQ(rects[3], (Rect{5, 77, 100, 50}));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 7 + 50 + 20 + 50);
    EXPECT_FLOAT_EQ(group->preferredWidth(), 5 + 3 * 110 - 10);

    group->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    runner.Step();
    // The first cell takes the place the third had. The block of columns itself does not move to
    // the right edge of the 500 wide grid.
    EXPECT_EQ(ChildRects(grid)[0].x, 225);
}

TEST_F(LayoutTest, ContentSizeFitterAndAspectRatioFitter) {
    GameObject* list = UiDriver::CreateElement("Content", canvas->transform(), {300, 10});
    list->AddComponent<VerticalLayoutGroup>()->SetSpacing(10);
    // The fitter sizes the object it sits on from the preferred height that the group on the same
    // object reports, so the initial height of 10 gives way to 350.
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) Child(list, "Row" + std::to_string(i), {300, 10}, 80);
    runner.Step();
    EXPECT_FLOAT_EQ(UiDriver::Rect(list)->rect().height, 4 * 80 + 3 * 10);

    GameObject* photo = UiDriver::CreateElement("Photo", canvas->transform(), {400, 400});
    auto* aspect = photo->AddComponent<AspectRatioFitter>();
    // The ratio is width over height: a width of 400 gives a height of 200.
    aspect->SetAspectRatio(2);
    aspect->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    runner.Step();
    EXPECT_FLOAT_EQ(UiDriver::Rect(photo)->rect().height, 200);
    aspect->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    runner.Step();
    // The 1080x1920 canvas limits the width here: 1080 / 2 = 540 high. Enveloping takes the full
    // height instead, 1920 * 2 = 3840 wide. The negative origins come from the centred pivot.
    EXPECT_EQ(UiDriver::Rect(photo)->rect(), (Rect{-540, -270, 1080, 540}));
    aspect->SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    runner.Step();
    EXPECT_EQ(UiDriver::Rect(photo)->rect(), (Rect{-1920, -960, 3840, 1920}));
}

TEST_F(LayoutTest, TextAndImagesReportPreferredSizesToTheirGroup) {
    GameObject* row = UiDriver::CreateElement("Row", canvas->transform(), {1000, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    // Neither child gets a LayoutElement, so the widths must come from the Image and the Text
    // themselves and replace the 10 given here.
    GameObject* icon = Child(row, "Icon", {10, 10});
    icon->AddComponent<Image>()->SetSprite(Sprite::Create("coin", {64, 48}));
    GameObject* label = Child(row, "Label", {10, 10});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("1,250");
    runner.Step();
    auto rects = ChildRects(row);
    EXPECT_EQ(rects[0].width, 64);
    EXPECT_NEAR(rects[1].width, text->preferredWidth(), 1e-3);
    EXPECT_EQ(rects[1].x, 64);
    text->SetText("1,250,000");
    // Changing the text is enough to have the group lay out again on the next frame; no rebuild is
    // requested here.
    runner.Step();
    EXPECT_GT(ChildRects(row)[1].width, rects[1].width);
}

}  // namespace
