#pragma once

#include <string>

#include "Engine/Core/Math.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire::PlaceholderScreen {

// Where a screen's art is missing it draws a readable labelled box: a panel over its rectangle
// (an image on the object itself) with a centred caption "Label". Drawing again only renews the
// caption. Returns the caption.
Engine::Text* Draw(Engine::GameObject& root, const std::string& label,
                   Engine::Color panel = {0.12f, 0.16f, 0.24f, 1});

}  // namespace VEDErire::PlaceholderScreen
