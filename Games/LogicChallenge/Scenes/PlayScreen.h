#pragma once

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Logic {

class GameController;

// The play screen under the scene's canvas: the HUD, the area the mini-games are placed in, the
// game-over screen, the pause popup and the tips; it hands the controller its parts
// (`_gameplayPanel`, `_minigameParent`). The play scene and the tutorial scene both use it.
void BuildPlayScreen(Engine::GameObject& canvas, GameController& controller);

}  // namespace Logic
