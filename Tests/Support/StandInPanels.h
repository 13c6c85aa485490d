#pragma once

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"

namespace Tests {

// The desktop's stand-in panels for the phone's sheets, found by their title.
inline Engine::GameObject* PanelTitled(const std::string& title) {
    return Engine::GameObject::Find("StandIn " + title);
}

// A panel's button by its name (its label), hidden ones too; null when there is none.
inline Engine::Button* ButtonNamed(Engine::GameObject* panel, const std::string& name) {
    if (!panel) return nullptr;
    for (Engine::Button* button : panel->GetComponentsInChildren<Engine::Button>(true))
        if (button->gameObject()->name() == name) return button;
    return nullptr;
}

}  // namespace Tests
