#include "Engine/UI/UISystem.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CutoutMask.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Mask.h"

namespace Engine {

void RunLayoutPass(RectTransform* root, bool full);  // Layout.cpp
void InstallLayoutListener(bool on);                 // Layout.cpp

namespace {
UISystem* g_running = nullptr;

// Where a base lies inside a component of one dynamic type: the same for every component of that
// type, so the dynamic casts (which compare type names) run once per type, not per component.
struct BaseOffset {
    static constexpr std::ptrdiff_t NONE = PTRDIFF_MIN;
    std::ptrdiff_t offset = NONE;

    template <class To>
    static BaseOffset Of(Component* c) {
        BaseOffset b;
        if (To* to = dynamic_cast<To*>(c))
            b.offset = reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(c);
        return b;
    }
    template <class To>
    To* From(Component* c) const {
        return offset == NONE ? nullptr : reinterpret_cast<To*>(reinterpret_cast<char*>(c) + offset);
    }
};

struct TypeCasts {
    BaseOffset canvas, group, graphic, filter, element, controller, ignorer;
    bool selfController = false;
};

const TypeCasts& CastsOf(Component* c) {
    // Keyed by the type's own record: a type seen through two records only gets two entries.
    thread_local std::unordered_map<const std::type_info*, TypeCasts> byType;
    // The few types of a frame's walks are found again in a small table before the map; the map's
    // entries never move, so the table can point at them.
    struct Recent {
        const std::type_info* type = nullptr;
        const TypeCasts* casts = nullptr;
    };
    thread_local std::array<Recent, 64> recent;
    const std::type_info* type = &typeid(*c);
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % recent.size()];
    if (slot.type == type) return *slot.casts;
    auto it = byType.find(type);
    if (it != byType.end()) {
        slot = {type, &it->second};
        return it->second;
    }
    TypeCasts casts;
    casts.canvas = BaseOffset::Of<Canvas>(c);
    casts.group = BaseOffset::Of<CanvasGroup>(c);
    casts.graphic = BaseOffset::Of<Graphic>(c);
    casts.filter = BaseOffset::Of<ICanvasRaycastFilter>(c);
    casts.element = BaseOffset::Of<ILayoutElement>(c);
    casts.controller = BaseOffset::Of<ILayoutController>(c);
    casts.ignorer = BaseOffset::Of<ILayoutIgnorer>(c);
    casts.selfController = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
    return byType.emplace(type, casts).first->second;
}
}  // namespace

UISystem::UISystem() {
    m_systemId = Application::Current().AddSystem(Application::Phase::Draw, [this] { Update(); });
    g_running = this;
    InstallLayoutListener(true);
}

UISystem::~UISystem() {
    if (g_running == this) {
        InstallLayoutListener(false);
        g_running = nullptr;
    }
    if (Application::Exists()) Application::Current().RemoveSystem(m_systemId);
}

UISystem* UISystem::Running() {
    return g_running;
}

UISystem& UISystem::Get() {
    return Application::Current().Service<UISystem>();
}

UISystem* UISystem::Find() {
    return Application::Exists() ? Application::Current().FindService<UISystem>() : nullptr;
}

namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    for (auto& r : list)
        if (r.Get() == item) return;
    list.emplace_back(item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
}

template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (auto& r : list)
        if (T* t = r.Get(); t && t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

}  // namespace

namespace {

// Whether a canvas of the list lies on an object strictly below this one.
bool AnyBelow(const std::vector<Ref<Canvas>>& list, const GameObject* above) {
    for (const Ref<Canvas>& r : list) {
        const Canvas* c = r.Get();
        if (!c) continue;
        for (const GameObject* go = c->gameObject()->ParentObject(); go; go = go->ParentObject())
            if (go == above) return true;
    }
    return false;
}

}  // namespace

void UISystem::Register(Canvas* canvas) {
    const std::size_t had = m_canvases.size();
    AddOnce(m_canvases, canvas);
    // The roots worked out last still hold but for this canvas, or are worked out afresh anyway.
    if (m_canvases.size() == had || m_rootsStale || World::Current().reparents() != m_rootsReparents) return;
    // A canvas above roots makes them its own; else the roots keep, with it at their end when it
    // is one, as it is at the end of the canvases.
    if (AnyBelow(m_roots, canvas->gameObject())) {
        m_rootsStale = true;
    } else if (canvas->isRootCanvas()) {
        m_roots.emplace_back(canvas);
    }
}
void UISystem::Unregister(Canvas* canvas) {
    RemoveItem(m_canvases, canvas);
    if (m_rootsStale || World::Current().reparents() != m_rootsReparents) return;
    // Canvases under one that was not a root keep a canvas above them; those under a root that
    // goes may become roots.
    const auto it = std::find_if(m_roots.begin(), m_roots.end(),
                                 [canvas](const Ref<Canvas>& r) { return r.Get() == canvas; });
    if (it == m_roots.end()) return;
    if (AnyBelow(m_canvases, canvas->gameObject()))
        m_rootsStale = true;
    else
        m_roots.erase(it);
}
void UISystem::Register(GraphicRaycaster* raycaster) {
    AddOnce(m_raycasters, raycaster);
}
void UISystem::Unregister(GraphicRaycaster* raycaster) {
    RemoveItem(m_raycasters, raycaster);
}
void UISystem::StartFade(Graphic* graphic) {
    AddOnce(m_fading, graphic);
}

std::vector<Canvas*> UISystem::canvases() const {
    return Live(m_canvases);
}

std::vector<Canvas*> UISystem::rootCanvases() const {
    // Which canvas is under which changes only when canvases come and go (switched on or off,
    // made or destroyed) or objects change parents.
    const std::uint64_t reparents = World::Current().reparents();
    if (m_rootsStale || reparents != m_rootsReparents) {
        m_roots.clear();
        for (Canvas* c : Live(m_canvases))
            if (c->isRootCanvas()) m_roots.emplace_back(c);
        m_rootsStale = false;
        m_rootsReparents = reparents;
    }
    return Live(m_roots);
}

std::vector<GraphicRaycaster*> UISystem::raycasters() const {
    return Live(m_raycasters);
}

EventSystem* UISystem::eventSystem() const {
    return m_eventSystem.Get();
}

void UISystem::SetEventSystem(EventSystem* system) {
    m_eventSystem = system;
}

Component* UISystem::focusedInput() const {
    return m_focusedInput.Get();
}

void UISystem::SetFocusedInput(Component* field) {
    m_focusedInput = field;
}

UISystem::ComponentInfo UISystem::Classify(Component* c) {
    ComponentInfo info;
    info.behaviour = c->AsBehaviour();
    const TypeCasts& casts = CastsOf(c);
    info.canvas = casts.canvas.From<Canvas>(c);
    info.group = casts.group.From<CanvasGroup>(c);
    info.graphic = casts.graphic.From<Graphic>(c);
    info.filter = casts.filter.From<ICanvasRaycastFilter>(c);
    info.element = casts.element.From<ILayoutElement>(c);
    info.controller = casts.controller.From<ILayoutController>(c);
    info.ignorer = casts.ignorer.From<ILayoutIgnorer>(c);
    info.selfController = casts.selfController;
    return info;
}

Canvas* UISystem::NearestCanvas(const GameObject* go) {
    for (; go; go = go->ParentObject()) {
        // Most rectangles carry no canvas, which their layout record tells without a lookup.
        if (const Transform* t = go->transform();
            t->IsRect() && !LayoutComponentsOf(static_cast<const RectTransform*>(t)).mayHaveCanvas)
            continue;
        for (const auto& c : go->components()) {
            if (c->IsGone()) continue;
            if (Canvas* canvas = CastsOf(c.get()).canvas.From<Canvas>(c.get()); canvas && canvas->enabled())
                return canvas;
        }
    }
    return nullptr;
}

bool UISystem::FirstReport(const std::string& key) {
    return m_reported.insert(key).second;
}

void UISystem::Update() {
    // The layout's setters move the rectangles they change (and their children) themselves.
    SyncTransforms();
    RunLayout();
    AdvanceFades();
}

void UISystem::QueueLayoutRoot(RectTransform* root) {
    auto& st = root->layoutState();
    if (st.queued) return;
    st.queued = true;
    m_layoutQueue.emplace_back(root);
}

void UISystem::QueueResync(RectTransform* rect) {
    auto& st = rect->layoutState();
    if (st.resyncQueued) return;
    st.resyncQueued = true;
    m_resyncQueue.emplace_back(rect);
}

void UISystem::SyncTransforms() {
    std::vector<Canvas*> roots = rootCanvases();
    for (Canvas* c : roots) c->FitRootToScreen();
    if (m_resyncQueue.empty()) return;
    // Setters keep positions in line themselves; what is queued is new, re-parented or moved by
    // hand. A root canvas's tree is brought in line through rectangles only, as a whole walk did.
    std::vector<Ref<RectTransform>> queued;
    queued.swap(m_resyncQueue);
    std::vector<Ref<RectTransform>> run;
    for (auto& ref : queued) {
        RectTransform* rt = ref.Get();
        if (!rt) continue;
        bool under = false;
        for (RectTransform* t = rt;;) {
            if (t != rt && t->layoutState().resyncQueued) break;  // synced with that one
            const GameObject* go = t->gameObject();
            if (std::any_of(roots.begin(), roots.end(), [go](Canvas* c) { return c->gameObject() == go; })) {
                under = true;
                break;
            }
            Transform* p = t->parent();
            if (!p || !p->IsRect()) break;
            t = static_cast<RectTransform*>(p);
        }
        if (under) run.push_back(ref);
    }
    for (auto& ref : queued)
        if (RectTransform* rt = ref.Get()) rt->layoutState().resyncQueued = false;
    for (auto& ref : run)
        if (RectTransform* rt = ref.Get()) rt->ForceUpdateRectTransforms();
}

bool UISystem::LaysOut(RectTransform* root) {
    if (!root->gameObject()->activeInHierarchy()) return false;
    // The root canvas above: the top-most enabled canvas on the way up.
    const GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    for (const GameObject* go = root->gameObject(); go; go = go->ParentObject())
        for (const auto& c : go->components()) {
            if (c->IsGone()) continue;
            if (Canvas* found = Classify(c.get()).canvas; found && found->enabled()) {
                canvasObject = go;
                canvas = found;
                break;
            }
        }
    if (!canvas || !canvas->isActiveAndEnabled()) return false;
    // Reached from it through rectangles only, and not inside another queued root.
    for (const RectTransform* t = root; t->gameObject() != canvasObject;) {
        Transform* p = t->parent();
        if (!p->IsRect()) return false;
        t = static_cast<const RectTransform*>(p);
        if (t->layoutState().queued) return false;
    }
    return true;
}

void UISystem::RunLayout() {
    ++m_layoutPasses;
    if (m_layoutQueue.empty()) return;
    std::vector<Ref<RectTransform>> queued;
    queued.swap(m_layoutQueue);
    std::vector<Ref<RectTransform>> run;
    for (auto& ref : queued)
        if (RectTransform* rt = ref.Get(); rt && LaysOut(rt)) run.push_back(ref);
    // Cleared before the passes, so that what they move queues its root again.
    for (auto& ref : queued)
        if (RectTransform* rt = ref.Get()) rt->layoutState().queued = false;
    for (auto& ref : run)
        if (RectTransform* rt = ref.Get()) RunLayoutPass(rt, false);
}

std::vector<UIDrawItem> UISystem::DrawList() {
    SyncTransforms();
    struct Layer {
        Canvas* canvas;
        int order;
        int rootIndex;
    };
    auto roots = AllRootObjects();
    std::vector<Layer> layers;
    for (Canvas* c : canvases()) {
        if (!c->isRootCanvas() && !c->overrideSorting()) continue;
        const GameObject* root = c->gameObject();
        while (root->ParentObject()) root = root->ParentObject();
        int index = static_cast<int>(std::find(roots.begin(), roots.end(), root) - roots.begin());
        layers.push_back({c, c->sortingOrder(), index});
    }
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.order != b.order ? a.order < b.order : a.rootIndex < b.rootIndex;
    });
    std::vector<UIDrawItem> out;
    for (const Layer& layer : layers) {
        int depth = 0;
        std::vector<Rect> masks;
        auto visit = [&](auto&& self, GameObject* go, bool start) -> void {
            if (!go->activeInHierarchy()) return;
            if (!start)
                if (Canvas* c = go->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) return;
            if (Graphic* g = go->GetComponent<Graphic>(); g && g->enabled()) {
                // A cut-out's window follows its target up to the moment it is drawn.
                if (auto* cutout = dynamic_cast<CutoutMask*>(g)) cutout->Refit();
                g->SetDepth(depth);
                UIDrawItem item;
                item.graphic = g;
                item.layer = layer.canvas;
                item.sortingOrder = layer.order;
                item.depth = depth++;
                item.screenRect = g->screenRect();
                item.clipped = g->GetClipRect(&item.clipRect);
                item.color = g->drawColor();
                if (g->DrawsOnlyOutsideMasks()) item.outsideOf = masks;
                if (auto* mask = go->GetComponent<Mask>(); mask && mask->MaskEnabled())
                    masks.push_back(item.screenRect);
                out.push_back(std::move(item));
            }
            Transform* t = go->transform();
            for (int i = 0; i < t->childCount(); ++i) self(self, t->GetChild(i)->gameObject(), false);
        };
        visit(visit, layer.canvas->gameObject(), true);
    }
    return out;
}

void UISystem::AdvanceFades() {
    float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    std::vector<Ref<Graphic>> fading = std::move(m_fading);
    m_fading.clear();
    for (auto& ref : fading)
        if (Graphic* g = ref.Get(); g && g->AdvanceFade(scaled, unscaled)) m_fading.push_back(ref);
}

}  // namespace Engine
