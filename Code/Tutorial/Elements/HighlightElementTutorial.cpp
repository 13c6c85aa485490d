/*
 * Draws attention to interface elements by moving them onto a dimmed overlay, then puts them back.
 * SetTarget starts the dim's fade and records where each element came from before lifting it under
 * the overlay; RestoreTargetToHisOldParent uses that record to undo the move. The variants handle
 * one element, two or three under a common parent, or a list with a parent for each. Fades share
 * one routine handle and initAlpha, so a new fade stops the running one first.
 */
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

namespace {

// Moves an element under another parent where it keeps its place and its size on the screen: its
// anchors stay, its offsets follow the new parent's rectangle.
void MoveKeepingRect(Engine::Transform* element, Engine::Transform* parent) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(element);
    auto* frame = dynamic_cast<Engine::RectTransform*>(parent);
    if (!rect || !frame) {
        element->SetParent(parent, true);
        return;
    }
    // The corners are read before the parent changes, as they are the place to be restored.
    const auto corners = rect->GetWorldCorners();
    element->SetParent(parent, true);
    const Engine::Vector3 low = frame->InverseTransformPoint(corners[0]);
    const Engine::Vector3 high = frame->InverseTransformPoint(corners[2]);
    const Engine::Rect r = frame->rect();
    const Engine::Vector2 a0 = rect->anchorMin(), a1 = rect->anchorMax();
    // An offset is the distance from the anchor point to the corner. In a frame with x = -500 and
    // width 1000, an anchor of 0.2 lies at -300, so a corner at -100 gets the offset 200.
    rect->SetOffsetMin({low.x - (r.x + a0.x * r.width), low.y - (r.y + a0.y * r.height)});
    rect->SetOffsetMax({high.x - (r.x + a1.x * r.width), high.y - (r.y + a1.y * r.height)});
}

}  // namespace

// --- the shared dim layer

void HighlightOverlay::Enabled(bool enable) {
    gameObject()->SetActive(enable);
}

float HighlightOverlay::DimAlpha() const {
    Engine::Image* dim = backgroundImage.Get();
    return dim ? dim->color().a : 0;
}

// Red, green and blue come from initColor at all times; targetColor contributes only its alpha.
void HighlightOverlay::SetDimAlpha(float alpha) {
    if (Engine::Image* dim = backgroundImage.Get())
        dim->SetColor({initColor.r, initColor.g, initColor.b, alpha});
}

void HighlightOverlay::InitValues() {
    if (Engine::Button* button = backgroundButton.Get()) {
        // SetTarget can come here many times, so the old listener is removed to keep one restart
        // per click.
        button->onClick.Remove(this, &HighlightOverlay::ResetAnim);
        button->onClick.Add(this, &HighlightOverlay::ResetAnim);
    }
    initAlpha = initColor.a;
    targetAlpha = targetColor.a;
    StartFade();
}

void HighlightOverlay::ResetAnim() {
    StopRoutine(routineAnimBackground);
    initAlpha = 0;
    SetDimAlpha(0);
    StartFade();
}

void HighlightOverlay::StartFade() {
    StopRoutine(routineAnimBackground);
    if (gameObject()->activeInHierarchy()) routineAnimBackground = StartRoutine(FadeIn());
}

Engine::Routine HighlightOverlay::FadeIn() {
    // Tests the image's own alpha: if the dim is already at its target, the loop is skipped and
    // OnFadedIn runs at once.
    while (DimAlpha() < targetAlpha) {
        initAlpha += FadeStep();
        SetDimAlpha(initAlpha);
        co_await Engine::EndOfFrame{};
    }
    OnFadedIn();
}

void HighlightOverlay::Lift(Engine::Transform* element) {
    if (element) MoveKeepingRect(element, transform());
}

// --- one element

void HighlightElementTutorial::SetTarget(Engine::RectTransform* element) {
    InitValues();
    if (!element) return;
    target = element;
    // Parent and index are saved before Lift, which changes both.
    originalButtonParent = element->parent();
    originalSiblingIndex = element->GetSiblingIndex();
    Lift(element);
}

void HighlightElementTutorial::RestoreTargetToHisOldParent() {
    Engine::RectTransform* element = target.Get();
    Engine::Transform* parent = originalButtonParent.Get();
    if (!element || !parent) return;
    MoveKeepingRect(element, parent);
    element->SetSiblingIndex(originalSiblingIndex);
}

// --- two or three elements

Engine::Image* HighlightElementTutorial004::BackgroundImage() const {
    return backgroundImage.Get();
}

void HighlightElementTutorial004::SetTarget(Engine::RectTransform* t1, Engine::RectTransform* t2,
                                            Engine::RectTransform* t3, bool anim) {
    if (anim) {
        InitValues();
    } else {
        // Without animation the dim jumps to its final alpha; a running fade would otherwise
        // overwrite it.
        StopRoutine(routineAnimBackground);
        SetDimAlpha(targetColor.a);
    }
    // Every index is read before the first Lift: with siblings at 3 and 4, lifting the first would
    // move the second to 3. Only t1's parent is kept, so all the targets must share it.
    target = t1;
    targetSiblingIndex = t1 ? t1->GetSiblingIndex() : 0;
    originalButtonParent = t1 ? t1->parent() : nullptr;
    target2 = t2;
    target2SiblingIndex = t2 ? t2->GetSiblingIndex() : 0;
    target3 = t3;
    target3SiblingIndex = t3 ? t3->GetSiblingIndex() : 0;
    Lift(t1);
    Lift(t2);
    Lift(t3);
}

float HighlightElementTutorial004::GetTargetsHeight() const {
    float height = 0;
    for (Engine::RectTransform* t : {target.Get(), target2.Get(), target3.Get()})
        if (t) height += t->rect().height;
    return height;
}

void HighlightElementTutorial004::RestoreTargetToHisOldParent() {
    Engine::Transform* parent = originalButtonParent.Get();
    Engine::RectTransform* t1 = target.Get();
    Engine::RectTransform* t2 = target2.Get();
    // The first two targets are required for a restore, the third is optional.
    if (!parent || !t1 || !t2) return;
    Engine::RectTransform* t3 = target3.Get();
    for (Engine::RectTransform* t : {t1, t2, t3})
        if (t) MoveKeepingRect(t, parent);
    // Indices are set once all are back under the parent. Targets given in rising sibling order
    // land exactly, since placing a later one does not shift those before it.
    t1->SetSiblingIndex(targetSiblingIndex);
    t2->SetSiblingIndex(target2SiblingIndex);
    if (t3) t3->SetSiblingIndex(target3SiblingIndex);
}

// --- a list

void HighlightElementList::SetTarget(const std::vector<Engine::RectTransform*>& elements) {
    InitValues();
    // Forgets the earlier elements, so restore them before setting new ones.
    originalParents.clear();
    targets.clear();
    for (Engine::RectTransform* element : elements) {
        if (!element) continue;
        targets.emplace_back(element);
        // Null elements enter neither list, which keeps the two paired by index. List an element
        // once: a second entry would record the overlay as its parent.
        originalParents.emplace_back(element->parent());
        Lift(element);
    }
}

void HighlightElementList::RestoreTargetToHisOldParent() {
    if (targets.empty() || originalParents.empty()) return;
    for (std::size_t i = 0; i < targets.size() && i < originalParents.size(); ++i) {
        Engine::RectTransform* element = targets[i].Get();
        Engine::Transform* parent = originalParents[i].Get();
        if (element && parent) MoveKeepingRect(element, parent);
    }
    // Emptying the lists makes a repeated restore do nothing, as when FadeOut follows a manual
    // one.
    targets.clear();
    originalParents.clear();
}

void HighlightElementList::OnFadedIn() {
    if (Engine::Button* button = backgroundButton.Get()) button->SetInteractable(true);
}

void HighlightElementList::FadeOut() {
    StopRoutine(routineAnimBackground);
    if (gameObject()->activeInHierarchy()) routineAnimBackground = StartRoutine(FadingOut());
}

Engine::Routine HighlightElementList::FadingOut() {
    // The elements go back first, so they are not hidden with the overlay when it is disabled at
    // the end.
    RestoreTargetToHisOldParent();
    while (DimAlpha() > 0) {
        // A fixed step per frame, not per second: from 0.5 the fade takes about 25 frames. The
        // clamp to 0 lets the loop end.
        initAlpha -= 0.02f;
        SetDimAlpha(std::max(0.f, initAlpha));
        co_await Engine::EndOfFrame{};
    }
    Enabled(false);
}

}  // namespace VEDErire
