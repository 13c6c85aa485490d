/*
 * Plain data records for the wallet, missions, prize orders and bonuses, with no logic of their
 * own. Each one lists its fields in ZUV_RECORD for the JSON codec and has a defaulted equality
 * over its members. The two are separate: a new field joins the comparison by itself, but joins
 * the record's field list only when it is added there too.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The wallet's packs and season pass, as the player data reply carries them.
struct SeasonPassData {
    bool active = false;
    bool canceled = false;
    // A float, so it can hold part of a day.
    float daysLeft = 0;
    float price = 0;
    float offerPrice = 0;
    std::string type;
    std::string id;
    float gg = 0;
    float bonus = 0;

    // Floats compare exactly: the smallest difference in price or daysLeft makes two passes
    // unequal.
    bool operator==(const SeasonPassData&) const = default;

    ZUV_RECORD(SeasonPassData, active, canceled, daysLeft, price, offerPrice, type, id, gg, bonus)
};

struct WalletData {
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
        // Both ends are kept as text; nothing here parses them or checks their order.
        std::string start;
        std::string end;
        std::string type;  // "IO" initial offer, "S" special offer, ...
        bool viewed = false;
        bool payableWithBonus = false;

        bool operator==(const Payments&) const = default;

        ZUV_RECORD(Payments, id, name, currency, amount, bonus, real, fake, img, start, end, type, viewed,
                   payableWithBonus)
    };

    // The three lists share one entry type, and nothing here stops an id from appearing in more
    // than one.
    std::vector<Payments> payments;
    std::vector<Payments> paymentsGG;
    std::vector<Payments> offers;
    SeasonPassData seasonPass;
    float winAmount = 0;

    // Lists compare element by element, so the same packs in another order count as a change.
    bool operator==(const WalletData&) const = default;

    ZUV_RECORD(WalletData, payments, paymentsGG, offers, seasonPass, winAmount)
};

// The missions panel's state; the mission entries themselves join with the panel.
struct Missions {
    bool showMissionsBullet = false;
    bool showOfferBullet = false;
    std::string expirationDate;

    bool operator==(const Missions&) const = default;

    ZUV_RECORD(Missions, showMissionsBullet, showOfferBullet, expirationDate)
};

// Held by value in ProductForm, so it has to be defined before it.
struct AddressProductForm {
    std::string street;
    std::string zipCode;
    std::string city;
    std::string country;

    bool operator==(const AddressProductForm&) const = default;

    ZUV_RECORD(AddressProductForm, street, zipCode, city, country)
};

// Postal form of a prize order.
struct ProductForm {
    std::string name;
    std::string lastName;
    AddressProductForm address;
    std::string phone;
    std::string email;

    bool operator==(const ProductForm&) const = default;

    ZUV_RECORD(ProductForm, name, lastName, address, phone, email)
};

// The bonus-cash codes and deposit brackets of the player.
struct BonusData {
    struct Bonus {
        std::string code;
        int32_t bonus = 0;

        bool operator==(const Bonus&) const = default;

        ZUV_RECORD(Bonus, code, bonus)
    };

    // One bracket of the list. The record does not enforce that from is below to, nor say whether
    // the ends belong to the bracket.
    struct Cash {
        int32_t from = 0;
        int32_t to = 0;
        int32_t bonus = 0;

        bool operator==(const Cash&) const = default;

        ZUV_RECORD(Cash, from, to, bonus)
    };

    // Has the same fields as Bonus but is a type of its own, so the two cannot be assigned to or
    // compared with each other.
    struct Codes {
        std::string code;
        int32_t bonus = 0;

        bool operator==(const Codes&) const = default;

        ZUV_RECORD(Codes, code, bonus)
    };

    VEDErire::BonusData::Bonus bonus;
    std::vector<Cash> cash;
    std::vector<Codes> codes;

    bool operator==(const BonusData&) const = default;

    ZUV_RECORD(BonusData, bonus, cash, codes)
};

}  // namespace VEDErire
