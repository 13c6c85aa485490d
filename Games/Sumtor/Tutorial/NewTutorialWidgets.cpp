/*
 * Fades the tutorial's panel, text and hand, and moves the hand, with routines that take one step
 * per frame. Each loop starts at FIRST_T, applies a share of the change, waits for the next frame
 * and adds the frame time. The fades then write their end value once more outside the loop. Every
 * Start hides its widget, so nothing shows until a FadeIn is run.
 */
#include "Games/Sumtor/Tutorial/NewTutorialWidgets.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animation.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Sumtor {

namespace {
constexpr float FIRST_T = 0.01f;
}

// A time of zero or less counts as finished, which also avoids the division. Otherwise 0.1 of a
// 0.4 second fade gives 0.25.
float FadeShare(float t, float time) {
    if (time <= 0) return 1.0f;
    return std::clamp(t / time, 0.0f, 1.0f);
}

Engine::Color BlendColor(Engine::Color from, Engine::Color to, float share) {
    return {Engine::Mathf::Lerp(from.r, to.r, share), Engine::Mathf::Lerp(from.g, to.g, share), Engine::Mathf::Lerp(from.b, to.b, share),
            Engine::Mathf::Lerp(from.a, to.a, share)};
}

void NewTutorialPanel::Start() {
    DisablePanel();
}

void NewTutorialPanel::SetLook(Engine::Color color) {
    if (Engine::Image* image = _image.Get()) image->SetColor(color);
}

Engine::Routine NewTutorialPanel::FadeIn() {
    return Fade(_panelInitColor, _panelFinalColor);
}

Engine::Routine NewTutorialPanel::FadeOut() {
    return Fade(_panelFinalColor, _panelInitColor);
}

Engine::Routine NewTutorialPanel::Fade(Engine::Color from, Engine::Color to) {
    for (float t = FIRST_T; t < _fadeInOutTime; t += Engine::Time::deltaTime()) {
        SetLook(BlendColor(from, to, FadeShare(t, _fadeInOutTime)));
        co_await Engine::NextFrame{};
    }
    // The loop ends before the share reaches 1, so the end colour is set here. With 0.4 seconds
    // and frames of 0.1, t runs 0.01, 0.11, 0.21, 0.31 and the last blend is only 77.5 percent.
    SetLook(to);
}

void NewTutorialPanel::DisablePanel() {
    SetLook(_panelInitColor);
}

void NewTutorialText::Start() {
    DisableText();
}

// Leaves the alpha alone, so new words on a visible text appear at once.
void NewTutorialText::ChangeText(const std::string& text) {
    if (Engine::Text* label = _text.Get()) label->SetText(text);
}

float NewTutorialText::Alpha() const {
    const Engine::CanvasGroup* group = _myCanvas.Get();
    return group ? group->alpha() : 0.0f;
}

Engine::Routine NewTutorialText::FadeIn() {
    return Fade(0.0f, 1.0f);
}

Engine::Routine NewTutorialText::FadeOut() {
    return Fade(1.0f, 0.0f);
}

Engine::Routine NewTutorialText::Fade(float from, float to) {
    for (float t = FIRST_T; t < _fadeInOutTime; t += Engine::Time::deltaTime()) {
        // The group is fetched again after each wait; an empty reference skips the write while the
        // fade runs its time.
        if (Engine::CanvasGroup* group = _myCanvas.Get())
            group->SetAlpha(Engine::Mathf::Lerp(from, to, FadeShare(t, _fadeInOutTime)));
        co_await Engine::NextFrame{};
    }
    if (Engine::CanvasGroup* group = _myCanvas.Get()) group->SetAlpha(to);
}

void NewTutorialText::DisableText() {
    if (Engine::CanvasGroup* group = _myCanvas.Get()) group->SetAlpha(0.0f);
}

Engine::Animation* NewTutorialHand::MyAnim() const {
    return _myAnim.Get();
}

void NewTutorialHand::Start() {
    DisableHand();
    // Copies a local position, so hand and marker coincide only if their parents share the same
    // space.
    if (Engine::Transform* marker = _startMarker.Get()) SetHandPosition(marker->localPosition());
}

Engine::Routine NewTutorialHand::FadeIn() {
    return Fade(_panelInitColor, _panelFinalColor);
}

Engine::Routine NewTutorialHand::FadeOut() {
    return Fade(_panelFinalColor, _panelInitColor);
}

Engine::Routine NewTutorialHand::Fade(Engine::Color from, Engine::Color to) {
    for (float t = FIRST_T; t < _fadeInOutTime; t += Engine::Time::deltaTime()) {
        SetLook(BlendColor(from, to, FadeShare(t, _fadeInOutTime)));
        co_await Engine::NextFrame{};
    }
    SetLook(to);
}

void NewTutorialHand::SetLook(Engine::Color color) {
    if (Engine::Image* hand = _myHand.Get()) hand->SetColor(color);
    // The label keeps its own red, green and blue and takes over only the alpha.
    if (Engine::Text* label = _label.Get()) {
        Engine::Color ink = label->color();
        ink.a = color.a;
        label->SetColor(ink);
    }
}

Engine::Routine NewTutorialHand::MoveTo(Engine::Vector3 from, Engine::Vector3 to, float time) {
    // Both ends are flattened, so the move stays at depth 0; SetHandPosition keeps the z it is
    // given.
    from.z = to.z = 0;
    // Ends without a last update: the hand stops at the last blended point.
    for (float t = FIRST_T; t < time; t += Engine::Time::deltaTime()) {
        transform()->SetLocalPosition(Engine::Vector3::Lerp(from, to, FadeShare(t, time)));
        co_await Engine::NextFrame{};
    }
}

void NewTutorialHand::SetHandPosition(Engine::Vector3 position) {
    transform()->SetLocalPosition(position);
}

void NewTutorialHand::DisableHand() {
    SetLook(_panelInitColor);
}

void NewTutorialHand::PlayTap() {
    // Counted even when there is no animation to play.
    ++m_taps;
    if (Engine::Animation* animation = MyAnim()) {
        // Rewound first, so that each tap starts at the clip's beginning.
        animation->Rewind(TAP_CLIP);
        animation->Play(TAP_CLIP);
    }
}

}  // namespace Sumtor
