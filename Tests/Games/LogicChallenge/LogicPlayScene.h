#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/MinigameData.h"
#include "Games/LogicChallenge/Scenes/PlayScreen.h"
#include "Games/LogicChallenge/ZuvFunctions.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {

// The game's managers and its play screen on a portrait canvas, as the play scene holds them,
// loaded on a runner: the managers first, the play screen waking a frame after them. A list of
// none takes the shipped asset.
inline Logic::GameController* LoadLogicPlayScreen(FrameRunner& run,
                                                  std::shared_ptr<Logic::MinigameDataList> list = nullptr) {
    Engine::GameObject* play = nullptr;
    Logic::GameController* game = nullptr;
    run.LoadScene("LogicPlay", [&](Engine::Scene&) {
        Engine::GameObject* root = Engine::GameObject::Create("Managers");
        auto* manager = root->AddComponent<Logic::ManagerController>();
        manager->_minigameDataList = list;
        manager->_loadScenes = false;
        play = Engine::GameObject::Create("Play");
        play->SetActive(false);
        play->AddComponent<ZuvFunctions>();
        game = play->AddComponent<Logic::GameController>();
        Engine::GameObject* canvas = Kits::PortraitScreenCanvas("PlayCanvas", 0);
        canvas->transform()->SetParent(play->transform(), false);
        Logic::BuildPlayScreen(*canvas, *game);
    });
    run.Step();
    play->SetActive(true);
    return game;
}

}  // namespace Tests
