#pragma once

#include <string>

namespace Engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine

namespace VEDErire::ScreenRoots {

// The engine's user-interface layer, where the screen roots live.
constexpr int UI_LAYER = 5;

// An empty element stretched over its parent's rectangle.
Engine::GameObject* CreateStretched(const std::string& name, Engine::Transform* parent);
Engine::RectTransform* Rect(Engine::GameObject* go);
// Moves a pooled screen under a root and lays it over it: scale 1, no size offset, no offset.
void PlaceUnder(Engine::GameObject* screen, Engine::RectTransform* root);
// Moves it back under a pool root as it is.
void MoveUnder(Engine::GameObject* screen, Engine::RectTransform* root);

}  // namespace VEDErire::ScreenRoots
