#pragma once

#include <string_view>

namespace VEDErire::TextPatterns {

// The checks the forms run over what a player typed. Each scans the text once, left to right,
// with no backtracking and no recursion, so a text of any length costs its length and no stack.

// An address of dot-separated atoms: "^[-!#$%&'*+/0-9=?A-Z^_a-z{|}~](\.?[-!#$%&'*+/0-9=?A-Z^_a-z{|}~])*
// @[a-zA-Z](-?[a-zA-Z0-9])*(\.[a-zA-Z](-?[a-zA-Z0-9])*)+$" (sign-in, registration, PayPal).
bool IsDotAtomEmail(std::string_view text);
// One "@" between two runs without blanks or "@", the second holding a "." that is neither its
// first nor its last character: "^[^\s@]+@[^\s@]+\.[^\s@]+$" (the support form).
bool IsLooseEmail(std::string_view text);
// "^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$" (the prize's shipping form).
bool IsShippingEmail(std::string_view text);
// "(^\+[0-9]{2}[0-9]{3,14}$)|(^[0-9]{3,14}$)": a "+" and 5 to 16 digits, or 3 to 14 digits.
bool IsPhoneNumber(std::string_view text);
// "^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$": a match id in lower case.
bool IsMatchId(std::string_view text);
// "^[ \t]+$": one or more blanks and tabs, nothing else.
bool IsBlankLine(std::string_view text);

}  // namespace VEDErire::TextPatterns
