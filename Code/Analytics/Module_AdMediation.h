#pragma once

#include "Code/Analytics/AdMediationSettings.h"
#include "Code/Core/IModule.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

// Starts the ad provider on its own object with the SDK key of its settings.
class Module_AdMediation : public Engine::Behaviour, public IModule {
public:
    void SetEnviroment(ENVIRONMENT environment, BUILD_TYPE type) override;

    AdMediationSettings settings = AdMediationSettings::LoadFromAssets();

    // The module with its provider, as the launcher's module list holds it.
    static Engine::Template MakeTemplate();
};

}  // namespace VEDErire
