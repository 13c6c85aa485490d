/*
 * Posts events and attribution records to a running local back end, then stops it and opens its
 * database directly, so that both the replies and what was kept can be compared. Requests are
 * signed with a player's session keys or with the app's own pair, which AppKeys recovers from the
 * enciphered file the back end serves. Because Stored ends the back end, it comes last in a test,
 * after the requests. Two tests stop the back end and start one over the same data folder to see
 * how the key file is treated. The last test uses the store alone, without a server.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "BackEnd/Store/AnalyticsStore.h"
#include "BackEnd/Store/Database.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Settings/BuildSettings.h"
#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

using Tests::BackEndKeys;
using Tests::JsonField;

const BackEnd::HeaderList JSON = {{"content-type", "application/json"}};
constexpr const char* EVENTS = "v1/analytics-events";
constexpr const char* PLAYER_EVENTS = "v1/player/events";
constexpr const char* PUBLIC_EVENTS = "v1/player/events/public";
constexpr const char* INITIAL_DATA = "v1/auth/vederire/set-initial-data";

class AnalyticsRoutesTest : public Tests::LocalBackEndFixture {
protected:
    // The app's key pair as the app reads it: "IAM.json" deciphered with the app's own setting.
    BackEndKeys AppKeys() {
        // The file is fetched unsigned, since it holds the very keys a signature would need. The
        // checks in this method are EXPECT because ASSERT returns without a value and cannot stand
        // in a method that returns keys.
        auto file = client->Send("GET", "cdn/games/common/conf/sand_box/IAM.json");
        EXPECT_EQ(file.status, 200) << file.body;
        Engine::Json::Document setting;
        std::optional<std::string> text = Engine::BuildSettings::Load("LocalStore");
        // Views own no characters: text and setting stay in scope until the return, so key and iv
        // remain readable while decipher uses them.
        std::string_view key, iv;
        EXPECT_TRUE(text && setting.Parse(*text) && setting.Root().Find("SIMPLE_KEY").GetString(key) &&
                    setting.Root().Find("SIMPLE_IV").GetString(iv));
        auto bytes = [](std::string_view t) {
            return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(t.data()), t.size());
        };
        // Undoes Base64 first and DES-CBC second. A failure at either step gives an empty string,
        // so a caller can tell a failed key by its being empty.
        auto decipher = [&](const std::string& value) {
            auto cipher = Engine::Crypto::Base64Decode(value);
            if (!cipher) return std::string();
            auto plain = Engine::Crypto::DesCbcDecrypt(bytes(key), bytes(iv), *cipher);
            return plain ? std::string(plain->begin(), plain->end()) : std::string();
        };
        // The third member is the session token. The app's pair belongs to no session, so it stays
        // empty.
        return {decipher(JsonField(file.body, "/ACCESS_KEY")), decipher(JsonField(file.body, "/SECRET_KEY")), ""};
    }

    // What the store kept, read once the back end has stopped.
    template <class Read>
    auto Stored(Read read) {
        // The back end is stopped before the file is opened, so it no longer writes while the test
        // reads, and no request can follow this call. db and store live until the return, so read
        // must do its checks inside and return nothing that refers to them.
        backEnd->Stop();
        std::string error;
        auto db = BackEnd::Database::Open((scratch.Path() / "backend" / "backend.sqlite3").string(), error);
        EXPECT_TRUE(db) << error;
        BackEnd::AnalyticsStore store(*db);
        return read(store);
    }

    // identity and name are pasted in unescaped, so they must hold no quotes or backslashes. The
    // stored body is compared with this exact text, so spacing and field order matter too.
    static std::string Event(const std::string& identity, const std::string& name) {
        return R"({"identity":")" + identity + R"(","type":"event","evtName":")" + name +
               R"(","evtData":{"Score":120,"Time":"1:15","isCross":false}})";
    }
    static std::string DeviceEvent(const std::string& name) {
        return R"({"deviceId":{"idfv":"device-1","gpsadid":"","adid":"","DevicesIdsRefreshed":true},"eventName":")" +
               name + R"("})";
    }
};

// Each route takes what is well formed from whom may send it, and refuses the rest with a reason.
TEST_F(AnalyticsRoutesTest, EachRouteRefusesAMalformedBodyAndAnUnsignedOrForeignRequest) {
    const Tests::BackEndAccount player = QuickAccount();
    const Tests::BackEndAccount other = QuickAccount();
    const BackEndKeys app = AppKeys();
    ASSERT_FALSE(app.accessKeyId.empty());
    ASSERT_FALSE(app.secretKey.empty());
    // Right key id, wrong secret: the pair names the app, so the refusal has to come from the
    // signature itself.
    const BackEndKeys stranger{app.accessKeyId, app.secretKey + "x", ""};
    struct Row {
        const char* name;
        const char* path;
        bool useAppKeys;  // signed with the app's pair rather than the player's session
        // When false the request goes out without a signature and useAppKeys has no effect.
        bool sign;
        std::string body;
        long status;
    };
    // 20 * 1024 is 20480 characters in a single value. That puts an otherwise well-formed event
    // over the size limit, so the answer is 413 and not 400.
    const std::string big(20 * 1024, 'x');
    // The rows with status 200 decide what the store holds at the end and in which order. Adding
    // or moving one changes the counts and indexes checked after the loop.
    const Row rows[] = {
        {"event", EVENTS, false, true, Event(player.playerId, "GameplaySumtor"), 200},
        {"event without identity", EVENTS, false, true, R"({"type":"event","evtName":"E","evtData":{}})", 200},
        {"event unsigned", EVENTS, false, false, Event(player.playerId, "E"), 403},
        {"event naming another player", EVENTS, false, true, Event(other.playerId, "E"), 403},
        {"event not JSON", EVENTS, false, true, "{\"evtName\":", 400},
        {"event without a name", EVENTS, false, true, R"({"identity":"","evtData":{}})", 400},
        {"event data not an object", EVENTS, false, true, R"({"evtName":"E","evtData":[1]})", 400},
        {"event too large", EVENTS, false, true, R"({"evtName":"E","evtData":{"k":")" + big + "\"}}", 413},
        {"player event", PLAYER_EVENTS, false, true, DeviceEvent("tutorialEnd"), 200},
        {"player event unsigned", PLAYER_EVENTS, false, false, DeviceEvent("tutorialEnd"), 403},
        {"player event without device ids", PLAYER_EVENTS, false, true, R"({"eventName":"x"})", 400},
        {"public event", PUBLIC_EVENTS, false, false, DeviceEvent("appOpen"), 200},
        {"public event without a name", PUBLIC_EVENTS, false, false, R"({"deviceId":{}})", 400},
        {"public event not JSON", PUBLIC_EVENTS, false, false, "[]", 400},
        {"initial data", INITIAL_DATA, true, true, R"({"playerId":")" + player.playerId + R"(","idfv":"d"})", 200},
        {"initial data of no player yet", INITIAL_DATA, true, true, R"({"playerId":"","idfv":"d"})", 200},
        {"initial data unsigned", INITIAL_DATA, true, false, R"({"playerId":""})", 403},
        {"initial data with a session's keys", INITIAL_DATA, false, true, R"({"playerId":""})", 403},
        {"initial data naming no player", INITIAL_DATA, true, true, R"({"playerId":"nobody"})", 404},
        {"initial data not texts", INITIAL_DATA, true, true, R"({"playerId":1})", 400},
        {"initial data not JSON", INITIAL_DATA, true, true, "nope", 400},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto reply = row.sign ? client->SendSigned("POST", row.path, row.useAppKeys ? app : player.keys, row.body, JSON)
                              : client->Send("POST", row.path, row.body, JSON);
        EXPECT_EQ(reply.status, row.status) << reply.body << reply.error;
        if (row.status != 200) {
            EXPECT_FALSE(JsonField(reply.body, "/message").empty()) << reply.body;
        }
    }
    EXPECT_EQ(client->SendSigned("POST", INITIAL_DATA, stranger, R"({"playerId":""})", JSON).status, 403);
    // Only what was taken is kept: the player's two events and one platform event, nothing of the
    // other player, the one public event without a player.
    Stored([&](BackEnd::AnalyticsStore& store) {
        // Three accepted rows belong to this player: GameplaySumtor at index 0, the event E
        // without identity at 1, filed under whoever signed it, and tutorialEnd at 2.
        auto mine = store.Events(player.playerId);
        ASSERT_TRUE(mine);
        ASSERT_EQ(mine->size(), 3u);
        EXPECT_EQ((*mine)[0].route, "analytics-events");
        EXPECT_EQ((*mine)[0].name, "GameplaySumtor");
        EXPECT_EQ((*mine)[0].body, Event(player.playerId, "GameplaySumtor"));
        EXPECT_EQ((*mine)[2].route, "player/events");
        EXPECT_EQ((*mine)[2].name, "tutorialEnd");
        // The event naming this player was signed by another and got 403, so nothing may be filed
        // here.
        EXPECT_EQ(store.Events(other.playerId)->size(), 0u);
        auto open = store.Events("");
        ASSERT_EQ(open->size(), 1u);
        EXPECT_EQ((*open)[0].route, "player/events/public");
        EXPECT_EQ((*open)[0].body, DeviceEvent("appOpen"));
    });
}

// The record gets an analytics id back as the reply's text; the same player keeps the id, the
// record is replaced, and a record of no player yet gets one of its own.
TEST_F(AnalyticsRoutesTest, TheAttributionRecordIsKeptUnderTheAnalyticsIdItGets) {
    const Tests::BackEndAccount player = QuickAccount();
    const BackEndKeys app = AppKeys();
    // The two records differ in campaign alone, so the text found in the store tells which of them
    // was kept.
    const std::string first = R"({"playerId":")" + player.playerId + R"(","campaign":"spring"})";
    const std::string second = R"({"playerId":")" + player.playerId + R"(","campaign":"autumn"})";
    auto a = client->SendSigned("POST", INITIAL_DATA, app, first, JSON);
    auto b = client->SendSigned("POST", INITIAL_DATA, app, second, JSON);
    auto c = client->SendSigned("POST", INITIAL_DATA, app, R"({"playerId":"","campaign":"x"})", JSON);
    ASSERT_EQ(a.status, 200);
    ASSERT_EQ(b.status, 200);
    ASSERT_EQ(c.status, 200);
    EXPECT_FALSE(a.body.empty());
    EXPECT_EQ(a.body.find('"'), std::string::npos) << "a plain text, not JSON: " << a.body;
    EXPECT_EQ(a.body, b.body);
    EXPECT_NE(a.body, c.body);
    Stored([&](BackEnd::AnalyticsStore& store) {
        // The reply's text serves directly as the key, which works because it comes back without
        // quotes or other wrapping.
        auto kept = store.Attribution(a.body);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->playerId, player.playerId);
        EXPECT_EQ(kept->record, second);
        EXPECT_EQ(store.Attribution(c.body)->playerId, "");
        EXPECT_FALSE(store.Attribution("unknown"));
    });
}

// The key pair is the back end's own, made once and kept in its data folder: a new start serves
// the same pair, and its secret is nowhere in what is served.
TEST_F(AnalyticsRoutesTest, TheAppKeyPairIsMadeOnceAndServedEnciphered) {
    const BackEndKeys before = AppKeys();
    const std::string served = client->Send("GET", "cdn/games/common/conf/sand_box/IAM.json").body;
    // An empty text is found at position 0, so this check also fails if AppKeys could not decipher
    // the pair.
    EXPECT_EQ(served.find(before.secretKey), std::string::npos);
    EXPECT_EQ(served.find(before.accessKeyId), std::string::npos);
    // The old back end is destroyed before the next starts, because both work in the same data
    // folder.
    backEnd.reset();
    Start();
    const BackEndKeys after = AppKeys();
    EXPECT_EQ(after.accessKeyId, before.accessKeyId);
    EXPECT_EQ(after.secretKey, before.secretKey);
    EXPECT_EQ(client->SendSigned("POST", INITIAL_DATA, after, R"({"playerId":""})", JSON).status, 200);
}

// A damaged key file stops the start with a reason and is left as it was, for its owner to look at.
TEST_F(AnalyticsRoutesTest, ADamagedKeyFileIsReportedAndKept) {
    backEnd.reset();
    const std::filesystem::path file = scratch.Path() / "backend" / "app-iam.key";
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a key"; }
    // Started by hand rather than through the fixture, because the test needs the failed result
    // and its error text.
    BackEnd::LocalBackEnd::Options options;
    options.dataFolder = scratch.Path() / "backend";
    options.assetsFolder = ZUV_BACKEND_ASSETS_DIR;
    std::string error;
    EXPECT_FALSE(BackEnd::LocalBackEnd::Start(options, error));
    EXPECT_NE(error.find("app-iam.key"), std::string::npos) << error;
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a key");
}

// Each account keeps its latest events only.
TEST(AnalyticsStoreTest, AnAccountKeepsItsLatestEventsOnly) {
    Engine::Testing::ScratchFolder scratch;
    std::string error;
    auto db = BackEnd::Database::Open((scratch.Path() / "store.sqlite3").string(), error);
    ASSERT_TRUE(db) << error;
    BackEnd::AnalyticsStore store(*db);
    ASSERT_TRUE(store.Prepare());
    const std::size_t cap = BackEnd::AnalyticsStore::EVENTS_PER_ACCOUNT;
    // Adds E0 to E(cap + 4), five more than fit. E0 to E4 must go, which leaves cap events with E5
    // in front, as Events gives the oldest first.
    for (std::size_t i = 0; i < cap + 5; ++i)
        ASSERT_TRUE(store.AddEvent({"p1", "analytics-events", "E" + std::to_string(i), "{}", 0}));
    // A full p1 must neither push out nor block p2: the limit counts per account, not over the
    // whole table.
    ASSERT_TRUE(store.AddEvent({"p2", "analytics-events", "other", "{}", 0}));
    auto kept = store.Events("p1");
    ASSERT_EQ(kept->size(), cap);
    EXPECT_EQ(kept->front().name, "E5");
    EXPECT_EQ(kept->back().name, "E" + std::to_string(cap + 4));
    EXPECT_EQ(store.Events("p2")->size(), 1u);
}

}  // namespace
