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
    // The back end's store, read beside the back end as `./zuv run`'s store can be.
    BackEnd::AnalyticsStore& Store() {
        if (!db) {
            std::string error;
            db = BackEnd::Database::Open((scratch.Path() / "backend" / "backend.sqlite3").string(), error);
            EXPECT_TRUE(db) << error;
            store.emplace(*db);
        }
        return *store;
    }
    std::size_t StoredEvents(const std::string& playerId) {
        auto events = Store().Events(playerId);
        return events ? events->size() : 0;
    }
    void TearDown() override {
        store.reset();
        db.reset();
        LocalBackEndAppFixture::TearDown();
    }

    std::unique_ptr<BackEnd::Database> db;
    std::optional<BackEnd::AnalyticsStore> store;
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
    auto kept = Store().Attribution(analyticsId);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->playerId, playerId);
    auto record = Engine::Json::FromJson<ServerPlayerCalls::AttributionData>(kept->record);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->idfv, analytics->GetIdfv());

    const std::size_t before = StoredEvents(playerId);
    ZUVManager::Instance()->ZuvApi()->SendEngagementEvent(
        "GameplaySumtor", {{"MatchID", "m-1"}, {"Score", std::int32_t{1250}}, {"Time", "1:15"}}, false, true);
    ASSERT_TRUE(StepUntil([&] { return StoredEvents(playerId) == before + 1; }));
    const BackEnd::AnalyticsEventRow event = Store().Events(playerId)->back();
    EXPECT_EQ(event.route, "analytics-events");
    EXPECT_EQ(event.name, "GameplaySumtor");
    EXPECT_EQ(event.body, R"({"identity":")" + playerId +
                              R"(","type":"event","evtName":"GameplaySumtor","evtData":{"MatchID":"m-1",)"
                              R"("Score":1250,"Time":"1:15","isCross":false,"isGeneralApp":)" +
                              std::string(ZUVManager::Instance()->IsMultiGames() ? "true" : "false") +
                              R"(,"gameId":")" + ZUVManager::Instance()->Settings()->Value.GameID + R"("}})");
}

}  // namespace
