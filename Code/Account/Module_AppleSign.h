#pragma once

#include "Code/Core/IModule.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

class AppleManager;

// Wakes the Apple sign-in once the launcher has created it, then pumps it every frame.
class Module_AppleSign : public Engine::Behaviour, public IModule {
public:
    void SetEnviroment(ENVIRONMENT environment, BUILD_TYPE type) override;
    void Update() override;

    Engine::Ref<AppleManager> appleSignManager;

    // The module with its manager, as the launcher's module list holds it.
    static Engine::Template MakeTemplate();
};

}  // namespace VEDErire
