#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Vokat/EventConstants.h"
#include "Games/Vokat/Grid/WordGrid.h"
#include "Games/Vokat/Keyboard/KeyBoard.h"
#include "Games/Vokat/Models/DictionaryData.h"
#include "Games/Vokat/Models/GameData.h"
#include "Games/Vokat/Scene/VokatScene.h"
#include "Games/Vokat/Screens/Hud.h"
#include "Games/Vokat/Screens/Popups.h"
#include "Games/Vokat/StateData.h"
#include "Tests/Games/Kits/RecorderLog.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// The word game's scene, built in the runner's scene as the lobby loads it, played through its
// buttons with the pointer; the platform is a recording one, present or not.
class VokatSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        platform = std::make_shared<RecordingPlatform>();
        Kits::MatchPlatform::SetPlatformForTests(platform);
    }
    void TearDown() override {
        Kits::MatchPlatform::SetPlatformForTests(nullptr);
        VEDErire::ZuvRandom::ResetForTests();
    }

    // Built now; the lists come at the earliest on the next frame.
    void Build(bool present) {
        platform->present = present;
        scene = VOKAT::BuildVokatScene();
        start = Named<VOKAT::StartButtonView>();
        scene.main->Bus()->AddListener<std::string>(
            VOKAT::EventConstants::SHOW_MESSAGE,
            [this](const std::string& text) { messages.push_back(text); });
    }
    // Built, the first panel in and the start pressed.
    void Start(bool present) {
        if (!scene) Build(present);
        ASSERT_TRUE(runner.StepUntil([&] { return scene.game->HasPanel(); }, 10));
        ui.Click(start->_button->gameObject());
        ASSERT_EQ(scene.states->CurrentState(), VOKAT::State::WaitClickWord);
    }

    template <class T>
    T* Named() const {
        return Engine::FindObjectOfType<T>();
    }
    Engine::GameObject* Key(char16_t letter) const {
        VOKAT::LetterButtonPresenter* key = Named<VOKAT::KeyBoardView>()->Key(letter);
        return key && key->View() ? key->View()->gameObject() : nullptr;
    }
    // Taps the letters on the keyboard ('*' checks, '-' erases).
    void Tap(const std::string& keys) {
        for (char c : keys) ui.Click(Key(static_cast<char16_t>(c)));
    }
    std::string Answer() const { return scene.game->CurrentWordToGuess().GetWord(); }
    // Until the grid has turned the row and play waits for a word again.
    bool Settled() {
        return runner.StepUntil(
            [&] {
                return scene.states->CurrentState() == VOKAT::State::WaitClickWord &&
                       !scene.game->AnyPanelAnimationRunning();
            },
            600);
    }
    VOKAT::WordGridView* Grid() const { return Named<VOKAT::WordGridView>(); }
    std::string RowText(int row) const {
        std::string text;
        for (int c = 0; c < 5; ++c) {
            VOKAT::GridLetterPresenter* cell = Grid()->Cell(row, c);
            text += cell && cell->GetLetter() ? static_cast<char>(cell->GetLetter()) : '.';
        }
        return text;
    }

    FrameRunner runner;
    UiDriver ui{runner};
    std::shared_ptr<RecordingPlatform> platform;
    RecorderLog recorder;
    VOKAT::VokatScene scene;
    VOKAT::StartButtonView* start = nullptr;
    std::vector<std::string> messages;
};

}  // namespace Tests
