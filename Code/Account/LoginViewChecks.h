#pragma once

#include <string>

namespace VEDErire::LoginViewChecks {

// The checks and texts the login and registration views share.

// The localized text of a key; the key's own empty text when no language is loaded.
std::string Localized(const std::string& key, bool toUpper = false);
// Without the white space around it.
std::string Trim(const std::string& text);
// The address pattern both views check against.
bool IsValidEmail(const std::string& email);
// More than 7 UTF-16 units.
bool HasEnoughLength(const std::string& password);
// At least one lower-case letter, one upper-case letter and one digit.
bool MatchesPasswordPattern(const std::string& password);

}  // namespace VEDErire::LoginViewChecks
