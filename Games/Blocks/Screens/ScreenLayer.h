#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace QNU {

// The window stack and its screens under the game's canvas, all closed, beside the game screen;
// with the game's tag table and the breakdown's older-toolkit twin. The daily reward's day rule is
// left out: nothing of a match may open its screen.
void BuildScreenLayer(Engine::Transform* canvas, Engine::GameObject* gameScreen);

}  // namespace QNU
