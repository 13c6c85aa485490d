#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace Engine

namespace VEDErire {

// What the three dim-and-lift overlays share: the dim layer with its touch area, which fades in
// by a fixed step per frame and restarts from transparent when tapped.
class HighlightOverlay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> backgroundButton;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Color initColor = {0, 0, 0, 0};
    Engine::Color targetColor = {0, 0, 0, 0.75f};

    void Enabled(bool enable);
    // Wires the touch area (the restart once) and starts the fade.
    void InitValues();
    // Restarts the fade from transparent.
    void ResetAnim();
    virtual void RestoreTargetToHisOldParent() = 0;

    // The alpha added per frame of the fade-in.
    virtual float FadeStep() const = 0;
    float InitAlpha() const { return initAlpha; }
    float TargetAlpha() const { return targetAlpha; }
    // The dim layer's alpha now.
    float DimAlpha() const;

protected:
    void StartFade();
    void SetDimAlpha(float alpha);
    virtual void OnFadedIn() {}
    // Moves an element under the overlay at an unchanged world position.
    void Lift(Engine::Transform* element);

    float initAlpha = 0;
    float targetAlpha = 0;
    Engine::RoutineHandle routineAnimBackground;

private:
    Engine::Routine FadeIn();
};

// Lifts one element.
class HighlightElementTutorial : public HighlightOverlay {
public:
    Engine::Ref<Engine::Transform> originalButtonParent;
    int originalSiblingIndex = 0;
    Engine::Ref<Engine::RectTransform> target;

    void SetTarget(Engine::RectTransform* element);
    void RestoreTargetToHisOldParent() override;
    float FadeStep() const override { return 0.01f; }
};

// Lifts two or three elements of one parent, with or without the fade.
class HighlightElementTutorial004 : public HighlightOverlay {
public:
    Engine::Ref<Engine::Transform> originalButtonParent;
    Engine::Ref<Engine::RectTransform> target;
    int targetSiblingIndex = 0;
    Engine::Ref<Engine::RectTransform> target2;
    int target2SiblingIndex = 0;
    Engine::Ref<Engine::RectTransform> target3;
    int target3SiblingIndex = 0;

    Engine::Image* BackgroundImage() const;
    void SetTarget(Engine::RectTransform* t1, Engine::RectTransform* t2, Engine::RectTransform* t3,
                   bool anim);
    // The summed heights of the lifted elements that exist.
    float GetTargetsHeight() const;
    void RestoreTargetToHisOldParent() override;
    float FadeStep() const override { return 0.1f; }
};

// Lifts any list of elements, and fades out again.
class HighlightElementList : public HighlightOverlay {
public:
    std::vector<Engine::Ref<Engine::Transform>> originalParents;
    std::vector<Engine::Ref<Engine::RectTransform>> targets;

    void SetTarget(const std::vector<Engine::RectTransform*>& elements);
    void RestoreTargetToHisOldParent() override;
    // Puts the elements back, fades the dim out by 0.02 a frame, then hides the overlay.
    void FadeOut();
    float FadeStep() const override { return 0.02f; }

protected:
    void OnFadedIn() override;

private:
    Engine::Routine FadingOut();
};

}  // namespace VEDErire
