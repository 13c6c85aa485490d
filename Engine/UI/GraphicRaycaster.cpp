/*
 * Finds the graphics under a screen point by walking the whole drawing layer that the raycaster's
 * canvas belongs to. Raycast converts the point for the canvas's camera and starts a Walker at the
 * layer's root; Visit numbers the graphics in draw order and passes candidates to Test, which
 * intersects the point with their rectangles. The hits are then sorted top-most first and appended
 * to the caller's list. While enabled, the raycaster is registered with UISystem.
 */
#include "Engine/UI/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

void GraphicRaycaster::OnEnable() {
    UISystem::Get().Register(this);
}

// Find may return null, in which case there is nothing to unregister from.
void GraphicRaycaster::OnDisable() {
    if (UISystem* ui = UISystem::Find()) ui->Unregister(this);
}

void GraphicRaycaster::OnDestroy() {
    if (UISystem* ui = UISystem::Find()) ui->Unregister(this);
}

Canvas* GraphicRaycaster::canvas() const {
    Canvas* c = GetComponent<Canvas>();
    return c && c->enabled() ? c : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    return c ? c->EffectiveSortingOrder() : 0;
}

// The position of the canvas's top-most ancestor among all root objects. A root that is not in the
// list yields the list's size, placing it after the others.
int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = canvas();
    if (!c) return 0;
    const GameObject* root = c->SortingRoot()->gameObject();
    while (root->ParentObject()) root = root->ParentObject();
    auto roots = AllRootObjects();
    auto it = std::find(roots.begin(), roots.end(), root);
    return static_cast<int>(it - roots.begin());
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Raycast(eventData.position, results);
}

namespace {

struct Walker {
    Vector2 point;
    // The screen point's place in the canvas's world (the point itself on the overlay).
    Vector2 worldPoint;
    const Canvas* own;
    GraphicRaycaster* module;
    bool ignoreReversed;
    int sortingOrder;
    int renderOrder;
    UISystem& ui = UISystem::Get();
    int depth = 0;
    std::vector<RaycastResult> hits;

    // Walks the drawing layer in draw order, carrying the world matrix, the canvas-group verdict
    // and the raycast filters of the ancestors down the tree.
    void Visit(GameObject* go, const Matrix4x4& parentWorld, Vector2 parentSize, bool isStart, bool blocked,
               bool filtered, const Canvas* nearest) {
        if (!go->activeInHierarchy()) return;
        Transform* t = go->transform();
        // The layer's root takes its full world matrix, and descendants multiply their local
        // transform onto the parent's, which avoids climbing the ancestors again for each object.
        Matrix4x4 world =
            isStart ? t->localToWorldMatrix()
                    : parentWorld * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
        Rect rect{};
        if (t->IsRect()) {
            auto* rt = static_cast<RectTransform*>(t);
            rect = isStart ? rt->rect() : rt->RectIn(parentSize);
        }
        Graphic* graphic = nullptr;
        for (const auto& c : go->components()) {
            Component* comp = c.get();
            if (comp == t || comp->IsGone()) continue;
            const auto& info = ui.Classify(comp);
            if (Canvas* canvas = info.canvas) {
                // A disabled canvas is passed over, so graphics below it still count as belonging
                // to the nearest enabled canvas above.
                if (!canvas->enabled()) continue;
                if (!isStart && canvas->overrideSorting()) return;  // a drawing layer of its own
                nearest = canvas;
                continue;
            }
            if (CanvasGroup* group = info.group) {
                if (!group->enabled()) continue;
                // A group that ignores its parents drops their verdict and applies its own: under
                // a parent that lets raycasts through, such a group with blocksRaycasts on makes
                // its graphics hittable again. A filter's rejection has no such reset and holds
                // for the whole subtree.
                blocked = (group->ignoreParentGroups() ? false : blocked) || !group->blocksRaycasts();
                continue;
            }
            if (ICanvasRaycastFilter* filter = info.filter) {
                if (info.behaviour && !info.behaviour->enabled()) continue;
                if (!filtered && !filter->IsRaycastLocationValid(point, nullptr)) filtered = true;
            }
            if (!graphic && info.graphic && info.graphic->enabled()) graphic = info.graphic;
        }
        // Tested after the loop, so groups and filters placed later on the same object count as
        // well. The depth is taken before the checks: graphics of nested canvases and non-targets
        // also use up numbers, which keeps depths in step with the layer's draw order.
        if (graphic) {
            int d = depth++;
            graphic->SetDepth(d);
            if (nearest == own && graphic->raycastTarget() && !blocked && !filtered && t->IsRect())
                Test(*graphic, world, rect, d);
        }
        int n = t->childCount();
        for (int i = 0; i < n; ++i)
            Visit(t->GetChild(i)->gameObject(), world, {rect.width, rect.height}, false, blocked, filtered,
                  nearest);
    }

    void Test(Graphic& g, const Matrix4x4& world, const Rect& rect, int d) {
        // A graphic turned 180 degrees about its y axis has its forward vector pointing to
        // negative z and is skipped here.
        if (ignoreReversed && world.MultiplyVector({0, 0, 1}).z <= 0) return;
        Matrix4x4 inv = world.InverseAffine();
        Vector3 o = inv.MultiplyPoint({worldPoint.x, worldPoint.y, 0});
        Vector3 dir = inv.MultiplyVector({0, 0, 1});
        if (std::fabs(dir.z) < 1e-6f) return;
        // Follows the view ray in local space to the plane z = 0. With o.z = 5 and dir.z = 1 the
        // step is -5. A dir.z near zero means the rectangle is seen edge-on and has no usable
        // crossing, hence the check above.
        Vector3 local = o + dir * (-o.z / dir.z);
        if (!rect.Contains({local.x, local.y})) return;
        if (!g.Raycast(point, nullptr)) return;
        RaycastResult r;
        r.gameObject = g.gameObject();
        r.module = module;
        r.depth = d;
        r.sortingOrder = sortingOrder;
        r.renderOrder = renderOrder;
        r.screenPosition = point;
        r.worldPosition = world.MultiplyPoint(local);
        hits.push_back(r);
    }
};

}  // namespace

// Results are appended and the list is not cleared, so one list can gather the hits of several
// raycasters.
void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !isActiveAndEnabled()) return;
    const Canvas* layer = c->SortingRoot();
    Vector2 worldPoint = screenPoint;
    if (const Camera* camera = c->projectionCamera()) {
        const Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        worldPoint = {world.x, world.y};
    }
    Walker w{screenPoint,           worldPoint,           c, this, ignoreReversedGraphics,
             layer->sortingOrder(), renderOrderPriority()};
    w.Visit(layer->gameObject(), {}, {}, true, false, false, layer);
    std::stable_sort(w.hits.begin(), w.hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    for (auto& h : w.hits) results.push_back(h);
}

}  // namespace Engine
