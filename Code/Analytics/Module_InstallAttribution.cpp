#include "Code/Analytics/Module_InstallAttribution.h"

#include "Code/Analytics/InstallAttributionTracker.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire {

void Module_InstallAttribution::SetEnviroment(ENVIRONMENT environment, BUILD_TYPE) {
    InstallAttributionTracker* tracker = gameObject()->GetComponent<InstallAttributionTracker>();
    if (!tracker) return;
    tracker->DevKey = settings.DevKey;
    tracker->isDebugMode = settings.isDebugMode;
    if (environment == ENVIRONMENT::PRODUCTION) {
        tracker->AppIdIOS = settings.AppIdIOS;
        tracker->StartRoutine(tracker->InitAttributionRoutine());
    } else {
        tracker->AppIdIOS = settings.AppIdIOS_beta;
    }
}

Engine::Template Module_InstallAttribution::MakeTemplate() {
    return Engine::Template("Module_InstallAttribution", [](Engine::GameObject& root) {
        root.AddComponent<InstallAttributionTracker>();
        root.AddComponent<Module_InstallAttribution>();
    });
}

}  // namespace VEDErire
