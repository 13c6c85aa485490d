#pragma once

#include <memory>

#include "Code/Core/EngagementSettings.h"
#include "Code/Core/IModule.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

// Configures the engagement client on its object from the settings block of the build type and
// environment, then launches and starts it.
class Module_Engagement : public Engine::Behaviour, public IModule {
public:
    static constexpr const char* NO_PAYMENTS_ASSET_NAME = "EngagementSettingsNoPayments";

    void SetEnviroment(ENVIRONMENT environment, BUILD_TYPE type) override;

    std::shared_ptr<EngagementSettings> settings;
    std::shared_ptr<EngagementSettings> settingsNoPayments;

    // The module with its client and both settings assets, as the launcher's module list holds it.
    static Engine::Template MakeTemplate();
};

}  // namespace VEDErire
