#include "Engine/UI/Layout.h"

#include <algorithm>
#include <climits>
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
    UISystem& ui = UISystem::Get();
    for (const auto& c : rect->gameObject()->components()) {
        Component* comp = c.get();
        const auto& info = ui.Classify(comp);
        ILayoutElement* e = info.element;
        if (!e || !Live(comp, info)) continue;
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
