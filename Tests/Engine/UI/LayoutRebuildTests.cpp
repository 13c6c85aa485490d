/*
 * Compares what a frame's own layout pass leaves after a change with what a forced rebuild from
 * the canvas down gives, rectangle by rectangle. Two hand-built screens are settled for three
 * frames, changed in one way from a table, stepped and read with Snapshot; FullLayout then
 * rebuilds and reads again. The frame's result must be read before the rebuild, which writes to
 * the same rectangles. A counting component checks the cost: that parts a change does not reach
 * are not laid out again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

// One small screen with every kind of layout the toolkit has: a fitted vertical list of
// horizontal rows (an image, a label, an element with a preferred width, a hidden row), a grid, a
// plain frame holding a group of its own, and an aspect-fitted photo.
struct TestScreen {
    // Plain pointers into the scene, kept so that a case can reach what it changes. Some cases
    // destroy the object behind one of them, so once a change has run the parameterised test goes
    // on with the canvas alone.
    Canvas* canvas = nullptr;
    GameObject *list = nullptr, *rowA = nullptr, *rowB = nullptr, *hidden = nullptr;
    GameObject *icon = nullptr, *label = nullptr, *badge = nullptr, *chip = nullptr;
    GameObject *grid = nullptr, *frame = nullptr, *inner = nullptr, *photo = nullptr;
    VerticalLayoutGroup* listGroup = nullptr;
    HorizontalLayoutGroup *rowAGroup = nullptr, *rowBGroup = nullptr, *innerGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    GridLayoutGroup* gridGroup = nullptr;
    LayoutElement* badgeElement = nullptr;
    Image* iconImage = nullptr;
    Text* text = nullptr;
    AspectRatioFitter* aspect = nullptr;

    explicit TestScreen(UiDriver& ui) {
        canvas = ui.CreateCanvas();
        Transform* root = canvas->transform();
        list = UiDriver::CreateElement("List", root, {600, 10}, {-100, 300});
        listGroup = list->AddComponent<VerticalLayoutGroup>();
        listGroup->SetSpacing(6);
        listGroup->SetPadding({4, 4, 8, 8});
        // Without forced expansion the rows keep the heights they ask for, and the fitter below
        // can size the list to their sum with spacing and padding.
        listGroup->SetChildForceExpandHeight(false);
        fitter = list->AddComponent<ContentSizeFitter>();
        // From here on the list's height of 10 is a placeholder that the layout replaces, while
        // its width of 600 stays as set.
        fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

        rowA = UiDriver::CreateElement("RowA", list->transform(), {10, 10});
        rowAGroup = rowA->AddComponent<HorizontalLayoutGroup>();
        rowAGroup->SetChildForceExpandWidth(false);
        rowAGroup->SetSpacing(3);
        icon = UiDriver::CreateElement("Icon", rowA->transform(), {10, 10});
        iconImage = icon->AddComponent<Image>();
        iconImage->SetSprite(Sprite::Create("coin", {48, 40}));
        label = UiDriver::CreateElement("Label", rowA->transform(), {10, 10});
        text = label->AddComponent<Text>();
        text->SetFontSize(30);
        text->SetText("Player one wins 1,250 coins");
        badge = UiDriver::CreateElement("Badge", rowA->transform(), {10, 10});
        badgeElement = badge->AddComponent<LayoutElement>();
        // The badge asks for 90 and, being flexible, takes what width the row has left over, since
        // the row does not force its children to expand.
        badgeElement->SetPreferredWidth(90);
        badgeElement->SetFlexibleWidth(1);

        rowB = UiDriver::CreateElement("RowB", list->transform(), {10, 10});
        rowBGroup = rowB->AddComponent<HorizontalLayoutGroup>();
        // Makes a child's scale count towards its width in this row; the case that scales the chip
        // depends on it.
        rowBGroup->SetChildScaleWidth(true);
        rowBGroup->SetChildForceExpandWidth(false);
        chip = UiDriver::CreateElement("Chip", rowB->transform(), {10, 10});
        // At rest the chip is 70 wide, which the test of the forced update reads back.
        chip->AddComponent<LayoutElement>()->SetPreferredWidth(70);
        UiDriver::CreateElement("Chip2", rowB->transform(), {10, 10})
            ->AddComponent<LayoutElement>()
            ->SetPreferredHeight(44);
        hidden = UiDriver::CreateElement("Hidden", list->transform(), {10, 10});
        hidden->AddComponent<LayoutElement>()->SetPreferredHeight(120);
        // Turned off, the row takes no part in the layout. Its height of 120 starts to count when
        // a case activates it.
        hidden->SetActive(false);

        grid = UiDriver::CreateElement("Grid", root, {330, 300}, {200, -400});
        gridGroup = grid->AddComponent<GridLayoutGroup>();
        // Three cells fit across the 330: 3 x 100 + 2 x 10 = 320, while four would need 430. The
        // five cells therefore stand as three and two.
        gridGroup->SetCellSize({100, 60});
        gridGroup->SetSpacing({10, 5});
        for (int i = 0; i < 5; ++i) UiDriver::CreateElement("Cell" + std::to_string(i), grid->transform());

        // Once the anchors are stretched over the parent, a negative size is an inset: the frame
        // is 200 narrower and 1200 lower than the canvas, so a new screen size reaches it and the
        // group inside.
        frame = UiDriver::CreateElement("Frame", root, {-200, -1200});
        UiDriver::Rect(frame)->SetAnchors({0, 0}, {1, 1});
        inner = UiDriver::CreateElement("Inner", frame->transform(), {-20, -20});
        UiDriver::Rect(inner)->SetAnchors({0, 0}, {1, 1});
        innerGroup = inner->AddComponent<HorizontalLayoutGroup>();
        // The flexible widths 1, 2 and 3 ask for a sixth, a third and a half of the spare width,
        // so the slots differ from one another.
        for (int i = 0; i < 3; ++i)
            UiDriver::CreateElement("Slot" + std::to_string(i), inner->transform())
                ->AddComponent<LayoutElement>()
                ->SetFlexibleWidth(static_cast<float>(i + 1));
        photo = UiDriver::CreateElement("Photo", frame->transform(), {200, 100});
        aspect = photo->AddComponent<AspectRatioFitter>();
        aspect->SetAspectRatio(1.5f);
        // The width of 200 stays and the height becomes 200 / 1.5 = 133.3 in place of the 100
        // given above.
        aspect->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    }
};

// Everything a layout and a sync decide about every rectangle under a root, inactive ones too.
struct RectState {
    // Names from the canvas down, so a failed comparison tells which rectangle differs, and an
    // object moved to another parent compares as different.
    std::string path;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector3 localPosition;
    Rect rect;
    // In world space, so a wrong position or scale higher up shows here even where the local
    // values agree.
    std::array<Vector3, 4> corners;
    // Compares the floats exactly, without a tolerance: the frame's pass has to arrive at the very
    // values of the whole layout.
    bool operator==(const RectState&) const = default;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of RectState.
// It prints a selection: two states that read the same in a failure may still differ in anchors,
// pivot, corners or local z.
void PrintTo(const RectState& s, std::ostream* os) {
    *os << s.path << " size " << s.sizeDelta.x << "x" << s.sizeDelta.y << " at " << s.anchoredPosition.x
        << "," << s.anchoredPosition.y << " rect " << s.rect.x << "," << s.rect.y << " " << s.rect.width
        << "x" << s.rect.height << " local " << s.localPosition.x << "," << s.localPosition.y;
}

// Writes a parent before its children and the children in sibling order, so a new order alone
// makes two snapshots differ. There is no test for active objects, which is how hidden ones get
// in. A child without a RectTransform is passed over together with what lies under it.
void Snap(RectTransform* rt, const std::string& path, std::vector<RectState>& out) {
    out.push_back({path, rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->sizeDelta(),
                   rt->anchoredPosition(), rt->localPosition(), rt->rect(), rt->GetWorldCorners()});
    for (int i = 0; i < rt->childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(rt->GetChild(i)))
            Snap(child, path + "/" + child->gameObject()->name(), out);
}

std::vector<RectState> Snapshot(Canvas* canvas) {
    std::vector<RectState> out;
    // The root is called Canvas whatever the object's own name, so the paths of both screens start
    // alike.
    Snap(UiDriver::Rect(canvas->gameObject()), "Canvas", out);
    return out;
}

// What laying out the whole tree gives: every position brought in line and every controller run.
std::vector<RectState> FullLayout(Canvas* canvas) {
    RectTransform* root = UiDriver::Rect(canvas->gameObject());
    // Positions come first, so that the rebuild works on rectangles that already reflect their
    // parents. Both calls change the live tree: what the frame's pass left is gone afterwards.
    root->ForceUpdateRectTransforms();
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    return Snapshot(canvas);
}

struct Case {
    const char* name;
    std::function<void(TestScreen&)> change;
    // When true, the test also demands that the whole layout differs from the one before, which
    // catches a change that never reached the layout. When false that check is dropped; it does
    // not demand that things stay equal.
    bool movesSomething = true;  // false: the layout puts things back as they were
};

// The name becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores and wants each name once per suite. New cases have to keep to that.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// Without this GoogleTest would print the struct as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

RectTransform* R(GameObject* go) {
    return UiDriver::Rect(go);
}

// Each case runs on a newly built TestScreen, so the changes do not add up and their order in the
// table does not matter.
const Case CASES[] = {
    {"AnchorsOfAFrame",
     [](TestScreen& s) {
         R(s.frame)->SetAnchors({0.1f, 0}, {0.9f, 1});
     }},
    {"PivotOfARow",
     [](TestScreen& s) {
         R(s.rowA)->SetPivot({0, 0});
     }},
    {"SizeOfAFrame",
     [](TestScreen& s) {
         R(s.frame)->SetSizeDelta({-400, -1000});
     }},
    {"SizeOfTheListsParentSpace",
     [](TestScreen& s) {
         R(s.list)->SetSizeDelta({500, 10});
     }},
    {"PositionOfAPlacedChild",
     [](TestScreen& s) {
         // The label belongs to a row's group, which places its children itself: the value set
         // here is overwritten by the next layout.
         R(s.label)->SetAnchoredPosition({7, 9});
     },
     false},
    {"LocalPositionOfAPlacedChild",
     [](TestScreen& s) {
         R(s.icon)->SetLocalPosition({1, 2, 0});
     },
     false},
    {"PositionOfTheList",
     [](TestScreen& s) {
         // No group places the list, so unlike the label it keeps the position it is given.
         R(s.list)->SetAnchoredPosition({50, 60});
     }},
    {"ScaleOfAChildItsGroupScales",
     [](TestScreen& s) {
         // The row counts its children's scale, so a chip of 70 at scale 2 takes up 140 and the
         // one beside it moves.
         R(s.chip)->SetLocalScale({2, 2, 1});
     }},
    {"RotationOfAChild", [](TestScreen& s) { R(s.icon)->SetLocalRotation(Quaternion::Euler(0, 0, 30)); }},
    {"GroupSpacing", [](TestScreen& s) { s.rowAGroup->SetSpacing(20); }},
    {"GroupPadding",
     [](TestScreen& s) {
         s.listGroup->SetPadding({30, 0, 0, 12});
     }},
    {"GroupAlignment", [](TestScreen& s) { s.rowBGroup->SetChildAlignment(TextAnchor::LowerRight); }},
    {"GroupExpandsNoHeight", [](TestScreen& s) { s.rowAGroup->SetChildForceExpandHeight(false); }},
    {"GroupReversed", [](TestScreen& s) { s.innerGroup->SetReverseArrangement(true); }},
    {"GridCellSize",
     [](TestScreen& s) {
         s.gridGroup->SetCellSize({150, 40});
     }},
    {"GridConstraint",
     [](TestScreen& s) {
         // Four fixed columns in place of the three that fit: the five cells go from three and two
         // to four and one.
         s.gridGroup->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
         s.gridGroup->SetConstraintCount(4);
     }},
    {"ElementPreferredWidth", [](TestScreen& s) { s.badgeElement->SetPreferredWidth(200); }},
    {"ElementIgnoresTheLayout",
     [](TestScreen& s) { s.chip->GetComponent<LayoutElement>()->SetIgnoreLayout(true); }},
    {"ElementPriority",
     [](TestScreen& s) {
         // At priority -1 the element gives way to the image added next, so the chip's width comes
         // from the sprite's 33 and no longer from the 70.
         s.chip->GetComponent<LayoutElement>()->SetLayoutPriority(-1);
         s.chip->AddComponent<Image>()->SetSprite(Sprite::Create("star", {33, 33}));
     }},
    {"TextContent", [](TestScreen& s) { s.text->SetText("Player two"); }},
    {"TextFontSize", [](TestScreen& s) { s.text->SetFontSize(44); }},
    {"TextNoLongerWraps",
     [](TestScreen& s) {
         // The group has to give up the width first, or it would write over the 120 set next. With
         // the width fixed, switching to overflow changes the number of lines and so the height.
         s.rowAGroup->SetChildControlWidth(false);
         R(s.label)->SetSizeDelta({120, 10});
         s.text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
     }},
    {"ImageSprite",
     [](TestScreen& s) {
         s.iconImage->SetSprite(Sprite::Create("gem", {80, 64}));
     }},
    {"ImageSpriteRemoved", [](TestScreen& s) { s.iconImage->SetSprite(nullptr); }},
    {"ImageSlicedBorder",
     [](TestScreen& s) {
         Sprite sliced = Sprite::Create("panel", {60, 60});
         sliced.border = {10, 12, 14, 16};
         s.iconImage->SetSprite(sliced);
         s.iconImage->SetType(Image::Type::Sliced);
     }},
    {"ImageOverrideSprite",
     [](TestScreen& s) {
         Sprite pressed = Sprite::Create("pressed", {20, 90});
         s.iconImage->SetOverrideSprite(&pressed);
     }},
    {"DeactivateAChild", [](TestScreen& s) { s.icon->SetActive(false); }},
    {"DeactivateAPlainCell", [](TestScreen& s) { R(s.grid)->GetChild(1)->gameObject()->SetActive(false); }},
    {"ActivateAHiddenRow", [](TestScreen& s) { s.hidden->SetActive(true); }},
    {"DeactivateAndActivateAgain",
     [](TestScreen& s) {
         // Off and on within one frame: the row leaves the layout and joins it again before the
         // pass, which has to end with the same rectangles.
         s.rowA->SetActive(false);
         s.rowA->SetActive(true);
     },
     false},
    {"DisableAnElement", [](TestScreen& s) { s.badgeElement->SetEnabled(false); }},
    {"DisableARowsGroup", [](TestScreen& s) { s.rowAGroup->SetEnabled(false); }, false},
    {"DisableTheFitter", [](TestScreen& s) { s.fitter->SetEnabled(false); }, false},
    {"DisableTheTextThenChangeIt",
     [](TestScreen& s) {
         // A disabled text no longer asks for space, and setting new text on it must not bring it
         // back into the row.
         s.text->SetEnabled(false);
         s.text->SetText("not counted while disabled");
     }},
    {"EnableTheTextAfterAChange",
     [](TestScreen& s) {
         // The text changes while it is disabled, so enabling it is what has to bring the new size
         // into the layout.
         s.text->SetEnabled(false);
         s.text->SetText("a longer text that counts once it is back");
         s.text->SetEnabled(true);
     }},
    {"ReparentKeepingLocalValues", [](TestScreen& s) { R(s.label)->SetParent(R(s.rowB), false); }},
    {"ReparentKeepingTheWorldPosition", [](TestScreen& s) { R(s.label)->SetParent(R(s.rowB), true); }},
    {"ReparentIntoAPlainFrame", [](TestScreen& s) { R(s.rowB)->SetParent(R(s.frame), false); }},
    {"ReparentAStretchedGroup", [](TestScreen& s) { R(s.inner)->SetParent(s.canvas->transform(), false); }},
    {"ReparentUnderTheCanvas", [](TestScreen& s) { R(s.chip)->SetParent(s.canvas->transform(), false); }},
    {"AddAChild",
     [](TestScreen& s) {
         UiDriver::CreateElement("New", s.rowB->transform())->AddComponent<LayoutElement>()->SetMinWidth(55);
     }},
    {"AddARowUnderAnInactiveParent",
     [](TestScreen& s) {
         // The child is added while its parent is off. Turning the parent on afterwards has to
         // bring both into the layout.
         UiDriver::CreateElement("Late", s.hidden->transform(), {30, 30});
         s.hidden->SetActive(true);
     }},
    {"AddAPlainCell", [](TestScreen& s) { GameObject::CreateUI("Cell5", s.grid->transform()); }},
    {"DestroyAChild", [](TestScreen& s) { Destroy(s.badge); }},
    {"DestroyAPlainCell", [](TestScreen& s) { Destroy(R(s.grid)->GetChild(0)->gameObject()); }},
    {"DestroyAChildAtOnce", [](TestScreen& s) { DestroyImmediate(s.icon); }},
    {"AddAComponent", [](TestScreen& s) { s.icon->AddComponent<LayoutElement>()->SetPreferredWidth(150); }},
    {"DestroyAComponent", [](TestScreen& s) { Destroy(s.badgeElement); }},
    {"DestroyAGroup", [](TestScreen& s) { DestroyImmediate(s.rowBGroup); }, false},
    {"SiblingOrder", [](TestScreen& s) { R(s.label)->SetAsFirstSibling(); }},
    {"SiblingOrderOfRows", [](TestScreen& s) { R(s.rowB)->SetSiblingIndex(0); }},
    {"ScreenSize", [](TestScreen&) { Screen::SetResolution(900, 1500); }},
    {"ScaleFactor", [](TestScreen& s) { s.canvas->SetScaleFactor(2); }},
    {"ReferencePixelsPerUnit", [](TestScreen& s) { s.canvas->SetReferencePixelsPerUnit(50); }},
    {"FitterMode",
     [](TestScreen& s) { s.fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize); }},
    {"AspectRatio", [](TestScreen& s) { s.aspect->SetAspectRatio(0.5f); }},
    {"AspectFitsItsParent",
     [](TestScreen& s) { s.aspect->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent); }},
    {"AspectFittedPhotoMoved",
     [](TestScreen& s) {
         s.aspect->SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
         R(s.photo)->SetAnchoredPosition({40, 40});
     }},
    {"GroupAddedToAPlainFrame",
     [](TestScreen& s) { s.frame->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false); }},
};

class LayoutRebuildTest : public ::testing::TestWithParam<Case> {
protected:
    Tests::FrameRunner runner;
    UiDriver ui{runner};
};

// After a settled layout, one change and one frame give what laying out the whole tree gives.
TEST_P(LayoutRebuildTest, OneChangeComesOutAsAWholeLayout) {
    TestScreen screen(ui);
    // Sizes can depend on one another across frames, so the screen gets three to come to rest
    // before it is read.
    runner.Steps(3);
    std::vector<RectState> before = Snapshot(screen.canvas);
    // The left side is read before the rebuild runs. Equality here shows that a later difference
    // comes from the change and not from a layout still in motion.
    ASSERT_EQ(before, FullLayout(screen.canvas)) << "the screen was not settled";

    GetParam().change(screen);
    // One frame is the whole allowance: the effects of the change, an object handed to Destroy
    // included, have to be in the rectangles when it ends.
    runner.Step();
    std::vector<RectState> incremental = Snapshot(screen.canvas);
    std::vector<RectState> whole = FullLayout(screen.canvas);
    EXPECT_EQ(incremental, whole);
    if (GetParam().movesSomething) {
        EXPECT_NE(before, whole) << "the change should reach the layout";
    }
}

INSTANTIATE_TEST_SUITE_P(EachKindOfChange, LayoutRebuildTest, ::testing::ValuesIn(CASES), CaseName);

// Counts the layout's calls on its object.
class CountingController : public Behaviour, public ILayoutSelfController {
public:
    // Counted on one axis alone. A layout has a horizontal and a vertical pass, so counting both
    // would give two for each layout.
    void SetLayoutHorizontal() override { ++calls; }
    void SetLayoutVertical() override {}
    int calls = 0;
};

TEST(LayoutRebuild, ASettledScreenIsNotLaidOutAgainAndAChangeReachesOnlyItsOwnLayout) {
    Tests::FrameRunner runner;
    UiDriver ui{runner};
    TestScreen screen(ui);
    // One counter sits in a row of the list and one in the group inside the plain frame. No layout
    // group stands above both, so work that spills from one to the other shows as a stray count.
    auto* inList = screen.rowA->AddComponent<CountingController>();
    auto* inFrame = screen.inner->AddComponent<CountingController>();
    runner.Steps(3);
    // Building and settling the screen lay it out too, so the counts start from zero after that.
    inList->calls = inFrame->calls = 0;

    runner.Steps(5);
    EXPECT_EQ(inList->calls, 0);
    EXPECT_EQ(inFrame->calls, 0);

    // The label's new width runs the list's layout (and confirms it the frame after), not the frame's.
    screen.text->SetText("Somebody else");
    runner.Steps(5);
    EXPECT_GE(inList->calls, 1);
    EXPECT_LE(inList->calls, 2);
    EXPECT_EQ(inFrame->calls, 0);
}

TEST(LayoutRebuild, RectanglesReadBeforeThePassShowTheLastLayoutAndForcingItAppliesTheChange) {
    Tests::FrameRunner runner;
    UiDriver ui{runner};
    TestScreen screen(ui);
    runner.Steps(3);
    screen.chip->GetComponent<LayoutElement>()->SetPreferredWidth(300);
    // The setter marks the layout as out of date but does not run it, so the chip still has its
    // old 70.
    EXPECT_EQ(R(screen.chip)->rect().width, 70);
    // Runs the pending layout at once, without a frame, for code that needs the new size straight
    // away.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(R(screen.chip)->rect().width, 300);
}

// A scrolling feed of rows (an icon, a wrapped label, a nested column of two texts, and a badge
// the row's layout ignores, holding a group of its own), a hidden row, and a card that fits its
// content: the frame's pass lays out only parts of it, and must come out as a whole layout.
struct FeedScreen {
    Canvas* canvas = nullptr;
    GameObject *view = nullptr, *content = nullptr, *hidden = nullptr, *card = nullptr;
    ScrollRect* scroll = nullptr;
    VerticalLayoutGroup* contentGroup = nullptr;
    // Holds what the cases change in a row. The column's texts are two groups below the content,
    // so a change to them has to travel up through the column and the row.
    struct Row {
        GameObject* go;
        Text *label, *top, *bottom;
        VerticalLayoutGroup* column;
        LayoutElement *icon, *badge;
        Text* badgeText;
    };
    std::vector<Row> rows;
    Text* cardText = nullptr;

    explicit FeedScreen(UiDriver& ui) {
        canvas = ui.CreateCanvas("Feed");
        Transform* root = canvas->transform();
        view = UiDriver::CreateElement("View", root, {700, 900}, {0, 100});
        scroll = view->AddComponent<ScrollRect>();
        content = UiDriver::CreateElement("Content", view->transform(), {0, 0});
        RectTransform* rt = UiDriver::Rect(content);
        // Anchored along the view's top edge with the pivot at the top: the content takes its
        // width from the view and grows downwards as rows are added.
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        contentGroup = content->AddComponent<VerticalLayoutGroup>();
        contentGroup->SetSpacing(8);
        contentGroup->SetPadding({10, 10, 12, 12});
        contentGroup->SetChildForceExpandHeight(false);
        // The height comes from the rows while the width is left to the anchors; fitting both
        // would cut the tie to the view's width.
        content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(rt);
        scroll->SetHorizontal(false);
        // The hidden row is made below by the same method but left out of this list, so indices 0
        // to 5 are the visible rows in the order they were created.
        for (int i = 0; i < 6; ++i) rows.push_back(AddRow("Row" + std::to_string(i)));
        hidden = AddRow("Hidden").go;
        hidden->SetActive(false);

        card = UiDriver::CreateElement("Card", root, {10, 10}, {0, -600});
        auto* cardGroup = card->AddComponent<VerticalLayoutGroup>();
        // The card fits its content on both axes, so it is the text's size plus 20 on each side:
        // 40 more across and 40 more down.
        cardGroup->SetPadding({20, 20, 20, 20});
        auto* cardFitter = card->AddComponent<ContentSizeFitter>();
        cardFitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        cardFitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        cardText = UiDriver::CreateElement("CardText", card->transform())->AddComponent<Text>();
        cardText->SetFontSize(32);
        cardText->SetText("5,000");
    }

    // Appends the row as the content's last child and returns it without adding it to the list;
    // the caller keeps it if it needs it. A case also uses this to add a row to a settled screen.
    Row AddRow(const std::string& name) {
        Row row{};
        row.go = UiDriver::CreateElement(name, content->transform());
        auto* group = row.go->AddComponent<HorizontalLayoutGroup>();
        group->SetSpacing(6);
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        row.icon = UiDriver::CreateElement("Icon", row.go->transform())->AddComponent<LayoutElement>();
        row.icon->SetPreferredWidth(48);
        row.icon->SetPreferredHeight(48);
        GameObject* label = UiDriver::CreateElement("Label", row.go->transform());
        row.label = label->AddComponent<Text>();
        row.label->SetFontSize(28);
        row.label->SetText(name + " plays");
        // The label takes the width the other parts leave. A long text therefore wraps inside it,
        // and the row grows in height.
        label->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
        GameObject* column = UiDriver::CreateElement("Column", row.go->transform());
        row.column = column->AddComponent<VerticalLayoutGroup>();
        row.column->SetChildForceExpandHeight(false);
        row.top = UiDriver::CreateElement("Top", column->transform())->AddComponent<Text>();
        row.top->SetFontSize(28);
        row.top->SetText("1,250");
        row.bottom = UiDriver::CreateElement("Bottom", column->transform())->AddComponent<Text>();
        row.bottom->SetFontSize(28);
        row.bottom->SetText("coins");
        GameObject* badge = UiDriver::CreateElement("Badge", row.go->transform(), {60, 40});
        row.badge = badge->AddComponent<LayoutElement>();
        // The row passes over the badge, which keeps its 60 x 40, but the group on the badge still
        // lays out its own text. It is a separate layout nested in the row.
        row.badge->SetIgnoreLayout(true);
        badge->AddComponent<HorizontalLayoutGroup>();
        row.badgeText = UiDriver::CreateElement("BadgeText", badge->transform())->AddComponent<Text>();
        row.badgeText->SetFontSize(28);
        row.badgeText->SetText("NEW");
        return row;
    }
};

struct FeedCase {
    const char* name;
    // There is no flag for movement here: these cases are checked for agreement with the whole
    // layout, frame by frame.
    std::function<void(FeedScreen&)> change;
};

std::string FeedCaseName(const ::testing::TestParamInfo<FeedCase>& info) {
    return info.param.name;
}

void PrintTo(const FeedCase& c, std::ostream* os) {
    *os << c.name;
}

// Long enough to wrap in a row's label, which makes the row taller and moves the ones below it.
const std::string LONG_TEXT = "Somebody with a much longer name than the others won the whole tournament";

const FeedCase FEED_CASES[] = {
    {"TextInANestedColumn", [](FeedScreen& s) { s.rows[2].top->SetText("1,234,567,890"); }},
    {"ColumnRebuiltOnItsOwnAfterAChange",
     [](FeedScreen& s) {
         // The column is already laid out by itself when the frame starts, but its preferred size
         // has changed too. The pass must still go through the row and the content above it and
         // not take the column as finished.
         s.rows[2].top->SetText("1,234,567,890");
         LayoutRebuilder::ForceRebuildLayoutImmediate(UiDriver::Rect(s.rows[2].column->gameObject()));
     }},
    {"TextThatWrapsMovesLaterRows", [](FeedScreen& s) { s.rows[1].label->SetText(LONG_TEXT); }},
    {"FirstRowGrowsMovesEveryRow", [](FeedScreen& s) { s.rows[0].icon->SetPreferredHeight(130); }},
    {"LastRowShrinks", [](FeedScreen& s) { s.rows[5].bottom->SetFontSize(12); }},
    {"TwoDistantRows",
     [](FeedScreen& s) {
         // Two separate branches change under one content, with untouched rows between them, and
         // the later one must start from where the earlier one pushed it.
         s.rows[0].bottom->SetText("gems and coins");
         s.rows[4].label->SetText(LONG_TEXT);
     }},
    {"RowTurnedOff", [](FeedScreen& s) { s.rows[1].go->SetActive(false); }},
    {"HiddenRowTurnedOn", [](FeedScreen& s) { s.hidden->SetActive(true); }},
    {"ColumnTextTurnedOff", [](FeedScreen& s) { s.rows[3].bottom->gameObject()->SetActive(false); }},
    {"ChangeUnderAnIgnorer", [](FeedScreen& s) { s.rows[2].badgeText->SetText("LIMITED OFFER"); }},
    {"IgnorerResized",
     [](FeedScreen& s) {
         // The row ignores the badge, so its new size concerns the group inside it and leaves the
         // row's other parts where they are.
         UiDriver::Rect(s.rows[2].badge->gameObject())->SetSizeDelta({90, 70});
     }},
    {"IgnorerJoinsTheRow", [](FeedScreen& s) { s.rows[2].badge->SetIgnoreLayout(false); }},
    {"FittedCardContentGrows", [](FeedScreen& s) { s.cardText->SetText(LONG_TEXT); }},
    {"ScrollContentGainsARow", [](FeedScreen& s) { s.AddRow("Row6").label->SetText(LONG_TEXT); }},
    {"ScrollContentLosesARow", [](FeedScreen& s) { DestroyImmediate(s.rows[3].go); }},
    {"ScrollContentReordered", [](FeedScreen& s) { UiDriver::Rect(s.rows[4].go)->SetAsFirstSibling(); }},
    {"ScrollContentScrolled", [](FeedScreen& s) { s.scroll->SetVerticalNormalizedPosition(0.25f); }},
    {"ScrollViewNarrower",
     [](FeedScreen& s) {
         // The view goes from 700 to 420 wide. The content is stretched to it, so the new width
         // passes down to the rows and their labels may wrap anew.
         UiDriver::Rect(s.view)->SetSizeDelta({420, 900});
     }},
    {"NestedColumnSpacing", [](FeedScreen& s) { s.rows[3].column->SetSpacing(30); }},
    {"ContentPadding",
     [](FeedScreen& s) {
         s.contentGroup->SetPadding({40, 40, 0, 0});
     }},
    {"RowScaled",
     [](FeedScreen& s) {
         // Scale has to count first: with it, a row scaled by 1.5 takes up one and a half times
         // its height and pushes the later rows down.
         s.contentGroup->SetChildScaleHeight(true);
         UiDriver::Rect(s.rows[2].go)->SetLocalScale({1, 1.5f, 1});
     }},
    {"ARowsChildMovedByHand",
     [](FeedScreen& s) {
         UiDriver::Rect(s.rows[2].top->gameObject())->SetAnchoredPosition({5, 5});
     }},
    {"RowMovedToTheCard",
     [](FeedScreen& s) { UiDriver::Rect(s.rows[1].go)->SetParent(s.card->transform(), false); }},
};

class IncrementalLayoutTest : public ::testing::TestWithParam<FeedCase> {
protected:
    Tests::FrameRunner runner;
    UiDriver ui{runner};
};

// The frame's pass after a change gives, frame by frame, what laying out the whole tree gives.
TEST_P(IncrementalLayoutTest, LaysOutAsTheWholeTree) {
    FeedScreen screen(ui);
    runner.Steps(3);
    ASSERT_EQ(Snapshot(screen.canvas), FullLayout(screen.canvas)) << "the screen was not settled";

    GetParam().change(screen);
    // The rebuild inside the loop leaves the tree in its whole-layout state, so the second and
    // third frames check that a later pass does not drift away from it.
    for (int frame = 0; frame < 3; ++frame) {
        runner.Step();
        std::vector<RectState> incremental = Snapshot(screen.canvas);
        EXPECT_EQ(incremental, FullLayout(screen.canvas)) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(EachChange, IncrementalLayoutTest, ::testing::ValuesIn(FEED_CASES), FeedCaseName);

TEST(IncrementalLayout, AChangeInOneRowLeavesTheOtherRowsAlone) {
    Tests::FrameRunner runner;
    UiDriver ui{runner};
    FeedScreen screen(ui);
    std::vector<CountingController*> counters;
    // The counter shares the row's object with its layout group, so it is called when that row is
    // laid out and not when the row is merely moved.
    for (auto& row : screen.rows) counters.push_back(row.go->AddComponent<CountingController>());
    runner.Steps(3);
    for (auto* c : counters) c->calls = 0;

    // Taller, so that the rows below move: moving them does not lay them out again.
    screen.rows[2].label->SetText(LONG_TEXT);
    // Rows 3 to 5 lie below the taller row and do move, yet their counts must be exactly zero, as
    // must those of rows 0 and 1.
    runner.Steps(3);
    for (std::size_t i = 0; i < counters.size(); ++i) {
        if (i == 2) {
            EXPECT_GE(counters[i]->calls, 1);
        } else {
            EXPECT_EQ(counters[i]->calls, 0) << "row " << i;
        }
    }
    // A narrower view resizes every row: each is laid out again.
    UiDriver::Rect(screen.view)->SetSizeDelta({420, 900});
    // The counts carry on from above, where the rows other than 2 stood at zero, so a count of one
    // or more there comes from the new width.
    runner.Steps(3);
    for (std::size_t i = 0; i < counters.size(); ++i) EXPECT_GE(counters[i]->calls, 1) << "row " << i;
}

}  // namespace
