/*
 * Keeps a clip's events sorted by time, passes handler registration on to the motion system, and
 * works out which events a step of the clip's time has met. A step is cut into one stretch per
 * loop, and the events in each stretch are sent in time order to the handlers on the animated
 * object.
 */
#include "Engine/Motion/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Motion/MotionSystem.h"

namespace Engine {

void AnimationClip::AddEvent(AnimationEvent event) {
    // The upper bound puts an event behind those with the same time, so equal times fire in the
    // order they were added.
    auto it = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(it, std::move(event));
}

void AnimationClip::AddEventAtNormalizedTime(float normalizedTime, std::string functionName) {
    AnimationEvent e;
    // Worked out once: 0.25 on a clip of 4 seconds gives 1 second, and a later change of length
    // does not move it.
    e.time = normalizedTime * length;
    e.functionName = std::move(functionName);
    AddEvent(std::move(e));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    m_events = std::move(events);
}

void AnimationEvents::Register(Behaviour* owner, std::string functionName, Handler handler) {
    if (!owner || !handler) return;
    if (auto* m = MotionSystem::Get()) m->AddEventHandler(owner, std::move(functionName), std::move(handler));
}

void AnimationEvents::Register(Behaviour* owner, std::string functionName, std::function<void()> handler) {
    // Has to be checked before wrapping, since the lambda below makes a Handler that is not empty
    // and would pass the other overload's check.
    if (!handler) return;
    Register(owner, std::move(functionName),
             Handler([h = std::move(handler)](const AnimationEvent&) { h(); }));
}

void AnimationEvents::Unregister(const Behaviour* owner, std::string_view functionName) {
    if (auto* m = MotionSystem::Find()) m->RemoveEventHandlers(owner, functionName, false);
}

void AnimationEvents::UnregisterAll(const Behaviour* owner) {
    if (auto* m = MotionSystem::Find()) m->RemoveEventHandlers(owner, {}, true);
}

bool AnimationEvents::Send(const GameObject* object, const AnimationEvent& event) {
    auto* m = MotionSystem::Find();
    return m && m->SendEvent(object, event);
}

namespace detail {

void FireClipEvents(const GameObject* object, const AnimationClip& clip, double from, double to,
                    bool includeFrom) {
    // Copied: a handler may change the clip's events.
    const std::vector<AnimationEvent> events = clip.events();
    if (events.empty() || to < from) return;
    const double length = clip.length;
    auto fireBetween = [&](double a, double b, bool inclusive) {
        for (const AnimationEvent& e : events) {
            bool after = inclusive ? e.time >= a : e.time > a;
            if (after && e.time <= b) AnimationEvents::Send(object, e);
        }
    };
    // A looping clip without a length is handled here too, which keeps the division below from
    // dividing by zero.
    if (!clip.loop || length <= 0) {
        fireBetween(from, std::min(to, length), includeFrom);
        return;
    }
    // One pass per loop crossed.
    double cycle = std::floor(from / length);
    // Example: length 2, from 1.5 to 4.5. The passes fire after 1.5 up to 2, then 0 to 2, then 0
    // to 0.5, with 3, 2.5 and 0.5 seconds remaining before each.
    double a = from - cycle * length;
    bool inclusive = includeFrom;
    double remaining = to - from;
    // The guard bounds the work when a step is huge against the clip's length.
    for (int guard = 0; guard < 1000 && remaining >= 0; ++guard) {
        double b = a + remaining;
        if (b < length) {
            fireBetween(a, b, inclusive);
            break;
        }
        fireBetween(a, length, inclusive);
        remaining -= length - a;
        a = 0;
        // After a wrap the start of the clip is newly reached, so events at 0 count whatever
        // includeFrom said.
        inclusive = true;
        if (remaining <= 0) break;
    }
}

}  // namespace detail
}  // namespace Engine
