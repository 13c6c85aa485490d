#include "Engine/UI/Layout.h"

#include <algorithm>
#include <climits>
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

// One pass's walk of its subtree: the active rectangles in hierarchy order, with the elements that
// calculate their input and the controllers as they were when the pass began.
struct Pass {
    struct Node {
        std::uint32_t firstElement, endElement, firstController, endController;
    };
    std::uint32_t stamp = 0;
    bool changed = false;  // the pass moved or resized something of its own subtree
    std::vector<Node> nodes;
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
    std::vector<ILayoutController*> groups;  // after the controllers that size their own rectangle
    UISystem& ui = UISystem::Get();
    for (const auto& c : rt->gameObject()->components()) {
        Component* comp = c.get();
        if (comp == rt) continue;
        const auto& info = ui.Classify(comp);
        if (info.canvas) st.mayHaveCanvas = true;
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

// A rectangle moved inside its parent: a group above places it again, as does its own fitter.
void MarkPlacement(RectTransform& rt) {
    if (RectTransform* p = RectParent(&rt); p && LayoutComponentsOf(p).groups > 0) Queue(ChainTop(p));
    if (LayoutComponentsOf(&rt).placesSelf) Queue(ChainTop(&rt));
}

void OnRectChanged(RectTransform& rt, Change change) {
    UISystem* ui = UISystem::Running();
    if (!ui) return;
    if (change == Change::Moved || change == Change::Parent) ui->QueueResync(&rt);
    // What a pass sets in its own subtree only tells that the pass has to be confirmed.
    if (g_current && rt.layoutState().passStamp == g_current->stamp &&
        (change == Change::Size || change == Change::Placement || change == Change::Moved)) {
        g_current->changed = true;
        return;
    }
    switch (change) {
        case Change::Placement:
        case Change::Moved:
            MarkPlacement(rt);
            break;
        case Change::Size:
        case Change::Parent:
        case Change::Active:
            LayoutRebuilder::MarkLayoutSubtreeForRebuild(&rt);
            break;
        case Change::Children:
            LayoutRebuilder::MarkLayoutForRebuild(&rt);
            break;
    }
}

void Collect(GameObject* go, Pass& pass) {
    if (!go->activeInHierarchy()) return;
    Transform* t = go->transform();
    if (!t->IsRect()) return;
    auto* rt = static_cast<RectTransform*>(t);
    const auto& st = LayoutComponentsOf(rt);
    rt->layoutState().passStamp = pass.stamp;
    Pass::Node node;
    node.firstElement = static_cast<std::uint32_t>(pass.elements.size());
    pass.elements.insert(pass.elements.end(), st.calculators.begin(), st.calculators.end());
    node.endElement = static_cast<std::uint32_t>(pass.elements.size());
    node.firstController = static_cast<std::uint32_t>(pass.controllers.size());
    pass.controllers.insert(pass.controllers.end(), st.controllers.begin(), st.controllers.end());
    node.endController = static_cast<std::uint32_t>(pass.controllers.size());
    pass.nodes.push_back(node);
    int n = t->childCount();
    for (int i = 0; i < n; ++i) Collect(t->GetChild(i)->gameObject(), pass);
}

}  // namespace

void InstallLayoutListener(bool on) {
    RectTransform::SetChangeListener(on ? &OnRectChanged : nullptr);
}

// The layout of a subtree: input calculated children first, then rectangles set parents first,
// the horizontal axis before the vertical one (heights may depend on widths, as wrapped text's do).
void RunLayoutPass(RectTransform* root) {
    if (!root) return;
    if (g_passes.size() <= g_depth) g_passes.push_back(std::make_unique<Pass>());
    Pass& pass = *g_passes[g_depth];
    pass.stamp = ++g_nextStamp;
    pass.changed = false;
    pass.nodes.clear();
    pass.elements.clear();
    pass.controllers.clear();
    Collect(root->gameObject(), pass);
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
    auto controllers = [&pass](const Pass::Node& n) {
        return std::span(pass.controllers.data() + n.firstController,
                         pass.controllers.data() + n.endController);
    };
    for (auto it = pass.nodes.rbegin(); it != pass.nodes.rend(); ++it)
        for (ILayoutElement* e : elements(*it)) e->CalculateLayoutInputHorizontal();
    for (const auto& n : pass.nodes)
        for (ILayoutController* c : controllers(n)) c->SetLayoutHorizontal();
    for (auto it = pass.nodes.rbegin(); it != pass.nodes.rend(); ++it)
        for (ILayoutElement* e : elements(*it)) e->CalculateLayoutInputVertical();
    for (const auto& n : pass.nodes)
        for (ILayoutController* c : controllers(n)) c->SetLayoutVertical();
    // A pass that moved something is run again next frame: what it set may feed what it read.
    if (pass.changed) {
        g_current = outer;
        LayoutRebuilder::MarkLayoutSubtreeForRebuild(root);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) {
        Debug::LogWarning("LayoutRebuilder: no rectangle to rebuild");
        return;
    }
    RunLayoutPass(layoutRoot);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !UISystem::Running()) return;
    RectTransform* top = ChainTop(rect);
    if (top == rect && LayoutComponentsOf(rect).controllers.empty()) return;
    Queue(top);
}

void LayoutRebuilder::MarkLayoutSubtreeForRebuild(RectTransform* rect) {
    if (!rect || !UISystem::Running()) return;
    Queue(ChainTop(rect));
}

void LayoutRebuilder::LayoutComponentsChanged(const Component& component) {
    RectTransform* rt = RectOf(component);
    if (!rt) return;
    rt->layoutState().componentsKnown = false;
    MarkLayoutSubtreeForRebuild(rt);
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
