#include "Engine/UI/UISystem.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Layout.h"

namespace Engine {

void RunLayoutPass(RectTransform* root);  // Layout.cpp

UISystem::UISystem() {
    m_systemId = Application::Current().AddSystem(Application::Phase::Draw, [this] { Update(); });
}

UISystem::~UISystem() {
    if (Application::Exists()) Application::Current().RemoveSystem(m_systemId);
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

void UISystem::Register(Canvas* canvas) {
    AddOnce(m_canvases, canvas);
}
void UISystem::Unregister(Canvas* canvas) {
    RemoveItem(m_canvases, canvas);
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
    std::vector<Canvas*> out;
    for (Canvas* c : Live(m_canvases))
        if (c->isRootCanvas()) out.push_back(c);
    return out;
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

bool UISystem::FirstReport(const std::string& key) {
    return m_reported.insert(key).second;
}

void UISystem::Update() {
    SyncTransforms();
    RunLayout();
    SyncTransforms();
    AdvanceFades();
}

void UISystem::SyncTransforms() {
    for (Canvas* c : rootCanvases()) {
        c->FitToScreen();
        if (RectTransform* rt = c->rectTransform()) rt->ForceUpdateRectTransforms();
    }
}

void UISystem::RunLayout() {
    ++m_layoutPasses;
    for (Canvas* c : rootCanvases())
        if (RectTransform* rt = c->rectTransform()) RunLayoutPass(rt);
}

void UISystem::AdvanceFades() {
    float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    std::vector<Ref<Graphic>> fading = std::move(m_fading);
    m_fading.clear();
    for (auto& ref : fading)
        if (Graphic* g = ref.Get(); g && g->AdvanceFade(scaled, unscaled)) m_fading.push_back(ref);
}

}  // namespace Engine
