/*
 * A run goes through three stages: a wait of one frame, a first sweep with its own id and delay,
 * and, when looping is on, an endless sequence started by the first sweep's completion. The start
 * and end points are worked out once per launch and shared by both sweep stages, so a resize
 * counts from the next run. A stop has to reach all three stages, since each is held under a
 * different handle or id.
 */
#include "Code/UI/Animations/ReflectionAnimation.h"

#include <cmath>

#include "Code/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Layout.h"

namespace VEDErire {

namespace {

// The turn about the depth axis, in radians, in the engine's Euler convention.
float DepthAngle(Engine::Quaternion q) {
    // For a pure depth turn x and y are 0, which leaves atan2(2wz, 1 - 2z²), the angle itself: at
    // 90 degrees w and z are about 0.707, giving atan2(1, 0), or pi/2.
    return std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
}

}  // namespace

void ReflectionAnimation::ExecuteAnimation(bool stopPreviousAnimation) {
    BaseAnimation::ExecuteAnimation(stopPreviousAnimation);
    if (gameObject()->activeInHierarchy()) m_launchWait = StartRoutine(WaitAndLaunch());
}

Engine::Routine ReflectionAnimation::WaitAndLaunch() {
    co_await Engine::NextFrame{};
    Launch();
}

// Adds half the turned shine's bounding box to half the element, so the shine just clears the
// edge. A shine 100 wide and 40 high, turned 90 degrees, has half-extents of 20 across and 50 up;
// on an element 200 by 60 that gives horizontal 120 and vertical 80, and RIGHT runs from -120 to
// 120.
void ReflectionAnimation::ComputePositions(const Engine::RectTransform& shine) {
    const float theta = DepthAngle(shine.localRotation());
    const Engine::Rect own = shine.rect();
    // Absolute values keep the extents positive whichever way the shine is turned.
    const float c = std::fabs(std::cos(theta)), s = std::fabs(std::sin(theta));
    // The half-extents of the turned shine.
    const float halfHeight = (c * own.height + s * own.width) / 2;
    const float halfWidth = (s * own.height + c * own.width) / 2;
    const Engine::RectTransform* element = Engine::RectOf(*this);
    const float elementHeight = element ? element->rect().height : 0.f;
    const float elementWidth = element ? element->rect().width : 0.f;
    const float vertical = halfHeight + elementHeight / 2;
    const float horizontal = halfWidth + elementWidth / 2;
    switch (_direction) {
        case Direction::TOP:
            _initialPosition = {0, -vertical, 0};
            _endPosition = {0, vertical, 0};
            break;
        case Direction::DOWN:
            _initialPosition = {0, vertical, 0};
            _endPosition = {0, -vertical, 0};
            break;
        case Direction::LEFT:
            _initialPosition = {horizontal, 0, 0};
            _endPosition = {-horizontal, 0, 0};
            break;
        case Direction::RIGHT:
            _initialPosition = {-horizontal, 0, 0};
            _endPosition = {horizontal, 0, 0};
            break;
        // Both points keep the zeros set by Launch, so the shine rests at its local origin.
        case Direction::NONE:
            break;
    }
}

void ReflectionAnimation::Launch() {
    _initialPosition = {};
    _endPosition = {};
    Engine::RectTransform* shine = _reflectionToMove.Get();
    if (!shine) {
        Log::Show("ReflectionAnimation: no shine on '" + gameObject()->name() + "'", Log::LogType::WARNING);
        return;
    }
    ComputePositions(*shine);
    // Placed before the tween's delay runs, so the shine waits outside the element during
    // _firstDelay.
    shine->SetLocalPosition(_initialPosition);
    _animationTarget = shine;
    Engine::Tween first = Engine::Tween::LocalMove(shine, _endPosition, _animationTime)
                              .SetId(FirstIterationName())
                              .SetEase(_ease)
                              .SetDelay(_firstDelay);
    // A stop kills this pass first, so the repeat never starts for a stopped or destroyed element.
    if (_loop != LoopType::None) first.OnComplete([this] { Repeat(); });
}

void ReflectionAnimation::Repeat() {
    Engine::RectTransform* shine = _reflectionToMove.Get();
    if (!shine) return;
    Engine::Sequence chain = Engine::Tween::NewSequence();
    chain.SetTarget(AnimationTarget()).SetId(_animationName);
    if (_loop == LoopType::Yoyo) {
        // The first sweep left the shine at the end point, so the chain goes back first and then
        // forward, ending where its next loop begins.
        chain.Append(Engine::Tween::LocalMove(shine, _initialPosition, _animationTime)
                         .SetDelay(_timeBetweenRepeat)
                         .SetEase(_ease));
    } else {
        // The callback holds a reference it can test and a copy of the start point, so it does
        // nothing once the shine is gone.
        Engine::Ref<Engine::RectTransform> moved = shine;
        const Engine::Vector3 from = _initialPosition;
        chain.AppendCallback([moved, from] {
            if (moved) moved->SetLocalPosition(from);
        });
    }
    chain.Append(Engine::Tween::LocalMove(shine, _endPosition, _animationTime)
                     .SetDelay(_timeBetweenRepeat)
                     .SetEase(_ease));
    chain.SetLoops(-1, Engine::LoopType::Restart);
}

void ReflectionAnimation::StopAnimation() {
    // A wait left running would launch a sweep one frame after the stop.
    if (m_launchWait.IsRunning()) StopRoutine(m_launchWait);
    m_launchWait = {};
    // Without a name the id would be a bare "_firstIteration", common to all unnamed elements, and
    // the kill goes by id alone.
    if (!_animationName.empty()) Engine::Tweening::Kill(FirstIterationName(), false);
    BaseAnimation::StopAnimation();
}

}  // namespace VEDErire
