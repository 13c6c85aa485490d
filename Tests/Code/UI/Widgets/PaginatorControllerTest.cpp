/*
 * Drives a pager over a scrolling list with simulated drags, wheel turns and clicks, then checks
 * its current page, the elements on view and the state of its go-to-top button. InitializeIterator
 * hands over page 0, the total count and a callback for pages that are not loaded yet. The tests
 * note those requests in asked and answer them through AddElementsToIterator, whose answers carry
 * no page number and so count in the order they are given.
 */
#include "Code/UI/Widgets/PaginatorController.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/UI/Widgets/ListFixture.h"

using Tests::ListFixture;
using Tests::Numbers;
using Tests::UiDriver;

namespace {

// A pager over a list whose pages are taller than its view (10 rows of 100 in a view of 500).
class PaginatorControllerTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        Build({.viewSize = {600, 500}});
        pager = view->gameObject()->AddComponent<VEDErire::PaginatorController>();
        pager->scroller = list;
        Engine::GameObject* buttonGo =
            UiDriver::CreateElement("GoTop", canvas->transform(), {120, 120}, {400, -800});
        buttonGo->AddComponent<Engine::Image>();
        pager->GoTopButton = buttonGo->AddComponent<Engine::Button>();
        buttonGo->SetActive(false);
        run.Step();
    }

    Engine::GameObject* GoTop() const { return pager->GoTopButton->gameObject(); }

    // A finger pulls the list well past its bottom (upwards) or its top (downwards) and lets go,
    // then the list settles back at its top.
    void PullPastBottom() { Pull(900); }
    void PullPastTop() { Pull(-900); }
    // Ten rows of 100 in a view of 500 leave 500 to scroll, so a pull of 900 from the top goes 400
    // past the bottom. The second of run time lets the list spring back and a turned page settle.
    void Pull(float distance) {
        const Engine::Vector2 from = UiDriver::Centre(view->gameObject());
        ui.Drag(from, from + Engine::Vector2{0, distance}, 5);
        run.RunFor(1);
    }

    VEDErire::PaginatorController* pager = nullptr;
    std::vector<int> asked;
};

TEST_F(PaginatorControllerTest, TwentyElementsInPagesOfTenTurnWhenPulledPastTheEnds) {
    pager->InitializeIterator(Numbers(10), 20, [this](int page) { asked.push_back(page); });
    run.RunFor(0.2);
    const int rows = list->ItemsBuffer();
    // Five rows fill the view and three more are kept. The ranges below are built on this 8, so a
    // different count stops the test.
    ASSERT_EQ(rows, 8);
    EXPECT_EQ(Shown(), Range(0, rows));

    // Past the bottom of page 0: the owner is asked for page 1, which shows when it comes.
    PullPastBottom();
    EXPECT_EQ(asked, std::vector<int>{1});
    // The page counts as turned before its elements arrive.
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_TRUE(GoTop()->activeSelf());
    pager->AddElementsToIterator(Numbers(10, 10));
    // A page of the same length refills the same window, which returns to the top.
    EXPECT_EQ(Shown(), Range(10 + list->TopIndex(), rows));
    run.RunFor(0.5);
    EXPECT_FLOAT_EQ(scrollRect->verticalNormalizedPosition(), 1);
    EXPECT_EQ(Shown(), Range(10, rows));

    // Past the bottom of the last page: nothing; the list stays at its end.
    PullPastBottom();
    EXPECT_EQ(asked, std::vector<int>{1});
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_EQ(Shown(), Range(20 - rows, rows));

    // Past the top of page 1: page 0 again.
    for (int i = 0; i < 10; ++i) WheelDown(-100);
    run.RunFor(0.5);
    // The ten wheel turns of 100 have covered the 500 scroll range, so this pull starts at the
    // top.
    PullPastTop();
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_EQ(Shown(), Range(0, rows));

    // Page 1 is loaded now: it shows without asking.
    PullPastBottom();
    EXPECT_EQ(asked, std::vector<int>{1});
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_EQ(Shown(), Range(10, rows));
}

TEST_F(PaginatorControllerTest, PullingPastTheTopOfTheFirstPageTurnsNothing) {
    pager->InitializeIterator(Numbers(10), 20, [this](int page) { asked.push_back(page); });
    // Turned on by hand, so the check below shows that the pull hides it.
    GoTop()->SetActive(true);
    PullPastTop();
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_FALSE(GoTop()->activeSelf());
    EXPECT_TRUE(asked.empty());
}

TEST_F(PaginatorControllerTest, AnOrdinaryDragTurnsNoPage) {
    pager->InitializeIterator(Numbers(10), 20, [this](int page) { asked.push_back(page); });
    const Engine::Vector2 from = UiDriver::Centre(view->gameObject());
    // 300 stays inside the 500 that can be scrolled, so the list does not pass its end.
    ui.Drag(from, from + Engine::Vector2{0, 300}, 5);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(pager->CurrentPage(), 0);
}

TEST_F(PaginatorControllerTest, TheGoToTopButtonReturnsToTheFirstPage) {
    pager->InitializeIterator(Numbers(10), 30, [this](int page) { asked.push_back(page); });
    PullPastBottom();
    pager->AddElementsToIterator(Numbers(10, 10));
    run.RunFor(0.5);
    ASSERT_TRUE(GoTop()->activeSelf());

    ui.Click(GoTop());
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_FALSE(GoTop()->activeSelf());
    EXPECT_EQ(Shown(), Range(0, list->ItemsBuffer()));
}

TEST_F(PaginatorControllerTest, GoToTopOnTheFirstPageScrollsUpAndResetHidesTheButton) {
    pager->InitializeIterator(Numbers(10), 10, nullptr);
    // 400 of the 500 scroll range leaves the position near 1 - 400 / 500 = 0.2.
    WheelDown(400);
    ASSERT_LT(scrollRect->verticalNormalizedPosition(), 0.5f);
    pager->GoToTop();
    EXPECT_FLOAT_EQ(scrollRect->verticalNormalizedPosition(), 1);
    EXPECT_FALSE(GoTop()->activeSelf());

    WheelDown(400);
    // Pages of ten do not show the button by scrolling on page 0, so it is forced on to give the
    // reset something to hide.
    GoTop()->SetActive(true);
    pager->ResetScrollPosition();
    EXPECT_FLOAT_EQ(scrollRect->verticalNormalizedPosition(), 1);
    EXPECT_FALSE(GoTop()->activeSelf());
}

struct ButtonCase {
    int elements;
    bool showsBelowSevenTenths;
};

class PaginatorGoTopTest : public PaginatorControllerTest,
                           public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PaginatorGoTopTest, ShowsOnTheFirstPageBelowSevenTenthsOnlyForPagesOfSixteenOrMore) {
    const ButtonCase c = GetParam();
    pager->InitializeIterator(Numbers(c.elements), c.elements, nullptr);
    run.RunFor(0.3);
    bool everShown = false;
    // 1200 in all, enough for both cases: sixteen rows leave 1600 - 500 = 1100 to scroll, where
    // five steps give 1 - 300 / 1100 = 0.73 and the sixth 0.67, below the limit.
    for (int step = 0; step < 20; ++step) {
        WheelDown(60);
        const float position = scrollRect->verticalNormalizedPosition();
        EXPECT_EQ(GoTop()->activeSelf(), c.showsBelowSevenTenths && position < 0.7f) << "at " << position;
        everShown = everShown || GoTop()->activeSelf();
    }
    // Without this the loop would also pass if the list never got below 0.7.
    EXPECT_EQ(everShown, c.showsBelowSevenTenths);
    // Back up: hidden again.
    for (int step = 0; step < 30; ++step) WheelDown(-100);
    run.RunFor(1);
    EXPECT_FALSE(GoTop()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(FirstPage, PaginatorGoTopTest,
                         ::testing::Values(ButtonCase{15, false}, ButtonCase{16, true}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                             return std::to_string(info.param.elements) + "Elements";
                         });

TEST_F(PaginatorControllerTest, APagerWithNobodyToAskLogsInsteadOfTurningToAMissingPage) {
    // 25 elements mean more pages after the first ten, but with no callback nobody can supply
    // them.
    pager->InitializeIterator(Numbers(10), 25, nullptr);
    PullPastBottom();
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "not loaded"));
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_EQ(Shown(), Range(0, list->ItemsBuffer()));
}

TEST_F(PaginatorControllerTest, AnAnswerForAPageNotWantedYetWaitsForItsOwn) {
    // Pages of 5 of 30: the player turns twice before the first answer arrives.
    pager->InitializeIterator(Numbers(5), 30, [this](int page) { asked.push_back(page); });
    // Neither call waits for an answer, so two requests are open at once.
    pager->ShowNext();
    pager->ShowNext();
    EXPECT_EQ(asked, (std::vector<int>{1, 2}));
    pager->AddElementsToIterator(Numbers(5, 5));
    // The first answer is kept as page 1 while page 2 is wanted, so page 0 stays on view; the
    // second brings elements 10 to 14. Five rows just fill the view, so the window is 5 here, not
    // 8.
    EXPECT_EQ(Shown(), Range(0, 5));
    pager->AddElementsToIterator(Numbers(5, 10));
    EXPECT_EQ(Shown(), Range(10, 5));
}

}  // namespace
