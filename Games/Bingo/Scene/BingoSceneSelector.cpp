/*
 * Gives the kit's selector the names of its scenes and the key for the seen tutorial, and
 * registers the entry scene, which holds one object with that selector.
 */
#include "Games/Bingo/Scene/BingoSceneSelector.h"

#include "Engine/Core/GameObject.h"
#include "Games/Bingo/Scene/BingoScene.h"

namespace Bingo {

BingoSceneSelector::BingoSceneSelector() {
    _gameName = "Bingo";
    _selectorScene = SELECTOR_SCENE;
    _gameScene = GAME_SCENE;
    _interactiveTutorialScene = TUTORIAL_SCENE;
    _tutorialSeenKey = TUTORIAL_SEEN_KEY;
}

void RegisterSelectorScene() {
    Engine::SceneManager::Register(SELECTOR_SCENE, [](Engine::Scene&) {
        Engine::GameObject::Create("BingoSceneSelector")->AddComponent<BingoSceneSelector>();
    });
}

}  // namespace Bingo
