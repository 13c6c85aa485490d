/*
 * Stateless helpers for the login and registration forms: they fetch display texts, strip white
 * space and test addresses and passwords, each from its arguments alone apart from the text
 * lookup, which goes through the application singleton.
 */
#include "Code/Account/LoginViewChecks.h"

#include "Code/Core/TextPatterns.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"

namespace VEDErire::LoginViewChecks {

std::string Localized(const std::string& key, bool toUpper) {
    ZUVManager* app = ZUVManager::Instance();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    return texts ? texts->GetLocalizedText(key, toUpper) : std::string();
}

std::string Trim(const std::string& text) {
    const char* space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(space);
    // Text made only of white space ends here, so the second search below finds a character.
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool IsValidEmail(const std::string& email) {
    return TextPatterns::IsDotAtomEmail(email);
}

bool HasEnoughLength(const std::string& password) {
    // UTF-16 units: one per code point below U+10000, two above (a four-byte UTF-8 sequence).
    std::size_t units = 0;
    for (unsigned char c : password) {
        // Continuation bytes add nothing: C3 A9 counts 1, F0 9F 98 80 counts 2, so four such
        // four-byte characters reach 8 and pass.
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units > 7;
}

bool MatchesPasswordPattern(const std::string& password) {
    bool lower = false, upper = false, digit = false;
    // Only ASCII ranges count; bytes of accented letters satisfy none of the three.
    for (unsigned char c : password) {
        lower = lower || (c >= 'a' && c <= 'z');
        upper = upper || (c >= 'A' && c <= 'Z');
        digit = digit || (c >= '0' && c <= '9');
    }
    return lower && upper && digit;
}

}  // namespace VEDErire::LoginViewChecks
