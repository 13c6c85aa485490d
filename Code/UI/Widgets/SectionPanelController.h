#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace VEDErire {

// Told which of the two panels shows.
class ISectionPanel {
public:
    virtual ~ISectionPanel() = default;
    virtual void SectionChanged(int section) = 0;
};

// Two buttons switching between two panels.
class SectionPanelController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> leftButton;
    Engine::Ref<Engine::Button> rightButton;
    Engine::Ref<Engine::GameObject> leftPanel;
    Engine::Ref<Engine::GameObject> rightPanel;
    // Optional; the switch works without it.
    ISectionPanel* listener = nullptr;

    void Start() override;
    void GoToSecction_0();
    void GoToSecction_1();

private:
    void Show(int section);
};

}  // namespace VEDErire
