#pragma once

#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

class Camera;
struct UIDrawItem;

// The camera the 3D solids are seen through: the main camera when it is a perspective one, else
// null (a 2D game's orthographic main camera shows no solids).
Camera* SolidCamera();

// Every enabled MeshRenderer's item through the solid camera, far to near, in screen pixels: the
// faces it turns to the camera, cut at the near plane and shaded flat. Empty without a camera.
std::vector<UIDrawItem> SolidDrawList();

// A face's colour under the fixed light, by its outward normal in the world: the colour itself
// where the face looks straight at the light, darker as it turns away, never black.
Color ShadeSolidFace(Color base, Vector3 worldNormal);

}  // namespace Engine
