#pragma once

#include "Engine/Core/Component.h"

namespace Kits {

// A game's set of tutorial pointer elements (hands, arrows, circles), handed to every step. The
// game's own set derives from it.
class GameTutorialUIElements : public Engine::Behaviour {};

}  // namespace Kits
