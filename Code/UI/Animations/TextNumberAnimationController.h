#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Motion/AnimationCurve.h"

namespace Engine {
class Text;
}

namespace VEDErire {

class ScaleAndHighlightAnimation;

// A number text that counts to a new target instead of jumping: at once along a curve, or in
// equal steps, one for each flying coin that lands (Notify), pulsing the text at each step.
class TextNumberAnimationController : public Engine::Behaviour {
public:
    static constexpr float EXTRA_TIME_DURATION = 1.5f;
    static constexpr float SHORT_DURATION = 0.05f;

    // Set with the screen.
    Engine::Ref<Engine::Text> m_text;
    // Automatic decimals instead of whole numbers.
    bool m_decimalValue = false;
    // Elapsed fraction 0..1 to progress.
    Engine::AnimationCurve m_incrementCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve m_timeCurve;
    Engine::Ref<ScaleAndHighlightAnimation> _scaleAndHighlightAnimation;

    void Awake() override;
    void OnDisable() override;

    void SetNewTarget(float newTarget, const std::string& prefixText, const std::string& suffixText,
                      bool isAuto, int numberOfNotifications, bool useKMB, bool extraTime);
    // One arrival: a coin has landed.
    void Notify();
    void ForceTextValue(const std::string& text, float currentNumber);
    float GetCurrentNumber() const { return m_currentNumber; }
    void ResetItem();
    // A developer's trigger: counts from the current number to the target, plainly.
    void TestIncrement();

    float TargetNumber() const { return m_targetNumber; }
    float TempNumber() const { return m_tempNumber; }
    int NumberOfNotifications() const { return m_numberOfNotifications; }
    bool MustBeNotified() const { return m_mustBeNotified; }
    float AnimationDuration() const { return m_animationDuration; }
    bool IsCounting() const { return m_incrementCoroutine.IsRunning(); }

private:
    std::string NumberText(float value, bool useKMB, bool withDecimals) const;
    void Show(float value, bool useKMB, bool withDecimals);
    void StopCount();
    void StartCount(float origin, float target, bool useKMB, bool extraTime);
    Engine::Routine Count(float origin, float target, bool useKMB, bool extraTime);

    float m_animationDuration = SHORT_DURATION;
    float m_currentNumber = 0;
    float m_targetNumber = 0;
    float m_tempNumber = 0;
    bool m_mustBeNotified = false;
    int m_numberOfNotifications = 0;
    float m_currentIncrement = 0;
    Engine::RoutineHandle m_incrementCoroutine;
    std::string m_prefixText;
    std::string m_suffixText;
    bool _useKMBOnNotify = false;
};

}  // namespace VEDErire
