#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Browser.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// A game's screen over a running app manager: a scratch data folder, a canvas for the widgets and
// the manager made from its template with settings the test chooses.
class InGameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::Reload();
        Engine::Browser::Clear();
        settings = std::make_shared<VEDErire::SO_VedErireSettings>();
        settings->Value.GameID = "game-current";
        settings->Value.GameScene = "Bingo";
    }
    void TearDown() override {
        Engine::Reachability::SetForTests(std::nullopt);
        Engine::Browser::Clear();
    }

    // The scene with its canvas; the manager is made when asked for.
    void LoadScreen(bool withManager = true) {
        run.LoadScene("InGameScreen", [&](Engine::Scene&) { canvas = ui.CreateCanvas("Canvas", 0); });
        // Made once the scene is in, so that the manager is awake (and the instance) when it starts.
        if (withManager) MakeManager();
    }

    VEDErire::ZUVManager* MakeManager() {
        Engine::GameObject* go = Engine::Instantiate(VEDErire::MakeZUVManagerTemplate());
        manager = go->GetComponent<VEDErire::ZUVManager>();
        manager->SetSettings(settings);
        manager->Init();
        return manager;
    }

    VEDErire::DataManager* Data() const { return manager ? manager->GetDataManager() : nullptr; }
    VEDErire::LocalDataManager* Local() const { return Data() ? Data()->GetLocalData() : nullptr; }

    Engine::Testing::ScratchDataFolder scratch;
    FrameRunner run;
    UiDriver ui{run};
    Engine::Canvas* canvas = nullptr;
    VEDErire::ZUVManager* manager = nullptr;
    std::shared_ptr<VEDErire::SO_VedErireSettings> settings;
};

}  // namespace Tests
