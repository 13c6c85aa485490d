/*
 * Turns amounts, times, card numbers, account data and language identifiers into the text forms
 * that the UI and the server use. Numbers are formatted in a culture which, unless the caller
 * names one, follows the player's language as read from the ZUVManager at each call. The K/M/B
 * conversions first build a text and then pass it through GetLocalizedKMBNumber, while the
 * NumberLocalized family formats directly. The time functions share ParseTime, which logs
 * unreadable input, and they then return an empty text or zeros.
 */
#include "Code/UI/Localization/Converters.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/ServerUserData.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Text/DateText.h"
#include "Engine/Text/NumberFormat.h"

namespace VEDErire {
namespace {

using Engine::SystemLanguage;
using Engine::Text::NumberFormat;

// In the order of the engine's enumeration, up to Chinese Traditional.
constexpr std::array<const char*, static_cast<std::size_t>(SystemLanguage::ChineseTraditional) + 1>
    ISO_FORMS = {
        "af_ZA", "ar_SA", "eu_ES", "be_BY", "bg_BG", "ca_ES", "zh_CN", "cs_CZ", "da_DK", "nl_NL", "en_GB",
        "et_EE", "fo_FO", "fi_FI", "fr_FR", "de_DE", "el_GR", "he_IL", "hu_HU", "is_IS", "id_ID", "it_IT",
        "ja_JP", "ko_KR", "lv_LV", "lt_LT", "nn_NO", "pl_PL", "pt_PT", "ro_RO", "ru_RU", "sh_CS", "sk_SK",
        "sl_SI", "es_ES", "sv_SE", "th_TH", "tr_TR", "uk_UA", "vi_VN", "zh_CN", "zh_CN",
};

constexpr const char* WHOLE = "{00:0}";
constexpr const char* ONE_DECIMAL = "{00:0.0}";
// WHOLE is applied to values that are already whole, while ROUNDED gets raw quotients and leaves
// the rounding to the formatter.
constexpr const char* ROUNDED = "{0:0}";
constexpr const char* TWO_DECIMALS = "{0:0.00}";

// A size of 0 means the amount is too small to abbreviate; callers test size > 0 to choose their
// branch.
struct Unit {
    double size = 0;
    const char* suffix = "";
};

// Checks the largest unit first, with inclusive limits: 1000 is already "K", 999.99 has no unit.
// Negative values match nothing, so a caller that wants them abbreviated must pass the magnitude.
Unit UnitOf(double value) {
    if (value >= 1e9) return {1e9, "B"};
    if (value >= 1e6) return {1e6, "M"};
    if (value >= 1e3) return {1e3, "K"};
    return {};
}

// Floored to one decimal; kept as the single-precision value the amounts are.
float FlooredTenths(double num, double unit) {
    // Flooring keeps an amount from reading higher than it is: 1999 over 1000 gives 19.99, floored
    // to 19, hence 1.9 and not 2.0.
    return static_cast<float>(std::floor(num * 10 / unit)) * 0.1f;
}

// "^-?[0-9]\d*(\.\d+)?$"
bool IsPlainDecimal(std::string_view text) {
    // Accepts "-12" and "3.50" but rejects "1.", ".5", "1,5" and "1.5K". This also keeps out forms
    // such as "1e5" or "inf", which std::from_chars would parse.
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    // Moves i past a run of digits and tells whether there was at least one, so the same check
    // serves both sides of the point.
    auto digits = [&] {
        std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i > start;
    };
    if (!digits()) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    ++i;
    return digits() && i == text.size();
}

// Empty when the manager or its data is missing, which GetCultureInfo then treats as English.
std::string PlayerLanguage() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    return data ? data->GetPlayerData().language : std::string();
}

// The operation name goes into the log so that a bad date can be traced to the conversion that
// received it.
std::optional<Engine::DateTime> ParseTime(std::string_view time, const char* operation) {
    std::optional<Engine::DateTime> parsed = Engine::Text::ParseDateTime(time);
    if (!parsed)
        Log::Show(std::string("Converters.") + operation + ": '" + std::string(time) + "' is not a date",
                  Log::LogType::ERROR);
    return parsed;
}

std::string Part(int64_t value, std::string_view unit) {
    return std::to_string(value) + std::string(unit);
}

}  // namespace

// ---------------------------------------------------------------- abbreviations

std::string Converters::ConvertToKMB(double num, bool withDecimals) {
    // Amounts from 1000 up are floored, to tenths or to whole units: 1999 becomes 1.9 or 1 before
    // the "K". Below that, and for negatives, the amount stays unabbreviated, with two decimals
    // only if they are wanted and it has a fraction.
    const Unit unit = UnitOf(num);
    std::string text;
    if (unit.size > 0 && withDecimals) {
        const float v = FlooredTenths(num, unit.size);
        text = NumberFormat::Format(v, GetCorrectFormat(v)) + unit.suffix;
    } else if (unit.size > 0) {
        text = NumberFormat::Format(std::floor(num / unit.size), WHOLE) + unit.suffix;
    } else if (withDecimals && num != std::trunc(num)) {
        text = NumberFormat::Format(num, "n2");
    } else {
        text = NumberFormat::Format(std::floor(num), "n0");
    }
    return GetLocalizedKMBNumber(text);
}

// Differs from the double overload in that the decimal is always written: 2000 with decimals takes
// the one-decimal format, where the double version drops the zero. Negative amounts match no unit
// here either.
std::string Converters::ConvertToKMB(int32_t num, bool withDecimals) {
    Unit unit;
    if (num > 999'999'999)
        unit = {1e9, "B"};
    else if (num > 999'999)
        unit = {1e6, "M"};
    else if (num >= 1'000)
        unit = {1e3, "K"};
    std::string text;
    // In double: ten times a large amount does not fit an int.
    if (unit.size > 0 && withDecimals)
        text = NumberFormat::Format(FlooredTenths(num, unit.size), ONE_DECIMAL) + unit.suffix;
    else if (unit.size > 0)
        text = NumberFormat::Format(static_cast<int64_t>(num / static_cast<int64_t>(unit.size)), WHOLE) +
               unit.suffix;
    else
        text = NumberFormat::Format(num, withDecimals ? "n2" : "n0");
    return GetLocalizedKMBNumber(text);
}

std::string Converters::ConvertToKMBTransaction(double num, bool withDecimals) {
    // The unit comes from the magnitude and the quotient from the signed amount, so debits are
    // abbreviated too: -1500 picks "K" and is formatted from -1.5. Unlike ConvertToKMB, the
    // quotient is rounded by the formatter, not floored.
    const Unit unit = UnitOf(std::fabs(num));
    std::string text;
    if (unit.size > 0)
        text = NumberFormat::Format(num / unit.size, withDecimals ? TWO_DECIMALS : ROUNDED) + unit.suffix;
    else if (withDecimals)
        text = NumberFormat::Format(num, "n2");
    else
        text = NumberFormat::Format(std::floor(num), "n0");
    return GetLocalizedKMBNumber(text);
}

// A plain number is parsed and formatted again in the player's culture, where a zero fraction
// disappears: "12.00" parses to 12 and is written without decimals. A text with a suffix can't be
// parsed this way and goes on to the replacement below.
std::string Converters::GetLocalizedKMBNumber(std::string_view kmbNumber) {
    const std::string culture = GetCultureInfo();
    if (IsPlainDecimal(kmbNumber)) {
        double value = 0;
        auto [end, error] = std::from_chars(kmbNumber.data(), kmbNumber.data() + kmbNumber.size(), value);
        if (error == std::errc() && end == kmbNumber.data() + kmbNumber.size())
            return NumberLocalizedAutodecimals(value, culture);
    }
    std::string text(kmbNumber);
    // Only the English culture has commas turned into points, so "1,9K" becomes "1.9K"; for the
    // Spanish culture the text stays as it came.
    if (culture == ENGLISH_CULTURE)
        for (char& c : text)
            if (c == ',') c = '.';
    return text;
}

std::string Converters::GetCorrectFormat(float value) {
    return HasDecimalPart(value) ? ONE_DECIMAL : WHOLE;
}

// ---------------------------------------------------------------- cultures and numbers

std::string Converters::GetCultureInfo() {
    // Any other language, including an empty one, gets the English culture.
    const std::string language = PlayerLanguage();
    // French players read their numbers the Spanish way.
    return language == "es" || language == "fr" ? SPANISH_CULTURE : ENGLISH_CULTURE;
}

// An empty argument stands for the player's own culture; anything else is passed through
// unchecked.
std::string Converters::CheckCultureInfo(std::string_view cultureInfo) {
    return cultureInfo.empty() ? GetCultureInfo() : std::string(cultureInfo);
}

namespace {
// Accepts names written with an underscore or a hyphen and hands the formatter the hyphenated
// form, so "es_ES" becomes "es-ES".
std::string Culture(std::string_view cultureInfo) {
    std::string culture = Converters::CheckCultureInfo(cultureInfo);
    for (char& c : culture)
        if (c == '_') c = '-';
    return culture;
}
}  // namespace

// Despite its name, decimalDigits is the format itself, such as "n0" or "n2", not a count of
// digits. The four overloads exist so that each number type reaches the formatter unconverted.
std::string Converters::NumberLocalized(int32_t x, std::string_view decimalDigits,
                                        std::string_view cultureInfo) {
    return NumberFormat::Format(x, decimalDigits, Culture(cultureInfo));
}
std::string Converters::NumberLocalized(int64_t x, std::string_view decimalDigits,
                                        std::string_view cultureInfo) {
    return NumberFormat::Format(x, decimalDigits, Culture(cultureInfo));
}
std::string Converters::NumberLocalized(float x, std::string_view decimalDigits,
                                        std::string_view cultureInfo) {
    return NumberFormat::Format(x, decimalDigits, Culture(cultureInfo));
}
std::string Converters::NumberLocalized(double x, std::string_view decimalDigits,
                                        std::string_view cultureInfo) {
    return NumberFormat::Format(x, decimalDigits, Culture(cultureInfo));
}

// Picks two decimals or none, never one: 3.5 uses "n2" and 3 uses "n0". The integer overloads have
// no fraction to look for and always use "n0".
std::string Converters::NumberLocalizedAutodecimals(float amount, std::string_view cultureInfo) {
    return NumberLocalized(amount, HasDecimalPart(amount) ? "n2" : "n0", cultureInfo);
}
std::string Converters::NumberLocalizedAutodecimals(double amount, std::string_view cultureInfo) {
    return NumberLocalized(amount, amount != std::trunc(amount) ? "n2" : "n0", cultureInfo);
}
std::string Converters::NumberLocalizedAutodecimals(int32_t amount, std::string_view cultureInfo) {
    return NumberLocalized(amount, "n0", cultureInfo);
}
std::string Converters::NumberLocalizedAutodecimals(int64_t amount, std::string_view cultureInfo) {
    return NumberLocalized(amount, "n0", cultureInfo);
}

bool Converters::HasDecimalPart(float value) {
    return value != std::trunc(value);
}

// ---------------------------------------------------------------- times

std::string Converters::DateTimeToLocalizedText(std::string_view time, std::string_view dayText,
                                                std::string_view hourText, std::string_view minutesText,
                                                std::string_view secondsText) {
    std::optional<Engine::DateTime> parsed = ParseTime(time, "DateTimeToLocalizedText");
    if (!parsed) return {};
    // Both times are taken in UTC, so the player's time zone does not affect the difference.
    const int64_t ticks = Engine::DateTime::UtcNow().ticks - parsed->ToUniversalTime().ticks;
    // The absolute value makes a past and a future time read alike.
    const int64_t s = std::llabs(ticks / Engine::DateTime::TICKS_PER_SECOND);
    const int64_t m = s / 60;
    // Holds at most two parts, largest first, and skips zero days, hours and minutes. A gap of
    // 93784 seconds (1 day, 2 hours, 3 minutes, 4 seconds) gives only the day and hour parts,
    // while 1 day and 3 minutes gives those two.
    std::vector<std::string> parts;
    if (m > 1439) parts.push_back(Part(m / 1440, dayText));
    if ((m / 60) % 24 != 0) parts.push_back(Part((m / 60) % 24, hourText));
    if (m % 60 != 0 && parts.size() <= 1) parts.push_back(Part(m % 60, minutesText));
    // Seconds are added even when they are 0, so the result is never empty for a valid time: a gap
    // of 60 seconds gives 1 minute and 0 seconds.
    if (parts.size() <= 1) parts.push_back(Part(s - 60 * m, secondsText));
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
    return text;
}

std::string Converters::DateTimeUntilLocalized(std::string_view time, std::string_view hour,
                                               std::string_view minutes) {
    std::optional<Engine::DateTime> parsed = ParseTime(time, "DateTimeUntilLocalized");
    if (!parsed) return {};
    // Wall-clock to wall-clock, as the two local times read.
    const int64_t span = parsed->ticks - Engine::DateTime::Now().ticks;
    const int64_t h = span / Engine::DateTime::TICKS_PER_HOUR % 24;
    const int64_t m = span / Engine::DateTime::TICKS_PER_MINUTE % 60;
    if (h >= 1 && m >= 1)
        return std::to_string(h) + " " + std::string(hour) + " " + std::to_string(m) + " " +
               std::string(minutes);
    // When the hour part is 0, minutes stand alone: 45 minutes ahead with the unit "min" reads "45
    // min".
    if (h == 0) return std::to_string(m) + " " + std::string(minutes);
    return {};
}

std::array<int32_t, 4> Converters::DateTimeStripped(std::string_view time) {
    std::optional<Engine::DateTime> parsed = ParseTime(time, "DateTimeStripped");
    // An unreadable time gives the same four zeros as the present moment, so callers can't tell
    // the two apart from the result.
    if (!parsed) return {0, 0, 0, 0};
    // Measures elapsed time, so a past moment gives positive parts and a future one negative
    // parts, since C++ division and remainder keep the sign. A moment 93784 seconds ago gives {1,
    // 2, 3, 4}: days, hours, minutes, seconds.
    const int64_t span = Engine::DateTime::Now().ticks - parsed->ticks;
    const int64_t seconds = span / Engine::DateTime::TICKS_PER_SECOND;
    return {static_cast<int32_t>(seconds / 86400),
            static_cast<int32_t>(span / Engine::DateTime::TICKS_PER_HOUR % 24),
            static_cast<int32_t>(span / Engine::DateTime::TICKS_PER_MINUTE % 60),
            static_cast<int32_t>(seconds % 60)};
}

// ---------------------------------------------------------------- cards and accounts

std::string Converters::CheckCard(std::string_view cardNumber) {
    // Each brand is a set of leading digits and a length; the first that fits wins, so an
    // electron number is never taken for a visa one.
    struct Brand {
        const char* name;
        // The views point at string literals, which live as long as the program, so the static
        // table can hold them.
        std::vector<std::string_view> prefixes;
        std::size_t minLength, maxLength;
    };
    // Built once, on the first call. A minimum of 0 with a maximum of npos means that any length
    // fits. Order matters: a 16-digit number starting with 4026 also fits visa's "4", so electron
    // has to be tried first.
    static const std::vector<Brand> BRANDS = {
        {"electron", {"4026", "417500", "4405", "4508", "4844", "4913", "4917"}, 0, std::string_view::npos},
        {"maestro",
         {"5018", "5020", "5038", "5612", "5893", "6304", "6759", "6761", "6762", "6763", "0604", "6390"},
         0,
         std::string_view::npos},
        {"visa", {"4"}, 16, 16},
        {"mastercard", {"51", "52", "53", "54", "55"}, 16, 16},
        {"amex", {"34", "37"}, 15, 15},
    };
    // Spaces and dashes make a number unknown, so callers must strip separators first. An empty
    // text passes this loop but matches no prefix, and ends up unknown as well.
    for (char c : cardNumber)
        if (c < '0' || c > '9') return "UNKNOWN";
    for (const Brand& brand : BRANDS) {
        if (cardNumber.size() < brand.minLength || cardNumber.size() > brand.maxLength) continue;
        for (std::string_view prefix : brand.prefixes)
            // At least one digit after the prefix.
            if (cardNumber.size() > prefix.size() && cardNumber.starts_with(prefix)) return brand.name;
    }
    return "UNKNOWN";
}

std::string Converters::FromPlayerDataToServer(const PlayerData& pd, std::string_view clientID,
                                               std::string_view password) {
    ServerUserData user;
    user.ClientId = clientID;
    // The email serves as the account's user name; the nickname travels separately, as a user
    // attribute.
    user.Username = pd.email;
    user.Password = password;
    user.UserAttributes.push_back({"nickname", pd.nickname});
    // The writer escapes quotes, backslashes and control characters of every text.
    return Engine::Json::ToJson(user);
}

// ---------------------------------------------------------------- languages

std::string Converters::FromSystemLanguageToISO(SystemLanguage language) {
    // The enumeration value indexes the table directly, so entries must stay in enumeration order.
    // Values past the end get DEFAULT_ISO, and so do negative ones, which become very large as
    // unsigned.
    const auto index = static_cast<std::size_t>(language);
    return index < ISO_FORMS.size() ? ISO_FORMS[index] : DEFAULT_ISO;
}

std::string Converters::FromISOToLanguageCode(std::string_view iso) {
    // Without an underscore, find returns npos and substr keeps the whole text: "pt_PT" gives "pt"
    // and "en" stays "en".
    return std::string(iso.substr(0, iso.find('_')));
}

}  // namespace VEDErire
