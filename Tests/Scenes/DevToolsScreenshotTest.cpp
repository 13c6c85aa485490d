// The developer tools over the lobby drawn off-screen: the QA panel with the player's data, the
// debugger's menu with its timing panel, and the frame counter drawn as on-screen text; each
// passes the screen checks.
#if ZUV_DEVELOPER_TOOLS

#include <gtest/gtest.h>

#include <string>

#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/DevTools/Debugger.h"
#include "Code/DevTools/SecretMenu.h"
#include "Code/Server/NetworkController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/ImmediateGui.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/ScreenChecks.h"
#include "Tests/Support/UiDriver.h"

namespace {

using namespace VEDErire;

class DevToolsScreenshotTest : public Tests::LobbySceneFixture {
protected:
    DevToolsScreenshotTest() : LobbySceneFixture(540, 960) {}
    // Beta carries both tools.
    void BeforeLobby() override { manager->Settings()->Value.Environment = ENVIRONMENT::BETA; }
    void TearDown() override {
        // The tools live across scenes: they go with the test.
        if (auto* menu = Engine::FindObjectOfType<SecretMenu>(true)) Engine::Destroy(menu->gameObject());
        if (auto* open = Engine::FindObjectOfType<DebuggerMenu>(true)) Engine::Destroy(open->gameObject());
        if (DebuggerController* debugger = DebuggerController::Instance())
            Engine::Destroy(debugger->gameObject());
        run.Step();
        LobbySceneFixture::TearDown();
    }

    // The findings of the frame's draw list below one root object; an overlay drawn over the
    // whole screen by design may be let off its overlaps with what lies under it.
    static void ExpectNoFindings(const Engine::GameObject* root, bool overlapsAllowed = false) {
        Tests::ScreenCheckNames names;
        names.AddSceneNames();
        ASSERT_TRUE(names.AddTableWords("Localization/Texts.tsv"));
        Tests::ScreenCheckOptions options;
        options.screenSize = {540, 960};
        const std::string path = Tests::ObjectPath(root);
        for (const Tests::ScreenFinding& f :
             Tests::CheckScreen(Engine::UISystem::Get().DrawList(), names, options))
            if (f.path.rfind(path, 0) == 0 && !(overlapsAllowed && f.kind == "overlap"))
                ADD_FAILURE() << f.Describe();
    }
};

TEST_F(DevToolsScreenshotTest, TheQaPanelDrawsThePlayersDataItsChoicesAndButtons) {
    PlayerData& player = manager->GetDataManager()->GetPlayerData();
    player.nickname = "Tester";
    player.email = "qa.tester@example.com";
    player.playerId = "p-1234";
    run.Steps(2);
    auto* menu = Engine::FindObjectOfType<SecretMenu>(true);
    ASSERT_NE(menu, nullptr);
    Tests::UiDriver finger(run);
    for (int tap = 0; tap < 3; ++tap) {
        finger.Click(menu->_activateButton->gameObject());
        run.Step();
    }
    run.Steps(2);
    ASSERT_TRUE(menu->_secretPanel->activeInHierarchy());
    EXPECT_EQ(menu->_nickname->text(), "Tester");
    EXPECT_EQ(menu->_email->text(), "qa.tester@example.com");
    EXPECT_EQ(menu->_environmentDropdown->captionText()->text(), "BETA");

    const Engine::Texture2D& shot = Engine::Window::Get().RenderToTexture();
    ASSERT_EQ(shot.width(), 540);
    const Engine::Rect all{0, 0, 540, 960};
    // At half scale: the dark panel over the whole lobby, the two light choices, blue buttons.
    EXPECT_GT(Tests::Matching(shot, all, {20, 26, 41, 255}), 540 * 960 / 3);
    EXPECT_GT(Tests::Matching(shot, all, {235, 237, 245, 255}), 2 * 400 * 40);
    EXPECT_GT(Tests::Matching(shot, all, {51, 140, 242, 255}), 3 * 200 * 50);
    // The title's light words in the top band (origin lower left).
    EXPECT_GT(Tests::Light(shot, {60, 880, 420, 50}), 30);
    ExpectNoFindings(menu->gameObject());
}

TEST_F(DevToolsScreenshotTest, TheDebuggerMenuDrawsItsTimingsAndTheCounterIsDrawnInTheCorner) {
    NetworkController* network = manager->GetNetworkController();
    ASSERT_NE(network, nullptr);
    network->CheckNetworkConnectionMethodOne = {{120}, {95}, {310}};
    network->CheckNetworkConnectionMethodTwo = {{42}};
    run.Steps(2);
    DebuggerController* debugger = DebuggerController::Instance();
    ASSERT_NE(debugger, nullptr);
    for (int tap = 0; tap < 3; ++tap) debugger->TryToOpenDebugger();
    run.Steps(3);
    auto* menu = Engine::FindObjectOfType<DebuggerMenu>();
    ASSERT_NE(menu, nullptr);
    auto* timing = menu->gameObject()->GetComponentInChildren<DebugNetworkController>();
    ASSERT_NE(timing, nullptr);
    EXPECT_EQ(timing->countOne->text(), "3");
    EXPECT_EQ(timing->MethodOneAverage->text(), "175");
    EXPECT_EQ(timing->MethodTwoAverage->text(), "42");

    const Engine::Texture2D& shot = Engine::Window::Get().RenderToTexture();
    const Engine::Rect all{0, 0, 540, 960};
    EXPECT_GT(Tests::Matching(shot, all, {20, 26, 41, 255}), 540 * 960 / 5);
    // The two light choices and the blue save button.
    EXPECT_GT(Tests::Matching(shot, all, {235, 237, 245, 255}), 2 * 400 * 40);
    EXPECT_GT(Tests::Matching(shot, all, {51, 140, 242, 255}), 400 * 50);
    ExpectNoFindings(menu->gameObject());

    // Saved with the counter on: the menu goes and the counter is drawn at the lower left.
    menu->m_fpsToggle->SetIsOn(true);
    menu->m_saveButton->onClick.Invoke();
    run.Steps(3);
    EXPECT_EQ(Engine::FindObjectOfType<DebuggerMenu>(), nullptr);
    ASSERT_FALSE(Engine::ImmediateGui::LastLabels().empty());
    const Engine::Texture2D& counted = Engine::Window::Get().RenderToTexture();
    // The counter's yellow glyphs in the bottom-left quarter, none in the top-right one.
    EXPECT_GT(Tests::Matching(counted, {0, 0, 270, 480}, {255, 255, 51, 255}, 24), 100);
    EXPECT_EQ(Tests::Matching(counted, {270, 480, 270, 480}, {255, 255, 51, 255}, 24), 0);
    // The counter stands over the lobby's bottom bar as a phone's on-screen text does; it must
    // still fit the screen and show no name.
    Engine::GameObject* overlay = Engine::GameObject::Find("ImmediateGui");
    ASSERT_NE(overlay, nullptr);
    ExpectNoFindings(overlay, true);
}

}  // namespace

#endif
