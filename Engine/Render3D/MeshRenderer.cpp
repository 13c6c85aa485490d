#include "Engine/Render3D/MeshRenderer.h"

#include <algorithm>

#include "Engine/Core/Object.h"

namespace Engine {
namespace {

// Held as references, so that a renderer torn down without its callbacks never dangles here.
std::vector<Ref<MeshRenderer>>& Enabled() {
    static std::vector<Ref<MeshRenderer>> renderers;
    return renderers;
}

}  // namespace

void MeshRenderer::OnEnable() {
    Forget();
    Enabled().emplace_back(this);
}

void MeshRenderer::OnDisable() {
    Forget();
}

void MeshRenderer::OnDestroy() {
    Forget();
}

void MeshRenderer::Forget() {
    std::erase_if(Enabled(), [this](const Ref<MeshRenderer>& r) { return !r || r.Get() == this; });
}

std::vector<MeshRenderer*> MeshRenderer::enabledRenderers() {
    std::vector<MeshRenderer*> out;
    for (const Ref<MeshRenderer>& r : Enabled())
        if (r) out.push_back(r.Get());
    return out;
}

}  // namespace Engine
