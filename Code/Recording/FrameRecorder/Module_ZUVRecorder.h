#pragma once

#include "Code/Core/IModule.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

// The frame recorder's integration module: made under the app manager once it is initialised,
// with the recorder, the camera whose image it records and the record-point indicator.
class Module_ZUVRecorder : public Engine::Behaviour, public IModule {
public:
    // The environment and build type do not change what it records.
    void SetEnviroment(ENVIRONMENT, BUILD_TYPE) override {}

    static Engine::Template MakeTemplate();
};

}  // namespace VEDErire
