/*
 * Tests a horizontal strip of toggle entries: adding, selecting, disabling and clearing them, and
 * scrolling one to the middle. SetUp builds the strip with a layout that sizes the content to its
 * entries and collects the reported ids in `reported`; Fill adds entries and steps a frame so that
 * the layout is up to date. Centring and destruction take effect at the end of a frame, so tests
 * step once more before checking them.
 */
#include "Code/UI/Widgets/SelectableScroller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using Tests::UiDriver;
using VEDErire::SelectableButton;
using VEDErire::SelectableScroller;

namespace {

// An entry that counts how often it was told it is on.
class CountingButton : public SelectableButton {
public:
    int updates = 0;
    void UpdateSelectableButton() override { ++updates; }
};

// A strip of 600 showing entries of 200 side by side.
class SelectableScrollerTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = ui.CreateCanvas("Canvas");
        Engine::GameObject* stripGo = UiDriver::CreateElement("Games", canvas->transform(), {600, 200});
        view = UiDriver::Rect(stripGo);
        stripGo->AddComponent<Engine::Image>();
        scrollRect = stripGo->AddComponent<Engine::ScrollRect>();
        scrollRect->SetVertical(false);
        Engine::GameObject* contentGo = Engine::GameObject::CreateUI("Content", stripGo->transform());
        content = UiDriver::Rect(contentGo);
        content->SetAnchors({0, 0}, {0, 1});
        // Anchored and pivoted at the left edge, the content grows to the right as entries are
        // added, and a scroll position of 0 shows the first entry.
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({0, 0});
        auto* row = contentGo->AddComponent<Engine::HorizontalLayoutGroup>();
        // Entries keep their own width of 200 instead of being stretched over the strip, and the
        // fitter below makes the content as wide as their sum. The centring tests rely on both.
        row->SetChildForceExpandWidth(false);
        row->SetChildControlWidth(false);
        contentGo->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(
            Engine::ContentSizeFitter::FitMode::PreferredSize);
        scrollRect->SetContent(content);

        group = stripGo->AddComponent<Engine::ToggleGroup>();
        strip = stripGo->AddComponent<SelectableScroller>();
        strip->_scrollRect = scrollRect;
        strip->_customSelectableButton = Engine::Template(
            "Entry",
            [](Engine::GameObject& root) {
                UiDriver::Rect(&root)->SetSizeDelta({200, 200});
                auto* image = root.AddComponent<Engine::Image>();
                auto* toggle = root.AddComponent<Engine::Toggle>();
                toggle->SetTargetGraphic(image);
                root.AddComponent<CountingButton>()->_image = image;
            },
            true);
        // Registered before any entry exists, so a report caused by an initial selection would be
        // caught as well.
        strip->AddOnValueChangeAction([this](const std::string& id) { reported.push_back(id); });
        run.Step();
    }

    // With the default of -1 no index matches, so no entry starts selected.
    void Fill(int count, int selected = -1) {
        // The strip is given pointers into this vector, so it must not reallocate while entries
        // are added. The space reserved covers one call: before a further Fill the earlier entries
        // have to be gone, as their icons may move.
        icons.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            icons.push_back(Engine::Sprite::Create("icon " + std::to_string(i), {64, 64}));
            strip->AddItem(&icons.back(), "game" + std::to_string(i), i == selected);
        }
        run.Step();
    }
    // Returns null for an unknown id, so tests that use the result directly have to name an entry
    // that Fill added.
    Engine::Toggle* ToggleOf(const std::string& id) const {
        SelectableButton* entry = strip->GetButtonById(id);
        return entry ? entry->GetComponent<Engine::Toggle>() : nullptr;
    }
    // The entry has to exist and come from the fixture's template; for anything else the cast
    // gives null, which is not checked.
    static int Updates(SelectableButton* entry) { return dynamic_cast<CountingButton*>(entry)->updates; }

    Tests::FrameRunner run;
    UiDriver ui{run};
    Engine::Canvas* canvas = nullptr;
    Engine::RectTransform* view = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::ScrollRect* scrollRect = nullptr;
    Engine::ToggleGroup* group = nullptr;
    SelectableScroller* strip = nullptr;
    std::vector<Engine::Sprite> icons;
    std::vector<std::string> reported;
};

TEST_F(SelectableScrollerTest, EntriesShowTheirIconAndTheInitialSelectionIsNotReported) {
    Fill(3, 1);
    EXPECT_TRUE(reported.empty());
    ASSERT_EQ(strip->Buttons().size(), 3u);
    EXPECT_TRUE(ToggleOf("game1")->isOn());
    EXPECT_FALSE(ToggleOf("game0")->isOn());
    EXPECT_EQ(ToggleOf("game0")->group(), group);
    EXPECT_EQ(strip->GetButtonById("game2")->_image->sprite()->name, "icon 2");
    // Being added as selected turns the toggle on without telling the entry, just as it tells no
    // listener.
    EXPECT_EQ(Updates(strip->GetButtonById("game1")), 0);
    EXPECT_EQ(strip->GetButtonById("game9"), nullptr);
}

TEST_F(SelectableScrollerTest, TurningAnEntryOnReportsItsIdOnceAndUpdatesIt) {
    Fill(3, 0);
    // The click changes two toggles, as the group turns game0 off when game1 goes on. Only the one
    // turned on is reported and updated.
    ui.Click(strip->GetButtonById("game1")->gameObject());
    // The entry turned off reports nothing.
    EXPECT_EQ(reported, std::vector<std::string>{"game1"});
    EXPECT_EQ(Updates(strip->GetButtonById("game1")), 1);
    EXPECT_EQ(Updates(strip->GetButtonById("game0")), 0);
    EXPECT_FALSE(ToggleOf("game0")->isOn());
}

TEST_F(SelectableScrollerTest, AllTogglesOffLeavesTheGroupAllowingNoSelection) {
    Fill(3, 2);
    strip->SetAllGroupTogglesOff();
    // A group that insists on a selection could not have every toggle off, so the permission is
    // granted and stays granted until it is withdrawn, as below.
    EXPECT_TRUE(group->allowSwitchOff());
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_TRUE(reported.empty());
    strip->SetAllowToggleOff(false);
    EXPECT_FALSE(group->allowSwitchOff());
}

TEST_F(SelectableScrollerTest, DisabledTogglesIgnoreClicks) {
    Fill(2, 0);
    strip->EnableToggles(false);
    ui.Click(strip->GetButtonById("game1")->gameObject());
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(ToggleOf("game1")->IsInteractable());
    strip->EnableToggles(true);
    ui.Click(strip->GetButtonById("game1")->gameObject());
    EXPECT_EQ(reported, std::vector<std::string>{"game1"});
}

TEST_F(SelectableScrollerTest, ResetDestroysTheEntriesAtTheEndOfTheFrame) {
    Fill(4);
    strip->ResetScroll();
    // The list is emptied at once, while the objects stay under the content until the frame ends.
    // That is why the child count is read after a step.
    EXPECT_TRUE(strip->Buttons().empty());
    EXPECT_EQ(strip->GetButtonById("game0"), nullptr);
    run.Step();
    EXPECT_EQ(content->childCount(), 0);
    Fill(1, 0);
    EXPECT_EQ(content->childCount(), 1);
    EXPECT_EQ(strip->Buttons().size(), 1u);
}

// `expected` is the normalized scroll position: 0 with the content at its left end, 1 at its right
// end.
struct CentreCase {
    const char* id;
    float expected;
};

class SelectableScrollerCentreTest : public SelectableScrollerTest,
                                     public ::testing::WithParamInterface<CentreCase> {};

// Seven entries of 200 in a strip of 600: 1400 of content, 800 hidden.
TEST_P(SelectableScrollerCentreTest, CentresTheEntryAsFarAsTheContentAllows) {
    const CentreCase c = GetParam();
    Fill(7);
    ASSERT_FLOAT_EQ(content->rect().width, 1400);
    // Differs from each expected value, so a strip that did not move cannot pass.
    scrollRect->SetHorizontalNormalizedPosition(0.37f);
    run.Step();
    strip->CenterOnItem(c.id);
    // At the end of the frame, not before.
    EXPECT_NEAR(scrollRect->horizontalNormalizedPosition(), 0.37f, 1e-4);
    run.Step();
    EXPECT_NEAR(scrollRect->horizontalNormalizedPosition(), c.expected, 1e-4);
}

// Entry i has its middle at 200 * i + 100, and the strip's middle is at 300, so the position is
// (200 * i - 200) / 800, kept within 0 and 1. For game4 that is 600 / 800 = 0.75; game0 gives
// -0.25 and becomes 0, game6 gives 1.25 and becomes 1.
INSTANTIATE_TEST_SUITE_P(Entries, SelectableScrollerCentreTest,
                         ::testing::Values(CentreCase{"game0", 0}, CentreCase{"game1", 0},
                                           CentreCase{"game3", 0.5f}, CentreCase{"game4", 0.75f},
                                           CentreCase{"game6", 1}),
                         [](const ::testing::TestParamInfo<CentreCase>& info) {
                             // The id becomes part of the test's name, so it has to be unique and
                             // made of letters, digits or underscores.
                             return std::string(info.param.id);
                         });

TEST_F(SelectableScrollerTest, AnUnknownIdCentresTheFirstEntry) {
    Fill(7);
    // Starts at the far end, so that arriving at 0 can be told from not moving.
    scrollRect->SetHorizontalNormalizedPosition(1);
    run.Step();
    strip->CenterOnItem("unknown");
    run.Step();
    EXPECT_NEAR(scrollRect->horizontalNormalizedPosition(), 0, 1e-4);
}

TEST_F(SelectableScrollerTest, CentringAnEmptyStripLeavesItAlone) {
    const Engine::Vector2 before = content->anchoredPosition();
    strip->CenterOnItem("game0");
    // Goes past the end of the frame in which the delayed centring would run, so an error raised
    // there would be counted.
    run.Steps(2);
    EXPECT_EQ(content->anchoredPosition(), before);
    EXPECT_EQ(run.ErrorCount(), 0);
}

}  // namespace
