/*
 * Holds what the developer tools share: turning names into environments, leaving one environment
 * for another, and reaching the app's settings and texts through ZUVManager. A switch calls
 * LogOutBeforeSwitch first and ApplyEnvironment after it, so the old session ends while its own
 * environment is still set. Without a manager the lookups give null or the fallback text.
 */
#if ZUV_DEVELOPER_TOOLS

#include "Code/DevTools/DevToolsShared.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/Log.h"

namespace VEDErire::DevTools {

std::optional<ENVIRONMENT> ParseEnvironment(std::string_view name) {
    // Matches the exact spelling of EnvironmentName, case included, and needs the enum to run from
    // 0 without gaps.
    for (int value = 0; value < ENVIRONMENT_COUNT; ++value)
        if (name == EnvironmentName(static_cast<ENVIRONMENT>(value))) return static_cast<ENVIRONMENT>(value);
    return std::nullopt;
}

bool LogOutBeforeSwitch() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (!data || (!data->hasPlayerId() && !data->HasSession())) return false;
    data->LogOut();
    ZuvEvents::ZuvExit();
    return true;
}

bool ApplyEnvironment(SO_VedErireSettings* settings, const std::string& name) {
    const std::optional<ENVIRONMENT> environment = ParseEnvironment(name);
    if (!environment || !settings) {
        Engine::Debug::LogWarning("DevTools: the environment \"" + name + "\" cannot be applied");
        return false;
    }
    settings->Value.Environment = *environment;
    return true;
}

SO_VedErireSettings* AppSettings() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->Settings() : nullptr;
}

std::string Text(const char* key, const char* fallback) {
    ZUVManager* manager = ZUVManager::Instance();
    LocalizationManager* texts = manager ? manager->GetLocalizationManager() : nullptr;
    std::string text = texts ? texts->GetLocalizedText(key) : std::string();
    // A result equal to the key counts as untranslated, so raw keys do not reach the screen.
    return text.empty() || text == key ? std::string(fallback) : text;
}

QaToolsSettings QaSettings() {
    return LoadSettingsRecord<QaToolsSettings>("QaToolsSettings");
}

}  // namespace VEDErire::DevTools

#endif
