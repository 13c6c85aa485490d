/*
 * Holds the shape settings of the 3D colliders and tells the physics world when they change. Most
 * setters return early on an equal value, sparing a rebuild; otherwise they store it and call
 * ShapeChanged, so the field is already new when the world rebuilds. Enabling joins the world and
 * disabling leaves it.
 */
#include "Engine/Physics3D/Collider.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics3D/Physics.h"
#include "Engine/Physics3D/PhysicsWorld3D.h"
#include "Engine/Physics3D/Rigidbody.h"

namespace Engine {

void Collider::SetCenter(Vector3 center) {
    if (center == m_center) return;
    m_center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == m_isTrigger) return;
    m_isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetMaterial(std::shared_ptr<PhysicMaterial> material) {
    // Read by the world at every step.
    m_material = std::move(material);
}

void Collider::ShapeChanged() {
    // With no world yet, the new value simply stays in its field.
    if (PhysicsWorld3D* world = PhysicsWorld3D::Find()) world->Rebuild(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The nearest active body wins, starting with the collider's own object; a disabled one is
    // passed over and the search goes on upwards.
    for (const Transform* t = transform(); t; t = t->parent())
        if (Rigidbody* r = t->GetComponent<Rigidbody>(); r && r->isActiveAndEnabled()) return r;
    return nullptr;
}

void Collider::OnEnable() {
    // A destroyed collider must not join again, or the world would be handed an object about to
    // go.
    if (m_destroyed) return;
    if (PhysicsWorld3D* world = PhysicsWorld3D::Get()) world->Join(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld3D* world = PhysicsWorld3D::Find()) world->Leave(*this);
}

void Collider::OnDestroy() {
    // Set before leaving, so a later OnEnable is refused.
    m_destroyed = true;
    OnDisable();
}

void SphereCollider::SetRadius(float radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    if (size == m_size) return;
    m_size = size;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height == m_height) return;
    m_height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // A bad axis is logged and the old direction stays.
    if (axis < 0 || axis > 2) {
        Debug::LogError("CapsuleCollider direction must be 0, 1 or 2, not " + std::to_string(axis));
        return;
    }
    if (axis == m_direction) return;
    m_direction = axis;
    ShapeChanged();
}

void MeshCollider::SetPoints(std::vector<Vector3> points) {
    // The points are not compared, so every call asks for a rebuild.
    m_points = std::move(points);
    ShapeChanged();
}

}  // namespace Engine
