#pragma once

namespace VEDErire::FieldLimits {

// The most characters each kind of field takes: room for any real entry, and a bound on what
// the forms' checks and the server have to read.
constexpr int EMAIL = 254;  // the longest address mail can carry
constexpr int PASSWORD = 128;
constexpr int NAME = 100;  // a first name, a surname, an account holder
constexpr int NICKNAME = 24;
constexpr int SEARCH = 64;
constexpr int PHONE = 32;  // 16 digits with a "+", blanks, dashes and brackets
constexpr int ADDRESS = 200;
constexpr int CITY = 100;
constexpr int COUNTRY = 100;
constexpr int POSTAL_CODE = 16;
constexpr int SWIFT = 16;  // a BIC has 8 or 11 characters, blanks aside
constexpr int IBAN = 42;   // 34 characters in groups of four
constexpr int AMOUNT = 12;
constexpr int CODE = 32;  // a promotion code
constexpr int CONFIRM_WORD = 32;
constexpr int MATCH_ID = 36;
constexpr int MESSAGE = 2000;

}  // namespace VEDErire::FieldLimits
