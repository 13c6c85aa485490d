// Requests a player with a local account could send to take what is not theirs or to wear the
// server down: each is refused, and nothing moves.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "BackEnd/Service/InputRules.h"
#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/PlayerStore.h"
#include "Engine/Core/Log.h"
#include "Tests/BackEnd/LocalBackEndFixture.h"
#include "Tests/BackEnd/PushChannel.h"
#include "Tests/BackEnd/WalletSteps.h"

namespace {

using Tests::JsonField;

// Base of the fixtures below. Its tests share one pattern: note the balances, send requests that
// must be refused, and compare the balances again.
class AttackTest : public Tests::LocalBackEndFixture {
protected:
    // The player's balances as the app reads them ("real", "fake"), in the record's own text.
    struct Balances {
        // Kept as text so that a comparison is exact and involves no rounding; a balance of
        // fifteen reads "15.0", not "15".
        std::string real;
        std::string practice;
        bool operator==(const Balances&) const = default;
    };
    // Reads through the server with a signed request, so the account's keys must still be valid.
    // After a refresh or an expiry, pass an account that carries the new keys.
    Balances BalancesOf(const Tests::BackEndAccount& account) {
        auto reply = client->SendSigned("GET", "v1/player", account.keys);
        EXPECT_EQ(reply.status, 200) << reply.body << reply.error;
        return {Tests::JsonField(reply.body, "/real"), Tests::JsonField(reply.body, "/fake")};
    }
};

// Out-of-range scores: a score its game cannot give (Solitaire: 0 to 5000), or no number at all, is
// refused with the JSON error the app's match road handles; it pays nothing, and the match it
// would have ended stays open, so it never becomes another player's opponent.
TEST_F(AttackTest, ScoresOutsideTheGamesRangeAreRefusedAndMoveNothing) {
    constexpr const char* BET = "solitaire-practice-1";
    constexpr const char* CUP = "solitaire-weekly-cup";
    const Tests::BackEndAccount cheat = QuickAccount("Cheat", "device-1");
    const Tests::BackEndAccount next = QuickAccount("Next", "device-2");

    // This GET is not a mere read: it opens a match for the player, whose id the event path below
    // needs.
    auto bet = client->SendSigned("GET", std::string("v1/player/matches/bet/") + BET, cheat.keys);
    ASSERT_EQ(bet.status, 200) << bet.body;
    const std::string event = "v1/player/matches/" + JsonField(bet.body, "/id") + "/event";
    auto turn = client->SendSigned("POST", std::string("v1/game/tourns/") + CUP + "/turn", cheat.keys, "{}");
    ASSERT_EQ(turn.status, 200) << turn.body;
    const std::string turnPath =
        std::string("v1/player/tourns/") + CUP + "/turns/" + JsonField(turn.body, "/id");
    ASSERT_EQ(client->SendSigned("POST", turnPath + "/start", cheat.keys, "{}").status, 200);
    // Taken after the match and the turn are opened, so whatever entering them cost is already
    // included and later differences can come from the scores alone.
    const Balances before = BalancesOf(cheat);

    struct Case {
        std::string path;
        std::string body;
        long status;
    };
    // The score is pasted in raw, not quoted. That lets one helper send a number, the text "NaN"
    // with its quotes, and a bare NaN, which is not JSON at all.
    auto matchEvent = [&](const char* type, const std::string& score) {
        return Case{event, R"({"type":")" + std::string(type) + R"(","score":)" + score + "}", 400};
    };
    // All rows hit the same match and the same turn, so a refused END must leave them open for the
    // rows after it. 5001 is one above the top score. -1 is accepted as a running score but
    // refused as a final one, while -2 is refused as a running score too, so the exception is that
    // single value.
    const Case cases[] = {
        matchEvent("END", "-1"),
        matchEvent("END", "1e300"),
        matchEvent("END", "5001"),
        matchEvent("END", R"("NaN")"),
        matchEvent("END", "NaN"),
        matchEvent("SCORE", "-2"),
        matchEvent("SCORE", "1e300"),
        matchEvent("SCORE", "5001"),
        matchEvent("SCORE", R"("NaN")"),
        // The game's "play began" mark: answered, stored nowhere.
        Case{event, R"({"type":"SCORE","score":-1})", 200},
        {turnPath + "/score/-2", "{}", 400},
        {turnPath + "/score/1e300", "{}", 400},
        {turnPath + "/score/5001", "{}", 400},
        {turnPath + "/score/NaN", "{}", 400},
        {turnPath + "/score/-1", "{}", 200},
        {turnPath + "/end/-1", "{}", 400},
        {turnPath + "/end/1e300", "{}", 400},
        {turnPath + "/end/5001", "{}", 400},
        {turnPath + "/end/NaN", "{}", 400},
        {turnPath + "/end/inf", "{}", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.body);
        auto reply = client->SendSigned("POST", c.path, cheat.keys, c.body);
        EXPECT_EQ(reply.status, c.status) << reply.body;
        if (c.status != 200) {
            EXPECT_FALSE(JsonField(reply.body, "/message").empty()) << reply.body;
        }
        // Compared after each case and not once at the end, so a failure names the request that
        // moved the money.
        EXPECT_EQ(BalancesOf(cheat), before);
    }
    // The match is still open with no score, the turn is on no board.
    auto match = client->SendSigned("GET", "v1/player/matches/" + JsonField(bet.body, "/id"), cheat.keys);
    // Status M is a match still to be played. The score of 0.0 also shows that the accepted -1
    // mark was not stored as a score.
    EXPECT_EQ(JsonField(match.body, "/status"), "M");
    EXPECT_EQ(JsonField(match.body, "/score"), "0.0");
    auto board = client->SendSigned("GET", std::string("v1/game/tourns/") + CUP + "/players", cheat.keys);
    // Searches the whole reply for the player id, so the check does not depend on where in the
    // board an entry would stand.
    EXPECT_EQ(board.body.find(cheat.playerId), std::string::npos) << board.body;
    // The next player of the bet meets a bot, not the refused match.
    auto paired = client->SendSigned("GET", std::string("v1/player/matches/bet/") + BET, next.keys);
    ASSERT_EQ(paired.status, 200) << paired.body;
    EXPECT_TRUE(JsonField(paired.body, "/players/1/id").starts_with("bot-")) << paired.body;
}

// A cross-bet opponent: a match pairs only with an ended match of its own bet, never with one of
// another bet of the same game.
TEST_F(AttackTest, AMatchNeverMeetsAnOpponentOfAnotherBet) {
    const Tests::BackEndAccount first = QuickAccount("First", "device-1");
    const Tests::BackEndAccount second = QuickAccount("Second", "device-2");
    auto played = client->SendSigned("GET", "v1/player/matches/bet/practice-1", first.keys);
    ASSERT_EQ(played.status, 200) << played.body;
    // Ending the match is what makes it available as an opponent; without this step the last check
    // of the test could not find it.
    ASSERT_EQ(client
                  ->SendSigned("POST", "v1/player/matches/" + JsonField(played.body, "/id") + "/event",
                               first.keys, R"({"type":"END","score":50})")
                  .status,
              200);
    // Asked for while the ended practice-1 match is still waiting. The pairing at the end of the
    // test proves that it was there to be taken, so the bot here is due to the different bet and
    // not to a lack of opponents.
    auto dearer = client->SendSigned("GET", "v1/player/matches/bet/practice-5", second.keys);
    ASSERT_EQ(dearer.status, 200) << dearer.body;
    EXPECT_TRUE(JsonField(dearer.body, "/players/1/id").starts_with("bot-")) << dearer.body;
    EXPECT_NE(JsonField(dearer.body, "/token"), JsonField(played.body, "/token"));
    // Its own bet's next match meets it.
    auto same = client->SendSigned("GET", "v1/player/matches/bet/practice-1", second.keys);
    ASSERT_EQ(same.status, 200) << same.body;
    EXPECT_EQ(JsonField(same.body, "/players/1/id"), first.playerId);
}

}  // namespace

// ---------------------------------------------------------------- Who may enter

namespace {

using BackEnd::PlayerStore;

// The back end and its client on a clock the test moves.
class WhoMayEnterTest : public AttackTest {
protected:
    // The clock is set before Start so that the back end and client run on it from their first
    // request. The base SetUp is not called; Start is called here in its place.
    void SetUp() override {
        clock = [this] { return now.load(); };
        Start();
    }

    // The sessions the store holds for the player, read beside the running back end.
    std::int64_t SessionsOf(const std::string& playerId) {
        // Opens a second connection to the live database file. COUNT(*) gives a row even for a
        // player without sessions, so 0 means none, and -1 means that the database or the query
        // failed.
        std::string error;
        auto db = BackEnd::Database::Open(scratch.Path() / "backend" / "backend.sqlite3", error);
        EXPECT_TRUE(db) << error;
        auto row = db ? db->QueryOne("SELECT COUNT(*) FROM sessions WHERE player_id = ?1", {playerId})
                      : std::nullopt;
        return row ? row->Int(0) : -1;
    }
    static std::string DeviceInfo(const std::string& device) {
        return R"({"deviceUniqueIdentifier":")" + device + R"("})";
    }
    // The app's re-login of a stored quick account: only the player id and the device's details.
    Tests::BackEndReply StoredCredentials(const std::string& playerId, const std::string& deviceInfo) {
        // The request carries no signature. An empty deviceInfo leaves the header out altogether,
        // which is a different case from a header whose device identifier is "none".
        BackEnd::HeaderList headers{{"X-Wyf-Identity-Id", playerId}};
        if (!deviceInfo.empty()) headers.emplace_back("x-wyf-device-info", deviceInfo);
        return client->Send("GET", "v1/auth/vederire/credentials", "", headers);
    }
    // Sent unsigned: the refresh token in the body is the one thing that speaks for the player.
    Tests::BackEndReply Refresh(const std::string& token) {
        return client->Send("POST", "v1/auth/vederire/refresh", R"({"refreshToken":")" + token + R"("})",
                            {{"content-type", "application/json"}});
    }
    // Reads the new session's keys out of a credentials or refresh reply, so that a test can go on
    // signing with them.
    static Tests::BackEndKeys KeysOf(const std::string& reply) {
        return {Tests::JsonField(reply, "/Credentials/AccessKeyId"),
                Tests::JsonField(reply, "/Credentials/SecretKey"),
                Tests::JsonField(reply, "/Credentials/SessionToken")};
    }

    // 1'800'000'000 is 2027-01-15 08:00:00 UTC. The fixed dates in the signature test are written
    // around that moment and must change with it. Atomic because the test moves it while the
    // running back end may be reading it.
    std::atomic<std::int64_t> now{1'800'000'000};
};

// Takeover by player id: a player id is public, so it alone opens no account; only the quick
// account's own install, by its device identifier, re-signs in this way.
TEST_F(WhoMayEnterTest, NoAccountIsTakenOverByItsPlayerId) {
    const Tests::BackEndAccount quick = QuickAccount("Quick", "device-q");
    // "none" is the identifier of a device that has none. Many installs can share it, so it must
    // not count as proof of being the same device.
    const Tests::BackEndAccount deviceless = QuickAccount("Bare", "none");
    auto noInfo = client->Send("POST", "v1/auth/vederire/id", R"({"nickname":"NoInfo","language":"en"})",
                               {{"content-type", "application/json"}});
    ASSERT_EQ(noInfo.status, 200) << noInfo.body;
    auto signUp = client->Send("POST", "v1/auth/vederire/sign-up",
                               R"({"nickname":"Ana","password":"correct horse","email":"ana@example.com"})");
    ASSERT_EQ(signUp.status, 200) << signUp.body;
    const std::string email = Tests::JsonField(signUp.body, "/playerId");
    const Tests::BackEndAccount guest = QuickAccount("Guest", "device-g");
    // The guest turns its quick account into an e-mail account under the same player id. From then
    // on the device it was made on no longer opens it.
    ASSERT_EQ(client
                  ->SendSigned("POST", "v1/auth/vederire/sign-up-guest", guest.keys,
                               R"({"email":"guest@example.com","password":"correct horse"})")
                  .status,
              200);

    // Each row pairs an account with the device details sent for it. The first uses a device that
    // did make another account, which shows that the identifier must belong to the account asked
    // for and not merely be known.
    const struct {
        const char* name;
        std::string playerId;
        std::string deviceInfo;
    } cases[] = {
        {"an e-mail account", email, DeviceInfo("device-q")},
        {"an e-mail account, no device", email, DeviceInfo("none")},
        {"a quick account made without a device", deviceless.playerId, DeviceInfo("none")},
        {"a quick account made without a device, asked with one", deviceless.playerId,
         DeviceInfo("device-x")},
        {"a quick account made without device details", Tests::JsonField(noInfo.body, "/playerId"), ""},
        {"a quick account from another device", quick.playerId, DeviceInfo("device-other")},
        {"a quick account from a device without an identifier", quick.playerId, DeviceInfo("none")},
        {"a quick account without device details", quick.playerId, ""},
        {"a quick account since registered with an e-mail", guest.playerId, DeviceInfo("device-g")},
    };
    for (const auto& c : cases) {
        // Counted anew for each case, since the accounts already hold different numbers of
        // sessions. The comparison after the reply catches a session that was created although the
        // answer was 403.
        const std::int64_t sessions = SessionsOf(c.playerId);
        auto reply = StoredCredentials(c.playerId, c.deviceInfo);
        EXPECT_EQ(reply.status, 403) << c.name << ": " << reply.body;
        EXPECT_FALSE(Tests::JsonField(reply.body, "/message").empty()) << c.name;
        EXPECT_EQ(Tests::JsonField(reply.body, "/Credentials/AccessKeyId"), "") << c.name;
        EXPECT_EQ(SessionsOf(c.playerId), sessions) << c.name << ": a session was issued";
    }

    // The install that made the quick account signs in again, with keys that work.
    const std::int64_t sessions = SessionsOf(quick.playerId);
    // The counterpart to the refusals: same player id, same road, but the device that made the
    // account. Without it, a route that refused everybody would pass the loop above.
    auto own = StoredCredentials(quick.playerId, DeviceInfo("device-q"));
    ASSERT_EQ(own.status, 200) << own.body;
    EXPECT_EQ(SessionsOf(quick.playerId), sessions + 1);
    EXPECT_EQ(client->SendSigned("GET", "v1/player", KeysOf(own.body)).status, 200);
}

// A replayed or stale signature: a request dated more than 15 minutes from the server's clock, or
// with a date that is no date, is refused before it reaches its route, and nothing moves.
TEST_F(WhoMayEnterTest, AStaleOrMalformedSignatureDateIsRefused) {
    const Tests::BackEndAccount player = QuickAccount();
    const Balances before = BalancesOf(player);
    // The claim of the day's loyalty award credits practice money.
    const std::string claim = "v1/loyalty";
    // A client with its own shifted clock, so it signs correctly for the wrong time. offset is
    // captured by value because the client goes on calling the lambda after skewed has returned.
    auto skewed = [&](std::int64_t offset) {
        return Tests::BackEndClient(backEnd->BaseUrl(), backEnd->AuthorityFile().string(),
                                    [this, offset] { return now.load() + offset; });
    };
    auto signedAt = [&](std::int64_t offset) {
        return skewed(offset).SendSigned("POST", claim, player.keys);
    };
    // Signs a request properly and then alters one header by name. A change that gives an empty
    // text removes the header. The loop must stop after that, because erase makes the iterator
    // invalid.
    auto withHeader = [&](const std::string& name, const std::function<std::string(std::string)>& change) {
        BackEnd::HeaderList headers = client->SignedHeaders("POST", claim, player.keys, "");
        for (auto it = headers.begin(); it != headers.end(); ++it) {
            if (it->first != name) continue;
            it->second = change(it->second);
            if (it->second.empty()) headers.erase(it);
            break;
        }
        return client->Send("POST", claim, "", headers);
    };
    auto withDate = [&](const std::string& date) {
        return withHeader("X-Amz-Date", [date](const std::string&) { return date; });
    };
    // The credential scope names the day before X-Amz-Date's.
    auto scopeOfAnotherDay = [&] {
        return withHeader("Authorization", [](std::string authorization) {
            // In an Authorization header the credential reads key id, slash, eight-digit day,
            // slash and so on. The text after the first slash is therefore the day, and 20270115
            // becomes 20270114. The key id itself must contain no slash for this to hit the right
            // place.
            const std::size_t day = authorization.find('/') + 1;
            authorization.replace(day, 8, "20270114");
            return authorization;
        });
    };

    // The requests are sent while this array is being filled, before the loop starts. That is why
    // the balance is compared once after the loop and not per case. Sixteen minutes are 960
    // seconds, just past the 900 allowed.
    const struct {
        const char* name;
        Tests::BackEndReply reply;
        const char* message;
    } cases[] = {
        {"signed 16 minutes ago", signedAt(-16 * 60), "Signature expired"},
        {"signed 16 minutes ahead", signedAt(16 * 60), "Signature not yet current"},
        {"signed a day ago", signedAt(-86400), "Signature expired"},
        {"a date in another form", withDate("2027-01-15T08:00:00Z"), "Date is malformed"},
        {"a day that does not exist", withDate("20270230T080000Z"), "Date is malformed"},
        {"an hour that does not exist", withDate("20270115T250000Z"), "Date is malformed"},
        {"no date", withDate(""), "Date is malformed"},
        {"a scope of another day", scopeOfAnotherDay(), "credential"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.reply.status, 403) << c.name << ": " << c.reply.body;
        // The status alone would prove little, because a header changed after signing could also
        // give 403 for a wrong signature. The start of the message shows which check refused the
        // request.
        EXPECT_TRUE(Tests::JsonField(c.reply.body, "/message").starts_with(c.message))
            << c.name << ": " << c.reply.body;
    }
    EXPECT_EQ(BalancesOf(player), before);

    // Within the window the claim goes through. As at the gateway, the same signed request sent
    // again within the window passes the signature check: the route itself pays once.
    const BackEnd::HeaderList early = skewed(-14 * 60).SignedHeaders("POST", claim, player.keys, "");
    ASSERT_EQ(client->Send("POST", claim, "", early).status, 200);
    const Balances paid = BalancesOf(player);
    // Guards the test itself: if the claim paid nothing, the unchanged balances above would show
    // nothing either.
    EXPECT_NE(paid, before);
    EXPECT_EQ(client->Send("POST", claim, "", early).status, 409);
    EXPECT_EQ(BalancesOf(player), paid);
}

// An old session after refresh: its keys stop signing at once, its push channel closes and its
// spent refresh token gets nothing more.
TEST_F(WhoMayEnterTest, ARefreshEndsTheOldSessionAndItsPushChannel) {
    const Tests::BackEndAccount player = QuickAccount();
    // Opened before the refresh, because the test is about a channel that is already connected
    // when its session ends.
    Tests::PushChannel push(backEnd->WssPort(), backEnd->AuthorityFile().string(), player.sessionId);
    const Balances before = BalancesOf(player);

    auto renewed = Refresh(player.refreshToken);
    ASSERT_EQ(renewed.status, 200) << renewed.body;
    // 1008 is the WebSocket close code for a policy violation. Unlike the expiry test further
    // down, no message is sent first: the refresh itself closes the channel.
    EXPECT_EQ(push.CloseCode(), 1008);
    EXPECT_EQ(client->SendSigned("POST", "v1/loyalty", player.keys).status, 403);
    EXPECT_EQ(client->SendSigned("GET", "v1/player", player.keys).status, 403);
    EXPECT_ANY_THROW(
        Tests::PushChannel(backEnd->WssPort(), backEnd->AuthorityFile().string(), player.sessionId));

    // Counted after the successful refresh, so the new session is included and the spent token
    // must leave the number as it is.
    const std::int64_t sessions = SessionsOf(player.playerId);
    EXPECT_EQ(Refresh(player.refreshToken).status, 401);
    EXPECT_EQ(SessionsOf(player.playerId), sessions);

    // Same player with the renewed keys; the old ones can no longer read the balances.
    Tests::BackEndAccount current = player;
    current.keys = KeysOf(renewed.body);
    EXPECT_EQ(BalancesOf(current), before);
    // The constructor throws when the server turns a channel down, as the check above relies on,
    // so building this one is the test that the new session is accepted.
    Tests::PushChannel fresh(backEnd->WssPort(), backEnd->AuthorityFile().string(),
                             Tests::JsonField(renewed.body, "/SessionId"));
}

// A session that ends while its push channel is open: the channel closes on its next message.
TEST_F(WhoMayEnterTest, AnExpiredSessionsPushChannelClosesOnItsNextMessage) {
    const Tests::BackEndAccount player = QuickAccount();
    Tests::PushChannel push(backEnd->WssPort(), backEnd->AuthorityFile().string(), player.sessionId);
    // Moves the clock by exactly the session's length. The session was made at the old time, so
    // reaching the full length already counts as expired.
    now += PlayerStore::SESSION_SECONDS;
    // Moving the clock wakes nothing on the server. The session is looked at again when a message
    // arrives, so without the ping there would be no close to wait for.
    push.Ping();
    EXPECT_EQ(push.CloseCode(), 1008);
    EXPECT_EQ(client->SendSigned("GET", "v1/player", player.keys).status, 403);
}

// A refresh token is good for 30 days; after that it opens no session.
TEST_F(WhoMayEnterTest, ARefreshTokenIsRefusedAfterThirtyDays) {
    const Tests::BackEndAccount player = QuickAccount();
    // A refresh spends its token, so the two sides of the limit need an account each.
    const Tests::BackEndAccount other = QuickAccount("Other", "device-2");
    // One second short of the limit the other account's token still works. One second more makes
    // the age exactly REFRESH_SECONDS, and the player's token is refused.
    now += PlayerStore::REFRESH_SECONDS - 1;
    ASSERT_EQ(Refresh(other.refreshToken).status, 200);
    now += 1;
    const std::int64_t sessions = SessionsOf(player.playerId);
    auto reply = Refresh(player.refreshToken);
    EXPECT_EQ(reply.status, 401) << reply.body;
    EXPECT_EQ(Tests::JsonField(reply.body, "/Credentials/AccessKeyId"), "");
    EXPECT_EQ(SessionsOf(player.playerId), sessions);
}

}  // namespace

// Money: a deposit, a code or a withdrawal moves once, and never more than there is.
TEST_F(AttackTest, MoneyMovesOnceAndNeverAboveTheBalance) {
    const Tests::BackEndAccount player = QuickAccount("Payer", "device-money");
    const auto post = [&](const std::string& route, const std::string& body) {
        return client->SendSigned("POST", route, player.keys, body, {{"content-type", "application/json"}});
    };
    // The order of these steps fixes the figures below: the confirmed payment brings 10 and the
    // code 5, which makes the 15.0 that the rows try to exceed by one cent.
    const std::string page = Tests::OpenPaymentPage(*client, player.keys, "deposit-10", "10", "attack-pay");
    ASSERT_FALSE(page.empty());
    ASSERT_EQ(Tests::PressPaymentButton(*client, page, true), 200);
    ASSERT_EQ(post("v1/player/redeem/bonus", R"({"code":"WELCOME5"})").status, 200);
    const Balances funded = BalancesOf(player);
    ASSERT_EQ(funded.real, "15.0");
    // A card payout form for all of it, with its MAC forged.
    auto form = client->SendSigned("GET", "v1/player/payouts/bbva/?amount=15&currency=EUR", player.keys);
    ASSERT_EQ(form.status, 200) << form.body;
    std::string forged = Tests::GatewayForm(form.body);
    // Replaces the last character by one that surely differs: 0 becomes 1, anything else becomes
    // 0. The form keeps its length and the rest of its fields.
    forged.back() = forged.back() == '0' ? '1' : '0';

    struct Row {
        const char* what;
        // A function and not a finished reply, so each request is sent inside the loop, directly
        // before the balance it must leave alone is read.
        std::function<long()> send;
        long refusal;
    } rows[] = {
        {"the same payment confirmed again", [&] { return Tests::PressPaymentButton(*client, page, true); },
         409},
        {"the same payment declined after it was paid",
         [&] { return Tests::PressPaymentButton(*client, page, false); }, 409},
        {"the same code again",
         [&] { return post("v1/player/redeem/bonus", R"({"code":"WELCOME5"})").status; }, 409},
        {"the same code in other letters",
         [&] { return post("v1/player/redeem/bonus", R"({"code":"welcome5"})").status; }, 409},
        {"a withdrawal above the balance",
         [&] { return post("v1/player/payouts/", R"({"currency":"EUR","amount":15.01})").status; }, 402},
        {"a withdrawal of 0",
         [&] { return post("v1/player/payouts/", R"({"currency":"EUR","amount":0})").status; }, 400},
        {"a negative withdrawal",
         [&] { return post("v1/player/payouts/", R"({"currency":"EUR","amount":-5})").status; }, 400},
        {"a withdrawal of NaN",
         [&] { return post("v1/player/payouts/", R"({"currency":"EUR","amount":NaN})").status; }, 400},
        {"a withdrawal with more decimals than cents",
         [&] { return post("v1/player/payouts/", R"({"currency":"EUR","amount":1.005})").status; }, 400},
        {"a withdrawal whose amount is said twice",
         [&] { return post("v1/player/payouts/", R"({"currency":"EUR","amount":1,"amount":1e9})").status; },
         400},
        {"a withdrawal as text",
         [&] { return post("v1/player/payouts/", R"({"currency":"EUR","amount":"1"})").status; }, 400},
        {"a card payout form above the balance",
         [&] {
             return client
                 ->SendSigned("GET", "v1/player/payouts/bbva/?amount=15.01&currency=EUR", player.keys)
                 .status;
         },
         402},
        {"a card payout form with a forged MAC",
         [&] { return client->Send("POST", "gateway/payouts", forged).status; }, 403},
        {"a pack above the balance",
         [&] {
             // The withdrawal empties the balance of 15, so the pack cannot be paid for. This row
             // has to stay last: after it, the other amounts would be tested against 0.0.
             post("v1/player/payouts/", R"({"currency":"EUR","amount":15})");
             return post("v1/player/gg/purchase", R"({"paymentId":"gg-100"})").status;
         },
         402},
    };
    // What the player must hold after each row. It stays at the funded balance until the last row
    // lowers it, so asking for the payout form earlier must not have moved anything.
    Balances expected = funded;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.send(), row.refusal);
        // The last row first withdraws everything, which it is allowed to.
        if (std::string(row.what) == "a pack above the balance") expected.real = "0.0";
        EXPECT_EQ(BalancesOf(player), expected);
    }
}

// Bounded input
namespace {

// Adds two more witnesses to the balances: the size of the database on disk and the stored
// nickname. A refused request must leave them as they were.
class BoundedInputTest : public AttackTest {
protected:
    // What the database holds on disk, its log included: a refused request writes nothing.
    std::uintmax_t StoredBytes() {
        // SQLite in write-ahead mode puts a commit into the -wal file first, so the main file
        // alone could stay the same size after a write. A file that does not exist counts as 0
        // instead of failing the test.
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
        // Off by default, for the routes that are used before there is a session. Send then
        // ignores the player's keys.
        bool signedByPlayer = false;
        std::string body;
        BackEnd::HeaderList headers;
    };
    Tests::BackEndReply Send(const Request& r, const Tests::BackEndAccount& player) {
        return r.signedByPlayer ? client->SendSigned(r.method, r.path, player.keys, r.body, r.headers)
                                : client->Send(r.method, r.path, r.body, r.headers);
    }
};

// One character past the limit, the smallest text that must be refused. A check that is off by one
// would let it through.
std::string Over(std::size_t limit, char c = 'x') {
    return std::string(limit + 1, c);
}

// An address of `length` bytes.
std::string EmailOf(std::size_t length) {
    // The total is 64 + 1 + (length - 69) + 4, which is length. For 100 that gives 31 letters b.
    // length must be above 69, since the unsigned subtraction would otherwise wrap round or leave
    // the domain name empty.
    const std::string local(64, 'a');
    return local + "@" + std::string(length - local.size() - 5, 'b') + ".com";
}

// A prize's shipping form as the app sends it (each text form-encoded), with one field replaced.
std::string ShippingForm(const std::string& field = {}, const std::string& value = {}) {
    // The order is fixed because the members are picked by index below: 2 to 5 go inside the
    // address object, the rest around it. Called without arguments, no key equals the empty field,
    // so the valid form comes out unchanged. A replacement value must already be form-encoded.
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
    // The last argument defaults to a valid device, so a row that tests the nickname or language
    // can be refused for nothing but that text.
    const auto quick = [&](const std::string& name, const std::string& body,
                           const std::string& info = R"({"deviceUniqueIdentifier":"device-new"})") {
        return Request{name, "POST", "v1/auth/vederire/id", false, body, {{"x-wyf-device-info", info}}};
    };
    // Builds an otherwise valid sign-up around the one text under test. The address, password and
    // nickname that are not being tested must stay acceptable, or the 400 would prove nothing
    // about the limit.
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
    // Signed by the player, because this route upgrades the account that sends it. A request taken
    // by mistake would show as an e-mail on that player, which is checked at the end.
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
    // Kept as a string of its own so that letters after it cannot join the last escape: written in
    // one literal, \xAE followed by the a of "ayer" would be read as a longer hex number.
    const std::string override = "\xE2\x80\xAE";  // U+202E, right-to-left override
    // Each row breaks one rule and keeps the rest of its request valid. Direction marks are tried
    // at the start and in the middle of a nickname, and once percent-encoded in a shipping name,
    // where they appear only after decoding.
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
    // Both are read after the account at its limits was created, since that request is accepted
    // and does write.
    const Balances before = BalancesOf(player);
    const std::uintmax_t stored = StoredBytes();
    for (const Request& request : requests) {
        const Tests::BackEndReply reply = Send(request, player);
        EXPECT_EQ(reply.status, 400) << request.name << ": " << reply.body << reply.error;
        EXPECT_FALSE(Tests::JsonField(reply.body, "/message").empty()) << request.name;
        // The size is compared per request, so a failure names the one that wrote something before
        // being refused.
        EXPECT_EQ(StoredBytes(), stored) << request.name;
    }
    EXPECT_EQ(BalancesOf(player), before);
    EXPECT_EQ(Nickname(player), "Player");
    auto record = client->SendSigned("GET", "v1/player", player.keys);
    EXPECT_EQ(Tests::JsonField(record.body, "/email"), "");
    // The sign-ups above used this address, so its still being free shows that none of them left
    // an account behind. The answer is plain text, not JSON.
    EXPECT_EQ(client->Send("POST", "v1/auth/vederire/check-email", R"({"email":"new@example.com"})").body,
              "email_OK");
    // The same form within its limits buys the prize.
    auto bought =
        client->SendSigned("POST", "v1/market-items/prize-cap/purchase", player.keys, ShippingForm());
    // Shows that the prize can be bought by this player with this form. The shipping refusals were
    // thus due to the single replaced field and not to the item or the balance.
    EXPECT_EQ(Tests::JsonField(bought.body, "/message"), "success") << bought.body;
}

// Parsers differ on which of two equal keys wins, so a check could see one value and the payment
// use the other. Refusing the body leaves no choice to make.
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
    // Read after the match is opened, so the price of entering it is not mistaken for a change.
    const Balances before = BalancesOf(player);
    for (const Case& c : cases) {
        auto reply = client->SendSigned(c.method, c.path, player.keys, c.body);
        EXPECT_EQ(reply.status, 400) << c.name << ": " << reply.body;
        EXPECT_EQ(BalancesOf(player), before) << c.name;
    }
    auto open = client->SendSigned("GET", "v1/player/matches/" + matchId, player.keys);
    EXPECT_EQ(Tests::JsonField(open.body, "/status"), "M") << "the match is still to be played";
    // The same path and keys with the score said once are accepted. This rules out that the first
    // two rows were refused for a wrong match or route.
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
    // The fixture's back end is already running with its usual settings. The limit and the clock
    // have to be in place before Start, so it is taken down and started again.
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
    // Places the third account in the middle of the window. Counting from the first, the accounts
    // fall at 0, 0 and 30 seconds, and the next attempt at 30 is the fourth within a minute.
    now += 30;
    ASSERT_EQ(quick("Third").status, 200);
    const std::uintmax_t stored = StoredBytes();
    auto refused = quick("Fourth");
    EXPECT_EQ(refused.status, 429) << refused.body;
    EXPECT_FALSE(Tests::JsonField(refused.body, "/message").empty());
    // Sign-up with an e-mail draws on the same allowance as quick accounts; otherwise switching
    // routes would get round the limit.
    auto signUp =
        client->Send("POST", "v1/auth/vederire/sign-up",
                     R"({"email":"new@example.com","password":"correct horse","nickname":"Fifth"})");
    EXPECT_EQ(signUp.status, 429) << signUp.body;
    EXPECT_EQ(StoredBytes(), stored);
    EXPECT_EQ(client->Send("GET", "v1/player/nickname/check?nickname=Fourth").status, 200)
        << "a refused account holds no nickname";
    // A minute after the window's first account, the address makes accounts again.
    now += 29;
    // At 59 seconds the answer is still 429, at 60 it is 200. The tries refused at 30 and 59 do
    // not lengthen the wait, and two accounts fit again: Fourth and then Fifth.
    EXPECT_EQ(quick("Fourth").status, 429);
    now += 1;
    EXPECT_EQ(quick("Fourth").status, 200);
    EXPECT_EQ(client
                  ->Send("POST", "v1/auth/vederire/sign-up",
                         R"({"email":"new@example.com","password":"correct horse","nickname":"Fifth"})")
                  .status,
              200);
}

// A server that stays up

// The lines the back end logs, waited on as they come.
class LogLines {
public:
    // The sink owns what it writes to: the log may still call it after RemoveSink returns.
    LogLines() : m_shared(std::make_shared<Shared>()) {
        // The lambda copies the shared pointer and does not capture this, so a late call writes to
        // memory that is still alive. The lock is released before notify_all, so a woken waiter
        // does not run straight into a held mutex.
        m_sink = Engine::Debug::AddSink([shared = m_shared](Engine::LogType, std::string_view line) {
            {
                std::lock_guard lock(shared->mutex);
                shared->lines.emplace_back(line);
            }
            shared->changed.notify_all();
        });
    }
    ~LogLines() { Engine::Debug::RemoveSink(m_sink); }
    // The bound only stops a broken server from hanging the test.
    bool WaitFor(const std::string& fragment) {
        // Looks at all lines collected since construction, so a line logged before the call counts
        // too and cannot be missed. False means that 30 seconds passed without it.
        std::unique_lock lock(m_shared->mutex);
        return m_shared->changed.wait_for(lock, std::chrono::seconds(30),
                                          [&] { return CountLocked(fragment) > 0; });
    }
    int Count(const std::string& fragment) {
        std::lock_guard lock(m_shared->mutex);
        return CountLocked(fragment);
    }

private:
    // Held through a shared pointer by the object and by its sink. The mutex guards lines, and
    // changed is signalled after each new one.
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::string> lines;
    };
    // The caller must already hold the mutex, which is not recursive, so locking here would hang.
    // A line that contains the fragment twice counts once.
    int CountLocked(const std::string& fragment) const {
        return static_cast<int>(
            std::count_if(m_shared->lines.begin(), m_shared->lines.end(),
                          [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
    }
    std::shared_ptr<Shared> m_shared;
    int m_sink = 0;
};

// The start-up files as shipped, and a content folder with a sub-folder and links in and out of it.
class StaysUpAttackTest : public AttackTest {
protected:
    // The folder is complete before the base SetUp runs, because the back end is started there
    // with the asset folder that Configure names.
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path assets = scratch.Path() / "assets";
        fs::create_directories(assets / "Content");
        // The shipped entries are linked, not copied. Content is left out because the test fills
        // its own, and a link there would put the test's files into the real folder.
        for (const auto& entry : fs::directory_iterator(ZUV_BACKEND_ASSETS_DIR))
            if (entry.path().filename() != "Content")
                fs::create_symlink(entry.path(), assets / entry.path().filename());
        scratch.Write("assets/Content/folder/inside.json", R"({"inside":true})");
        scratch.Write("outside/secret.json", R"({"secret":true})");
        fs::create_symlink(scratch.Path() / "outside" / "secret.json", assets / "Content" / "leak.json");
        // A link to a whole folder outside, beside the link to a single file. Both the folder
        // itself and a path that goes through it must be refused.
        fs::create_symlink(scratch.Path() / "outside", assets / "Content" / "away");
        // A relative target is resolved from the link's own folder, so this one stays inside
        // Content and must be served.
        fs::create_symlink("folder/inside.json", assets / "Content" / "link.json");
        AttackTest::SetUp();
    }
    void Configure(BackEnd::LocalBackEnd::Options& options) override {
        options.assetsFolder = scratch.Path() / "assets";
        // The flood below comes from one address: the cap per client must not be what saves the server.
        options.connections.connectionsPerClient = 1000;
    }
};

TEST_F(StaysUpAttackTest, FourHundredIdleConnectionsThenANormalRequestThatSucceeds) {
    const Tests::BackEndAccount account = QuickAccount();
    // Account and balances are fetched first, while the server can still accept connections
    // without hindrance.
    const Balances before = BalancesOf(account);
    // Listening starts before the flood, so the first failed accept cannot slip past unrecorded.
    LogLines log;
    // The sockets are made while descriptors are plenty; the limit then leaves the server a few, so
    // that its accepts fail with "too many open files".
    struct Sockets {
        // Closes the sockets however the test ends, including an ASSERT that returns early. They
        // stay open until then, which the last part of the test depends on.
        std::vector<int> fds;
        ~Sockets() {
            for (int fd : fds) ::close(fd);
        }
    } idle;
    for (int i = 0; i < 400; ++i) {
        // Non-blocking, so the connect calls later return at once and 400 of them do not wait for
        // a server that is short of descriptors.
        idle.fds.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ASSERT_GE(idle.fds.back(), 0);
    }
    {
        // Lowers the soft limit only; the hard limit stays, so the destructor may raise it again.
        // The limit holds for the whole process, and the back end runs in this one, which is how
        // it reaches the server's accepts.
        struct DescriptorLimit {
            rlimit saved{};
            explicit DescriptorLimit(rlim_t soft) {
                ::getrlimit(RLIMIT_NOFILE, &saved);
                rlimit lowered = saved;
                lowered.rlim_cur = soft;
                ::setrlimit(RLIMIT_NOFILE, &lowered);
            }
            // Runs at the end of the enclosing block, before the balance is read, and also if the
            // wait for the log line fails.
            ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &saved); }
        } limit(static_cast<rlim_t>(*std::max_element(idle.fds.begin(), idle.fds.end()) + 8));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(backEnd->HttpsPort());
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        // The limit is one above the highest number allowed. If the highest idle socket were 420,
        // the limit would be 428 and 421 to 427 would remain above it, far fewer than the 400
        // connections need.
        for (int fd : idle.fds) ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ASSERT_TRUE(log.WaitFor("accept failed")) << "the server never ran out of descriptors";
    }
    // Descriptors are back, the idle connections still open: the server accepts again and serves.
    EXPECT_EQ(BalancesOf(account), before);
    // While descriptors are short an accept may fail over and over. One line shows that the log is
    // not flooded by the same condition.
    EXPECT_EQ(log.Count("accept failed"), 1) << "noted once, however often it tried";
}

TEST_F(StaysUpAttackTest, ContentIsARegularFileUnderItsFolderOrNothing) {
    const struct {
        const char* path;
        long status;
    } rows[] = {
        {"cdn/folder", 404},
        {"cdn/folder/", 404},
        {"cdn/.", 404},
        {"cdn/away", 404},
        {"cdn/away/secret.json", 404},
        {"cdn/leak.json", 404},
        {"cdn/folder/inside.json", 200},
        {"cdn/link.json", 200},
    };
    for (const auto& row : rows) {
        auto reply = client->Send("GET", row.path);
        EXPECT_EQ(reply.status, row.status) << row.path << ": " << reply.body;
        // The file outside holds this word and some of the paths do too, so a refusal must neither
        // serve the content nor repeat the path.
        EXPECT_EQ(reply.body.find("secret"), std::string::npos) << row.path;
        if (row.status == 404) {
            EXPECT_FALSE(Tests::JsonField(reply.body, "/message").empty()) << row.path;
        } else {
            // The value comes from inside.json, so the link is shown to serve the file it points
            // to and not just some reply with status 200.
            EXPECT_EQ(Tests::JsonField(reply.body, "/inside"), "true") << row.path;
        }
    }
}

TEST_F(StaysUpAttackTest, AMethodNoRouteTakesIs405) {
    const Tests::BackEndAccount account = QuickAccount();
    const Balances before = BalancesOf(account);
    // BREW is no standard method, PATCH and DELETE are real ones that this path does not take. The
    // last row checks the content files, which are served by another road than the player routes.
    const struct {
        const char* method;
        const char* path;
    } rows[] = {
        {"BREW", "v1/player"},
        {"PATCH", "v1/player"},
        {"DELETE", "v1/player"},  // a route that takes GET and PUT
        {"BREW", "cdn/folder/inside.json"},
    };
    for (const auto& row : rows) {
        // Signed with valid keys, so a missing signature cannot be the reason for the refusal and
        // the method is what is being judged.
        auto reply = client->SendSigned(row.method, row.path, account.keys);
        EXPECT_EQ(reply.status, 405) << row.method << " " << row.path << ": " << reply.body;
        EXPECT_FALSE(Tests::JsonField(reply.body, "/message").empty()) << row.method << " " << row.path;
    }
    EXPECT_EQ(BalancesOf(account), before);
}

}  // namespace
