/*
 * Feeds the line on the same object with one point for each listed rectangle that still exists, in
 * list order.
 */
#include "Engine/UI/UILineRenderer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace Engine {

void UILineConnector::SetTransforms(std::vector<Ref<RectTransform>> transforms) {
    m_transforms = std::move(transforms);
    Refresh();
}

void UILineConnector::Refresh() {
    auto* line = gameObject()->GetComponent<UILineRenderer>();
    if (!line) return;
    Transform* own = gameObject()->transform();
    std::vector<Vector2> points;
    points.reserve(m_transforms.size());
    for (const Ref<RectTransform>& ref : m_transforms) {
        RectTransform* rt = ref.Get();
        if (!rt) continue;
        const Rect r = rt->rect();
        // Each rectangle has its own local space, so the centre passes through world space into
        // this object's. For x = -30 and width 100 the local centre is at 20.
        const Vector3 world = rt->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
        const Vector3 local = own->InverseTransformPoint(world);
        points.push_back({local.x, local.y});
    }
    line->SetPoints(std::move(points));
}

}  // namespace Engine
