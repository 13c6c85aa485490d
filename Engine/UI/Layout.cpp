#include "Engine/UI/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"

namespace Engine {
namespace {

using Change = RectTransform::Change;

bool Live(Component* c, const UISystem::ComponentInfo& info) {
    if (c->IsGone()) return false;
    return !info.behaviour || info.behaviour->isActiveAndEnabled();
}

// Elements whose layout input is their own properties, with nothing to calculate: the pass skips
// their calls (most elements of a tree are these, and each call reads the object).
bool CalculatesNothing(const Component& c) {
    const std::type_info& type = typeid(c);
    return type == typeid(Text) || type == typeid(Image) || type == typeid(LayoutElement);
}

// One pass over a subtree. A full pass lays out every rectangle of it; the frame's pass lays out
// the rectangles marked as changed with their ancestors, and then whatever the controllers it runs
// resize, down the tree, so that it gives what a full pass would.
struct Pass {
    struct Node {
        RectTransform* rect;
        std::uint32_t firstElement, endElement;
    };
    std::uint32_t stamp = 0;
    bool full = false;
    bool changed = false;    // the pass moved or resized something of its own subtree
    std::vector<Node> path;  // the changed rectangles and their ancestors, in hierarchy order
    std::vector<Node> laid;  // what the horizontal axis laid out, in hierarchy order
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;
};

// Buffers kept from pass to pass (one per nesting level: a controller may force a rebuild).
std::vector<std::unique_ptr<Pass>> g_passes;
std::size_t g_depth = 0;
Pass* g_current = nullptr;
std::uint32_t g_nextStamp = 0;

RectTransform* RectParent(const RectTransform* rt) {
    Transform* p = rt->parent();
    return p && p->IsRect() ? static_cast<RectTransform*>(p) : nullptr;
}

}  // namespace

// The live layout components of a rectangle's object, looked at again only after a component was
// added or a layout component enabled or disabled (they say so from OnEnable and OnDisable).
const RectTransform::LayoutState& RefreshLayoutComponents(const RectTransform* rt) {
    RectTransform::LayoutState& st = rt->layoutState();
    st.elements.clear();
    st.calculators.clear();
    st.controllers.clear();
    st.ignorers.clear();
    st.groups = 0;
    st.placesSelf = false;
    st.mayHaveCanvas = false;
    st.mayHaveGroup = false;
    std::vector<ILayoutController*> groups;  // after the controllers that size their own rectangle
    UISystem& ui = UISystem::Get();
    for (const auto& c : rt->gameObject()->components()) {
        Component* comp = c.get();
        if (comp == rt) continue;
        const auto& info = ui.Classify(comp);
        if (info.canvas) st.mayHaveCanvas = true;
        if (info.group) st.mayHaveGroup = true;
        if (!info.element && !info.controller && !info.ignorer) continue;
        if (!Live(comp, info)) continue;
        if (info.element) {
            st.elements.push_back(info.element);
            if (!CalculatesNothing(*comp)) st.calculators.push_back(info.element);
        }
        if (info.ignorer) st.ignorers.push_back(info.ignorer);
        if (!info.controller) continue;
        if (info.selfController) {
            st.controllers.push_back(info.controller);
            if (dynamic_cast<AspectRatioFitter*>(comp)) st.placesSelf = true;
        } else {
            groups.push_back(info.controller);
        }
    }
    for (ILayoutController* g : groups) st.controllers.push_back(g);
    st.groups = static_cast<int>(groups.size());
    st.componentsKnown = true;
    return st;
}

namespace {

// The top-most of the unbroken chain of layout groups above a rectangle (the rectangle itself
// when its parent is no group): the layout its own layout input feeds.
RectTransform* ChainTop(RectTransform* rt) {
    while (RectTransform* p = RectParent(rt)) {
        if (LayoutComponentsOf(p).groups == 0) break;
        rt = p;
    }
    return rt;
}

void Queue(RectTransform* root) {
    if (UISystem* ui = UISystem::Running()) ui->QueueLayoutRoot(root);
}

// Marks a rectangle and its ancestors for the next pass. An ancestor already marked has its own
// ancestors marked, except above a rectangle that a pass skipped while inactive, which is marked
// again when activated: the walk starts at the parent whatever the rectangle's own mark.
void Mark(RectTransform* rt, bool subtree) {
    auto& st = rt->layoutState();
    st.changed = true;
    if (subtree) st.subtreeChanged = true;
    for (RectTransform* p = RectParent(rt); p; p = RectParent(p)) {
        auto& ps = p->layoutState();
        if (ps.changed) break;
        ps.changed = true;
    }
}

bool InPass(const RectTransform& rt) {
    if (!g_current) return false;
    if (rt.layoutState().passStamp >= g_current->stamp) return true;
    const RectTransform* p = RectParent(&rt);
    return p && p->layoutState().passStamp >= g_current->stamp;
}

// A rectangle moved inside its parent: a group above places it again (and reads its scale), as
// does its own fitter.
void MarkPlacement(RectTransform& rt) {
    bool inGroup = false;
    if (RectTransform* p = RectParent(&rt); p && LayoutComponentsOf(p).groups > 0) inGroup = true;
    bool placesSelf = LayoutComponentsOf(&rt).placesSelf;
    if (!inGroup && !placesSelf) return;
    Mark(&rt, false);
    Queue(ChainTop(&rt));
}

void OnRectChanged(RectTransform& rt, Change change) {
    UISystem* ui = UISystem::Running();
    if (!ui) return;
    if (change == Change::Moved || change == Change::Parent) ui->QueueResync(&rt);
    // What a pass resizes in what it lays out is looked at again by the next pass, which confirms
    // it; a place it sets feeds no layout input (the toolkit's controllers set no scale).
    if ((change == Change::Size || change == Change::Placement || change == Change::Moved) && InPass(rt)) {
        g_current->changed = true;
        if (change == Change::Size) Mark(&rt, false);
        return;
    }
    switch (change) {
        case Change::Placement:
        case Change::Moved:
            MarkPlacement(rt);
            break;
        case Change::Size:
            Mark(&rt, false);
            Queue(ChainTop(&rt));
            break;
        case Change::Parent:
        case Change::Active:
            LayoutRebuilder::MarkLayoutSubtreeForRebuild(&rt);
            break;
        case Change::Children:
            LayoutRebuilder::MarkLayoutForRebuild(&rt);
            break;
    }
}

bool LaidOutAt(const RectTransform& rt) {
    const auto& st = rt.layoutState();
    Rect r = rt.rect();
    return r.width == st.laidWidth && r.height == st.laidHeight;
}

RectTransform* ActiveRectChild(const RectTransform* rt, int i) {
    Transform* t = rt->GetChild(i);
    if (!t->IsRect() || !t->gameObject()->activeInHierarchy()) return nullptr;
    return static_cast<RectTransform*>(t);
}

// The pass's own record of a rectangle, with the elements that calculate their input as they
// were when it was reached.
Pass::Node Record(RectTransform* rt, Pass& pass) {
    const auto& st = LayoutComponentsOf(rt);
    rt->layoutState().passStamp = pass.stamp;
    Pass::Node node{rt, static_cast<std::uint32_t>(pass.elements.size()), 0};
    pass.elements.insert(pass.elements.end(), st.calculators.begin(), st.calculators.end());
    node.endElement = static_cast<std::uint32_t>(pass.elements.size());
    return node;
}

// The marked rectangles, their marks taken (what the pass itself changes marks them again).
void CollectPath(RectTransform* rt, bool all, Pass& pass) {
    auto& st = rt->layoutState();
    all = all || st.subtreeChanged;
    st.changed = st.subtreeChanged = false;
    pass.path.push_back(Record(rt, pass));
    int n = rt->childCount();
    for (int i = 0; i < n; ++i) {
        RectTransform* c = ActiveRectChild(rt, i);
        if (!c) continue;
        const auto& cs = c->layoutState();
        // One never laid out (made before the toolkit listened, say) is taken whole.
        if (std::isnan(cs.laidWidth))
            CollectPath(c, true, pass);
        else if (all || cs.changed || cs.subtreeChanged)
            CollectPath(c, all, pass);
    }
}

template <class Call>
void RunControllers(RectTransform* rt, Pass& pass, Call call) {
    const auto& st = LayoutComponentsOf(rt);
    // By index: what a controller calls may add to the list.
    std::size_t first = pass.controllers.size();
    pass.controllers.insert(pass.controllers.end(), st.controllers.begin(), st.controllers.end());
    std::size_t end = pass.controllers.size();
    for (std::size_t i = first; i < end; ++i) call(*pass.controllers[i]);
}

// Parents first: a child is laid out when it is on the path, or when it no longer has the size it
// was laid out at (its parent's controllers or its anchors resized it).
void SetHorizontal(RectTransform* rt, Pass& pass) {
    RunControllers(rt, pass, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    int n = rt->childCount();
    for (int i = 0; i < n; ++i) {
        RectTransform* c = ActiveRectChild(rt, i);
        if (!c) continue;
        if (c->layoutState().passStamp >= pass.stamp) {
            pass.laid.push_back(Record(c, pass));
        } else if (!LaidOutAt(*c)) {
            pass.laid.push_back(Record(c, pass));
        } else {
            continue;
        }
        SetHorizontal(c, pass);
    }
}

void SetVertical(RectTransform* rt, Pass& pass) {
    RunControllers(rt, pass, [](ILayoutController& c) { c.SetLayoutVertical(); });
    auto& st = rt->layoutState();
    Rect r = rt->rect();
    st.laidWidth = r.width;
    st.laidHeight = r.height;
    int n = rt->childCount();
    for (int i = 0; i < n; ++i) {
        RectTransform* c = ActiveRectChild(rt, i);
        if (!c) continue;
        auto& cs = c->layoutState();
        if (cs.passStamp < pass.stamp) {
            if (LaidOutAt(*c)) continue;
            cs.passStamp = pass.stamp;
        }
        SetVertical(c, pass);
    }
}

}  // namespace

void InstallLayoutListener(bool on) {
    RectTransform::SetChangeListener(on ? &OnRectChanged : nullptr);
}

bool LayoutInputMayHaveChanged(const RectTransform* rect) {
    return !g_current || g_current->full || rect->layoutState().passStamp >= g_current->stamp;
}

// The layout of a subtree: input calculated children first, then rectangles set parents first,
// the horizontal axis before the vertical one (heights may depend on widths, as wrapped text's do).
void RunLayoutPass(RectTransform* root, bool full) {
    if (!root || !root->gameObject()->activeInHierarchy()) return;
    if (g_passes.size() <= g_depth) g_passes.push_back(std::make_unique<Pass>());
    Pass& pass = *g_passes[g_depth];
    pass.stamp = ++g_nextStamp;
    pass.full = full;
    pass.changed = false;
    pass.path.clear();
    pass.laid.clear();
    pass.elements.clear();
    pass.controllers.clear();
    // A subtree rebuilt on its own keeps its root marked: a layout above it may read its input.
    bool rootChanged = root->layoutState().changed;
    CollectPath(root, full, pass);
    if (full) root->layoutState().changed = rootChanged;
    // Nested passes (a controller forcing a rebuild) keep their own buffers.
    Pass* outer = g_current;
    ++g_depth;
    g_current = &pass;
    struct Restore {
        Pass* outer;
        ~Restore() {
            --g_depth;
            g_current = outer;
        }
    } restore{outer};
    auto elements = [&pass](const Pass::Node& n) {
        return std::span(pass.elements.data() + n.firstElement, pass.elements.data() + n.endElement);
    };
    // What does not lie on the path has the input it had: nothing it reads changed.
    for (auto it = pass.path.rbegin(); it != pass.path.rend(); ++it)
        for (ILayoutElement* e : elements(*it)) e->CalculateLayoutInputHorizontal();
    pass.laid.push_back(Record(root, pass));
    SetHorizontal(root, pass);
    // Heights may follow the widths just set: everything laid out on that axis calculates again.
    for (auto it = pass.laid.rbegin(); it != pass.laid.rend(); ++it)
        for (ILayoutElement* e : elements(*it)) e->CalculateLayoutInputVertical();
    SetVertical(root, pass);
    // A pass that moved something is confirmed next frame: what it set may feed what it read.
    if (pass.changed) {
        g_current = outer;
        Queue(ChainTop(root));
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) {
        Debug::LogWarning("LayoutRebuilder: no rectangle to rebuild");
        return;
    }
    RunLayoutPass(layoutRoot, true);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    RectTransform* top = ChainTop(rect);
    if (top == rect && LayoutComponentsOf(rect).controllers.empty()) return;
    Mark(rect, false);
    Queue(top);
}

void LayoutRebuilder::MarkLayoutSubtreeForRebuild(RectTransform* rect) {
    if (!rect) return;
    Mark(rect, true);
    Queue(ChainTop(rect));
}

void LayoutRebuilder::LayoutComponentsChanged(const Component& component) {
    RectTransform* rt = RectOf(component);
    if (!rt) return;
    rt->layoutState().componentsKnown = false;
    Mark(rt, false);
    Queue(ChainTop(rt));
}

RectTransform* RectOf(const Component& component) {
    Transform* t = component.transform();
    return t && t->IsRect() ? static_cast<RectTransform*>(t) : nullptr;
}

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, float (*property)(const ILayoutElement&),
                                       float defaultValue) {
    if (!rect) return 0;
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (const ILayoutElement* e : LayoutComponentsOf(rect).elements) {
        int priority = e->layoutPriority();
        if (priority < maxPriority) continue;
        float v = property(*e);
        if (v < 0) continue;
        if (priority > maxPriority) {
            value = v;
            maxPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float* min, float* preferred,
                             float* flexible) {
    *min = *preferred = *flexible = 0;
    if (!rect) return;
    // The same combination as the single-property queries, in one walk.
    struct Best {
        float value = 0;
        int priority = INT_MIN;
        void Consider(int p, float v) {
            if (p < priority || v < 0) return;
            if (p > priority) {
                value = v;
                priority = p;
            } else if (v > value) {
                value = v;
            }
        }
    } mn, pr, fx;
    for (const ILayoutElement* e : LayoutComponentsOf(rect).elements) {
        int p = e->layoutPriority();
        mn.Consider(p, axis == 0 ? e->minWidth() : e->minHeight());
        pr.Consider(p, axis == 0 ? e->preferredWidth() : e->preferredHeight());
        fx.Consider(p, axis == 0 ? e->flexibleWidth() : e->flexibleHeight());
    }
    *min = mn.value;
    *preferred = std::max(mn.value, pr.value);
    *flexible = fx.value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    if (axis == 0)
        return std::max(GetLayoutProperty(
                            rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0),
                        GetLayoutProperty(
                            rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
    return std::max(GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0),
                    GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace Engine
