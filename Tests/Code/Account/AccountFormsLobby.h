/*
 * Registers a scene whose factory builds a test lobby and adds the caller's popup and view
 * templates to its databases, then loads that scene, launches the UI on it and signs in. Enter has
 * to come first in a test, because it fills ui, pops and viewsManager, which Open and the alert
 * helpers read. The journal is shared with the factory, and TearDown removes the registration.
 */
#pragma once

// The platform on the loopback back end with a test lobby whose popups are test screens except
// the account forms under test, signed in, with the given key table.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

namespace Tests {

class AccountFormsLobby : public PlatformOnLoopback {
protected:
    static constexpr const char* SCENE = "zUvUI";
    using Added = std::vector<std::pair<std::string, Engine::Template>>;

    // A failed ASSERT leaves only this function, so the caller goes on, possibly with null
    // pointers, unless it checks for the failure itself.
    void Enter(std::initializer_list<const char*> keys, Added popups,
               std::vector<std::string> testPopups = {}, Added views = {}) {
        UseKeysAsTexts(manager->GetLocalizationManager(), keys);
        LobbyScreens screens;
        screens.popups = {VEDErire::PopupTypes::ALERT};
        for (std::string& name : testPopups) screens.popups.push_back(std::move(name));
        std::shared_ptr<ScreenJournal> shared = journal;
        // The factory runs when the scene is loaded, so it captures copies of the lists and a
        // shared pointer, not references to Enter's locals.
        Engine::SceneManager::Register(SCENE, [screens, shared, popups, views](Engine::Scene&) {
            VEDErire::UIManager* built = TestLobby::Build(screens, shared);
            for (const auto& [name, screen] : popups)
                built->popupsDatabase->PopupIds.emplace_back(name, screen);
            for (const auto& [name, screen] : views) built->viewsDatabase->ViewIds.emplace_back(name, screen);
        });
        auto op = Engine::SceneManager::LoadSceneAsync(SCENE, Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(run.StepUntil([&] { return op && op->isDone(); }, 10));
        manager->SetUI();
        manager->LaunchUI();
        ui = manager->GetUIManager();
        ASSERT_NE(ui, nullptr);
        pops = ui->popsManager();
        viewsManager = ui->viewManager();
        data->GetLocalData()->SetTutorialStep(VEDErire::DataManager::TUTORIAL_DONE, false);
        SignInAs("key-1", "secret-1", "token-1");
        data->GetLocalData()->SetPlayerId("player-7", false);
    }
    void TearDown() override {
        // Left registered, the factory would outlive the test and keep its journal and templates.
        Engine::SceneManager::Unregister(SCENE);
        PlatformOnLoopback::TearDown();
    }

    // Opens a popup by name and takes it from the pool.
    template <class P>
    P* Open(const std::string& name) {
        // The pool is searched by type, not by name: the result is the first pooled P, or null
        // when there is none.
        pops->OpenPopup(name, true, true);
        run.Steps(2);
        for (const Engine::Ref<VEDErire::PopUp>& pooled : pops->PopsInPool())
            if (auto* found = dynamic_cast<P*>(pooled.Get())) return found;
        return nullptr;
    }
    TestPopup* Alert() const { return PopupNamed(ui, VEDErire::PopupTypes::ALERT); }
    // An alert can exist without being visible, so both are checked.
    bool AlertShown() const {
        TestPopup* alert = Alert();
        return alert && alert->gameObject()->activeInHierarchy();
    }

    std::shared_ptr<ScreenJournal> journal = std::make_shared<ScreenJournal>();
    VEDErire::UIManager* ui = nullptr;
    VEDErire::PopsManager* pops = nullptr;
    VEDErire::ViewsManager* viewsManager = nullptr;
};

}  // namespace Tests
