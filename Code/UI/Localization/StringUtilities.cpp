/*
 * Builds short display strings: filled templates, amounts with a currency sign, waiting times and
 * text without accents. The localized ones go through Localized to the manager that ZUVManager
 * holds, and GetTimeRemainingMessage joins the hour and minute helpers before FormatPlaceholders
 * puts the result into its template. The functions keep no state of their own.
 */
#include "Code/UI/Localization/StringUtilities.h"

#include <cstdint>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Text/NumberFormat.h"
#include "Engine/Text/Unicode.h"

namespace VEDErire {
namespace {

using Engine::Text::Unicode;

LocalizationManager* Texts() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetLocalizationManager() : nullptr;
}

// Before a manager exists the key stands in for its text, so callers get a string to build on
// either way.
std::string Localized(const std::string& key) {
    LocalizationManager* texts = Texts();
    return texts ? texts->GetLocalizedText(key, false) : key;
}

}  // namespace

std::string StringUtilities::FormatPlaceholders(std::string format, const std::vector<std::string>& values) {
    // One pass, so a value that itself holds "{1}" is written as it is.
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size();) {
        const std::size_t close = format[i] == '{' ? format.find('}', i + 1) : std::string::npos;
        // Accepts one to three characters between the braces: "{}" is too short, and "{1234}" has
        // its closing brace five places on. What fails here or below is copied character by
        // character, so "{0} of {2}" with the single value "5" gives "5 of {2}".
        if (close != std::string::npos && close > i + 1 && close - i <= 4) {
            std::size_t index = 0;
            bool digits = true;
            for (std::size_t k = i + 1; k < close; ++k) {
                digits = digits && format[k] >= '0' && format[k] <= '9';
                // A non-digit can make this a meaningless number, even a wrapped one, but digits
                // is then false and index goes unused.
                index = index * 10 + static_cast<std::size_t>(format[k] - '0');
            }
            if (digits && index < values.size()) {
                out += values[index];
                i = close + 1;
                continue;
            }
        }
        out += format[i++];
    }
    return out;
}

std::string StringUtilities::ChangeToDollar(std::string_view currency) {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    if (config && config->platformCurrency == ConfigAppData::ISO_DOLLAR &&
        currency == ConfigAppData::ISO_EURO)
        return ConfigAppData::ISO_DOLLAR;
    return std::string(currency);
}

std::string StringUtilities::ChangeDiacritics(std::string_view value) {
    std::u32string kept;
    // FormD splits "é" into "e" and a combining accent, which the category test drops. A letter
    // with no such decomposition, such as "ø", stays. FormC then rejoins whatever else was split.
    for (char32_t c : Unicode::CodePoints(Unicode::Normalize(value, Engine::Text::NormalizationForm::FormD)))
        if (Unicode::GetUnicodeCategory(c) != Engine::Text::UnicodeCategory::NonSpacingMark)
            kept.push_back(c);
    return Unicode::Normalize(Unicode::FromCodePoints(kept), Engine::Text::NormalizationForm::FormC);
}

std::string StringUtilities::AddStarSymbol(std::string_view value) {
    return std::string(value) + "<color=#FF6FB2> " + STAR_SIGN + "</color>";
}

std::string StringUtilities::AddSymbolWithColor(std::string_view value, std::string_view currency,
                                                std::string_view color) {
    // Stays empty for a currency other than the two handled here when there is no manager or
    // symbol table; the value and the space after it are still written.
    std::string sign;
    if (currency == "GG") {
        sign = GG_SIGN;
    } else if (currency == "ST") {
        sign = STAR_SIGN;
    } else if (LocalizationManager* texts = Texts(); texts && texts->currencySymbols) {
        sign = texts->currencySymbols->GetSymbol(currency, true);
    }
    return "<color=#" + std::string(color) + ">" + std::string(value) + " " + sign + "</color>";
}

std::string StringUtilities::GetTimeRemainingMessage(const std::string& keyMessage, int32_t minutesToReset) {
    std::string time;
    // Below an hour, zero included, only minutes are named. 120 has no remainder and gives hours
    // alone; 125 gives 125 / 60 = 2 hours and 125 % 60 = 5 minutes.
    if (minutesToReset <= 59)
        time = GetCorrectTextMinutes(minutesToReset);
    else if (minutesToReset % 60 == 0)
        time = GetCorrectTextHours(minutesToReset / 60);
    else
        time = GetCorrectTextHours(minutesToReset / 60) + " " + Localized("#AND_DAILYREWARD") + " " +
               GetCorrectTextMinutes(minutesToReset % 60);
    return StringUtilities::FormatPlaceholders(Localized(keyMessage), {time});
}

std::string StringUtilities::GetCorrectTextHours(int32_t hours) {
    return std::to_string(hours) + " " + Localized(hours < 2 ? "#HOUR" : "#HOURS");
}

std::string StringUtilities::GetCorrectTextMinutes(int32_t minutes) {
    return std::to_string(minutes) + " " + Localized(minutes < 2 ? "#MINUTE" : "#MINUTES");
}

std::string StringUtilities::GetDollarString(float value) {
    return "$" + Engine::Text::NumberFormat::Format(value, "{0}");
}

std::string StringUtilities::GetDollarString(std::string_view value) {
    return "$" + std::string(value);
}

}  // namespace VEDErire
