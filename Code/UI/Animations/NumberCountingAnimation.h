#pragma once

#include <string>

#include "Code/UI/Animations/BaseAnimation.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Text;
}

namespace VEDErire {

// The eased count of the result screens: a number runs from one amount to another on the label.
// Small amounts keep their decimals; larger ones show whole numbers on the way.
class NumberCountingAnimation : public BaseAnimation {
public:
    static constexpr float MINIMUM_DECIMAL_NUMBER = 5.0f;

    float _initialAmount = 0;
    float _finalAmount = 0;
    bool _useKMB = false;
    std::string _prefixText;
    float _delay = 0.05f;

    void OnCreate() override;
    void ExecuteAnimation(bool stopPreviousAnimation = true) override;

    // An animationTime of -1 keeps the current duration.
    void ConfigureAnimation(float finalAmount, float initialAmount, const std::string& prefixText,
                            bool useKMB, float animationTime);
    void ExecuteWithDelay(float delay, bool stopPreviousAnimation);
    float GetFinalAmount() const { return _finalAmount; }
    void SetAmount(float amount) { _finalAmount = amount; }
    bool IsAmountLessThanMinimumDecimal() const { return _finalAmount <= MINIMUM_DECIMAL_NUMBER; }
    bool IsAmountDecimal() const;

    // The text of a value on the way (rounded, halves to even, above the decimal limit).
    std::string StepText(float value) const;
    // The text at the end: the final amount itself, never rounded.
    std::string FinalText() const;

protected:
    const char* FullTypeName() const override { return "VEDErire::NumberCountingAnimation"; }

private:
    void Write(const std::string& text);
    std::string WholeAmountText(float value) const;

    Engine::Ref<Engine::Text> _animationText;
};

}  // namespace VEDErire
