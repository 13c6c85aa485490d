/*
 * Looks up localized words and writes money amounts through the managers reached from the shared
 * ZUVManager, testing each link of that chain for null, so that a missing manager gives an empty
 * or plainer text.
 */
#include "Code/Lobby/MyGames/CardTexts.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppTextStyles.h"

namespace VEDErire::CardTexts {

std::string Localized(const std::string& key, bool toUpper) {
    ZUVManager* manager = ZUVManager::Instance();
    LocalizationManager* localization = manager ? manager->GetLocalizationManager() : nullptr;
    return localization ? localization->GetLocalizedText(key, toUpper) : std::string();
}

void WriteAmount(Engine::Text* label, float amount, std::string_view currency) {
    if (!label) return;
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    if (AppTextStyles* styles = ui ? ui->AppTextStyles() : nullptr) {
        styles->FormatAndStylingTextPlay(label, amount, currency, false, true, true, false);
        return;
    }
    // Without the lobby's styles the amount still reads, with its currency code.
    label->SetText(Converters::NumberLocalizedAutodecimals(amount) + " " + std::string(currency));
}

float RoundedAsShown(float amount) {
    if (!Converters::HasDecimalPart(amount)) return amount;
    // Scaling by 100 keeps two decimals through the rounding: 3.14159 becomes 314.159, then 314,
    // then 3.14. Halves round away from zero.
    return std::round(amount * 100.0f) / 100.0f;
}

}  // namespace VEDErire::CardTexts
