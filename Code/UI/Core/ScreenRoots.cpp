/*
 * Creates, looks up and reparents the UI elements that pooled screens live under. CreateStretched
 * and PlaceUnder get the rectangle through Rect and skip the layout when there is none.
 */
#include "Code/UI/Core/ScreenRoots.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace VEDErire::ScreenRoots {

Engine::GameObject* CreateStretched(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    if (Engine::RectTransform* rect = Rect(go)) {
        // With the anchors on the parent's corners, the size is the parent's plus the delta, so a
        // zero delta gives a 1080-wide parent a 1080-wide child.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    return go;
}

Engine::RectTransform* Rect(Engine::GameObject* go) {
    return go ? dynamic_cast<Engine::RectTransform*>(go->transform()) : nullptr;
}

void PlaceUnder(Engine::GameObject* screen, Engine::RectTransform* root) {
    if (!screen) return;
    screen->transform()->SetParent(root, false);
    screen->transform()->SetLocalScale({1, 1, 1});
    if (Engine::RectTransform* rect = Rect(screen)) {
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
}

void MoveUnder(Engine::GameObject* screen, Engine::RectTransform* root) {
    if (screen) screen->transform()->SetParent(root, false);
}

}  // namespace VEDErire::ScreenRoots
