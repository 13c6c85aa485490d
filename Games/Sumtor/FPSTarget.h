#pragma once

#include "Engine/Core/Component.h"

namespace Sumtor {

// Holds the game scene at its own frame rate: set when it wakes and again whenever something
// else (the lobby sets its own) changed the engine's target.
class FPSTarget : public Engine::Behaviour {
public:
    int _target = 30;

    void Awake() override;
    void Update() override;
};

}  // namespace Sumtor
