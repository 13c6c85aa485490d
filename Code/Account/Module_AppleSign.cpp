/*
 * Connects the launcher's environment call to the Apple sign-in: SetEnviroment finds the manager
 * on the same object and wakes it, and Update pumps it from then on.
 */
#include "Code/Account/Module_AppleSign.h"

#include "Code/Account/AppleManager.h"
#include "Code/Core/Log.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire {

void Module_AppleSign::SetEnviroment(ENVIRONMENT, BUILD_TYPE) {
    Log::Show("SET ENVIRONMENT MODULE APPLE SIGN");
    appleSignManager = gameObject()->GetComponent<AppleManager>();
    if (AppleManager* manager = appleSignManager.Get()) manager->AwakeApple();
}

void Module_AppleSign::Update() {
    // Before SetEnviroment has stored a manager, a frame does nothing here.
    if (AppleManager* manager = appleSignManager.Get()) manager->UpdateApple();
}

Engine::Template Module_AppleSign::MakeTemplate() {
    return Engine::Template("Module_AppleSign", [](Engine::GameObject& root) {
        root.AddComponent<AppleManager>();
        root.AddComponent<Module_AppleSign>();
    });
}

}  // namespace VEDErire
