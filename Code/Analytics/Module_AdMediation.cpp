#include "Code/Analytics/Module_AdMediation.h"

#include "Code/Analytics/AdMediation.h"
#include "Code/Core/Log.h"
#include "Code/Core/VedErireSettings.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire {

AdMediationSettings AdMediationSettings::LoadFromAssets() {
    return LoadSettingsRecord<AdMediationSettings>(ASSET_NAME);
}

void Module_AdMediation::SetEnviroment(ENVIRONMENT, BUILD_TYPE) {
    AdMediation* mediation = GetComponent<AdMediation>();
    if (!mediation) {
        Log::Show("Module_AdMediation: no ad provider on the module's object", Log::LogType::ERROR);
        return;
    }
    mediation->sdkKey = settings.sdkkey;
    mediation->StartMediation();
}

Engine::Template Module_AdMediation::MakeTemplate() {
    return Engine::Template("Module_AdMediation", [](Engine::GameObject& root) {
        root.AddComponent<AdMediation>();
        root.AddComponent<Module_AdMediation>();
    });
}

}  // namespace VEDErire
