#pragma once

#include "Engine/UI/Image.h"

namespace Solitaire {

// An image of the table drawn only where the stencil mask is absent: a cut-out over the table.
class CustomMask : public Engine::Image {
public:
    // The stencil comparison "not equal".
    static constexpr float STENCIL_NOT_EQUAL = 6.0f;
    static constexpr const char* STENCIL_COMPARISON = "_StencilComp";

    void Awake() override;
};

}  // namespace Solitaire
