#pragma once

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Native/AppActivity.h"
#include "Engine/Native/Browser.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Blocks/BlocksScene.h"
#include "Games/Blocks/InputManager.h"
#include "Games/Blocks/Screens/ScreenSettings.h"
#include "Games/Blocks/Screens/TagLocalization.h"
#include "Games/Blocks/Screens/UIController.h"
#include "Tests/Games/Blocks/BlocksFixture.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {

// The block puzzle's scene with its window stack, played by itself, with fresh stored keys.
class BlocksScreensTest : public BlocksTest {
protected:
    void SetUp() override {
        BlocksTest::SetUp();
        platform->present = false;
        QNU::InputManager::isTouchAvailable = true;
        QNU::ScreenSettings::Current() = QNU::ScreenSettings{};
        presses = 0;
        QNU::ScreenSettings::pressEffect = [this] { ++presses; };
        for (const char* key :
             {QNU::UIController::TUTORIAL_SHOWN_KEY, QNU::UIController::TIME_TIP_KEY, "gameOverId",
              "ConsentRequired", "AppRated", "currentLang", "lastRewardDay", "lastRewardCollectionDate"})
            Engine::Preferences::DeleteKey(key);
        Engine::AppActivity::ClearRecorded();
        Engine::Browser::Clear();
    }
    void TearDown() override {
        QNU::ScreenSettings::pressEffect = nullptr;
        QNU::ScreenSettings::Current() = QNU::ScreenSettings{};
        QNU::InputManager::isTouchAvailable = true;
        BlocksTest::TearDown();
    }

    QNU::UIController* Build() {
        Engine::Screen::SetResolution(1920, 1080);
        run.LoadScene(QNU::GAME_SCENE, QNU::BuildBlocksScene);
        run.Steps(3);
        return QNU::UIController::Existing();
    }

    // One press of the back key, and the frames the input gate needs to open again.
    void Back(bool waitForGate = true) {
        Engine::Input::InjectKey(Engine::KeyCode::Escape, true);
        run.Step();
        Engine::Input::InjectKey(Engine::KeyCode::Escape, false);
        run.Step();
        if (waitForGate) run.StepUntil([] { return QNU::InputManager::isTouchAvailable; });
    }

    // The game's tag table read in a language.
    void Texts(const std::string& code = "en") {
        auto* table = QNU::Localization::LocalizationManager::Existing();
        ASSERT_NE(table, nullptr);
        table->playerLanguageForTests = code;
        table->hasInitialised = false;
        table->Initialise();
    }

    // Lets the gate open and closing animations end.
    void Settle() { run.RunFor(0.4); }

    FrameRunner run;
    int presses = 0;
};

}  // namespace Tests
