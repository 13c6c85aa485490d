/*
 * Wires a scene's button to a static handler that asks the app manager for the lobby, or logs a
 * warning when there is no manager.
 */
#include "Code/UI/Widgets/PlayZuv.h"

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/UI/Button.h"

namespace VEDErire {

void PlayZuv::Start() {
    Engine::Button* button = playZuvButton.Get();
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add(&PlayZuv::OpenLobby);
}

void PlayZuv::OpenLobby() {
    if (ZUVManager* manager = ZUVManager::Instance())
        manager->ShowZuv();
    else
        Log::Show("PlayZuv: no app manager to open the lobby", Log::LogType::WARNING);
}

}  // namespace VEDErire
