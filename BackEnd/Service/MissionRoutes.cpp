// The missions of the local back end: four missions of the start-up file "missions.json", one
// claimable, and the claim of a mission's balance reward through "rewards/claim".
#include <cmath>
#include <string>
#include <vector>

#include "BackEnd/Service/ApiRoutes.h"
#include "BackEnd/Service/InputRules.h"
#include "BackEnd/Store/MissionStore.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/DateTime.h"

namespace BackEnd {
namespace {

// In seconds, as the clock counts; the expiry below uses it both to cut a time down to midnight
// UTC and to add whole days.
constexpr std::int64_t DAY = 24 * 3600;

struct MissionText {
    std::string lang;
    std::string name;
    ZUV_RECORD(MissionText, lang, name)
};

// `amount` is in whole currency units and may have a fraction. A `currencyId` of "R" pays real
// money; every other value, an empty one included, is treated as practice money.
struct MissionReward {
    double amount = 0;
    std::string currencyId;
    ZUV_RECORD(MissionReward, amount, currencyId)
};

// One mission as the file holds it: the app's fields and the reward it pays.
struct MissionEntry {
    std::string type;
    int order = 0;
    std::string imageUrl;
    bool blocked = false;
    bool completed = false;
    bool claimed = false;
    bool isAbleToClaim = false;
    std::vector<MissionText> description;
    int currentProgress = 0;
    int totalProgress = 0;
    std::vector<MissionText> tooltip;
    MissionReward reward;
    ZUV_RECORD(MissionEntry, type, order, imageUrl, blocked, completed, claimed, isAbleToClaim, description,
               currentProgress, totalProgress, tooltip, reward)
};

struct MissionsFile {
    int expirationDays = 7;
    std::vector<MissionText> title;
    std::vector<MissionText> subtitle;
    std::vector<MissionEntry> missionsData;
    ZUV_RECORD(MissionsFile, expirationDays, title, subtitle, missionsData)
};

// The entries go out as the same type the file is read into, so a field added to MissionEntry
// shows up in this reply as well.
struct MissionsBody {
    std::vector<MissionEntry> missionsData;
    bool showMissionsBullet = true;
    bool showOfferBullet = false;
    std::string expirationDate;
    std::vector<MissionText> title;
    std::vector<MissionText> subtitle;
    ZUV_RECORD(MissionsBody, missionsData, showMissionsBullet, showOfferBullet, expirationDate, title,
               subtitle)
};

struct MissionsReply {
    MissionsBody missions;
    ZUV_RECORD(MissionsReply, missions)
};

// `order` picks the mission. Whether it is a balance mission is decided by the file's entry, not
// by the `type` sent here.
struct ClaimBody {
    std::string rewardType;
    std::string type;
    int order = 0;
    ZUV_RECORD(ClaimBody, rewardType, type, order)
};

struct AmountReply {
    double amount = 0;
    std::string currencyId;
    ZUV_RECORD(AmountReply, amount, currencyId)
};

}  // namespace

// Lays the player's stored claims over the start-up file, which is read anew on each call. Both
// the listing and the claim go through here, so they judge claimability by the same rule. `body`
// may be null, and then no JSON is built; nullopt means the file is missing or unreadable.
std::optional<std::vector<ApiRoutes::PlayerMission>> ApiRoutes::PlayerMissions(const std::string& playerId,
                                                                               std::string* body) {
    std::optional<std::string> text = StartFile("missions.json");
    std::optional<MissionsFile> file = text ? Engine::Json::FromJson<MissionsFile>(*text) : std::nullopt;
    if (!file) return std::nullopt;
    const std::set<int> claimed = m_missionClaims.ClaimedOrders(playerId);
    std::vector<PlayerMission> missions;
    MissionsReply reply;
    for (MissionEntry& entry : file->missionsData) {
        // Claims are matched by `order` alone, so changing an order in the file detaches earlier
        // claims from their mission. A claimed mission at 3 of 5 is shown as completed with 5 of
        // 5.
        if (claimed.count(entry.order)) {
            entry.claimed = entry.completed = true;
            entry.currentProgress = entry.totalProgress;
        }
        // Completed and not yet claimed is what can be claimed.
        entry.isAbleToClaim = entry.completed && !entry.claimed && !entry.blocked;
        // Must come before the move below, which takes the entry's strings. Rounding matters: 2.3
        // * 100 is slightly under 230 in a double, and truncation would pay 229 cents.
        missions.push_back({entry.order, entry.type, entry.isAbleToClaim, entry.reward.currencyId != "R",
                            static_cast<std::int64_t>(std::llround(entry.reward.amount * 100)),
                            entry.reward.amount, entry.reward.currencyId});
        reply.missions.missionsData.push_back(std::move(entry));
    }
    if (body) {
        const std::int64_t now = m_clock();
        // Midnight UTC of today plus the file's days: with now = 200000 the remainder is 27200, so
        // 172800 + 7 * 86400 = 777600. The second modulo keeps the remainder in 0..DAY-1 for a
        // negative clock too. The end moves on a day at each midnight.
        const std::int64_t end = now - (now % DAY + DAY) % DAY + file->expirationDays * DAY;
        reply.missions.expirationDate = Engine::DateTime::FromUnixMilliseconds(end * 1000).ToRoundTrip();
        reply.missions.title = std::move(file->title);
        reply.missions.subtitle = std::move(file->subtitle);
        *body = Engine::Json::ToJson(reply);
    }
    return missions;
}

HttpReply ApiRoutes::Missions(const Call& call) {
    std::string body;
    if (!PlayerMissions(call.playerId, &body)) return HttpReply::JsonError(500, "no missions are set up");
    return HttpReply::Json(200, std::move(body));
}

HttpReply ApiRoutes::ClaimReward(const Call& call) {
    if (InputRules::HasDuplicateKeys(call.request.body))
        return HttpReply::JsonError(400, InputRules::REPEATED_KEY);
    std::optional<ClaimBody> claim = Engine::Json::FromJson<ClaimBody>(call.request.body);
    if (!claim) return HttpReply::JsonError(400, "the claim is not readable");
    if (claim->rewardType == "PREMIUM_REWARDED_AD_POPUP") return PremiumAdClaim(call);
    // Other reward kinds keep the default answer until they have a route of their own.
    if (claim->rewardType != "MISSION") return HttpReply::Json(200, "{}");
    std::optional<std::vector<PlayerMission>> missions = PlayerMissions(call.playerId, nullptr);
    if (!missions) return HttpReply::JsonError(500, "no missions are set up");
    const PlayerMission* mission = nullptr;
    // `mission` points into `missions`, which must stay unchanged until the reply is built. If an
    // order repeats, the last entry wins.
    for (const PlayerMission& m : *missions)
        if (m.order == claim->order) mission = &m;
    if (!mission) return HttpReply::JsonError(404, "no such mission");
    if (mission->type != "BALANCE")
        return HttpReply::JsonError(409, "only balance missions are claimed here");
    if (!mission->claimable) return HttpReply::JsonError(409, "the mission cannot be claimed");
    // The check above used claims read earlier, so the store's own AlreadyClaimed answer is still
    // handled, with the same 409 status.
    switch (m_missionClaims.ClaimMission(call.playerId, mission->order, mission->practice, mission->cents,
                                         m_clock())) {
        case MissionStore::Claim::AlreadyClaimed:
            return HttpReply::JsonError(409, "the mission was claimed already");
        case MissionStore::Claim::Failed:
            return HttpReply::JsonError(500, "the claim could not be stored");
        case MissionStore::Claim::Ok:
            break;
    }
    // Reached only after the claim is stored; each other outcome has returned by now. The reply
    // carries the file's unrounded amount, while the store was given the rounded cents.
    PushBalance(call.playerId, mission->practice);
    return HttpReply::Json(200, Engine::Json::ToJson(AmountReply{mission->amount, mission->currencyId}));
}

}  // namespace BackEnd
