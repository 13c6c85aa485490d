#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Core/UIManager.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace VEDErire {
class PopsManager;
class ZUVManager;
}  // namespace VEDErire

namespace Tests {

// The test lobby with the stock dialogs of the app ("Alert", "Confirm", "Input", "Image") in its
// popups database, ahead of any recording placeholders a test names; entered as the platform
// enters it, with the popups' layer deployed.
class DialogsLobby {
public:
    explicit DialogsLobby(FrameRunner& run) : m_run(run) {}
    ~DialogsLobby();
    DialogsLobby(const DialogsLobby&) = delete;
    DialogsLobby& operator=(const DialogsLobby&) = delete;

    VEDErire::UIManager* Enter(VEDErire::ZUVManager* manager,
                               const std::vector<std::string>& placeholders = {});

    VEDErire::UIManager* ui() const { return m_ui.Get(); }
    VEDErire::PopsManager* pops() const;
    ScreenJournal& journal() const { return *m_journal; }

    // The path of an object of a popup on screen: "UIManager/Popups/AlertPopup/Panel/" + part.
    static std::string OnScreen(const std::string& popupObject, const std::string& part);

private:
    FrameRunner& m_run;
    std::shared_ptr<ScreenJournal> m_journal = std::make_shared<ScreenJournal>();
    Engine::Ref<VEDErire::UIManager> m_ui;
    bool m_registered = false;
};

}  // namespace Tests
