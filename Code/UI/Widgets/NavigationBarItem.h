#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

// One page button of the bottom bar: its button, its caption and whether it is the selected page.
class NavigationBarItem : public Engine::Behaviour {
public:
    bool IsActive() const { return m_isActive; }
    // Selected or not; nothing when the state does not change. The selection's growth over
    // animTime comes with the shell's art.
    void SetActive(bool active, float animTime);
    // The caption: the page's name in upper case.
    void Localize();

    Engine::Ref<Engine::Button> ButtonItem;
    Engine::Ref<Engine::Text> caption;
    // The page this button opens ("Layout play").
    std::string pageName;

private:
    bool m_isActive = false;
};

}  // namespace VEDErire
