// The loyalty programme of the local back end: a seven-day daily reward and, once the day's
// reward is claimed, one spin of the roulette that day. GET "loyalty" tells where the player
// stands; POST "loyalty" claims today's award (an empty body), spins the roulette ({"position",
// "availabilityStatus"}) or refuses the offered prize ({"close": true}).
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "BackEnd/Service/ApiRoutes.h"
#include "BackEnd/Service/InputRules.h"
#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/LoyaltyStore.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Log.h"

namespace BackEnd {
namespace {

constexpr int DAYS = 7;
constexpr int SLOTS = 8;  // the wheel's slots
constexpr std::int64_t SECONDS_PER_DAY = 86400;

struct DailyAward {
    bool practice = true;  // "F" practice money, else "R" real money
    std::int64_t cents = 0;
};

// The `count` awards of the start-up file's list `key` ("awards": the seven days, "roulette": the
// wheel's slots); empty when the file is missing or the list is not `count` awards of practice
// ("F") or real ("R") money with a positive quantity.
std::vector<DailyAward> ReadAwards(const std::optional<std::string>& text, const char* key,
                                   std::size_t count) {
    Engine::Json::Document doc;
    if (!text || !doc.Parse(*text) || !doc.Root().IsObject()) return {};
    Engine::Json::Value list = doc.Root().Find(key);
    if (!list.IsArray()) return {};
    std::vector<DailyAward> awards;
    for (Engine::Json::Value item = list.FirstChild(); item; item = item.Next()) {
        std::string_view type;
        double quantity = 0;
        if (!item.Find("type").GetString(type) || (type != "F" && type != "R") ||
            !item.Find("quantity").GetDouble(quantity) || !(quantity > 0) || quantity > 1e9)
            return {};
        awards.push_back({type == "F", static_cast<std::int64_t>(std::llround(quantity * 100))});
    }
    if (awards.size() != count) return {};
    return awards;
}

// The slot the wheel stops on for this player today: fixed for the day, so that the claim can
// be checked against what the programme showed.
int SlotOf(const std::string& playerId, std::int64_t today) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (const char c : playerId + "/" + std::to_string(today)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return static_cast<int>(hash % SLOTS);
}

bool IgnoresManualClose(std::string_view query) {
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        if (query.substr(0, end) == "ignoreRouletteManuallyClosed=true") return true;
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return false;
}

std::string AwardText(const DailyAward& award) {
    const std::int64_t whole = award.cents / 100, cents = award.cents % 100;
    std::string amount = std::to_string(whole);
    if (cents) amount += (cents < 10 ? ".0" : ".") + std::to_string(cents);
    return award.practice ? amount + " GG" : "$" + amount;
}

void WriteAward(Engine::Json::Writer& w, const DailyAward& award) {
    w.Key("quantity");
    w.Double(static_cast<double>(award.cents) / 100);
    w.Key("quantityText");
    w.String(AwardText(award));
    w.Key("type");
    w.String(award.practice ? "F" : "R");
}

// The day index of today's award, and whether today's award is still to claim.
struct DayStanding {
    bool claimable = false;
    int selected = 0;
    int collectedBefore = 0;  // awards of this week already claimed
};

DayStanding StandingOf(const LoyaltyState& state, std::int64_t today) {
    DayStanding s;
    s.claimable = state.Claimable(today);
    if (s.claimable) {
        s.selected = state.claimedDays % DAYS;
        s.collectedBefore = s.selected;
    } else {
        s.selected = (state.claimedDays - 1) % DAYS;
        s.collectedBefore = s.selected + 1;
    }
    return s;
}

}  // namespace

HttpReply ApiRoutes::LoyaltyProgramme(const Call& call) {
    const std::optional<std::string> file = StartFile("loyalty.json");
    const std::vector<DailyAward> awards = ReadAwards(file, "awards", DAYS);
    LoyaltyStore store(m_db);
    std::optional<LoyaltyState> state;
    if (store.Prepare()) state = store.Find(call.playerId);
    if (awards.empty() || !state) {
        Engine::Debug::LogWarning("LoyaltyRoutes: no daily-reward programme (start-up file or store)");
        return HttpReply::Json(200, R"({"awards":[],"available":false,"isAbleToClaim":false,)"
                                    R"("availabilityStatus":"unavailable"})");
    }
    const std::int64_t now = m_clock();
    const std::int64_t today = now / SECONDS_PER_DAY;
    const int minutesToTomorrow = static_cast<int>(((today + 1) * SECONDS_PER_DAY - now + 59) / 60);
    Engine::Json::Writer w;
    w.BeginObject();
    // Without a readable wheel in the file there is only the daily reward.
    const std::vector<DailyAward> slots = ReadAwards(file, "roulette", SLOTS);
    if (!slots.empty() && state->SpinDue(today)) {
        // Closed by hand today: not offered again by itself, only when the player asks for it.
        const bool available = state->closedDay != today || IgnoresManualClose(call.request.query);
        w.Key("awards");
        w.BeginArray();
        for (const DailyAward& slot : slots) {
            w.BeginObject();
            WriteAward(w, slot);
            w.Key("image");
            w.String("");
            w.Key("imageGift");
            w.String("");
            w.EndObject();
        }
        w.EndArray();
        w.Key("selected");
        w.Int(SlotOf(call.playerId, today));
        w.Key("minutesToResetRoulette");
        w.Int(0);
        w.Key("isRoulette");
        w.Bool(true);
        w.Key("available");
        w.Bool(available);
        w.Key("isAbleToClaim");
        w.Bool(true);
        w.Key("availabilityStatus");
        w.String("available");
    } else {
        const DayStanding standing = StandingOf(*state, today);
        w.Key("awards");
        w.BeginArray();
        for (int i = 0; i < DAYS; ++i) {
            w.BeginObject();
            WriteAward(w, awards[static_cast<std::size_t>(i)]);
            w.Key("collected");
            w.Bool(i < standing.collectedBefore);
            w.EndObject();
        }
        w.EndArray();
        w.Key("selected");
        w.Int(standing.selected);
        w.Key("minutesToResetRoulette");
        w.Int(standing.claimable ? 0 : minutesToTomorrow);
        w.Key("isRoulette");
        w.Bool(false);
        w.Key("available");
        w.Bool(standing.claimable);
        w.Key("isAbleToClaim");
        w.Bool(standing.claimable);
        w.Key("availabilityStatus");
        w.String(standing.claimable ? "available" : "unavailable");
    }
    w.Key("showNoFtdPlayerDailyOffer");
    w.Bool(false);
    w.EndObject();
    return HttpReply::Json(200, w.Take());
}

HttpReply ApiRoutes::LoyaltyClaim(const Call& call) {
    if (InputRules::HasDuplicateKeys(call.request.body))
        return HttpReply::JsonError(400, InputRules::REPEATED_KEY);
    Engine::Json::Document doc;
    const std::string& body = call.request.body;
    const bool empty = body.find_first_not_of(" \t\r\n") == std::string::npos;
    if (!empty && (!doc.Parse(body) || !doc.Root().IsObject()))
        return HttpReply::JsonError(400, "the loyalty body is not a JSON object");
    const std::optional<std::string> file = StartFile("loyalty.json");
    const std::vector<DailyAward> awards = ReadAwards(file, "awards", DAYS);
    LoyaltyStore store(m_db);
    std::optional<LoyaltyState> state;
    if (store.Prepare()) state = store.Find(call.playerId);
    const std::int64_t now = m_clock();
    const std::int64_t today = now / SECONDS_PER_DAY;
    if (!empty) {
        const std::vector<DailyAward> slots = ReadAwards(file, "roulette", SLOTS);
        const bool spinDue = state && !slots.empty() && state->SpinDue(today);
        if (doc.Root().Find("close")) {
            // Refusing the daily reward keeps it for later; refusing the roulette is remembered
            // for today.
            if (spinDue && !store.CloseRoulette(call.playerId, today))
                return HttpReply::JsonError(500, "the refusal could not be stored");
            return HttpReply::Json(200, R"({"message":"success"})");
        }
        double position = -1;
        if (!doc.Root().Find("position").GetDouble(position))
            return HttpReply::JsonError(400, "the roulette claim names no position");
        if (!spinDue) return HttpReply::JsonError(409, "no roulette is due");
        const int slot = SlotOf(call.playerId, today);
        if (position != slot) return HttpReply::JsonError(409, "the wheel stopped on another slot");
        const DailyAward& prize = slots[static_cast<std::size_t>(slot)];
        switch (store.Spin(call.playerId, today, prize.cents, prize.practice, now)) {
            case LoyaltyStore::Outcome::Ok:
                break;
            case LoyaltyStore::Outcome::NotClaimable:
                return HttpReply::JsonError(409, "no roulette is due");
            case LoyaltyStore::Outcome::Failed:
                return HttpReply::JsonError(500, "the spin could not be stored");
        }
        PushBalance(call.playerId, prize.practice);
        return HttpReply::Json(200, R"({"message":"success","playerPromoId":"","playerSpecieId":""})");
    }
    if (awards.empty() || !state) return HttpReply::JsonError(500, "no daily-reward programme");
    const DayStanding standing = StandingOf(*state, today);
    if (!standing.claimable) return HttpReply::JsonError(409, "today's reward was claimed");
    const DailyAward& award = awards[static_cast<std::size_t>(standing.selected)];
    switch (store.Claim(call.playerId, today, award.cents, award.practice, now)) {
        case LoyaltyStore::Outcome::Ok:
            break;
        case LoyaltyStore::Outcome::NotClaimable:
            return HttpReply::JsonError(409, "today's reward was claimed");
        case LoyaltyStore::Outcome::Failed:
            return HttpReply::JsonError(500, "the claim could not be stored");
    }
    PushBalance(call.playerId, award.practice);
    return HttpReply::Json(200, R"({"message":"success","playerPromoId":"","playerSpecieId":""})");
}

}  // namespace BackEnd
