// The debugger overlay: absent below beta, three taps within 2 s, one counting routine, the frame
// counter and debug line as on-screen text, the environment switch, and the timing panel's sums.
#if ZUV_DEVELOPER_TOOLS

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/DevTools/Debugger.h"
#include "Code/DevTools/SecretMenu.h"
#include "Code/Server/NetworkController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/ImmediateGui.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Code/DevTools/DevToolsFixture.h"

namespace {

using VEDErire::DebuggerButton;
using VEDErire::DebuggerController;
using VEDErire::DebuggerMenu;
using VEDErire::DebugNetworkController;
using VEDErire::ENVIRONMENT;

// Each test picks the environment before placing the tools, taps the button to open the menu,
// saves choices through it and then steps frames, since the tools do their work at start and on
// later frames.
class DebuggerTest : public Tests::DevToolsFixture {
protected:
    // The controller and a button, as the lobby places them.
    Engine::Button* Place() {
        Engine::Instantiate(DebuggerController::MakeTemplate());
        Engine::GameObject* holder = Engine::Instantiate(DebuggerButton::MakeTemplate());
        // The button is read from its holder only after both objects have had two frames to start.
        // The caller gets the button even where the tool hides it, so a test can check that it is
        // inactive.
        run.Steps(2);
        return holder->GetComponent<DebuggerButton>()->m_debuggerButton.Get();
    }
    static DebuggerMenu* OpenMenu() { return Engine::FindObjectOfType<DebuggerMenu>(); }
    static int MenuCount() {
        // Looks at root objects and skips inactive ones, so a menu that has been closed is not
        // counted, whether it was destroyed or only hidden.
        int count = 0;
        for (Engine::GameObject* root : Engine::AllRootObjects())
            if (root->GetComponent<DebuggerMenu>() && root->activeSelf()) ++count;
        return count;
    }
    // The open menu's choices, saved once it has started.
    void Save(bool fpsOn, int environment = 2, int onboarding = 0) {
        // The environment and onboarding arguments are dropdown indexes: environment 1 is BETA and
        // 2 is DEVELOPMENT. A fatal assertion here leaves only this helper, and the calling test
        // goes on.
        run.Step();
        DebuggerMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        menu->m_fpsToggle->SetIsOn(fpsOn);
        menu->m_environmentDropdown->SetValue(environment);
        menu->m_onBoardingDropdown->SetValue(onboarding);
        menu->m_saveButton->onClick.Invoke();
        run.Step();
    }
    void Taps(Engine::Button* button, int taps) {
        // The taps all fall in one frame with no time between them, so a test that needs a gap has
        // to run the clock itself.
        for (int i = 0; i < taps; ++i) button->onClick.Invoke();
    }
};

TEST_F(DebuggerTest, NeitherTheControllerNorTheButtonShowsInSandboxOrProduction) {
    // The objects of both passes stay in the scene. The beta part at the end uses the same
    // templates, which shows that the absence comes from the environment and not from a broken
    // template.
    for (ENVIRONMENT environment : {ENVIRONMENT::SAND_BOX, ENVIRONMENT::PRODUCTION}) {
        SetEnvironment(environment);
        Engine::Button* button = Place();
        EXPECT_EQ(DebuggerController::Instance(), nullptr);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->gameObject()->activeInHierarchy()) << static_cast<int>(environment);
    }
    SetEnvironment(ENVIRONMENT::BETA);
    Engine::Button* button = Place();
    ASSERT_NE(DebuggerController::Instance(), nullptr);
    EXPECT_TRUE(button->gameObject()->activeInHierarchy());
}

TEST_F(DebuggerTest, ThreeTapsWithinTwoSecondsOpenTheMenuAndAPauseStartsTheCountAgain) {
    SetEnvironment(ENVIRONMENT::DEVELOPMENT);
    Engine::Button* button = Place();
    // Two taps at 0 s, then one at 2.2 s. The third tap is outside the window of the first two, so
    // it counts as tap one of a new series.
    Taps(button, 2);
    run.RunFor(2.2);
    Taps(button, 1);
    EXPECT_EQ(MenuCount(), 0) << "the count started again after the pause";
    run.RunFor(1.0);
    Taps(button, 1);
    EXPECT_EQ(MenuCount(), 0);
    // The series began at 2.2 s and had its second tap at 3.2 s. This one comes at 4.7 s, 2.5 s
    // after the first, so it opens nothing and becomes tap one again.
    run.RunFor(1.5);  // more than 2 s after the first of these taps
    Taps(button, 1);
    EXPECT_EQ(MenuCount(), 0);
    // These follow the restarting tap with no time between, so they are taps two and three of the
    // same series.
    Taps(button, 2);
    EXPECT_EQ(MenuCount(), 1) << "the third tap within the window";
    DebuggerMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_environmentDropdown->value(), 3 - 1) << "DEVELOPMENT is selected";
    EXPECT_EQ(menu->m_onBoardingDropdown->options().size(), 4u);
}

TEST_F(DebuggerTest, SavingWithTheCounterOnStartsOneCountingRoutineAndDrawsTheCounter) {
    SetEnvironment(ENVIRONMENT::BETA);
    // Set before the tools are placed, because the font sizes and label positions below go with
    // this resolution. The counter's size is 12 * 19 = 228 and the debug line's is 228 / 5 = 45 in
    // whole numbers.
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Button* button = Place();
    DebuggerController* controller = DebuggerController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->m_style.fontSize, 12 * 19);
    EXPECT_EQ(controller->m_debugStyle.fontSize, 12 * 19 / 5);
    // Saving with the counter already on must not start a second routine, so three saves still
    // leave one start. The 2.1 s after each save outlast the tap window, so each round of taps
    // starts from zero.
    for (int save = 0; save < 3; ++save) {
        Taps(button, 3);
        Save(true, 1, 2);
        run.RunFor(2.1);
    }
    EXPECT_EQ(controller->countingRoutinesStarted(), 1);
    EXPECT_EQ(MenuCount(), 0) << "each save closes its menu";
    EXPECT_GT(controller->m_fps, 0);
    EXPECT_EQ(manager->GetDataManager()->CurrentOnboardingId, "X004");

    controller->ShowDebugText("checkpoint");
    run.Step();
    std::vector<Engine::ImmediateGui::DrawnLabel> labels = Engine::ImmediateGui::LastLabels();
    // The debug line is drawn first and the counter second. The debug line sits at y = 1920 - 228
    // = 1692 and the counter at 1920.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "checkpoint");
    EXPECT_FLOAT_EQ(labels[0].rect.y, 1920 - 19 * 12);
    EXPECT_EQ(labels[0].style.fontSize, controller->m_debugStyle.fontSize);
    EXPECT_EQ(labels[1].text, std::to_string(controller->m_fps));
    EXPECT_FLOAT_EQ(labels[1].rect.y, 1920);
    run.RunFor(2.1);
    EXPECT_TRUE(controller->debugLine.empty()) << "the debug line lasts 2 s";

    // The label list can be empty only because the debug line has already run out; with it still
    // showing, switching the counter off would leave one label.
    Taps(button, 3);
    Save(false, 1);
    EXPECT_TRUE(Engine::ImmediateGui::LastLabels().empty()) << "the counter is off";
    // Gives the running routine time to notice the cleared flag and end. Only then does switching
    // the counter on again need a new routine, which brings the number started to 2.
    run.RunFor(2.1);
    Taps(button, 3);
    Save(true, 1);
    EXPECT_EQ(controller->countingRoutinesStarted(), 2) << "the first routine ended with the flag";
}

TEST_F(DebuggerTest, SwitchingTheEnvironmentLogsOutFirstButStoresNothing) {
    SetEnvironment(ENVIRONMENT::BETA);
    SignIn();
    Engine::Button* button = Place();
    Taps(button, 3);
    // Index 1 is BETA, which is already current, so the save must leave the session alone.
    Save(false, 1);
    EXPECT_EQ(logOuts, 0) << "the environment already current";
    EXPECT_TRUE(SignedIn());
    run.RunFor(2.1);
    Taps(button, 3);
    Save(false, 2);
    EXPECT_EQ(logOuts, 1);
    EXPECT_FALSE(SignedIn());
    EXPECT_FALSE(Data()->HasSession()) << "no session of beta reaches development's servers";
    EXPECT_EQ(settings->Value.Environment, ENVIRONMENT::DEVELOPMENT);
    // SecretMenu applies this key when it starts. The debugger leaves it unset, so its switch
    // lasts only for the running session.
    EXPECT_FALSE(Engine::Preferences::HasKey(VEDErire::SecretMenu::LAST_ENVIRONMENT));
}

TEST_F(DebuggerTest, TheTimingPanelShowsCountsAndWholeAveragesAndZerosForEmptyLists) {
    SetEnvironment(ENVIRONMENT::BETA);
    Engine::Button* button = Place();
    Taps(button, 3);
    run.Step();
    auto* panel = Engine::FindObjectOfType<DebugNetworkController>();
    ASSERT_NE(panel, nullptr);
    // With no measurements the average has to come out as 0 without dividing by the count of zero.
    EXPECT_EQ(panel->countOne->text(), "0");
    EXPECT_EQ(panel->MethodOneAverage->text(), "0");
    EXPECT_EQ(panel->countTwo->text(), "0");
    EXPECT_EQ(panel->MethodTwoAverage->text(), "0");

    VEDErire::NetworkController* network = manager->GetNetworkController();
    ASSERT_NE(network, nullptr);
    // A duration of 0 is still a measurement: the sum is 10 + 21 + 0 = 31 and the count is 3, so
    // the average is 10 and the remainder is dropped.
    network->CheckNetworkConnectionMethodOne = {{10}, {21}, {0}};
    network->CheckNetworkConnectionMethodTwo = {{7}};
    run.Step();
    EXPECT_EQ(panel->countOne->text(), "3");
    EXPECT_EQ(panel->MethodOneAverage->text(), "10") << "31 / 3 in whole numbers";
    EXPECT_EQ(panel->countTwo->text(), "1");
    EXPECT_EQ(panel->MethodTwoAverage->text(), "7");
    std::vector<std::string> durations;
    for (Engine::Text* text : panel->methodOneRoot->gameObject()->GetComponentsInChildren<Engine::Text>())
        durations.push_back(text->text());
    // One text per measurement, in the order of the list.
    EXPECT_EQ(durations, (std::vector<std::string>{"10", "21", "0"}));

    network->CheckNetworkConnectionMethodOne.clear();
    // The rows made for the old measurements must go as well, not just the count and the average.
    run.Steps(2);
    EXPECT_EQ(panel->countOne->text(), "0");
    EXPECT_TRUE(panel->methodOneRoot->gameObject()->GetComponentsInChildren<Engine::Text>().empty());

    // The network controller going first leaves the panel showing empty lists.
    Engine::Destroy(network);
    run.Steps(2);
    // The second list still held one entry when its owner was destroyed, so the fall from 1 to 0
    // shows that the panel has let go of the list instead of reading it after its owner is gone.
    EXPECT_EQ(panel->methodTwo, nullptr);
    EXPECT_EQ(panel->countTwo->text(), "0");
    EXPECT_EQ(panel->MethodTwoAverage->text(), "0");
}

}  // namespace

#endif
