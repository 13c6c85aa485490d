/*
 * Drives a pager through simulated frames and checks its layout, buttons, drags, glides, automatic
 * advance, page icons and rebuilding from picture addresses. Build makes the view, the content and
 * the pages, a test then sets the pager's fields, and Start turns on the automatic start and steps
 * a frame, so settings have to be made between the two. Moves set the current page first and glide
 * the content there over later frames, which is why most position checks come after Settle. Two
 * derived fixtures add a row of icons and a page template.
 */
#include "Code/UI/Widgets/ScrollSnapRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Lobby/CarouselData.h"
#include "Code/UI/Utilities/Timer.h"
#include "Code/UI/Widgets/ImageButton.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using Engine::Vector2;
using Tests::UiDriver;
using VEDErire::ScrollSnapRect;

namespace {

// Width of the view and of each page. The expected x values follow from it: with n pages, page i
// shows when the content is at ((n - 1) / 2 - i) * 1080, so page 0 of 5 is at 2160 and page 0 of 2
// at 540.
constexpr float PAGE = 1080;

// A pager of a 1080 x 600 view over a content hung at its centre; the pages are laid out by the
// pager itself.
class ScrollSnapRectTest : public ::testing::Test {
protected:
    // Can be called more than once in a test. Each call points scroll, content and snap at the new
    // pager, so a loop has to destroy the previous one itself before building again.
    void Build(int pages, bool horizontal = true, Vector2 viewSize = {PAGE, 600}) {
        Engine::GameObject* viewGo = UiDriver::CreateElement("Pager", canvas->transform(), viewSize);
        viewGo->AddComponent<Engine::Image>();
        scroll = viewGo->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(!horizontal);
        // The scroll view must not pull the content back to its bounds, since tests put it far
        // outside them, such as 5000 units past the first page, and expect the pager alone to
        // bring it back.
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        Engine::GameObject* contentGo = UiDriver::CreateElement("Content", viewGo->transform(), {0, 0});
        content = UiDriver::Rect(contentGo);
        scroll->SetContent(content);
        for (int i = 0; i < pages; ++i) AddPage(i, viewSize);
        // Added last, so the scroll view, its content and the pages already exist when the pager
        // arrives.
        snap = viewGo->AddComponent<ScrollSnapRect>();
    }

    void AddPage(int i, Vector2 size) {
        Engine::GameObject* page = UiDriver::CreateElement("Page" + std::to_string(i), content, size);
        page->AddComponent<Engine::Image>()->SetColor({0.1f * static_cast<float>(i), 0.5f, 0.5f, 1});
    }

    // Initializes through the component's own start.
    void Start() {
        // Set just before the step, so everything the test configured after Build is in place when
        // the component initializes in that frame.
        snap->autoStart = true;
        run.Step();
    }

    // Any name other than "Next" gives the left-hand position. The offset of -700 keeps the
    // buttons clear of the 600 high view, so a click on one does not land on the pager.
    Engine::GameObject* MakeButton(const std::string& name) {
        const float x = name == "Next" ? 300.f : -300.f;
        Engine::GameObject* go = UiDriver::CreateElement(name, canvas->transform(), {100, 100}, {x, -700});
        go->AddComponent<Engine::Image>();
        go->AddComponent<Engine::Button>();
        return go;
    }

    // A drag run through the handlers: the content moves by `moved` over `seconds`.
    void DragBy(Vector2 moved, double seconds) {
        // The handlers are called on the pager directly, without an event system, so the scroll
        // view takes no part and the content has to be moved by hand. Begin and first drag share a
        // frame, which puts the whole of `seconds` between the start of the drag and its release.
        Engine::PointerEventData data(nullptr);
        snap->OnBeginDrag(data);
        snap->OnDrag(data);
        const Vector2 from = content->anchoredPosition();
        run.Step(seconds);
        content->SetAnchoredPosition(from + moved);
        // Lets the pager see the moved content while the drag is still on, as icons and label are
        // updated from here and not from the release.
        snap->OnDrag(data);
        snap->OnEndDrag(data);
    }

    void Settle() {
        // Gives up after 600 frames, so a glide that does not end fails the test instead of
        // hanging it. A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(run.StepUntil([this] { return !snap->IsGliding(); }, 600));
    }

    // Valid only after initialization and for an existing page, because the index is not checked.
    Vector2 PageAt(int page) const { return snap->PagePositions()[static_cast<std::size_t>(page)]; }

    // The order of these members matters: ui is constructed from run, and canvas is created
    // through ui.
    Tests::FrameRunner run;
    UiDriver ui{run};
    Engine::Canvas* canvas = ui.CreateCanvas("Canvas");
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    ScrollSnapRect* snap = nullptr;
};

TEST_F(ScrollSnapRectTest, FivePagesOfAWideViewAreLaidOutSideBySide) {
    Build(5);
    Start();
    ASSERT_TRUE(snap->IsInitialized());
    EXPECT_EQ(snap->GetTotalPages(), 5);
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 5400);
    // The row is centred in the content: its left edge is at -2700, and half a page further in
    // gives -2160. The content positions below are the same numbers with the sign turned, because
    // the content moves against the page it brings into view.
    EXPECT_FLOAT_EQ(UiDriver::Rect(content->GetChild(0)->gameObject())->anchoredPosition().x, -2160);
    const std::vector<Vector2> expected{{2160, 0}, {1080, 0}, {0, 0}, {-1080, 0}, {-2160, 0}};
    EXPECT_EQ(snap->PagePositions(), expected);
    // Page 0 shows at the start.
    EXPECT_EQ(snap->GetCurrentPage(), 0);
    EXPECT_EQ(content->anchoredPosition(), expected[0]);
}

TEST_F(ScrollSnapRectTest, AVerticalViewPagesDownwards) {
    Build(3, false);
    Start();
    // Page 0 is the topmost, 600 above the centre, so the content moves down by 600 to show it and
    // up by 600 for the last page.
    const std::vector<Vector2> expected{{0, -600}, {0, 0}, {0, 600}};
    EXPECT_EQ(snap->PagePositions(), expected);
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 1800);
    EXPECT_FLOAT_EQ(UiDriver::Rect(content->GetChild(2)->gameObject())->anchoredPosition().y, -600);
}

TEST_F(ScrollSnapRectTest, AViewScrollingBothWaysOrNeitherPagesHorizontallyWithAWarning) {
    for (const auto& [horizontal, vertical] : {std::pair{true, true}, std::pair{false, false}}) {
        SCOPED_TRACE(horizontal ? "both ways" : "neither way");
        Build(2);
        // Overrides the single direction that Build set. This has to come before Start, where the
        // pager lays out its pages.
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(vertical);
        Start();
        // Two pages side by side make 2160 of content with page centres at -540 and 540. A
        // vertical layout would give values in y instead.
        EXPECT_EQ(snap->PagePositions(), (std::vector<Vector2>{{540, 0}, {-540, 0}}));
        Engine::DestroyImmediate(snap->gameObject());
    }
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "both ways"));
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "no direction"));
}

TEST_F(ScrollSnapRectTest, TheStartingPageIsShownAndClamped) {
    struct Case {
        int startingPage;
        int shown;
        const char* label;
    };
    // Labels count from one while pages count from zero. Starting page 9 of 5 is clamped to 4 and
    // reads "5/5"; -2 is clamped to 0 and reads "1/5".
    for (const Case& c : {Case{3, 3, "4/5"}, Case{0, 0, "1/5"}, Case{9, 4, "5/5"}, Case{-2, 0, "1/5"}}) {
        SCOPED_TRACE(c.startingPage);
        Build(5);
        Engine::GameObject* labelGo = UiDriver::CreateElement("Label", canvas->transform(), {200, 60});
        snap->_pageSelectedText = labelGo->AddComponent<Engine::Text>();
        snap->startingPage = c.startingPage;
        int changes = 0;
        // Subscribed before Start, so showing the starting page counts as a change, even when it
        // is page 0. The check below asks for at least one call, not for an exact number.
        snap->onPageChanged.Add([&changes] { ++changes; });
        Start();
        EXPECT_EQ(snap->GetCurrentPage(), c.shown);
        EXPECT_EQ(content->anchoredPosition(), PageAt(c.shown));
        EXPECT_EQ(snap->_pageSelectedText->text(), c.label);
        EXPECT_GE(changes, 1);
        Engine::DestroyImmediate(snap->gameObject());
        // The label hangs on the canvas and not under the pager, so it does not go with it and is
        // destroyed separately.
        Engine::DestroyImmediate(labelGo);
    }
}

// Drags from page 2 of 5: a flick is quicker than 0.3 s and longer than 100 units but shorter than
// a page; anything else goes to the nearest page.
TEST_F(ScrollSnapRectTest, ADragEndsOnTheNextPageOnlyWhenItIsAFlick) {
    struct Case {
        const char* name;
        float moved;  // content x: negative is towards the next page
        double seconds;
        int page;
    };
    // Page 2 of 5 has the content at 0, so `moved` is also where the content ends up. At -1700 it
    // is 460 from page 4 (-2160) but 620 from page 3 (-1080), hence 4. At 600 it is 480 from page
    // 1 (1080) and 600 from page 2, hence 1. Exactly 100 units is not yet a flick, while 101 is.
    const Case cases[] = {
        {"flick forwards", -150, 0.2, 3},
        {"flick backwards", 150, 0.2, 1},
        {"too slow", -150, 0.35, 2},
        {"just short of the distance", -100, 0.2, 2},
        {"just past the distance", -101, 0.2, 3},
        {"just under the time", -150, 0.29, 3},
        {"just over the time", -150, 0.31, 2},
        {"longer than a page goes to the nearest", -1700, 0.2, 4},
        {"slow and long goes to the nearest", 600, 1.0, 1},
        {"past the first page", 5000, 0.2, 0},
    };
    Build(5);
    snap->startingPage = 2;
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the content back to the middle page, so each case starts from the same place
        // whatever the one before it did.
        snap->LerpToPage(2);
        Settle();
        DragBy({c.moved, 0}, c.seconds);
        // Checked before the glide ends: the release already decides the page, and Settle merely
        // lets the content catch up.
        EXPECT_EQ(snap->GetCurrentPage(), c.page);
        Settle();
        EXPECT_EQ(content->anchoredPosition(), PageAt(c.page));
    }
}

TEST_F(ScrollSnapRectTest, AFingerFlickThroughTheEventSystemTurnsOnePage) {
    Build(5);
    Start();
    const Vector2 centre = UiDriver::Centre(snap->gameObject());
    // Unlike DragBy, this sends real pointer input, so the scroll view moves the content itself
    // and the pager has to work alongside it. Twelve frames in 0.2 s make 60 frames a second.
    ui.Drag(centre, centre - Vector2{150, 0}, 12);  // 0.2 s
    EXPECT_EQ(snap->GetCurrentPage(), 1);
    Settle();
    EXPECT_EQ(content->anchoredPosition(), PageAt(1));

    ui.Drag(centre, centre - Vector2{150, 0}, 30);  // 0.5 s: back to the nearest
    EXPECT_EQ(snap->GetCurrentPage(), 1);
    Settle();
    EXPECT_EQ(content->anchoredPosition(), PageAt(1));
}

TEST_F(ScrollSnapRectTest, AGlideEndsExactlyOnThePageAndStopsTheView) {
    Build(5);
    Start();
    snap->LerpToPage(3);
    EXPECT_TRUE(snap->IsGliding());
    EXPECT_EQ(snap->GetCurrentPage(), 3);
    run.Step();
    const float after = content->anchoredPosition().x;
    // One frame into the glide the content has left page 0 (2160) but has not reached page 3
    // (-1080), so it neither stood still nor jumped.
    EXPECT_LT(after, 2160);
    EXPECT_GT(after, -1080);
    Settle();
    EXPECT_EQ(content->anchoredPosition(), PageAt(3));
    // Speed left in the scroll view would carry the content off the page after the glide.
    EXPECT_EQ(scroll->velocity(), Vector2{});
}

TEST_F(ScrollSnapRectTest, PageButtonsStopAtTheEnds) {
    Build(3);
    // The buttons are assigned before Start so that initialization can connect them.
    snap->nextButton = MakeButton("Next");
    snap->prevButton = MakeButton("Prev");
    Start();
    ui.Click(snap->prevButton.Get());
    EXPECT_EQ(snap->GetCurrentPage(), 0);
    // Two of the four clicks have a page to turn to: 0, 1, 2, and then 2 twice more.
    for (int i = 0; i < 4; ++i) {
        ui.Click(snap->nextButton.Get());
        Settle();
    }
    EXPECT_EQ(snap->GetCurrentPage(), 2);
    EXPECT_EQ(content->anchoredPosition(), PageAt(2));
    ui.Click(snap->prevButton.Get());
    EXPECT_EQ(snap->GetCurrentPage(), 1);
    // No Settle is needed between these calls, as the current page changes at once. From page 1
    // the first call reaches 0 and the second stays there.
    snap->PreviousScreen();
    snap->PreviousScreen();
    EXPECT_EQ(snap->GetCurrentPage(), 0);
    snap->NextScreen();
    EXPECT_EQ(snap->GetCurrentPage(), 1);
}

TEST_F(ScrollSnapRectTest, ReinitializingKeepsOneListenerPerButton) {
    Build(3);
    snap->nextButton = MakeButton("Next");
    Start();
    snap->Initialize({});  // no addresses: nothing rebuilt
    snap->autoStart = false;
    // Initializing again (a rebuild) replaces the button's action instead of adding one.
    snap->_scrollImagePrefab = Engine::Template(
        "Page",
        [](Engine::GameObject& root) {
            UiDriver::Rect(&root)->SetSizeDelta({PAGE, 600});
            root.AddComponent<VEDErire::ImageButton>();
        },
        true);
    snap->Initialize({"https://img.example/1.png"});
    // The initialization after a rebuild runs a frame later. Counting the listeners without
    // stepping would see just the one from the first start.
    run.Steps(2);
    EXPECT_EQ(snap->nextButton->GetComponent<Engine::Button>()->onClick.Count(), 1u);
}

TEST_F(ScrollSnapRectTest, TheAutomaticAdvanceTurnsPagesAndWrapsToTheFirst) {
    Build(3);
    snap->_useAutoSwipe = true;
    snap->_timeBeforeSwipeElement = 2;
    Start();
    // Build adds no timer, so finding one here shows that initialization created it.
    ASSERT_NE(snap->GetComponent<VEDErire::Timer>(), nullptr);
    std::vector<int> pages;
    // Subscribed after Start, so the first showing of page 0 is not recorded and the list begins
    // with the first automatic turn.
    snap->onPageChanged.Add([&] { pages.push_back(snap->GetCurrentPage()); });
    // Each count of 2 whole seconds ends in the frame after its last second.
    run.RunFor(2.1);
    EXPECT_EQ(pages, std::vector<int>{1});
    run.RunFor(2.1);
    run.RunFor(2.1);
    // After 6.3 s three counts have run out: 0 to 1, 1 to 2, and from the last page back to 0.
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 0}));
    Settle();
    EXPECT_EQ(content->anchoredPosition(), PageAt(0));
}

TEST_F(ScrollSnapRectTest, ADragRestartsTheAutomaticAdvance) {
    Build(3);
    snap->_useAutoSwipe = true;
    snap->_timeBeforeSwipeElement = 2;
    Start();
    run.RunFor(1.5);
    // Ten units is too short for a flick, so the page stays 0 and the restarted count is the
    // drag's only lasting effect.
    DragBy({-10, 0}, 0.1);  // a small drag back to the nearest page, 1.6 s in
    run.RunFor(1.5);
    // By now 3.1 s have passed since the start, well over the 2 s set, so page 0 shows that the
    // count began again at the drag. The next 0.6 s bring it to 2.1 s after the drag, and the page
    // turns.
    EXPECT_EQ(snap->GetCurrentPage(), 0);
    run.RunFor(0.6);
    EXPECT_EQ(snap->GetCurrentPage(), 1);
}

TEST_F(ScrollSnapRectTest, AnAutomaticAdvanceWithoutTimeIsRefusedInsteadOfSpinning) {
    Build(3);
    snap->_useAutoSwipe = true;
    snap->_timeBeforeSwipeElement = 0;
    Start();
    // With a wait of zero an advance could come in every frame; five frames on page 0 show that
    // none does.
    run.Steps(5);
    EXPECT_EQ(snap->GetCurrentPage(), 0);
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "automatic advance"));
}

// Adds a row of page icons to the pager. AddIcons writes to snap, so it belongs after Build and
// before Start.
class PageIconsTest : public ScrollSnapRectTest {
protected:
    // Deliberately not white: an icon that was selected and then left turns to this grey, which
    // tells it apart from one still in the colour it was made with.
    static constexpr Engine::Color OFF{0.5f, 0.5f, 0.5f, 1};
    static constexpr Engine::Color ON{1, 0, 0, 1};

    void AddIcons() {
        Engine::GameObject* row = UiDriver::CreateElement("Icons", canvas->transform(), {400, 40}, {0, -400});
        // The row starts with one icon made by hand, and the pager makes the others from the
        // template. For 4 pages that is 1 + 3.
        Engine::GameObject* first = UiDriver::CreateElement("Icon0", row->transform(), {20, 20});
        first->AddComponent<Engine::Image>();
        snap->pageSelectionIcons = row->transform();
        snap->pageSelectionIconPrefab = Engine::Template(
            "Icon",
            [](Engine::GameObject& root) {
                UiDriver::Rect(&root)->SetSizeDelta({20, 20});
                root.AddComponent<Engine::Image>();
            },
            true);
        snap->unselectedPage = OFF;
        snap->selectedPage = ON;
        snap->unselectedScalePage = 1;
        snap->selectedScalePage = 1.5f;
    }
    // The order of the children is the order of the pages, so child i belongs to page i.
    Engine::Image* Icon(int i) const {
        return snap->pageSelectionIcons->GetChild(i)->gameObject()->GetComponent<Engine::Image>();
    }
};

TEST_F(PageIconsTest, OneIconPerPageFollowsTheNearestPage) {
    Build(4);
    AddIcons();
    Start();
    ASSERT_TRUE(snap->ShowsPageSelection());
    ASSERT_EQ(snap->pageSelectionIcons->childCount(), 4);
    EXPECT_EQ(Icon(0)->color(), ON);
    EXPECT_FLOAT_EQ(Icon(0)->transform()->localScale().x, 1.5f);
    EXPECT_EQ(Icon(1)->color(), Engine::Color::White());  // never selected yet: left as made
    EXPECT_FLOAT_EQ(Icon(1)->transform()->localScale().x, 1);

    snap->LerpToPage(2);
    Settle();
    EXPECT_EQ(snap->PageSelectionIndex(), 2);
    EXPECT_EQ(Icon(2)->color(), ON);
    EXPECT_EQ(Icon(0)->color(), OFF);
    EXPECT_FLOAT_EQ(Icon(0)->transform()->localScale().x, 1);

    // A second initialization replaces the made icons instead of adding to them.
    snap->Initialize({});
    snap->autoStart = true;
    Engine::DestroyImmediate(snap->GetComponent<VEDErire::Timer>());
    // Calls the component's own start directly, as the fixture's Start would just set the flag and
    // step a frame.
    snap->Start();
    run.Step();
    // Adding to the icons instead of replacing them would leave 1 + 3 + 3 = 7.
    EXPECT_EQ(snap->pageSelectionIcons->childCount(), 4);
}

TEST_F(PageIconsTest, WithALabelTheCurrentPageFollowsTheDragAndTheGlide) {
    Build(4);
    AddIcons();
    Engine::GameObject* labelGo = UiDriver::CreateElement("Label", canvas->transform(), {200, 60});
    snap->_pageSelectedText = labelGo->AddComponent<Engine::Text>();
    Start();
    Engine::PointerEventData data(nullptr);
    snap->OnBeginDrag(data);
    snap->OnDrag(data);
    // Four pages have the content at 1620, 540, -540 and -1620. This puts it at -440, which is 100
    // from page 2 and 980 from page 1.
    content->SetAnchoredPosition(PageAt(2) + Vector2{100, 0});
    snap->OnDrag(data);
    EXPECT_EQ(snap->GetCurrentPage(), 2);
    EXPECT_EQ(snap->_pageSelectedText->text(), "3/4");
    // No time has passed since the drag began, but the content moved 2060 units, more than a page,
    // so this is no flick and the nearest page, 2, is kept.
    snap->OnEndDrag(data);
    Settle();
    EXPECT_EQ(snap->_pageSelectedText->text(), "3/4");

    snap->LerpToPage(0);
    run.Step();
    // Still nearest to page 2 or 1 while gliding; the label tracks it, page by page.
    EXPECT_NE(snap->_pageSelectedText->text(), "1/4");
    Settle();
    EXPECT_EQ(snap->GetCurrentPage(), 0);
    EXPECT_EQ(snap->_pageSelectedText->text(), "1/4");
}

TEST_F(PageIconsTest, WithoutALabelTheDragLeavesTheCurrentPage) {
    Build(4);
    AddIcons();
    Start();
    Engine::PointerEventData data(nullptr);
    snap->OnBeginDrag(data);
    snap->OnDrag(data);
    content->SetAnchoredPosition(PageAt(2));
    snap->OnDrag(data);
    // Without a label the icons follow the drag alone; the current page would change at the
    // release, which this test leaves out.
    EXPECT_EQ(snap->PageSelectionIndex(), 2);
    EXPECT_EQ(snap->GetCurrentPage(), 0);
}

TEST_F(PageIconsTest, OnePageHidesTheIconsAndDisablesDragging) {
    Build(1);
    AddIcons();
    Start();
    EXPECT_FALSE(snap->ShowsPageSelection());
    EXPECT_FALSE(snap->pageSelectionIcons->gameObject()->activeSelf());
    EXPECT_FALSE(scroll->enabled());
    EXPECT_EQ(snap->PagePositions(), std::vector<Vector2>{Vector2{}});
    // There is no second page to turn to, so the call has to leave both the page and the content
    // where they are.
    snap->NextScreen();
    Settle();
    EXPECT_EQ(snap->GetCurrentPage(), 0);
    EXPECT_EQ(content->anchoredPosition(), Vector2{});
}

TEST_F(PageIconsTest, AnEmptyContentSelectsNoPageAndIgnoresEverything) {
    Build(0);
    AddIcons();
    snap->nextButton = MakeButton("Next");
    // The button, the automatic advance and the icons are all switched on, so each route that
    // could select a page meets an empty list of positions.
    snap->_useAutoSwipe = true;
    snap->_timeBeforeSwipeElement = 1;
    Start();
    EXPECT_TRUE(snap->IsInitialized());
    EXPECT_EQ(snap->GetTotalPages(), 0);
    EXPECT_TRUE(snap->PagePositions().empty());
    EXPECT_FALSE(scroll->enabled());
    EXPECT_FALSE(snap->pageSelectionIcons->gameObject()->activeSelf());
    snap->NextScreen();
    snap->PreviousScreen();
    snap->LerpToPage(3);
    ui.Click(snap->nextButton.Get());
    DragBy({-150, 0}, 0.2);
    // Three times the automatic wait of 1 s, so an advance that was still running would have shown
    // by now.
    run.RunFor(3);
    EXPECT_FALSE(snap->IsGliding());
    EXPECT_EQ(snap->GetCurrentPage(), 0);
}

TEST_F(PageIconsTest, AnIconTemplateWithoutAnImageIsNamedAndLeftUntinted) {
    Build(3);
    AddIcons();
    // Replaces the template from AddIcons with one that makes an object without an image. Icon 0
    // is the one made by hand and has an image, so the first to be reported is the one at 1.
    snap->pageSelectionIconPrefab = Engine::Template(
        "Bare", [](Engine::GameObject&) {}, true);
    Start();
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "indicator at 1 has no image"));
    // Selects an icon that cannot be tinted. The selection still has to move there, without
    // failing on the absent image.
    snap->LerpToPage(2);
    Settle();
    EXPECT_EQ(snap->PageSelectionIndex(), 2);
}

// Pages built from picture addresses: each a picture button from the template.
class SnapPagesTest : public ScrollSnapRectTest {
protected:
    void SetUpPages() {
        // Starts with no pages, so the ones counted later come from the template.
        Build(0);
        snap->_scrollImagePrefab = Engine::Template(
            "Banner",
            [](Engine::GameObject& root) {
                UiDriver::Rect(&root)->SetSizeDelta({PAGE, 600});
                root.AddComponent<Engine::Image>();
                auto* button = root.AddComponent<VEDErire::ImageButton>();
                button->_button = root.AddComponent<Engine::Button>();
                // Looks up the image added above, so the image has to be added first. The picture
                // button is given its parts here, as a prefab would carry them.
                button->_buttonImage = root.GetComponent<Engine::Image>();
            },
            true);
        run.Step();
    }
};

TEST_F(SnapPagesTest, ARebuildReplacesThePagesAndInitializesAFrameLater) {
    SetUpPages();
    // The second list holds the detail addresses and may be shorter than the first. Pages beyond
    // its end get none and do not react to taps, as page 1 shows below.
    snap->Initialize({"https://img.example/a.png", "https://img.example/b.png", "https://img.example/c.png"},
                     {"https://img.example/a-big.png"});
    EXPECT_FALSE(snap->IsInitialized());
    run.Step();
    ASSERT_TRUE(snap->IsInitialized());
    EXPECT_EQ(snap->GetTotalPages(), 3);
    ASSERT_EQ(snap->ScrollImages().size(), 3u);
    EXPECT_EQ(snap->ScrollImages()[0]->DetailUrl(), "https://img.example/a-big.png");
    EXPECT_TRUE(snap->ScrollImages()[0]->ReactsToTaps());
    EXPECT_FALSE(snap->ScrollImages()[1]->ReactsToTaps());

    snap->Initialize({"https://img.example/d.png", "https://img.example/e.png"});
    run.Steps(2);
    EXPECT_EQ(snap->GetTotalPages(), 2);
    // Three old pages and two new ones: a count of 2 means the old ones were removed and not just
    // left out of the list.
    EXPECT_EQ(content->childCount(), 2);

    // No addresses: the old pages go and nothing else happens.
    snap->Initialize({});
    run.Step();
    EXPECT_EQ(content->childCount(), 0);
    EXPECT_TRUE(snap->ScrollImages().empty());
}

TEST_F(SnapPagesTest, ARebuildWhileHiddenWaitsForTheNextShowing) {
    SetUpPages();
    snap->gameObject()->SetActive(false);
    snap->Initialize({"https://img.example/a.png", "https://img.example/b.png"});
    // Frames that pass while the pager is hidden do not complete the rebuild. Showing it is not
    // enough either: one more frame has to run after that.
    run.Steps(3);
    EXPECT_FALSE(snap->IsInitialized());
    snap->gameObject()->SetActive(true);
    EXPECT_FALSE(snap->IsInitialized());
    run.Step();
    EXPECT_TRUE(snap->IsInitialized());
    EXPECT_EQ(snap->GetTotalPages(), 2);
}

TEST_F(SnapPagesTest, TheCarouselConfigurationGivesEachPageItsDetailAndCallToAction) {
    SetUpPages();
    VEDErire::CarouselData data;
    data.isActive = true;
    data.bannersData.push_back({"one",
                                "https://img.example/1.png",
                                "https://img.example/1-big.png",
                                {"httpRedirect", "https://shop.example/", "GO"}});
    // Has neither a detail address nor a call to action, so there is nothing for a tap to do.
    data.bannersData.push_back({"two", "https://img.example/2.png", "", {}});
    snap->InitializeCarousel(data);
    run.Step();
    EXPECT_EQ(snap->GetTotalPages(), 2);
    ASSERT_EQ(snap->ScrollImages().size(), 2u);
    EXPECT_TRUE(snap->ScrollImages()[0]->ReactsToTaps());
    EXPECT_FALSE(snap->ScrollImages()[1]->ReactsToTaps());
}

}  // namespace
