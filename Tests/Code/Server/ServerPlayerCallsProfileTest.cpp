/*
 * Drives the player calls against a loopback back end and compares both ends: the request that
 * went out, and what its reply did to the model, the events, the log and the loading indicator.
 * Replies arrive only later, so a test starts a call, steps the run until a callback, a log line
 * or a model change shows, and then checks. The fixture supplies a signed-in player whose id
 * matches the one in the shared player reply. Settle separates requests to the same route, and
 * KeepAModel with ExpectTheKeptModel surrounds the failures that must leave the data as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Code/Account/NotificationManager.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/Tutorial/TutorialBase.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Support/LoopbackBackEnd.h"

using namespace VEDErire;
using Tests::LoopbackFault;
using Tests::LoopbackRequest;

namespace {

constexpr const char* KEY_ID = "ASIA-SESSION-KEY";
constexpr const char* SECRET = "session-SECRET-key";
constexpr const char* TOKEN = "session-TOKEN-value";

// Several tests count on these exact values: two bets, one pending match entry with a game id and
// one without, and a real balance of 12.5 that differs from the 5 KeepAModel sets. Changing one
// means following it through the expectations below.
constexpr const char* PLAYER_REPLY =
    R"({"playerId":"player-7","nickname":"Nick","email":"n@b.c","real":12.5,"fake":300,"bonus":2,"stars":4,)"
    R"("gems":7,"cards":["c1"],"multi":3,)"
    R"("multiPlayerBets":[{"id":"bet-1","sectionType":2,"multiPlayer":2,"boxColor":"blue"},)"
    R"({"id":"bet-2","multiPlayer":4,"boxColor":"pink"}],)"
    R"("payments":[{"id":"pay-1","amount":5}],"seasonPass":{"active":true},)"
    R"("stats":{"ftdMatchesEUR":3,"nAllMatchesPlayed":9},"gameStats":{"nAllMatchesWon":4},)"
    R"("popupOffers":{"claimableOffers":[{"type":"DEPOSIT-PLAN"}]},)"
    R"("pendingMatchesNotifications":{"pendingHistoryNotifications":2,)"
    R"("matchesPendingData":[{"gameId":"g1","pendingMatchesCounter":5},{"gameId":"","pendingMatchesCounter":9}]},)"
    R"("leagueTutorialShown":false})";

// The model as one reply of "player" fills it, step by step.
struct Seen {
    // Name of the event during which the snapshot was taken; the four flags tell which parts of
    // the model were already filled at that moment.
    std::string step;
    bool walletFilled;
    bool notificationsApplied;
    bool offersFilled;
    bool statsFilled;
    // Comparing whole snapshots lets a single EXPECT_EQ on the vector check the order of the
    // events, their number and the state at each one.
    bool operator==(const Seen&) const = default;
};

// Counts how often the word that the connection is back reaches a tutorial component; the other
// overrides are empty so that nothing else happens when it is added to an object.
class TutorialProbe : public TutorialBase {
public:
    void OnNetworkConnectionTurnedOn() override { ++resumed; }
    void NextStep() override {}
    void HideAllElements() override {}
    int resumed = 0;

protected:
    // Only the forward is probed: no steps, no sign-in.
    void Created() override {}
    void LoadStateMachine() override {}
};

// A signed-in player on the loopback back end: stored id, a session that has not expired, and
// every "player" route checked for its signature.
class ServerPlayerCallsProfileTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        // The base goes first because the lines below already use the data manager, the back end
        // and the loading counter it provides.
        PlatformOnLoopback::SetUp();
        // The source hands out a pointer, so the config is static and outlives the lambda call.
        Log::SetConfigSource([] {
            static const ErrorMonitorConfig debug{true, "debug"};
            return &debug;
        });
        // The same id stands in PLAYER_REPLY and is used later to ask for the player's own short
        // profile, which is recognised by this stored value.
        data->GetLocalData()->SetPlayerId("player-7", true);
        data->UpdateLoggedExpires(3600);
        ServerSessionData session;
        session.Credentials = {KEY_ID, "", SECRET, TOKEN};
        // The session is set in two places, the data manager and the server manager's own field,
        // with the same credentials that ExpectSignature gets below.
        data->SetServerSessionData(session);
        data->ServerManager()->serverSessionData = session;
        // The nickname check is left out of the signed paths on purpose: that route is called
        // without a signature, and its test expects an empty Authorization header.
        for (const char* signedPath : {"/v1/player", "/v1/player/info/*", "/v1/player/profile/*"})
            backEnd.ExpectSignature(signedPath, {KEY_ID, SECRET, TOKEN});
        backEnd.ExpectSignature("/v1/default", {KEY_ID, SECRET, TOKEN});
        backEnd.ExpectSignature("/v1/games/skip-tutorial", {KEY_ID, SECRET, TOKEN});
        // A player record that arrives brings the payment methods with it.
        backEnd.RouteJson("GET", "/v1/payments/available-payment-methods", 200,
                          R"({"availablePaymentMethods":["CARD"]})");
        // Loading requests are counted from here, so a test that ends with Requests() at 0 has
        // released exactly what it raised itself.
        loading.Reset();
    }
    void TearDown() override {
        PlatformOnLoopback::TearDown();
        // The log's config source is set through a static call and would otherwise stay in place
        // for the tests that follow.
        Log::SetConfigSource({});
    }

    // Past the duplicate guard of the previous request.
    void Settle() {
        // A few steps let a reply in flight be handled first, then the clock moves on by 1.5 in
        // steps of 0.5. Without this, a second request to the same route could be dropped as a
        // duplicate of the first.
        run.Steps(5);
        run.RunFor(1.5, 0.5);
    }

    bool LoggedAnywhere(const std::string& fragment) const {
        // Looks through lines of every log type. Nothing here clears them, so a line logged
        // earlier in the test matches too; a caller that waits on this needs a fragment that has
        // not been logged before.
        for (const auto& [type, line] : run.logs())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    // The model set to recognisable values a failed read must keep.
    void KeepAModel() {
        PlayerData pd;
        pd.nickname = "Kept";
        // Set openly because the league tutorial test starts from false and waits for the flag to
        // turn true.
        pd.leagueTutorialShown = false;
        data->SetPlayerData(pd, false);
        PlayerBalance balance;
        balance.real = 5;
        data->SetPlayerBalance(balance, false);
        WalletData wallet;
        wallet.winAmount = 9;
        data->SetWalletData(wallet, false);
    }
    void ExpectTheKeptModel() const {
        EXPECT_EQ(data->GetPlayerData().nickname, "Kept");
        ASSERT_NE(data->GetBalance(), nullptr);
        EXPECT_EQ(data->GetBalance()->real, 5.0f);
        EXPECT_EQ(data->GetWalletData().winAmount, 9.0f);
        // KeepAModel sets no stats, so a null here shows that a failed read did not create them.
        // It holds only in a test where no player record has been read successfully before.
        EXPECT_EQ(data->PlayerStats(), nullptr);
    }

    std::string Read() {
        // Optional, because an empty string is a real answer: a reply of {} gives "". No answer at
        // all comes back as "(none)" and also fails the expectation below.
        std::optional<std::string> result;
        calls->GetPlayerData(
            "", [&](const std::string& reply) { result = reply; }, true, true, false);
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value_or("(none)");
    }
};

}  // namespace

TEST_F(ServerPlayerCallsProfileTest, ThePlayerRecordFillsTheModelInItsOrder) {
    backEnd.RouteJson("GET", "/v1/player", 200, PLAYER_REPLY);
    std::vector<Seen> seen;
    // Runs inside the event handlers, so it records the model as a listener would find it at that
    // moment and not as it stands once the read has finished.
    auto look = [&](const char* step) {
        seen.push_back({step, !data->GetWalletData().payments.empty(),
                        data->NotificationManager()->pendingHistoryNotifications() == 2,
                        !data->GetOffersData().claimableOffers.empty(), data->PlayerStats() != nullptr});
    };
    const auto playerId = EventsManager::OnPlayerDataLoaded.Add([&] { look("player"); });
    const auto walletId = EventsManager::OnWalletDataLoaded.Add([&] { look("wallet"); });
    const auto pendingId = EventsManager::OnMatchSockedReceived.Add([&](bool) { look("pending"); });
    // Makes the next read ask for isFirstTime in its query. The read turns the flag off again,
    // which is why the second read below starts straight with noCache.
    data->SendFirstTime = true;

    EXPECT_EQ(Read(), PLAYER_REPLY);
    // The handlers refer to locals of this test and the events are static, so they must come off
    // before the second read and before the locals go away.
    EventsManager::OnPlayerDataLoaded.Remove(playerId);
    EventsManager::OnWalletDataLoaded.Remove(walletId);
    EventsManager::OnMatchSockedReceived.Remove(pendingId);

    // The player event comes before the wallet is filled, the wallet event before the
    // notifications are applied, and the pending event before offers and stats. Those last two are
    // false in all three snapshots and are checked after the read instead.
    EXPECT_EQ(seen, (std::vector<Seen>{{"player", false, false, false, false},
                                       {"wallet", true, false, false, false},
                                       {"pending", true, true, false, false}}));
    const auto reads = RequestsTo("/v1/player");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].method, "GET");
    // rfind with position 0 finds the text only at the very start, so a result of 0 is a prefix
    // test. The query is compared up to noCache= because the value after it is not fixed.
    EXPECT_EQ(reads[0].query.rfind("projectedparameters=isFirstTime&noCache=", 0), 0u) << reads[0].query;
    EXPECT_FALSE(data->SendFirstTime);

    EXPECT_EQ(data->GetPlayerData().nickname, "Nick");
    EXPECT_FALSE(data->GetPlayerData().leagueTutorialShown);
    EXPECT_TRUE(data->GetWalletData().seasonPass.active);
    EXPECT_EQ(data->GetOffersData().claimableOffers.at(0).type, "DEPOSIT-PLAN");
    ASSERT_NE(data->PlayerStats(), nullptr);
    EXPECT_EQ(data->PlayerStats()->nAllMatchesPlayed, 9);
    ASSERT_NE(data->PlayerGameStats(), nullptr);
    EXPECT_EQ(data->PlayerGameStats()->nAllMatchesWon, 4);
    // The reply lists g1 with 5 pending matches and an empty game id with 9. The entry without an
    // id is left out, so the map holds g1 alone.
    EXPECT_EQ(data->NotificationManager()->pendingMatchesByGame(), (std::map<std::string, int>{{"g1", 5}}));
    // Every multi-player bet is filed under All competitions.
    const PlaySections& sections = data->GetPlayFacade()->SectionsData;
    // bet-1 carries sectionType 2 and bet-2 has none, yet one section with two cells comes out.
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections.at(PlaySectionType::AllCompetitions).Cells.size(), 2u);

    // The next read asks for the whole record.
    Settle();
    Read();
    EXPECT_EQ(RequestsTo("/v1/player").back().query.rfind("noCache=", 0), 0u);
}

TEST_F(ServerPlayerCallsProfileTest, AMissingOrUnreadablePlayerLeavesTheModelAndAnswersFailure) {
    // A 200 reply of {} reads as "no such player" and answers with an empty string, while an
    // unreadable body or a 500 answers "ERROR". The model must survive all four cases alike.
    struct Case {
        const char* name;
        int status;
        const char* reply;
        std::optional<LoopbackFault> fault;
        const char* result;
    } cases[] = {{"no such player", 200, "{}", std::nullopt, ""},
                 {"not JSON", 200, PLAYER_REPLY, LoopbackFault::Malformed(), "ERROR"},
                 {"cut short", 200, PLAYER_REPLY, LoopbackFault::Truncated(), "ERROR"},
                 {"server error", 500, R"({"message":"down"})", std::nullopt, "ERROR"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.RouteJson("GET", "/v1/player", c.status, c.reply);
        // The fault has to last for two requests, the one from Read and the one from GetUserGame
        // further down; ClearFaults ends it before the next case sets its own.
        if (c.fault) backEnd.Fault(*c.fault, "/v1/player", 2);
        KeepAModel();
        data->SendFirstTime = true;
        EXPECT_EQ(Read(), c.result);
        ExpectTheKeptModel();
        // The first-time flag is spent by sending the request, whether or not a usable record came
        // back.
        EXPECT_FALSE(data->SendFirstTime);
        Settle();

        // The login's read goes through the same route but reports success as a bool, so the empty
        // string and "ERROR" of the cases above both become false here.
        std::vector<bool> answers;
        calls->GetUserGame([&](bool ok, const std::string&) { answers.push_back(ok); }, "matches");
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, (std::vector<bool>{false}));
        ExpectTheKeptModel();
        EXPECT_EQ(data->GetLocalPlayerId(), "player-7");
        backEnd.ClearFaults();
        Settle();
    }
}

TEST_F(ServerPlayerCallsProfileTest, TheLoginsPlayerReadKeepsTheIdAndTheBalanceToo) {
    backEnd.RouteJson("GET", "/v1/player", 200, PLAYER_REPLY);
    // With the stored id gone, finding player-7 afterwards proves that it was taken from the reply
    // and was not left over from SetUp.
    data->GetLocalData()->DeletePlayerID(true);
    int balanceUpdates = 0;
    const auto id = EventsManager::OnBalanceLoaded.Add([&] { ++balanceUpdates; });
    std::vector<std::string> answers;
    calls->GetUserGame(
        [&](bool ok, const std::string& callbackId) { answers.push_back(ok ? callbackId : "-"); }, "matches");
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EventsManager::OnBalanceLoaded.Remove(id);
    EXPECT_EQ(answers, (std::vector<std::string>{"matches"}));
    EXPECT_EQ(data->GetLocalPlayerId(), "player-7");
    ASSERT_NE(data->GetBalance(), nullptr);
    EXPECT_EQ(data->GetBalance()->real, 12.5f);
    EXPECT_EQ(data->GetBalance()->gems, 0);  // the balance view carries no gems
    EXPECT_EQ(data->GetPlayerData().cards, (std::vector<std::string>{"c1"}));
    // The reply feeds both the whole record and the balance, but listeners are told of a new
    // balance just once.
    EXPECT_EQ(balanceUpdates, 1);
    EXPECT_EQ(data->GetPlayerData().nickname, "Nick");  // the whole record went in first
}

TEST_F(ServerPlayerCallsProfileTest, TheBalanceReadSendsItsQueryExactlyAndKeepsTheBalanceOnFailure) {
    backEnd.RouteJson("GET", "/v1/player", 200, R"({"real":7,"fake":20,"bonus":1,"stars":3})");
    KeepAModel();
    calls->UpdateBalance(true);
    // UpdateBalance takes no callback, so the test waits for the model itself to move from the
    // kept 5 to the served 7.
    ASSERT_TRUE(StepUntil([&] { return data->GetBalance()->real == 7.0f; }));
    EXPECT_EQ(data->GetBalance()->stars, 3.0f);
    EXPECT_EQ(data->GetPlayerData().nickname, "Kept");  // only the balance
    const auto reads = RequestsTo("/v1/player");
    ASSERT_EQ(reads.size(), 1u);
    // The commas between the field names must go out as %2C.
    EXPECT_EQ(reads[0].query.rfind("projectedparameters=real%2Cfake%2Cbonus%2Cstars&noCache=", 0), 0u)
        << reads[0].query;
    Settle();

    const std::pair<LoopbackFault, const char*> faults[] = {
        {LoopbackFault::Malformed(), "the balance reply could not be read"},
        {LoopbackFault::Status(500), "ERROR GETTING PLAYER BALANCE"}};
    for (const auto& [fault, line] : faults) {
        SCOPED_TRACE(line);
        KeepAModel();
        backEnd.Fault(fault, "/v1/player");
        calls->UpdateBalance(true);
        ASSERT_TRUE(StepUntil([&] { return LoggedAnywhere(line); }));
        // Stepping on after the log line gives a late write to the balance time to show before it
        // is compared with the kept 5.
        Settle();
        EXPECT_EQ(data->GetBalance()->real, 5.0f);
    }
}

TEST_F(ServerPlayerCallsProfileTest, TheNicknameCheckPercentEncodesTypedTextAndIsUnsigned) {
    // The reply is bare text and not JSON; the callback receives it unchanged in its nickname
    // argument.
    backEnd.RouteJson("GET", "/v1/player/nickname/check", 200, "NICK_AVAILABLE");
    // Characters with a meaning in a query must not split it: "a&b=c" goes out as a%26b%3Dc, so
    // the server sees one value and not a second parameter b. A space becomes %20 and a typed plus
    // %2B, and letters outside ASCII are encoded per UTF-8 byte, so Ñ gives %C3%91.
    struct Case {
        const char* typed;
        const char* sent;
    } cases[] = {{"Nick", "Nick"},
                 {"two words", "two%20words"},
                 {"a&b=c", "a%26b%3Dc"},
                 {"x?y#z/w+v", "x%3Fy%23z%2Fw%2Bv"},
                 {"Ñandú", "%C3%91and%C3%BA"},
                 {"100%", "100%25"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        backEnd.ClearRequests();
        std::vector<std::string> answers;
        data->CheckNickName(c.typed, [&](bool ok, const std::string& nick, const std::string& message) {
            answers.push_back((ok ? "ok|" : "no|") + nick + "|" + message);
        });
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, (std::vector<std::string>{"ok|NICK_AVAILABLE|"}));
        const auto checks = RequestsTo("/v1/player/nickname/check");
        ASSERT_EQ(checks.size(), 1u);
        EXPECT_EQ(checks[0].query.rfind(std::string("nickname=") + c.sent + "&noCache=", 0), 0u)
            << checks[0].query;
        EXPECT_EQ(checks[0].Header("Authorization"), "");
    }
}

TEST_F(ServerPlayerCallsProfileTest, TheAutomaticAliasSendsItsSpaceEscapedAndReadsNicknameAndCountry) {
    struct Case {
        const char* name;
        std::optional<LoopbackFault> fault;
        const char* answer;
    } cases[] = {{"read", std::nullopt, "ok|Random7|ES"},
                 {"not JSON", LoopbackFault::Malformed(), "no|ERROR|"},
                 {"server error", LoopbackFault::Status(500), "no|ERROR|"}};
    // One route serves both outcomes. The two failing cases lay a fault over it, and ClearFaults
    // at the end of the loop uncovers it again.
    backEnd.RouteJson("GET", "/v1/player/nickname/check", 200, R"({"nickname":"Random7","country":"ES"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.ClearRequests();
        // The unsigned GET tries three times.
        if (c.fault) backEnd.Fault(*c.fault, "/v1/player/nickname/check", -1);
        std::vector<std::string> answers;
        data->GetRandomName(
            [&](bool ok, const std::string& nick, const std::string& country) {
                answers.push_back((ok ? "ok|" : "no|") + nick + "|" + country);
            },
            true, "ignored");
        // Retries wait on the manual clock: step it along while the tries go out.
        for (int i = 0; i < 40 && answers.empty(); ++i) {
            StepUntil([&] { return !answers.empty(); });
            if (answers.empty()) run.RunFor(1.0, 0.5);
        }
        ASSERT_FALSE(answers.empty());
        Settle();
        // Compared after Settle and as a whole list, so a second answer from a late retry would
        // fail the test.
        EXPECT_EQ(answers, (std::vector<std::string>{c.answer}));
        const auto checks = RequestsTo("/v1/player/nickname/check");
        ASSERT_FALSE(checks.empty());
        EXPECT_EQ(checks[0].query.rfind("autoalias=%20True&noCache=", 0), 0u) << checks[0].query;
        // The name passed as "ignored" must not reach the server when an automatic alias is asked
        // for.
        EXPECT_EQ(checks[0].query.find("nickname"), std::string::npos);
        backEnd.ClearFaults();
    }
}

TEST_F(ServerPlayerCallsProfileTest, AnotherPlayersIdIsEscapedInThePathAndItsProfileRaisedOnlyWhenRead) {
    std::vector<std::string> packed;
    std::vector<std::string> profiles;
    const auto packedId = EventsManager::OnPackedUserLoaded.Add(
        [&](const PackedUserData& pd) { packed.push_back(pd.nickname); });
    const auto profileId = EventsManager::OnProfileDataLoaded.Add(
        [&](const PlayerProfileData& pd) { profiles.push_back(pd.playerData.nickname); });
    backEnd.RouteJson("GET", "/v1/player/info/*", 200,
                      R"({"nickname":"Other","avatarUrl":"https://a/b.png"})");
    backEnd.RouteJson("GET", "/v1/player/profile/*", 200, R"({"playerData":{"id":"x","nickname":"Other"}})");

    // A marker for the signed-in player's own record, which reading someone else's data must not
    // overwrite.
    data->GetPlayerData().nickname = "Mine";
    calls->GetAnyUserData("id/with space&x");
    calls->GetAnyUserProfileData("id/with space&x");
    ASSERT_TRUE(StepUntil([&] { return packed.size() == 1 && profiles.size() == 1; }));
    // The slash in the id is sent as %2F, which keeps the id one path segment; left as it is, it
    // would split the path in two.
    EXPECT_EQ(RequestsTo("/v1/player/info/id%2Fwith%20space%26x").size(), 1u);
    EXPECT_EQ(RequestsTo("/v1/player/profile/id%2Fwith%20space%26x").size(), 1u);
    EXPECT_EQ(data->GetPlayerData().nickname, "Mine");  // another player's
    Settle();

    // The signed-in player's own short profile refreshes the model.
    calls->GetAnyUserData("player-7");
    ASSERT_TRUE(StepUntil([&] { return packed.size() == 2; }));
    EXPECT_EQ(data->GetPlayerData().nickname, "Other");
    EXPECT_EQ(data->GetPlayerData().avatarUrl, "https://a/b.png");
    Settle();

    // The first reply is valid JSON without a player in it, the second does not parse. Neither may
    // raise an event, and both must still release the loading indicator.
    for (const char* reply : {"{}", "[1,2"}) {
        SCOPED_TRACE(reply);
        backEnd.RouteJson("GET", "/v1/player/info/*", 200, reply);
        backEnd.RouteJson("GET", "/v1/player/profile/*", 200, reply);
        backEnd.ClearRequests();
        loading.Reset();
        calls->GetAnyUserData("y");
        calls->GetAnyUserProfileData("y");
        // Both replies handled: each released its loading request.
        ASSERT_TRUE(StepUntil([&] {
            return RequestsTo("/v1/player/info/y").size() == 1 &&
                   RequestsTo("/v1/player/profile/y").size() == 1 && loading.Requests() == 0;
        }));
        Settle();
    }
    // Unchanged by the loop: two short profiles, the other player's and the own one, and a single
    // full profile.
    EXPECT_EQ(packed.size(), 2u);
    EXPECT_EQ(profiles.size(), 1u);
    EXPECT_TRUE(LoggedAnywhere("ERROR USER DOESN'T EXIST"));
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
    EventsManager::OnPackedUserLoaded.Remove(packedId);
    EventsManager::OnProfileDataLoaded.Remove(profileId);
}

TEST_F(ServerPlayerCallsProfileTest, TheLeagueTutorialFlagChangesOnlyWhenTheServerTookIt) {
    KeepAModel();
    // The failure comes first, while the flag is still false from KeepAModel, so a change made
    // before the server's answer would show up here.
    backEnd.RouteJson("PUT", "/v1/player", 500, R"({"message":"down"})");
    calls->UpdateTutorialSeen();
    ASSERT_TRUE(StepUntil([&] { return LoggedAnywhere("ERROR UPDATING PLAYER DATA"); }));
    Settle();
    EXPECT_FALSE(data->GetPlayerData().leagueTutorialShown);

    backEnd.RouteJson("PUT", "/v1/player", 200, "{}");
    calls->UpdateTutorialSeen();
    ASSERT_TRUE(StepUntil([&] { return data->GetPlayerData().leagueTutorialShown; }));
    const auto puts = RequestsTo("/v1/player");
    // One request from the refused try and one from the accepted one, which makes puts[1] the
    // update that changed the flag.
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_EQ(puts[1].method, "PUT");
    EXPECT_EQ(puts[1].body, R"({"leagueTutorialShown":true})");
    // The accepted reply was an empty object; it must not be taken as a new player record and wipe
    // the nickname.
    EXPECT_EQ(data->GetPlayerData().nickname, "Kept");
    Settle();
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
}

TEST_F(ServerPlayerCallsProfileTest, ThePlayerUpdateSendsTheEditableFieldsAndKeepsTheReply) {
    PlayerData pd;
    pd.nickname = "Nick";
    pd.email = "n@b.c";
    pd.city = "Madrid";
    pd.gender = "f";
    data->SetPlayerData(pd, false);
    backEnd.RouteJson("PUT", "/v1/player", 200, PLAYER_REPLY);
    std::vector<bool> answers;
    calls->UpdatePlayerData(true, [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    const auto puts = RequestsTo("/v1/player");
    ASSERT_EQ(puts.size(), 1u);
    // The nickname is set in the model but absent from this body, and fields never filled in go
    // out as empty strings. The text is compared whole, so the order of the keys counts too.
    EXPECT_EQ(
        puts[0].body,
        R"({"email":"n@b.c","birthDate":"","firstName":"","lastName":"","address":"","city":"Madrid",)"
        R"("province":"","country":"","countryFull":"","zip":"","phone":"","language":"","gender":"f"})");
    EXPECT_EQ(puts[0].Header("ignore-nickname-chances"), "");  // not in the tutorial
    // The reply to an update is kept like a player read: balance and bets come from it, although
    // only personal fields were sent.
    EXPECT_EQ(data->GetBalance()->real, 12.5f);
    EXPECT_EQ(data->GetPlayFacade()->SectionsData.at(PlaySectionType::AllCompetitions).Cells.size(), 2u);
    Settle();

    for (const LoopbackFault fault : {LoopbackFault::Malformed(), LoopbackFault::Status(500)}) {
        KeepAModel();
        answers.clear();
        backEnd.Fault(fault, "/v1/player");
        calls->UpdatePlayerData(true, [&](bool ok) { answers.push_back(ok); });
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        Settle();
        EXPECT_EQ(answers, (std::vector<bool>{false}));
        EXPECT_EQ(data->GetPlayerData().nickname, "Kept");
        EXPECT_EQ(data->GetBalance()->real, 5.0f);
    }
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
}

TEST_F(ServerPlayerCallsProfileTest, AProfileUpdateWaitsForAFirstTimeOrRegisteredPlayerButNotForEver) {
    backEnd.RouteJson("PUT", "/v1/player", 200, PLAYER_REPLY);
    // Neither condition for sending holds now: not a first-time player, and no refresh token to
    // mark a registered one. The call therefore waits and keeps the loading indicator up.
    data->FirstTimeInGame = false;
    data->GetLocalData()->SetRefreshToken("", true);
    data->GetPlayerData().nickname = "NewNick";
    data->GetPlayerData().SetNicknameChanged();
    std::vector<std::string> results;
    calls->UpdatePlayerProfileData([&](const std::string& r) { results.push_back(r); });
    // Stops one second short of the limit, when there must be no answer yet. The 2.0 run below
    // passes the limit by one second, and the call then gives up with "ERROR" without having sent
    // a request.
    run.RunFor(ServerPlayerCalls::PROFILE_UPDATE_WAIT - 1.0, 0.5);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(loading.Requests(), 1);
    run.RunFor(2.0, 0.5);
    EXPECT_EQ(results, (std::vector<std::string>{"ERROR"}));
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(backEnd.RequestCount(), 0u);

    // The change is still marked: a first-time player's update sends it.
    data->FirstTimeInGame = true;
    results.clear();
    calls->UpdatePlayerProfileData([&](const std::string& r) { results.push_back(r); });
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, (std::vector<std::string>{"OK"}));
    const auto puts = RequestsTo("/v1/player");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].body, R"({"nickname":"NewNick"})");
    // The model held "NewNick" when the update went out; the reply's "Nick" replaces it.
    EXPECT_EQ(data->GetPlayerData().nickname, "Nick");  // the server's record
    Settle();
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
}

TEST_F(ServerPlayerCallsProfileTest, TheSkippedTutorialSendsTheMatchesPlayed) {
    // This count of 2 is the only input to the request and must appear as
    // nMatchesPlayedFromPTutorial in the body.
    Stats stats;
    stats.nAllMatchesPlayed = 2;
    data->SetStats(stats);
    // An empty object counts as an error here even with status 200, unlike in the league tutorial
    // update, where {} is accepted.
    struct Case {
        const char* name;
        int status;
        const char* reply;
        const char* result;
    } cases[] = {{"taken", 200, R"({"ok":true})", "OK"},
                 {"empty object", 200, "{}", "ERROR"},
                 {"server error", 500, R"({"message":"down"})", "ERROR"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.ClearRequests();
        backEnd.RouteJson("POST", "/v1/games/skip-tutorial", c.status, c.reply);
        std::vector<std::string> results;
        calls->UpdateSkippedTutorial([&](const std::string& r) { results.push_back(r); });
        ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
        Settle();
        EXPECT_EQ(results, (std::vector<std::string>{c.result}));
        const auto posts = RequestsTo("/v1/games/skip-tutorial");
        // Checked after Settle, so a single request also shows that a failed post is not sent
        // again.
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].body, R"({"nMatchesPlayedFromPTutorial":2})");
    }
}

TEST_F(ServerPlayerCallsProfileTest, ThePlayerRecordAfterANetworkLossResumesTheFirstRunTutorial) {
    backEnd.RouteJson("GET", "/v1/player", 200, PLAYER_REPLY);
    Engine::GameObject* holder = Engine::GameObject::Create("TutorialManager");
    // The probe sits on a child of the TutorialManager object and not on the object itself, so the
    // word about the connection has to reach the children.
    Engine::GameObject* child = Engine::GameObject::Create("Steps", holder->transform());
    TutorialProbe* probe = child->AddComponent<TutorialProbe>();
    // A stored step other than TUTORIAL_DONE means the tutorial is still running, which is what
    // makes the read resume it.
    data->GetLocalData()->SetTutorialStep("STEP_2", true);
    manager->HasBeenNotNetwork = true;
    UIEvents::Trigger_ShowLoading();  // the loss left the indicator up
    Read();
    EXPECT_EQ(probe->resumed, 1);
    EXPECT_FALSE(manager->HasBeenNotNetwork);
    EXPECT_EQ(loading.Requests(), 0);

    // Done with the tutorial: nothing to resume.
    Settle();
    data->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, true);
    manager->HasBeenNotNetwork = true;
    Read();
    // The count stays at 1 from the first read, while the network flag is cleared whether or not
    // there was a tutorial to resume.
    EXPECT_EQ(probe->resumed, 1);
    EXPECT_FALSE(manager->HasBeenNotNetwork);
    Engine::Destroy(holder);
}

TEST_F(ServerPlayerCallsProfileTest, TheDefaultValuesGoIntoTheWallet) {
    backEnd.RouteJson("GET", "/v1/default", 200, R"({"winAmount":1.5})");
    calls->GetDefault();
    ASSERT_TRUE(StepUntil([&] { return data->GetWalletData().winAmount == 1.5f; }));
    Settle();
    backEnd.Fault(LoopbackFault::Malformed(), "/v1/default");
    calls->GetDefault();
    ASSERT_TRUE(StepUntil([&] { return LoggedAnywhere("default values reply could not be read"); }));
    // The unreadable reply is logged and the wallet keeps the 1.5 from the first call.
    EXPECT_EQ(data->GetWalletData().winAmount, 1.5f);
}
