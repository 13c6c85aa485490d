#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Behaviour;
class GameObject;

// A moment of a clip's timeline that calls a handler by name on the animated object.
struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

// A clip as the animation components play it: a length, a loop flag and timeline events. What the
// clip moves is not modelled here. Clips are shared between controllers and may gain or lose
// events at run time.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false)
        : name(std::move(name)), length(length), loop(loop) {}

    std::string name;
    float length = 1;  // seconds
    bool loop = false;

    void AddEvent(AnimationEvent event);
    // An event at a fraction of the clip's length.
    void AddEventAtNormalizedTime(float normalizedTime, std::string functionName);
    const std::vector<AnimationEvent>& events() const { return m_events; }
    // Replaces every event (an empty list removes them all).
    void SetEvents(std::vector<AnimationEvent> events);

private:
    std::vector<AnimationEvent> m_events;  // by time
};

// The handlers that timeline events call, by name, on the behaviours of the animated object.
// A behaviour registers its handlers (usually in Awake) and they go with it when it is destroyed.
// An event without a handler is reported as an error, once per name and object.
class AnimationEvents {
public:
    using Handler = std::function<void(const AnimationEvent&)>;
    static void Register(Behaviour* owner, std::string functionName, Handler handler);
    static void Register(Behaviour* owner, std::string functionName, std::function<void()> handler);
    static void Unregister(const Behaviour* owner, std::string_view functionName);
    static void UnregisterAll(const Behaviour* owner);
    // Calls the handlers of the event's name on the object; false when it has none.
    static bool Send(const GameObject* object, const AnimationEvent& event);
};

namespace detail {
// Fires the events of a clip met when its time moves from `from` to `to` (seconds, both possibly
// beyond the length for a looping clip); `includeFrom` also fires those exactly at `from`.
void FireClipEvents(const GameObject* object, const AnimationClip& clip, double from, double to,
                    bool includeFrom);
}  // namespace detail

}  // namespace Engine
