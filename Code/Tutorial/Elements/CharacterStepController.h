#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Code/UI/Core/ConstantDataAsset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

class OnBoardingCharacterStep;

// One entry of the explanation catalogue: a name and the template of its explanation.
struct OnboardingStepID : IConstant {
    OnboardingStepID() = default;
    OnboardingStepID(std::string name, Engine::Template step)
        : Name(std::move(name)), OnboardingCharacterStep(std::move(step)) {}
    std::string GetConstantValue() const override { return Name; }
    bool CompareConstant(const std::string& value) const override { return Name == value; }

    std::string Name;
    Engine::Template OnboardingCharacterStep;
};

// The explanation catalogue (ClassName "CharacterStepTypes").
class OnboardingStepDatabase : public ConstantDataAsset {
public:
    std::vector<const IConstant*> GetConstants() const override;
    int TotalItems() const { return static_cast<int>(OnBoardingCharacterSteps.size()); }

    std::vector<OnboardingStepID> OnBoardingCharacterSteps;

    // The lobby's catalogue: every name of CharacterStepTypes with its plain-shape explanation
    // (a figure and a bubble with the text of "#" + the name's key).
    static const OnboardingStepDatabase& Default();
};

// Creates the catalogue's explanations under its object and shows one at a time by name. The
// network-loss notice hides the one shown.
class CharacterStepController : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* UNKNOWN_STEP_ERROR =
        "You are using a character step ID that not exist in the tutorial.";

    // Set before the component is created (an object made inactive, then activated).
    const OnboardingStepDatabase* _onboardingStepDatabase = nullptr;
    Engine::Ref<OnBoardingCharacterStep> _currentCharacterStep;
    std::vector<Engine::Ref<OnBoardingCharacterStep>> _characterSteps;

    void Awake() override;
    void OnDestroy() override;

    void ShowCharacterStep(const std::string& name, Engine::RectTransform* maskTarget = nullptr,
                           Action nextActionCallback = {}, Action buttonAction1 = {},
                           Action buttonAction2 = {}, bool showTargetAboveAll = false,
                           bool useSizeDeltaMask = false);
    void HideCharacterStep();

    // The explanation shown last, or null.
    OnBoardingCharacterStep* Current() const { return _currentCharacterStep.Get(); }
    OnBoardingCharacterStep* Find(const std::string& name) const;

private:
    bool _listening = false;
};

}  // namespace VEDErire
