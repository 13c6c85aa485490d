/*
 * Counts a text label from one number to another. SetNewTarget either starts Count at once or
 * splits the distance into equal shares, and each Notify then counts on by one share.
 * m_currentNumber is the value last reached by a finished count, m_tempNumber the goal of the
 * shares notified so far, and m_targetNumber what the label falls back to when the object is
 * disabled.
 */
#include "Code/UI/Animations/TextNumberAnimationController.h"

#include "Code/UI/Animations/ScaleAndHighlightAnimation.h"
#include "Code/UI/Localization/Converters.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void TextNumberAnimationController::Awake() {
    // A reference that is already set wins over the lookup on the same object.
    if (!m_text) m_text = GetComponent<Engine::Text>();
    if (!_scaleAndHighlightAnimation)
        _scaleAndHighlightAnimation = GetComponent<ScaleAndHighlightAnimation>();
}

// useKMB takes precedence over m_decimalValue, and withDecimals has an effect only together with
// useKMB.
std::string TextNumberAnimationController::NumberText(float value, bool useKMB, bool withDecimals) const {
    if (useKMB) return Converters::ConvertToKMB(static_cast<double>(value), withDecimals);
    if (m_decimalValue) return Converters::NumberLocalizedAutodecimals(value);
    return Converters::NumberLocalized(value, "n0");
}

void TextNumberAnimationController::Show(float value, bool useKMB, bool withDecimals) {
    if (Engine::Text* label = m_text.Get())
        label->SetText(m_prefixText + NumberText(value, useKMB, withDecimals) + m_suffixText);
}

void TextNumberAnimationController::StopCount() {
    if (m_incrementCoroutine) StopRoutine(m_incrementCoroutine);
    m_incrementCoroutine = {};
}

void TextNumberAnimationController::StartCount(float origin, float target, bool useKMB, bool extraTime) {
    m_incrementCoroutine = StartRoutine(Count(origin, target, useKMB, extraTime));
}

Engine::Routine TextNumberAnimationController::Count(float origin, float target, bool useKMB,
                                                     bool extraTime) {
    const float duration = extraTime ? EXTRA_TIME_DURATION : SHORT_DURATION;
    m_animationDuration = duration;
    float timer = duration;
    do {
        timer -= Engine::Time::deltaTime();
        // The clamp keeps a curve that overshoots from taking the label past either end. With a
        // linear curve, halfway through a count from 100 to 200 shows 150.
        const float k = Engine::Mathf::Clamp01(m_incrementCurve.Evaluate(1 - timer / duration));
        Show(origin + (target - origin) * k, useKMB, false);
        co_await Engine::NextFrame{};
    } while (timer > 0);
    // Updated only here, so a count stopped midway leaves the old number and the next count starts
    // from that.
    m_currentNumber = target;
    // Shows the exact target, whatever value the curve ends on.
    Show(target, useKMB, true);
}

void TextNumberAnimationController::SetNewTarget(float newTarget, const std::string& prefixText,
                                                 const std::string& suffixText, bool isAuto,
                                                 int numberOfNotifications, bool useKMB, bool extraTime) {
    m_prefixText = prefixText;
    m_suffixText = suffixText;
    if (isAuto) {
        StopCount();
        m_targetNumber = m_tempNumber = newTarget;
        m_mustBeNotified = false;
        m_numberOfNotifications = 0;
        m_currentIncrement = 0;
        if (gameObject()->activeInHierarchy()) StartCount(m_currentNumber, newTarget, useKMB, extraTime);
        return;
    }
    if (numberOfNotifications < 1) {
        StopCount();
        // Settles the label on the previous target, so it has to come before the assignment below.
        Show(m_targetNumber, false, false);
        m_targetNumber = newTarget;
    } else {
        _useKMBOnNotify = useKMB;
    }
    // Each share is measured from m_currentNumber: going from 100 to 160 over three notifications
    // gives 20 each.
    m_numberOfNotifications = numberOfNotifications;
    m_mustBeNotified = true;
    // Without announced arrivals the whole way is one step, instead of a division by zero.
    m_currentIncrement = (newTarget - m_currentNumber) /
                         static_cast<float>(numberOfNotifications < 1 ? 1 : numberOfNotifications);
}

void TextNumberAnimationController::Notify() {
    if (ScaleAndHighlightAnimation* pulse = _scaleAndHighlightAnimation.Get()) pulse->ExecuteAnimation(true);
    if (!m_mustBeNotified) return;
    // A count still running goes on; the new one is the one remembered.
    if (gameObject()->activeInHierarchy())
        StartCount(m_currentNumber, m_tempNumber + m_currentIncrement, _useKMBOnNotify, false);
    // Moves on even while the object is inactive, so an arrival that was not shown still counts.
    // With m_tempNumber at 100 and shares of 20, successive calls aim at 120, 140 and 160.
    m_tempNumber += m_currentIncrement;
    m_numberOfNotifications -= 1;
}

void TextNumberAnimationController::ForceTextValue(const std::string& text, float currentNumber) {
    // All three are set together, so a later count or a disable continues from the forced value.
    m_targetNumber = m_tempNumber = m_currentNumber = currentNumber;
    m_mustBeNotified = false;
    m_numberOfNotifications = 0;
    m_currentIncrement = 0;
    // Stopped before the text is written, or the remembered count would overwrite it on its next
    // frame. The text is shown as given, without prefix, suffix or formatting.
    StopCount();
    if (Engine::Text* label = m_text.Get()) label->SetText(text);
}

void TextNumberAnimationController::ResetItem() {
    if (ScaleAndHighlightAnimation* pulse = _scaleAndHighlightAnimation.Get()) pulse->Reset();
}

void TextNumberAnimationController::TestIncrement() {
    if (gameObject()->activeInHierarchy()) StartCount(m_currentNumber, m_targetNumber, false, false);
}

void TextNumberAnimationController::OnDisable() {
    // The label is put on its target so that it is not left at a half-counted value when shown
    // again.
    StopCount();
    Show(m_targetNumber, false, false);
}

}  // namespace VEDErire
