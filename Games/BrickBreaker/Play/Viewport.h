#pragma once

#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/UI/Camera.h"

namespace BrickBreaker {

// The viewport's x of a world point, 0 at the screen's left edge and 1 at its right; none
// without a main camera.
inline std::optional<float> ViewportX(Engine::Vector3 world) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera || camera->pixelWidth() <= 0) return std::nullopt;
    return camera->WorldToScreenPoint(world).x / static_cast<float>(camera->pixelWidth());
}

}  // namespace BrickBreaker
