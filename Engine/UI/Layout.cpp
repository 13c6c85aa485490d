#include "Engine/UI/Layout.h"

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/UISystem.h"

namespace Engine {
namespace {

bool Live(Component* c, const UISystem::ComponentInfo& info) {
    if (c->IsGone()) return false;
    return !info.behaviour || info.behaviour->isActiveAndEnabled();
}

struct Node {
    RectTransform* rect;
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;  // self controllers first
};

// While a pass runs, the layout elements of each rectangle as it collected them, so that the many
// size queries of the groups do not look at every component again.
const std::unordered_map<const RectTransform*, std::size_t>* g_passIndex = nullptr;
const std::vector<Node>* g_passNodes = nullptr;

void Collect(GameObject* go, std::vector<Node>& out) {
    if (!go->activeInHierarchy()) return;
    Transform* t0 = go->transform();
    if (!t0->IsRect()) return;
    auto* rt = static_cast<RectTransform*>(t0);
    Node node{rt, {}, {}};
    std::vector<ILayoutController*> groups;
    UISystem& ui = UISystem::Get();
    for (const auto& c : go->components()) {
        Component* comp = c.get();
        if (comp == t0) continue;
        const auto& info = ui.Classify(comp);
        if (!info.element && !info.controller) continue;
        if (!Live(comp, info)) continue;
        if (info.element) node.elements.push_back(info.element);
        if (info.controller) (info.selfController ? node.controllers : groups).push_back(info.controller);
    }
    node.controllers.insert(node.controllers.end(), groups.begin(), groups.end());
    out.push_back(std::move(node));
    Transform* t = go->transform();
    int n = t->childCount();
    for (int i = 0; i < n; ++i) Collect(t->GetChild(i)->gameObject(), out);
}

}  // namespace

// The layout of a subtree: input calculated children first, then rectangles set parents first,
// the horizontal axis before the vertical one (heights may depend on widths, as wrapped text's do).
void RunLayoutPass(RectTransform* root) {
    if (!root) return;
    std::vector<Node> nodes;
    Collect(root->gameObject(), nodes);
    std::unordered_map<const RectTransform*, std::size_t> index;
    index.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) index.emplace(nodes[i].rect, i);
    // Nested passes (a controller forcing a rebuild) keep their own tables.
    auto* outerIndex = g_passIndex;
    auto* outerNodes = g_passNodes;
    g_passIndex = &index;
    g_passNodes = &nodes;
    struct Restore {
        decltype(outerIndex) i;
        decltype(outerNodes) n;
        ~Restore() {
            g_passIndex = i;
            g_passNodes = n;
        }
    } restore{outerIndex, outerNodes};
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        for (ILayoutElement* e : it->elements) e->CalculateLayoutInputHorizontal();
    for (Node& n : nodes)
        for (ILayoutController* c : n.controllers) c->SetLayoutHorizontal();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        for (ILayoutElement* e : it->elements) e->CalculateLayoutInputVertical();
    for (Node& n : nodes)
        for (ILayoutController* c : n.controllers) c->SetLayoutVertical();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) {
        Debug::LogWarning("LayoutRebuilder: no rectangle to rebuild");
        return;
    }
    RunLayoutPass(layoutRoot);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* /*rect*/) {}

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, float (*property)(const ILayoutElement&),
                                       float defaultValue) {
    if (!rect) return 0;
    float value = defaultValue;
    int maxPriority = INT_MIN;
    auto consider = [&](const ILayoutElement& e) {
        int priority = e.layoutPriority();
        if (priority < maxPriority) return;
        float v = property(e);
        if (v < 0) return;
        if (priority > maxPriority) {
            value = v;
            maxPriority = priority;
        } else if (v > value) {
            value = v;
        }
    };
    if (g_passIndex) {
        auto it = g_passIndex->find(rect);
        if (it != g_passIndex->end()) {
            for (const ILayoutElement* e : (*g_passNodes)[it->second].elements) consider(*e);
            return value;
        }
    }
    UISystem& ui = UISystem::Get();
    for (const auto& c : rect->gameObject()->components()) {
        Component* comp = c.get();
        const auto& info = ui.Classify(comp);
        ILayoutElement* e = info.element;
        if (!e || !Live(comp, info)) continue;
        consider(*e);
    }
    return value;
}

void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float* min, float* preferred,
                             float* flexible) {
    *min = *preferred = *flexible = 0;
    if (!rect) return;
    const std::vector<ILayoutElement*>* elements = nullptr;
    std::vector<ILayoutElement*> scratch;
    if (g_passIndex) {
        auto it = g_passIndex->find(rect);
        if (it != g_passIndex->end()) elements = &(*g_passNodes)[it->second].elements;
    }
    if (!elements) {
        UISystem& ui = UISystem::Get();
        for (const auto& c : rect->gameObject()->components()) {
            const auto& info = ui.Classify(c.get());
            if (info.element && Live(c.get(), info)) scratch.push_back(info.element);
        }
        elements = &scratch;
    }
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
    for (const ILayoutElement* e : *elements) {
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
