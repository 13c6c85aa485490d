#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"

namespace VEDErire {

// One avatar of the avatar choice: its selection border shows the chosen one.
class AvatarItem : public Engine::Behaviour {
public:
    void SetSelected(bool selected) {
        if (Engine::GameObject* border = m_selectedBorder.Get()) border->SetActive(selected);
    }

    Engine::Ref<Engine::GameObject> m_selectedBorder;
};

}  // namespace VEDErire
