/*
 * Builds a playable Solitaire table for tests without loading a scene: constructing the struct
 * wires the pieces together, ends the deal and runs one frame, so a test can act at once. Input
 * goes through the UI driver and frames through the runner, while the fake board and the recording
 * platform stand in for their real counterparts. Stored volumes and the platform adapter are
 * shared beyond one table, so both are reset on the way in and again on the way out.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Solitaire/GameManager.h"
#include "Games/Solitaire/GameOverController.h"
#include "Games/Solitaire/GameplayUI.h"
#include "Games/Solitaire/MessagePopup.h"
#include "Games/Solitaire/SoundManager.h"
#include "Games/Solitaire/SoundSettingsPopup.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Games/Solitaire/SolitaireFakes.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// Without the platform every text reads as its key.
// The table around the board, made the way the scene makes it: the HUD, the results panel, the pause
// and sound popups and the sounds from their templates, then the game manager on a fake board.
struct SolitaireTable {
    FrameRunner run;
    // Takes the runner by reference, so `run` has to be declared above it.
    UiDriver ui{run};
    std::shared_ptr<RecordingPlatform> platform = std::make_shared<RecordingPlatform>();
    // The manager is given this member's address, so the table must stay where it was built for as
    // long as the manager is in use.
    FakeBoard board;
    Engine::EventSystem* events = nullptr;
    Solitaire::SoundManager* sounds = nullptr;
    Solitaire::GameplayUI* hud = nullptr;
    Solitaire::GameOverController* gameOver = nullptr;
    Solitaire::MessagePopup* pause = nullptr;
    Solitaire::SoundSettingsPopup* soundSettings = nullptr;
    Solitaire::GameManager* manager = nullptr;

    explicit SolitaireTable(bool tutorial = false) {
        // Runs before the sound manager exists, so volumes stored by an earlier test can't reach
        // this one.
        ForgetVolumes();
        Kits::VedErireAdapter::ResetForTests();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        events = ui.EnsureEventSystem();
        Engine::Canvas* canvas = ui.CreateCanvas("Canvas", 0, {1920, 1080});
        Engine::Transform* root = canvas->transform();
        // Made outside the canvas and before the popups, because both popup templates take this
        // pointer.
        sounds = Engine::Instantiate(Solitaire::SoundManager::PlaceholderTemplate())
                     ->GetComponent<Solitaire::SoundManager>();
        hud = Engine::Instantiate(Solitaire::GameplayUI::PlaceholderTemplate(), root)
                  ->GetComponent<Solitaire::GameplayUI>();
        gameOver = Engine::Instantiate(Solitaire::GameOverController::PlaceholderTemplate(), root)
                       ->GetComponent<Solitaire::GameOverController>();
        pause = Engine::Instantiate(Solitaire::MessagePopup::PlaceholderTemplate(sounds), root)
                    ->GetComponent<Solitaire::MessagePopup>();
        soundSettings = Engine::Instantiate(Solitaire::SoundSettingsPopup::PlaceholderTemplate(sounds), root)
                            ->GetComponent<Solitaire::SoundSettingsPopup>();

        Engine::GameObject* object = Engine::GameObject::Create("GameManager");
        // Kept inactive while the references are filled in, so that activation finds the complete
        // set, the tutorial flag included.
        object->SetActive(false);
        manager = object->AddComponent<Solitaire::GameManager>();
        manager->_gameplayUI = hud;
        manager->_board = &board;
        manager->_gameOverController = gameOver;
        manager->_messagePopup = pause;
        manager->_soundSettingsPopup = soundSettings;
        manager->_soundManager = sounds;
        manager->_eventSystem = events;
        manager->_isTutorial = tutorial;
        object->SetActive(true);
        // The deal has landed: the cards can be touched.
        manager->OnInitialAnimationHasFinished();
        run.Step();
    }
    ~SolitaireTable() {
        Kits::VedErireAdapter::ResetForTests();
        ForgetVolumes();
    }

    static void ForgetVolumes() {
        Engine::Preferences::DeleteKey(Solitaire::StoredVolumes::SOUND_VOLUME_KEY);
        Engine::Preferences::DeleteKey(Solitaire::StoredVolumes::MUSIC_VOLUME_KEY);
    }

    // The first card interaction; the clock runs from the next frame.
    void StartClock() {
        manager->OnUserStartedMovingCard();
        run.Step();
    }

    // Reads the label the player sees, not a time held by the manager, so a test also covers the
    // HUD's formatting.
    std::string ClockText() const { return hud->_countdownLabel->text(); }
};

}  // namespace Tests
