#pragma once

#include <string>
#include <vector>

#include "Code/Core/VedErireSettings.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

// An integration module: created by the launcher under the manager once it is initialised, and
// told the environment and build type at once.
class IModule {
public:
    virtual ~IModule() = default;
    virtual void SetEnviroment(ENVIRONMENT environment, BUILD_TYPE type) = 0;
};

// The ordered module templates the launcher creates.
struct SO_ThirdPartyTrackers {
    std::vector<Engine::Template> modules;
};

// A module that only reports the environment it was given.
class ModuleExample : public Engine::Behaviour, public IModule {
public:
    void SetEnviroment(ENVIRONMENT environment, BUILD_TYPE type) override;
};

// The video-encoding module is the recording rig's builder, RecordScreen::RecordScreenVideo.

}  // namespace VEDErire
