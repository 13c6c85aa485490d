#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Code/Core/Localization.h"
#include "Code/Wallet/PlayerPayoutData.h"
#include "Engine/Codec/JsonRecord.h"

// The wallet's records: packs and season pass, deposit and withdrawal bodies and states, bonus
// codes. The reward records (loyalty, missions, prizes) are in RewardRecords.h.
namespace VEDErire {

struct LocalizedBenefits {
    std::vector<Localization> localizedBenefit;

    bool operator==(const LocalizedBenefits&) const = default;

    ZUV_RECORD(LocalizedBenefits, localizedBenefit)
};

struct SeasonPassBenefits {
    std::vector<LocalizedBenefits> benefits;

    bool operator==(const SeasonPassBenefits&) const = default;

    ZUV_RECORD(SeasonPassBenefits, benefits)
};

struct WalletData;

struct SeasonPassData {
    bool active = false;
    bool canceled = false;
    float daysLeft = 0;
    SeasonPassBenefits seasonPassBenefits;
    float price = 0;
    float offerPrice = 0;
    std::string type;
    std::string id;
    float gg = 0;
    float bonus = 0;

    // The pack that buys the pass: its id and type, in dollars, at the offer price.
    // Defined after WalletData, whose Payments it returns.
    inline auto GetSeasonPayment() const;

    bool operator==(const SeasonPassData&) const = default;

    ZUV_RECORD(SeasonPassData, active, canceled, daysLeft, seasonPassBenefits, price, offerPrice, type, id,
               gg, bonus)
};

// The wallet's packs and season pass, as the player data reply carries them.
struct WalletData {
    static constexpr const char* INITIAL_OFFER = "IO";
    static constexpr const char* SPECIAL_OFFER = "S";
    static constexpr const char* DEFAULT_PAYMENT = "DEFAULT";

    // One purchasable pack or offer.
    struct Payments {
        std::string id;
        std::string name;
        std::string currency;
        float amount = 0;
        float bonus = 0;
        float real = 0;
        float fake = 0;
        std::string img;
        std::string start;
        std::string end;
        std::string type;  // INITIAL_OFFER, SPECIAL_OFFER, ...
        bool viewed = false;
        bool payableWithBonus = false;

        bool operator==(const Payments&) const = default;

        ZUV_RECORD(Payments, id, name, currency, amount, bonus, real, fake, img, start, end, type, viewed,
                   payableWithBonus)
    };

    std::vector<Payments> payments;    // real money
    std::vector<Payments> paymentsGG;  // practice money
    std::vector<Payments> offers;
    SeasonPassData seasonPass;
    float winAmount = 0;

    bool operator==(const WalletData&) const = default;

    ZUV_RECORD(WalletData, payments, paymentsGG, offers, seasonPass, winAmount)
};

inline auto SeasonPassData::GetSeasonPayment() const {
    WalletData::Payments payment;
    payment.id = id;
    payment.type = type;
    payment.currency = "USD";
    payment.amount = offerPrice;
    payment.bonus = bonus;
    return payment;
}

// ---------------------------------------------------------------- deposits

// Card data: it travels only in the deposit body and is never logged.
struct DepositPaymentCard {
    std::string number;
    int32_t expiry_month = 0;
    int32_t expiry_year = 0;
    int32_t cvv = 0;

    bool operator==(const DepositPaymentCard&) const = default;

    ZUV_RECORD(DepositPaymentCard, number, expiry_month, expiry_year, cvv)
};

struct Deposit {
    using PaymentCard = DepositPaymentCard;

    struct Basic {
        std::string type = "DEPOSIT";
        std::string paymentId;
        bool save = false;

        bool operator==(const Basic&) const = default;

        ZUV_RECORD(Basic, type, paymentId, save)
    };

    struct Auth {
        std::string transaction_key;

        bool operator==(const Auth&) const = default;

        ZUV_RECORD(Auth, transaction_key)
    };

    struct Request {
        PaymentCard card;

        bool operator==(const Request&) const = default;

        ZUV_RECORD(Request, card)
    };

    struct Full {
        Deposit::Auth auth;
        Deposit::Request request;

        bool operator==(const Full&) const = default;

        ZUV_RECORD(Full, auth, request)
    };

    Deposit::Basic basic;
    Deposit::Full full;

    bool operator==(const Deposit&) const = default;

    ZUV_RECORD(Deposit, basic, full)
};

// A signed card-payment form, posted to the card gateway at `url`.
struct SignatureCCData {
    struct Item {
        std::string Ds_SignatureVersion;
        std::string Ds_MerchantParameters;
        std::string Ds_Signature;

        bool operator==(const Item&) const = default;

        ZUV_RECORD(Item, Ds_SignatureVersion, Ds_MerchantParameters, Ds_Signature)
    };

    std::string url;
    Item form;

    bool operator==(const SignatureCCData&) const = default;

    ZUV_RECORD(SignatureCCData, url, form)
};

// The same reply as SignatureCCData: true when the stored card has already paid.
struct SignatureCCAuto {
    bool directPayment = false;

    bool operator==(const SignatureCCAuto&) const = default;

    ZUV_RECORD(SignatureCCAuto, directPayment)
};

// ---------------------------------------------------------------- withdrawals

struct Withdraw {
    std::string currency;
    float amount = 0;
    PlayerPayoutData payoutData;

    bool operator==(const Withdraw&) const = default;

    ZUV_RECORD(Withdraw, currency, amount, payoutData)
};

struct WithdrawData {
    static constexpr const char* PAYPAL = "PAYPAL";
    static constexpr const char* BANK_ACCOUNT = "BANK_ACCOUNT";

    struct Pending {
        std::string id;
        double amount = 0;
        double bonus = 0;

        bool operator==(const Pending&) const = default;

        ZUV_RECORD(Pending, id, amount, bonus)
    };

    std::string currency;
    std::string email;
    float balance = 0;
    float bonus = 0;
    float available = 0;
    float minimum = 0;
    float surcharge = 0;
    float surchargeAmount = 0;
    float rate = 0;
    float rateAmount = 0;
    float minReals = 0;
    float numReals = 0;
    int32_t currentMonthItems = 0;
    int32_t maxItemsAllowed = 0;
    WithdrawData::Pending pending;
    std::vector<std::string> payoutMethods;  // PAYPAL, BANK_ACCOUNT
    std::vector<Localization> info;
    PlayerPayoutData playerPayoutsData;

    bool operator==(const WithdrawData&) const = default;

    ZUV_RECORD(WithdrawData, currency, email, balance, bonus, available, minimum, surcharge, surchargeAmount,
               rate, rateAmount, minReals, numReals, currentMonthItems, maxItemsAllowed, pending,
               payoutMethods, info, playerPayoutsData)
};

// ---------------------------------------------------------------- bonus codes

struct BonusData {
    struct Bonus {
        std::string code;
        int32_t bonus = 0;

        bool operator==(const Bonus&) const = default;

        ZUV_RECORD(Bonus, code, bonus)
    };

    struct Cash {
        int32_t from = 0;
        int32_t to = 0;
        int32_t bonus = 0;

        bool operator==(const Cash&) const = default;

        ZUV_RECORD(Cash, from, to, bonus)
    };

    struct Codes {
        std::string code;
        int32_t bonus = 0;

        bool operator==(const Codes&) const = default;

        ZUV_RECORD(Codes, code, bonus)
    };

    BonusData::Bonus bonus;
    std::vector<Cash> cash;
    std::vector<Codes> codes;

    bool operator==(const BonusData&) const = default;

    ZUV_RECORD(BonusData, bonus, cash, codes)
};

}  // namespace VEDErire
