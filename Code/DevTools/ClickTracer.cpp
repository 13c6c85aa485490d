/*
 * On the frame the left mouse button goes down, logs the click and then the name of the 3D object
 * whose collider the camera ray hits.
 */
#include "Code/DevTools/ClickTracer.h"

#if ZUV_DEVELOPER_TOOLS

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics3D/Collider.h"
#include "Engine/Physics3D/Physics.h"
#include "Engine/UI/Camera.h"

namespace VEDErire {

void ClickTracer::Update() {
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    // Logged before the camera check: this line without a hit line means no main camera or no
    // collider under the pointer.
    Engine::Debug::LogError("CLICK MADE");
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const Engine::Vector2 pointer = Engine::Input::mousePosition();
    const Engine::RaycastHit hit =
        Engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0}));
    if (hit) Engine::Debug::LogError("PRE HIT CLICK " + hit.collider->gameObject()->name());
}

}  // namespace VEDErire

#endif
