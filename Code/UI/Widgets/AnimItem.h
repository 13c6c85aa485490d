#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Motion/AnimationCurve.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Image;
}

namespace VEDErire {

class TextNumberAnimationController;

// One picture of the result screens that flies to a target (and on to a second one, when given),
// then tells its number text one counting step and disappears.
class AnimItem : public Engine::Behaviour {
public:
    // A flight ends when the item moved less than this since the frame before.
    static constexpr float STILL = 1e-5f;

    Engine::Ref<Engine::Image> image;

    const Engine::AnimationCurve& AlphaCurve() const { return m_alphaCurve; }
    void SetAlphaCurve(Engine::AnimationCurve curve) { m_alphaCurve = std::move(curve); }
    const Engine::AnimationCurve& SpeedCurve() const { return m_speedCurve; }
    void SetSpeedCurve(Engine::AnimationCurve curve) { m_speedCurve = std::move(curve); }

    void Start() override;
    void OnDestroy() override;

    void SetTarget(float x, float y, float z);
    void SetSecondaryTarget(float x, float y, float z);
    void SetSprite(const Engine::Sprite& sprite);
    void SetColor(Engine::Color color);
    void SetScale(float scale);
    void SetMovementSpeed(float speed) { m_movementSpeed = speed; }
    // Degrees per second about z.
    void SetRotateSpeed(float speed) { m_rotateSpeed = speed; }
    void SetAlphaValues(float target, float min, float max, float time);
    void ForceFadeIn() { m_hasFadeIn = true; }
    void SetTextNumberAnimationController(TextNumberAnimationController* text) {
        m_textNumberAnimationController = text;
    }
    void SetOnDestroyAction(std::function<void()> action) { m_onDestroy = std::move(action); }
    void StopAnimate();
    // Sends the item on to its second target now.
    void LaunchSecondaryTarget();

    Engine::Vector3 OriginalPos() const { return m_originalPos; }

private:
    Engine::Routine Flight();
    Engine::Routine FadeIn(float from);
    void Arrived();

    float m_targetAlpha = 1;
    float m_minStartAlpha = 1;
    float m_maxStartAlpha = 1;
    float m_fadeInTime = 0.5f;
    Engine::AnimationCurve m_alphaCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve m_speedCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    float m_movementSpeed = 0;
    float m_rotateSpeed = 0;
    Engine::Vector3 m_currentPos;
    Engine::Vector3 m_originalPos;
    Engine::Vector3 m_target;
    bool m_hasSecondaryTarget = false;
    Engine::Vector3 m_secondaryTarget;
    bool m_hasFadeIn = false;
    bool m_targetIsReady = false;
    Engine::RoutineHandle m_animCoroutine;
    Engine::Ref<TextNumberAnimationController> m_textNumberAnimationController;
    std::function<void()> m_onDestroy;
};

}  // namespace VEDErire
