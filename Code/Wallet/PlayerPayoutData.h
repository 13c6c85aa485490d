#pragma once

#include <string>
#include <string_view>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// Payout details are personal data: they travel only in the payout bodies and are never logged.
struct PaypalData {
    std::string paypalEmail;

    bool operator==(const PaypalData&) const = default;

    ZUV_RECORD(PaypalData, paypalEmail)
};

struct BankAccountData {
    std::string name;
    std::string address;
    std::string country;
    std::string zipCode;
    std::string swift;
    std::string bankAccount;

    bool operator==(const BankAccountData&) const = default;

    ZUV_RECORD(BankAccountData, name, address, country, zipCode, swift, bankAccount)
};

// The player's payout details, sent whole with a payout request. The server keeps the bank
// holder's name and address percent-encoded, as the panels send them.
struct PlayerPayoutData {
    static constexpr const char* LAST_TYPE_PAYPAL = "PAYPAL";
    static constexpr const char* LAST_TYPE_BANK_ACCOUNT = "BANK_ACCOUNT";

    std::string IDCardFront;  // identity card pictures, Base64 JPEG
    std::string IDCardBack;
    std::string lastTypeChosen;
    PaypalData paypalData;
    BankAccountData bankAccountData;

    bool operator==(const PlayerPayoutData&) const = default;

    ZUV_RECORD(PlayerPayoutData, IDCardFront, IDCardBack, lastTypeChosen, paypalData, bankAccountData)
};

// RFC 3986 data-string escaping of typed payout text: every UTF-8 byte but letters, digits, "-",
// ".", "_" and "~" becomes "%XX".
std::string EncodePayoutText(std::string_view text);
// The reverse; a "%" not followed by two hexadecimal digits stays as it is.
std::string DecodePayoutText(std::string_view text);

}  // namespace VEDErire
