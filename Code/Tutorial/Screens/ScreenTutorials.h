#pragma once

#include <string>

#include "Engine/Core/Scene.h"

namespace VEDErire {

// Puts the first-visit explanations on the lobby's screens: the games, play, league and register
// screens get their sections, and the screens' hooks start them.
namespace ScreenTutorials {

// The screen's template with its sections added; other screens come back unchanged.
Engine::Template With(const std::string& viewType, Engine::Template screen);

}  // namespace ScreenTutorials
}  // namespace VEDErire
