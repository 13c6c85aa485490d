#pragma once

#include <string>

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

// The player's payout details, sent whole with a payout request.
struct PlayerPayoutData {
    static constexpr const char* LAST_TYPE_PAYPAL = "PAYPAL";
    static constexpr const char* LAST_TYPE_BANK_ACCOUNT = "BANK_ACCOUNT";

    std::string lastTypeChosen;
    std::string IDCardFront;  // identity card pictures, Base64 JPEG
    std::string IDCardBack;
    PaypalData paypalData;
    BankAccountData bankAccountData;

    bool operator==(const PlayerPayoutData&) const = default;

    ZUV_RECORD(PlayerPayoutData, lastTypeChosen, IDCardFront, IDCardBack, paypalData, bankAccountData)
};

}  // namespace VEDErire
