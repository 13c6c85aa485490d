#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

// The plain solids a 3D object can be drawn as, in the object's local space and scaled by its
// transform: a cube of side 1, a sphere of diameter 1, a cylinder and a capsule of diameter 1 and
// height 2 along y, and a plane of 10 by 10 facing +y; each centred on the object.
enum class PrimitiveShape { Cube, Sphere, Cylinder, Capsule, Plane };

// Draws its object as a flat-coloured solid in the 3D world, seen through the perspective camera,
// under the 2D world and the UI.
class MeshRenderer : public Behaviour {
public:
    PrimitiveShape shape = PrimitiveShape::Cube;
    Color color = Color(1, 1, 1, 1);
    // The solid's centre in the object's local space.
    Vector3 center{};

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The enabled renderers, in the order they were enabled.
    static std::vector<MeshRenderer*> enabledRenderers();

private:
    void Forget();
};

}  // namespace Engine
