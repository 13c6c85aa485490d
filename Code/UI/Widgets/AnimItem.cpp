/*
 * Moves a picture along a straight line, frame by frame, with a curve shaping its speed and an
 * optional fade-in running beside it. Start launches both routines, so target, alpha values and
 * the fade flag must be set before it. When Flight ends, Arrived either starts the second leg or
 * notifies the number text and destroys the object.
 */
#include "Code/UI/Widgets/AnimItem.h"

#include <algorithm>

#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

void AnimItem::Start() {
    m_originalPos = transform()->position();
    m_animCoroutine = StartRoutine(Flight());
    if (m_hasFadeIn && image) {
        // Cosmetic: the engine's own random source, never the match's.
        const float from = Engine::Random::Range(m_minStartAlpha, m_maxStartAlpha);
        Engine::Color c = image->color();
        c.a = from;
        image->SetColor(c);
        StartRoutine(FadeIn(from));
    }
}

Engine::Routine AnimItem::FadeIn(float from) {
    float elapsed = 0;
    // Starting at 0.2 with target 1, a linear curve and half the time gone, alpha is 0.2 + 0.8 *
    // 0.5 = 0.6. A fade time of zero skips the loop, and with it the division.
    while (elapsed < m_fadeInTime) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        if (Engine::Image* img = image.Get()) {
            Engine::Color c = img->color();
            c.a =
                from + (m_targetAlpha - from) * m_alphaCurve.Evaluate(std::min(elapsed / m_fadeInTime, 1.0f));
            img->SetColor(c);
        }
    }
    // Sets the exact target, since the curve need not end at 1.
    if (Engine::Image* img = image.Get()) {
        Engine::Color c = img->color();
        c.a = m_targetAlpha;
        img->SetColor(c);
    }
}

Engine::Routine AnimItem::Flight() {
    Engine::Transform* t = transform();
    const float d0 = Engine::Vector3::Distance(t->position(), m_target);
    // Without a target the loop is skipped and Arrived leaves the item where it is, unless a
    // second target is waiting.
    while (m_targetIsReady && Engine::Vector3::Distance(t->position(), m_currentPos) >= STILL) {
        m_currentPos = t->position();
        const float d = Engine::Vector3::Distance(m_currentPos, m_target);
        // Share of the way covered: with d0 = 10 and d = 4 it is 0.6. The clamp matters when
        // SetTarget moves the goal further off in mid-flight, as d0 stays fixed.
        const float progress = d0 > 0 ? std::clamp(1 - d / d0, 0.0f, 1.0f) : 0.0f;
        t->SetLocalRotation(t->localRotation() *
                            Engine::Quaternion::Euler(0, 0, m_rotateSpeed * Engine::Time::deltaTime()));
        const float step = m_speedCurve.Evaluate(progress) * m_movementSpeed * Engine::Time::deltaTime();
        const Engine::Vector3 toTarget = m_target - m_currentPos;
        // Snaps to the target when the step would reach or pass it; this also avoids dividing by a
        // zero distance.
        t->SetPosition(step >= d || d <= 0 ? m_target : m_currentPos + toTarget * (step / d));
        co_await Engine::NextFrame{};
    }
    // Emptied before Arrived, which may call StopAnimate through LaunchSecondaryTarget and would
    // otherwise stop the routine that is still running here.
    m_animCoroutine = {};
    Arrived();
}

void AnimItem::Arrived() {
    if (m_hasSecondaryTarget) {
        LaunchSecondaryTarget();
        return;
    }
    if (!m_targetIsReady) return;
    if (TextNumberAnimationController* text = m_textNumberAnimationController.Get()) text->Notify();
    Engine::Destroy(gameObject());
}

void AnimItem::LaunchSecondaryTarget() {
    if (!m_hasSecondaryTarget) return;
    StopAnimate();
    m_target = m_secondaryTarget;
    m_hasSecondaryTarget = false;
    m_targetIsReady = true;
    // Forgets the last resting position; otherwise the new flight's first test could find the item
    // still and end at once.
    m_currentPos = {};
    m_animCoroutine = StartRoutine(Flight());
}

void AnimItem::OnDestroy() {
    // Moved out before the call, so the action runs at most once.
    if (auto action = std::move(m_onDestroy)) action();
    m_onDestroy = {};
}

void AnimItem::SetTarget(float x, float y, float z) {
    m_target = {x, y, z};
    m_targetIsReady = true;
}

void AnimItem::SetSecondaryTarget(float x, float y, float z) {
    m_secondaryTarget = {x, y, z};
    m_hasSecondaryTarget = true;
}

void AnimItem::SetSprite(const Engine::Sprite& sprite) {
    if (Engine::Image* img = image.Get()) img->SetSprite(sprite);
}

void AnimItem::SetColor(Engine::Color color) {
    if (Engine::Image* img = image.Get()) img->SetColor(color);
}

void AnimItem::SetScale(float scale) {
    transform()->SetLocalScale({scale, scale, scale});
}

void AnimItem::SetAlphaValues(float target, float min, float max, float time) {
    m_targetAlpha = target;
    m_minStartAlpha = min;
    m_maxStartAlpha = max;
    m_fadeInTime = time;
}

// Ends only the flight, without reaching Arrived; a running fade-in goes on.
void AnimItem::StopAnimate() {
    StopRoutine(m_animCoroutine);
    m_animCoroutine = {};
}

}  // namespace VEDErire
