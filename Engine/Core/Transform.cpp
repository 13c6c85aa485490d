#include "Engine/Core/Transform.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/World.h"

namespace Engine {

Transform* Transform::parent() const {
    GameObject* p = gameObject()->ParentObject();
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == go->ParentObject()) return;
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    World::Current().Reparent(*go, target);
    if (go->ParentObject() != target) return;  // refused
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::One();
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        m_localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                        safeDiv(worldScale.z, ps.z)};
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->m_children.size());
}

Transform* Transform::GetChild(int index) const {
    auto& children = gameObject()->m_children;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto& child : current->gameObject()->m_children) {
            if (!child->IsGone() && child->name() == part) {
                next = child->transform();
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    auto& list = World::Current().OwnerList(*gameObject());
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == gameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = World::Current().OwnerList(*gameObject());
    int current = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == current) return;
    auto owned = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(World::Current().OwnerList(*gameObject()).size()) - 1);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    m_localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    m_localRotation = p ? p->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), m_localScale) : m_localScale;
}

// ---------------------------------------------------------------- RectTransform

Vector2 RectTransform::ParentSize() const {
    if (auto* p = dynamic_cast<RectTransform*>(parent())) {
        Rect r = p->rect();
        return {r.width, r.height};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect RectTransform::rect() const {
    Vector2 parentSize = ParentSize();
    Vector2 size = Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    m_anchoredPosition = p;
    // The local position follows from the anchors' reference point inside the parent's rectangle.
    Vector2 parentSize = ParentSize();
    Vector2 parentPivot{0.5f, 0.5f};
    if (auto* pr = dynamic_cast<RectTransform*>(parent())) parentPivot = pr->pivot;
    Vector2 anchorRef = Vector2::Scale(parentSize, Vector2::Lerp(anchorMin, anchorMax, 0) +
                                                       Vector2::Scale(anchorMax - anchorMin, pivot)) -
                        Vector2::Scale(parentSize, parentPivot);
    m_localPosition = {anchorRef.x + p.x, anchorRef.y + p.y, m_localPosition.z};
}

Vector2 RectTransform::offsetMin() const {
    return m_anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectTransform::offsetMax() const {
    return m_anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1, 1} - pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta -= offset;
    SetAnchoredPosition(m_anchoredPosition + Vector2::Scale(offset, Vector2{1, 1} - pivot));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta += offset;
    SetAnchoredPosition(m_anchoredPosition + Vector2::Scale(offset, pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Vector2 parentSize = ParentSize();
    if (horizontal)
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

}  // namespace Engine
