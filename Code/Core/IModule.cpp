/*
 * Logs the owning object's name and its environment through the program's log; the build type is
 * ignored.
 */
#include "Code/Core/IModule.h"

#include "Code/Core/Log.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire {

void ModuleExample::SetEnviroment(ENVIRONMENT environment, BUILD_TYPE) {
    Log::Show("SETTING ENVIRONMENT MODULE " + gameObject()->name() + "----" + EnvironmentName(environment),
              Log::LogType::MESSAGE);
}

}  // namespace VEDErire
