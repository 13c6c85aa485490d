/*
 * Animates one property of a scene object from a given start to a given end, at an even pace. The
 * public calls fill in what the caller leaves out, such as the default length or the axis to keep,
 * and all but rotation go through Restart, which stops the running tween of that kind, writes the
 * start value and begins the new one. Rotation takes the same steps by itself. The kind strings
 * hold this together: a tween is tagged with one, and the next call finds it by that tag. A null
 * object is ignored, as is one without a graphic for alpha and colour.
 */
#include "Games/Blocks/TweenManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Graphic.h"

namespace QNU {

namespace {

// These serve both as the tag in SetId and as the search key in Kill. They must stay distinct, or
// starting one kind would stop another on the same object.
constexpr const char* SCALE = "TweenScale";
constexpr const char* ALPHA = "TweenAlpha";
constexpr const char* POSITION = "TweenPosition";
constexpr const char* COLOUR = "TweenColor";
constexpr const char* ROTATION = "TweenRotation";

// The running one of that kind goes; the new one starts from its start value.
template <class T>
void Restart(Engine::GameObject* go, const char* kind, std::function<T()> get, std::function<void(T)> set, T from,
             T to, float duration, bool enable, std::function<void()> finished = nullptr) {
    if (!go) return;
    // The old tween has to go before the start value is written, or its next step would overwrite
    // that value.
    Engine::Tweening::Kill(go, kind, false);
    set(from);
    // With enable false the start value stays in place and finished is not called.
    if (!enable) return;
    // The tween starts from what the getter reads, which is from because set has already run. That
    // is also why set is moved away only here.
    auto tween = Engine::Tween::To(go, std::move(get), std::move(set), to, duration);
    tween.SetId(kind).SetEase(Engine::Ease::Linear);
    if (finished) tween.OnComplete(std::move(finished));
}

void Scale(Engine::GameObject* go, float fx, float tx, float fy, float ty, float duration, bool enable,
           std::function<void()> finished) {
    if (!go) return;
    Engine::Transform* t = go->transform();
    // Callers give only x and y, so the present z is used at both ends. With z at 1, a scale from
    // 0 to 1 on both axes runs from (0, 0, 1) to (1, 1, 1).
    const float z = t->localScale().z;
    Restart<Engine::Vector3>(
        go, SCALE, [t] { return t->localScale(); }, [t](Engine::Vector3 v) { t->SetLocalScale(v); }, {fx, fy, z},
        {tx, ty, z}, duration, enable, std::move(finished));
}

void Position(Engine::GameObject* go, Engine::Vector3 from, Engine::Vector3 to, float duration) {
    if (!go) return;
    Engine::Transform* t = go->transform();
    Restart<Engine::Vector3>(
        go, POSITION, [t] { return t->localPosition(); }, [t](Engine::Vector3 v) { t->SetLocalPosition(v); }, from,
        to, duration, true);
}

Engine::Graphic* GraphicOf(Engine::GameObject* go) {
    return go ? go->GetComponent<Engine::Graphic>() : nullptr;
}

}  // namespace

void TweenManager::TweenScale(Engine::GameObject* gobject, float fromx, float tox, float fromy, float toy, bool enable,
                              std::function<void()> onFinishedEvent) {
    Scale(gobject, fromx, tox, fromy, toy, DEFAULT_SECONDS, enable, std::move(onFinishedEvent));
}

void TweenManager::TweenScale2(Engine::GameObject* gobject, float fromx, float tox, float fromy, float toy,
                               float duration, bool enable) {
    Scale(gobject, fromx, tox, fromy, toy, duration, enable, nullptr);
}

void TweenManager::TweenAlpha(Engine::GameObject* gobject, float from, float to, float duration, bool enable) {
    Engine::Graphic* graphic = GraphicOf(gobject);
    if (!graphic) return;
    Restart<float>(
        gobject, ALPHA, [graphic] { return graphic->color().a; },
        [graphic](float a) { graphic->SetColor(ColorUtils::WithNewA(graphic->color(), a)); }, from, to, duration,
        enable);
}

void TweenManager::TweenPos(Engine::GameObject* gobject, float fromx, float tox, float fromy, float toy, bool enable) {
    TweenPos2(gobject, fromx, tox, fromy, toy, DEFAULT_SECONDS, enable);
}

void TweenManager::TweenPos2(Engine::GameObject* gobject, float fromx, float tox, float fromy, float toy,
                             float duration, bool enable) {
    if (!gobject) return;
    Engine::Transform* t = gobject->transform();
    const float z = t->localPosition().z;
    // Shares its tag with the UIAnimPos calls and MovePosition, so on one object any of them
    // replaces the others.
    Restart<Engine::Vector3>(
        gobject, POSITION, [t] { return t->localPosition(); }, [t](Engine::Vector3 v) { t->SetLocalPosition(v); },
        {fromx, fromy, z}, {tox, toy, z}, duration, enable);
}

void TweenManager::TweenColor(Engine::GameObject* gobject, Engine::Color from, Engine::Color to, bool enable) {
    Engine::Graphic* graphic = GraphicOf(gobject);
    if (!graphic) return;
    Restart<Engine::Color>(
        gobject, COLOUR, [graphic] { return graphic->color(); }, [graphic](Engine::Color c) { graphic->SetColor(c); },
        from, to, DEFAULT_SECONDS, enable);
}

void TweenManager::UIAnimPosY(Engine::GameObject* nObject, float nFrom, float nTo) {
    if (!nObject) return;
    // The check above is needed because the position is read before Position makes its own. For an
    // object at (10, 50, 0), a call with 0 and 100 moves it from (10, 0, 0) to (10, 100, 0).
    const Engine::Vector3 at = nObject->transform()->localPosition();
    Position(nObject, {at.x, nFrom, at.z}, {at.x, nTo, at.z}, DEFAULT_SECONDS);
}

void TweenManager::UIAnimPosX(Engine::GameObject* nObject, float nFrom, float nTo) {
    if (!nObject) return;
    const Engine::Vector3 at = nObject->transform()->localPosition();
    Position(nObject, {nFrom, at.y, at.z}, {nTo, at.y, at.z}, DEFAULT_SECONDS);
}

void TweenManager::MovePosition(Engine::GameObject* nObject, float nFrom, float nTo, float nFromY, float nToY,
                                float nFromZ, float nToZ) {
    Position(nObject, {nFrom, nFromY, nFromZ}, {nTo, nToY, nToZ}, DEFAULT_SECONDS);
}

void TweenManager::MoveRotation(Engine::GameObject* nObject, float nFrom, float nTo, float nFromY, float nToY,
                                float nFromZ, float nToZ) {
    if (!nObject) return;
    Engine::Transform* t = nObject->transform();
    Engine::Tweening::Kill(nObject, ROTATION, false);
    t->SetLocalRotation(Engine::Quaternion::Euler(nFrom, nFromY, nFromZ));
    Engine::Tween::LocalRotate(t, {nTo, nToY, nToZ}, DEFAULT_SECONDS).SetId(ROTATION).SetEase(Engine::Ease::Linear);
}

}  // namespace QNU
