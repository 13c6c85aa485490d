/*
 * Picks one text from a list of translations by passing it to the localization manager's outside
 * chooser, reached through the app manager. If either manager is absent, a local search for the
 * English entry takes over, with a last resort supplied by the caller. Both public functions log
 * their deprecation warning before choosing.
 */
#include "Code/Core/Localization.h"

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/OutsideLocationChooser.h"

namespace VEDErire {
namespace {

LocalizationManager* CurrentLocalizationManager() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetLocalizationManager() : nullptr;
}

// The chooser's own fallback, for the time before the app manager has a localization manager.
std::string English(const std::vector<Localization>& localizations, const std::string& otherwise) {
    // The first English entry wins, even when its name is empty.
    for (const Localization& entry : localizations)
        if (entry.lang == LocalizationManager::ENGLISH) return entry.name;
    return otherwise;
}

}  // namespace

std::string Localization::GetText(const std::vector<Localization>& localizations) {
    Log::Show("GetText is deprecated, use [localizationManager.outsideChooser.Get<string>] instead",
              Log::LogType::WARNING);
    LocalizationManager* texts = CurrentLocalizationManager();
    return texts ? texts->OutsideChooser().Get(localizations) : English(localizations, std::string());
}

std::string Localization::GetTextWithFallbackISO(const std::vector<Localization>& localizations) {
    Log::Show(
        "GetTextWithFallbackISO is deprecated, use [localizationManager.outsideChooser.GetForAnalitics] "
        "instead",
        Log::LogType::WARNING);
    LocalizationManager* texts = CurrentLocalizationManager();
    // With no manager, a list lacking English gives "UnKnown" here but an empty string from
    // GetText.
    return texts ? texts->OutsideChooser().GetForAnalitics(localizations) : English(localizations, "UnKnown");
}

}  // namespace VEDErire
