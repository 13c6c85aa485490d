/*
 * Builds two parallel sequences, one for the highlight's opacity and one for the scale, with the
 * same pause, durations and loop setting so that they stay in step. Each has its own id, and a
 * stop kills both.
 */
#include "Code/UI/Animations/ScaleAndHighlightAnimation.h"

#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

void ScaleAndHighlightAnimation::OnCreate() {
    BaseAnimation::OnCreate();
    if (Engine::Image* highlight = _highlightImage.Get()) _highlightColor = highlight->color();
}

void ScaleAndHighlightAnimation::ExecuteAnimation(bool) {
    // _running covers the opening pause and the first scale-up. With the default times a waiting
    // component ignores calls for 1.5 seconds, then accepts them again during the scale-down.
    if (_waitFinish && _running) return;
    // The argument is ignored: a run that gets this far replaces the previous one, so the base is
    // told not to stop anything.
    StopAnimation();
    BaseAnimation::ExecuteAnimation(false);
    Engine::Transform* target = AnimationTarget();
    _running = true;

    if (Engine::Ref<Engine::Image> highlight = _highlightImage) {
        const Engine::Color color = _highlightColor;
        auto get = [highlight] { return highlight ? highlight->color().a : 0.f; };
        auto set = [highlight, color](float alpha) {
            if (highlight) highlight->SetColor({color.r, color.g, color.b, alpha});
        };
        Engine::Sequence glow = Engine::Tween::NewSequence();
        glow.SetTarget(target).SetId(HighlightSequenceName());
        glow.Append(Engine::Tween::To(get, set, _endHighlightAlpha, _animationGoTime)
                        .From(_initialHighlightAlpha)
                        .SetEase(_easeForHighlightGo)
                        .SetDelay(_timeBetweenRepeat));
        // Passing false holds back the end opacity until this half starts; applied at once, it
        // would show through the opening pause.
        glow.Append(Engine::Tween::To(get, set, _initialHighlightAlpha, _animationBackTime)
                        .From(_endHighlightAlpha, false)
                        .SetEase(_easeForHighlightBack));
        SetLoopType(glow);
    }

    Engine::Sequence pulse = Engine::Tween::NewSequence();
    pulse.SetTarget(target).SetId(ScaleSequenceName());
    // No start value is given, so the first way up begins at the target's current scale;
    // _initialScale is where the way down ends.
    pulse.Append(Engine::Tween::Scale(target, {_endScale.x, _endScale.y, 0}, _animationGoTime)
                     .SetEase(_easeForScaleGo)
                     .SetDelay(_timeBetweenRepeat)
                     .OnComplete([this] { _running = false; }));
    pulse.Append(Engine::Tween::Scale(target, {_initialScale.x, _initialScale.y, 0}, _animationBackTime)
                     .SetEase(_easeForScaleBack));
    SetLoopType(pulse);
}

void ScaleAndHighlightAnimation::StopAnimation() {
    if (_animationActive) {
        Engine::Transform* target = AnimationTarget();
        // Matching the target as well as the id spares other elements that share the same
        // _animationName.
        Engine::Tweening::Kill(target, HighlightSequenceName(), false);
        Engine::Tweening::Kill(target, ScaleSequenceName(), false);
    }
    _animationActive = false;
    // A scale-up cut short never completes; a waiting component would otherwise ignore every later run.
    _running = false;
}

// Stops nothing itself, so call StopAnimation first, or a live sequence writes over these values.
void ScaleAndHighlightAnimation::Reset() {
    transform()->SetLocalScale(Engine::Vector3::One());
    if (Engine::Image* highlight = _highlightImage.Get()) {
        highlight->SetColor(_highlightColor);
        highlight->transform()->SetLocalScale(Engine::Vector3::One());
    }
}

}  // namespace VEDErire
