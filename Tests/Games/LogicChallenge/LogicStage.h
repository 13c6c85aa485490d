#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/Scenes/PlayScreen.h"
#include "Games/LogicChallenge/ZuvFunctions.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {

// The game's managers and its play screen on the portrait canvas, as the play scene lays them
// out; for pictures of the mini-games. A list of none takes the shipped asset.
struct LogicStage {
    Logic::ManagerController* manager = nullptr;
    Logic::GameController* game = nullptr;

    Logic::MinigameManager& Sequence() const { return *manager->MinigameManager(); }

    static LogicStage Build(FrameRunner& runner, std::shared_ptr<Logic::MinigameDataList> list = nullptr) {
        LogicStage stage;
        Engine::GameObject* play = nullptr;
        Engine::GameObject* canvas = nullptr;
        runner.LoadScene("Logic", [&](Engine::Scene&) {
            Engine::GameObject* root = Engine::GameObject::Create("Managers");
            stage.manager = root->AddComponent<Logic::ManagerController>();
            stage.manager->_minigameDataList = list;
            stage.manager->_loadScenes = false;
            play = Engine::GameObject::Create("Play");
            play->SetActive(false);
            play->AddComponent<ZuvFunctions>();
            stage.game = play->AddComponent<Logic::GameController>();
            stage.game->_secondsPerMinigame = 10.0f;
            stage.game->_waitSeconds = 1.0f;
            canvas = Kits::PortraitScreenCanvas("Canvas", 0);
            canvas->SetActive(false);
            Logic::BuildPlayScreen(*canvas, *stage.game);
        });
        // The play scene wakes once the managers exist.
        runner.Step();
        canvas->SetActive(true);
        play->SetActive(true);
        return stage;
    }
};

}  // namespace Tests
