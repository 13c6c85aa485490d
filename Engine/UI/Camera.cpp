#include "Engine/UI/Camera.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"

namespace Engine {
namespace {

// Held as references, so that a camera torn down without its callbacks never dangles here.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

void Camera::OnEnable() {
    auto& cameras = Enabled();
    std::erase_if(cameras, [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
    cameras.emplace_back(this);
}

void Camera::OnDisable() {
    Forget();
}

void Camera::OnDestroy() {
    Forget();
}

void Camera::Forget() {
    std::erase_if(Enabled(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

Camera* Camera::main() {
    for (const Ref<Camera>& camera : Enabled())
        if (camera && camera->CompareTag(MAIN_CAMERA_TAG)) return camera.Get();
    return nullptr;
}

float Camera::aspect() const {
    if (m_aspect > 0) return m_aspect;
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Ref<Camera>& camera : Enabled())
        if (camera) out.push_back(camera.Get());
    return out;
}

}  // namespace Engine
