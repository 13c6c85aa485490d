#pragma once

#include <vector>

#include "Code/UI/Widgets/DisplayHelpers.h"
#include "Engine/Core/Component.h"

namespace VEDErire {

// Paints groups of graphics with shared colour assets when it starts, so themed colours live in
// one asset.
class GraphicsColorPainter : public Engine::Behaviour {
public:
    std::vector<GraphicsColorAssignment> _colorAsigments;

    void Start() override;
};

}  // namespace VEDErire
