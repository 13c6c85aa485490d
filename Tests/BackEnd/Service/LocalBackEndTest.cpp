/*
 * Runs a real local back end and talks to it through the fixture's client, checking sign-in,
 * request signing, routing, input limits, persistence and the app settings it writes. Most tests
 * make an account first, because the keys in that reply sign the later calls; the sign-in routes,
 * the game configuration and the static files are asked for without a signature. The tests share
 * the fixture's back end, client and body limit, all ready once SetUp has run. A restart replaces
 * the running back end, so a test keeps copies of what it wants to compare across one.
 */
#include "BackEnd/Service/LocalBackEnd.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Tests/BackEnd/BackEndClient.h"
#include "Tests/BackEnd/LocalBackEndFixture.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::LocalBackEnd;
using Tests::BackEndClient;
using Tests::BackEndKeys;
using Tests::JsonField;

// Must name the device the fixture's quick account is made with: the stored-credentials call
// answers 403 when the device differs from the account's.
constexpr const char* DEVICE_INFO = R"({"deviceUniqueIdentifier":"device-1"})";

// Narrows the fixture for these tests: a small request body limit, a restart in mid-test, and an
// account helper that returns just the signing keys.
class LocalBackEndTest : public Tests::LocalBackEndFixture {
protected:
    // The limit is set before Start so that the back end comes up with it. At 64 * 1024 = 65536
    // bytes, the 128 KiB and 900 KiB bodies used below are over it, while the ordinary JSON bodies
    // stay far under.
    void SetUp() override {
        bodyLimit = 64 * 1024;
        Start();
    }
    void Restart() {
        // The old back end is destroyed before the new one starts, so the two never run side by
        // side. References into the old object are dead after this line.
        backEnd.reset();
        Start();
    }

    // A quick account as the app makes it; its keys sign the next requests.
    BackEndKeys QuickAccount(std::string* playerId = nullptr) {
        // The qualifier is needed: this method hides the fixture's method of the same name, and
        // the bare name would mean this method itself.
        Tests::BackEndAccount account = LocalBackEndFixture::QuickAccount();
        if (playerId) *playerId = account.playerId;
        return account.keys;
    }
};

TEST_F(LocalBackEndTest, AQuickAccountSignsItsRequestsAndReadsItsPracticeBalance) {
    std::string playerId;
    BackEndKeys keys = QuickAccount(&playerId);
    ASSERT_FALSE(keys.accessKeyId.empty());
    // The comma in the query is sent escaped as %2C, so a 200 also shows that client and server
    // sign an escaped query in the same way.
    auto player = client->SendSigned("GET", "v1/player?projectedparameters=real%2Cfake", keys);
    ASSERT_EQ(player.status, 200) << player.body;
    EXPECT_EQ(JsonField(player.body, "/playerId"), playerId);
    EXPECT_EQ(JsonField(player.body, "/nickname"), "Nick");
    // Balances are compared as text, so the fraction counts: "1000" would fail here although the
    // amount is the same.
    EXPECT_EQ(JsonField(player.body, "/fake"), "1000.0");
    EXPECT_EQ(JsonField(player.body, "/real"), "0.0");
    // Without a game named, every game's match cards; with one, that game's only.
    EXPECT_EQ(JsonField(player.body, "/multiPlayerBets/0/id"), "practice-1");
    auto solitaire = client->SendSigned("GET", "v1/player", keys, "",
                                        {{"X-Wyf-Game-Id", "2f42ff5b-ef7b-47d7-832c-23da4734549f"}});
    ASSERT_EQ(solitaire.status, 200) << solitaire.body;
    EXPECT_EQ(JsonField(solitaire.body, "/multiPlayerBets/0/id"), "solitaire-practice-1");
    // With the game named, the list holds the ordinary cards at indexes 0 and 1 and the guided
    // matches at 2 and 3, so index 4 reads as empty.
    EXPECT_EQ(JsonField(solitaire.body, "/multiPlayerBets/1/multiPlayer"), "3");
    EXPECT_EQ(JsonField(solitaire.body, "/multiPlayerBets/1/entry/currencyId"), "GG");
    // Then the onboarding's two guided matches.
    EXPECT_EQ(JsonField(solitaire.body, "/multiPlayerBets/4/id"), "");
}

// A new device's onboarding: its id, and Solitaire's two guided matches of orders 1 and 2 after
// its other cards; no other card is one.
TEST_F(LocalBackEndTest, TheOnboardingGetsItsIdAndItsTwoGuidedMatches) {
    BackEndKeys keys = QuickAccount();
    auto type = client->SendSigned("GET", "v1/players/onBoarding", keys);
    ASSERT_EQ(type.status, 200) << type.body;
    EXPECT_EQ(JsonField(type.body, "/onBoardingType"), "X005");
    // The onboarding's skip is taken.
    auto skip =
        client->SendSigned("POST", "v1/games/skip-tutorial", keys, R"({"nMatchesPlayedFromPTutorial":0})");
    EXPECT_EQ(skip.status, 200) << skip.body;
    EXPECT_EQ(JsonField(skip.body, "/skipped"), "true");
    auto solitaire = client->SendSigned("GET", "v1/player", keys, "",
                                        {{"X-Wyf-Game-Id", "2f42ff5b-ef7b-47d7-832c-23da4734549f"}});
    ASSERT_EQ(solitaire.status, 200) << solitaire.body;
    EXPECT_EQ(JsonField(solitaire.body, "/multiPlayerBets/0/onBoardingOrder"), "");
    for (int order = 1; order <= 2; ++order) {
        SCOPED_TRACE(order);
        // Guided matches follow the two ordinary cards, so order 1 is at index 2 and order 2 at
        // index 3. Another ordinary Solitaire card would shift both.
        const std::string at = "/multiPlayerBets/" + std::to_string(order + 1);
        EXPECT_EQ(JsonField(solitaire.body, at + "/id"), "solitaire-guided-" + std::to_string(order));
        EXPECT_EQ(JsonField(solitaire.body, at + "/isOnBoarding"), "true");
        EXPECT_EQ(JsonField(solitaire.body, at + "/onBoardingOrder"), std::to_string(order));
    }
    auto every = client->SendSigned("GET", "v1/player", keys);
    ASSERT_EQ(every.status, 200) << every.body;
    EXPECT_EQ(JsonField(every.body, "/multiPlayerBets/0/id"), "practice-1");
    EXPECT_EQ(JsonField(every.body, "/multiPlayerBets/0/onBoardingOrder"), "");
}

TEST_F(LocalBackEndTest, SignedRoutesRefuseWhatTheSignatureDoesNotVouchFor) {
    std::string playerId;
    BackEndKeys keys = QuickAccount(&playerId);
    BackEndKeys other = QuickAccount();
    // Each altered key set differs from the good one in a single part, so a refusal can be put
    // down to that part. The second account supplies values that are genuine but belong to other
    // keys.
    BackEndKeys wrongSecret = keys;
    wrongSecret.secretKey = other.secretKey;
    BackEndKeys wrongToken = keys;
    wrongToken.sessionToken = other.sessionToken;
    BackEndKeys unknown = keys;
    unknown.accessKeyId = "ASIAUNKNOWN";

    struct Case {
        const char* name;
        Tests::BackEndReply reply;
    };
    // Signed for the path without a query, then sent below with one added; the signature no longer
    // matches the request.
    auto tampered = client->SignedHeaders("GET", "v1/player", keys, "");
    // The requests are sent while this array is being filled, in the order written; the loop
    // afterwards just looks at the stored replies.
    Case cases[] = {
        {"no signature", client->Send("GET", "v1/player")},
        {"another secret", client->SendSigned("GET", "v1/player", wrongSecret)},
        {"another session token", client->SendSigned("GET", "v1/player", wrongToken)},
        {"an unknown key", client->SendSigned("GET", "v1/player", unknown)},
        {"a changed query", client->Send("GET", "v1/player?projectedparameters=all", "", tampered)},
        {"a body the signature does not cover",
         client->Send("POST", "v1/player/events", R"({"a":1})",
                      client->SignedHeaders("POST", "v1/player/events", keys, R"({"a":2})"))},
        {"another player named",
         client->SendSigned("GET", "v1/player", keys, "", {{"X-Wyf-Identity-Id", "someone-else"}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.reply.status, 403) << c.name << ": " << c.reply.body;
        EXPECT_FALSE(JsonField(c.reply.body, "/message").empty()) << c.name;
    }
    // The counterpart of the last case: the same header with the player's own id is accepted, so
    // it was the foreign id that was refused and not the header itself.
    EXPECT_EQ(client->SendSigned("GET", "v1/player", keys, "", {{"X-Wyf-Identity-Id", playerId}}).status,
              200);
}

TEST_F(LocalBackEndTest, EveryRouteTheAppCallsAnswersAndUnknownRoutesAre404) {
    BackEndKeys keys = QuickAccount();
    struct Case {
        const char* method;
        const char* path;
        long status;
        // A POST's body, "{}" when none is given.
        const char* body = "{}";
    };
    // An unknown path or version gives 404, while a known path with a method it does not take
    // gives 405.
    const Case cases[] = {
        {"GET", "v1/player/payouts/", 200},
        {"GET", "v1/player/notifications", 200},
        {"GET", "v1/player/transactions/", 200},
        {"GET", "v1/leagues/ranking", 200},
        {"GET", "v1/player/info/abc", 200},
        {"POST", "v1/player/ad/view", 200, R"({"mediationEventType":"LoadRewardedAd"})"},
        {"GET", "v1/no/such/route", 404},
        {"GET", "v2/player", 404},
        {"DELETE", "v1/player", 405},  // a route that takes other methods
    };
    for (const Case& c : cases) {
        // Comparing with a std::string compares the characters; two const char pointers would
        // compare addresses. Methods other than POST are signed and sent with an empty body.
        auto reply =
            client->SendSigned(c.method, c.path, keys, c.method == std::string("POST") ? c.body : "");
        EXPECT_EQ(reply.status, c.status) << c.method << " " << c.path << ": " << reply.body;
        if (c.status != 200) {
            EXPECT_FALSE(JsonField(reply.body, "/message").empty()) << c.path;
        }
    }
    auto config = client->Send("GET", "v1/games/config");
    EXPECT_EQ(config.status, 200);
    EXPECT_EQ(JsonField(config.body, "/currency"), "EUR");
    auto file = client->Send("GET", "cdn/games/common/conf/sand_box/IAM.json");
    EXPECT_EQ(file.status, 200);
    // A parent step in a cdn path must give 404 both written plainly and with its dots escaped as
    // %2e%2e, so the check has to hold after decoding too.
    EXPECT_EQ(client->Send("GET", "cdn/../backend.sqlite3").status, 404);
    EXPECT_EQ(client->Send("GET", "cdn/games/%2e%2e/x").status, 404);
}

TEST_F(LocalBackEndTest, BadInputGetsA4xxAndChangesNothing) {
    auto count = [&] {
        // Each account answers the stored-credentials call; none is made by a refused request.
        return client->Send("GET", "v1/auth/vederire/credentials", "",
                            {{"X-Wyf-Identity-Id", "nobody"}, {"x-wyf-device-info", DEVICE_INFO}});
    };
    // The last body is 131072 bytes, twice the limit set in SetUp.
    const std::pair<const char*, std::string> bodies[] = {
        {"not JSON", "<html>"},
        {"a JSON list", "[1,2]"},
        {"too large", std::string(128 * 1024, 'x')},
    };
    for (const auto& [name, body] : bodies) {
        auto reply =
            client->Send("POST", "v1/auth/vederire/id", body, {{"content-type", "application/json"}});
        // Any status from 400 to 499 will do: the refusal must blame the request and not be a
        // server error.
        EXPECT_GE(reply.status, 400) << name;
        EXPECT_LT(reply.status, 500) << name;
    }
    EXPECT_EQ(count().status, 404);
    // A missing password is a malformed request and gives 400; a well-formed refresh token that
    // was never issued gives 401.
    EXPECT_EQ(client->Send("POST", "v1/auth/vederire/sign-in", R"({"username":"a@b.c"})").status, 400);
    EXPECT_EQ(client->Send("POST", "v1/auth/vederire/refresh", R"({"refreshToken":"made-up"})").status, 401);
    // The server is still there after all of it.
    EXPECT_FALSE(QuickAccount().accessKeyId.empty());
}

// A body far over the limit is refused while the client is still sending it: the refusal must
// still reach the client, every time, and the server go on.
TEST_F(LocalBackEndTest, ABodyFarOverTheLimitIsAnsweredWith413WhileItIsStillBeingSent) {
    // Under the size at which the client first asks "Expect: 100-continue": it sends all at once.
    const std::string body(900 * 1024, 'x');
    // Repeated because the outcome depends on timing: a server that closes a connection with
    // unread bytes can reset it, and the client may then lose the reply. One good try could be
    // luck.
    for (int i = 0; i < 5; ++i) {
        auto reply =
            client->Send("POST", "v1/auth/vederire/id", body, {{"content-type", "application/json"}});
        EXPECT_EQ(reply.status, 413) << "try " << i << ": " << reply.error;
    }
    EXPECT_FALSE(QuickAccount().accessKeyId.empty());
}

TEST_F(LocalBackEndTest, ARestartedBackEndKnowsThePlayerAndItsAuthority) {
    std::string playerId;
    QuickAccount(&playerId);
    // Copied as a string, since Restart destroys the object it came from.
    std::string authority = backEnd->AuthorityFile().string();
    Restart();
    EXPECT_EQ(backEnd->AuthorityFile().string(), authority);
    auto relogin = client->Send("GET", "v1/auth/vederire/credentials", "",
                                {{"X-Wyf-Identity-Id", playerId}, {"x-wyf-device-info", DEVICE_INFO}});
    ASSERT_EQ(relogin.status, 200) << relogin.body;
    EXPECT_EQ(JsonField(relogin.body, "/playerId"), playerId);
    // Signs with the keys of this new sign-in, not with those handed out before the restart.
    BackEndKeys keys{JsonField(relogin.body, "/Credentials/AccessKeyId"),
                     JsonField(relogin.body, "/Credentials/SecretKey"),
                     JsonField(relogin.body, "/Credentials/SessionToken")};
    EXPECT_EQ(client->SendSigned("GET", "v1/player", keys).status, 200);
    // Another device cannot take the quick account over by its id.
    EXPECT_EQ(client
                  ->Send("GET", "v1/auth/vederire/credentials", "",
                         {{"X-Wyf-Identity-Id", playerId},
                          {"x-wyf-device-info", R"({"deviceUniqueIdentifier":"device-2"})"}})
                  .status,
              403);
}

TEST_F(LocalBackEndTest, AnEmailAccountSignsUpSignsInAndRefreshes) {
    auto freeAddress = client->Send("POST", "v1/auth/vederire/check-email", R"({"email":"ana@example.com"})");
    EXPECT_EQ(freeAddress.status, 200);
    // This reply is plain text, not JSON, so the whole body is compared.
    EXPECT_EQ(freeAddress.body, "email_OK");
    auto signUp = client->Send("POST", "v1/auth/vederire/sign-up",
                               R"({"nickname":"Ana","password":"correct horse","email":"ana@example.com"})");
    ASSERT_EQ(signUp.status, 200) << signUp.body;
    EXPECT_EQ(client
                  ->Send("POST", "v1/auth/vederire/sign-up",
                         R"({"nickname":"Ana","password":"correct horse","email":"ana@example.com"})")
                  .status,
              409);
    // The same address that was free above is now taken, so the order of these calls matters: the
    // first check must come before the sign-up.
    EXPECT_EQ(client->Send("POST", "v1/auth/vederire/check-email", R"({"email":"ana@example.com"})").status,
              409);
    EXPECT_EQ(
        client->Send("POST", "v1/auth/vederire/sign-in", R"({"username":"ana@example.com","password":"no"})")
            .status,
        401);
    auto signIn = client->Send("POST", "v1/auth/vederire/sign-in",
                               R"({"username":"ana@example.com","password":"correct horse"})");
    ASSERT_EQ(signIn.status, 200) << signIn.body;
    // The two replies spell the field differently, "PlayerId" at sign-in and "playerId" at
    // sign-up; both must name one account.
    EXPECT_EQ(JsonField(signIn.body, "/PlayerId"), JsonField(signUp.body, "/playerId"));
    std::string refresh = JsonField(signIn.body, "/AuthenticationResult/RefreshToken");
    // The token is placed in the JSON without escaping, which works as long as it holds no quote
    // or backslash.
    auto renewed =
        client->Send("POST", "v1/auth/vederire/refresh", R"({"refreshToken":")" + refresh + R"("})");
    ASSERT_EQ(renewed.status, 200);
    BackEndKeys keys{JsonField(renewed.body, "/Credentials/AccessKeyId"),
                     JsonField(renewed.body, "/Credentials/SecretKey"),
                     JsonField(renewed.body, "/Credentials/SessionToken")};
    // Signed with the renewed keys; the email in the reply shows that they belong to the account
    // that signed up.
    auto player = client->SendSigned("GET", "v1/player", keys);
    EXPECT_EQ(JsonField(player.body, "/email"), "ana@example.com");
}

TEST_F(LocalBackEndTest, TheAppSettingsPointAtThisBackEndAndTrustItsAuthority) {
    std::string error;
    auto path = backEnd->WriteAppSettings(error);
    ASSERT_TRUE(path) << error;
    // The checks below read this returned text; of the written file, the test checks just that
    // writing it succeeded.
    std::string json = backEnd->AppSettingsJson();
    EXPECT_EQ(JsonField(json, "/ServerEndpoints/SAND_BOX/apiHost"), backEnd->ApiHost());
    EXPECT_EQ(JsonField(json, "/TlsAuthorities/files/0"), backEnd->AuthorityFile().string());
    // The port is asked of the running back end, so the settings have to carry the one in use in
    // this run.
    EXPECT_EQ(JsonField(json, "/WebsocketsEndpoints/SAND_BOX"),
              "127.0.0.1:" + std::to_string(backEnd->WssPort()));
}

}  // namespace
