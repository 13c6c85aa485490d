// The loyalty programme of the local back end: a seven-day daily reward. GET "loyalty" tells
// where the player stands; POST "loyalty" claims today's award (an empty body), refuses it
// ({"close": true}) or spins a roulette, which this back end does not run.
#include <cmath>
#include <string_view>
#include <vector>

#include "BackEnd/Service/ApiRoutes.h"
#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/LoyaltyStore.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Log.h"

namespace BackEnd {
namespace {

constexpr int DAYS = 7;
constexpr std::int64_t SECONDS_PER_DAY = 86400;

struct DailyAward {
    bool practice = true;  // "F" practice money, else "R" real money
    std::int64_t cents = 0;
};

// The seven awards of the start-up file; empty when the file is missing or not seven awards of
// practice ("F") or real ("R") money with a positive quantity.
std::vector<DailyAward> ReadAwards(const std::optional<std::string>& text) {
    Engine::Json::Document doc;
    if (!text || !doc.Parse(*text) || !doc.Root().IsObject()) return {};
    Engine::Json::Value list = doc.Root().Find("awards");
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
    if (awards.size() != DAYS) return {};
    return awards;
}

std::string AwardText(const DailyAward& award) {
    const std::int64_t whole = award.cents / 100, cents = award.cents % 100;
    std::string amount = std::to_string(whole);
    if (cents) amount += (cents < 10 ? ".0" : ".") + std::to_string(cents);
    return award.practice ? amount + " GG" : "$" + amount;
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
    const std::vector<DailyAward> awards = ReadAwards(StartFile("loyalty.json"));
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
    const DayStanding standing = StandingOf(*state, today);
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("awards");
    w.BeginArray();
    for (int i = 0; i < DAYS; ++i) {
        const DailyAward& award = awards[static_cast<std::size_t>(i)];
        w.BeginObject();
        w.Key("quantity");
        w.Double(static_cast<double>(award.cents) / 100);
        w.Key("quantityText");
        w.String(AwardText(award));
        w.Key("collected");
        w.Bool(i < standing.collectedBefore);
        w.Key("type");
        w.String(award.practice ? "F" : "R");
        w.EndObject();
    }
    w.EndArray();
    w.Key("selected");
    w.Int(standing.selected);
    w.Key("minutesToResetRoulette");
    w.Int(standing.claimable ? 0 : ((today + 1) * SECONDS_PER_DAY - now + 59) / 60);
    w.Key("isRoulette");
    w.Bool(false);
    w.Key("available");
    w.Bool(standing.claimable);
    w.Key("isAbleToClaim");
    w.Bool(standing.claimable);
    w.Key("availabilityStatus");
    w.String(standing.claimable ? "available" : "unavailable");
    w.Key("showNoFtdPlayerDailyOffer");
    w.Bool(false);
    w.EndObject();
    return HttpReply::Json(200, w.Take());
}

HttpReply ApiRoutes::LoyaltyClaim(const Call& call) {
    Engine::Json::Document doc;
    const std::string& body = call.request.body;
    const bool empty = body.find_first_not_of(" \t\r\n") == std::string::npos;
    if (!empty) {
        if (!doc.Parse(body) || !doc.Root().IsObject())
            return HttpReply::JsonError(400, "the loyalty body is not a JSON object");
        // A refusal keeps today's award for later; nothing is stored.
        if (doc.Root().Find("close")) return HttpReply::Json(200, R"({"message":"success"})");
        return HttpReply::JsonError(409, "no roulette runs here");
    }
    const std::vector<DailyAward> awards = ReadAwards(StartFile("loyalty.json"));
    LoyaltyStore store(m_db);
    std::optional<LoyaltyState> state;
    if (store.Prepare()) state = store.Find(call.playerId);
    if (awards.empty() || !state) return HttpReply::JsonError(500, "no daily-reward programme");
    const std::int64_t today = m_clock() / SECONDS_PER_DAY;
    const DayStanding standing = StandingOf(*state, today);
    if (!standing.claimable) return HttpReply::JsonError(409, "today's reward was claimed");
    const DailyAward& award = awards[static_cast<std::size_t>(standing.selected)];
    switch (store.Claim(call.playerId, today, award.cents, award.practice)) {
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
