#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Code/UI/Popups/ConfirmPopup.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Code/UI/SideMenus/SideMenuTemplates.h"
#include "Code/UI/SideMenus/SideMenuWidgets.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"

namespace Tests {

// The platform on the loopback back end with a test lobby that holds the real side menus, the
// stock dialogs, the rating and pro-tips popups and the video tutorial view; every other screen a
// menu opens is a test screen that writes into the journal.
class SideMenusLobby : public PlatformOnLoopback {
protected:
    // Runs before the app starts: settings and back-end routes the app reads at start-up.
    virtual void BeforeStart() {}

    void SetUp() override {
        BeforeStart();
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDMENUS", "menus-secret", "menus-token");
        Engine::SceneManager::Register(TestLobby::SCENE, [this](Engine::Scene&) {
            LobbyScreens screens;
            screens.views = {VEDErire::ViewTypes::PROFILE,      VEDErire::ViewTypes::PRIZES,
                             VEDErire::ViewTypes::TRANSACTIONS, VEDErire::ViewTypes::REFUNDS,
                             VEDErire::ViewTypes::LOGIN,        VEDErire::ViewTypes::REGISTER};
            screens.popups = {VEDErire::PopupTypes::SUPPORT_MESSAGE, VEDErire::PopupTypes::PERSONAL_INFO,
                              VEDErire::PopupTypes::WITHDRAW,        VEDErire::PopupTypes::CHANGE_PASSWORD,
                              VEDErire::PopupTypes::DELETE_ACCOUNT,  VEDErire::PopupTypes::END_SEASON,
                              VEDErire::PopupTypes::WALLET,          VEDErire::PopupTypes::BATTLE_CUPS};
            VEDErire::UIManager* made = TestLobby::Build(screens, journal);
            std::vector<VEDErire::PopupId>& ids = made->popupsDatabase->PopupIds;
            ids.insert(ids.begin(), {{VEDErire::PopupTypes::ALERT, VEDErire::MakeAlertPopupTemplate()},
                                     {VEDErire::PopupTypes::CONFIRM, VEDErire::MakeConfirmPopupTemplate()}});
            VEDErire::RegisterSideMenuTemplates(*made);
            lobby = made;
        });
        auto op = Engine::SceneManager::LoadSceneAsync(TestLobby::SCENE, Engine::LoadSceneMode::Additive);
        run.StepUntil([&] { return op && op->isDone(); }, 10);
        manager->SetUI();
        manager->LaunchUI();
        run.Steps(2);
        ASSERT_NE(ui(), nullptr);
        ASSERT_TRUE(ui()->AllDeployed());
    }
    void TearDown() override {
        Engine::SceneManager::Unregister(TestLobby::SCENE);
        PlatformOnLoopback::TearDown();
    }

    VEDErire::UIManager* ui() const { return lobby.Get(); }
    VEDErire::SideMenuManager* menus() const { return ui()->sideMenuManager(); }
    VEDErire::PopsManager* pops() const { return ui()->popsManager(); }
    VEDErire::ViewsManager* views() const { return ui()->viewManager(); }
    template <class T>
    T* Menu(VEDErire::SideMenuManager::Type type) const {
        return dynamic_cast<T*>(menus()->GetSideMenu(type));
    }
    VEDErire::SideMenu* Current() const { return menus()->Current(); }

    // Opens a menu as the top bar's button does, and lets its slide end.
    void Open(VEDErire::SideMenuManager::Type type) {
        menus()->OpenSideMenu(type, false);
        Settle();
    }
    // Enough frames for a slide out and the next slide in.
    void Settle() { run.Steps(40); }
    static bool Shown(const VEDErire::SideMenuButton* entry) {
        return entry && entry->gameObject()->activeSelf();
    }
    // A tap on an entry: its button's listeners run.
    void Tap(VEDErire::SideMenuButton* entry) {
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->gameObject()->activeInHierarchy());
        entry->button->onClick.Invoke();
    }
    void Tap(Engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    VEDErire::ConfirmPopup* Confirm() const {
        return dynamic_cast<VEDErire::ConfirmPopup*>(pops()->Current());
    }
    VEDErire::AlertPopup* Alert() const {
        VEDErire::PopUp* current = pops()->Current();
        return current && current->Type == VEDErire::PopupTypes::ALERT
                   ? dynamic_cast<VEDErire::AlertPopup*>(current)
                   : nullptr;
    }
    std::string CurrentPopup() const {
        VEDErire::PopUp* current = pops()->Current();
        return current && current->gameObject()->activeInHierarchy() ? current->Type : std::string();
    }
    // Each key reads as itself, except the texts given.
    void UseTexts(std::vector<std::pair<std::string, std::string>> texts) {
        auto table = std::make_shared<VEDErire::TextsLocalization>();
        std::vector<std::vector<std::string>> rows;
        for (auto& [key, text] : texts) rows.push_back({key, text, text, text});
        table->ImportFromTSV({"KEY", "es", "en", "fr"}, rows);
        manager->GetLocalizationManager()->Localization = table;
    }

    std::shared_ptr<ScreenJournal> journal = std::make_shared<ScreenJournal>();
    Engine::Ref<VEDErire::UIManager> lobby;
};

}  // namespace Tests
