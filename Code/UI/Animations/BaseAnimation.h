#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
class CanvasGroup;
class Transform;
}  // namespace Engine

namespace VEDErire {

// Base of the components that animate their own element with eased tweens. Every run gets a name
// unique to the element (type, object name, instance id, animation id), and its tweens carry that
// name as their id and the element as their target, so a stop kills exactly this run's tweens.
class BaseAnimation : public Engine::Behaviour {
public:
    // Numbered as the tween engine's loop types; None leaves a tween unlooped.
    enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2, None = 3 };

    // Set with the screen.
    std::string _animationID;
    float _animationTime = 1;
    Engine::Ease _ease = Engine::Ease::Linear;
    // With these defaults an animation loops without end; one pass needs LoopType::None.
    LoopType _loop = LoopType::Restart;
    int _loopIterations = -1;
    bool AutoStartAnimation = false;
    // Invisible from creation until the first run.
    bool StartAlphaZero = false;

    const std::string& AnimationID() const { return _animationID; }
    float AnimationTime() const { return _animationTime; }
    void SetAnimationTime(float seconds) { _animationTime = seconds; }
    LoopType Loop() const { return _loop; }
    bool AnimationActive() const { return _animationActive; }
    const std::string& AnimationName() const { return _animationName; }
    Engine::Transform* AnimationTarget() const { return _animationTarget.Get(); }
    // The element's opacity group: the cached one, else the element's own, else a new one.
    Engine::CanvasGroup* OpacityGroup();

    void Awake() override { OnCreate(); }
    void Start() override { OnBegin(); }
    void OnDestroy() override { StopAnimation(); }

    virtual void OnCreate();
    virtual void OnBegin();
    // The shared start of a run: shows the element, stops the previous run when asked, names the
    // run and marks it active. Members run it first and then build their tweens.
    virtual void ExecuteAnimation(bool stopPreviousAnimation = true);
    // Kills this run's tweens on the element, without completing them.
    virtual void StopAnimation();

    // Loops the tween by the component's settings; None leaves it alone.
    void SetLoopType(Engine::Tween animation) const { SetLoopType(std::move(animation), _loop); }
    void SetLoopType(Engine::Tween animation, LoopType loopType) const;

protected:
    // The type's full name, with which every run name begins.
    virtual const char* FullTypeName() const { return "VEDErire::BaseAnimation"; }
    // Tags a tween of this run: its id and the element as target.
    void Tag(Engine::Tween animation) const;

    bool _animationActive = false;
    std::string _animationName;
    Engine::Ref<Engine::Transform> _animationTarget;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace VEDErire
