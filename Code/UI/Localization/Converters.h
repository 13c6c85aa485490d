#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Device/Device.h"

namespace VEDErire {

struct PlayerData;

// Amounts, dates, card numbers and language codes turned into the texts the lobby shows. Amounts
// abbreviated with K, M and B are first written in the device's culture and then re-localized
// into the player's number culture ("es-ES" for Spanish and French players, "en-US" otherwise).
class Converters {
public:
    Converters() = delete;

    static constexpr const char* DEFAULT_ISO = "en_GB";
    static constexpr const char* SPANISH_CULTURE = "es-ES";
    static constexpr const char* ENGLISH_CULTURE = "en-US";

    // 1,560 gives 1.5K with decimals (floored to one decimal, never raised) and 1K without.
    // Below 1,000, and every negative number, the number itself.
    static std::string ConvertToKMB(int32_t num, bool withDecimals);
    static std::string ConvertToKMB(double num, bool withDecimals);
    // The signed form for transaction lists: the unit by the absolute value, the quotient rounded
    // to the nearest (two decimals with withDecimals).
    static std::string ConvertToKMBTransaction(double num, bool withDecimals);
    // A plain decimal number ("1234.5") is written in the player's culture; any other text is kept,
    // with every "," turned into "." for the "en-US" culture.
    static std::string GetLocalizedKMBNumber(std::string_view kmbNumber);
    // "{00:0}" for a whole value, else "{00:0.0}".
    static std::string GetCorrectFormat(float value);

    static std::string GetCultureInfo();
    static std::string CheckCultureInfo(std::string_view cultureInfo);
    // x written with the format ("n0", "n2", "{0:0.00}"...) in the culture (empty: the player's).
    static std::string NumberLocalized(int32_t x, std::string_view decimalDigits,
                                       std::string_view cultureInfo = {});
    static std::string NumberLocalized(int64_t x, std::string_view decimalDigits,
                                       std::string_view cultureInfo = {});
    static std::string NumberLocalized(float x, std::string_view decimalDigits,
                                       std::string_view cultureInfo = {});
    static std::string NumberLocalized(double x, std::string_view decimalDigits,
                                       std::string_view cultureInfo = {});
    // "n0" for a whole amount, else "n2".
    static std::string NumberLocalizedAutodecimals(float amount, std::string_view cultureInfo = {});
    static std::string NumberLocalizedAutodecimals(double amount, std::string_view cultureInfo = {});
    static std::string NumberLocalizedAutodecimals(int32_t amount, std::string_view cultureInfo = {});
    static std::string NumberLocalizedAutodecimals(int64_t amount, std::string_view cultureInfo = {});
    static bool HasDecimalPart(float value);

    // The time since `time`, in at most two parts of a number and its unit ("2d 3h", "5m 10s");
    // a time in the future counts the same distance. Empty, with an error line, for a text that is
    // not a date.
    static std::string DateTimeToLocalizedText(std::string_view time, std::string_view dayText,
                                               std::string_view hourText, std::string_view minutesText,
                                               std::string_view secondsText);
    // The time left until `time`: "h hour m minutes", or "m minutes" within the hour; empty
    // otherwise (and for a text that is not a date).
    static std::string DateTimeUntilLocalized(std::string_view time, std::string_view hour,
                                              std::string_view minutes);
    // Days, hours, minutes and seconds since `time`; zeros for a text that is not a date.
    static std::array<int32_t, 4> DateTimeStripped(std::string_view time);

    // "electron", "maestro", "visa", "mastercard", "amex" or "UNKNOWN".
    static std::string CheckCard(std::string_view cardNumber);
    // The JSON of the account for the sign-up service. The player record keeps no password: the
    // caller hands over the one just typed.
    static std::string FromPlayerDataToServer(const PlayerData& pd, std::string_view clientID,
                                              std::string_view password);

    // The ISO form ("es_ES") of a device language; "en_GB" for the undetermined one and every
    // language after Chinese Traditional.
    static std::string FromSystemLanguageToISO(Engine::SystemLanguage language);
    // The part before the first "_" ("es_ES" gives "es"); the whole text when it has none.
    static std::string FromISOToLanguageCode(std::string_view iso);
};

}  // namespace VEDErire
