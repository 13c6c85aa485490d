#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Physics2D/Bounds.h"

namespace Engine {

// A 2D collision shape on an object, in the object's x-y plane. Only its world bounds are kept
// for now; bodies and stepping come with the first game that needs them.
class Collider2D : public Behaviour {
public:
    // Shift of the shape from the object's origin, in the object's local units.
    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 offset) { m_offset = offset; }

    // The world box around the shape; a zero box at the origin while the collider is disabled or
    // its object inactive, as the engine reports it.
    Bounds bounds() const;

protected:
    virtual Bounds ShapeBounds() const = 0;

private:
    Vector2 m_offset;
};

// A rectangle collider, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size) { m_size = size; }
    // Rounds the corners outwards by this radius.
    float edgeRadius() const { return m_edgeRadius; }
    void SetEdgeRadius(float radius) { m_edgeRadius = radius < 0 ? 0 : radius; }

protected:
    Bounds ShapeBounds() const override;

private:
    Vector2 m_size{1, 1};
    float m_edgeRadius = 0;
};

}  // namespace Engine
