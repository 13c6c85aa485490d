/*
 * Drives a list of UI animations as coroutines. ExecuteAnimations hides the elements, stops the
 * earlier run, picks a host and starts PlayAnimations, which awaits one inner routine per step and
 * then a routine that polls the tweens. SkipAnimation replaces that walk with DoAnimationsFaster,
 * which uses _currentAnimationIndex to tell the steps already passed from those still to come.
 * Routines are started through Run, which records their handles in m_routines, so StopRoutines can
 * end outer and inner ones together. Both walks finish in CompleteAll.
 */
#include "Code/UI/Animations/SequentialAnimation.h"

#include <utility>

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"

namespace VEDErire {

void SequentialAnimation::Awake() {
    Engine::Button* button = _skipAnimationButton.Get();
    if (!button) return;
    // Never bound twice, whatever was bound before.
    button->onClick.Remove(this, &SequentialAnimation::SkipAnimation);
    button->onClick.Add(this, &SequentialAnimation::SkipAnimation);
    // OnDestroy unbinds from this remembered button, so the handler comes off the right one even
    // if _skipAnimationButton is changed later.
    m_boundButton = button;
    button->gameObject()->SetActive(false);
}

void SequentialAnimation::Start() {
    if (AutoStartAnimation) ExecuteAnimations(true);
    _isSkippingAnimation = false;
}

void SequentialAnimation::OnDestroy() {
    // The routines may run on the app manager, which outlives this component.
    StopRoutines();
    if (Engine::Button* button = m_boundButton.Get())
        button->onClick.Remove(this, &SequentialAnimation::SkipAnimation);
    m_boundButton = nullptr;
}

void SequentialAnimation::OnValidate() {
    // A step with no animation set keeps the id it already had.
    for (AnimationStep& step : _animations)
        if (BaseAnimation* animation = step.Animation.Get()) step.AnimationID = animation->_animationID;
}

void SequentialAnimation::ExecuteAnimations(bool checkAnimationIsActive) {
    _checkAnimationIsActive = checkAnimationIsActive;
    if (Engine::Button* button = _skipAnimationButton.Get()) button->gameObject()->SetActive(true);
    HideAnimations();
    // One run at a time: an earlier run left going would start its steps over this one's.
    StopRoutines();
    // Chosen again for each run, because _useCheckAnimationIsActive or the manager's state may
    // have changed since the last one.
    m_host = ChooseHost();
    Run(PlayAnimations());
}

void SequentialAnimation::HideAnimations() {
    for (AnimationStep& step : _animations) {
        BaseAnimation* animation = step.Animation.Get();
        if (!animation) continue;
        // With StartAnimationHide false the elements are made fully opaque instead, so this call
        // can also undo an earlier hide.
        animation->StartAlphaZero = StartAnimationHide;
        animation->OpacityGroup()->SetAlpha(StartAnimationHide ? 0.f : 1.f);
    }
}

void SequentialAnimation::StopAnimations() {
    for (AnimationStep& step : _animations) {
        BaseAnimation* animation = step.Animation.Get();
        if (animation && animation->gameObject()->activeSelf()) animation->StopAnimation();
    }
}

void SequentialAnimation::SkipAnimation() {
    if (Engine::Button* button = _skipAnimationButton.Get()) button->gameObject()->SetActive(false);
    if (_isSkippingAnimation) return;
    _isSkippingAnimation = true;
    // The normal walk must end before the fast one begins, or both would start the remaining
    // steps.
    StopRoutines();
    // A skip stays on the host of the current run; one is chosen here only when none is held.
    if (!m_host) m_host = ChooseHost();
    Run(DoAnimationsFaster());
}

// Gives null both for an index outside the list and for a step without an animation, so callers
// need a single test.
BaseAnimation* SequentialAnimation::StepAnimation(int index) const {
    if (index < 0 || index >= static_cast<int>(_animations.size())) return nullptr;
    return _animations[static_cast<std::size_t>(index)].Animation.Get();
}

void SequentialAnimation::ExecuteAnimation(int animationIndex) {
    BaseAnimation* animation = StepAnimation(animationIndex);
    if (animation && animation->gameObject()->activeSelf()) animation->ExecuteAnimation(true);
}

// With _checkAnimationIsActive true an inactive step is passed over; with false it is run anyway.
void SequentialAnimation::ExecuteWithCheckAnimation(int animationIndex) {
    BaseAnimation* animation = StepAnimation(animationIndex);
    // The step's own run activates its element.
    if (animation && (animation->gameObject()->activeSelf() || !_checkAnimationIsActive))
        animation->ExecuteAnimation(true);
}

Engine::Behaviour* SequentialAnimation::ChooseHost() {
    if (!_useCheckAnimationIsActive) return this;
    ZUVManager* manager = ZUVManager::Instance();
    if (manager && manager->gameObject()->activeInHierarchy()) return manager;
    Log::Show("SequentialAnimation: no app manager to run on; the sequence runs on its own element",
              Log::LogType::WARNING);
    return this;
}

Engine::RoutineHandle SequentialAnimation::Run(Engine::Routine routine) {
    Engine::Behaviour* host = m_host.Get();
    if (!host) return {};
    // Finished handles are dropped before each start, so a long sequence does not leave one entry
    // behind per step.
    std::erase_if(m_routines, [](const Engine::RoutineHandle& h) { return !h.IsRunning(); });
    Engine::RoutineHandle handle = host->StartRoutine(std::move(routine));
    // A routine that has already ended when StartRoutine returns has nothing left to stop and is
    // not recorded.
    if (handle.IsRunning()) m_routines.push_back(handle);
    return handle;
}

// Each handle is stopped through the host stored in its own state rather than m_host, so it still
// works after the host choice changes. An expired hostLife means that host is gone, and the handle
// is passed over.
void SequentialAnimation::StopRoutines() {
    // The list is moved out first, so the loop does not walk m_routines while other code may
    // change it. The clear is needed because a moved-from vector is not guaranteed to be empty.
    std::vector<Engine::RoutineHandle> routines = std::move(m_routines);
    m_routines.clear();
    // The outer routine first: a stopped inner routine would otherwise release it to go on.
    for (const Engine::RoutineHandle& handle : routines)
        if (auto state = handle.State(); state && state->host && !state->hostLife.expired())
            state->host->StopRoutine(handle);
}

void SequentialAnimation::CompleteAll() {
    // A copy: the action may replace itself.
    if (std::function<void()> action = _onCompleteAllAnimations) action();
}

// Tweens are looked up by the animation's name, so a step with an empty name cannot hold back
// completion.
bool SequentialAnimation::AnyStepTweenPlaying() const {
    for (const AnimationStep& step : _animations) {
        BaseAnimation* animation = step.Animation.Get();
        if (!animation || animation->AnimationName().empty()) continue;
        for (const Engine::Tween& tween : Engine::Tweening::TweensById(animation->AnimationName(), true))
            if (tween.IsActive() && !tween.IsComplete()) return true;
    }
    return false;
}

Engine::Routine SequentialAnimation::PlayAnimations() {
    for (int index = 0; index < static_cast<int>(_animations.size()); ++index) {
        // Set before the step starts, so that a skip during its delay counts this step as started
        // and does not play it again.
        _currentAnimationIndex = index;
        Engine::RoutineHandle step = Run(PlayAnimation(index));
        // The await spaces the steps: with delays of 0.5 and 0.2 the second step starts at about
        // 0.5 seconds and the wait for the tweens at about 0.7.
        co_await step;
    }
    Engine::RoutineHandle tweens = Run(WaitForAllStepTweensComplete());
    co_await tweens;
    CompleteAll();
}

Engine::Routine SequentialAnimation::PlayAnimation(int index) {
    if (_useCheckAnimationIsActive)
        ExecuteWithCheckAnimation(index);
    else
        ExecuteAnimation(index);
    // The delay is waited out even when the step was passed over as inactive or unset, so the
    // timing of later steps does not shift.
    const float delay = index < static_cast<int>(_animations.size())
                            ? _animations[static_cast<std::size_t>(index)].Delay
                            : 0.f;
    co_await Engine::WaitSeconds(delay);
}

// The test comes before the first wait, so with nothing playing this ends without spending a
// frame.
Engine::Routine SequentialAnimation::WaitForAllStepTweensComplete() {
    while (AnyStepTweenPlaying()) co_await Engine::NextFrame{};
}

Engine::Routine SequentialAnimation::DoAnimationsFaster() {
    const int current = _currentAnimationIndex;
    for (int index = 0; index < current && index < static_cast<int>(_animations.size()); ++index) {
        BaseAnimation* animation = StepAnimation(index);
        if (!animation || !animation->AnimationActive()) continue;
        std::vector<Engine::Tween> playing = Engine::Tweening::TweensById(animation->AnimationName(), true);
        if (!playing.empty()) playing.front().SetTimeScale(SKIP_PLAYING_RATE);
    }
    for (int index = current + 1; index < static_cast<int>(_animations.size()); ++index) {
        AnimationStep& step = _animations[static_cast<std::size_t>(index)];
        // Shortened before PlayAnimation reads it: a delay of 2 seconds becomes 0.5. The animation
        // time is halved in the same way, 1.2 to 0.6, except for looping animations, which keep
        // theirs.
        step.Delay *= SKIP_DELAY_FACTOR;
        if (BaseAnimation* animation = step.Animation.Get();
            animation && animation->Loop() == BaseAnimation::LoopType::None)
            animation->SetAnimationTime(animation->AnimationTime() * SKIP_ANIMATION_TIME_FACTOR);
        if (_useCheckAnimationIsActive) {
            // All the remaining steps start in this frame.
            Run(PlayAnimation(index));
        } else {
            // Here the steps still follow one another, spaced by their shortened delays.
            Engine::RoutineHandle played = Run(PlayAnimation(index));
            co_await played;
        }
    }
    Engine::RoutineHandle tweens = Run(WaitForAllStepTweensComplete());
    co_await tweens;
    CompleteAll();
}

}  // namespace VEDErire
