// The prize shop of the local back end: the catalogue of "prizes.json" priced in practice money,
// and the purchase that pays for a prize from the practice balance.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "BackEnd/Service/ApiRoutes.h"
#include "BackEnd/Service/InputRules.h"
#include "BackEnd/Store/PlayerStore.h"
#include "Engine/Codec/JsonRecord.h"

namespace BackEnd {
namespace {

constexpr std::string_view MARKET_PREFIX = "market-items/";
constexpr std::string_view PURCHASE_SUFFIX = "/purchase";

struct ShopText {
    std::string lang;
    std::string name;
    ZUV_RECORD(ShopText, lang, name)
};

struct ShopPicture {
    std::string status;
    std::string url;
    ZUV_RECORD(ShopPicture, status, url)
};

// One shape serves both directions: the catalogue is read into it and the shop is sent out of it.
// TO_PURCHASE is the status a prize starts with, and MarketItems puts the player's stored status
// over it.
struct ShopPrize {
    std::string id;
    std::vector<ShopPicture> imgUrls;
    std::vector<ShopText> title;
    std::vector<ShopText> description;
    double price = 0;
    std::string type;
    std::string status = "TO_PURCHASE";
    ZUV_RECORD(ShopPrize, id, imgUrls, title, description, price, type, status)
};

// A tier of the file: its prizes and how many hours each of its offer periods lasts.
struct CatalogueTier {
    int64_t hours = 168;
    std::vector<ShopPrize> marketItems;
    ZUV_RECORD(CatalogueTier, hours, marketItems)
};

struct Catalogue {
    std::vector<CatalogueTier> tiers;
    ZUV_RECORD(Catalogue, tiers)
};

struct ShopTier {
    // Milliseconds left until the tier's current period ends, not a point in time: MarketItems
    // fills it with the period less the part already gone.
    int64_t expirationDate = 0;
    std::vector<ShopPrize> marketItems;
    ZUV_RECORD(ShopTier, expirationDate, marketItems)
};

struct ShopReply {
    double fakeBalance = 0;
    std::vector<ShopTier> tiers;
    ZUV_RECORD(ShopReply, fakeBalance, tiers)
};

struct Address {
    std::string street, zipCode, city, country;
    ZUV_RECORD(Address, street, zipCode, city, country)
};

struct Shipping {
    std::string name, lastName;
    Address address;
    std::string phone, email;
    ZUV_RECORD(Shipping, name, lastName, address, phone, email)
};

struct ShippingBody {
    Shipping playerShippingInfo;
    ZUV_RECORD(ShippingBody, playerShippingInfo)
};

struct PurchaseReply {
    std::string message;
    double fakeBalance = 0;
    Shipping shippingInfo;
    ZUV_RECORD(PurchaseReply, message, fakeBalance, shippingInfo)
};

// A refusal names no balance: the shop keeps the one it shows.
struct Refusal {
    std::string message;
    ZUV_RECORD(Refusal, message)
};

// Tests for presence alone, on the texts as they arrive. What each text may hold is left to
// CheckShipping, which runs after this, so a missing field gives the shop's own refusal and a
// badly formed one gives a 400.
bool Complete(const Shipping& s) {
    for (const std::string* text : {&s.name, &s.lastName, &s.address.street, &s.address.zipCode,
                                    &s.address.city, &s.address.country, &s.phone, &s.email})
        if (text->empty()) return false;
    return true;
}

// The form is stored with the purchase as the app sends it, each text form-encoded: as typed, each
// is within its limit, the names are free of control and direction characters and the e-mail is
// well formed.
std::optional<std::string> CheckShipping(const Shipping& s) {
    using namespace InputRules;
    enum class Kind { Text, Name, Email };
    // The rows hold references into the form, so the table is usable only while s lives. The order
    // of the rows is the order of checking: the first field that breaks a rule names the refusal,
    // and the later ones are not looked at.
    const struct Field {
        const char* name;
        const std::string& text;
        std::size_t limit;
        Kind kind;
    } fields[] = {
        {"the name", s.name, MAX_NAME, Kind::Name},
        {"the last name", s.lastName, MAX_NAME, Kind::Name},
        {"the street", s.address.street, MAX_ADDRESS, Kind::Text},
        {"the postal code", s.address.zipCode, MAX_POSTAL_CODE, Kind::Text},
        {"the city", s.address.city, MAX_CITY, Kind::Text},
        {"the country", s.address.country, MAX_COUNTRY, Kind::Text},
        {"the phone", s.phone, MAX_PHONE, Kind::Text},
        {"the e-mail", s.email, MAX_EMAIL, Kind::Email},
    };
    for (const Field& field : fields) {
        // Every byte of a text may take three to encode.
        if (field.text.size() > field.limit * 4 * 3) return std::string(field.name) + " is too long";
        // The rules apply to what the player typed, so each text is decoded before it is checked:
        // "%41" arrives as three bytes and counts as the one letter "A". The size test before this
        // keeps an oversized text from being decoded at all; with a limit of 50 it lets at most
        // 600 bytes through.
        const std::optional<std::string> typed = FormDecoded(field.text);
        if (!typed) return std::string(field.name) + " is not form-encoded";
        std::optional<std::string> refusal =
            field.kind == Kind::Name    ? CheckName(field.name, *typed, field.limit)
            : field.kind == Kind::Email ? CheckEmail(*typed)
                                        : CheckText(field.name, *typed, field.limit);
        if (refusal) return refusal;
    }
    return std::nullopt;
}

// A purchase the shop turns down still answers 200 and tells its reason in the message, where a
// bought prize says "success". Requests that are malformed or name something unknown get an error
// status instead.
HttpReply Refuse(const char* message) {
    return HttpReply::Json(200, Engine::Json::ToJson(Refusal{message}));
}

}  // namespace

// The text is parsed here just to prove that it can be read, and then kept as text: the routes
// parse their own copy for each call. A file that does not parse makes loading fail, while a
// missing one leaves m_prizeCatalogue empty, which the routes take as a catalogue without tiers.
bool ApiRoutes::LoadPrizes() {
    if (!m_prizeStore.Prepare()) return false;
    std::optional<std::string> text = StartFile("prizes.json");
    // No file: an empty shop.
    if (!text) return true;
    if (!Engine::Json::FromJson<Catalogue>(*text)) return false;
    m_prizeCatalogue = std::move(*text);
    return true;
}

HttpReply ApiRoutes::MarketItems(const Call& call) {
    std::optional<PlayerRecord> player = m_players.FindPlayer(call.playerId);
    if (!player) return HttpReply::JsonError(404, "no such player");
    ShopReply reply;
    reply.fakeBalance = static_cast<double>(player->practiceCents) / 100;
    // A fresh copy for this call, so the loop below can write the player's statuses into the
    // prizes and move them into the reply without touching the kept catalogue.
    std::optional<Catalogue> catalogue =
        m_prizeCatalogue.empty() ? Catalogue{} : Engine::Json::FromJson<Catalogue>(m_prizeCatalogue);
    if (!catalogue) return HttpReply::JsonError(500, "the prize list cannot be read");
    const std::map<std::string, std::string> bought = m_prizeStore.Statuses(call.playerId);
    const int64_t nowMs = m_clock() * 1000;
    for (CatalogueTier& tier : catalogue->tiers) {
        ShopTier shown;
        // Each tier's offers run in periods of its hours, counted from the epoch.
        const int64_t periodMs = std::max<int64_t>(1, tier.hours) * 3'600'000;
        // With 168 hours the period is 604,800,000 ms. When 100 of those hours have passed, 68 are
        // left and the value is 244,800,000. Exactly on a boundary the remainder is 0 and the full
        // period is shown. The floor of one hour on the period keeps the division from meeting a
        // zero.
        shown.expirationDate = periodMs - nowMs % periodMs;
        for (ShopPrize& prize : tier.marketItems) {
            // The lookup needs prize.id, so it has to come before the move on the next line.
            if (auto it = bought.find(prize.id); it != bought.end()) prize.status = it->second;
            shown.marketItems.push_back(std::move(prize));
        }
        reply.tiers.push_back(std::move(shown));
    }
    return HttpReply::Json(200, Engine::Json::ToJson(reply));
}

// The size test demands an id of at least one character and keeps prefix and suffix from sharing a
// slash. "market-items/purchase" has 21 characters and passes both other tests, yet the two parts
// need 22, and the id length worked out in MarketPurchase would wrap below zero.
bool ApiRoutes::IsPurchaseRoute(std::string_view route) {
    return route.starts_with(MARKET_PREFIX) && route.ends_with(PURCHASE_SUFFIX) &&
           route.size() > MARKET_PREFIX.size() + PURCHASE_SUFFIX.size();
}

HttpReply ApiRoutes::MarketPurchase(const Call& call) {
    if (call.request.method != "POST") return HttpReply::JsonError(405, "a purchase is a POST");
    if (InputRules::HasDuplicateKeys(call.request.body))
        return HttpReply::JsonError(400, InputRules::REPEATED_KEY);
    const std::string_view route = call.route;
    const std::string prizeId(
        route.substr(MARKET_PREFIX.size(), route.size() - MARKET_PREFIX.size() - PURCHASE_SUFFIX.size()));
    std::optional<Catalogue> catalogue =
        m_prizeCatalogue.empty() ? Catalogue{} : Engine::Json::FromJson<Catalogue>(m_prizeCatalogue);
    // Points into the local catalogue, which therefore has to live until the purchase is done. The
    // loops run to the end, so of two prizes with the same id the later one is sold. A catalogue
    // that cannot be read leaves this null and ends as an unknown prize.
    const ShopPrize* prize = nullptr;
    if (catalogue)
        for (const CatalogueTier& tier : catalogue->tiers)
            for (const ShopPrize& p : tier.marketItems)
                if (p.id == prizeId) prize = &p;
    if (!prize) return HttpReply::JsonError(404, "no such prize");
    const bool product = prize->type == "product";
    ShippingBody body;
    if (!call.request.body.empty()) {
        std::optional<ShippingBody> read = Engine::Json::FromJson<ShippingBody>(call.request.body);
        if (!read) return HttpReply::JsonError(400, "the shipping form cannot be read");
        body = std::move(*read);
    }
    // Only a product needs an address. Without a body the form stays blank, so a product is
    // refused here while another prize goes on to the purchase.
    if (product && !Complete(body.playerShippingInfo)) return Refuse("the shipping form is incomplete");
    if (product)
        if (std::optional<std::string> refusal = CheckShipping(body.playerShippingInfo))
            return HttpReply::JsonError(400, *refusal);
    // Rounded rather than cut, because a decimal price may sit just below its cents as a double:
    // 0.29 * 100 comes out slightly under 29 and a plain cast would charge 28.
    const auto priceCents = static_cast<std::int64_t>(std::llround(prize->price * 100));
    std::int64_t balanceCents = 0;
    const PrizeStore::Outcome outcome = m_prizeStore.Purchase(
        call.playerId, prizeId, priceCents, product ? "REDEEMED" : "TO_REDEEM",
        product ? Engine::Json::ToJson(body.playerShippingInfo) : std::string(), m_clock(), balanceCents);
    switch (outcome) {
        case PrizeStore::Outcome::Bought:
            break;
        case PrizeStore::Outcome::AlreadyBought:
            return Refuse("the prize was already bought");
        case PrizeStore::Outcome::NotEnough:
            return Refuse("not enough practice money");
        case PrizeStore::Outcome::NoPlayer:
            return HttpReply::JsonError(404, "no such player");
        case PrizeStore::Outcome::Failed:
            return HttpReply::JsonError(500, "the purchase could not be stored");
    }
    PurchaseReply reply;
    reply.message = "success";
    reply.fakeBalance = static_cast<double>(balanceCents) / 100;
    reply.shippingInfo = body.playerShippingInfo;
    PushBalance(call.playerId, true);
    return HttpReply::Json(200, Engine::Json::ToJson(reply));
}

}  // namespace BackEnd
