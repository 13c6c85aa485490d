/*
 * Moves, scales and fades the game's interface with tweens that hand over elapsed seconds, from
 * which each step works out its own eased value. Tweens and sequences are tagged with their
 * component, and Kill and IsTweening find them by that tag. A new play therefore kills the old one
 * first, and OnDestroy kills what is left, because the callbacks hold `this`. Longer entrances
 * chain their stages through completion callbacks or a sequence. Swapping the mascot's sprites and
 * capping a list's height use no tweens.
 */
#include "Games/LogicChallenge/Animations/UiAnimations.h"

#include <algorithm>
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Games/LogicChallenge/Animations/Eases.h"

namespace Logic {

Engine::Tween ElapsedTween(const Engine::Object* target, float seconds, bool unscaled,
                           std::function<void(float)> step) {
    // Shows the opening pose at once instead of at the first update. It must run before
    // std::move(step) gives the function away.
    step(0);
    // Linear from 0 to `seconds` in `seconds` makes the value the time played; curves belong in
    // the step, as an ease here would bend them twice.
    return Engine::Tween::Value(0, seconds, seconds, std::move(step))
        .SetEase(Engine::Ease::Linear)
        .SetUpdate(unscaled)
        .SetTarget(target);
}

void SetUniformScale(Engine::Transform* transform, float scale) {
    if (transform) transform->SetLocalScale({scale, scale, 1});
}

// ---- press feedback

void BounceOnClickAnimation::OnEnable() {
    // An element disabled while pressed would come back shrunken, so it starts again at full size.
    Engine::Tweening::Kill(this);
    SetUniformScale(transform(), 1);
}

void BounceOnClickAnimation::OnDestroy() {
    Engine::Tweening::Kill(this);
}

void BounceOnClickAnimation::OnPointerDown(Engine::PointerEventData&) {
    // A bounce still running would overwrite the pressed scale.
    Engine::Tweening::Kill(this);
    SetUniformScale(transform(), _scaleDownOnClick);
}

void BounceOnClickAnimation::OnPointerUp(Engine::PointerEventData&) {
    BounceOnClick();
}

// Jumps to the pressed scale even without a press, then springs back. Halfway through, OutBack
// gives about 1.089, so from 0.9 the scale is 0.9 + 0.1 * 1.089, about 1.009.
void BounceOnClickAnimation::BounceOnClick() {
    Engine::Tweening::Kill(this);
    const float from = _scaleDownOnClick;
    const float seconds = _clickBounceBackSeconds;
    ElapsedTween(this, seconds, true, [this, from, seconds](float t) {
        // A zero duration counts as finished, which avoids a division by zero.
        const float u = seconds > 0 ? t / seconds : 1;
        SetUniformScale(transform(), from + (1 - from) * Eases::OutBack(u, Eases::GAME_BACK));
    }).OnComplete([this] { SetUniformScale(transform(), 1); });
}

// ---- buttons coming in

void ButtonAnimations::OnEnable() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    Engine::Tweening::Kill(this);
    switch (_animationType) {
        case AnimationType::PlayButton:
            FadeIn();
            ScaleIn();
            break;
        case AnimationType::FadeIn: FadeIn(); break;
        case AnimationType::ScaleIn: ScaleIn(); break;
        case AnimationType::ScaleInBounce: ScaleInBounce(); break;
    }
}

void ButtonAnimations::OnDestroy() {
    Engine::Tweening::Kill(this);
}

void ButtonAnimations::FadeIn() {
    const float seconds = _fadeInSeconds;
    ElapsedTween(this, seconds, false, [this, seconds](float t) {
        if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(Eases::OutCubic(seconds > 0 ? t / seconds : 1));
    });
}

// The curve takes seconds, not a fraction, so where it ends depends on the duration. At the
// default 0.4 s it reaches 1 - 0.6^5, about 0.92, for a scale of about 0.96, and the completion
// callback closes the gap. Past 1 s it would climb above 1, hence the clamp.
void ButtonAnimations::ScaleIn() {
    const float from = _startScalePercent;
    ElapsedTween(this, _scaleInSeconds, false, [this, from](float t) {
        const float k = std::clamp(Eases::QuinticOfSeconds(t), 0.f, 1.f);
        SetUniformScale(transform(), from + (1 - from) * k);
    }).OnComplete([this] { SetUniformScale(transform(), 1); });
}

// Grows from 0; with overshoot 2 it peaks at about 1.13 just past the middle and lands on 1
// without a completion callback.
void ButtonAnimations::ScaleInBounce() {
    const float seconds = _scaleInSeconds;
    ElapsedTween(this, seconds, false, [this, seconds](float t) {
        SetUniformScale(transform(), Eases::OutBack(seconds > 0 ? t / seconds : 1, 2));
    });
}

// ---- clouds

void CloudsAnimation::OnEnable() {
    // Without this, enabling again could leave two chains of passes pulling at the same cloud.
    Engine::Tweening::Kill(this);
    for (std::size_t i = 0; i < _cloudTransforms.size(); ++i)
        Pass(i, i < _startTransforms.size() ? _startTransforms[i].Get() : nullptr);
}

void CloudsAnimation::OnDestroy() {
    Engine::Tweening::Kill(this);
}

// Makes one crossing and, on completion, calls itself for the next. The lists are matched by
// index; a cloud without a restart mark crosses once and rests at its end mark.
void CloudsAnimation::Pass(std::size_t i, const Engine::Transform* from) {
    Engine::Transform* cloud = _cloudTransforms[i].Get();
    const Engine::Transform* to = i < _endTransforms.size() ? _endTransforms[i].Get() : nullptr;
    const float seconds = i < _speeds.size() ? _speeds[i] : 0;
    // A time of 0 would break the division below and make a pass that restarts itself without
    // pause.
    if (!cloud || !from || !to || seconds <= 0) return;
    // The marks are read once per pass. From x = -10 to 10 in 20 s, the cloud is at -5 after 5 s.
    const Engine::Vector3 start = from->position();
    const Engine::Vector3 end = to->position();
    ElapsedTween(this, seconds, false, [cloud, start, end, seconds](float t) {
        const float u = t / seconds;
        cloud->SetPosition(start + (end - start) * u);
    }).OnComplete([this, i] {
        // Ends the chain while the component is off; OnEnable begins a new one from the first
        // marks.
        if (!isActiveAndEnabled()) return;
        Pass(i, i < _startAfterResetTransforms.size() ? _startAfterResetTransforms[i].Get() : nullptr);
    });
}

// ---- countdown numbers

void CountdownAnimation::Awake() {
    if (!_canvasGroup) _canvasGroup = GetComponent<Engine::CanvasGroup>();
}

void CountdownAnimation::OnDestroy() {
    Engine::Tweening::Kill(this);
}

void CountdownAnimation::SetOpacity(float alpha) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

bool CountdownAnimation::Playing() const {
    return Engine::Tweening::IsTweening(this);
}

// Each stage is created when the one before completes, 0.9 s in all with the default times. The
// delay carries the same target, so Playing() stays true during the rest. The fade leaves alpha 0
// and scale 1.5, which a replay has to undo: alpha here, scale by the first step.
void CountdownAnimation::PlayNumberAnimation() {
    Engine::Tweening::Kill(this);
    SetOpacity(1);
    // The number starts at 0.75 of its size; halfway InSine gives about 0.29, so the scale is then
    // about 0.82.
    constexpr float START = 0.5f * 1.5f;
    const float scaleIn = _numberScaleInSeconds;
    ElapsedTween(this, scaleIn, false, [this, scaleIn, START](float t) {
        SetUniformScale(transform(), START + (1 - START) * Eases::InSine(scaleIn > 0 ? t / scaleIn : 1));
    }).OnComplete([this] {
        Engine::Tween::DelayedCall(_stayBeforeFadeoutSeconds, [this] {
            const float fade = _fadeOutSeconds;
            ElapsedTween(this, fade, true, [this, fade](float t) {
                const float u = fade > 0 ? t / fade : 1;
                SetOpacity(1 - u);
                SetUniformScale(transform(), 1 + 0.5f * u);
            }).OnComplete([this] { SetOpacity(0); });
        }, false).SetTarget(this);
    });
}

// ---- game-over entrance

void GameOverAnimation::OnDestroy() {
    Engine::Tweening::Kill(this);
}

bool GameOverAnimation::Playing() const {
    return Engine::Tweening::IsTweening(this);
}

// Three parts take 0.4 + 3 * 0.2 + 0.2 = 1.2 s with the default times. ElapsedTween would run
// every opening step while the sequence is still being built, so the steps use Tween::Value
// directly.
void GameOverAnimation::PlayAnimation() {
    Engine::Tweening::Kill(this);
    for (auto& inner : _scaleInTransforms) SetUniformScale(inner.Get(), 0);
    // Groups pair with the parts by index; one beyond the last part stays at alpha 0.
    for (auto& group : _fadeInCanvas)
        if (group) group->SetAlpha(0);
    Engine::Transform* submit = _submitButton ? _submitButton->transform() : nullptr;
    SetUniformScale(submit, 0);
    if (_submitCanvas) _submitCanvas->SetAlpha(0);
    if (_submitButton) _submitButton->SetInteractable(false);

    const float e = _bounceElasticity;
    const float panelSeconds = _scaleInPanelSeconds;
    const float inner = _insdeElementsAnimationSeconds;
    Engine::Sequence steps = Engine::Tween::NewSequence();
    steps.Append(Engine::Tween::Value(0, panelSeconds, panelSeconds, [this, e, panelSeconds](float t) {
                     SetUniformScale(_resultsPanel.Get(), Eases::OutBack(panelSeconds > 0 ? t / panelSeconds : 1, e));
                 }).SetEase(Engine::Ease::Linear));
    steps.AppendCallback([this] { SetUniformScale(_resultsPanel.Get(), 1); });
    for (std::size_t i = 0; i < _scaleInTransforms.size(); ++i)
        steps.Append(Engine::Tween::Value(0, inner, inner, [this, i, inner](float t) {
                         SetUniformScale(_scaleInTransforms[i].Get(), Eases::QuinticOfSeconds(t));
                         if (i < _fadeInCanvas.size() && _fadeInCanvas[i])
                             _fadeInCanvas[i]->SetAlpha(Eases::OutCubic(inner > 0 ? t / inner : 1));
                     }).SetEase(Engine::Ease::Linear));
    // After 0.2 s the quintic curve is only at 1 - 0.8^5, about 0.67. The parts wait at that size
    // until the last has played, and this brings them all to 1.
    steps.AppendCallback([this] {
        for (auto& t : _scaleInTransforms) SetUniformScale(t.Get(), 1);
    });
    steps.Append(Engine::Tween::Value(0, inner, inner, [this, submit, e, inner](float t) {
                     const float u = inner > 0 ? t / inner : 1;
                     SetUniformScale(submit, Eases::OutBack(u, e));
                     if (_submitCanvas) _submitCanvas->SetAlpha(Eases::OutCubic(u));
                 }).SetEase(Engine::Ease::Linear));
    steps.AppendCallback([this, submit] {
        SetUniformScale(submit, 1);
        if (_submitButton) _submitButton->SetInteractable(true);
    });
    // Time mode and target are set on the whole sequence, since the tweens inside carry neither;
    // Kill and Playing() depend on this target.
    steps.SetUpdate(true).SetTarget(this);
}

// ---- panels

void PanelScaleInFadeOut::OnDestroy() {
    Engine::Tweening::Kill(this);
}

Engine::Transform* PanelScaleInFadeOut::Panel() {
    return _panel ? _panel.Get() : transform();
}

void PanelScaleInFadeOut::SetOpacity(float alpha) {
    if (!_canvasGroup) _canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

bool PanelScaleInFadeOut::Animating() const {
    return Engine::Tweening::IsTweening(this);
}

void PanelScaleInFadeOut::EnablePanel(bool enable) {
    if (enable && _scaleIn) {
        // A fade-out still running would switch the panel off again when it completes.
        Engine::Tweening::Kill(this);
        gameObject()->SetActive(true);
        SetUniformScale(Panel(), 1);
        SetOpacity(1);
        const float seconds = _scaleInSeconds;
        const float e = _bounceElasticity;
        ElapsedTween(this, seconds, true, [this, seconds, e](float t) {
            SetUniformScale(Panel(), Eases::OutBack(seconds > 0 ? t / seconds : 1, e));
        }).OnComplete([this] { SetUniformScale(Panel(), 1); });
    } else if (!enable && _fadeOut && gameObject()->activeInHierarchy()) {
        Engine::Tweening::Kill(this);
        const float seconds = _fadeOutSeconds;
        ElapsedTween(this, seconds, true, [this, seconds](float t) {
            SetOpacity(1 - (seconds > 0 ? t / seconds : 1));
        }).OnComplete([this] {
            SetOpacity(0);
            // Switched off only after the fade, so the object stays active and Animating() true
            // until then.
            gameObject()->SetActive(false);
        });
    }
}

// ---- title

void TitleAnimation::OnEnable() {
    Engine::Tweening::Kill(this);
    if (_withShadowPanel) _withShadowPanel->SetAlpha(0);
    if (_withPanel) _withPanel->SetAlpha(0);
    const float seconds = _speed;
    auto move = [this, seconds](Engine::Ref<Engine::Transform> what, Engine::Ref<Engine::Transform> from,
                                Engine::Ref<Engine::Transform> to) {
        if (!what || !from || !to) return;
        const Engine::Vector3 start = from->position();
        const Engine::Vector3 end = to->position();
        // It adds the frame's time before each step, so its first step is already under way.
        Engine::Tween::Value(0, seconds, seconds, [what, start, end, seconds](float t) {
            if (what) what->SetPosition(start + (end - start) * Eases::OutBack(t / seconds, Eases::GAME_BACK));
        }).SetEase(Engine::Ease::Linear).SetTarget(this);
    };
    move(_logicTransform, _logicStart, _logicEnd);
    move(_characterTransform, _characterStart, _characterEnd);
    // Counted from enabling, not from the end of the moves. `_speed` is a duration, so at 0.6 s
    // the labels start 0.1 s before the moves finish and are done at 1.1 s.
    Engine::Tween::DelayedCall(0.5f, [this, seconds] {
        Engine::Tween::Value(0, seconds, seconds, [this, seconds](float t) {
            const float u = seconds > 0 ? t / seconds : 1;
            const float k = Eases::OutBack(u, Eases::GAME_BACK);
            // The two labels pass 1 from opposite sides: at k = 1.089 the first is at about 1.07,
            // while the second has shrunk from 2 to about 0.91.
            SetUniformScale(_withShadowTransform.Get(), 0.2f + (1 - 0.2f) * k);
            SetUniformScale(_withTransform.Get(), 2 + (1 - 2) * k);
            if (_withShadowPanel) _withShadowPanel->SetAlpha(Eases::OutCubic(u));
            if (_withPanel) _withPanel->SetAlpha(Eases::OutCubic(u));
        }).SetEase(Engine::Ease::Linear).SetTarget(this).OnComplete([this] {
            SetUniformScale(_withShadowTransform.Get(), 1);
            SetUniformScale(_withTransform.Get(), 1);
        });
    }, false).SetTarget(this);
}

void TitleAnimation::OnDestroy() {
    Engine::Tweening::Kill(this);
}

// ---- mascot

void CharacterAnimation::ChangeCharacter(CharacterType type) {
    // The first entry of a type wins; with no entry the present look stays as it is.
    auto match = std::find_if(_characterSprites.begin(), _characterSprites.end(),
                              [type](const CharacterSprite& s) { return s.Type == type; });
    if (match == _characterSprites.end()) return;
    if (_tail) _tail->SetSprite(match->Tail);
    if (_body) _body->SetSprite(match->Body);
    if (_head) _head->SetSprite(match->Head);
    if (_eyeLids) _eyeLids->SetSprite(match->EyeLids);
    if (_ears) _ears->SetActive(match->UseEars);
}

// ---- list guard

void ScrollSolver::Update() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect) return;
    // The new height lies just under the limit, so the next frame does not trigger the correction
    // again.
    if (rect->rect().height > MAX_HEIGHT) rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, 999999);
}

}  // namespace Logic
