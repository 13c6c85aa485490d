#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

// The server's maintenance message, over whatever scene is shown (the app manager makes one from
// its template each time the server reports maintenance). OK closes it; with goExit it also signs
// the player out and leaves the platform UI.
class MaintenancePopup : public Engine::Behaviour {
public:
    static constexpr const char* MAINTENANCE = "#MAINTENANCE";
    static constexpr const char* ACCEPT = "#ACCEPT";

    void Init(bool goExit, const std::string& message);
    // The OK button: the popup goes for good.
    void GoBack();

    bool goExit() const { return _goExit; }

    Engine::Ref<Engine::Text> _header;
    Engine::Ref<Engine::Text> _message;
    Engine::Ref<Engine::Text> _okLabel;
    Engine::Ref<Engine::Button> _okButton;
    bool _goExit = false;
};

}  // namespace VEDErire
