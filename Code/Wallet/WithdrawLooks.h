#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire::WithdrawLooks {

// The withdrawal screens' placeholder labels, readable on what they stand on: light on the dark
// panels, dark on light buttons; the texts of fields keep their own looks.
inline void ReadableLabels(Engine::GameObject& root, int fontSize) {
    for (Engine::Text* text : root.GetComponentsInChildren<Engine::Text>(true)) {
        bool inField = false;
        const Engine::Image* ground = nullptr;
        for (Engine::Transform* t = text->transform()->parent(); t; t = t->parent()) {
            Engine::GameObject* go = t->gameObject();
            if (go->GetComponent<Engine::InputField>() || go->GetComponent<Engine::Dropdown>())
                inField = true;
            if (!ground) ground = go->GetComponent<Engine::Image>();
        }
        if (inField) continue;
        const Engine::Color c = ground ? ground->color() : Engine::Color{0, 0, 0, 1};
        const bool lightGround = c.r * 0.3f + c.g * 0.6f + c.b * 0.1f > 0.6f;
        text->SetColor(lightGround ? Engine::Color{0.1f, 0.1f, 0.12f, 1}
                                   : Engine::Color{0.95f, 0.95f, 0.97f, 1});
        text->SetFontSize(fontSize);
    }
}

}  // namespace VEDErire::WithdrawLooks
