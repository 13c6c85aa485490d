/*
 * Follows analytics data from the running app into the store of the local back end and reads it
 * back there. The sign-in comes first, since it supplies the player id under which events are
 * stored; the analytics id arrives later and is the key of the attribution record. Both sides are
 * then compared, the app's own state against the stored rows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BackEnd/Store/AnalyticsStore.h"
#include "BackEnd/Store/Database.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvApiGames.h"
#include "Engine/Codec/JsonRecord.h"
#include "Tests/Scenes/LocalBackEndAppFixture.h"

using namespace VEDErire;

namespace {

class AnalyticsRoadTest : public Tests::LocalBackEndAppFixture {
protected:
    bool StepUntil(const std::function<bool()>& condition) {
        return Tests::StepUntilIo(run, condition, std::chrono::seconds(30));
    }
    // A failed read counts as zero events, the same as a player with none, so the waits simply go
    // on polling.
    std::size_t StoredEvents(const std::string& playerId) {
        auto events = BackEndAnalytics().Events(playerId);
        return events ? events->size() : 0;
    }
};

// A first start: the new player's attribution record goes up signed with the app's key pair from
// "IAM.json", the analytics id that comes back is kept, and the back end holds the record under it;
// a gameplay event goes to the server copy and is stored as it was sent.
TEST_F(AnalyticsRoadTest, TheAttributionAndAGameplayEventReachTheLocalBackEndsStore) {
    DataManager* data = StartAndSignIn();
    ASSERT_NE(data, nullptr);
    const std::string playerId = data->GetPlayerData().playerId;
    ASSERT_FALSE(playerId.empty());
    ASSERT_TRUE(StepUntil([&] { return !data->GetLocalData()->GetAnalyticsId().empty(); }))
        << "no analytics id came back";
    const std::string analyticsId = data->GetLocalData()->GetAnalyticsId();
    AnalyticsConnector* analytics = ZUVManager::Instance()->analytics();
    EXPECT_EQ(analytics->GetAttribution().trackingId, analyticsId);
    auto kept = BackEndAnalytics().Attribution(analyticsId);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->playerId, playerId);
    // The stored text is decoded into the app's own request type, so the fields are compared by
    // value and the layout of the JSON does not matter here.
    auto record = Engine::Json::FromJson<ServerPlayerCalls::AttributionData>(kept->record);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->idfv, analytics->GetIdfv());

    // The sign-in may already have stored events, so the new one is recognised by the count
    // growing by exactly one, and the last row is then taken as that event.
    const std::size_t before = StoredEvents(playerId);
    ZUVManager::Instance()->ZuvApi()->SendEngagementEvent(
        "GameplaySumtor", {{"MatchID", "m-1"}, {"Score", std::int32_t{1250}}, {"Time", "1:15"}}, false, true);
    ASSERT_TRUE(StepUntil([&] { return StoredEvents(playerId) == before + 1; }));
    const BackEnd::AnalyticsEventRow event = BackEndAnalytics().Events(playerId)->back();
    EXPECT_EQ(event.route, "analytics-events");
    EXPECT_EQ(event.name, "GameplaySumtor");
    // The body is compared as text, so the order of the keys and the unquoted 1250 matter. The
    // last two values depend on the app's settings and are read from the manager.
    EXPECT_EQ(event.body, R"({"identity":")" + playerId +
                              R"(","type":"event","evtName":"GameplaySumtor","evtData":{"MatchID":"m-1",)"
                              R"("Score":1250,"Time":"1:15","isCross":false,"isGeneralApp":)" +
                              std::string(ZUVManager::Instance()->IsMultiGames() ? "true" : "false") +
                              R"(,"gameId":")" + ZUVManager::Instance()->Settings()->Value.GameID + R"("}})");
}

}  // namespace
