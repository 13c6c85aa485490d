/*
 * Drives a small tooltip and a text template through real widget objects. The tooltip fixture
 * builds a root with a bubble, a message label and a close button, wires them to the component by
 * hand and runs a frame, after which the tooltip is hidden. The tests then show, hide, click and
 * fill it, and check the active flags, the label and the log. The last test needs no canvas and
 * checks how line break marks are converted.
 */
#include "Code/UI/Widgets/Tooltip.h"

#include <gtest/gtest.h>

#include "Code/Core/Log.h"
#include "Code/UI/Widgets/SimpleTextTemplate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

class TooltipTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* holder = Tests::UiDriver::CreateElement("Cell", canvas->transform(), {600, 600});
        root = Tests::UiDriver::CreateElement("Tooltip", holder->transform(), {400, 200});
        bubble = Tests::UiDriver::CreateElement("Bubble", root->transform(), {400, 200});
        message = Tests::UiDriver::CreateElement("Message", bubble->transform(), {380, 180})
                      ->AddComponent<Engine::Text>();
        // The close button is a sibling of the bubble under the root, so its active flag has to be
        // switched separately; the toggle test checks all three objects.
        close = Tests::UiDriver::CreateElement("Close", root->transform(), {60, 60}, {170, 70});
        close->AddComponent<Engine::Image>();
        tooltip = root->AddComponent<Tooltip>();
        tooltip->_popup = bubble;
        tooltip->_message = message;
        tooltip->_closeButton = close->AddComponent<Engine::Button>();
        // The references must be set before this frame, since the component starts with them.
        run.Step();
    }

    // Members are initialised in the order of declaration: the driver needs the runner and the
    // canvas needs the driver, so these three must keep this order.
    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    Engine::Canvas* canvas = ui.CreateCanvas();
    Engine::GameObject *root = nullptr, *bubble = nullptr, *close = nullptr;
    Engine::Text* message = nullptr;
    Tooltip* tooltip = nullptr;
};

TEST_F(TooltipTest, ItStartsHiddenAndTogglesBackToHidden) {
    EXPECT_FALSE(tooltip->IsShown());
    EXPECT_FALSE(root->activeSelf());
    tooltip->ShowHideControl();
    EXPECT_TRUE(tooltip->IsShown());
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_TRUE(close->activeSelf());
    tooltip->ShowHideControl();
    EXPECT_FALSE(tooltip->IsShown());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_FALSE(close->activeSelf());
}

TEST_F(TooltipTest, TheCloseButtonHidesItOnceShown) {
    tooltip->Show();
    tooltip->AddListeners();  // asked twice, still one listener
    run.Step();
    int hides = 0;
    // This listener counts dispatched clicks and sits beside the tooltip's own. A count of 1 shows
    // that the click arrived once, while the checks above it show that the tooltip reacted.
    tooltip->_closeButton->onClick.Add([&] { ++hides; });
    ui.Click(close);
    EXPECT_FALSE(tooltip->IsShown());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(hides, 1);
}

TEST_F(TooltipTest, AMessageGoesToItsLabelAndAMissingLabelIsLogged) {
    tooltip->SetMessage("Win <b>2</b> stars");
    EXPECT_EQ(message->text(), "Win <b>2</b> stars");
    // The platform's log reaches the console only while debug reporting is on.
    ErrorMonitorConfig debug{true, "debug"};
    Log::SetConfigSource([&] { return &debug; });
    // Clearing the reference leaves the label object alive, so the last check can prove that
    // "lost" was not written to it.
    tooltip->_message = nullptr;
    tooltip->SetMessage("lost");
    // The source captures the local debug by reference, so it has to be removed before this test
    // returns or later logging would read a dead object.
    Log::SetConfigSource({});
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "Not found assigned message text"));
    EXPECT_EQ(message->text(), "Win <b>2</b> stars");
}

TEST(SimpleTextTemplateTest, LineBreakMarksBecomeLineBreaks) {
    Tests::FrameRunner run;
    auto* go = Engine::GameObject::CreateUI("Tutorial");
    auto* label = go->AddComponent<Engine::Text>();
    auto* simple = go->AddComponent<SimpleTextTemplate>();
    // Two marks in a row give two line breaks, the space before a mark stays, and the final "<br"
    // is kept as plain text because it has no closing bracket.
    simple->SetText("Tap<br>to <br><br>play<br");
    EXPECT_EQ(label->text(), "Tap\nto \n\nplay<br");
    EXPECT_EQ(simple->tutorialText.Get(), label);
}

}  // namespace
