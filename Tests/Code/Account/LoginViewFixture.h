#pragma once

#include <memory>
#include <string>

#include "Code/Account/LoginView.h"
#include "Code/Account/RegisterView.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/Scene.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

namespace Tests {

// The platform on the loopback back end with a test lobby whose "Login" and "Register" are the
// real views; the dialogs are test popups that keep their arguments.
class LoginViewsOnLoopback : public PlatformOnLoopback {
protected:
    static constexpr const char* SCENE = "zUvUI";

    void SetUp() override {
        PlatformOnLoopback::SetUp();
        UseKeysAsTexts(
            manager->GetLocalizationManager(),
            {"#VIEW_LOGIN_ERROR0", "#VIEW_LOGIN_ERROR1", "#VIEW_LOGIN_ERROR2", "#USER_OR_PASS_WRONG",
             "#NOT_NETWORK", "#ACCEPT", "#OPS", "#LOGIN_VIEW_TITLE", "#EMAIL_ALREADY_REGISTERED",
             "#POP_EMAIL_SENT_DESCRIPTION", "#YOUR_LOGIN_IS_WITH_APPLE", "#YOUR_LOGIN_IS_WITH_GOOGLE",
             "#YOUR_LOGIN_IS_WITH_ZUV", "#EMAIL_IS_USED_BY_ANOTHER_ACCOUNT"});
        LobbyScreens screens;
        screens.popups = {VEDErire::PopupTypes::ALERT, VEDErire::PopupTypes::INPUT,
                          VEDErire::PopupTypes::SUPPORT_MESSAGE};
        std::shared_ptr<ScreenJournal> shared = journal;
        Engine::SceneManager::Register(SCENE, [screens, shared](Engine::Scene&) {
            VEDErire::UIManager* built = TestLobby::Build(screens, shared);
            built->viewsDatabase->ViewIds.emplace_back(VEDErire::ViewTypes::LOGIN,
                                                       VEDErire::LoginView::PlaceholderTemplate());
            built->viewsDatabase->ViewIds.emplace_back(VEDErire::ViewTypes::REGISTER,
                                                       VEDErire::RegisterView::PlaceholderTemplate());
        });
        auto op = Engine::SceneManager::LoadSceneAsync(SCENE, Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(run.StepUntil([&] { return op && op->isDone(); }, 10));
        manager->SetUI();
        manager->LaunchUI();
        ui = manager->GetUIManager();
        ASSERT_NE(ui, nullptr);
        data->GetLocalData()->SetTutorialStep(VEDErire::DataManager::TUTORIAL_DONE, false);
        views = ui->viewManager();
        pops = ui->popsManager();
    }
    void TearDown() override {
        Engine::SceneManager::Unregister(SCENE);
        PlatformOnLoopback::TearDown();
    }

    VEDErire::LoginView* OpenLogin(bool block = false, bool switching = false,
                                   VEDErire::IView* owner = nullptr) {
        views->OpenLogin(block, switching, owner);
        run.Steps(2);
        return dynamic_cast<VEDErire::LoginView*>(views->Current());
    }
    VEDErire::RegisterView* OpenRegister(VEDErire::IView* owner = nullptr) {
        views->OpenRegister(owner);
        run.Steps(2);
        return dynamic_cast<VEDErire::RegisterView*>(views->Current());
    }
    TestPopup* Alert() const { return PopupNamed(ui, VEDErire::PopupTypes::ALERT); }

    std::shared_ptr<ScreenJournal> journal = std::make_shared<ScreenJournal>();
    VEDErire::UIManager* ui = nullptr;
    VEDErire::ViewsManager* views = nullptr;
    VEDErire::PopsManager* pops = nullptr;
};

}  // namespace Tests
