#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class CutoutMask;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

class FadeAnimation;

// One character explanation: the character with its speech bubble over a dimmed screen, in which
// one lobby element may be kept clear and touchable (or lifted above everything), with optional
// green and orange buttons and a next button that works once per display.
class OnBoardingCharacterStep : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::CutoutMask> _cutoutFilter;
    Engine::Ref<Engine::RectTransform> _popup;
    Engine::Ref<Engine::Image> _arrowImage;
    Engine::Ref<Engine::Image> _characterImage;
    Engine::Ref<FadeAnimation> _fadeAnimation;
    Engine::Ref<Engine::RectTransform> _generalMask;
    Engine::Ref<Engine::RectTransform> _rectTargetMask;
    Engine::Ref<Engine::Text> _descriptionText;
    std::string _popupLocalizationText;
    Engine::Ref<Engine::Button> _greenButton;
    Engine::Ref<Engine::Text> _greenButtonText;
    std::string _greenButtonLocalizationText;
    Engine::Ref<Engine::Button> _orangeButton;
    Engine::Ref<Engine::Text> _orangeButtonText;
    std::string _orangeButtonLocalizationText;
    Engine::Ref<Engine::Button> _nextButton;
    std::string _characterStepID;
    Action _nextActionCallback;
    Engine::Ref<Engine::RectTransform> _maskTarget;
    bool _showTargetAboveAll = false;

    const std::string& CharacterStepID() const { return _characterStepID; }
    void SetCharacterStepID(std::string id) { _characterStepID = std::move(id); }

    // Shows the explanation: lifts or cuts out the target, localizes the texts, binds the buttons
    // and fades in; the next button is enabled once the fade is done.
    void Configure(Engine::RectTransform* maskTarget, Action nextActionCallback, Action buttonAction1,
                   Action buttonAction2, bool showTargetAboveAll, bool useSizeDeltaMask);
    // Fades out and deactivates; nothing when already transparent. A lifted target stays lifted.
    void Hide();
    // Runs the next action once, then disables the next button.
    void ExecuteNextButton();

    // The explanation's opacity (its fade group's alpha).
    float Alpha() const;
    // Whether the next button takes taps now.
    bool NextEnabled() const;

    // Keeps the cut-out on a target that layout moves.
    void LateUpdate() override;
};

}  // namespace VEDErire
