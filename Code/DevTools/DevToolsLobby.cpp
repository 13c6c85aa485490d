/*
 * Creates the lobby's developer tools in a fixed order, keeping a debugger that is already
 * registered.
 */
#if ZUV_DEVELOPER_TOOLS

#include "Code/DevTools/DevToolsLobby.h"

#include "Code/DevTools/Debugger.h"
#include "Code/DevTools/SecretMenu.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire::DevTools {

void PlaceInLobby() {
    Engine::Instantiate(SecretMenu::MakeTemplate());
    // Comes before the button, whose Start looks the controller up and hides the button without
    // one.
    if (!DebuggerController::Instance()) Engine::Instantiate(DebuggerController::MakeTemplate());
    Engine::Instantiate(DebuggerButton::MakeTemplate());
}

}  // namespace VEDErire::DevTools

#endif
