/*
 * Compares a snapshot of the child list with the last one in every LateUpdate and, when they
 * differ, measures the active children, writes the rectangle's size and then its position.
 * Enabling takes a snapshot without measuring, so it changes no size by itself. A child that
 * merely grows or moves goes unnoticed; AdjustSize has to be called for that.
 */
#include "Code/UI/Utilities/DynamicSizeAdjuster.h"

#include <algorithm>

#include "Code/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/LayoutGroup.h"

namespace VEDErire {

void DynamicSizeAdjuster::Awake() {
    _rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    _verticalLayoutGroup = GetComponent<Engine::VerticalLayoutGroup>();
    _horizontalLayoutGroup = GetComponent<Engine::HorizontalLayoutGroup>();
}

void DynamicSizeAdjuster::OnEnable() {
    m_seen = Children();
}

std::vector<DynamicSizeAdjuster::Child> DynamicSizeAdjuster::Children() const {
    std::vector<Child> out;
    const Engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::GameObject* child = t->GetChild(i)->gameObject();
        out.push_back({child, child->activeSelf()});
    }
    return out;
}

void DynamicSizeAdjuster::LateUpdate() {
    std::vector<Child> now = Children();
    // Objects, their order and their active flags are compared, so a reordering counts as a change
    // too.
    if (now == m_seen) return;
    m_seen = std::move(now);
    AdjustSize();
}

void DynamicSizeAdjuster::AdjustSize() {
    Engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    float width = 0, height = 0;
    int n = 0;
    for (int i = 0; i < rect->childCount(); ++i) {
        auto* child = dynamic_cast<Engine::RectTransform*>(rect->GetChild(i));
        if (!child || !child->gameObject()->activeSelf()) continue;
        ++n;
        // Width is the furthest extent, height a sum: children of 100x40 at x 10 and 80x60 at x 50
        // give 130 by 100.
        width = std::max(width, child->sizeDelta().x + child->anchoredPosition().x);
        height += child->sizeDelta().y;
    }
    // Three active children have two gaps; without the max, no children would give minus one.
    const float gaps = static_cast<float>(std::max(0, n - 1));
    if (Engine::VerticalLayoutGroup* v = _verticalLayoutGroup.Get()) {
        const Engine::RectOffset p = v->padding();
        height += static_cast<float>(p.top + p.bottom) + v->spacing() * gaps;
        width += static_cast<float>(p.left + p.right);
    } else if (Engine::HorizontalLayoutGroup* h = _horizontalLayoutGroup.Get()) {
        const Engine::RectOffset p = h->padding();
        width += static_cast<float>(p.left + p.right) + h->spacing() * gaps;
        height += static_cast<float>(p.top + p.bottom);
    }
    rect->SetSizeDelta({width, height});
    AlignToCenterX();
}

void DynamicSizeAdjuster::AlignToCenterX() {
    Engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    auto* parent = dynamic_cast<Engine::RectTransform*>(rect->parent());
    if (!parent) {
        Log::Show("DynamicSizeAdjuster: '" + gameObject()->name() +
                      "' has no parent with a layout rectangle; it is not centred",
                  Log::LogType::ERROR);
        return;
    }
    const float own = rect->rect().width, outer = parent->rect().width;
    // The sum is half the parent's width: own 200 and outer 500 give 100 + 150 = 250. That is the
    // centre for a rectangle anchored at the parent's left edge with its pivot in the middle.
    rect->SetAnchoredPosition({own * 0.5f + (outer - own) * 0.5f, rect->anchoredPosition().y});
}

}  // namespace VEDErire
