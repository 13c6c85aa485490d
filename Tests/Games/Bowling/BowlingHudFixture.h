#pragma once

#include "Code/UI/GamePausePopUp.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Bowling/SoundManager.h"
#include "Games/Bowling/UIManager.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Tests/Games/Bowling/BowlingFixture.h"
#include "Tests/Support/ScratchFolder.h"

namespace Tests {

// The rule-keeping scene with the game's interface and sounds over it, as the lane's scene wires
// them, on a scratch data folder for the stored preferences.
class BowlingHudTest : public BowlingTest {
protected:
    void SetUp() override {
        BowlingTest::SetUp();
        Engine::Preferences::Reload();
    }

    void BuildHud(bool tutorial = false) {
        Build(tutorial);
        canvas = Kits::PortraitScreenCanvas("GameUI", 0);
        ui = Bowling::BuildBowlingUI(canvas->transform())->GetComponent<Bowling::UIManager>();
        sounds = Bowling::BuildBowlingSounds(nullptr);
        manager->uiManager = ui;
        manager->soundManager = sounds;
        runner.Step();
    }

    Engine::GameObject* Results() const { return ui->resultsMenu.Get(); }

    Engine::Testing::ScratchDataFolder scratch;
    Engine::GameObject* canvas = nullptr;
    Bowling::UIManager* ui = nullptr;
    Bowling::SoundManager* sounds = nullptr;
};

}  // namespace Tests
