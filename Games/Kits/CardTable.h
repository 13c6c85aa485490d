#pragma once

#include <string>

#include "Engine/Core/Math.h"

namespace Engine {
class Button;
class Camera;
class EventSystem;
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Kits {

// What the landscape card games' tables share: a world-space table seen through an orthographic
// camera, its texts, and the 1920 x 1080 screen canvas over it.

// Font sizes are whole numbers, so a text of the table is laid out this much larger and scaled
// down into the world.
inline constexpr float TABLE_TEXT_SCALE = 100.0f;

// A label of the table: its size, position and font size in table units.
Engine::Text* TableLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                         Engine::Vector2 position, float fontSize);

// The results panel's gold "SEND" button; its label comes back through `label`.
Engine::Button* GoldSendButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                               Engine::Vector2 position, Engine::Text** label);

struct CardTable {
    Engine::Camera* camera = nullptr;
    Engine::EventSystem* events = nullptr;
    // "Table", at the world's origin: a world-space canvas on the camera, in the baize colour,
    // with its raycaster; a bare rectangle without pictures.
    Engine::GameObject* table = nullptr;
};

// The main camera (orthographic, at the position, the size its half height), the event system and
// the table: as high as the camera sees and, with a margin, as wide as a 16:9 screen or as the
// half width the game's piles need, whichever is wider.
CardTable BuildCardTable(Engine::Vector3 cameraPosition, float cameraSize, float halfWidth, Engine::Color baize,
                         bool pictures);

// A screen canvas laid out for 1920 x 1080 that fits whole in the screen: matched on its height
// on a screen as wide as 16:9 or wider, on its width on a narrower one. A bare object without
// pictures.
Engine::GameObject* LandscapeScreenCanvas(const std::string& name, int sortingOrder, bool pictures);

}  // namespace Kits
