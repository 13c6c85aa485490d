#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VEDErire {

// Small text helpers of the lobby: currency codes and signs, waiting times, rich-text icons.
class StringUtilities {
public:
    StringUtilities() = delete;

    // In the app's currency font "@" draws the practice-money coin and "¬" the star.
    static constexpr const char* GG_SIGN = "@";
    static constexpr const char* STAR_SIGN = "\xC2\xAC";

    // The format with "{0}", "{1}", ... filled by the values in order; other text is kept.
    static std::string FormatPlaceholders(std::string format, const std::vector<std::string>& values);
    // "USD" for "EUR" when the platform currency is "USD"; any other code unchanged.
    static std::string ChangeToDollar(std::string_view currency);
    static std::string ValidateString(std::string_view value) { return std::string(value); }
    // Accents and other marks removed: "é" becomes "e".
    static std::string ChangeDiacritics(std::string_view value);
    static std::string AddStarSymbol(std::string_view value);
    // The value and the currency's sign in the colour (an HTML colour without "#").
    static std::string AddSymbolWithColor(std::string_view value, std::string_view currency,
                                          std::string_view color);
    // The localized text of the key with its placeholder filled by the waiting time ("2 hours
    // and 5 minutes").
    static std::string GetTimeRemainingMessage(const std::string& keyMessage, int32_t minutesToReset);
    static std::string GetCorrectTextHours(int32_t hours);
    static std::string GetCorrectTextMinutes(int32_t minutes);
    // "$" and the value, a number as the device's culture writes it.
    static std::string GetDollarString(float value);
    static std::string GetDollarString(std::string_view value);

    static std::string GetGGEmoji() { return SpriteTag("gg"); }
    static std::string GetMoneyEmoji() { return SpriteTag("real"); }
    static std::string GetStarsEmoji() { return SpriteTag("star"); }
    static std::string GetRealCupsEmoji() { return SpriteTag("realCups"); }
    static std::string GetFakeCupsEmoji() { return SpriteTag("ggCups"); }

private:
    static std::string SpriteTag(std::string_view name) {
        return "<sprite name=\"" + std::string(name) + "\">";
    }
};

}  // namespace VEDErire
