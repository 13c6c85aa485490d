#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "BackEnd/Service/LocalBackEnd.h"
#include "BackEnd/Store/AnalyticsStore.h"
#include "BackEnd/Store/Database.h"
#include "Code/Account/EditProfilePopup.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/Core/Scene.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Scenes/EntryScene.h"
#include "Tests/Scenes/BackEndClock.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

namespace Tests {

// The app as `./zuv run` starts it on a fresh machine: the local back end on its own data folder,
// the app's settings pointed at it, and the app from its entry scene.
class LocalBackEndAppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::Preferences::Reload();
        StartBackEnd();
    }
    void TearDown() override {
        analyticsStore.reset();
        analyticsDatabase.reset();
        StopApp();
        if (backEnd) backEnd->Stop();
        for (const char* scene : {Scenes::ENTRY_SCENE, VEDErire::SceneLauncher::LAUNCHER_SCENE,
                                  VEDErire::SceneLauncher::UI_SCENE, VEDErire::SceneLauncher::TUTORIAL_SCENE})
            Engine::SceneManager::Unregister(scene);
        Engine::Reachability::SetForTests(std::nullopt);
        Engine::TlsSettings::ClearExtraAuthorities();
        Engine::Preferences::Reload();
    }

    // A new start on the same folder listens on new ports: the app's settings follow it.
    void StartBackEnd() {
        BackEnd::LocalBackEnd::Options options;
        options.dataFolder = scratch.Path() / "backend";
        options.assetsFolder = ZUV_BACKEND_ASSETS_DIR;
        options.clock = BackEndClockFrom(run.clock());
        std::string error;
        backEnd = BackEnd::LocalBackEnd::Start(options, error);
        ASSERT_TRUE(backEnd) << error;
        Engine::TlsSettings::ClearExtraAuthorities();
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd->AuthorityFile().string());
        settings.reset();
        settings.emplace(scratch.Path(), backEnd->AppSettingsJson());
    }
    // Loads the entry scene as a new run of the app does, reading the stored preferences.
    static void StartApp() {
        Engine::Preferences::Reload();
        Scenes::RegisterAll();
        Engine::SceneManager::LoadScene(Scenes::ENTRY_SCENE);
    }
    // Ends the run of the app; its preferences stay stored for the next.
    virtual void StopApp() {
        if (VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance()) {
            Engine::Preferences::Save();
            Engine::Destroy(manager->gameObject());
        }
        run.Steps(2);
    }

    // Starts the app and steps until the lobby is deployed with a signed-in player whose data has
    // arrived and whose push channel is open, so what the back end pushes from now on arrives.
    // A new device goes through the onboarding's guest profile; the onboarding's developer switch
    // ends it there, so the lobby is reached without the guided matches.
    VEDErire::DataManager* StartAndSignIn() {
        if (!StartPastOnboarding()) return nullptr;
        const bool signedIn = StepUntilIoAnswered(
            run,
            [] {
                VEDErire::DataManager* data = Data();
                VEDErire::UIManager* ui = Ui();
                VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
                VEDErire::WebsocketsWrapper* push = manager ? manager->GetWebsocketsWrapper() : nullptr;
                return ui && ui->AllDeployed() && data && data->logged && !data->IsLoginPending() &&
                       data->HasPlayerData() && data->GetBalance() && push && !push->IsClosed() &&
                       !push->IsOpenning();
            },
            std::chrono::seconds(30), FrameRunner::FRAME);
        if (!signedIn) {
            for (const auto& [type, line] : run.logs()) ADD_FAILURE() << line;
            return nullptr;
        }
        run.Steps(3);
        return Data();
    }

    // Starts the app with the onboarding's developer switch on and accepts the guest profile.
    bool StartPastOnboarding() {
        Engine::Preferences::SetInt(VEDErire::OnBoardingTutorial::SHOW_ONBOARDING, 1);
        Engine::Preferences::Save();
        StartApp();
        return AcceptGuestProfile();
    }
    // Steps until the device signs in with its stored account or the onboarding shows its guest
    // profile, and accepts the proposed profile then.
    bool AcceptGuestProfile() {
        const bool ready = StepUntilIoAnswered(
            run,
            [] {
                VEDErire::DataManager* data = Data();
                return (data && data->logged) || CurrentPopup() == VEDErire::PopupTypes::PROFILE_TUTORIAL;
            },
            std::chrono::seconds(30), FrameRunner::FRAME);
        if (!ready) {
            for (const auto& [type, line] : run.logs()) ADD_FAILURE() << line;
            return false;
        }
        if (CurrentPopup() != VEDErire::PopupTypes::PROFILE_TUTORIAL) return true;
        auto* profile = dynamic_cast<VEDErire::EditProfilePopup*>(
            Pops()->GetPopup(VEDErire::PopupTypes::PROFILE_TUTORIAL));
        if (!profile || !profile->_updateButton) {
            ADD_FAILURE() << "the guest profile has no continue button";
            return false;
        }
        profile->_updateButton->onClick.Invoke();
        return true;
    }

    // The back end's analytics store, read beside the running back end as `./zuv run`'s can be.
    BackEnd::AnalyticsStore& BackEndAnalytics() {
        if (!analyticsDatabase) {
            std::string error;
            analyticsDatabase =
                BackEnd::Database::Open((scratch.Path() / "backend" / "backend.sqlite3").string(), error);
            EXPECT_TRUE(analyticsDatabase) << error;
            analyticsStore.emplace(*analyticsDatabase);
        }
        return *analyticsStore;
    }

    static VEDErire::DataManager* Data() {
        VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
        return manager ? manager->GetDataManager() : nullptr;
    }
    static VEDErire::UIManager* Ui() {
        VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
        return manager ? manager->GetUIManager() : nullptr;
    }
    static VEDErire::PopsManager* Pops() {
        VEDErire::UIManager* ui = Ui();
        return ui ? ui->popsManager() : nullptr;
    }
    static VEDErire::ViewsManager* Views() {
        VEDErire::UIManager* ui = Ui();
        return ui ? ui->viewManager() : nullptr;
    }
    // The popup on top while it shows, or "".
    static std::string CurrentPopup() {
        VEDErire::PopsManager* pops = Pops();
        VEDErire::PopUp* current = pops ? pops->Current() : nullptr;
        return current && current->gameObject()->activeInHierarchy() ? current->Type : std::string();
    }

    Engine::Testing::ScratchDataFolder scratch;
    std::unique_ptr<BackEnd::LocalBackEnd> backEnd;
    std::optional<SettingsOverride> settings;
    FrameRunner run;
    std::unique_ptr<BackEnd::Database> analyticsDatabase;
    std::optional<BackEnd::AnalyticsStore> analyticsStore;
};

}  // namespace Tests
