/*
 * Moves a cloud each frame by its velocity and, once one drifting straight left passes limitL,
 * puts it back at limitR.
 */
#include "Games/BallBlast/Scene/CloudMovementss.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

void CloudMovementss::Update() {
    Engine::Transform* t = transform();
    t->SetPosition(t->position() + direction * (velocity * Engine::Time::deltaTime()));
    const Engine::Vector3 at = t->position();
    if (direction == Engine::Vector3{-1, 0, 0} && at.x < limitL) t->SetPosition({limitR, at.y, at.z});
}
