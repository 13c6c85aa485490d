#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Motion/TweenEngine.h"

namespace Engine {

class Application;
class Animator;
class Animation;
class Behaviour;
class GameObject;
class ParticleSystem;
class TrailRenderer;
struct AnimationEvent;

// The per-application engine of everything that moves by itself: tweens, animators, clip players and
// particles advance in the animation phase (in that order), trails record their transforms in the
// draw phase, after LateUpdate. Components join while enabled.
class MotionSystem {
public:
    MotionSystem();
    ~MotionSystem();
    MotionSystem(const MotionSystem&) = delete;
    MotionSystem& operator=(const MotionSystem&) = delete;

    // The running application's, or null (Find never makes one; Get does, when an application runs).
    static MotionSystem* Find();
    static MotionSystem* Get();

    TweenEngine& tweens() { return m_tweens; }

    void Add(Animator* a);
    void Remove(Animator* a);
    void Add(Animation* a);
    void Remove(Animation* a);
    void Add(ParticleSystem* p);
    void Remove(ParticleSystem* p);
    void Add(TrailRenderer* t);
    void Remove(TrailRenderer* t);

    using EventHandler = std::function<void(const AnimationEvent&)>;
    void AddEventHandler(Behaviour* owner, std::string name, EventHandler handler);
    void RemoveEventHandlers(const Behaviour* owner, std::string_view name, bool allNames);
    // Calls the handlers of this name that behaviours of the object registered; false when none.
    bool SendEvent(const GameObject* object, const AnimationEvent& event);

private:
    void Animate();
    void Draw();

    template <class T>
    static void Join(std::vector<Ref<T>>& list, T* item);
    template <class T>
    static void Leave(std::vector<Ref<T>>& list, T* item);

    struct Handler {
        Ref<Behaviour> owner;
        const GameObject* object = nullptr;
        std::string name;
        std::shared_ptr<const EventHandler> call;
    };

    Application* m_app = nullptr;
    int m_animateSystem = 0;
    int m_drawSystem = 0;
    TweenEngine m_tweens;
    std::vector<Ref<Animator>> m_animators;
    std::vector<Ref<Animation>> m_animations;
    std::vector<Ref<ParticleSystem>> m_particles;
    std::vector<Ref<TrailRenderer>> m_trails;
    std::vector<Handler> m_handlers;
    std::vector<std::pair<const GameObject*, std::string>> m_unanswered;  // reported once each
};

}  // namespace Engine
