#pragma once

#if ZUV_DEVELOPER_TOOLS

#include "Engine/Core/Component.h"

namespace VEDErire {

// Tells which 3D object a click lands on: a physics ray from the main camera through the pointer.
class ClickTracer : public Engine::Behaviour {
public:
    void Update() override;
};

}  // namespace VEDErire

#endif
