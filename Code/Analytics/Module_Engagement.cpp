#include "Code/Analytics/Module_Engagement.h"

#include "Code/Analytics/EngagementClient.h"
#include "Code/Core/Log.h"
#include "Code/DevTools/EditorMode.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire {

void Module_Engagement::SetEnviroment(ENVIRONMENT environment, BUILD_TYPE type) {
    if (!settings) return;
    EngagementClient* client = gameObject()->GetComponent<EngagementClient>();
    const EngagementSettings* block =
        type == BUILD_TYPE::NoPayments ? settingsNoPayments.get() : settings.get();
    if (!client || !block) {
        Log::Show("Module_Engagement: no client or no settings for this build; the service stays off",
                  Log::LogType::WARNING);
        return;
    }
    const bool production = environment == ENVIRONMENT::PRODUCTION;
    client->ENGAGEMENT_ACCOUNT_ID =
        production ? block->ENGAGEMENT_ACCOUNT_ID_PRODUCTION : block->ENGAGEMENT_ACCOUNT_ID_TEST;
    client->ENGAGEMENT_ACCOUNT_TOKEN =
        production ? block->ENGAGEMENT_ACCOUNT_TOKEN_PRODUCTION : block->ENGAGEMENT_ACCOUNT_TOKEN_TEST;
    client->ENGAGEMENT_ACCOUNT_REGION =
        production ? block->ENGAGEMENT_ACCOUNT_REGION_PRODUCTION : block->ENGAGEMENT_ACCOUNT_REGION_TEST;
    client->ENGAGEMENT_DEBUG_LEVEL =
        production ? block->ENGAGEMENT_DEBUG_LEVEL_PRODUCTION : block->ENGAGEMENT_DEBUG_LEVEL_TEST;
    client->ENGAGEMENT_ENABLE_PERSONALIZATION = production
                                                    ? block->ENGAGEMENT_ENABLE_PERSONALIZATION_PRODUCTION
                                                    : block->ENGAGEMENT_ENABLE_PERSONALIZATION_TEST;
#if ZUV_DEVELOPER_TOOLS
    // The editor's run configures the client but never talks to the service.
    if (EditorMode::IsOn()) return;
#endif
    client->LaunchEngagement();
    client->StartEngagement();
}

Engine::Template Module_Engagement::MakeTemplate() {
    return Engine::Template("Module_Engagement", [](Engine::GameObject& root) {
        root.AddComponent<EngagementClient>();
        auto* module = root.AddComponent<Module_Engagement>();
        module->settings = std::make_shared<EngagementSettings>(EngagementSettings::LoadFromAssets());
        module->settingsNoPayments = std::make_shared<EngagementSettings>(
            LoadSettingsRecord<EngagementSettings>(NO_PAYMENTS_ASSET_NAME));
    });
}

}  // namespace VEDErire
