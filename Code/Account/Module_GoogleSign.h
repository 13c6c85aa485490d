#pragma once

#include "Code/Account/GoogleManager.h"
#include "Code/Core/IModule.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

// Hands the web client id of its settings to the Google sign-in and wakes it, once the launcher
// has created it.
class Module_Google : public Engine::Behaviour, public IModule {
public:
    void SetEnviroment(ENVIRONMENT environment, BUILD_TYPE type) override;

    GoogleSettings settings = GoogleSettings::LoadFromAssets();

    // The module with its manager, as the launcher's module list holds it.
    static Engine::Template MakeTemplate();
};

}  // namespace VEDErire
