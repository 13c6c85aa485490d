#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/GameplayPanel.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/PointsManager.h"
#include "Games/LogicChallenge/SaveManager.h"
#include "Games/LogicChallenge/Scenes/PlayScreen.h"
#include "Games/LogicChallenge/ZuvFunctions.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {

// A list of test mini-games: `levels` levels for each entry, the egg count's pools at Id 4.
inline std::shared_ptr<Logic::MinigameDataList> TestMinigameList(int entries, int levels = 3) {
    std::string text = R"({"List":[)";
    for (int i = 0; i < entries; ++i) {
        if (i) text += ",";
        const bool eggs = i == Logic::EGG_COUNT_ID;
        text += R"({"Id":)" + std::to_string(i) + R"(,"Kind":")" + (eggs ? "EggCount" : "Test") +
                R"(","DifficultyDataList":[)";
        for (int l = 0; l < levels; ++l) {
            if (l) text += ",";
            text += R"({"Template":"TestMinigame","DifficultyTextToShow":"#LEVEL_)" + std::to_string(l) +
                    R"(","Elements":[3,4,5]})";
        }
        text += "]}";
    }
    text += "]}";
    return std::make_shared<Logic::MinigameDataList>(*Logic::MinigameDataList::Parse(text, nullptr));
}

// What a label of the play screen shows; empty when there is none.
inline std::string Shown(const Engine::Ref<Engine::Text>& label) {
    return label ? label->text() : std::string();
}

// The HUD's faint bust icons: one per bust still left.
inline int FaintBustIcons(const Logic::GameplayPanel& panel) {
    int faint = 0;
    for (const auto& icon : panel._bustIcons)
        if (icon && icon->color().a < 0.5f) ++faint;
    return faint;
}

inline bool Active(const Engine::Ref<Engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// The game's entry and play scene on the manual clock, over a recording platform.
class LogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        Engine::Preferences::DeleteAll();
        platform = std::make_shared<RecordingPlatform>();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
    }
    void TearDown() override {
        runner.reset();
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        Engine::Preferences::DeleteAll();
    }

    // Every draw answers from the list in turn (the lowest bound once it runs out) and is kept.
    void ScriptDraws(std::vector<int> answers) {
        Kits::VedErireAdapter::SetRandomSourceForTests([this, answers = std::move(answers)](int lo, int hi) {
            draws.emplace_back(lo, hi);
            const std::size_t i = draws.size() - 1;
            return i < answers.size() ? answers[i] : lo;
        });
    }

    // The entry's managers, then the play scene's controller, HUD and platform door. A list of
    // none takes the shipped asset.
    void StartGame(std::shared_ptr<Logic::MinigameDataList> list, bool tutorial = false) {
        runner.reset();
        draws.clear();
        runner = std::make_unique<FrameRunner>();
        runner->LoadScene("Logic", [this, list, tutorial](Engine::Scene&) {
            Engine::GameObject* root = Engine::GameObject::Create("Managers");
            manager = root->AddComponent<Logic::ManagerController>();
            manager->_minigameDataList = list;
            manager->_loadScenes = false;
            Engine::GameObject* play = Engine::GameObject::Create("Play");
            play->SetActive(false);
            play->AddComponent<ZuvFunctions>();
            game = play->AddComponent<Logic::GameController>();
            game->_isTutorial = tutorial;
            Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas", play->transform());
            Logic::BuildPlayScreen(*canvas, *game);
            panel = game->_gameplayPanel.Get();
            game->_secondsPerMinigame = 10.0f;
            game->_maxBusts = 3;
            game->_basePoints = 1000;
            game->_waitSeconds = 1.0f;
            game->_endingWaitSeconds = 2.0f;
            playObject = play;
        });
        // The managers exist once the controller has started; the play scene wakes after them.
        runner->Step();
        playObject->SetActive(true);
    }

    Logic::MinigameManager& Sequence() const { return *manager->MinigameManager(); }
    Logic::PointsManager& Points() const { return *manager->PointsManager(); }
    Logic::Minigame* Current() const { return Sequence().CurrentMinigame(); }

    // Steps until a round is being played.
    bool UntilPlaying(int frames = 2000) {
        return runner->StepUntil(
            [&] { return Sequence().MinigameState() == Logic::Enums::MinigameState::Started || game->GameOverShown(); },
            frames);
    }

    std::shared_ptr<RecordingPlatform> platform;
    std::vector<std::pair<int, int>> draws;
    std::unique_ptr<FrameRunner> runner;
    Logic::ManagerController* manager = nullptr;
    Logic::GameController* game = nullptr;
    Logic::GameplayPanel* panel = nullptr;
    Engine::GameObject* playObject = nullptr;
};

}  // namespace Tests
