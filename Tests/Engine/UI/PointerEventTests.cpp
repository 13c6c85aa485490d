/*
 * Drives a simulated pointer over small UI trees and checks which components react, in what order
 * and with what values. UiDriver presses, moves, releases and scrolls at screen points, the event
 * system passes these on to handlers, and the tests read back counters, recorded events or
 * component state. Screen points equal canvas units, with (540, 960) at the centre and y growing
 * upward. Effects that take time, such as gliding, springing back or removing a closed list, need
 * the frame runner to step before they are checked.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

// Records the events it receives, by name.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    // One list for all kinds of event, so that a test can compare the whole sequence and not just
    // how often each occurred.
    std::vector<std::string> events;
    int lastClickCount = 0;
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData& e) override {
        events.push_back("click");
        // The count is copied out because the event data is only passed in for the length of the
        // call.
        lastClickCount = e.clickCount;
    }
};

class PointerEventTest : public ::testing::Test {
protected:
    void SetUp() override { canvas = ui.CreateCanvas(); }
    // The handler keeps the pointer, not a copy of the counter, so the counter must live as long
    // as the button can be clicked. The Image is the graphic the pointer hits, and the Button on
    // the same object handles the click.
    GameObject* ButtonAt(const std::string& name, Transform* parent, Vector2 pos, int* clicks) {
        GameObject* go = UiDriver::CreateElement(name, parent, {200, 100}, pos);
        go->AddComponent<Image>();
        go->AddComponent<Button>()->onClick.Add([clicks] { ++*clicks; });
        return go;
    }
    // A vertical scroll view of 1000x600 showing a 1000x2000 content with a button on it.
    ScrollRect* ScrollView(int* clicks) {
        GameObject* view = UiDriver::CreateElement("Scroll", canvas->transform(), {1000, 600});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        auto* scroll = view->AddComponent<ScrollRect>();
        GameObject* content = UiDriver::CreateElement("Content", view->transform(), {1000, 2000});
        RectTransform* crt = UiDriver::Rect(content);
        // The anchors stretch the content along the view's top edge, so a size delta of (0, 2000)
        // means the view's width and 2000 high. With the pivot at the top, an anchored y of 0
        // shows the start, and scrolling down raises y up to 2000 - 600 = 1400. Size and position
        // come last because they are measured from the anchors and the pivot.
        crt->SetAnchors({0, 1}, {1, 1});
        crt->SetPivot({0.5f, 1});
        crt->SetSizeDelta({0, 2000});
        crt->SetAnchoredPosition({0, 0});
        scroll->SetContent(crt);
        scroll->SetHorizontal(false);
        ButtonAt("Button", content->transform(), {0, -1000}, clicks);
        // Anchored to the top centre of the content, the button's centre ends up 200 below the
        // top. That is 100 above the middle of the 600 high view, so it is visible at the start
        // and leaves the view's centre free. The position passed to ButtonAt no longer counts.
        UiDriver::Rect(UiDriver::Find("Canvas/Scroll/Content/Button"))->SetAnchors({0.5f, 1}, {0.5f, 1});
        UiDriver::Rect(UiDriver::Find("Canvas/Scroll/Content/Button"))->SetAnchoredPosition({0, -200});
        return scroll;
    }

    // Declared before ui, which is constructed from it.
    Tests::FrameRunner runner;
    UiDriver ui{runner};
    Canvas* canvas = nullptr;
};

TEST_F(PointerEventTest, ClickNeedsPressAndReleaseOnTheSameHandler) {
    int a = 0, b = 0;
    ButtonAt("A", canvas->transform(), {-300, 0}, &a);
    ButtonAt("B", canvas->transform(), {300, 0}, &b);
    ASSERT_TRUE(ui.Click("Canvas/A"));
    EXPECT_EQ(a, 1);
    // The press goes to one button and the release to the other, so neither has both halves of a
    // click and both counters keep their values.
    ui.Press(UiDriver::Centre(UiDriver::Find("Canvas/A")));
    ui.Release(UiDriver::Centre(UiDriver::Find("Canvas/B")));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // Not interactable, directly or through a group, means no click.
    UiDriver::Find("Canvas/A")->GetComponent<Button>()->SetInteractable(false);
    ui.Click("Canvas/A");
    EXPECT_EQ(a, 1);
    // The group sits on the button's own object, and the button's own flag stays untouched: being
    // blocked by the group alone is enough.
    UiDriver::Find("Canvas/B")->AddComponent<CanvasGroup>()->SetInteractable(false);
    ui.Click("Canvas/B");
    EXPECT_EQ(b, 0);
}

// A press that a UI handler took stays the UI's through its release, whatever the pointer
// crosses, until a press comes down on nothing of the UI that handles it.
TEST_F(PointerEventTest, APressOnTheUIIsTakenFromDownToTheNextPress) {
    int clicks = 0;
    ButtonAt("A", canvas->transform(), {-300, 0}, &clicks);
    GameObject* picture = UiDriver::CreateElement("Picture", canvas->transform(), {200, 100}, {300, -300});
    picture->AddComponent<Image>();
    EventSystem* events = EventSystem::current();
    // Stops the test here if there is no event system, as the pointer is dereferenced from the
    // next check on.
    ASSERT_NE(events, nullptr);
    const Vector2 onA = UiDriver::Centre(UiDriver::Find("Canvas/A"));
    // A is centred at (240, 960), so this point is (840, 1360). It lies well above the picture,
    // which is centred at (840, 660), and so over no element.
    const Vector2 empty = onA + Vector2{600, 400};
    EXPECT_FALSE(events->IsPressTakenByUI());
    ui.Press(onA);
    EXPECT_TRUE(events->IsPressTakenByUI());
    // The argument picks a pointer. The driver's presses count as pointer 0, which agrees with the
    // call without an argument, while pointer 3 never pressed anything.
    EXPECT_TRUE(events->IsPressTakenByUI(0));
    EXPECT_FALSE(events->IsPressTakenByUI(3));
    ui.Release(empty);
    // Releasing does not clear the answer; only the next press decides it anew. That is why the
    // release over A further down, after a press on nothing, still leaves it false.
    EXPECT_TRUE(events->IsPressTakenByUI());
    ui.Press(empty);
    EXPECT_FALSE(events->IsPressTakenByUI());
    ui.Release(onA);
    EXPECT_FALSE(events->IsPressTakenByUI());
    // A picture that only shows takes nothing.
    ui.Press(UiDriver::Centre(picture));
    EXPECT_FALSE(events->IsPressTakenByUI());
    ui.Release(UiDriver::Centre(picture));
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerEventTest, EventsBubbleToTheFirstHandlerAndHoverFollowsThePointer) {
    GameObject* card = UiDriver::CreateElement("Card", canvas->transform(), {400, 400});
    auto* rec = card->AddComponent<Recorder>();
    GameObject* label = UiDriver::CreateElement("Label", card->transform(), {100, 50});
    // The text is the only graphic here and has no handlers, so what hits it must travel up to the
    // recorder on the card.
    label->AddComponent<Text>();

    Vector2 at = UiDriver::Centre(label);
    ui.Press(at);
    ui.Release(at);
    // The release comes before the click it completes. The exit follows because the pointer is
    // gone once released, even though it never moved off the card.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_EQ(rec->lastClickCount, 1);
    ui.ClickAt(at);
    EXPECT_EQ(rec->lastClickCount, 2);  // within the double-click time

    rec->events.clear();
    ui.Press(at);
    ui.Move(at + Vector2{600, 0});  // off the card: it leaves, and the release is no click
    ui.Release(at + Vector2{600, 0});
    // The card took the press, so it also gets the release, although the pointer has left it. The
    // exit comes once, at the move, and is not repeated at the release.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "exit", "up"}));
}

TEST_F(PointerEventTest, DragPastTheThresholdScrollsAndAShorterOneClicks) {
    int clicks = 0;
    ScrollRect* scroll = ScrollView(&clicks);
    // Lets a frame pass so that the scroll view has settled before its position is read and the
    // button's place is taken as the start.
    runner.Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    GameObject* button = UiDriver::Find("Canvas/Scroll/Content/Button");
    Vector2 start = UiDriver::Centre(button);

    // Eight pixels is under the default threshold of ten: a click, and the content stays.
    ui.Drag(start, start + Vector2{0, 8}, 4);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(UiDriver::Rect(UiDriver::Find("Canvas/Scroll/Content"))->anchoredPosition().y, 0, 1e-3);

    // A 300-pixel drag upward moves the content with the finger from where the drag began (the
    // first 50-pixel step) and clicks nothing.
    ui.Press(start);
    for (int i = 1; i <= 6; ++i) ui.Move(start + Vector2{0, 50.f * static_cast<float>(i)});
    float y = UiDriver::Rect(UiDriver::Find("Canvas/Scroll/Content"))->anchoredPosition().y;
    // The finger moved 300 and the first 50 only started the drag, which leaves 250. That is
    // within the range of 0 to 1400, so the elastic edge plays no part.
    EXPECT_NEAR(y, 250, 1e-3);
    EXPECT_TRUE(scroll->isDragging());
    ui.Release(start + Vector2{0, 300});
    EXPECT_EQ(clicks, 1);
    // Released while moving, it glides on and slows down.
    EXPECT_GT(scroll->velocity().y, 0);
    runner.Steps(300);
    float after = UiDriver::Rect(UiDriver::Find("Canvas/Scroll/Content"))->anchoredPosition().y;
    EXPECT_GT(after, y);
    // Compared exactly: within 300 frames the glide must come to a full stop, not merely become
    // slow.
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);

    // A larger threshold turns the same short drag into a drag.
    EventSystem::current()->SetPixelDragThreshold(4);
    // Back to the top first, because the glide has moved the button. Its centre is then looked up
    // again for the drag.
    scroll->SetVerticalNormalizedPosition(1);
    clicks = 0;
    ui.Drag(UiDriver::Centre(button), UiDriver::Centre(button) + Vector2{0, 8}, 4);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerEventTest, ElasticViewSpringsBackAndTheWheelScrolls) {
    int clicks = 0;
    ScrollRect* scroll = ScrollView(&clicks);
    runner.Step();
    // The middle of the view is clear of the button, whose lower edge is 50 above it, so the drag
    // and the wheel act on the view itself.
    Vector2 at = UiDriver::Centre(UiDriver::Find("Canvas/Scroll"));
    std::vector<Vector2> positions;
    scroll->onValueChanged.Add([&](Vector2 p) { positions.push_back(p); });
    // Pulled down past the top, the content stretches less than the finger moved.
    ui.Drag(at, at + Vector2{0, -200}, 4);
    float pulled = UiDriver::Rect(UiDriver::Find("Canvas/Scroll/Content"))->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200);
    ASSERT_FALSE(positions.empty());
    // The reported position is normalised, 1 at the top and 0 at the bottom, and is not cut off
    // while the content is stretched. An anchored y of -70, for example, would be 1 + 70 / 1400 =
    // 1.05.
    EXPECT_GT(positions.front().y, 1);
    runner.Steps(90);
    // Springing back needs frames, and it only has to come within half a unit of the edge in these
    // 90.
    EXPECT_NEAR(UiDriver::Rect(UiDriver::Find("Canvas/Scroll/Content"))->anchoredPosition().y, 0, 0.5);

    ui.Scroll(at, {0, -1});  // a notch down moves the content up by a row
    EXPECT_NEAR(UiDriver::Rect(UiDriver::Find("Canvas/Scroll/Content"))->anchoredPosition().y,
                ScrollRect::DEFAULT_SCROLL_SENSITIVITY, 0.5);
    scroll->SetVerticalNormalizedPosition(0);
    // The bottom is where the content's end meets the view's: 2000 - 600 = 1400.
    EXPECT_NEAR(UiDriver::Rect(UiDriver::Find("Canvas/Scroll/Content"))->anchoredPosition().y, 1400, 1e-2);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Far more notches than the content is long. In clamped mode the position must stay at the
    // bottom edge without overshooting.
    ui.Scroll(at, {0, -500});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(PointerEventTest, TogglesInAGroupKeepOneOn) {
    GameObject* groupGo = UiDriver::CreateElement("Tabs", canvas->transform(), {900, 100});
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        GameObject* t = UiDriver::CreateElement("Tab" + std::to_string(i), groupGo->transform(), {200, 100},
                                                {-300.f + 300.f * static_cast<float>(i), 0});
        t->AddComponent<Image>();
        auto* toggle = t->AddComponent<Toggle>();
        // The state is set before the toggle joins the group and before the listener is added, so
        // the changes list starts empty and holds only what the clicks cause.
        toggle->SetIsOn(i == 0);
        toggle->SetGroup(group);
        toggle->onValueChanged.Add(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    ui.Click("Canvas/Tabs/Tab2");
    // The old toggle reports going off before the new one reports going on. Listeners that depend
    // on this order would notice if it were swapped.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    // Clicking the one that is on does not turn it off while switching off is not allowed.
    changes.clear();
    ui.Click("Canvas/Tabs/Tab2");
    EXPECT_TRUE(toggles[2]->isOn());
    group->SetAllowSwitchOff(true);
    ui.Click("Canvas/Tabs/Tab2");
    EXPECT_FALSE(group->AnyTogglesOn());
    // One toggle must be on again, or the last check would hold without the call doing anything.
    // It shows that the ban on switching off applies to clicks, while SetAllTogglesOff overrides
    // it.
    toggles[1]->SetIsOn(true);
    group->SetAllowSwitchOff(false);
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(PointerEventTest, SliderFollowsPressAndDragAlongItsDirection) {
    GameObject* sliderGo = UiDriver::CreateElement("Slider", canvas->transform(), {400, 40});
    auto* slider = sliderGo->AddComponent<Slider>();
    GameObject* area = UiDriver::CreateElement("Handle Area", sliderGo->transform());
    // Stretched anchors with a zero size delta make the area exactly as large as the slider, so
    // the handle's range is the full 400 units, from x = 340 to 740.
    UiDriver::Rect(area)->SetAnchors({0, 0}, {1, 1});
    UiDriver::Rect(area)->SetSizeDelta({0, 0});
    GameObject* handle = UiDriver::CreateElement("Handle", area->transform(), {20, 40});
    handle->AddComponent<Image>();
    UiDriver::Rect(handle)->SetSizeDelta({20, 0});
    slider->SetHandleRect(UiDriver::Rect(handle));
    // Makes the whole track respond to the pointer. The handle alone would cover only 20 units of
    // it.
    sliderGo->AddComponent<Image>();
    // Range and rounding are set before the listener is added, so the first recorded value is the
    // one from the click.
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });

    // x = 640 lies 300 of 400 units from the left edge, which is 0.75 and gives 7.5 on the range
    // of 0 to 10.
    ui.ClickAt({540 + 100, 960});   // three quarters along
    EXPECT_EQ(slider->value(), 8);  // 7.5 rounds to the even whole number
    // The handle is placed through its anchors, from the rounded value: 8 / 10, not the 0.75 where
    // the pointer was.
    EXPECT_EQ(UiDriver::Rect(handle)->anchorMin().x, 0.8f);
    // The drag ends at x = 340, the slider's left edge, which is the minimum.
    ui.Drag({540 + 100, 960}, {540 - 200, 960}, 3);  // the slider takes drags without a threshold
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(values.front(), 8);
    EXPECT_EQ(values.back(), 0);

    slider->SetDirection(Slider::Direction::RightToLeft);
    ui.ClickAt({540 + 100, 960});
    // Now measured from the right edge: (740 - 640) / 400 = 0.25.
    EXPECT_EQ(slider->value(), 2);  // 2.5 from the right, halves rounding to even
}

TEST_F(PointerEventTest, DropdownOpensAListAndChoosingClosesIt) {
    GameObject* ddGo = UiDriver::CreateElement("Language", canvas->transform(), {300, 60});
    ddGo->AddComponent<Image>();
    auto* dd = ddGo->AddComponent<Dropdown>();
    GameObject* label = UiDriver::CreateElement("Label", ddGo->transform(), {300, 60});
    dd->SetCaptionText(label->AddComponent<Text>());
    dd->AddOptions({"English", "Español", "Français"});
    // Starts at a value no option has, so a callback that never came would show.
    int chosen = -1;
    dd->onValueChanged.Add([&](int v) { chosen = v; });
    EXPECT_EQ(UiDriver::TextOf("Canvas/Language/Label"), "English");

    ui.Click("Canvas/Language");
    ASSERT_TRUE(dd->isExpanded());
    // Items are named by index and text. The list exists only while the dropdown is open, under
    // the dropdown's own object, so this path is valid only after the click above.
    ASSERT_TRUE(ui.Click("Canvas/Language/Dropdown List/Content/Item 1: Español"));
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(dd->isExpanded());
    EXPECT_EQ(UiDriver::TextOf("Canvas/Language/Label"), "Español");
    // The dropdown counts as closed at once, but the list object is gone only after a frame.
    runner.Step();
    EXPECT_EQ(GameObject::Find("Canvas/Language/Dropdown List"), nullptr);

    // A click beside the open list lands on the blocker and only closes it.
    ui.Click("Canvas/Language");
    ASSERT_TRUE(dd->isExpanded());
    // Far from the dropdown, which is centred at (540, 960), in the lower left of the canvas. The
    // earlier choice must survive.
    ui.ClickAt({100, 100});
    EXPECT_FALSE(dd->isExpanded());
    EXPECT_EQ(dd->value(), 1);
    dd->SetValue(7);  // out of range: clamped with a warning
    // With three options the last index is 2. The warning names the index that was asked for, not
    // the one used.
    EXPECT_EQ(dd->value(), 2);
    EXPECT_TRUE(runner.Logged(LogType::Warning, "option 7 does not exist"));
}

}  // namespace
