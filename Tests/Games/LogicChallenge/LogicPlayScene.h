#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Engine/UI/Button.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/GameOver/GameoverPanel.h"
#include "Games/LogicChallenge/GameplayPanel.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/MinigameData.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/Panels/Tips.h"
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

// The play screen's views as a person sees them: "hud" in the second round after a right answer,
// "game-over" after the match was ended from the pause popup, "pause" and "tips" (its first page)
// over the second round. Answers what went wrong, else nothing; `owner` names the view's class.
inline std::optional<std::string> OpenLogicScreen(FrameRunner& run, const std::string& screen, std::string* owner) {
    Logic::GameController* game = LoadLogicPlayScreen(run);
    Logic::MinigameManager& sequence = *Logic::ManagerController::Instance()->MinigameManager();
    auto playing = [&] { return sequence.MinigameState() == Logic::Enums::MinigameState::Started; };
    if (!run.StepUntil(playing, 600)) return std::string("the first round did not start");
    sequence.SetRemainingMinigameTime(6.4f);
    sequence.CurrentMinigame()->CorrectAnswer();
    run.RunFor(1.6);
    if (!run.StepUntil(playing, 600)) return std::string("the second round did not start");
    *owner = "Logic::GameplayPanel";
    if (screen == "game-over") {
        sequence.EndMinigameSequenceForTime(false);
        Logic::GameoverDisplay* display = game->_gameOverPanel->_gameoverDisplay.Get();
        if (!run.StepUntil([&] { return display->_submitButton->interactable(); }, 600))
            return std::string("the game-over screen did not come in");
        *owner = "Logic::GameoverDisplay";
    } else if (screen == "pause") {
        game->_gameplayPanel->Btn_PauseGameplay();
        *owner = "Logic::PausePanel";
    } else if (screen == "tips") {
        auto* tips = Engine::FindObjectOfType<Logic::TipMenuPanel>();
        if (!tips) return std::string("the tips are missing");
        tips->StartTutorial(nullptr);
        *owner = "Logic::TipMenuPanel";
    }
    run.RunFor(0.5);
    return std::nullopt;
}

}  // namespace Tests
