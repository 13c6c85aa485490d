#pragma once

#include "Engine/Core/Scene.h"

namespace VEDErire {

// The manager's object template: the manager with the values its assets hold.
Engine::Template MakeZUVManagerTemplate();

}  // namespace VEDErire
