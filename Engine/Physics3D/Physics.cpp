/*
 * Forwards static physics calls to the running application's one 3D world, and resolves hits and
 * collisions to the objects behind their colliders, with a fallback answer where there is no world
 * or collider.
 */
#include "Engine/Physics3D/Physics.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics3D/Collider.h"
#include "Engine/Physics3D/PhysicsWorld3D.h"
#include "Engine/Physics3D/Rigidbody.h"

namespace Engine {

Transform* RaycastHit::transform() const {
    // Looked up at each call, so a kept hit answers for its collider's present state; an empty hit
    // gives null.
    const Collider* c = collider.Get();
    return c ? c->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    const Collider* c = collider.Get();
    return c ? c->attachedRigidbody() : nullptr;
}

GameObject* Collision::gameObject() const {
    const Collider* c = collider.Get();
    return c ? c->gameObject() : nullptr;
}

Rigidbody* Collision::rigidbody() const {
    const Collider* c = collider.Get();
    return c ? c->attachedRigidbody() : nullptr;
}

Vector3 Physics::gravity() {
    const PhysicsWorld3D* world = PhysicsWorld3D::Get();
    // The same value a new world starts with.
    return world ? world->gravity() : Vector3{0, -9.81f, 0};
}

void Physics::SetGravity(Vector3 gravity) {
    if (PhysicsWorld3D* world = PhysicsWorld3D::Get()) world->SetGravity(gravity);
}

bool Physics::autoSimulation() {
    const PhysicsWorld3D* world = PhysicsWorld3D::Find();
    // No world found counts as on.
    return !world || world->autoSimulation();
}

void Physics::SetAutoSimulation(bool on) {
    if (PhysicsWorld3D* world = PhysicsWorld3D::Get()) world->SetAutoSimulation(on);
}

void Physics::Simulate(float seconds) {
    // Zero or negative time returns before a world is fetched, so no notices go out either.
    if (seconds <= 0) return;
    // One step of the whole length, not split into fixed ones; contact handlers run before this
    // returns.
    if (PhysicsWorld3D* world = PhysicsWorld3D::Get()) world->Step(seconds);
}

RaycastHit Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    // The list comes sorted: with hits at 5 and 2, the one at 2 is returned.
    return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    PhysicsWorld3D* world = PhysicsWorld3D::Find();
    return world ? world->RaycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

}  // namespace Engine
