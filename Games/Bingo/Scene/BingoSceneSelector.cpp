#include "Games/Bingo/Scene/BingoSceneSelector.h"


#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/VedErireAdapter.h"

namespace Bingo {

void BingoSceneSelector::OnSceneUnloaded(Engine::Scene& scene) {
    if (scene.name() != SELECTOR_SCENE) return;
    Engine::SceneManager::sceneUnloaded().Remove(&BingoSceneSelector::OnSceneUnloaded);
    if (Engine::SceneManager::GetSceneByName(GAME_SCENE)) Engine::SceneManager::UnloadSceneAsync(GAME_SCENE);
}

void BingoSceneSelector::Start() {
    Engine::SceneManager::sceneUnloaded().Remove(&BingoSceneSelector::OnSceneUnloaded);
    Engine::SceneManager::sceneUnloaded().Add(&BingoSceneSelector::OnSceneUnloaded);
    // The deal seeds again when it is drawn; this keeps the stream at the match seed meanwhile.
    Kits::MatchPlatform::SeedMatch();
    if (_loadAutomatically) LoadGameScene();
}

void BingoSceneSelector::LoadGameScene() {
    if (Kits::VedErireAdapter::PlatformOpensInteractiveTutorial()) {
        // The platform opens the tutorial itself, and its end brings the match: one tutorial.
        Engine::Preferences::SetInt(TUTORIAL_SEEN_KEY, 1);
        return;
    }
    if (Engine::Preferences::GetInt(TUTORIAL_SEEN_KEY, 0) != 0) {
        Engine::SceneManager::LoadSceneAsync(GAME_SCENE, Engine::LoadSceneMode::Additive);
        return;
    }
    if (!Engine::SceneManager::IsRegistered(TUTORIAL_SCENE)) {
        // This build has no interactive tutorial yet: the match, and the tutorial stays unseen.
        Engine::Debug::Log("Bingo: no interactive tutorial in this build; the match starts");
        Engine::SceneManager::LoadSceneAsync(GAME_SCENE, Engine::LoadSceneMode::Additive);
        return;
    }
    Engine::SceneManager::LoadSceneAsync(TUTORIAL_SCENE, Engine::LoadSceneMode::Additive);
    Engine::Preferences::SetInt(TUTORIAL_SEEN_KEY, 1);
}

void RegisterSelectorScene() {
    Engine::SceneManager::Register(SELECTOR_SCENE, [](Engine::Scene&) {
        Engine::GameObject::Create("BingoSceneSelector")->AddComponent<BingoSceneSelector>();
    });
}

}  // namespace Bingo
