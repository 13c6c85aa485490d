/*
 * Sets up the state that the developer tool tests share: fakes in place of the file picker, the
 * export sheet and the log console, direct access to the settings, and a count of log-outs. Tests
 * set the environment, then create a tool and compare the settings, session and count.
 */
#pragma once

#if ZUV_DEVELOPER_TOOLS

#include <memory>
#include <string>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Support/FakeFileDialogs.h"

namespace Tests {

// The platform manager on a scratch folder, with the file dialogs and the console faked; the
// environment and build kind are set before a tool is made.
class DevToolsFixture : public LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        settings = manager->Settings();
        picker = FakeFilePicker::Install();
        exporter = FakeFileExport::Install();
        console = FakeLogConsole::Install();
        // The handler captures this fixture, so TearDown removes it before the base class is torn
        // down.
        loggedOut = VEDErire::EventsManager::OnUserLoggedOut.Add([this] { ++logOuts; });
    }
    void TearDown() override {
        VEDErire::EventsManager::OnUserLoggedOut.Remove(loggedOut);
        LobbyTestBase::TearDown();
    }

    void SetEnvironment(VEDErire::ENVIRONMENT environment, bool testBuild = false) {
        // Both values are written on each call, so leaving out testBuild sets it back to false.
        settings->Value.Environment = environment;
        settings->Value.IsTestBuild = testBuild;
    }
    void SignIn(const std::string& playerId = "player-1") { Data()->GetLocalData()->SetPlayerId(playerId, true); }
    bool SignedIn() const { return Data()->hasPlayerId(); }

    VEDErire::SO_VedErireSettings* settings = nullptr;
    std::shared_ptr<FakeFilePicker> picker;
    std::shared_ptr<FakeFileExport> exporter;
    std::shared_ptr<FakeLogConsole> console;
    int logOuts = 0;
    Engine::Event<>::Id loggedOut = 0;
};

}  // namespace Tests

#endif
