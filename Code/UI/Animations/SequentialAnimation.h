#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Code/UI/Animations/BaseAnimation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
}

namespace VEDErire {

// Plays a list of animations one after another (each step's delay separates its start from the
// next step's), hides them before a run, offers a skip button that plays the rest at once and
// faster, and calls one completion action once every step's tweens have ended. Its routines run on
// the app manager, so that a run goes on while the sequence's own element is switched off.
class SequentialAnimation : public Engine::Behaviour {
public:
    struct AnimationStep {
        std::string AnimationID;
        Engine::Ref<BaseAnimation> Animation;
        // Seconds from this step's start to the next step's start.
        float Delay = 0;
    };

    // A skip shortens what is still to come; the shortened values stay for later runs.
    static constexpr float SKIP_DELAY_FACTOR = 0.25f;
    static constexpr float SKIP_ANIMATION_TIME_FACTOR = 0.5f;
    // The playing rate given to the running tweens of the steps already started.
    static constexpr float SKIP_PLAYING_RATE = 2;

    // Set with the screen.
    bool AutoStartAnimation = true;
    bool StartAnimationHide = true;
    Engine::Ref<Engine::Button> _skipAnimationButton;
    std::vector<AnimationStep> _animations;
    // True: routines on the app manager, and inactive steps are activated when a run asks for it.
    // False: routines on this component, and a step whose element is inactive is passed over.
    bool _useCheckAnimationIsActive = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Refreshes each step's id from its animation, as the editor does when the settings change.
    void OnValidate();

    void ExecuteAnimations(bool checkAnimationIsActive = true);
    void HideAnimations();
    void StopAnimations();
    void SetOnCompleteAllAnimations(std::function<void()> action) {
        _onCompleteAllAnimations = std::move(action);
    }
    // Bound to the skip button. Works once in the life of the component.
    void SkipAnimation();
    void ExecuteAnimation(int animationIndex);
    void ExecuteWithCheckAnimation(int animationIndex);

    int CurrentAnimationIndex() const { return _currentAnimationIndex; }
    bool IsSkippingAnimation() const { return _isSkippingAnimation; }
    bool CheckAnimationIsActive() const { return _checkAnimationIsActive; }

private:
    // The app manager or this component, by _useCheckAnimationIsActive.
    Engine::Behaviour* ChooseHost();
    // Starts a routine of this sequence on the host and keeps its handle, so that a skip, a new run
    // or the end of the component can stop it wherever it runs.
    Engine::RoutineHandle Run(Engine::Routine routine);
    void StopRoutines();
    void CompleteAll();
    bool AnyStepTweenPlaying() const;
    BaseAnimation* StepAnimation(int index) const;

    Engine::Routine PlayAnimations();
    Engine::Routine PlayAnimation(int index);
    Engine::Routine WaitForAllStepTweensComplete();
    Engine::Routine DoAnimationsFaster();

    bool _checkAnimationIsActive = true;
    int _currentAnimationIndex = 0;
    std::function<void()> _onCompleteAllAnimations;
    bool _isSkippingAnimation = false;

    Engine::Ref<Engine::Behaviour> m_host;
    std::vector<Engine::RoutineHandle> m_routines;
    Engine::Ref<Engine::Button> m_boundButton;
};

}  // namespace VEDErire
