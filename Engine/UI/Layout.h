#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"

namespace Engine {

// An element that reports sizes to the layout: min, preferred and flexible per axis. The input is
// calculated children first, horizontal before vertical; a negative value means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // Among an object's elements the highest priority wins; the toolkit's own report 0.
    virtual int layoutPriority() const { return 0; }
};

// Something that sets rectangles from the layout input, parents before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// Controls its own rectangle (fitters); runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};
// Controls its children's rectangles (layout groups).
class ILayoutGroup : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

// Integer insets of a layout group.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

// Where a layout group places children that do not fill it.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The layout sizes of an object, combined over its layout elements as the layout sees them.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
    // Min, preferred and flexible size on one axis at once.
    static void GetSizes(const RectTransform* rect, int axis, float* min, float* preferred, float* flexible);
    // The value of the highest-priority elements (the largest among equals), or the default.
    static float GetLayoutProperty(const RectTransform* rect, float (*property)(const ILayoutElement&),
                                   float defaultValue);
};

// Runs the layout: now for one subtree, or in the frame's pass for what changed.
//
// Every change to a layout input queues a layout root: the rectangles' setters, activation,
// re-parenting, sibling order, children coming and going, layout components enabled or disabled
// and their properties; each marks the changed rectangle and its ancestors. The frame's pass (and
// Canvas::ForceUpdateCanvases) lays out the queued roots under the root canvases: in each, the
// marked rectangles, their ancestors, and whatever those resize on the way down (rectangles that
// only move are not laid out again), which gives what laying out the whole subtree would give. A
// pass that still resized something queues its root again, so a layout that takes more than one
// pass to settle goes on settling frame by frame. Rectangles read between a change and the pass
// show the last pass's layout, as they did when the whole tree was laid out each frame.
class LayoutRebuilder {
public:
    // Calculates and sets the layout of the whole subtree at this rectangle at once.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Queues the layout that this rectangle's layout input feeds: the top-most of the unbroken
    // chain of layout groups above it, or the rectangle itself when it controls a layout.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // The same for a change that reaches every rectangle below this one (its size, its place in
    // the tree, its activation): queued even when the rectangle controls no layout itself.
    static void MarkLayoutSubtreeForRebuild(RectTransform* rect);
    // A layout component was enabled or disabled: its object's layout components are looked at
    // again and its layout queued.
    static void LayoutComponentsChanged(const Component& component);
};

// The rectangle of a component's object, or null under a plain transform.
RectTransform* RectOf(const Component& component);
// The live layout elements, controllers and ignorers of a rectangle's object.
const RectTransform::LayoutState& RefreshLayoutComponents(const RectTransform* rect);
inline const RectTransform::LayoutState& LayoutComponentsOf(const RectTransform* rect) {
    const RectTransform::LayoutState& st = rect->layoutState();
    return st.componentsKnown ? st : RefreshLayoutComponents(rect);
}

// Whether the layout input of a rectangle may have changed since the pass that last calculated it:
// in a pass, true for what the pass lays out (a group asks before it reads a child's sizes again).
bool LayoutInputMayHaveChanged(const RectTransform* rect);

// Stores a layout property and, when it changed on a live component, queues the layout it feeds.
template <class T>
void SetLayoutProperty(const Behaviour& owner, T& field, const T& value) {
    if (field == value) return;
    field = value;
    if (owner.isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(RectOf(owner));
}

}  // namespace Engine
