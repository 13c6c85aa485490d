#pragma once

#include "Code/UI/Animations/BaseAnimation.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

// A shine that sweeps across the element from just outside one side to just outside the other,
// then again after a pause, for as long as the element shows it.
class ReflectionAnimation : public BaseAnimation {
public:
    enum class Direction { TOP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, NONE = 4 };

    Direction _direction = Direction::RIGHT;
    Engine::Ref<Engine::RectTransform> _reflectionToMove;
    // Seconds of pause before each repeated sweep.
    float _timeBetweenRepeat = 1;
    // Seconds before the first sweep.
    float _firstDelay = 0;

    void SetFirstDelay(float firstDelay) { _firstDelay = firstDelay; }
    // Launches one frame later, once the layout has its sizes; not at all on an element that is
    // inactive in the hierarchy.
    void ExecuteAnimation(bool stopPreviousAnimation = true) override;
    void StopAnimation() override;

    Engine::Vector3 InitialPosition() const { return _initialPosition; }
    Engine::Vector3 EndPosition() const { return _endPosition; }
    std::string FirstIterationName() const { return _animationName + "_firstIteration"; }

protected:
    const char* FullTypeName() const override { return "VEDErire::ReflectionAnimation"; }

private:
    Engine::Routine WaitAndLaunch();
    void Launch();
    void ComputePositions(const Engine::RectTransform& shine);
    void Repeat();

    Engine::Vector3 _initialPosition;
    Engine::Vector3 _endPosition;
    Engine::RoutineHandle m_launchWait;
};

}  // namespace VEDErire
