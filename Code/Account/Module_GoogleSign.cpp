/*
 * Passes the configured client id to the Google sign-in component on the same object and then
 * starts it.
 */
#include "Code/Account/Module_GoogleSign.h"

#include "Engine/Core/GameObject.h"

namespace VEDErire {

void Module_Google::SetEnviroment(ENVIRONMENT, BUILD_TYPE) {
    GoogleManager* manager = gameObject()->GetComponent<GoogleManager>();
    if (!manager) return;
    // The id is set before waking, so AwakeGoogle already finds it.
    manager->webClientId = settings.WebClientId;
    manager->AwakeGoogle();
}

Engine::Template Module_Google::MakeTemplate() {
    return Engine::Template("Module_Google", [](Engine::GameObject& root) {
        root.AddComponent<GoogleManager>();
        root.AddComponent<Module_Google>();
    });
}

}  // namespace VEDErire
