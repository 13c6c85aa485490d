/*
 * Builds one wheel of the date picker and checks which row it comes to rest on after a drag or a
 * fling. A row's resting place is a normalized scroll position, where 0 is the bottom of the
 * content and 1 the top, so indices run against the values the rows show. Build has to run first;
 * then a test either drags through the UI driver or sets position and velocity with LetGo. After
 * either, lerpH tells whether a glide is on its way, and Settle runs frames until it has ended.
 */
#include "Code/UI/Widgets/DateBirthItemScrollController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using Tests::UiDriver;
using VEDErire::DateBirthItem;
using VEDErire::DateBirthItemScrollController;

namespace {

// One wheel of the birth-date picker: a view of 300 over rows of 100.
class DateBirthItemScrollControllerTest : public ::testing::Test {
protected:
    // Twelve rows make a content of 1200 in a view of 300, which leaves a scroll range of 900. The
    // content and its rows are in place before SetLength, and one frame is run so that tests start
    // from a laid-out wheel.
    void Build(int rows) {
        canvas = ui.CreateCanvas("Canvas");
        Engine::GameObject* viewGo = UiDriver::CreateElement("Days", canvas->transform(), {200, 300});
        view = UiDriver::Rect(viewGo);
        viewGo->AddComponent<Engine::Image>();
        scrollRect = viewGo->AddComponent<Engine::ScrollRect>();
        scrollRect->SetHorizontal(false);
        wheel = viewGo->AddComponent<DateBirthItemScrollController>();
        wheel->snapSpeed = 10;
        wheel->inertiaCutoffMagnitude = 0.1f;
        // Fixes the item a drag is taken to start from, which the choice between stepping on and
        // staying depends on.
        wheel->dragStartNearest = 0;
        Engine::GameObject* contentGo = Engine::GameObject::CreateUI("Content", viewGo->transform());
        content = UiDriver::Rect(contentGo);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 100.f * static_cast<float>(rows)});
        scrollRect->SetContent(content);
        for (int i = 0; i < rows; ++i) {
            Engine::GameObject* row =
                UiDriver::CreateElement(std::to_string(i + 1), contentGo->transform(), {200, 100});
            auto* rect = UiDriver::Rect(row);
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            // Row centres lie at -50, -150, -250 and so on, so rows of 100 fill the content from
            // its top edge without gaps.
            rect->SetAnchoredPosition({0, -50.f - 100.f * static_cast<float>(i)});
            auto* item = row->AddComponent<DateBirthItem>();
            item->value = row->AddComponent<Engine::Text>();
            item->value->SetText(std::to_string(i + 1));
        }
        wheel->SetLength(rows);
        run.Step();
    }

    // Lets go of the wheel at a position with a velocity, and waits for it to come to rest.
    void LetGo(float position, float verticalVelocity) {
        // Position and velocity must be set before the switch, which reads them to choose the
        // item. This only starts the glide, so a test that needs the wheel at rest calls Settle
        // afterwards.
        scrollRect->SetVerticalNormalizedPosition(position);
        scrollRect->SetInertia(false);
        scrollRect->SetVelocity({0, verticalVelocity});
        wheel->PerformNormalSwitch();
    }
    // Returns false if the wheel is still gliding after 600 steps, so a glide that never ends
    // fails the test rather than hanging it.
    bool Settle() {
        return run.StepUntil([this] { return !wheel->lerpH; }, 600);
    }

    // Declared before the driver, which is constructed with a reference to it.
    Tests::FrameRunner run;
    UiDriver ui{run};
    Engine::Canvas* canvas = nullptr;
    Engine::RectTransform* view = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::ScrollRect* scrollRect = nullptr;
    DateBirthItemScrollController* wheel = nullptr;
};

// Twelve rows have eleven steps between them, so point i is i / 11. The inverted array turns an
// index into the shown value: index 0, at the bottom, is 12 and index 11, at the top, is 1.
TEST_F(DateBirthItemScrollControllerTest, ATwelveRowWheelRestsItemsAtElevenths) {
    Build(12);
    ASSERT_EQ(wheel->points.size(), 12u);
    EXPECT_FLOAT_EQ(wheel->stepSize, 1.f / 11.f);
    for (int i = 0; i < 12; ++i) {
        EXPECT_FLOAT_EQ(wheel->points[static_cast<std::size_t>(i)], static_cast<float>(i) / 11.f);
        EXPECT_EQ(wheel->invertedArray[static_cast<std::size_t>(i)], 12 - i);
    }
    EXPECT_EQ(wheel->scrollRect.Get(), scrollRect);
}

TEST_F(DateBirthItemScrollControllerTest, ResultingOnTheTopRowReadsOneAndOnTheBottomRowTwelve) {
    Build(12);
    const Engine::Vector2 centre = UiDriver::Centre(view->gameObject());
    // Pulled past the top and let go: no glide starts at an end, the top row is chosen.
    ui.Drag(centre, centre + Engine::Vector2{0, -400}, 4);
    EXPECT_FALSE(wheel->lerpH);
    EXPECT_EQ(wheel->index, 11);
    EXPECT_EQ(wheel->GetIndexValue(), 1);
    // A second passes so that the spring back from the first pull does not mix with the next drag.
    run.RunFor(1);

    // All the way down, past the bottom.
    ui.Drag(centre, centre + Engine::Vector2{0, 1400}, 6);
    EXPECT_FALSE(wheel->lerpH);
    EXPECT_EQ(wheel->index, 0);
    EXPECT_EQ(wheel->GetIndexValue(), 12);
}

// The drag of 430 ends well inside the range of 900, so a glide must start. The test does not fix
// which item wins, only that the wheel rests on that item's point and reads the matching value.
TEST_F(DateBirthItemScrollControllerTest, ADragInsideTheRangeGlidesOntoAnItem) {
    Build(12);
    run.RunFor(0.2);
    const Engine::Vector2 centre = UiDriver::Centre(view->gameObject());
    ui.Drag(centre, centre + Engine::Vector2{0, 430}, 8);
    ASSERT_TRUE(wheel->lerpH);
    ASSERT_TRUE(Settle());
    const int index = wheel->index;
    EXPECT_NEAR(scrollRect->verticalNormalizedPosition(), wheel->points[static_cast<std::size_t>(index)],
                1e-4);
    EXPECT_EQ(wheel->GetIndexValue(), 12 - index);
}

// The position is the normalized one at release, the velocity is vertical, and expected is an
// index into the points, not the value shown on the row.
struct SnapCase {
    const char* name;
    float position;
    float velocity;
    int expected;
    bool glides;
};

class DateBirthSnapTest : public DateBirthItemScrollControllerTest,
                          public ::testing::WithParamInterface<SnapCase> {};

// A 12-row wheel with dragStartNearest 0 and an inertia cut-off of 0.1.
TEST_P(DateBirthSnapTest, PicksTheItemToRestOn) {
    const SnapCase c = GetParam();
    Build(12);
    LetGo(c.position, c.velocity);
    EXPECT_EQ(wheel->index, c.expected);
    EXPECT_EQ(wheel->lerpH, c.glides);
    // At either end the wheel already rests, so there is no target to compare.
    if (!c.glides) return;
    EXPECT_FLOAT_EQ(wheel->targetV, wheel->points[static_cast<std::size_t>(c.expected)]);
    ASSERT_TRUE(Settle());
    EXPECT_NEAR(scrollRect->verticalNormalizedPosition(), wheel->targetV, 1e-4);
}

// Position 0.02 is 0.22 steps from the bottom, so the nearest item is 0. A fling of -50 moves on
// to 1 because 0 is also the drag start. At 5.2 / 11 the nearest is 5, not the drag start, so the
// same fling stays there. At the bottom end the index still steps to 1, but no glide starts.
INSTANTIATE_TEST_SUITE_P(
    EndOfDrag, DateBirthSnapTest,
    ::testing::Values(SnapCase{"FlungDownwardsStepsToTheNextItem", 0.02f, -50, 1, true},
                      SnapCase{"SlowKeepsTheNearest", 0.02f, 0.5f, 0, true},
                      SnapCase{"FlungUpwardsCannotGoBelowTheFirst", 0.02f, 2, 0, true},
                      SnapCase{"BelowTheCutOffKeepsTheNearest", 0.02f, -0.05f, 0, true},
                      SnapCase{"AwayFromTheDragStartKeepsTheNearest", 5.2f / 11.f, -50, 5, true},
                      SnapCase{"AtTheBottomEndNoGlide", 0, -50, 1, false},
                      SnapCase{"AtTheTopEndNoGlide", 1, 0, 11, false}),
    [](const ::testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

// 0.5 is equally far from 0.25 and 0.75, and the earlier index 1 wins. The 0 for an empty list is
// not a usable index, so a caller must check for points before reading one.
TEST_F(DateBirthItemScrollControllerTest, NearestTakesTheFirstOnATieAndZeroForNoPoints) {
    EXPECT_EQ(DateBirthItemScrollController::FindNearest(0.5f, {0, 0.25f, 0.75f, 1}), 1);
    EXPECT_EQ(DateBirthItemScrollController::FindNearest(0.9f, {0, 0.5f, 1}), 2);
    EXPECT_EQ(DateBirthItemScrollController::FindNearest(0.3f, {}), 0);
}

// The rows are passed to SetLength as they stand, negative counts included; the value is what
// GetIndexValue must return.
struct ShortWheelCase {
    int rows;
    std::size_t points;
    int value;
};

class DateBirthShortWheelTest : public DateBirthItemScrollControllerTest,
                                public ::testing::WithParamInterface<ShortWheelCase> {};

// Wheels the birth-date popup never builds: they must neither fail nor glide for ever.
TEST_P(DateBirthShortWheelTest, StaysUsable) {
    const ShortWheelCase c = GetParam();
    // The scene cannot hold a negative number of rows, so it is built with none, and the raw count
    // goes to SetLength below.
    Build(std::max(c.rows, 0));
    wheel->SetLength(c.rows);
    EXPECT_EQ(wheel->points.size(), c.points);
    // With one row, the spacing of 1 / (rows - 1) would divide by zero, so the points are checked
    // to be finite and the step to be 0.
    for (float p : wheel->points) {
        EXPECT_TRUE(std::isfinite(p));
    }
    EXPECT_FLOAT_EQ(wheel->stepSize, 0);
    // Covers a fling each way and a release at rest. None may move the index off 0, and each glide
    // must end.
    for (float velocity : {-50.f, 0.f, 2.f}) {
        LetGo(0.5f, velocity);
        EXPECT_EQ(wheel->index, 0);
        EXPECT_EQ(wheel->GetIndexValue(), c.value);
        EXPECT_TRUE(Settle());
    }
    // Repeats the check through real pointer input, which also goes through the wheel's drag
    // handling.
    const Engine::Vector2 centre = UiDriver::Centre(view->gameObject());
    ui.Drag(centre, centre + Engine::Vector2{0, 150}, 3);
    EXPECT_TRUE(Settle());
    EXPECT_EQ(wheel->GetIndexValue(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Wheels, DateBirthShortWheelTest,
                         ::testing::Values(ShortWheelCase{1, 1, 1}, ShortWheelCase{0, 0, 0},
                                           ShortWheelCase{-3, 0, 0}),
                         [](const ::testing::TestParamInfo<ShortWheelCase>& info) {
                             // Test names cannot contain a minus sign, so the negative count gets
                             // a word instead of its number.
                             return info.param.rows < 0 ? std::string("NegativeRows")
                                                        : std::to_string(info.param.rows) + "Rows";
                         });

}  // namespace
