/*
 * Drives the motion components of an application from two registered callbacks, Animate and Draw.
 * Components join and leave lists of references, and Each walks a list in a way that allows
 * changes during the walk. The same class keeps named handlers for animation events, which
 * SendEvent looks up by object and function name.
 */
#include "Engine/Motion/MotionSystem.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Motion/Animation.h"
#include "Engine/Motion/AnimationClip.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Motion/LineRenderer.h"
#include "Engine/Motion/ParticleSystem.h"

namespace Engine {

MotionSystem::MotionSystem() : m_app(&Application::Current()) {
    // Both callbacks capture this, so the destructor has to remove them by the ids kept here.
    m_animateSystem = m_app->AddSystem(Application::Phase::Animation, [this] { Animate(); });
    m_drawSystem = m_app->AddSystem(Application::Phase::Draw, [this] { Draw(); });
}

MotionSystem::~MotionSystem() {
    m_app->RemoveSystem(m_animateSystem);
    m_app->RemoveSystem(m_drawSystem);
}

MotionSystem* MotionSystem::Find() {
    return Application::Exists() ? Application::Current().FindService<MotionSystem>() : nullptr;
}

MotionSystem* MotionSystem::Get() {
    return Application::Exists() ? &Application::Current().Service<MotionSystem>() : nullptr;
}

template <class T>
void MotionSystem::Join(std::vector<Ref<T>>& list, T* item) {
    if (!item) return;
    // A component already listed isn't added again, otherwise it would advance twice in a frame.
    for (const Ref<T>& r : list)
        if (r.Get() == item) return;
    list.emplace_back(item);
}

template <class T>
void MotionSystem::Leave(std::vector<Ref<T>>& list, T* item) {
    // Cleared now, dropped after the frame: the list may be walked right now.
    for (Ref<T>& r : list)
        if (r.Get() == item) r = nullptr;
}

void MotionSystem::Add(Animator* a) {
    Join(m_animators, a);
}
void MotionSystem::Remove(Animator* a) {
    Leave(m_animators, a);
}
void MotionSystem::Add(Animation* a) {
    Join(m_animations, a);
}
void MotionSystem::Remove(Animation* a) {
    Leave(m_animations, a);
}
void MotionSystem::Add(ParticleSystem* p) {
    Join(m_particles, p);
}
void MotionSystem::Remove(ParticleSystem* p) {
    Leave(m_particles, p);
}
void MotionSystem::Add(TrailRenderer* t) {
    Join(m_trails, t);
}
void MotionSystem::Remove(TrailRenderer* t) {
    Leave(m_trails, t);
}

namespace {

// Walks a list that may grow or lose entries while it is walked; those added wait for the next frame.
template <class T, class F>
void Each(std::vector<Ref<T>>& list, F&& f) {
    // The size is taken first, so entries appended by f are not visited in this walk. Indexing is
    // used because an append may reallocate the vector and invalidate iterators.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        T* item = list[i].Get();
        if (item && item->isActiveAndEnabled()) f(*item);
    }
    // Entries cleared by Leave are dropped only now, when no index into this walk is in use.
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

}  // namespace

void MotionSystem::Animate() {
    // The order matters within a frame: tweens move first, then animators, clip players and
    // particles, each seeing what the earlier ones wrote.
    const TimeState& time = m_app->time();
    m_tweens.Update(time.deltaTime, time.unscaledDeltaTime);
    Each(m_animators, [&time](Animator& a) {
        a.Advance(a.updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    });
    Each(m_animations, [&time](Animation& a) { a.Advance(time.deltaTime); });
    Each(m_particles, [&time](ParticleSystem& p) {
        p.Advance(p.main.useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    });
}

void MotionSystem::Draw() {
    const double now = m_app->time().time;
    Each(m_trails, [now](TrailRenderer& t) { t.Record(now); });
}

void MotionSystem::AddEventHandler(Behaviour* owner, std::string name, EventHandler handler) {
    std::erase_if(m_handlers, [](const Handler& h) { return !h.owner; });
    // The callable is held by shared_ptr so that SendEvent can copy handlers cheaply and keep them
    // alive during a call.
    m_handlers.push_back({Ref<Behaviour>(owner), owner->gameObject(), std::move(name),
                          std::make_shared<const EventHandler>(std::move(handler))});
}

void MotionSystem::RemoveEventHandlers(const Behaviour* owner, std::string_view name, bool allNames) {
    // Handlers whose owner is gone are swept out here too, whatever name was asked for.
    std::erase_if(m_handlers, [&](const Handler& h) {
        return !h.owner || (h.owner.Get() == owner && (allNames || h.name == name));
    });
}

bool MotionSystem::SendEvent(const GameObject* object, const AnimationEvent& event) {
    // Matching handlers are copied before any is called, because a handler may add or remove
    // handlers and so change m_handlers. One removed during the dispatch is still called if its
    // owner lives.
    std::vector<Handler> due;
    for (const Handler& h : m_handlers)
        if (h.owner && h.object == object && h.name == event.functionName) due.push_back(h);
    if (due.empty()) {
        // The pair is remembered so that an event repeated by a looping clip logs one error, not
        // one per pass. The object pointer is only compared here.
        auto key = std::make_pair(object, event.functionName);
        if (std::find(m_unanswered.begin(), m_unanswered.end(), key) == m_unanswered.end()) {
            m_unanswered.push_back(key);
            Debug::LogError("Animation event '" + event.functionName + "' on '" +
                            (object ? object->name() : "") + "' has no handler");
        }
        return false;
    }
    for (const Handler& h : due) {
        if (!h.owner) continue;  // destroyed by an earlier handler
        try {
            (*h.call)(event);
        } catch (const std::exception& e) {
            Debug::LogError("Exception in animation event '" + event.functionName + "': " + e.what());
        } catch (...) {
            Debug::LogError("Unknown exception in animation event '" + event.functionName + "'");
        }
    }
    // True means that a handler matched, even if it threw or its owner had gone by its turn.
    return true;
}

}  // namespace Engine
