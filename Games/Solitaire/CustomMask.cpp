#include "Games/Solitaire/CustomMask.h"

namespace Solitaire {

void CustomMask::Awake() {
    Engine::Image::Awake();
    // Its own copy of the normal material, so that other images keep theirs.
    SetMaterial(material().empty() ? std::string("Default (CustomMask)") : material() + " (CustomMask)");
    SetMaterialFloat(STENCIL_COMPARISON, STENCIL_NOT_EQUAL);  // shows where no stencil mask lies
}

}  // namespace Solitaire
