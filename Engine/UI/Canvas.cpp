/*
 * Sizes root canvases to the screen, works out their scale, and resolves the settings that
 * canvases and groups inherit through the object tree. Canvases register with UISystem while
 * enabled, and a nested canvas finds its root, scale and sorting by walking up through
 * parentCanvas. FitRootToScreen lets an enabled CanvasScaler set the factor before it sizes the
 * rectangle with it. CanvasGroup answers its queries by walking from an object towards the root,
 * and SafeAreaFitter polls the screen to keep its anchors on the safe area. Setters signal a
 * redraw when a drawn value changes.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/UISystem.h"

namespace Engine {
namespace {

bool Live(const Behaviour* b) {
    return b && b->enabled() && b->gameObject()->activeInHierarchy();
}

}  // namespace

// ---------------------------------------------------------------- Canvas

void Canvas::OnEnable() {
    UISystem& ui = UISystem::Get();
    ui.Register(this);
    FitToScreen();
    // It may be a new root of the layout and of the position sync, and it is the canvas of the
    // images below it.
    if (RectTransform* rt = rectTransform()) {
        ui.QueueResync(rt);
        LayoutRebuilder::MarkLayoutSubtreeForRebuild(rt);
    }
}

void Canvas::OnDisable() {
    // Find can return null, in which case there is no registration to remove.
    if (UISystem* ui = UISystem::Find()) ui->Unregister(this);
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutSubtreeForRebuild(rt);
}

void Canvas::OnDestroy() {
    if (UISystem* ui = UISystem::Find()) ui->Unregister(this);
}

Camera* Canvas::worldCamera() const {
    return m_worldCamera.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    if (m_worldCamera.Get() != camera) DrawSignal::BumpAll();
    m_worldCamera = camera;
}

Canvas* Canvas::parentCanvas() const {
    // The search starts at the parent object, since starting at its own would find this canvas
    // again and rootCanvas would never end.
    return UISystem::Get().NearestCanvas(gameObject()->ParentObject());
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

Camera* Canvas::projectionCamera() const {
    const Canvas* root = rootCanvas();
    // The root's mode decides, so a nested canvas's own render mode and camera have no effect
    // here.
    if (root->m_renderMode != RenderMode::WorldSpace) return nullptr;
    Camera* camera = root->worldCamera();
    return camera && camera->orthographic() ? camera : nullptr;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // A nested canvas reports its root's factor; its own stored value is not used while it is
    // nested.
    return root == this ? m_scaleFactor : root->scaleFactor();
}

void Canvas::SetScaleFactor(float scale) {
    // Written as a negation so that NaN is refused too. FitRootToScreen divides by this factor, so
    // it must stay above zero.
    if (!(scale > 0)) {
        Debug::LogWarning("Canvas '" + gameObject()->name() + "': scale factor must be positive");
        return;
    }
    if (scale != m_scaleFactor) DrawSignal::BumpAll();
    m_scaleFactor = scale;
}

void Canvas::SetReferencePixelsPerUnit(float ppu) {
    // The scaler sets this on every fit. Without the early return each fit would mark the whole
    // subtree for layout again.
    if (ppu == m_referencePixelsPerUnit) return;
    m_referencePixelsPerUnit = ppu;
    DrawSignal::BumpAll();
    // The images below size themselves by it.
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutSubtreeForRebuild(rt);
}

const Canvas* Canvas::SortingRoot() const {
    const Canvas* c = this;
    // Climbs until a canvas overrides the sorting or has no parent. If a nested canvas overrides
    // with order 5, a plain canvas inside it also draws with 5, whatever its own order says.
    while (!c->m_overrideSorting) {
        Canvas* p = c->parentCanvas();
        if (!p) break;
        c = p;
    }
    return c;
}

int Canvas::EffectiveSortingOrder() const {
    return SortingRoot()->m_sortingOrder;
}

RectTransform* Canvas::rectTransform() const {
    Transform* t = transform();
    return t && t->IsRect() ? static_cast<RectTransform*>(t) : nullptr;
}

Rect Canvas::pixelRect() const {
    if (isRootCanvas())
        return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return RectTransformUtility::ScreenRect(rectTransform());
}

void Canvas::FitToScreen() {
    if (isRootCanvas()) FitRootToScreen();
}

void Canvas::FitRootToScreen() {
    // A world-space canvas leaves before the scaler is applied, so fitting changes neither its
    // rectangle nor its scale factor.
    if (m_renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Must come before m_scaleFactor is read below, or the rectangle would be sized with the
    // previous factor. A disabled scaler is passed over, which preserves the factor of 1 that its
    // OnDisable sets.
    if (auto* scaler = GetComponent<CanvasScaler>(); Live(scaler)) scaler->Apply(*this);
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float s = m_scaleFactor;
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // Size and scale cancel out: on a 1600 x 1200 screen with factor 2 the rectangle is 800 x 600
    // units, and the local scale of 2 stretches it back over all the pixels.
    rt->SetSizeDelta({w / s, h / s});
    if (rt->localScale() != Vector3{s, s, s}) rt->SetLocalScale({s, s, s});
    if (rt->rotation() != Quaternion::Identity()) rt->SetRotation(Quaternion::Identity());
    Vector3 centre{w / 2, h / 2, 0};
    // The tolerance keeps rounding differences from causing a new position write on every fit.
    if (Vector3::Distance(rt->position(), centre) > 1e-4f) rt->SetPosition(centre);
}

void Canvas::ForceUpdateCanvases() {
    UISystem& ui = UISystem::Get();
    ui.SyncTransforms();
    ui.RunLayout();
}

// ---------------------------------------------------------------- CanvasScaler

void CanvasScaler::OnDisable() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1);
}

float CanvasScaler::ComputeScaleFactor() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor > 0 ? scaleFactor : 1;
        case ScaleMode::ScaleWithScreenSize: {
            if (referenceResolution.x <= 0 || referenceResolution.y <= 0) {
                Debug::LogWarning("CanvasScaler: the reference resolution must be positive");
                return 1;
            }
            // For a reference of 800 x 600 on a 1600 x 600 screen the ratios are 2 and 1. Expand
            // takes 1, so the canvas is never smaller than the reference; Shrink takes 2, so it is
            // never larger.
            float rw = w / referenceResolution.x, rh = h / referenceResolution.y;
            switch (screenMatchMode) {
                case ScreenMatchMode::Expand:
                    return std::min(rw, rh);
                case ScreenMatchMode::Shrink:
                    return std::max(rw, rh);
                case ScreenMatchMode::MatchWidthOrHeight:
                default: {
                    // Blending in log space keeps a half match symmetric between both directions.
                    float t = Mathf::Clamp01(matchWidthOrHeight);
                    // Ratios of 2 and 0.5 at a half match give logs 1 and -1, which average to 0
                    // and a factor of 1; a plain average would give 1.25.
                    float logged = std::log2(rw) * (1 - t) + std::log2(rh) * t;
                    return std::pow(2.f, logged);
                }
            }
        }
        case ScaleMode::ConstantPhysicalSize: {
            // A screen that reports no density uses the fallback: 96 / 72 gives a factor of about
            // 1.33.
            float dpi = Screen::dpi() > 0 ? Screen::dpi() : fallbackScreenDPI;
            return dpi / 72.f;  // in points
        }
    }
    return 1;
}

void CanvasScaler::Handle() {
    auto* canvas = GetComponent<Canvas>();
    // A nested canvas is skipped because its scale comes from the root.
    if (canvas && canvas->isRootCanvas()) Apply(*canvas);
}

void CanvasScaler::Apply(Canvas& canvas) {
    canvas.SetScaleFactor(ComputeScaleFactor());
    canvas.SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

// ---------------------------------------------------------------- CanvasGroup

void CanvasGroup::SetAlpha(float alpha) {
    alpha = Mathf::Clamp01(alpha);
    // Compared after clamping, so setting 1.5 on a group already at 1 causes no redraw.
    if (alpha != m_alpha) DrawSignal::Bump();
    m_alpha = alpha;
}

namespace {

// Calls visit for each enabled group from the object upwards. The walk ends when visit returns
// false, or after a group that ignores its parents, which is itself still visited.
template <class F>
void WalkGroups(const GameObject* go, F&& visit) {
    UISystem& ui = UISystem::Get();
    for (; go; go = go->ParentObject()) {
        // Most rectangles carry no group, which their layout record tells without a lookup.
        if (const Transform* t = go->transform();
            t->IsRect() && !LayoutComponentsOf(static_cast<const RectTransform*>(t)).mayHaveGroup)
            continue;
        for (const auto& c : go->components()) {
            if (c->IsGone()) continue;
            CanvasGroup* g = ui.Classify(c.get()).group;
            // A disabled group counts for nothing, so its ignoreParentGroups does not stop the
            // walk either.
            if (!g || !g->enabled()) continue;
            if (!visit(*g) || g->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float alpha = 1;
    WalkGroups(go, [&](const CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25; an object under no group keeps 1.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    WalkGroups(go, [&](const CanvasGroup& g) {
        if (!g.interactable()) allowed = false;
        // Returning false at the first refusal ends the walk, since no group further up can allow
        // it again.
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* go) {
    bool blocks = true;
    WalkGroups(go, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts()) blocks = false;
        return blocks;
    });
    return blocks;
}

// ---------------------------------------------------------------- SafeAreaFitter

float SafeAreaFitter::topAnchor() {
    Rect a = Screen::safeArea();
    // A safe area from y 100 with height 1800 on a 2000 pixel screen gives 0.95 here and 0.05 for
    // the bottom.
    return (a.y + a.height) / static_cast<float>(Screen::height());
}

float SafeAreaFitter::bottomAnchor() {
    return Screen::safeArea().y / static_cast<float>(Screen::height());
}

void SafeAreaFitter::Update() {
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (Screen::safeArea() != m_lastArea || screen != m_lastScreen) Fit();
}

void SafeAreaFitter::Fit() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) {
        Debug::LogWarning("SafeAreaFitter on '" + gameObject()->name() + "' needs a RectTransform");
        return;
    }
    Rect area = Screen::safeArea();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Remembered for Update's comparison, so the next fit from there waits until the area or the
    // screen size changes.
    m_lastArea = area;
    m_lastScreen = {w, h};
    // The anchors are fractions of the whole screen, so the rectangle matches the safe area when
    // its parent covers the screen. The zero offsets below pin its edges to the anchors.
    rt->SetAnchors({area.x / w, area.y / h}, {area.xMax() / w, area.yMax() / h});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    fitted.Invoke();
}

}  // namespace Engine
