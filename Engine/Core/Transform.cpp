/*
 * Places scene nodes relative to their parents and lays rectangles out by anchors. World matrix,
 * rotation and scale are computed on demand up the parent chain and cached with a version stamp,
 * which Holds checks. A RectTransform's place is stored as its plain local position; its anchored
 * position is that minus m_anchorRef, the anchor point in the parent's rectangle. Validate settles
 * this reference on first use or after a parent change, and Resync shifts the element when the
 * reference has moved. Changes are reported to a single listener.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {
RectTransform::ChangeListener g_changeListener = nullptr;
}  // namespace

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == go->ParentObject()) return;
    // The world values must be read before Reparent, while they still come from the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Transform* oldParent = parent();
    World::Current().Reparent(*go, target);
    if (go->ParentObject() != target) return;  // refused
    Touch();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
        // parent's scale is 0 the world value is taken as it is, to avoid dividing by zero.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        SetLocalScale(
            {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
    RectTransform::Notify(oldParent, RectTransform::Change::Children);
    RectTransform::Notify(this, RectTransform::Change::Parent);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

int Transform::childCount() const {
    gameObject()->SweepChildren();
    return static_cast<int>(gameObject()->m_children.size());
}

Transform* Transform::GetChild(int index) const {
    // The slot is dereferenced below without a null test, so the list has to be swept first.
    gameObject()->SweepChildren();
    auto& children = gameObject()->m_children;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)]->transform();
}

// Walks down one name per step: "Panel/Title" finds a child Panel, then Title under it. The first
// child of a matching name is taken with no going back, so a Title under a second Panel is not
// found. An empty path gives this transform itself. The child list is not swept here, hence the
// tests for empty and destroyed slots.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto& child : current->gameObject()->m_children) {
            if (child && !child->IsGone() && child->name() == part) {
                next = child->transform();
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    World& world = World::Current();
    auto& list = world.OwnerList(*gameObject());
    // The index is the slot's distance from the start of the list, so OwnerSlot must refer into
    // that same list.
    return static_cast<int>(&world.OwnerSlot(*gameObject()) - list.data());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = World::Current().OwnerList(*gameObject());
    int current = GetSiblingIndex();
    // Any index is accepted: negative ones mean first, too large ones last.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == current) return;
    auto owned = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(owned));
    // Only slots between the old and the new place have shifted. Moving A from 0 to 2 in A B C D
    // gives B C A D, so 0 to 2 are renumbered and D keeps its index.
    for (int i = std::min(index, current); i <= std::max(index, current); ++i)
        list[static_cast<std::size_t>(i)]->m_ownerIndex = static_cast<std::uint32_t>(i);
    RectTransform::Notify(parent(), RectTransform::Change::Children);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(World::Current().OwnerList(*gameObject()).size()) - 1);
}

void Transform::SetRectLocal(Vector3 p) {
    // Writing an equal value neither touches the transform nor tells the listener.
    if (p == m_localPosition) return;
    m_localPosition = p;
    Touch();
    RectTransform::Notify(this, RectTransform::Change::Moved);
}

void Transform::SetRectLocal(Quaternion r) {
    if (r == m_localRotation) return;
    m_localRotation = r;
    Touch();
    RectTransform::Notify(this, RectTransform::Change::Placement);
}

void Transform::SetRectLocalScale(Vector3 s) {
    if (s == m_localScale) return;
    m_localScale = s;
    Touch();
    RectTransform::Notify(this, RectTransform::Change::Placement);
}

// Tells whether a value cached at version "at" is still good: nothing from here up to the root may
// have a later version. With a stamp of 7, a parent at version 9 makes it stale. If nothing at all
// has changed since the stamp, the walk is skipped.
bool Transform::Holds(std::uint64_t at) const {
    if (at == NEVER) return false;
    if (at == LatestVersion()) return true;
    for (const Transform* t = this; t; t = t->parent())
        if (t->m_version > at) return false;
    return true;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (Holds(m_world.matrixAt)) return m_world.matrix;
    // Read before the parents are asked, so a change made meanwhile would leave the stamp too old,
    // which costs a recomputation, and not too new, which would hide the change.
    const std::uint64_t at = LatestVersion();
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    Transform* p = parent();
    m_world.matrix = p ? p->localToWorldMatrix() * local : local;
    m_world.matrixAt = at;
    return m_world.matrix;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    if (!p) return m_localRotation;
    if (Holds(m_world.rotationAt)) return m_world.rotation;
    const std::uint64_t at = LatestVersion();
    // The parent's rotation goes on the left; quaternion products depend on order, and SetRotation
    // undoes it by multiplying with the inverse on the same side.
    m_world.rotation = p->rotation() * m_localRotation;
    m_world.rotationAt = at;
    return m_world.rotation;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    if (!p) return m_localScale;
    if (Holds(m_world.scaleAt)) return m_world.scale;
    const std::uint64_t at = LatestVersion();
    // Multiplied axis by axis, so the result is only approximate when a rotated child sits under
    // an unevenly scaled parent.
    m_world.scale = Vector3::Scale(p->lossyScale(), m_localScale);
    m_world.scaleAt = at;
    return m_world.scale;
}

// ---------------------------------------------------------------- RectTransform

void RectTransform::SetChangeListener(ChangeListener listener) {
    g_changeListener = listener;
}

void RectTransform::Notify(Transform* transform, Change change) {
    // Every change told here may change what is drawn.
    DrawSignal::Bump();
    // Null is allowed, as for the parent of a root. The cast below relies on the IsRect test.
    if (transform && transform->IsRect() && g_changeListener)
        g_changeListener(*static_cast<RectTransform*>(transform), change);
}

// Returns the minimum corner of the parent's rectangle in the parent's own space and puts its size
// in *size. A root element is laid out on the screen with its corner at 0,0; under a parent that
// is no rectangle the size is zero, so anchors have no effect.
Vector2 RectTransform::ParentRectMin(Vector2* size) const {
    Transform* p = parent();
    if (!p) {
        *size = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        return {0, 0};
    }
    if (p->IsRect()) {
        Rect r = static_cast<RectTransform*>(p)->rect();
        *size = {r.width, r.height};
        return {r.x, r.y};
    }
    *size = {0, 0};
    return {0, 0};
}

Vector2 RectTransform::ParentSize() const {
    Vector2 size;
    ParentRectMin(&size);
    return size;
}

Vector2 RectTransform::AnchorReference() const {
    Vector2 size;
    Vector2 min = ParentRectMin(&size);
    // The reference lies between the two anchors at the pivot's fraction. In a 200x100 parent with
    // a centred pivot, whose corner is -100,-50, both anchors at 1,1 give the reference 100,50.
    Vector2 anchor = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    return min + Vector2::Scale(size, anchor);
}

Rect RectTransform::rect() const {
    // Anchored to a point, the rectangle is its size delta whatever its parent: deep trees of such
    // elements would otherwise walk up to the root on every call.
    Vector2 size = m_anchorMin == m_anchorMax
                       ? m_sizeDelta
                       : Vector2::Scale(ParentSize(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    // The origin is the pivot: a size of 200x100 with pivot 0.5,0.5 gives a corner at -100,-50.
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

// Const because Validate calls it from getters. The value is remembered in m_written, so that a
// local position differing from it later shows that something else moved the element. It tells no
// listener; that is left to callers.
void RectTransform::WriteLocal(Vector2 xy) const {
    auto* self = const_cast<RectTransform*>(this);
    self->m_localPosition.x = xy.x;
    self->m_localPosition.y = xy.y;
    m_written = xy;
    Touch();
}

// Brings the anchor reference up to date on first use or under a new parent; a change of the same
// parent's size is left to Resync. If the local position is still the one last written, it follows
// the new reference: with reference 10 and local 15, a new reference of 40 gives local 45, and the
// anchored position stays 5.
void RectTransform::Validate() const {
    Transform* p = parent();
    if (m_refValid && p == m_refParent) return;
    Vector2 ref = AnchorReference();
    Vector2 local{m_localPosition.x, m_localPosition.y};
    if (!m_refValid) {
        // A new element starts at anchored position zero, whatever its first parent.
        if (local == Vector2{})
            WriteLocal(ref);
        else
            m_written = local;
    } else if (local == m_written) {
        // Re-parented with its local values kept: the anchored position keeps too.
        WriteLocal(ref + (local - m_anchorRef));
    } else {
        // Re-parented keeping its world position (or moved by hand): the local position stands.
        m_written = local;
    }
    m_anchorRef = ref;
    m_refParent = p;
    m_refValid = true;
}

void RectTransform::Resync() {
    Validate();
    Vector2 ref = AnchorReference();
    Vector2 local{m_localPosition.x, m_localPosition.y};
    if (ref != m_anchorRef || local != m_written) {
        // Moves by as much as the reference did, which keeps the anchored position: a reference
        // going from 100 to 150 takes local 120 to 170, still 20 away. If only the local position
        // was changed, the shift is zero and the call just records it.
        WriteLocal(local + (ref - m_anchorRef));
        m_anchorRef = ref;
    }
}

void RectTransform::ResyncChildren() {
    ResyncChildrenIn(rect());
}

// Same result as rect(), but from a size the caller already has, so a walk down the tree does not
// climb back up for each element.
Rect RectTransform::RectIn(Vector2 parentSize) const {
    Vector2 size = Vector2::Scale(parentSize, m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReferenceIn(const Rect& parentRect) const {
    Vector2 anchor = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    return Vector2{parentRect.x, parentRect.y} +
           Vector2::Scale({parentRect.width, parentRect.height}, anchor);
}

// The counterpart of Resync for a known parent rectangle; the two must keep the same arithmetic.
void RectTransform::ResyncIn(const Rect& parentRect) {
    Validate();
    Vector2 ref = AnchorReferenceIn(parentRect);
    Vector2 local{m_localPosition.x, m_localPosition.y};
    if (ref != m_anchorRef || local != m_written) {
        WriteLocal(local + (ref - m_anchorRef));
        m_anchorRef = ref;
    }
}

void RectTransform::ResyncChildrenIn(const Rect& ownRect) {
    int n = childCount();
    for (int i = 0; i < n; ++i) {
        Transform* t = GetChild(i);
        // A child that is no rectangle is skipped along with everything below it.
        if (!t->IsRect()) continue;
        auto* child = static_cast<RectTransform*>(t);
        child->ResyncIn(ownRect);
        // A child anchored at a point keeps its size whatever this rectangle's: its own children
        // stand where they stood.
        if (child->m_anchorMin == child->m_anchorMax) continue;
        child->ResyncChildrenIn(child->RectIn({ownRect.width, ownRect.height}));
    }
}

void RectTransform::ResyncFromRoot() {
    // Climbs through an unbroken run of rectangle parents and resyncs from the top down, since
    // each reference depends on the sizes above it.
    if (Transform* p = parent(); p && p->IsRect()) static_cast<RectTransform*>(p)->ResyncFromRoot();
    Resync();
}

void RectTransform::ForceUpdateRectTransforms() {
    Resync();
    ResyncChildren();
}

Vector2 RectTransform::anchoredPosition() const {
    Validate();
    return Vector2{m_localPosition.x, m_localPosition.y} - m_anchorRef;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Validate();
    Vector2 local = m_anchorRef + p;
    // Compared before WriteLocal, which would make the two equal. The write happens even without a
    // move, so that m_written is current.
    bool moved = local != Vector2{m_localPosition.x, m_localPosition.y};
    WriteLocal(local);
    if (moved) Changed(Change::Placement);
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, m_localPosition.z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 p) {
    // Depth has no anchor and is handled apart, so changing both place and depth sends two
    // notices.
    SetAnchoredPosition({p.x, p.y});
    if (p.z == m_localPosition.z) return;
    m_localPosition.z = p.z;
    Touch();
    Changed(Change::Placement);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, m_anchorMax);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(m_anchorMin, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == m_anchorMin && max == m_anchorMax) return;
    // Must come before the new anchors are stored: it settles a pending parent change with the old
    // ones, so that Resync measures just the shift caused by the new ones. The anchored position
    // is kept, so the element itself may move.
    Validate();
    m_anchorMin = min;
    m_anchorMax = max;
    Resync();
    ResyncChildren();
    Changed(Change::Size);
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == m_pivot) return;
    Validate();
    m_pivot = v;
    Resync();
    ResyncChildren();
    Changed(Change::Size);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == m_sizeDelta) return;
    Validate();
    m_sizeDelta = v;
    // The element's own reference does not depend on its size, so only the children need a resync.
    ResyncChildren();
    Changed(Change::Size);
}

Vector2 RectTransform::offsetMin() const {
    // This is the rectangle's minimum corner measured from the minimum anchor; the parent's size
    // cancels out.
    return anchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2{1, 1} - m_pivot);
}

// Moves the minimum corner and leaves the maximum one in place. With size delta 100, pivot 0.5 and
// anchored position 0, the offsets are -50 and 50; setting -30 gives delta 80 and position 10, so
// the offsets become -30 and 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Vector2 anchored = anchoredPosition();
    SetSizeDelta(m_sizeDelta - offset);
    SetAnchoredPosition(anchored + Vector2::Scale(offset, Vector2{1, 1} - m_pivot));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Vector2 anchored = anchoredPosition();
    SetSizeDelta(m_sizeDelta + offset);
    SetAnchoredPosition(anchored + Vector2::Scale(offset, m_pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // Solves size = parent * anchor span + delta for the delta: a size of 250 in a parent of 400
    // with a span of 0.5 needs a delta of 50.
    Vector2 parentSize = ParentSize();
    Vector2 delta = m_sizeDelta;
    if (axis == Axis::Horizontal)
        delta.x = size - parentSize.x * (m_anchorMax.x - m_anchorMin.x);
    else
        delta.y = size - parentSize.y * (m_anchorMax.y - m_anchorMin.y);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.f : 0.f;
    Vector2 min = m_anchorMin, max = m_anchorMax, delta = m_sizeDelta;
    Vector2 pos = anchoredPosition();
    // These references pick the axis to change; the other axis keeps its values in the copies
    // written back below.
    float& minA = vertical ? min.y : min.x;
    float& maxA = vertical ? max.y : max.x;
    float& deltaA = vertical ? delta.y : delta.x;
    float& posA = vertical ? pos.y : pos.x;
    float pivotA = vertical ? m_pivot.y : m_pivot.x;
    minA = anchor;
    maxA = anchor;
    deltaA = size;
    // For the right edge with inset 10, size 100 and pivot 0.5 the position is -60, which puts the
    // right side 10 inside the parent; for the left edge it is 60.
    posA = end ? -inset - size * (1 - pivotA) : inset + size * pivotA;
    SetAnchors(min, max);
    SetSizeDelta(delta);
    SetAnchoredPosition(pos);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    // The corners run min-min, min-max, max-max, max-min; GetWorldCorners keeps this order.
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Ancestors first, so that a re-parent or a screen change since the last frame is taken in.
    const_cast<RectTransform*>(this)->ResyncFromRoot();
    auto corners = GetLocalCorners();
    // Taken after the resync, which may have rewritten the local positions the matrix is built
    // from.
    Matrix4x4 m = localToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint(c);
    return corners;
}

}  // namespace Engine
