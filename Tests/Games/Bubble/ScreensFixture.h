#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Bubble/StateData.h"
#include "Tests/Games/Bubble/MatchPanelsFixture.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// The match's models, the bridge, the audio and some screens under a portrait canvas, as the game
// scene has them, without the grid or a camera, over a recording platform (absent unless asked
// for before the build).
class BubbleScreensFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::DeleteAll();
        platform = std::make_shared<RecordingPlatform>();
        platform->present = false;
    }

    void Build(const std::vector<Engine::Template>& screens, bool tutorial = false) {
        scene.emplace(MatchPanels::Options{.tutorial = tutorial,
                                           .uiTemplates = screens,
                                           .audio = true,
                                           .grid = false,
                                           .camera = false,
                                           .bridge = true,
                                           .levelByHand = false,
                                           .platform = platform},
                      runner, ui);
        main = scene->main;
        canvas = scene->canvas;
        gameData = scene->game;
        states = scene->states;
        timerData = scene->timer;
        animals = scene->animals;
        audio = scene->audio;
    }
    VEDErire::Dispatcher* Bus() const { return main->Bus(); }
    template <class P>
    P* Find() const {
        return canvas->gameObject()->GetComponentInChildren<P>(true);
    }
    // What the TUTORIAL notices said, in order.
    const std::vector<std::string>& TutorialSteps() const { return scene->tutorial; }
    // From the start screen to a ball in flight that lands and is resolved.
    void PlayAShot() {
        states->ShootBubble();
        states->BubbleCollision();
        states->WaitingForShoot();
    }

    FrameRunner runner;
    UiDriver ui{runner};
    std::shared_ptr<RecordingPlatform> platform;
    std::optional<MatchPanels> scene;
    Bubble::Main* main = nullptr;
    Engine::Canvas* canvas = nullptr;
    Bubble::GameData* gameData = nullptr;
    Bubble::StateData* states = nullptr;
    Bubble::TimerData* timerData = nullptr;
    Bubble::AnimalsData* animals = nullptr;
    Kits::Presenter::GameAudioController* audio = nullptr;
};

}  // namespace Tests
