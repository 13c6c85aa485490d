#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Text;
}

namespace VEDErire {

// The lock label of a locked match card: how far the player is from unlocking it.
class UnlockItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _unlockInfoText;

    // Shown exactly while the cell is locked; the text is set either way.
    void ConfigurateItem(bool blockCell, const std::string& progressSummary);
};

}  // namespace VEDErire
