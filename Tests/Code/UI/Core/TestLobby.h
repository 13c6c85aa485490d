#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Core/UIManager.h"
#include "Tests/Code/UI/Core/TestScreens.h"
#include "Tests/Support/FrameRunner.h"

namespace VEDErire {
class ZUVManager;
}

namespace Tests {

// The screens a test lobby holds, by name.
struct LobbyScreens {
    // Views besides the five pages, which are there unless told otherwise.
    std::vector<std::string> views;
    bool pages = true;
    // Side menus by kind; the tap-to-close layer comes with them.
    std::vector<VEDErire::SideMenuManager::Type> sideMenus;
    // The background, the top bar, the bottom bar and the animator.
    bool layout = true;
    std::vector<std::string> popups;
    // Popups that enter and leave with their animation (the entrance waits enterDelay seconds).
    std::vector<std::string> animatedPopups;
    float enterDelay = 0;
    // The app's own screens: each takes the place of the test screen of its name, or is added.
    std::vector<VEDErire::ViewId> realViews;
    std::vector<VEDErire::PopupId> realPopups;
    // Anything more the test puts on the UI manager before it deploys.
    std::function<void(VEDErire::UIManager&)> adjust;
};

// What the deployment chain raised, in order: "root", "item", "manager".
struct DeployReport {
    std::vector<std::string> events;
    // Where the loading blocker stood among its siblings each time a manager's roots appeared.
    std::vector<bool> loadingLastAtRoot;
    // Whether the blocker was up while the managers deployed, and after the chain.
    bool loadingUpDuringChain = false;
    bool loadingUpAfter = false;
    // The screens' calls during the deployment (the journal starts afresh after it).
    std::vector<std::string> journal;
    int count(const std::string& event) const;
};

// A lobby scene "zUvUI" with a UI manager of small test screens: its canvas, the visible and the
// hidden pool areas, the loading blocker and the popups' dimmer, as the scene would hold them.
class TestLobby {
public:
    static constexpr const char* SCENE = "zUvUI";

    explicit TestLobby(FrameRunner& run) : m_run(run) {}
    ~TestLobby();
    TestLobby(const TestLobby&) = delete;
    TestLobby& operator=(const TestLobby&) = delete;

    // The UI manager's object tree and databases, in the active scene.
    static VEDErire::UIManager* Build(const LobbyScreens& screens, std::shared_ptr<ScreenJournal> journal);
    // The UI manager's deployment chain (its ShowUI), with what it raised; nothing when the lobby
    // is deployed already.
    static DeployReport Deploy(VEDErire::UIManager* ui);

    // Loads the lobby scene, hands its UI manager to the app manager and launches it, which
    // deploys it (or, without launch, initializes and deploys it: the platform UI stays closed).
    VEDErire::UIManager* Enter(VEDErire::ZUVManager* manager, const LobbyScreens& screens,
                               bool launch = true);

    VEDErire::UIManager* ui() const { return m_ui.Get(); }
    const std::shared_ptr<ScreenJournal>& journal() const { return m_journal; }
    const DeployReport& report() const { return m_report; }

private:
    FrameRunner& m_run;
    std::shared_ptr<ScreenJournal> m_journal = std::make_shared<ScreenJournal>();
    Engine::Ref<VEDErire::UIManager> m_ui;
    DeployReport m_report;
    bool m_registered = false;
};

// The screens of that name or kind in the lobby's pools.
TestPopup* PopupNamed(VEDErire::UIManager* ui, const std::string& name);
VEDErire::View* ViewNamed(VEDErire::UIManager* ui, const std::string& name);
TestSideMenu* MenuOfKind(VEDErire::UIManager* ui, VEDErire::SideMenuManager::Type type);

}  // namespace Tests
