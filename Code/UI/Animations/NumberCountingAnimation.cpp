/*
 * Counts a label from one amount to another with a float tween, turning each value into text on
 * the way. ConfigureAnimation or SetAmount should come before the run, since the tween takes its
 * end points when it is built. The text format is chosen from the final amount rather than the
 * current value, so it does not switch halfway through a count.
 */
#include "Code/UI/Animations/NumberCountingAnimation.h"

#include <charconv>
#include <cmath>

#include "Code/UI/Localization/Converters.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

// Halves go to the even neighbour (2.5 to 2, 3.5 to 4), whatever the floating-point mode.
float RoundHalfToEven(float v) {
    // Flooring keeps the fraction between 0 and 1 for negatives too: -2.5 gives -3 and 0.5, and as
    // -3 is odd the result is -2.
    const float down = std::floor(v);
    const float fraction = v - down;
    if (fraction > 0.5f) return down + 1;
    if (fraction < 0.5f) return down;
    return std::fmod(down, 2.f) == 0 ? down : down + 1;
}

// The shortest text that reads back as the value ("0", "12.5").
std::string PlainNumber(float v) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

bool IsWhole(float v) {
    return v == std::trunc(v);
}

}  // namespace

void NumberCountingAnimation::OnCreate() {
    BaseAnimation::OnCreate();
    _animationText = GetComponent<Engine::Text>();
}

bool NumberCountingAnimation::IsAmountDecimal() const {
    return !IsWhole(_finalAmount);
}

void NumberCountingAnimation::ConfigureAnimation(float finalAmount, float initialAmount,
                                                 const std::string& prefixText, bool useKMB,
                                                 float animationTime) {
    _finalAmount = finalAmount;
    _initialAmount = initialAmount;
    _prefixText = prefixText;
    _useKMB = useKMB;
    // Other values, zero included, replace the duration for later runs as well.
    if (animationTime != -1) _animationTime = animationTime;
}

void NumberCountingAnimation::ExecuteWithDelay(float delay, bool stopPreviousAnimation) {
    _delay = delay;
    ExecuteAnimation(stopPreviousAnimation);
}

void NumberCountingAnimation::Write(const std::string& text) {
    if (Engine::Text* label = _animationText.Get()) label->SetText(text);
}

std::string NumberCountingAnimation::WholeAmountText(float v) const {
    if (_useKMB) return _prefixText + Converters::ConvertToKMB(static_cast<double>(v), true);
    if (IsWhole(_finalAmount)) return _prefixText + Converters::NumberLocalized(v, "n0");
    return _prefixText + Converters::NumberLocalizedAutodecimals(v);
}

std::string NumberCountingAnimation::StepText(float value) const {
    // With a final amount of 4.5 a step may show decimals, while with 12.5 a step of 7.3 is
    // rounded to 7 first.
    if (IsAmountLessThanMinimumDecimal()) return _prefixText + Converters::NumberLocalizedAutodecimals(value);
    return WholeAmountText(RoundHalfToEven(value));
}

std::string NumberCountingAnimation::FinalText() const {
    if (IsAmountLessThanMinimumDecimal())
        return _prefixText + Converters::NumberLocalizedAutodecimals(_finalAmount);
    return WholeAmountText(_finalAmount);
}

void NumberCountingAnimation::ExecuteAnimation(bool stopPreviousAnimation) {
    BaseAnimation::ExecuteAnimation(stopPreviousAnimation);
    // OnCreate may not have run yet if the element sat under an inactive parent, so the label is
    // looked up here too.
    if (!_animationText) _animationText = GetComponent<Engine::Text>();
    Write(_prefixText + PlainNumber(_initialAmount));
    Engine::Tweener<float> count = Engine::Tween::Value(_initialAmount, _finalAmount, _animationTime,
                                                        [this](float v) { Write(StepText(v)); });
    Tag(count);
    // Steps above the decimal limit are rounded, so a count to 12.5 would otherwise end on 12;
    // completion writes the exact amount.
    count.SetDelay(_delay).SetEase(_ease).OnComplete([this] { Write(FinalText()); });
    SetLoopType(count);
}

}  // namespace VEDErire
