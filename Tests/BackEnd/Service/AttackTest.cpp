// Requests a player with a local account could send to take what is not theirs or to wear the
// server down: each is refused, and nothing moves.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "BackEnd/Service/InputRules.h"
#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

class AttackTest : public Tests::LocalBackEndFixture {
protected:
    // The player's balances as the app reads them ("real", "fake"), in the record's own text.
    struct Balances {
        std::string real;
        std::string practice;
        bool operator==(const Balances&) const = default;
    };
    Balances BalancesOf(const Tests::BackEndAccount& account) {
        auto reply = client->SendSigned("GET", "v1/player", account.keys);
        EXPECT_EQ(reply.status, 200) << reply.body << reply.error;
        return {Tests::JsonField(reply.body, "/real"), Tests::JsonField(reply.body, "/fake")};
    }
};

}  // namespace

// Bounded input
namespace {

class BoundedInputTest : public AttackTest {
protected:
    // What the database holds on disk, its log included: a refused request writes nothing.
    std::uintmax_t StoredBytes() {
        std::uintmax_t total = 0;
        for (const char* name : {"backend.sqlite3", "backend.sqlite3-wal"}) {
            std::error_code ec;
            const std::uintmax_t size = std::filesystem::file_size(scratch.Path() / "backend" / name, ec);
            if (!ec) total += size;
        }
        return total;
    }
    std::string Nickname(const Tests::BackEndAccount& account) {
        return Tests::JsonField(client->SendSigned("GET", "v1/player", account.keys).body, "/nickname");
    }

    struct Request {
        std::string name;
        std::string method;
        std::string path;
        bool signedByPlayer = false;
        std::string body;
        BackEnd::HeaderList headers;
    };
    Tests::BackEndReply Send(const Request& r, const Tests::BackEndAccount& player) {
        return r.signedByPlayer ? client->SendSigned(r.method, r.path, player.keys, r.body, r.headers)
                                : client->Send(r.method, r.path, r.body, r.headers);
    }
};

std::string Over(std::size_t limit, char c = 'x') {
    return std::string(limit + 1, c);
}

// An address of `length` bytes.
std::string EmailOf(std::size_t length) {
    const std::string local(64, 'a');
    return local + "@" + std::string(length - local.size() - 5, 'b') + ".com";
}

// A prize's shipping form as the app sends it (each text form-encoded), with one field replaced.
std::string ShippingForm(const std::string& field = {}, const std::string& value = {}) {
    std::vector<std::pair<std::string, std::string>> texts = {
        {"name", "Ann"},    {"lastName", "Lee"},  {"street", "Main+St+5"}, {"zipCode", "28001"},
        {"city", "Madrid"}, {"country", "Spain"}, {"phone", "%2B34+600"},  {"email", "ann%40example.com"}};
    for (auto& [key, text] : texts)
        if (key == field) text = value;
    const auto member = [&](std::size_t i) {
        return "\"" + texts[i].first + "\":\"" + texts[i].second + "\"";
    };
    return R"({"playerShippingInfo":{)" + member(0) + "," + member(1) + R"(,"address":{)" + member(2) + "," +
           member(3) + "," + member(4) + "," + member(5) + "}," + member(6) + "," + member(7) + "}}";
}

TEST_F(BoundedInputTest, EveryStoredTextOverItsLimitOrWithDirectionMarksIsRefusedAndStoresNothing) {
    using namespace BackEnd::InputRules;
    const Tests::BackEndAccount player = QuickAccount("Player", "device-p");
    const std::string device = R"({"deviceUniqueIdentifier":"device-new"})";
    const auto quick = [&](const std::string& name, const std::string& body,
                           const std::string& info = R"({"deviceUniqueIdentifier":"device-new"})") {
        return Request{name, "POST", "v1/auth/vederire/id", false, body, {{"x-wyf-device-info", info}}};
    };
    const auto signUp = [](const std::string& name, const std::string& email, const std::string& nickname,
                           const std::string& language = "en") {
        return Request{name,
                       "POST",
                       "v1/auth/vederire/sign-up",
                       false,
                       R"({"email":")" + email + R"(","password":"correct horse","nickname":")" + nickname +
                           R"(","language":")" + language + R"("})",
                       {}};
    };
    const auto guest = [](const std::string& name, const std::string& email, const std::string& nickname) {
        return Request{
            name, "POST", "v1/auth/vederire/sign-up-guest", true,
            R"({"email":")" + email + R"(","password":"correct horse","nickname":")" + nickname + R"("})"};
    };
    const auto rename = [](const std::string& name, const std::string& nickname) {
        return Request{name, "PUT", "v1/player", true, R"({"nickname":")" + nickname + R"("})"};
    };
    const auto shipping = [](const std::string& field, const std::string& value) {
        return Request{"shipping " + field, "POST", "v1/market-items/prize-cap/purchase", true,
                       ShippingForm(field, value)};
    };
    const std::string override = "\xE2\x80\xAE";  // U+202E, right-to-left override
    const Request requests[] = {
        quick("quick account: nickname", R"({"nickname":")" + Over(MAX_NICKNAME) + R"("})"),
        quick("quick account: language",
              R"({"nickname":"Newcomer","language":")" + Over(MAX_LANGUAGE) + R"("})"),
        quick("quick account: device", R"({"nickname":"Newcomer"})",
              R"({"deviceUniqueIdentifier":")" + Over(MAX_DEVICE_ID) + R"("})"),
        quick("quick account: overridden nickname", R"({"nickname":")" + override + R"(nimdA"})"),
        signUp("sign-up: e-mail", EmailOf(MAX_EMAIL + 1), "Newcomer"),
        signUp("sign-up: nickname", "new@example.com", Over(MAX_NICKNAME)),
        signUp("sign-up: language", "new@example.com", "Newcomer", Over(MAX_LANGUAGE)),
        signUp("sign-up: overridden nickname", "new@example.com", "Ad\xE2\x81\xA6min"),
        guest("guest sign-up: e-mail", EmailOf(MAX_EMAIL + 1), "Newcomer"),
        guest("guest sign-up: nickname", "new@example.com", Over(MAX_NICKNAME)),
        rename("player update: nickname", Over(MAX_NICKNAME)),
        rename("player update: overridden nickname", "Pl" + override + "ayer"),
        shipping("name", Over(MAX_NAME)),
        shipping("lastName", Over(MAX_NAME)),
        shipping("street", Over(MAX_ADDRESS)),
        shipping("zipCode", Over(MAX_POSTAL_CODE)),
        shipping("city", Over(MAX_CITY)),
        shipping("country", Over(MAX_COUNTRY)),
        shipping("phone", Over(MAX_PHONE)),
        shipping("email", EmailOf(MAX_EMAIL + 1)),
        shipping("name", "%E2%80%AEnnA"),
    };
    // Each at its limit is taken: the figures are the limits, not below them.
    ASSERT_EQ(client
                  ->Send("POST", "v1/auth/vederire/id",
                         R"({"nickname":")" + std::string(MAX_NICKNAME, 'n') + R"(","language":")" +
                             std::string(MAX_LANGUAGE, 'l') + R"("})",
                         {{"x-wyf-device-info",
                           R"({"deviceUniqueIdentifier":")" + std::string(MAX_DEVICE_ID, 'd') + R"("})"}})
                  .status,
              200);
    const Balances before = BalancesOf(player);
    const std::uintmax_t stored = StoredBytes();
    for (const Request& request : requests) {
        const Tests::BackEndReply reply = Send(request, player);
        EXPECT_EQ(reply.status, 400) << request.name << ": " << reply.body << reply.error;
        EXPECT_FALSE(Tests::JsonField(reply.body, "/message").empty()) << request.name;
        EXPECT_EQ(StoredBytes(), stored) << request.name;
    }
    EXPECT_EQ(BalancesOf(player), before);
    EXPECT_EQ(Nickname(player), "Player");
    auto record = client->SendSigned("GET", "v1/player", player.keys);
    EXPECT_EQ(Tests::JsonField(record.body, "/email"), "");
    EXPECT_EQ(client->Send("POST", "v1/auth/vederire/check-email", R"({"email":"new@example.com"})").body,
              "email_OK");
    // The same form within its limits buys the prize.
    auto bought =
        client->SendSigned("POST", "v1/market-items/prize-cap/purchase", player.keys, ShippingForm());
    EXPECT_EQ(Tests::JsonField(bought.body, "/message"), "success") << bought.body;
}

TEST_F(BoundedInputTest, ABodyThatMovesMoneyWithARepeatedKeyMovesNothing) {
    const Tests::BackEndAccount player = QuickAccount("Player", "device-p");
    auto match = client->SendSigned("GET", "v1/player/matches/bet/practice-1", player.keys);
    ASSERT_EQ(match.status, 200) << match.body;
    const std::string matchId = Tests::JsonField(match.body, "/id");
    const struct Case {
        const char* name;
        std::string method;
        std::string path;
        std::string body;
    } cases[] = {
        {"match end", "POST", "v1/player/matches/" + matchId + "/event",
         R"({"type":"END","score":1,"score":1000})"},
        {"match end, key escaped", "POST", "v1/player/matches/" + matchId + "/event",
         R"({"type":"END","score":1,"\u0073core":1000})"},
        {"tournament entry", "POST", "v1/game/tourns/solitaire-weekly-cup/turn", R"({"fee":1,"fee":0})"},
        {"prize purchase", "POST", "v1/market-items/prize-bonus-5/purchase",
         R"({"playerShippingInfo":{},"playerShippingInfo":{}})"},
        {"daily award", "POST", "v1/loyalty", R"({"position":0,"position":1})"},
        {"mission claim", "POST", "v1/rewards/claim", R"({"rewardType":"MISSION","order":1,"order":2})"},
        {"achievement claim", "POST", "v1/player/bet/practice-1/claim-achievement",
         R"({"betId":"practice-1","betId":"practice-5"})"},
    };
    const Balances before = BalancesOf(player);
    for (const Case& c : cases) {
        auto reply = client->SendSigned(c.method, c.path, player.keys, c.body);
        EXPECT_EQ(reply.status, 400) << c.name << ": " << reply.body;
        EXPECT_EQ(BalancesOf(player), before) << c.name;
    }
    auto open = client->SendSigned("GET", "v1/player/matches/" + matchId, player.keys);
    EXPECT_EQ(Tests::JsonField(open.body, "/status"), "M") << "the match is still to be played";
    EXPECT_EQ(client
                  ->SendSigned("POST", "v1/player/matches/" + matchId + "/event", player.keys,
                               R"({"type":"END","score":1})")
                  .status,
              200);
}

TEST_F(BoundedInputTest, AccountCreationIsThrottledPerAddressUntilTheWindowPasses) {
    std::atomic<std::int64_t> now{
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count()};
    backEnd.reset();
    accountsPerMinute = 3;
    clock = [&now] { return now.load(); };
    Start();
    const auto quick = [&](const std::string& nickname) {
        return client->Send("POST", "v1/auth/vederire/id", R"({"nickname":")" + nickname + R"("})",
                            {{"x-wyf-device-info", R"({"deviceUniqueIdentifier":"device-t"})"}});
    };
    ASSERT_EQ(quick("First").status, 200);
    ASSERT_EQ(quick("Second").status, 200);
    now += 30;
    ASSERT_EQ(quick("Third").status, 200);
    const std::uintmax_t stored = StoredBytes();
    auto refused = quick("Fourth");
    EXPECT_EQ(refused.status, 429) << refused.body;
    EXPECT_FALSE(Tests::JsonField(refused.body, "/message").empty());
    auto signUp =
        client->Send("POST", "v1/auth/vederire/sign-up",
                     R"({"email":"new@example.com","password":"correct horse","nickname":"Fifth"})");
    EXPECT_EQ(signUp.status, 429) << signUp.body;
    EXPECT_EQ(StoredBytes(), stored);
    EXPECT_EQ(client->Send("GET", "v1/player/nickname/check?nickname=Fourth").status, 200)
        << "a refused account holds no nickname";
    // A minute after the window's first account, the address makes accounts again.
    now += 29;
    EXPECT_EQ(quick("Fourth").status, 429);
    now += 1;
    EXPECT_EQ(quick("Fourth").status, 200);
    EXPECT_EQ(client
                  ->Send("POST", "v1/auth/vederire/sign-up",
                         R"({"email":"new@example.com","password":"correct horse","nickname":"Fifth"})")
                  .status,
              200);
}

}  // namespace
