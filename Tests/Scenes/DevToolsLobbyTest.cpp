// The developer tools in the lobby as a tester reaches them with a finger: the QA menu's hidden
// corner and the debugger's button, each where its environment lets it be (production is kept
// away from the lobby's calls here; the menu's own tests cover it).
#if ZUV_DEVELOPER_TOOLS

#include <gtest/gtest.h>

#include "Code/Core/ZUVManager.h"
#include "Code/DevTools/Debugger.h"
#include "Code/DevTools/SecretMenu.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/UiDriver.h"

namespace {

using VEDErire::DebuggerController;
using VEDErire::DebuggerMenu;
using VEDErire::ENVIRONMENT;
using VEDErire::SecretMenu;

// Every test here runs once for each environment in the suite's list at the end. The value reaches
// the app through the settings in BeforeLobby, and the tests read it back with GetParam() to
// decide what to expect, so a new environment needs its own answer in the `shown` condition below.
class DevToolsLobbyTest : public Tests::LobbySceneFixture,
                          public ::testing::WithParamInterface<ENVIRONMENT> {
protected:
    DevToolsLobbyTest() : LobbySceneFixture(540, 960) {}
    void BeforeLobby() override { manager->Settings()->Value.Environment = GetParam(); }
    void TearDown() override {
        // The tools live across scenes: they go with the lobby's test.
        if (auto* menu = Engine::FindObjectOfType<SecretMenu>(true)) Engine::Destroy(menu->gameObject());
        // There is no controller under SAND_BOX, so a null Instance() is a normal case here.
        if (DebuggerController* debugger = DebuggerController::Instance())
            Engine::Destroy(debugger->gameObject());
        // One frame runs after the Destroy calls while the base fixture is still up; its teardown
        // comes only then.
        run.Step();
        LobbySceneFixture::TearDown();
    }
    // Looks through inactive objects too: under SAND_BOX the button is expected to exist but stay
    // hidden. Null means that no holder was found or that its button is not set.
    static Engine::GameObject* DebugButton() {
        auto* holder = Engine::FindObjectOfType<VEDErire::DebuggerButton>(true);
        return holder && holder->m_debuggerButton ? holder->m_debuggerButton->gameObject() : nullptr;
    }
};

TEST_P(DevToolsLobbyTest, ATesterOpensTheQaPanelWithThreeTapsOnTheCorner) {
    run.Steps(2);
    auto* menu = Engine::FindObjectOfType<SecretMenu>(true);
    ASSERT_NE(menu, nullptr);
    Tests::UiDriver finger(run);
    Engine::GameObject* corner = menu->_activateButton->gameObject();
    // Only two taps at first, with the panel checked as still closed, so that the third tap alone
    // is seen to open it.
    for (int tap = 0; tap < 2; ++tap) {
        finger.Click(corner);
        run.Step();
    }
    EXPECT_FALSE(menu->_secretPanel->activeInHierarchy());
    finger.Click(corner);
    run.Steps(2);
    EXPECT_TRUE(menu->_secretPanel->activeInHierarchy());
    finger.Click(menu->_closeButton->gameObject());
    run.Steps(2);
    EXPECT_FALSE(menu->_secretPanel->activeInHierarchy());
    EXPECT_EQ(manager->Settings()->Value.Environment, GetParam()) << "closing keeps the environment";
}

TEST_P(DevToolsLobbyTest, TheDebuggerButtonShowsFromBetaAndOpensTheMenuAfterThreeQuickTaps) {
    run.Steps(2);
    Engine::GameObject* button = DebugButton();
    // SAND_BOX gives false: the button is there but inactive, and no controller exists.
    const bool shown = GetParam() == ENVIRONMENT::BETA || GetParam() == ENVIRONMENT::DEVELOPMENT;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->activeInHierarchy(), shown);
    EXPECT_EQ(DebuggerController::Instance() != nullptr, shown);
    if (!shown) return;
    Tests::UiDriver finger(run);
    for (int tap = 0; tap < 3; ++tap) {
        finger.Click(button);
        run.Step();
    }
    run.Steps(2);
    auto* debugger = Engine::FindObjectOfType<DebuggerMenu>();
    ASSERT_NE(debugger, nullptr);
    // TearDown removes the QA menu and the controller but not this menu, so the test destroys it
    // itself.
    Engine::Destroy(debugger->gameObject());
}

INSTANTIATE_TEST_SUITE_P(Environments, DevToolsLobbyTest,
                         ::testing::Values(ENVIRONMENT::SAND_BOX, ENVIRONMENT::BETA, ENVIRONMENT::DEVELOPMENT),
                         [](const ::testing::TestParamInfo<ENVIRONMENT>& info) {
                             // GoogleTest advises against underscores in test names, so SAND_BOX
                             // becomes SandBox; other names pass unchanged.
                             return std::string(VEDErire::EnvironmentName(info.param)) == "SAND_BOX"
                                        ? std::string("SandBox")
                                        : std::string(VEDErire::EnvironmentName(info.param));
                         });

}  // namespace

#endif
