#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

// A small message bubble with its own close control (the information bubbles of cells and prizes).
// It starts hidden; hiding deactivates its own object too, so its owner shows it again.
class Tooltip : public Engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void ShowHideControl();
    void SetMessage(const std::string& value);
    // The close button (the tooltip's own when none is set) hides the bubble.
    void AddListeners();
    void RemoveListeners();

    bool IsShown() const { return _isShow; }

    Engine::Ref<Engine::GameObject> _popup;
    Engine::Ref<Engine::Text> _message;
    Engine::Ref<Engine::Button> _closeButton;

private:
    void SetShown(bool shown);

    bool _isShow = false;
};

}  // namespace VEDErire
