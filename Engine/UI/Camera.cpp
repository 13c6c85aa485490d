#include "Engine/UI/Camera.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"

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

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    if (!m_orthographic) return screen;
    const float height = 2 * m_orthographicSize;
    const float width = height * aspect();
    const Vector3 at = transform()->position();
    const float w = static_cast<float>(std::max(pixelWidth(), 1));
    const float h = static_cast<float>(std::max(pixelHeight(), 1));
    return {at.x + (screen.x / w - 0.5f) * width, at.y + (screen.y / h - 0.5f) * height, at.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    if (!m_orthographic) return world;
    const float height = 2 * m_orthographicSize;
    const float width = height * aspect();
    const Vector3 at = transform()->position();
    if (width <= 0 || height <= 0) return {0, 0, world.z - at.z};
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    return {((world.x - at.x) / width + 0.5f) * w, ((world.y - at.y) / height + 0.5f) * h, world.z - at.z};
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Ref<Camera>& camera : Enabled())
        if (camera) out.push_back(camera.Get());
    return out;
}

}  // namespace Engine
