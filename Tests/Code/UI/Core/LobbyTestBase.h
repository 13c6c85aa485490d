#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Code/Core/DataManager.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"

namespace Tests {

// The app manager over a scratch folder, with a test lobby entered as the platform enters it.
class LobbyTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::Reload();
        run.LoadScene("Host", [](Engine::Scene&) { Engine::GameObject::Create("HostRoot"); });
        manager =
            Engine::Instantiate(VEDErire::MakeZUVManagerTemplate())->GetComponent<VEDErire::ZUVManager>();
        manager->SetSettings(std::make_shared<VEDErire::SO_VedErireSettings>());
        manager->Init();
    }
    void TearDown() override { Engine::Preferences::Reload(); }

    // The lobby's onboarding scene loads as an empty root: the test places the onboarding itself.
    static void UseEmptyTutorialScene() {
        Engine::SceneManager::Register(VEDErire::SceneLauncher::TUTORIAL_SCENE,
                                       [](Engine::Scene&) { Engine::GameObject::Create("TutorialRoot"); });
    }

    VEDErire::UIManager* Enter(const LobbyScreens& screens) { return ui = lobby.Enter(manager, screens); }
    VEDErire::DataManager* Data() const { return manager->GetDataManager(); }
    ScreenJournal& Journal() const { return *lobby.journal(); }

    Engine::Testing::ScratchDataFolder scratch;
    FrameRunner run;
    TestLobby lobby{run};
    VEDErire::ZUVManager* manager = nullptr;
    VEDErire::UIManager* ui = nullptr;
};

}  // namespace Tests
