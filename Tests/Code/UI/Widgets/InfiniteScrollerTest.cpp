/*
 * Checks a list that shows long data on a small set of reused rows. SetData sizes the content,
 * fills the rows and moves the window of elements they stand for; scrolling then recycles rows at
 * either end, with TopIndex and BottomIndex as the window's limits. A refresh of an active list
 * also brings it back to the top a moment later, so tests that scroll first run frames to let that
 * pass. The fixture's window check compares the rows with the data after such steps.
 */
#include "Code/UI/Widgets/InfiniteScroller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/UI/Canvas.h"
#include "Tests/Code/UI/Widgets/ListFixture.h"

using Tests::ListFixture;
using Tests::NumberRow;
using Tests::Numbers;
using Tests::UiDriver;

namespace {

class InfiniteScrollerTest : public ListFixture {};

// A view of 1000 with rows of 100 gives 10 on screen, and three spare rows make the buffer 13.
// Only five rows are in use, because there are only five elements.
TEST_F(InfiniteScrollerTest, RowsHangFromTheTopAtTheirElementsPlaceAndTheContentFitsThem) {
    Build(
        {.viewSize = {600, 1000}, .itemScrollHeight = 100, .gap = 10, .contentOffset = 40, .topSpace = true});
    list->SetData(Numbers(5));

    EXPECT_EQ(list->ItemsOnScreen(), 10);
    EXPECT_EQ(list->ItemsBuffer(), 13);
    EXPECT_EQ(static_cast<int>(list->Buffer().size()), 13);
    EXPECT_EQ(ActiveRows(), 5);
    EXPECT_EQ(Shown(), Range(0, 5));
    // 5 rows of 100, the offset of 40, 5 gaps and the gap on top.
    EXPECT_FLOAT_EQ(content->rect().height, 100 * 5 + 40 + 10 * 5 + 10);
    // Anchored to both top corners, a row takes its width from the content and hangs by its top
    // edge, so its y is simply the distance below the content's top.
    for (auto* row : list->Pool()) {
        auto* rect = UiDriver::Rect(row->gameObject());
        EXPECT_EQ(rect->pivot(), (Engine::Vector2{0.5f, 1}));
        EXPECT_EQ(rect->anchorMin(), (Engine::Vector2{0, 1}));
        EXPECT_EQ(rect->anchorMax(), (Engine::Vector2{1, 1}));
        EXPECT_FLOAT_EQ(rect->rect().height, 100);
        EXPECT_FLOAT_EQ(rect->rect().width, content->rect().width);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);
        EXPECT_EQ(rect->localScale(), Engine::Vector3::One());
    }
    // Each row is named by its creation number and hangs at (h + s) * i below the top gap.
    const auto pool = list->Pool();
    // With a row of 100 and a gap of 10 the step is 110, so row 0 hangs at -10, row 1 at -120 and
    // row 4 at -450.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pool[static_cast<std::size_t>(i)]->gameObject()->name(), std::to_string(i));
        EXPECT_FLOAT_EQ(UiDriver::Rect(pool[static_cast<std::size_t>(i)]->gameObject())->anchoredPosition().y,
                        -110.f * static_cast<float>(i) - 10);
    }
}

// 1000 / 250 is exactly 4 rows on screen, and with the three spare ones 7 are made for the 30
// elements.
TEST_F(InfiniteScrollerTest, AZeroRowHeightIsTakenFromTheTemplateWithoutAnExtraRow) {
    Build({.viewSize = {600, 1000}, .rowHeight = 250, .itemScrollHeight = 0});
    list->SetData(Numbers(30));

    EXPECT_FLOAT_EQ(list->GetItemHeight(), 250);
    EXPECT_EQ(list->ItemsOnScreen(), 4);
    EXPECT_EQ(NumberRow::made, 7);
    EXPECT_EQ(content->childCount(), 7);
    ExpectWindowConsistent("taken from the template");
}

TEST_F(InfiniteScrollerTest, AnEmptyOrMissingArrayShowsNoRowAndIgnoresScrolling) {
    Build({.itemScrollHeight = 100, .gap = 8, .contentOffset = 30, .topSpace = true});
    list->SetData(Numbers(40));
    WheelDown(700);
    // The content must be off its origin first, or the difference between an empty and a missing
    // array below would not show.
    ASSERT_GT(content->anchoredPosition().y, 0);

    list->SetData(std::vector<std::any>{});
    EXPECT_EQ(ActiveRows(), 0);
    EXPECT_FLOAT_EQ(content->rect().height, 30 + 8);
    // An empty array leaves the content where it is; a missing one takes it back to its origin.
    EXPECT_GT(content->anchoredPosition().y, 0);
    list->SetData(std::nullopt);
    EXPECT_EQ(ActiveRows(), 0);
    EXPECT_EQ(list->DataCount(), 0);
    EXPECT_FLOAT_EQ(content->rect().height, 30 + 8);
    EXPECT_EQ(content->anchoredPosition(), (Engine::Vector2{0, 0}));

    // Scrolling without data must neither bring up a row nor make a new one.
    const int made = NumberRow::made;
    for (int i = 0; i < 3; ++i) WheelDown(300);
    run.RunFor(0.5);
    EXPECT_EQ(ActiveRows(), 0);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(NumberRow::made, made);
}

// Eleven elements are fewer than the default buffer, so there is no element outside the window to
// recycle a row for. The top index must stay 0 however far the wheel turns.
TEST_F(InfiniteScrollerTest, FewerElementsThanTheBufferUseExactlyThatManyRowsAndNeverRecycle) {
    Build({});
    list->SetData(Numbers(11));
    run.RunFor(0.2);
    EXPECT_EQ(ActiveRows(), 11);
    EXPECT_EQ(Shown(), Range(0, 11));
    for (int i = 0; i < 4; ++i) WheelDown(100);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(Shown(), Range(0, 11));
    ExpectWindowConsistent("scrolled down");
}

// The last window starts at 40 minus the buffer, so that its bottom is element 39. The window is
// checked after each wheel step, since a wrong recycle halfway could be put right again by the
// end.
TEST_F(InfiniteScrollerTest, RecyclingStopsAtBothEnds) {
    Build({.gap = 12, .topSpace = true});
    list->SetData(Numbers(40));
    run.RunFor(0.2);
    const int buffer = list->ItemsBuffer();

    for (int i = 0; i < 60; ++i) {
        WheelDown(150);
        ExpectWindowConsistent("down " + std::to_string(i));
    }
    run.RunFor(1);  // any spring back past the end has settled
    EXPECT_EQ(list->BottomIndex(), 39);
    EXPECT_EQ(list->TopIndex(), 40 - buffer);
    EXPECT_EQ(Shown(), Range(40 - buffer, buffer));

    // Further down changes nothing: no row is refilled.
    int updates = 0;
    // The sum of refills over the pool is taken before and after, which also catches a row that
    // was refilled with the element it already showed.
    for (auto* row : list->Pool()) updates += Row(row)->updates;
    for (int i = 0; i < 5; ++i) WheelDown(400);
    run.RunFor(1);
    int after = 0;
    for (auto* row : list->Pool()) after += Row(row)->updates;
    EXPECT_EQ(after, updates);
    EXPECT_EQ(list->BottomIndex(), 39);

    for (int i = 0; i < 60; ++i) {
        WheelDown(-150);
        ExpectWindowConsistent("up " + std::to_string(i));
    }
    run.RunFor(1);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(Shown(), Range(0, buffer));
    for (int i = 0; i < 5; ++i) WheelDown(-400);
    run.RunFor(1);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(Shown(), Range(0, buffer));
}

TEST_F(InfiniteScrollerTest, TenThousandElementsScrollOnNoMoreRowsThanFitPlusThree) {
    Build({});
    list->SetData(Numbers(10000));
    run.RunFor(0.2);  // the list's own return to the top has come
    // The number of rows depends on the view and not on the 10000 elements; the same limit is
    // checked again after the way down and back.
    const int limit = list->ItemsOnScreen() + 3;
    ASSERT_EQ(NumberRow::made, limit);

    // A screen per frame, down to the end and back.
    for (int frame = 0; frame < 1000 && list->BottomIndex() < 9999; ++frame) {
        // The frame limit in the loop ends the test with a failed check if the window stops short
        // of the last element.
        WheelDown(1000);
        if (frame % 50 == 0) ExpectWindowConsistent("down, frame " + std::to_string(frame));
    }
    EXPECT_EQ(list->BottomIndex(), 9999);
    EXPECT_EQ(content->childCount(), limit);
    for (int frame = 0; frame < 1000 && list->TopIndex() > 0; ++frame) WheelDown(-1000);
    run.RunFor(1);
    EXPECT_EQ(list->TopIndex(), 0);
    ExpectWindowConsistent("back at the top");
    EXPECT_EQ(NumberRow::made, limit);
    EXPECT_EQ(content->childCount(), limit);
}

// The new length and the expected top are functions because they depend on where the window stands
// after scrolling, which is known only while the test runs.
struct RefreshCase {
    const char* name;
    std::function<int(int top, int buffer)> newCount;
    std::function<int(int top, int buffer, int count)> expectedTop;
};

class InfiniteScrollerRefreshTest : public ListFixture, public ::testing::WithParamInterface<RefreshCase> {};

// From a list of 40 read from element `top`, refreshed with another length.
TEST_P(InfiniteScrollerRefreshTest, MovesTheWindowAsTheLengthChanges) {
    const RefreshCase& c = GetParam();
    Build({.gap = 4});
    list->SetData(Numbers(40));
    run.RunFor(0.2);
    for (int i = 0; i < 8; ++i) WheelDown(180);
    run.RunFor(0.5);
    const int top = list->TopIndex(), buffer = list->ItemsBuffer();
    // The window must be away from the top, so that moving it up by one can be seen, and its end
    // far enough from 40 that top + buffer + 2 really is a shorter list.
    ASSERT_GE(top, 3);
    ASSERT_LT(top + buffer + 2, 40);
    const int count = c.newCount(top, buffer);

    // The checks up to the next run of frames see the window as SetData leaves it, before the
    // delayed return to the top.
    list->SetData(Numbers(count, 0));
    EXPECT_EQ(list->TopIndex(), c.expectedTop(top, buffer, count));
    EXPECT_EQ(ActiveRows(), std::min(buffer, count));
    // The window moved by the rule, not with the content: the view may show an element off it
    // until the list is back at the top.
    ExpectWindowConsistent("refreshed", false);
    // Rows in use are the first ones made, in creation order.
    const auto pool = list->Pool();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        EXPECT_EQ(pool[i]->gameObject()->name(), std::to_string(i));
    }

    // Back at the top a tenth of a second later, recycling on the way.
    run.RunFor(0.2);
    EXPECT_FLOAT_EQ(scrollRect->verticalNormalizedPosition(), 1);
    EXPECT_EQ(list->TopIndex(), 0);
    ExpectWindowConsistent("back at the top");
}

// Take a buffer of 13 and a top of 10. Growing to 45 moves the top to 11, by one and not by the
// five added. Shrinking to 25 moves it to 9, and shrinking to 21 cuts into the window, so the top
// becomes 21 - 13 = 8. A length of 12 is below the buffer, so the window starts at 0.
INSTANTIATE_TEST_SUITE_P(
    Lengths, InfiniteScrollerRefreshTest,
    ::testing::Values(
        RefreshCase{"Grown", [](int, int) { return 45; }, [](int top, int, int) { return top + 1; }},
        RefreshCase{"Equal", [](int, int) { return 40; }, [](int top, int, int) { return top; }},
        RefreshCase{"ShrunkAboveTheWindow", [](int top, int buffer) { return top + buffer + 2; },
                    [](int top, int, int) { return top - 1; }},
        RefreshCase{"ShrunkIntoTheWindow", [](int top, int buffer) { return top + buffer - 2; },
                    [](int, int buffer, int count) { return count - buffer; }},
        RefreshCase{"ShrunkBelowTheBuffer", [](int, int buffer) { return buffer - 1; },
                    [](int, int, int) { return 0; }}),
    [](const ::testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

// Unlike a scrolled list, one at the top does not move its window by one when it grows. The new
// data starts at 100, so the range also shows that the rows in use were refilled.
TEST_F(InfiniteScrollerTest, AListAtTheTopKeepsItsWindowWhenItGrows) {
    Build({});
    list->SetData(Numbers(20));
    list->SetData(Numbers(50, 100));
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(Shown(), Range(100, list->ItemsBuffer()));
}

// The first three rows were given their listener when they came into use and keep it; the second
// call only reaches the three rows it adds. A caller cannot replace the listener of rows in use by
// passing another one.
TEST_F(InfiniteScrollerTest, ANewListenerReachesOnlyRowsThatComeIntoUse) {
    Build({});
    int first = 1, second = 2;
    list->SetData(Numbers(3), &first);
    list->SetData(Numbers(6), &second);
    const auto pool = list->Pool();
    ASSERT_EQ(pool.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pool[i]->DelegateListenerAs<int>(), &first);
    }
    for (std::size_t i = 3; i < 6; ++i) {
        EXPECT_EQ(pool[i]->DelegateListenerAs<int>(), &second);
    }
    // Without a listener the rows keep theirs.
    list->SetData(Numbers(6));
    EXPECT_EQ(list->Pool()[0]->DelegateListenerAs<int>(), &first);
}

// The two checks, at 0.08 and 0.12 seconds, lie on either side of the tenth of a second, so the
// return may come neither at once nor much later.
TEST_F(InfiniteScrollerTest, ARefreshReturnsAnActiveListToTheTopATenthOfASecondLater) {
    Build({});
    list->SetData(Numbers(40));
    run.RunFor(0.2);
    WheelDown(900);
    run.RunFor(0.5);
    const float scrolled = scrollRect->verticalNormalizedPosition();
    ASSERT_LT(scrolled, 0.9f);

    list->SetData(Numbers(40));
    run.RunFor(0.08);
    EXPECT_FLOAT_EQ(scrollRect->verticalNormalizedPosition(), scrolled);
    run.RunFor(0.04);
    EXPECT_FLOAT_EQ(scrollRect->verticalNormalizedPosition(), 1);
    EXPECT_EQ(list->TopIndex(), 0);
}

// The rows still take the new data while hidden: the first pooled row shows 500 plus the top
// index. Only the return to the top is left out, and the wait after showing the list proves that
// it does not come late either.
TEST_F(InfiniteScrollerTest, ARefreshOfAnInactiveListWithoutTheIntroLeavesItsPositionAlone) {
    Build({});
    list->SetData(Numbers(40));
    run.RunFor(0.2);
    WheelDown(900);
    run.RunFor(0.5);
    const Engine::Vector2 scrolled = content->anchoredPosition();

    view->gameObject()->SetActive(false);
    list->SetData(Numbers(40, 500));
    run.RunFor(0.3);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    view->gameObject()->SetActive(true);
    run.RunFor(0.3);
    EXPECT_EQ(content->anchoredPosition(), scrolled);
    EXPECT_EQ(Row(list->Pool()[0])->shown, 500 + list->TopIndex());
}

TEST_F(InfiniteScrollerTest, TheIntroFadesTheRowsInFromBelowAndOutlivesTheList) {
    Build({});
    // Switched on explicitly, since the intro turns inertia off and the end of the test checks
    // that it comes back.
    scrollRect->SetInertia(true);
    view->gameObject()->SetActive(false);
    list->SetData(Numbers(40), {}, true);
    // The intro shows the list and hides its content until the layout has settled.
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_FALSE(content->gameObject()->activeSelf());
    EXPECT_TRUE(list->IsIntroRunning());
    run.Steps(3);
    ASSERT_TRUE(content->gameObject()->activeSelf());
    auto* group = content->gameObject()->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->alpha(), 0.2f);
    // The intro starts a little below the top and almost transparent, then rises and fades in.
    // Inertia is off meanwhile, so leftover speed cannot work against the movement.
    EXPECT_GE(scrollRect->verticalNormalizedPosition(), 0.7f);
    EXPECT_LT(scrollRect->verticalNormalizedPosition(), 0.9f);
    EXPECT_FALSE(scrollRect->inertia());

    // A second request restarts it; the inertia it gives back is the list's own.
    list->SetData(Numbers(40), {}, true);
    // Inertia is off when the second request arrives. Had it taken that as the list's own setting,
    // the check at the end would find it still off.
    run.Steps(4);
    // The screen hides the list; the intro, run by the app manager, still ends.
    view->gameObject()->SetActive(false);
    run.RunFor(1.0);
    EXPECT_FALSE(list->IsIntroRunning());
    EXPECT_TRUE(scrollRect->inertia());
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_NEAR(scrollRect->verticalNormalizedPosition(), 1, 1e-4);
    EXPECT_TRUE(content->gameObject()->activeSelf());
}

// The first check is for exactly 0, so a frozen list may not shift at all; the same turn of the
// wheel moves it once it is enabled again.
TEST_F(InfiniteScrollerTest, SetEnabledFreezesVerticalScrolling) {
    Build({});
    list->SetData(Numbers(40));
    run.RunFor(0.2);
    list->SetEnabled(false);
    WheelDown(500);
    EXPECT_EQ(content->anchoredPosition().y, 0);
    list->SetEnabled(true);
    WheelDown(500);
    EXPECT_GT(content->anchoredPosition().y, 0);
}

// Names are compared as numbers. As text, "10" would come before "9" and "2" after "10", the
// reverse of what is expected here. Twelve elements are needed so that rows named 9 and 10 exist.
TEST_F(InfiniteScrollerTest, RowsCompareByTheNumberInTheirNames) {
    Build({});
    list->SetData(Numbers(12));
    const auto buffer = list->Buffer();
    EXPECT_EQ(VEDErire::ScrollableItem::CompareScrollIndex(buffer[10], buffer[9]), 1);
    EXPECT_EQ(VEDErire::ScrollableItem::CompareScrollIndex(buffer[2], buffer[10]), -1);
    EXPECT_EQ(VEDErire::ScrollableItem::CompareScrollIndex(UiDriver::Rect(buffer[3]->gameObject()),
                                                           UiDriver::Rect(buffer[3]->gameObject())),
              0);
    EXPECT_EQ(VEDErire::ScrollableItem::CompareIndex(4, 7), -1);
}

// The template is taken away after Build and before the first SetData, the point at which rows
// would be made. The list must report it and make none, and a later turn of the wheel must cope
// with the empty pool.
TEST_F(InfiniteScrollerTest, AListWithoutARowTemplateLogsAndStaysEmpty) {
    Build({});
    list->m_scrollItem = {};
    list->SetData(Numbers(30));
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "row template"));
    EXPECT_EQ(content->childCount(), 0);
    WheelDown(300);
    EXPECT_TRUE(list->Pool().empty());
}

}  // namespace
