#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/DrawSignal.h"
#include "Engine/Core/Math.h"

namespace Engine {

class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;

// A short list kept inside its owner up to N items (an object has a few layout components, and
// the layout reads them for every rectangle it walks), spilling to the heap beyond.
template <class T, std::size_t N>
class ShortList {
public:
    void clear() {
        m_size = 0;
        m_spill.clear();
    }
    void push_back(T item) {
        if (m_size < N) {
            m_inline[m_size++] = item;
            return;
        }
        if (m_size == N) m_spill.assign(m_inline.begin(), m_inline.end());
        m_spill.push_back(item);
        ++m_size;
    }
    const T* begin() const { return m_size <= N ? m_inline.data() : m_spill.data(); }
    const T* end() const { return begin() + m_size; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

private:
    std::array<T, N> m_inline{};
    std::size_t m_size = 0;
    std::vector<T> m_spill;
};

// Position, rotation and scale in the parent-child tree. Sibling order is the order of the
// parent's children (or of the scene's roots).
class Transform : public Component {
public:
    Transform* parent() const { return m_parentTransform; }
    // Re-parenting keeps the world position unless told otherwise. A null parent makes a root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by "/"; inactive children count.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A rectangle's setters tell the UI layout; a plain transform's store and tell the window (a
    // camera's move shows in world-space canvases).
    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_isRect ? SetRectLocal(p) : Store(m_localPosition, p); }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion r) { m_isRect ? SetRectLocal(r) : Store(m_localRotation, r); }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_isRect ? SetRectLocalScale(s) : Store(m_localScale, s); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion r);
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    bool IsRect() const { return m_isRect; }

    // The stamp of the last write to this transform's local values or parent, unique and rising
    // across the process: a transform whose stamp and ancestors' stamps are all at or below one
    // taken earlier has not moved in the world since.
    std::uint64_t version() const { return m_version; }
    // The latest stamp handed out: while it stands, no transform was written.
    static std::uint64_t LatestVersion() { return s_versions.load(std::memory_order_relaxed); }

protected:
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One();
    bool m_isRect = false;
    void Touch() const { m_version = s_versions.fetch_add(1, std::memory_order_relaxed) + 1; }

private:
    template <class T>
    void Store(T& field, const T& value) {
        field = value;
        Touch();
        DrawSignal::Bump();
    }
    mutable std::uint64_t m_version = 0;
    static inline std::atomic<std::uint64_t> s_versions{0};
    // The world values as last worked out, each with the latest stamp handed out then: one holds
    // while neither this transform nor an ancestor has been written since.
    static constexpr std::uint64_t NEVER = std::numeric_limits<std::uint64_t>::max();
    struct WorldCache {
        Matrix4x4 matrix;
        Quaternion rotation;
        Vector3 scale;
        std::uint64_t matrixAt = NEVER, rotationAt = NEVER, scaleAt = NEVER;
    };
    mutable WorldCache m_world;
    // The parent object's transform, kept by the world with the object's parent.
    Transform* m_parentTransform = nullptr;
    bool Holds(std::uint64_t at) const;
    friend class World;  // a new parent is a write
    void SetRectLocal(Vector3 position);
    void SetRectLocal(Quaternion rotation);
    void SetRectLocalScale(Vector3 scale);
};

// The transform of a user-interface element: a rectangle placed by anchors and pivot inside its
// parent's rectangle (the screen, origin bottom-left, for a root).
//
// The local position stays the stored truth, as for every transform, so that the base class and
// the world-space queries need nothing special; the anchored position is the local position
// measured from the anchor reference point. Every setter here that moves that reference point
// (anchors, pivot, the parent's size) shifts the local position so that anchored positions keep,
// as the engine does. A re-parent is noticed at the next query of the rectangle (or the frame's UI
// pass): moved with its local values kept, the element keeps its anchored position; moved keeping
// its world position, its local position stands and the anchored position follows.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() { m_isRect = true; }

    // What a change to a rectangle reaches, as the UI layout needs to know it to rebuild only what
    // depends on the change.
    enum class Change {
        Placement,  // rotation or scale, or a position set through the anchors
        Moved,      // the local position written directly (the anchored position follows at the sync)
        Size,       // anchors, pivot or size: its own rectangle and every descendant's
        Parent,     // new, or given another parent
        Children,   // a child came, went or changed places
        Active,     // activated or deactivated
    };
    using ChangeListener = void (*)(RectTransform& rect, Change change);
    // The UI toolkit listens while it runs; the transforms tell it of every change above.
    static void SetChangeListener(ChangeListener listener);
    // Tells the listener of a change to a transform when it is a rectangle.
    static void Notify(Transform* transform, Change change);

    // Kept by the UI layout on the rectangle itself, so that marking a change walks up the tree
    // without looking at components and a pass needs no lookup table.
    struct LayoutState {
        // The live layout components of the object, refreshed from its components when one is
        // added, enabled or disabled; controllers that size their own rectangle come first.
        bool componentsKnown = false;
        int groups = 0;              // live layout groups among the controllers
        bool placesSelf = false;     // a live controller sets its position too (an aspect fitter)
        bool mayHaveCanvas = false;  // a canvas is among the components (enabled or not)
        bool mayHaveGroup = false;   // a canvas group is among the components (enabled or not)
        ShortList<ILayoutElement*, 3> elements;
        ShortList<ILayoutElement*, 1> calculators;  // the elements that calculate their input
        ShortList<ILayoutController*, 2> controllers;
        ShortList<ILayoutIgnorer*, 1> ignorers;
        bool queued = false;          // a layout root waiting for the next pass
        bool resyncQueued = false;    // waiting for the next position sync
        std::uint32_t passStamp = 0;  // the layout pass that laid it out last
        // Changed since its last pass, itself or below (every ancestor of a changed rectangle is
        // marked too), or changed in a way that reaches its whole subtree.
        bool changed = false;
        bool subtreeChanged = false;
        // Its size when it was last laid out (never, at first): a rectangle the pass finds at
        // another size is laid out again.
        float laidWidth = std::numeric_limits<float>::quiet_NaN();
        float laidHeight = std::numeric_limits<float>::quiet_NaN();
    };
    LayoutState& layoutState() const { return m_layoutState; }

    Vector2 anchorMin() const { return m_anchorMin; }
    Vector2 anchorMax() const { return m_anchorMax; }
    Vector2 pivot() const { return m_pivot; }
    Vector2 sizeDelta() const { return m_sizeDelta; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 p);
    // The anchored position with the local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 p);

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Hangs the rectangle from one edge of the parent: anchors on that edge, an inset from it and a size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // The rectangle it would have in a parent of the given size (walks of a tree pass sizes down).
    Rect RectIn(Vector2 parentSize) const;
    // The size of the parent's rectangle (the screen for a root, zero under a plain transform).
    Vector2 ParentSize() const;
    // Corners bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Brings the local positions of this rectangle and its descendants in line with the current
    // anchors and parent sizes (after a re-parent or a screen change; setters do it themselves).
    void ForceUpdateRectTransforms();

private:
    void Validate() const;
    void Resync();
    void ResyncChildren();
    void ResyncFromRoot();
    // The same with the parent's rectangle already known, so that a subtree is walked once.
    void ResyncIn(const Rect& parentRect);
    void ResyncChildrenIn(const Rect& ownRect);
    Vector2 AnchorReferenceIn(const Rect& parentRect) const;
    Vector2 ParentRectMin(Vector2* size) const;
    Vector2 AnchorReference() const;
    void WriteLocal(Vector2 xy) const;
    void Changed(Change change) { Notify(this, change); }

    Vector2 m_anchorMin = {0.5f, 0.5f};
    Vector2 m_anchorMax = {0.5f, 0.5f};
    Vector2 m_pivot = {0.5f, 0.5f};
    Vector2 m_sizeDelta = {100, 100};
    // The anchor reference point the local position was last placed from, the parent it was
    // measured in, and the local x/y last written here (to tell a re-parent that kept the local
    // values from one that kept the world position).
    mutable Vector2 m_anchorRef;
    mutable const Transform* m_refParent = nullptr;
    mutable Vector2 m_written;
    mutable bool m_refValid = false;
    mutable LayoutState m_layoutState;
};

}  // namespace Engine
