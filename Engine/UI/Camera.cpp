/*
 * Keeps a shared list of enabled cameras and converts points between screen pixels, camera space
 * and the world. OnEnable, OnDisable and OnDestroy maintain the list, which main and allCameras
 * read in order. ScreenToWorldPoint and WorldToScreenPoint use the camera's position but not its
 * rotation, and return the point unchanged unless the camera is orthographic. ScreenPointToRay and
 * ProjectToScreen apply the full pose and handle both projections. The conversions take their size
 * from Screen on each call, so their results follow a resize.
 */
#include "Engine/UI/Camera.h"

#include <algorithm>
#include <cmath>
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
    // Dropping an earlier entry first means a camera is listed once, and enabling it again moves
    // it to the end. Empty references are swept out in the same pass.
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
    // Zero or a negative aspect means unset. The fallback of 1 covers a screen without height,
    // which would otherwise divide by zero.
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
    // With size 5 on an 800 x 400 screen the box is 20 x 10 units, so pixel x 600 gives (0.75 -
    // 0.5) * 20, 5 units right of the camera.
    return {at.x + (screen.x / w - 0.5f) * width, at.y + (screen.y / h - 0.5f) * height, at.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    if (!m_orthographic) return world;
    const float height = 2 * m_orthographicSize;
    const float width = height * aspect();
    const Vector3 at = transform()->position();
    // A box without area cannot be divided by, so such a camera maps every point to the screen's
    // origin and keeps the depth.
    if (width <= 0 || height <= 0) return {0, 0, world.z - at.z};
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    return {((world.x - at.x) / width + 0.5f) * w, ((world.y - at.y) / height + 0.5f) * h, world.z - at.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Transform& t = *transform();
    const Quaternion r = t.rotation();
    const float w = static_cast<float>(std::max(pixelWidth(), 1));
    const float h = static_cast<float>(std::max(pixelHeight(), 1));
    // The point in [-1, 1] across the view.
    const float nx = screen.x / w * 2 - 1, ny = screen.y / h * 2 - 1;
    if (m_orthographic) {
        const Vector3 local{nx * m_orthographicSize * aspect(), ny * m_orthographicSize, m_nearClipPlane};
        return Ray(t.position() + r * local, r * Vector3(0, 0, 1));
    }
    // Pi / 360 halves the angle and converts it to radians in one step: 60 degrees gives tan 30,
    // about 0.577.
    const float tanHalf = std::tan(m_fieldOfView * 3.14159265358979f / 360.f);
    const Vector3 direction{nx * tanHalf * aspect(), ny * tanHalf, 1};
    // The direction's z is 1 before rotation, so scaling it by the near distance lands exactly on
    // the near plane.
    return Ray(t.position() + r * (direction * m_nearClipPlane), r * direction);
}

Vector3 Camera::ProjectToScreen(Vector3 world) const {
    const Transform& t = *transform();
    return ProjectViewPoint(t.rotation().Inverse() * (world - t.position()));
}

Vector3 Camera::ProjectViewPoint(Vector3 local) const {
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    if (m_orthographic) {
        const float halfWidth = m_orthographicSize * aspect();
        if (halfWidth <= 0 || m_orthographicSize <= 0) return {0, 0, local.z};
        return {(local.x / halfWidth + 1) / 2 * w, (local.y / m_orthographicSize + 1) / 2 * h, local.z};
    }
    const float tanHalf = std::tan(m_fieldOfView * 3.14159265358979f / 360.f);
    // A point in the camera's own plane has no projection. It reports the screen's centre at depth
    // 0 instead of dividing by zero.
    if (local.z == 0 || tanHalf <= 0) return {w / 2, h / 2, 0};
    // A negative z flips the signs of nx and ny, so points behind the camera come out mirrored;
    // callers have to check the returned z.
    const float nx = local.x / (local.z * tanHalf * aspect()), ny = local.y / (local.z * tanHalf);
    return {(nx + 1) / 2 * w, (ny + 1) / 2 * h, local.z};
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Ref<Camera>& camera : Enabled())
        if (camera) out.push_back(camera.Get());
    return out;
}

}  // namespace Engine
