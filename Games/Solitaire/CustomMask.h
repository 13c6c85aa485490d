#pragma once

#include "Engine/UI/Image.h"

namespace Solitaire {

// An image of the table drawn only where the stencil mask is absent: a cut-out over the table.
class CustomMask : public Engine::Image {
public:
    void Awake() override;
};

}  // namespace Solitaire
