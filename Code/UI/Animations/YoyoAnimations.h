#pragma once

#include "Engine/Core/Component.h"

namespace VEDErire {

// Floats the element up and down without end: its world height to the current height plus
// _floatHeight and back, in-out-sine.
class FloatingAnimation : public Engine::Behaviour {
public:
    float _floatHeight = 0.5f;
    float _floatDuration = 1;

    void Start() override;
};

// A pointing hand: sideways, up and down and/or a zoom, each to its offset and back without end.
class HandMovement : public Engine::Behaviour {
public:
    bool _horizontal = false;
    bool _vertical = false;
    bool _zoom = false;
    float _time = 1;
    float _offset = 0;

    void Start() override;
};

}  // namespace VEDErire
