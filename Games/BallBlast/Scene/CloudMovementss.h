#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

// A background cloud drifting sideways, coming back on the other side once it has gone by.
class CloudMovementss : public Engine::Behaviour {
public:
    float velocity = 1.5f;
    float limitL = -10;
    float limitR = 10;
    Engine::Vector3 direction{-1, 0, 0};

    void Update() override;
};
