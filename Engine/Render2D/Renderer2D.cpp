/*
 * Keeps one shared list of the enabled 2D renderers and turns it into draw items in screen pixels.
 * Enabling appends to the list, disabling and destroying take out of it. WorldDrawList picks an
 * orthographic camera, sorts the renderers and has each fill its own item through Describe.
 * DescribeWorldLine fills an item for a polyline from a camera and points, without touching the
 * list.
 */
#include "Engine/Render2D/Renderer2D.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/UISystem.h"

namespace Engine {
namespace {

// Held as references, so that a renderer torn down without its callbacks never dangles here.
std::vector<Ref<Renderer2D>>& Enabled() {
    static std::vector<Ref<Renderer2D>> renderers;
    return renderers;
}

}  // namespace

void Renderer2D::OnEnable() {
    // Forgetting first keeps a renderer in the list once, and enabling it again moves it to the
    // end.
    Forget();
    Enabled().emplace_back(this);
}

void Renderer2D::OnDisable() {
    Forget();
}

void Renderer2D::OnDestroy() {
    Forget();
}

void Renderer2D::Forget() {
    // Also drops references whose renderer is gone, whichever renderer made the call.
    std::erase_if(Enabled(), [this](const Ref<Renderer2D>& r) { return !r || r.Get() == this; });
}

std::vector<Renderer2D*> Renderer2D::enabledRenderers() {
    std::vector<Renderer2D*> out;
    for (const Ref<Renderer2D>& r : Enabled())
        if (r) out.push_back(r.Get());
    return out;
}

Camera* WorldCamera() {
    if (Camera* main = Camera::main(); main && main->orthographic()) return main;
    for (Camera* camera : Camera::allCameras())
        if (camera->orthographic()) return camera;
    return nullptr;
}

std::vector<UIDrawItem> WorldDrawList() {
    std::vector<UIDrawItem> items;
    Camera* camera = WorldCamera();
    if (!camera || Enabled().empty()) return items;
    // By sorting order, then in the order enabled.
    std::vector<std::pair<int, std::size_t>> order;
    // The indexes in `order` point into this copy, so they hold even if the shared list changes
    // during Describe.
    const std::vector<Renderer2D*> renderers = Renderer2D::enabledRenderers();
    order.reserve(renderers.size());
    for (std::size_t i = 0; i < renderers.size(); ++i) order.emplace_back(renderers[i]->sortingOrder(), i);
    // The index breaks ties, so equal orders stay as enabled: orders 1, 0, 1 give indexes 1, 0, 2.
    std::sort(order.begin(), order.end());
    items.reserve(renderers.size());
    for (const auto& [sorting, index] : order) {
        const Renderer2D* r = renderers[index];
        UIDrawItem item;
        if (!r->Describe(*camera, item)) continue;
        item.source = r;
        item.sortingOrder = r->sortingOrder();
        items.push_back(std::move(item));
    }
    return items;
}

bool DescribeWorldLine(const Camera& camera, const std::vector<Vector3>& points, float width, Color color,
                       UIDrawItem& item) {
    if (points.empty() || color.a <= 0) return false;
    const float unitsTall = 2 * camera.orthographicSize();
    // With an orthographic size of 5 on a screen 1000 pixels tall, a unit is 100 pixels.
    const float pixelsPerUnit = unitsTall > 0 ? static_cast<float>(Screen::height()) / unitsTall : 1;
    item.shape = WorldShape::Line;
    item.color = color;
    item.lineWidth = std::max(0.0f, width * pixelsPerUnit);
    item.points.reserve(points.size());
    // FNV-1a over the points: a line whose bounds stay put still redraws when it bends.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    };
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Vector3& p : points) {
        const Vector3 s = camera.WorldToScreenPoint(p);
        // The first point seeds the bounds, which would otherwise stretch to the screen's origin;
        // this needs `item.points` empty on entry.
        if (item.points.empty()) x0 = x1 = s.x, y0 = y1 = s.y;
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
        item.points.push_back({s.x, s.y});
        mix(s.x);
        mix(s.y);
    }
    mix(item.lineWidth);
    item.stamp = h;
    // Half a pixel at least, so a level line or a single point still has a box with area: (10, 20)
    // to (50, 20) at width 4 gives {8, 18, 44, 4}.
    const float half = std::max(0.5f, item.lineWidth / 2);
    item.screenRect = {x0 - half, y0 - half, x1 - x0 + 2 * half, y1 - y0 + 2 * half};
    return true;
}

}  // namespace Engine
