#pragma once

#include "Code/Analytics/InstallAttributionSettings.h"
#include "Code/Core/IModule.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

// Configures the install-attribution tracker on its object; only production starts the service.
class Module_InstallAttribution : public Engine::Behaviour, public IModule {
public:
    void SetEnviroment(ENVIRONMENT environment, BUILD_TYPE type) override;

    InstallAttributionSettings settings = InstallAttributionSettings::LoadFromAssets();

    static Engine::Template MakeTemplate();
};

}  // namespace VEDErire
