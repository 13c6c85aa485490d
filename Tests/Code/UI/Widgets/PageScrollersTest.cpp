/*
 * Builds strips of full-width pages and checks the scrollers that move between them, by direct
 * calls and by simulated pointer input. The shared fixture owns the frame runner, the canvas and
 * the strip builder, which hands the page rects back for the test to assign to its controller.
 * Start-up comes after that assignment, and the results are read from the page points, the
 * normalized scroll position and the pages' active flags. A derived fixture puts a vertical list
 * inside a strip to see which of the two follows a drag, and another makes buttons for the section
 * and tab switches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/UI/Widgets/LayoutScrollController.h"
#include "Code/UI/Widgets/LeagueTabButton.h"
#include "Code/UI/Widgets/PromoScrollController.h"
#include "Code/UI/Widgets/SectionPanelController.h"
#include "Code/UI/Widgets/TabsMenu.h"
#include "Code/UI/Widgets/VerticalScroller.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using Engine::Vector2;
using Tests::UiDriver;

namespace {

// View and pages share this width. A strip of n pages can therefore travel n - 1 widths, and page
// i sits at the normalized position i / (n - 1).
constexpr float VIEW = 1080;

// The members scroll and content point to the strip built last, so a test that builds several in a
// loop destroys each one before building the next.
class PageScrollersTest : public ::testing::Test {
protected:
    // A horizontal strip of pages, each the view's width, hung from the view's left edge.
    template <class Controller>
    Controller* BuildStrip(int pages, std::vector<Engine::Ref<Engine::RectTransform>>& items) {
        Engine::GameObject* viewGo = UiDriver::CreateElement("Strip", canvas->transform(), {VIEW, 1600});
        viewGo->AddComponent<Engine::Image>();
        scroll = viewGo->AddComponent<Engine::ScrollRect>();
        scroll->SetVertical(false);
        // Without inertia the strip does not coast, so a measured position comes from the
        // controller or the drag alone.
        scroll->SetInertia(false);
        Engine::GameObject* contentGo = Engine::GameObject::CreateUI("Content", viewGo->transform());
        content = UiDriver::Rect(contentGo);
        // Hung from the left edge by its left pivot, the content shows the first page at x = 0.
        // Its height follows the view, because the vertical anchors span it and the size delta
        // adds nothing.
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        // A strip without pages still gets one view's width, so its content is never of zero
        // width. With no pages or one, there is nothing to travel.
        content->SetSizeDelta({VIEW * static_cast<float>(std::max(pages, 1)), 0});
        scroll->SetContent(content);
        // Added once the scroll rect and its content are in place: the tests never hand the
        // controller a scroll rect, so it has to find this one.
        auto* controller = viewGo->AddComponent<Controller>();
        for (int i = 0; i < pages; ++i) {
            Engine::GameObject* page =
                UiDriver::CreateElement("Page" + std::to_string(i), content, {VIEW, 1600},
                                        {VIEW * (static_cast<float>(i) + 0.5f), 0});
            auto* rect = UiDriver::Rect(page);
            // An anchored position is measured from the anchors, so it is set again after they
            // move to the left edge. Page centres then lie at 540, 1620, 2700 and so on.
            rect->SetAnchors({0, 0.5f}, {0, 0.5f});
            rect->SetAnchoredPosition({VIEW * (static_cast<float>(i) + 0.5f), 0});
            page->AddComponent<Engine::Image>();
            // Pages are appended in order and the vector is not cleared, so the caller passes an
            // empty one for index and page to agree.
            items.emplace_back(rect);
        }
        return controller;
    }

    // Members are initialised in the order of declaration, and each of the first three needs the
    // one before: the driver takes the runner, and the canvas is made by the driver.
    Tests::FrameRunner run;
    UiDriver ui{run};
    Engine::Canvas* canvas = ui.CreateCanvas("Canvas");
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
};

// The bands need no strip, as the function is static. A boundary belongs to the band above it, so
// 0.249 is page 0 and 0.25 is page 1, and positions outside 0 to 1 are held to the first or last
// band.
TEST(LayoutScrollControllerBands, FourQuartersWhateverTheNumberOfPages) {
    struct Case {
        float position;
        int page;
    };
    for (const Case& c : {Case{-0.2f, 0}, Case{0, 0}, Case{0.249f, 0}, Case{0.25f, 1}, Case{0.49f, 1},
                          Case{0.5f, 2}, Case{0.74f, 2}, Case{0.75f, 3}, Case{1.0f, 3}, Case{1.4f, 3}}) {
        EXPECT_EQ(VEDErire::LayoutScrollController::NormalizedToIndex(c.position), c.page) << c.position;
    }
}

TEST_F(PageScrollersTest, PagePointsSpreadOverTheStripAndOnePageIsPointZero) {
    struct Case {
        int pages;
        std::vector<float> points;
        float step;
    };
    // The step is 1 / (pages - 1), so five pages give 0.25. One page would make that a division by
    // zero, and is expected to give the single point 0 with a step of 0.
    for (const Case& c :
         {Case{0, {}, 0}, Case{1, {0}, 0}, Case{2, {0, 1}, 1}, Case{5, {0, 0.25f, 0.5f, 0.75f, 1}, 0.25f}}) {
        SCOPED_TRACE(c.pages);
        std::vector<Engine::Ref<Engine::RectTransform>> pages;
        auto* main = BuildStrip<VEDErire::LayoutScrollController>(c.pages, pages);
        main->layOutItems = pages;
        main->SetPointsAndStepSize();
        EXPECT_EQ(main->points, c.points);
        EXPECT_FLOAT_EQ(main->stepSize, c.step);
        for (float p : main->points) EXPECT_TRUE(std::isfinite(p));
        // Destroyed at once, so that the next case does not find this strip still on the canvas.
        Engine::DestroyImmediate(main->gameObject());
    }
}

TEST_F(PageScrollersTest, TheMainPagesShowOnePageAndJumpBetweenPages) {
    std::vector<Engine::Ref<Engine::RectTransform>> pages;
    auto* main = BuildStrip<VEDErire::LayoutScrollController>(4, pages);
    main->layOutItems = pages;
    run.Step();
    // Counted before Init, because the event is shared by the program and may have other
    // listeners. The end of the test compares with this number, not with zero.
    const std::size_t listeners = VEDErire::EventsManager::OnUnSubscribe.Count();
    main->Init();
    EXPECT_EQ(main->scroll(), scroll);
    // Init switches the scroll rect off, so from here the position is changed through the
    // controller.
    EXPECT_FALSE(scroll->enabled());
    EXPECT_EQ(main->GetActiveItem(), 0);
    EXPECT_TRUE(pages[0]->gameObject()->activeSelf());
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(pages[static_cast<std::size_t>(i)]->gameObject()->activeSelf());

    // The points are asked for explicitly, since Init does not fill them for this controller.
    main->SetPointsAndStepSize();
    main->Go(2);
    // Four pages have the points 0, 1/3, 2/3 and 1. No frame is stepped after Go, so the main
    // pages move at once, where a promotion strip glides.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 2.0f / 3, 1e-4);
    EXPECT_FALSE(pages[0]->gameObject()->activeSelf());
    EXPECT_TRUE(pages[2]->gameObject()->activeSelf());
    main->JumpTo(3);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
    EXPECT_EQ(main->GetActiveItem(), 3);
    EXPECT_TRUE(pages[3]->gameObject()->activeSelf());
    // A page that is not there moves nothing.
    main->JumpTo(7);
    main->JumpTo(-1);
    // Index 7 lies past the last page, 3, and -1 before the first. Neither may disturb the
    // position that page 3 left.
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);

    // Leaving the lobby removes the listeners again.
    EXPECT_GT(VEDErire::EventsManager::OnUnSubscribe.Count(), listeners);
    // This also cleans up: listeners left on the shared event would still be there after the strip
    // is gone.
    VEDErire::EventsManager::Trigger_Unsuscribe();
    EXPECT_EQ(VEDErire::EventsManager::OnUnSubscribe.Count(), listeners);
}

TEST_F(PageScrollersTest, WithoutPointsTheJumpOnlySwapsThePages) {
    std::vector<Engine::Ref<Engine::RectTransform>> pages;
    auto* main = BuildStrip<VEDErire::LayoutScrollController>(3, pages);
    main->layOutItems = pages;
    run.Step();
    main->Init();
    // No points have been computed, so there is no position to move to. The scroll stays at 0
    // while page 1 becomes the active one.
    main->JumpTo(1);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    EXPECT_TRUE(pages[1]->gameObject()->activeSelf());
    // Init added listeners to shared events, and this removes them before the next test.
    VEDErire::EventsManager::Trigger_Unsuscribe();
}

TEST_F(PageScrollersTest, APromotionStripGlidesToItsPageAndSettlesExactly) {
    std::vector<Engine::Ref<Engine::RectTransform>> pages;
    auto* promo = BuildStrip<VEDErire::PromoScrollController>(5, pages);
    promo->items = pages;
    promo->snapSpeed = 6;
    run.Step();
    // Unlike the main pages, this controller has its points and step ready after Init: five pages,
    // a step of 1/4.
    promo->Init();
    EXPECT_FLOAT_EQ(promo->stepSize, 0.25f);
    promo->Go(3);
    // The flag lerpH stays true while the strip glides, and targetH is where it is heading: 3 *
    // 0.25 = 0.75.
    EXPECT_TRUE(promo->lerpH);
    EXPECT_FLOAT_EQ(promo->targetH, 0.75f);
    // One frame must cover part of the way only, which tells a glide from a jump.
    run.Step();
    const float first = scroll->horizontalNormalizedPosition();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 0.75f);
    // The limit of 300 frames turns a glide that never settles into a failure instead of an
    // endless loop. An easing motion only comes nearer and nearer, so the tight tolerance below
    // asks for a final placement on the target.
    ASSERT_TRUE(run.StepUntil([promo] { return !promo->lerpH; }, 300));
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.75f, 1e-5);
    // Back to the first page from there.
    promo->Go(0);
    ASSERT_TRUE(run.StepUntil([promo] { return !promo->lerpH; }, 300));
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-5);
}

// One page: the step once divided by zero and the glide chased a target that was not a number.
TEST_F(PageScrollersTest, APromotionStripOfOnePageStaysOnItWithoutGliding) {
    std::vector<Engine::Ref<Engine::RectTransform>> pages;
    auto* promo = BuildStrip<VEDErire::PromoScrollController>(1, pages);
    promo->items = pages;
    run.Step();
    promo->Init();
    EXPECT_EQ(promo->points, std::vector<float>{0});
    EXPECT_TRUE(std::isfinite(promo->stepSize));
    promo->Go(0);
    // The strip already stands on its only page, so no glide may start, and the frame stepped
    // below must not move it either.
    EXPECT_FALSE(promo->lerpH);
    EXPECT_FLOAT_EQ(promo->targetH, 0);
    run.Step();
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(PageScrollersTest, APromotionStripWithoutThatPageDoesNotMove) {
    // The page asked for is always one past the last: index 0 of an empty strip, index 3 of three
    // pages. The call with -1 covers the other side.
    for (int pages : {0, 3}) {
        SCOPED_TRACE(pages);
        std::vector<Engine::Ref<Engine::RectTransform>> items;
        auto* promo = BuildStrip<VEDErire::PromoScrollController>(pages, items);
        promo->items = items;
        run.Step();
        promo->Init();
        promo->Go(pages);
        promo->Go(-1);
        EXPECT_FALSE(promo->lerpH);
        Engine::DestroyImmediate(promo->gameObject());
    }
}

// A vertical list on the second of two main pages.
class VerticalScrollerTest : public PageScrollersTest {
protected:
    void SetUp() override {
        main = BuildStrip<VEDErire::LayoutScrollController>(2, pages);
        // Init is left out on purpose here: it would switch off the strip's scroll rect, which has
        // to follow the sideways drags.
        main->layOutItems = pages;
        // The list is a descendant of the strip's content, so two scrollers compete for each drag
        // that starts on it.
        Engine::GameObject* listGo = UiDriver::CreateElement("List", pages[0].Get(), {900, 1200});
        listGo->AddComponent<Engine::Image>();
        list = listGo->AddComponent<VEDErire::VerticalScroller>();
        list->SetHorizontal(false);
        list->SetInertia(false);
        // Rows of 4000 in a list of 1200 leave 2800 to scroll, enough for the drags below.
        Engine::GameObject* rowsGo = UiDriver::CreateElement("Rows", listGo->transform(), {900, 4000});
        rows = UiDriver::Rect(rowsGo);
        list->SetContent(rows);
        // Lets the list start up and look for the scrollers around it, with the strip and the list
        // already in place.
        run.Step();
    }

    Vector2 Centre() const { return UiDriver::Centre(list->gameObject()); }

    std::vector<Engine::Ref<Engine::RectTransform>> pages;
    VEDErire::LayoutScrollController* main = nullptr;
    VEDErire::VerticalScroller* list = nullptr;
    Engine::RectTransform* rows = nullptr;
};

TEST_F(VerticalScrollerTest, ItFindsTheMainScrollerOfTheScene) {
    // The fixture sets neither field. One is the page controller and the other the scroll rect on
    // the same object.
    EXPECT_EQ(list->mainScroller.Get(), main);
    EXPECT_EQ(list->parentScroller.Get(), scroll);
}

TEST_F(VerticalScrollerTest, ADragThatStartsSidewaysTurnsThePagesAndStaysSo) {
    const float rowsY = rows->anchoredPosition().y;
    const Vector2 from = Centre();
    ui.Press(from);
    // This first step decides the direction: 60 across against 5 up is sideways.
    ui.Move(from + Vector2{60, 5});
    ui.Move(from + Vector2{120, 10});
    EXPECT_TRUE(list->HorizontalDragging());
    // Later upright steps are not the list's.
    ui.Move(from + Vector2{125, 200});
    // The last step was 5 across and 190 up, and the drag as a whole is now 125 by 200. Both are
    // upright, so only the remembered first choice keeps the rows still.
    EXPECT_FLOAT_EQ(rows->anchoredPosition().y, rowsY);
    EXPECT_TRUE(list->HorizontalDragging());
    ui.Release(from + Vector2{125, 200});
    // The strip has followed the pointer to the right, and the release ends the sideways state so
    // that the next drag can choose afresh.
    EXPECT_GT(content->anchoredPosition().x, 0);
    EXPECT_FALSE(list->HorizontalDragging());
}

TEST_F(VerticalScrollerTest, ADragThatStartsUprightStaysInTheList) {
    const float pagesX = content->anchoredPosition().x;
    const float rowsY = rows->anchoredPosition().y;
    const Vector2 from = Centre();
    ui.Press(from);
    // The mirror case: 5 across against 60 up is upright, so the list keeps the drag.
    ui.Move(from + Vector2{5, 60});
    ui.Move(from + Vector2{10, 120});
    EXPECT_TRUE(list->VerticalDragging());
    // This step goes 290 across and 5 up, and the whole drag is wider than high, yet the pages
    // must not move at all.
    ui.Move(from + Vector2{300, 125});
    EXPECT_TRUE(list->VerticalDragging());
    ui.Release(from + Vector2{300, 125});
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, pagesX);
    EXPECT_GT(rows->anchoredPosition().y, rowsY);
}

// These tests build no strip and use only the canvas, the frames and the pointer of the base.
class SmallSwitchesTest : public PageScrollersTest {
protected:
    Engine::Button* MakeButton(const std::string& name, float x) {
        // Buttons are 150 wide and placed 300 apart on one row, so none overlaps another and a
        // click reaches the one it is meant for.
        Engine::GameObject* go = UiDriver::CreateElement(name, canvas->transform(), {150, 100}, {x, 600});
        go->AddComponent<Engine::Image>();
        return go->AddComponent<Engine::Button>();
    }
};

// Keeps each reported section in order, so that a missing or repeated report shows up.
struct SectionListener : VEDErire::ISectionPanel {
    std::vector<int> sections;
    void SectionChanged(int section) override { sections.push_back(section); }
};

TEST_F(SmallSwitchesTest, TheSectionButtonsSwapThePanelsWithOrWithoutAListener) {
    auto* sections = Engine::GameObject::CreateUI("Sections", canvas->transform())
                         ->AddComponent<VEDErire::SectionPanelController>();
    sections->leftButton = MakeButton("Left", -300);
    sections->rightButton = MakeButton("Right", 300);
    sections->leftPanel = UiDriver::CreateElement("LeftPanel", canvas->transform());
    sections->rightPanel = UiDriver::CreateElement("RightPanel", canvas->transform());
    // The buttons and panels are assigned before this frame, in which the controller can start up
    // and attach itself to them.
    run.Step();
    // No listener is set yet, and the panels must swap all the same.
    ui.Click(sections->rightButton->gameObject());
    EXPECT_FALSE(sections->leftPanel->activeSelf());
    EXPECT_TRUE(sections->rightPanel->activeSelf());

    SectionListener listener;
    sections->listener = &listener;
    ui.Click(sections->leftButton->gameObject());
    EXPECT_TRUE(sections->leftPanel->activeSelf());
    EXPECT_FALSE(sections->rightPanel->activeSelf());
    // Called directly, without a click, and reported like one: the left button gave section 0 and
    // this gives section 1.
    sections->GoToSecction_1();
    EXPECT_EQ(listener.sections, (std::vector<int>{0, 1}));
    // The listener is a local object that the controller only points to, so the pointer is reset
    // before the object goes.
    sections->listener = nullptr;
}

TEST_F(SmallSwitchesTest, TheLeagueTabsSelectOneAndReportTheTappedLeague) {
    auto* menu =
        Engine::GameObject::CreateUI("Tabs", canvas->transform())->AddComponent<VEDErire::TabsMenu>();
    auto makeTab = [&](const std::string& name, float x) {
        Engine::Button* button = MakeButton(name, x);
        auto* tab = button->gameObject()->AddComponent<VEDErire::LeagueTabButton>();
        tab->_button = button;
        Engine::GameObject* on = UiDriver::CreateElement(name + "On", button->transform());
        tab->_backgroundOn = on->AddComponent<Engine::Image>();
        // The tab listens to its button while enabled.
        button->gameObject()->SetActive(false);
        button->gameObject()->SetActive(true);
        return tab;
    };
    menu->_buttonBronze = makeTab("Bronze", -300);
    menu->_buttonGold = makeTab("Gold", 0);
    menu->_buttonDiamond = makeTab("Diamond", 300);
    auto isOn = [](VEDErire::LeagueTabButton* tab) { return tab->_backgroundOn->gameObject()->activeSelf(); };

    struct Case {
        VEDErire::LeagueMoneyType type;
        VEDErire::LeagueTabButton* selected;
    };
    // The last case casts a number that is none of the three leagues used here, and Diamond is
    // expected for it.
    for (const Case& c : {Case{VEDErire::LeagueMoneyType::Gold, menu->_buttonGold.Get()},
                          Case{VEDErire::LeagueMoneyType::Bronze, menu->_buttonBronze.Get()},
                          Case{VEDErire::LeagueMoneyType::Diamond, menu->_buttonDiamond.Get()},
                          Case{static_cast<VEDErire::LeagueMoneyType>(9), menu->_buttonDiamond.Get()}}) {
        menu->Init(c.type);
        EXPECT_EQ(menu->LastButton(), c.selected);
        EXPECT_TRUE(isOn(c.selected));
    }
    // The test never gave the tabs their leagues, so the menu must have done it.
    EXPECT_EQ(menu->_buttonBronze->TypeLeague(), VEDErire::LeagueMoneyType::Bronze);
    EXPECT_EQ(menu->_buttonGold->TypeLeague(), VEDErire::LeagueMoneyType::Gold);

    std::vector<VEDErire::LeagueMoneyType> tapped;
    menu->SetAction([&tapped](VEDErire::LeagueMoneyType type) { tapped.push_back(type); });
    run.Step();
    // Diamond is still selected from the last case, so this tap has to turn its background off as
    // well as turn Bronze's on, and to report Bronze exactly once.
    ui.Click(menu->_buttonBronze->gameObject());
    EXPECT_EQ(tapped, std::vector<VEDErire::LeagueMoneyType>{VEDErire::LeagueMoneyType::Bronze});
    EXPECT_TRUE(isOn(menu->_buttonBronze.Get()));
    EXPECT_FALSE(isOn(menu->_buttonDiamond.Get()));
    EXPECT_EQ(menu->LastButton(), menu->_buttonBronze.Get());
}

}  // namespace
