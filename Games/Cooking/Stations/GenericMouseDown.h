#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"

namespace Cooking {

// A tap receiver that runs the actions bound in the scene and tells the tutorial which object it was.
class GenericMouseDown : public Engine::Behaviour {
public:
    std::vector<std::function<void()>> actions;

    void OnMouseDown();
};

}  // namespace Cooking
