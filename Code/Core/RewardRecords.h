#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Code/Core/Localization.h"
#include "Code/Core/WalletRecords.h"
#include "Engine/Codec/JsonRecord.h"

// The reward records: the daily loyalty reward, the missions panel and the prize market with its
// shipping form.
namespace VEDErire {

// ---------------------------------------------------------------- daily loyalty reward

struct List {
    float real = 0;
    std::string realText;
    int32_t stars = 0;
    std::string starsText;
    int32_t gg = 0;
    std::string ggText;

    bool operator==(const List&) const = default;

    ZUV_RECORD(List, real, realText, stars, starsText, gg, ggText)
};

struct Offer {
    int32_t deposit = 0;
    std::string depositText;
    float real = 0;
    std::string realText;
    int32_t stars = 0;
    std::string starsText;
    int32_t gg = 0;
    std::string ggText;
    std::string currency;

    bool operator==(const Offer&) const = default;

    ZUV_RECORD(Offer, deposit, depositText, real, realText, stars, starsText, gg, ggText, currency)
};

struct Awards {
    std::string image;
    std::string imageGift;
    float quantity = 0;
    std::string quantityText;
    bool collected = false;
    std::string referentialId;
    std::string type;
    VEDErire::List list;
    VEDErire::Offer offer;

    bool operator==(const Awards&) const = default;

    ZUV_RECORD(Awards, image, imageGift, quantity, quantityText, collected, referentialId, type, list, offer)
};

struct LoyaltyData {
    static constexpr const char* AVAILABLE = "available";
    static constexpr const char* AVAILABLE_WITH_VIDEO = "available_with_video";
    static constexpr const char* UNAVAILABLE = "unavailable";

    std::vector<Awards> awards;
    int32_t selected = 0;
    int32_t minutesToResetRoulette = 0;
    std::string rouletteAvailableDate;
    bool isRoulette = false;
    bool available = false;
    bool isAbleToClaim = false;
    std::string availabilityStatus = UNAVAILABLE;
    bool showNoFtdPlayerDailyOffer = false;

    bool operator==(const LoyaltyData&) const = default;

    ZUV_RECORD(LoyaltyData, awards, selected, minutesToResetRoulette, rouletteAvailableDate, isRoulette,
               available, isAbleToClaim, availabilityStatus, showNoFtdPlayerDailyOffer)
};

// ---------------------------------------------------------------- missions

struct MissionData {
    static constexpr const char* OFFER = "OFFER";
    static constexpr const char* BALANCE = "BALANCE";

    std::string type;  // OFFER or BALANCE
    int32_t order = 0;
    std::string imageUrl;
    bool blocked = false;
    bool completed = false;
    bool claimed = false;
    bool isAbleToClaim = false;
    std::vector<Localization> description;
    int32_t currentProgress = 0;
    int32_t totalProgress = 0;
    std::vector<Localization> tooltip;

    bool operator==(const MissionData&) const = default;

    ZUV_RECORD(MissionData, type, order, imageUrl, blocked, completed, claimed, isAbleToClaim, description,
               currentProgress, totalProgress, tooltip)
};

struct Missions {
    std::vector<MissionData> missionsData;
    bool showMissionsBullet = false;
    bool showOfferBullet = false;
    std::string expirationDate;
    std::vector<Localization> title;
    std::vector<Localization> subtitle;

    bool operator==(const Missions&) const = default;

    ZUV_RECORD(Missions, missionsData, showMissionsBullet, showOfferBullet, expirationDate, title, subtitle)
};

struct MissionsRoot {
    Missions missions;

    bool operator==(const MissionsRoot&) const = default;

    ZUV_RECORD(MissionsRoot, missions)
};

// ---------------------------------------------------------------- prize market

struct AddressProductForm {
    std::string street;
    std::string zipCode;
    std::string city;
    std::string country;

    bool operator==(const AddressProductForm&) const = default;

    ZUV_RECORD(AddressProductForm, street, zipCode, city, country)
};

// Postal form of a prize order; personal data, never logged.
struct ProductForm {
    std::string name;
    std::string lastName;
    AddressProductForm address;
    std::string phone;
    std::string email;

    bool operator==(const ProductForm&) const = default;

    ZUV_RECORD(ProductForm, name, lastName, address, phone, email)
};

struct ShippingInfo {
    ProductForm playerShippingInfo;

    bool operator==(const ShippingInfo&) const = default;

    ZUV_RECORD(ShippingInfo, playerShippingInfo)
};

struct ImgUrl {
    std::string status;
    std::string url;

    bool operator==(const ImgUrl&) const = default;

    ZUV_RECORD(ImgUrl, status, url)
};

struct Prize {
    std::string id;
    std::vector<ImgUrl> imgUrls;
    std::vector<Localization> title;
    std::vector<Localization> description;
    double price = 0;
    std::string type;
    std::string status;
    WalletData::Payments payments;
    int32_t tier = 0;

    bool operator==(const Prize&) const = default;

    ZUV_RECORD(Prize, id, imgUrls, title, description, price, type, status, payments, tier)
};

struct Tier {
    int64_t expirationDate = 0;
    std::vector<Prize> marketItems;

    bool operator==(const Tier&) const = default;

    ZUV_RECORD(Tier, expirationDate, marketItems)
};

struct PrizesSectionData {
    double fakeBalance = 0;
    std::vector<Tier> tiers;

    bool operator==(const PrizesSectionData&) const = default;

    ZUV_RECORD(PrizesSectionData, fakeBalance, tiers)
};

// The reply of a purchase.
struct ResponseBuyData {
    static constexpr const char* SUCCESS = "success";

    std::string message;
    double fakeBalance = 0;
    ProductForm shippingInfo;
    // Whether the reply named a balance at all (a failed purchase often does not); not sent.
    bool carriesFakeBalance = false;

    ResponseBuyData() = default;
    ResponseBuyData(std::string message_, double fakeBalance_, ProductForm shippingInfo_)
        : message(std::move(message_)), fakeBalance(fakeBalance_), shippingInfo(std::move(shippingInfo_)) {}

    bool operator==(const ResponseBuyData&) const = default;

    ZUV_RECORD(ResponseBuyData, message, fakeBalance, shippingInfo)
};

// The reply of a claim.
struct ResponseClaimData {
    static constexpr const char* SUCCESS = "success";

    std::string message;
    std::string playerPromoId;
    std::string playerSpecieId;

    ResponseClaimData() = default;
    ResponseClaimData(std::string message_, std::string playerPromoId_, std::string playerSpecieId_)
        : message(std::move(message_)),
          playerPromoId(std::move(playerPromoId_)),
          playerSpecieId(std::move(playerSpecieId_)) {}

    bool operator==(const ResponseClaimData&) const = default;

    ZUV_RECORD(ResponseClaimData, message, playerPromoId, playerSpecieId)
};

// The claim body of a player without an account.
struct UnregisteredClaimData {
    std::string email;
    std::string lang;
    std::string playerSpecieId;

    UnregisteredClaimData() = default;
    UnregisteredClaimData(std::string email_, std::string lang_, std::string playerSpecieId_)
        : email(std::move(email_)), lang(std::move(lang_)), playerSpecieId(std::move(playerSpecieId_)) {}

    bool operator==(const UnregisteredClaimData&) const = default;

    ZUV_RECORD(UnregisteredClaimData, email, lang, playerSpecieId)
};

// The body of a pop-up offer claim: the kind of the offer.
struct ClaimOffer {
    std::string type;

    bool operator==(const ClaimOffer&) const = default;

    ZUV_RECORD(ClaimOffer, type)
};

}  // namespace VEDErire
