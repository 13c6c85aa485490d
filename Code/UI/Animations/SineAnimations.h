#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

// Per-frame motions driven by the sine of the game time, so they pause with the time scale. Those
// working on a rectangle take it when they start; without one they log an error and stay still.

class BounceAnimation : public Engine::Behaviour {
public:
    float bounceHeight = 20;
    float bounceSpeed = 2;

    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vector2 initialPosition;
};

// Swings the image's colour between two colours, every channel.
class ColorAnimation : public Engine::Behaviour {
public:
    Engine::Color colorA{1, 0, 0, 1};
    Engine::Color colorB{0, 0, 1, 1};
    float colorSpeed = 2;

    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Image> image;
};

// Tilts the element's world rotation around a slowly turning wobble, levelling its roll.
class DeformedAnimation : public Engine::Behaviour {
public:
    float autoTiltAmount = 30;
    float tiltSpeed = 20;

    void Update() override;
};

// Turns about the element's own depth axis.
class RotationAnimationIcon : public Engine::Behaviour {
public:
    float rotationSpeed = 50;

    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
};

// Breathes around the scale the element started with.
class ScaleAnimationIcon : public Engine::Behaviour {
public:
    float scaleAmount = 0.2f;
    float scaleSpeed = 2;

    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vector3 initialScale{1, 1, 1};
};

// Rocks about the depth axis while hopping, both on one sine; the game header's cups stop and
// resume it.
class TiltAndBounceAnimation : public Engine::Behaviour {
public:
    float tiltAmount = 15;
    float bounceHeight = 20;
    float animationSpeed = 2;

    void Start() override;
    void Update() override;

    // Back to no rotation and the starting place (when started).
    void StopAnimation();
    void ResumeAnimation() { isAnimating = true; }
    bool IsAnimating() const { return isAnimating; }

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vector2 initialPosition;
    bool isAnimating = true;
};

}  // namespace VEDErire
