/*
 * Forwards a component's lookups to its GameObject, and a behaviour's enabling and routine calls
 * to the current World. Creating or destroying a component bumps DrawSignal, and so does a call
 * that really changes the enabled flag.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/DrawSignal.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

namespace Engine {

Component::Component() {
    DrawSignal::Bump();
}

Component::~Component() {
    DrawSignal::Bump();
}

Transform* Component::transform() const {
    return m_gameObject ? m_gameObject->transform() : nullptr;
}
const std::string& Component::tag() const {
    // The component must already be attached here, unlike in transform, which gives null.
    return m_gameObject->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return m_gameObject->CompareTag(tag);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled != m_enabled) DrawSignal::Bump();
    World::Current().SetEnabled(*this, enabled);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return StartRoutine({}, std::move(routine));
}

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
    return RoutineHandle(World::Current().StartRoutine(*this, std::move(name), std::move(routine)));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    // A handle with no state left, or one whose routine runs on another behaviour, is ignored.
    if (auto state = handle.State(); state && state->host == this) World::Current().StopRoutine(*state);
}

void Behaviour::StopRoutine(std::string_view name) {
    World::Current().StopRoutinesNamed(*this, name);
}

void Behaviour::StopAllRoutines() {
    World::Current().StopAllRoutines(*this);
}

bool RoutineHandle::IsRunning() const {
    // The handle does not keep the routine alive, so a state already freed counts as not running.
    auto s = m_state.lock();
    return s && !s->done && !s->stopped;
}

}  // namespace Engine
