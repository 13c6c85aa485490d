#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
}

namespace Kits {

// A game's set of tutorial pointer elements (hands, arrows, circles), handed to every step. The
// game's own set derives from it.
class GameTutorialUIElements : public Engine::Behaviour {};

// The common markers: an arrow, a circle and a hand, each hidden until a step shows it.
class DefaultTutorialUIElements : public GameTutorialUIElements {
public:
    Engine::Ref<Engine::GameObject> Arrow;
    Engine::Ref<Engine::GameObject> Circle;
    Engine::Ref<Engine::GameObject> Hand;
};

}  // namespace Kits
