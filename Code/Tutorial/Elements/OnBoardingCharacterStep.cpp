/*
 * Takes one explanation from display to dismissal. Configure locks the next button, places or cuts
 * out the target, fills the texts and binds the taps before it activates the object and starts the
 * fade, whose callback unlocks the button. A tap then goes through ExecuteNextButton, which runs
 * the stored action and locks the button again. Hide fades the other way and deactivates the
 * object at the end.
 */
#include "Code/Tutorial/Elements/OnBoardingCharacterStep.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Animations/FadeAnimation.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CutoutMask.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

constexpr const char* NEXT_KEY = "#NEXT";

// Falls back to the key itself when the app or its localization manager is absent, so a label then
// shows "#NEXT" rather than nothing.
std::string Localized(const std::string& key) {
    ZUVManager* app = ZUVManager::Instance();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    return texts ? texts->GetLocalizedText(key) : key;
}

// A button switched off by its own flag is skipped, so a step without it needs no special case.
// Clearing first drops the listeners of an earlier display; with neither an action nor a fallback
// the button is left without one.
void BindOptional(Engine::Button* button, Engine::Text* label, const std::string& key,
                  const OnBoardingCharacterStep::Action& action,
                  const OnBoardingCharacterStep::Action& fallback) {
    if (!button || !button->gameObject()->activeSelf()) return;
    if (label) label->SetText(Localized(key));
    button->onClick.Clear();
    OnBoardingCharacterStep::Action run = action ? action : fallback;
    if (run) button->onClick.Add(std::move(run));
}

}  // namespace

// Takes the first source there is: the fade's own group, then a group on this object, then the
// active flag as 1 or 0. Hide uses the result to tell whether anything is left to fade.
float OnBoardingCharacterStep::Alpha() const {
    if (FadeAnimation* fade = _fadeAnimation.Get())
        if (Engine::CanvasGroup* group = fade->OpacityGroup()) return group->alpha();
    if (auto* group = GetComponent<Engine::CanvasGroup>()) return group->alpha();
    return gameObject()->activeSelf() ? 1.f : 0.f;
}

bool OnBoardingCharacterStep::NextEnabled() const {
    Engine::Button* next = _nextButton.Get();
    return next && next->interactable();
}

void OnBoardingCharacterStep::Configure(Engine::RectTransform* maskTarget, Action nextActionCallback,
                                        Action buttonAction1, Action buttonAction2, bool showTargetAboveAll,
                                        bool useSizeDeltaMask) {
    // Locked before anything else changes, so that a tap can't run the next action while the step
    // is being rebuilt.
    if (Engine::Button* next = _nextButton.Get()) next->SetInteractable(false);
    _showTargetAboveAll = showTargetAboveAll;
    Engine::RectTransform* cut = maskTarget;
    if (maskTarget && showTargetAboveAll && _generalMask && _rectTargetMask) {
        // Read before the anchors change below. With useSizeDeltaMask a target with a size delta
        // of 200 by 80 keeps those numbers; otherwise it takes the placeholder's.
        const Engine::Vector2 size = maskTarget->sizeDelta();
        Engine::RectTransform* place = _rectTargetMask.Get();
        maskTarget->SetParent(_generalMask.Get(), false);
        // The first sibling draws beneath the mask's other children.
        maskTarget->SetAsFirstSibling();
        maskTarget->SetAnchors(place->anchorMin(), place->anchorMax());
        maskTarget->SetPivot(place->pivot());
        maskTarget->SetSizeDelta(useSizeDeltaMask ? size : place->sizeDelta());
        maskTarget->SetAnchoredPosition(place->anchoredPosition());
        maskTarget->SetLocalScale(place->localScale());
        maskTarget->SetLocalRotation(place->localRotation());
        _maskTarget = maskTarget;
    }
    // The filter gets the target whether or not it was lifted, and only after the lift, when its
    // parent and placement are final. A null target is passed on too.
    if (Engine::CutoutMask* filter = _cutoutFilter.Get()) filter->SetTarget(cut);

    if (Engine::Text* description = _descriptionText.Get())
        description->SetText(Localized(_popupLocalizationText));
    // Both calls must come before nextActionCallback is moved from below: they copy it for a
    // button without an action of its own.
    BindOptional(_greenButton.Get(), _greenButtonText.Get(), _greenButtonLocalizationText, buttonAction1,
                 nextActionCallback);
    BindOptional(_orangeButton.Get(), _orangeButtonText.Get(), _orangeButtonLocalizationText, buttonAction2,
                 nextActionCallback);

    _nextActionCallback = std::move(nextActionCallback);
    if (Engine::Button* next = _nextButton.Get()) {
        if (auto* label = next->GetComponentInChildren<Engine::Text>(true))
            label->SetText(Localized(NEXT_KEY));
        // Removing before adding keeps one registration when the same step is configured again, so
        // one tap runs the action once.
        next->onClick.Remove(this, &OnBoardingCharacterStep::ExecuteNextButton);
        next->onClick.Add(this, &OnBoardingCharacterStep::ExecuteNextButton);
    }

    gameObject()->SetActive(true);
    if (FadeAnimation* fade = _fadeAnimation.Get()) {
        // The callback holds a Ref and tests it, since the button may be gone by the time the fade
        // ends.
        Engine::Ref<Engine::Button> next = _nextButton;
        fade->_loop = BaseAnimation::LoopType::None;
        fade->ConfigurateAnimation(true, fade->AnimationTime() * 0.5f, [next] {
            if (next) next->SetInteractable(true);
        });
        fade->ExecuteAnimation();
    } else if (Engine::Button* next = _nextButton.Get()) {
        next->SetInteractable(true);
    }
}

void OnBoardingCharacterStep::ExecuteNextButton() {
    Engine::Button* next = _nextButton.Get();
    // A locked button stops the call, but a missing one doesn't: the action can still be run
    // directly.
    if (next && !next->interactable()) return;
    if (_nextActionCallback) {
        // The action may show another explanation and rebind this one.
        Action action = _nextActionCallback;
        // Runs the local copy, because assigning _nextActionCallback during the call would
        // otherwise destroy the function while it executes.
        action();
    }
    if (next) next->SetInteractable(false);
}

void OnBoardingCharacterStep::Hide() {
    if (!gameObject()->activeSelf() || Alpha() <= 0) return;
    FadeAnimation* fade = _fadeAnimation.Get();
    if (!fade) {
        gameObject()->SetActive(false);
        return;
    }
    // The object is switched off only when the fade ends, and may have been destroyed by then,
    // hence the tested Ref.
    Engine::Ref<Engine::GameObject> self = gameObject();
    fade->_loop = BaseAnimation::LoopType::None;
    fade->ConfigurateAnimation(false, 0, [self] {
        if (self) self->SetActive(false);
    });
    fade->ExecuteAnimation();
}

void OnBoardingCharacterStep::LateUpdate() {
    if (Engine::CutoutMask* filter = _cutoutFilter.Get()) filter->Refit();
}

}  // namespace VEDErire
