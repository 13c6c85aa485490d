#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Games/Bubble/Main.h"
#include "Games/Bubble/Models/AnimalsData.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Bubble/StateData.h"
#include "Games/Bubble/ZuvConnection.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// The match's models, the bridge and some screens under a portrait canvas, as the game scene
// has them, over a recording platform (absent unless asked for).
class BubbleScreensFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::DeleteAll();
        platform = std::make_shared<RecordingPlatform>();
        platform->present = false;
        Kits::MatchPlatform::SetPlatformForTests(platform);
        Engine::Screen::SetResolution(1080, 1920);
    }
    void TearDown() override { Kits::MatchPlatform::SetPlatformForTests(nullptr); }

    void Build(const std::vector<Engine::Template>& screens, bool tutorial = false) {
        auto model = [](const char* name) { return Engine::GameObject::Create(name); };
        Engine::GameObject* game = model("GameData");
        gameData = game->AddComponent<Bubble::GameData>();
        gameData->IsTutorial = tutorial;
        Engine::GameObject* state = model("StateData");
        states = state->AddComponent<Bubble::StateData>();
        Engine::GameObject* timer = model("TimerData");
        timerData = timer->AddComponent<Bubble::TimerData>(tutorial);
        Engine::GameObject* animalsObject = model("AnimalsData");
        animals = animalsObject->AddComponent<Bubble::AnimalsData>(Bubble::AnimalsDataConfig::Shipped(), tutorial);
        Engine::GameObject* boosters = model("BoosterData");
        boosters->AddComponent<Bubble::BoosterData>();
        Engine::GameObject* root = Engine::GameObject::Create("Main");
        root->SetActive(false);
        canvas = ui.CreateCanvas("Canvas", 0, {1080, 1920});
        main = root->AddComponent<Bubble::Main>();
        main->_modelObjects = {game, state, timer, animalsObject, boosters};
        main->_gameUIParent = canvas->gameObject();
        main->_templateContainers.GameUITemplates = screens;
        main->_zuvConnection = root->AddComponent<Bubble::ZuvConnection>();
        Engine::GameObject* audioObject = model("Audio");
        audio = audioObject->AddComponent<Kits::Presenter::GameAudioController>();
        audio->_musicSource = audioObject->AddComponent<Engine::AudioSource>();
        audio->_soundEffectsSource = audioObject->AddComponent<Engine::AudioSource>();
        main->_audioController = audio;
        root->SetActive(true);
        runner.Step();
        Bus()->AddListener<std::string>(Bubble::StateData::TUTORIAL_NOTICE,
                                        [this](const std::string& step) { tutorialSteps.push_back(step); });
    }
    VEDErire::Dispatcher* Bus() const { return main->Bus(); }
    template <class P>
    P* Find() const {
        return canvas->gameObject()->GetComponentInChildren<P>(true);
    }
    // From the start screen to a ball in flight that lands and is resolved.
    void PlayAShot() {
        states->ShootBubble();
        states->BubbleCollision();
        states->WaitingForShoot();
    }

    FrameRunner runner;
    UiDriver ui{runner};
    std::shared_ptr<RecordingPlatform> platform;
    Bubble::Main* main = nullptr;
    Engine::Canvas* canvas = nullptr;
    Bubble::GameData* gameData = nullptr;
    Bubble::StateData* states = nullptr;
    Bubble::TimerData* timerData = nullptr;
    Bubble::AnimalsData* animals = nullptr;
    Kits::Presenter::GameAudioController* audio = nullptr;
    std::vector<std::string> tutorialSteps;
};

}  // namespace Tests
