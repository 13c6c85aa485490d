/*
 * Listens for the platform's start event between Start and OnDestroy.
 */
#include "Games/ZuvFake/GameLauncher.h"

#include "Code/Core/ZuvEvents.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace ZuvFake {

void GameLauncher::Start() {
    // The listener holds a Ref and tests it, so an event arriving after the launcher is gone does
    // nothing.
    m_listener = VEDErire::ZuvEvents::OnStartGame.Add([self = Engine::Ref<GameLauncher>(this)] {
        if (GameLauncher* launcher = self.Get()) launcher->OnStartGame();
    });
}

void GameLauncher::OnDestroy() {
    VEDErire::ZuvEvents::OnStartGame.Remove(m_listener);
}

void GameLauncher::OnStartGame() {
    Engine::SceneManager::LoadScene(gameScene, Engine::LoadSceneMode::Single);
}

}  // namespace ZuvFake
