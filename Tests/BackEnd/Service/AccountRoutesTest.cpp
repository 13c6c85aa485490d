/*
 * Runs the account routes of a local back end through its HTTP client and checks the replies, the
 * push notices and what later reads show. The fixture starts the server and creates two guests,
 * Ana and Bob, whose keys sign most requests. Tests about notices open a push channel first, act
 * through a route, then read the channel in the order the events happened. Changes are confirmed
 * by reading again through another route or as the other player, so a right status alone does not
 * pass. One test stops the server and edits its database directly to set up a state that the
 * routes refuse to create.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "BackEnd/Store/Database.h"
#include "Tests/BackEnd/LocalBackEndFixture.h"
#include "Tests/BackEnd/PushChannel.h"

namespace {

using Tests::BackEndAccount;
using Tests::JsonField;
using Tests::PushChannel;

class AccountRoutesTest : public Tests::LocalBackEndFixture {
protected:
    void SetUp() override {
        // The server has to be up before the accounts, which are created on it. The two device
        // names matter further down: one test signs in again with "device-a" and another searches
        // replies for both. Renaming them only here would let those checks pass without testing
        // anything.
        Start();
        ana = QuickAccount("Ana", "device-a");
        bob = QuickAccount("Bob", "device-b");
    }

    // Adds the "v1/" prefix, so callers pass the rest of the path, with any query already
    // percent-encoded. Calls made directly on the client, the unsigned ones included, must write
    // the prefix themselves.
    Tests::BackEndReply Signed(const BackEndAccount& who, const std::string& method, const std::string& path,
                               const std::string& body = "") {
        return client->SendSigned(method, "v1/" + path, who.keys, body);
    }
    // Gives the friendId of the first entry, or an empty string when the list is empty. A failed
    // reply may give an empty string too, so the status is checked here; otherwise a test
    // expecting an empty list could pass on an error.
    std::string FirstId(const BackEndAccount& who, const std::string& path) {
        auto reply = Signed(who, "GET", path);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return JsonField(reply.body, "/items/0/friendId");
    }

    BackEndAccount ana, bob;
};

// A request reaches the other player's push channel; accepted, both see the friendship and the
// asker hears of it.
TEST_F(AccountRoutesTest, ARequestAcceptedMakesAFriendshipBothSee) {
    // Both channels are open before the request is sent. The players are not friends yet, so the
    // first message Bob reads is expected to be the request and not a presence notice.
    PushChannel anaPush(backEnd->WssPort(), backEnd->AuthorityFile().string(), ana.sessionId);
    PushChannel bobPush(backEnd->WssPort(), backEnd->AuthorityFile().string(), bob.sessionId);

    auto sent = Signed(ana, "POST", "player/friends/requests", R"({"friendId":")" + bob.playerId + R"("})");
    ASSERT_EQ(sent.status, 200) << sent.body;
    const std::string notice = bobPush.Read();
    EXPECT_EQ(JsonField(notice, "/action"), "friendRequest");
    EXPECT_EQ(JsonField(notice, "/playerId"), ana.playerId);
    EXPECT_EQ(JsonField(notice, "/player/nickname"), "Ana");

    EXPECT_EQ(FirstId(ana, "player/friends/requests"), bob.playerId);
    EXPECT_EQ(FirstId(bob, "player/friends/requests/me"), ana.playerId);
    // Repeating a request that is still pending is a conflict, not a second entry.
    EXPECT_EQ(
        Signed(ana, "POST", "player/friends/requests", R"({"friendId":")" + bob.playerId + R"("})").status,
        409);
    // The asker cannot accept for the asked player.
    EXPECT_EQ(Signed(ana, "PUT", "player/friends/response",
                     R"({"friendId":")" + bob.playerId + R"(","action":"A"})")
                  .status,
              404);

    // In a response, friendId names the player who asked, not the one who answers. Action "A"
    // accepts and "R", used in a later test, refuses.
    auto accepted = Signed(bob, "PUT", "player/friends/response",
                           R"({"friendId":")" + ana.playerId + R"(","action":"A"})");
    ASSERT_EQ(accepted.status, 200) << accepted.body;
    // This is the first message Ana reads, so neither her repeated request nor her own attempt to
    // accept may have pushed anything to her.
    const std::string acceptance = anaPush.Read();
    EXPECT_EQ(JsonField(acceptance, "/action"), "friendRequestAccept");
    EXPECT_EQ(JsonField(acceptance, "/playerId"), bob.playerId);

    EXPECT_EQ(FirstId(ana, "player/friends"), bob.playerId);
    EXPECT_EQ(FirstId(bob, "player/friends"), ana.playerId);
    // Bob counts as online because bobPush is still in scope; closing it earlier would change this
    // answer.
    auto online = Signed(ana, "GET", "player/friends");
    EXPECT_EQ(JsonField(online.body, "/items/0/nickname"), "Bob");
    EXPECT_EQ(JsonField(online.body, "/items/0/online"), "true");
    EXPECT_EQ(FirstId(bob, "player/friends/requests/me"), "");

    // Either side can end the friendship. Bob, who was asked, removes it and it is gone from Ana's
    // list too, so deleting it a second time finds nothing and gives 404.
    EXPECT_EQ(Signed(bob, "DELETE", "player/friends/" + ana.playerId).status, 200);
    EXPECT_EQ(FirstId(ana, "player/friends"), "");
    EXPECT_EQ(Signed(bob, "DELETE", "player/friends/" + ana.playerId).status, 404);
}

// Friends hear of each other's nickname changes and of their channels opening and closing.
TEST_F(AccountRoutesTest, FriendsHearOfProfileChangesAndPresence) {
    // The friendship is completed before any channel opens, so the first notice read below is the
    // presence one and not the request or its answer.
    ASSERT_EQ(
        Signed(ana, "POST", "player/friends/requests", R"({"friendId":")" + bob.playerId + R"("})").status,
        200);
    ASSERT_EQ(Signed(bob, "PUT", "player/friends/response",
                     R"({"friendId":")" + ana.playerId + R"(","action":"A"})")
                  .status,
              200);
    // Ana connects first because she has to be listening when Bob's channel opens.
    PushChannel anaPush(backEnd->WssPort(), backEnd->AuthorityFile().string(), ana.sessionId);
    {
        // The inner block sets the lifetime of Bob's channel: leaving it destroys bobPush, and
        // that closing is what produces the disconnect notice read afterwards.
        PushChannel bobPush(backEnd->WssPort(), backEnd->AuthorityFile().string(), bob.sessionId);
        const std::string connected = anaPush.Read();
        EXPECT_EQ(JsonField(connected, "/action"), "connect");
        EXPECT_EQ(JsonField(connected, "/playerId"), bob.playerId);
        ASSERT_EQ(Signed(bob, "PUT", "player", R"({"nickname":"Roberto"})").status, 200);
        const std::string changed = anaPush.Read();
        EXPECT_EQ(JsonField(changed, "/action"), "playerDataChange");
        EXPECT_EQ(JsonField(changed, "/player/playerId"), bob.playerId);
        EXPECT_EQ(JsonField(changed, "/player/nickname"), "Roberto");
    }
    const std::string left = anaPush.Read();
    EXPECT_EQ(JsonField(left, "/action"), "disconnect");
    EXPECT_EQ(JsonField(left, "/playerId"), bob.playerId);
}

// Action "R" is the refusal. Ana's channel is open before the request, and the refusal must be the
// first thing she reads from it.
TEST_F(AccountRoutesTest, ARefusalDropsTheRequestAndTellsTheAsker) {
    PushChannel anaPush(backEnd->WssPort(), backEnd->AuthorityFile().string(), ana.sessionId);
    ASSERT_EQ(
        Signed(ana, "POST", "player/friends/requests", R"({"friendId":")" + bob.playerId + R"("})").status,
        200);
    ASSERT_EQ(Signed(bob, "PUT", "player/friends/response",
                     R"({"friendId":")" + ana.playerId + R"(","action":"R"})")
                  .status,
              200);
    EXPECT_EQ(JsonField(anaPush.Read(), "/action"), "friendRequestReject");
    // This is the list of requests Ana has sent, so the request has to be gone from the asker's
    // side as well, with no friendship left in its place.
    EXPECT_EQ(FirstId(ana, "player/friends/requests"), "");
    EXPECT_EQ(FirstId(ana, "player/friends"), "");
}

// Each case is signed with Ana's valid keys, so the 400 comes from the body or the query and not
// from a refused signature.
TEST_F(AccountRoutesTest, MalformedOrWrongBodiesGetAClear400) {
    struct Case {
        const char* method;
        const char* path;
        std::string body;
    };
    // Beyond broken JSON, the cases cover an array where an object is needed, an empty friendId, a
    // request to oneself, a two-letter nickname and an invalid percent escape in a query. The
    // "maybe" case has no pending request behind it: a valid action would give 404 there, so the
    // action has to be checked before the request is looked up.
    const Case cases[] = {
        {"POST", "player/friends/requests", "{not json"},
        {"POST", "player/friends/requests", "[]"},
        {"POST", "player/friends/requests", R"({"friendId":""})"},
        {"POST", "player/friends/requests", R"({"friendId":")" + ana.playerId + R"("})"},
        {"PUT", "player/friends/response", R"({"friendId":")" + bob.playerId + R"(","action":"maybe"})"},
        {"PUT", "player", "nickname"},
        {"PUT", "player", R"({"nickname":"ab"})"},
        {"GET", "player/players?q=%zz", ""},
    };
    for (const Case& c : cases) {
        auto reply = Signed(ana, c.method, c.path, c.body);
        EXPECT_EQ(reply.status, 400) << c.method << " " << c.path << " " << c.body;
        EXPECT_FALSE(JsonField(reply.body, "/message").empty()) << reply.body;
    }
}

// The search matches part of a nickname, decoded from the query, in any case, and leaves the
// asker out; under three characters it finds nothing.
TEST_F(AccountRoutesTest, TheSearchFindsOthersByPartOfTheNickname) {
    const BackEndAccount bobby = QuickAccount("Bob Junior", "device-c");
    // The query decodes to "bob j", which is part of "Bob Junior" but not of "Bob". The empty
    // second entry shows there is exactly one match.
    auto found = Signed(bob, "GET", "player/players?q=bob%20j");
    ASSERT_EQ(found.status, 200) << found.body;
    EXPECT_EQ(JsonField(found.body, "/items/0/playerId"), bobby.playerId);
    EXPECT_EQ(JsonField(found.body, "/items/1/playerId"), "");

    // Ana is neither of the two, so both come back, with "Bob" ahead of "Bob Junior". The
    // two-letter query below finds nothing, although both nicknames begin with it.
    auto both = Signed(ana, "GET", "player/players?q=BOB");
    EXPECT_EQ(JsonField(both.body, "/items/0/nickname"), "Bob");
    EXPECT_EQ(JsonField(both.body, "/items/1/nickname"), "Bob Junior");
    EXPECT_EQ(JsonField(Signed(ana, "GET", "player/players?q=Bo").body, "/items/0/playerId"), "");
}

// One free change; a taken nickname (in any case) is refused and costs nothing.
TEST_F(AccountRoutesTest, ANicknameChangeUsesTheChangeAndATakenOneIsRefused) {
    EXPECT_EQ(JsonField(Signed(ana, "GET", "player").body, "/changes"), "1");
    // The check is sent unsigned, so it works without an account.
    auto check = client->Send("GET", "v1/player/nickname/check?nickname=bob");
    EXPECT_EQ(check.status, 409);
    EXPECT_NE(check.body.find("nicknameAlreadyTaken"), std::string::npos) << check.body;
    EXPECT_EQ(client->Send("GET", "v1/player/nickname/check?nickname=Ana%20Maria").status, 200);

    auto taken = Signed(ana, "PUT", "player", R"({"nickname":"BOB"})");
    EXPECT_EQ(taken.status, 409);
    // The body is examined because 409 is also the answer when no changes are left, as further
    // down. Only the text tells the two refusals apart.
    EXPECT_NE(taken.body.find("nicknameAlreadyTaken"), std::string::npos);
    EXPECT_EQ(JsonField(Signed(ana, "GET", "player").body, "/changes"), "1");

    auto changed = Signed(ana, "PUT", "player", R"({"nickname":"Ana Maria"})");
    ASSERT_EQ(changed.status, 200) << changed.body;
    EXPECT_EQ(JsonField(changed.body, "/nickname"), "Ana Maria");
    EXPECT_EQ(JsonField(changed.body, "/changes"), "0");
    // This nickname is free, so the refusal comes from the spent change: the count went from 1 to
    // 0 with "Ana Maria".
    EXPECT_EQ(Signed(ana, "PUT", "player", R"({"nickname":"Ana Again"})").status, 409);

    auto profile = Signed(bob, "GET", "player/profile/" + ana.playerId);
    ASSERT_EQ(profile.status, 200) << profile.body;
    EXPECT_EQ(JsonField(profile.body, "/playerData/nickname"), "Ana Maria");
    EXPECT_EQ(JsonField(profile.body, "/isOwnProfile"), "false");
    // Ana has played no match here, yet her profile still lists at least one game in its
    // statistics.
    EXPECT_FALSE(JsonField(profile.body, "/gamesStats/0/gameId").empty());
    EXPECT_EQ(Signed(bob, "GET", "player/profile/nobody").status, 404);
}

// Every route that names a player keeps one rule: a nickname another live player holds, in any
// case of its letters, is refused the same way and changes nothing.
TEST_F(AccountRoutesTest, OneNicknameRuleOnEveryRouteInAnyCase) {
    // The accented letter makes the test cover letter case outside ASCII: "ZOË" has to count as
    // the same nickname as "Zoë".
    QuickAccount("Zoë", "device-z");
    // Percent-encodes every byte that is not a letter or digit. In UTF-8 "ë" is the bytes C3 AB,
    // so "Zoë" becomes "Zo%C3%AB"; for C3 the high half 12 picks 'C' and the low half 3 picks '3'.
    // The loop variable is unsigned because a negative char would be undefined for isalnum and
    // would index outside HEX after the shift.
    const auto queryText = [](const std::string& text) {
        std::string out;
        for (unsigned char c : text) {
            static const char* HEX = "0123456789ABCDEF";
            if (std::isalnum(c)) {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += HEX[c >> 4];
                out += HEX[c & 15];
            }
        }
        return out;
    };
    using Route = std::function<Tests::BackEndReply(const std::string&)>;
    // Each entry sends the nickname by its own route, and std::function gives the different
    // lambdas one type for the table. Several of these calls would create or change an account if
    // they succeeded, so the checks after the loop look for leftovers of exactly these values.
    const std::pair<const char*, Route> routes[] = {
        {"quick account",
         [&](const std::string& nickname) {
             return client->Send("POST", "v1/auth/vederire/id", R"({"nickname":")" + nickname + R"("})",
                                 {{"x-wyf-device-info", R"({"deviceUniqueIdentifier":"device-q"})"}});
         }},
        {"sign-up",
         [&](const std::string& nickname) {
             return client->Send("POST", "v1/auth/vederire/sign-up",
                                 R"({"email":"new@example.com","password":"correct horse","nickname":")" +
                                     nickname + R"("})");
         }},
        {"sign-up of the guest",
         [&](const std::string& nickname) {
             return Signed(ana, "POST", "auth/vederire/sign-up-guest",
                           R"({"email":"ana@example.com","password":"correct horse","nickname":")" +
                               nickname + R"("})");
         }},
        {"player update",
         [&](const std::string& nickname) {
             return Signed(ana, "PUT", "player", R"({"nickname":")" + nickname + R"("})");
         }},
        {"nickname check",
         [&](const std::string& nickname) {
             return client->Send("GET", "v1/player/nickname/check?nickname=" + queryText(nickname));
         }},
    };
    // Seven spellings over five routes make 35 requests, and every one has to be refused with the
    // same status and the same reason.
    for (const char* variant : {"Bob", "bob", "BOB", "bOb", "Zoë", "ZOË", "zoË"}) {
        for (const auto& [route, send] : routes) {
            auto reply = send(variant);
            EXPECT_EQ(reply.status, 409) << route << " " << variant << ": " << reply.body;
            EXPECT_NE(reply.body.find("nicknameAlreadyTaken"), std::string::npos) << route << " " << variant;
        }
    }
    // Ana signed two of the routes. Her record must still hold her old nickname, no email from the
    // refused guest sign-up and her one unspent change. The email of the plain sign-up must still
    // be free, which shows that no half-made account was left behind.
    auto record = Signed(ana, "GET", "player");
    EXPECT_EQ(JsonField(record.body, "/nickname"), "Ana");
    EXPECT_EQ(JsonField(record.body, "/email"), "");
    EXPECT_EQ(JsonField(record.body, "/changes"), "1");
    EXPECT_EQ(client->Send("POST", "v1/auth/vederire/check-email", R"({"email":"new@example.com"})").body,
              "email_OK");
    // The search ignores case but not accents, so "zoe" does not find "Zoë".
    EXPECT_EQ(JsonField(Signed(ana, "GET", "player/players?q=zoe").body, "/items/0/playerId"), "");
    // The player's own nickname in another case is theirs to take.
    auto own = Signed(ana, "PUT", "player", R"({"nickname":"ANA"})");
    EXPECT_EQ(own.status, 200) << own.body;
}

// A nickname stored before the rules stays its player's: the app sends it back with each update.
TEST_F(AccountRoutesTest, APlayerKeepsANicknameFromBeforeTheRules) {
    // The server is shut down first so that the test alone has the database file open while it
    // edits it.
    backEnd.reset();
    {
        std::string error;
        auto db = BackEnd::Database::Open((scratch.Path() / "backend" / "backend.sqlite3").string(), error);
        ASSERT_TRUE(db) << error;
        // "Al" has two letters, a length the update route refuses for a new nickname, so it can
        // only be put in place by writing to the table directly.
        ASSERT_TRUE(db->Execute("UPDATE players SET nickname = 'Al' WHERE id = ?1", {ana.playerId}));
    }
    // Starting again uses the same data folder, so the edited row is served and the keys Ana got
    // before the restart still sign her requests.
    Start();
    // Sending the unchanged nickname succeeds and costs nothing: the count stays at 1.
    auto kept = Signed(ana, "PUT", "player", R"({"nickname":"Al"})");
    ASSERT_EQ(kept.status, 200) << kept.body;
    EXPECT_EQ(JsonField(kept.body, "/nickname"), "Al");
    EXPECT_EQ(JsonField(kept.body, "/changes"), "1");
    // For Bob the nickname is both too short and already held by Ana. The 400 shows that the
    // length rule is applied before the check for a taken one.
    EXPECT_EQ(Signed(bob, "PUT", "player", R"({"nickname":"Al"})").status, 400);
}

// The tutorial's free naming ("ignore-nickname-chances") is for a guest that has not chosen its
// nickname yet; anyone else spends a change.
TEST_F(AccountRoutesTest, TheFreeFirstNamingIsAGuestsOnce) {
    const BackEnd::HeaderList firstRun = {{"ignore-nickname-chances", "True"}};
    // Every rename in this test carries the header, so differences in the count come from the
    // state of the account and not from the request.
    const auto rename = [&](const BackEndAccount& who, const std::string& nickname) {
        return client->SendSigned("PUT", "v1/player", who.keys, R"({"nickname":")" + nickname + R"("})",
                                  firstRun);
    };
    // The first naming is free and leaves the count at 1. The second sends the same header but
    // spends the change, and the third is refused with the nickname left as it was.
    auto named = rename(ana, "Anabel");
    ASSERT_EQ(named.status, 200) << named.body;
    EXPECT_EQ(JsonField(named.body, "/changes"), "1");
    auto again = rename(ana, "Anabella");
    ASSERT_EQ(again.status, 200) << again.body;
    EXPECT_EQ(JsonField(again.body, "/changes"), "0");
    EXPECT_EQ(rename(ana, "Anita").status, 409);
    EXPECT_EQ(JsonField(Signed(ana, "GET", "player").body, "/nickname"), "Anabella");

    // Signing up turns Bob from a guest into a member, here without a nickname in the body. He has
    // never renamed himself, yet the header no longer helps him and his count drops to 0.
    ASSERT_EQ(Signed(bob, "POST", "auth/vederire/sign-up-guest",
                     R"({"email":"bob@example.com","password":"correct horse"})")
                  .status,
              200);
    auto member = rename(bob, "Roberto");
    ASSERT_EQ(member.status, 200) << member.body;
    EXPECT_EQ(JsonField(member.body, "/changes"), "0");
}

// A deleted account answers as the app reads success, can no longer sign in, loses its push
// channel and leaves the others' lists.
TEST_F(AccountRoutesTest, ADeletedAccountCanNoLongerSignIn) {
    // The request is left pending on purpose, so that the deletion has something to clear from
    // Bob's list.
    ASSERT_EQ(
        Signed(ana, "POST", "player/friends/requests", R"({"friendId":")" + bob.playerId + R"("})").status,
        200);
    PushChannel anaPush(backEnd->WssPort(), backEnd->AuthorityFile().string(), ana.sessionId);
    auto deleted = Signed(ana, "POST", "player/account-cancellation");
    ASSERT_EQ(deleted.status, 200);
    EXPECT_NE(deleted.body, "{}");
    // 1008 is the WebSocket status for a policy violation. The channel was opened before the
    // deletion, so this shows that the server itself ends a live connection.
    EXPECT_EQ(anaPush.CloseCode(), 1008);

    // Ana's old keys no longer sign valid requests. Asking for new credentials with her player id
    // and her original device has to fail as well, or the account could be reopened.
    EXPECT_EQ(Signed(ana, "GET", "player").status, 403);
    auto again = client->Send("GET", "v1/auth/vederire/credentials", "",
                              {{"X-Wyf-Identity-Id", ana.playerId},
                               {"x-wyf-device-info", R"({"deviceUniqueIdentifier":"device-a"})"}});
    EXPECT_NE(again.status, 200);
    EXPECT_EQ(FirstId(bob, "player/friends/requests/me"), "");
    EXPECT_EQ(JsonField(Signed(bob, "GET", "player/players?q=Ana").body, "/items/0/playerId"), "");
    EXPECT_EQ(Signed(bob, "GET", "player/profile/" + ana.playerId).status, 404);
}

// The device identifier is the install's secret: no reply that writes a player record carries it,
// the player's own included.
TEST_F(AccountRoutesTest, NoReplyCarriesADeviceIdentifier) {
    // The friendship is needed so that Bob's friends list contains Ana's record and is a real test
    // of that reply.
    ASSERT_EQ(
        Signed(ana, "POST", "player/friends/requests", R"({"friendId":")" + bob.playerId + R"("})").status,
        200);
    ASSERT_EQ(Signed(bob, "PUT", "player/friends/response",
                     R"({"friendId":")" + ana.playerId + R"(","action":"A"})")
                  .status,
              200);
    const std::string replies[] = {
        Signed(ana, "GET", "player").body,
        Signed(bob, "GET", "player/friends").body,
        Signed(bob, "GET", "player/players?q=Ana").body,
        Signed(bob, "GET", "player/profile/" + ana.playerId).body,
        Signed(ana, "GET", "player/profile/" + ana.playerId).body,
    };
    for (const std::string& reply : replies) {
        // Finding Ana's id first proves that the reply does carry her record. Without this an
        // error or an empty list would pass the two searches below.
        EXPECT_NE(reply.find(ana.playerId), std::string::npos) << reply;
        EXPECT_EQ(reply.find("device-a"), std::string::npos) << reply;
        EXPECT_EQ(reply.find("device-b"), std::string::npos) << reply;
    }
}

}  // namespace
