/*
 * Small decorative motions, each a component that writes a new value to its element every frame.
 * The bounce, colour, scale and tilt motions compute that value from the clock and fixed settings
 * or a stored starting state, so they do not drift, and they overwrite other changes to the same
 * property. DeformedAnimation and RotationAnimationIcon instead build on the current rotation,
 * scaled by the frame time.
 */
#include "Code/UI/Animations/SineAnimations.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/EulerAngles.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

namespace {

// Returns null after logging. Callers store the result in Start, so the error appears once and
// Update simply returns.
Engine::RectTransform* TakeRect(Engine::Behaviour& owner, const char* type) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(owner.transform());
    if (!rect)
        Engine::Debug::LogError(std::string(type) + ": " + owner.gameObject()->name() + " has no rectangle");
    return rect;
}

// Goes the short way round: from 350 to 10 the difference is 20, so t = 0.5 gives 360 and not 180.
// The result is not wrapped.
float LerpAngle(float from, float to, float t) {
    return from + Engine::DeltaAngle(from, to) * Engine::Mathf::Clamp01(t);
}

}  // namespace

void BounceAnimation::Start() {
    rectTransform = TakeRect(*this, "BounceAnimation");
    if (Engine::RectTransform* rect = rectTransform.Get()) initialPosition = rect->anchoredPosition();
}

void BounceAnimation::Update() {
    Engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    // With the defaults the element swings 20 units either side of its start, one full cycle
    // taking about 3.14 seconds.
    const float y = initialPosition.y + bounceHeight * std::sin(Engine::Time::time() * bounceSpeed);
    rect->SetAnchoredPosition({initialPosition.x, y});
}

void ColorAnimation::Start() {
    image = GetComponent<Engine::Image>();
    if (!image) Engine::Debug::LogError("ColorAnimation: " + gameObject()->name() + " has no image");
}

void ColorAnimation::Update() {
    Engine::Image* target = image.Get();
    if (!target) return;
    // Maps the sine from -1..1 to 0..1, so a sine of 0 gives an even mix of both colours.
    const float k = Engine::Mathf::Clamp01((std::sin(Engine::Time::time() * colorSpeed) + 1) / 2);
    target->SetColor({colorA.r + (colorB.r - colorA.r) * k, colorA.g + (colorB.g - colorA.g) * k,
                      colorA.b + (colorB.b - colorA.b) * k, colorA.a + (colorB.a - colorA.a) * k});
}

void DeformedAnimation::Update() {
    const float t = Engine::Time::time();
    const float dt = Engine::Time::deltaTime();
    Engine::Transform* element = transform();
    const Engine::Vector3 angles = Engine::EulerAngles(element->rotation());
    // At the default speed a frame of 1/60 second covers a third of the remaining angle; from 0.05
    // seconds up the factor is clamped to 1 and the tilt lands on its target instead of
    // overshooting.
    const float x = LerpAngle(angles.x, std::sin(t) * autoTiltAmount, tiltSpeed * dt);
    const float y = LerpAngle(angles.y, std::cos(t) * autoTiltAmount, tiltSpeed * dt);
    const float z = LerpAngle(angles.z, 0, tiltSpeed * 0.5f * dt);
    element->SetRotation(Engine::Quaternion::Euler(x, y, z));
}

void RotationAnimationIcon::Start() {
    rectTransform = TakeRect(*this, "RotationAnimationIcon");
}

void RotationAnimationIcon::Update() {
    Engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    // In degrees: 50 per second makes a full turn in 7.2 seconds at any frame rate.
    const float step = rotationSpeed * Engine::Time::deltaTime();
    rect->SetLocalRotation(rect->localRotation() * Engine::Quaternion::AngleAxis(step, {0, 0, 1}));
}

void ScaleAnimationIcon::Start() {
    rectTransform = TakeRect(*this, "ScaleAnimationIcon");
    if (Engine::RectTransform* rect = rectTransform.Get()) initialScale = rect->localScale();
}

void ScaleAnimationIcon::Update() {
    Engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    // An amount of 0.2 moves the scale between 0.8 and 1.2 times the original.
    rect->SetLocalScale(initialScale * (1 + scaleAmount * std::sin(Engine::Time::time() * scaleSpeed)));
}

void TiltAndBounceAnimation::Start() {
    rectTransform = TakeRect(*this, "TiltAndBounceAnimation");
    if (Engine::RectTransform* rect = rectTransform.Get()) initialPosition = rect->anchoredPosition();
}

void TiltAndBounceAnimation::Update() {
    Engine::RectTransform* rect = rectTransform.Get();
    if (!isAnimating || !rect) return;
    const float s = std::sin(Engine::Time::time() * animationSpeed);
    rect->SetLocalRotation(Engine::Quaternion::Euler(0, 0, s * tiltAmount));
    // The absolute value makes two hops for each full rock, and the element never drops below its
    // starting height.
    rect->SetAnchoredPosition({initialPosition.x, initialPosition.y + std::fabs(s) * bounceHeight});
}

void TiltAndBounceAnimation::StopAnimation() {
    isAnimating = false;
    // The rectangle and initialPosition are taken together in Start, so without the first there is
    // no place to restore.
    if (Engine::RectTransform* rect = rectTransform.Get()) {
        rect->SetLocalRotation(Engine::Quaternion::Identity());
        rect->SetAnchoredPosition(initialPosition);
    }
}

}  // namespace VEDErire
