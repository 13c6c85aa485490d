/*
 * Builds the test lobby as a registered scene, puts the four stock dialog templates at the front
 * of its popups database and enters it as the platform does. The scene's builder stores the UI
 * manager it made, and the accessors read it from there, so they give null until Enter has run.
 * Enter loads the scene first, then hands the UI to the manager, then deploys the popups' layer.
 */
#include "Tests/Code/UI/Popups/DialogsLobby.h"

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Engine/Core/Scene.h"

namespace Tests {

DialogsLobby::~DialogsLobby() {
    // The registered builder captures this, so it must not stay registered once the object is
    // gone; an object that never entered has nothing to remove.
    if (m_registered) Engine::SceneManager::Unregister(TestLobby::SCENE);
}

VEDErire::UIManager* DialogsLobby::Enter(VEDErire::ZUVManager* manager,
                                         const std::vector<std::string>& placeholders) {
    // The builder holds its own share of the journal, which therefore lives as long as the
    // registration does.
    std::shared_ptr<ScreenJournal> journal = m_journal;
    Engine::SceneManager::Register(TestLobby::SCENE, [this, placeholders, journal](Engine::Scene&) {
        LobbyScreens screens;
        screens.popups = placeholders;
        VEDErire::UIManager* ui = TestLobby::Build(screens, journal);
        std::vector<VEDErire::PopupId>& ids = ui->popupsDatabase->PopupIds;
        ids.insert(ids.begin(), {{VEDErire::PopupTypes::ALERT, VEDErire::MakeAlertPopupTemplate()},
                                 {VEDErire::PopupTypes::CONFIRM, VEDErire::MakeConfirmPopupTemplate()},
                                 {VEDErire::PopupTypes::INPUT, VEDErire::MakeInputPopupTemplate()},
                                 {VEDErire::PopupTypes::IMAGE, VEDErire::MakeImagePopupTemplate()}});
        m_ui = ui;
    });
    m_registered = true;
    auto op = Engine::SceneManager::LoadSceneAsync(TestLobby::SCENE, Engine::LoadSceneMode::Additive);
    m_run.StepUntil([&] { return op && op->isDone(); }, 10);
    // Without a manager the lobby is still built and deployed, but no platform is launched on it.
    if (manager) {
        manager->SetUI();
        manager->LaunchUI();
    }
    if (VEDErire::UIManager* ui = m_ui.Get()) TestLobby::Deploy(ui);
    // The layer's first frame: its layout and the dimmer's start.
    m_run.Step();
    return m_ui.Get();
}

VEDErire::PopsManager* DialogsLobby::pops() const {
    VEDErire::UIManager* ui = m_ui.Get();
    return ui ? ui->popsManager() : nullptr;
}

std::string DialogsLobby::OnScreen(const std::string& popupObject, const std::string& part) {
    return "UIManager/Popups/" + popupObject + "/Panel/" + part;
}

}  // namespace Tests
