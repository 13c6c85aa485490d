/*
 * Drives the bank calls for payouts, refunds, history, bonus data, codes, offers and cards against
 * the loopback back end, checking both the request that arrived and the model, callback or event
 * that came of it. The usual path is to route a reply, make the call, step frames until something
 * observable shows that it ended, then check. What a test waits for depends on the call: a
 * callback's answer where it takes one, otherwise a static event, a changed model or an error in
 * the log. Most tests go on to a failing reply and call NextCall first, because the log, the
 * request list and the loading counts are judged per call. Listeners on EventsManager capture test
 * locals by reference, so they are removed by the id that Add returned.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Server/ServerBankCalls.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Media/Texture2D.h"
#include "Tests/Code/Server/JsonKeys.h"
#include "Tests/Code/Server/SignedCallsOnLoopback.h"

using namespace VEDErire;
using Tests::FAILURES;
using Tests::FaultCase;
using Tests::KeysOf;
using Tests::LoopbackFault;
using Tests::LoopbackRequest;
using Type = TransactionData::Type;

namespace {

// The same three values sign the player in and tell the back end which signature to expect, so
// both sides stay in step when one of them is changed.
constexpr const char* KEY_ID = "AKIDPAYOUT";
constexpr const char* SECRET = "payout-secret";
constexpr const char* TOKEN = "payout-session-token";

// Serves both the payout load and the cancellation, whose reply has the same shape. The tests
// compare its values literally (pending id po-1, balance 50.5, amount 12.5, pp@test), so an edit
// here must be followed there. The fractions are exact in binary, which keeps the float
// comparisons free of rounding.
constexpr const char* WITHDRAW_REPLY =
    R"({"currency":"EUR","email":"p@test","balance":50.5,"bonus":2,"available":40,"minimum":10,)"
    R"("currentMonthItems":1,"maxItemsAllowed":3,"pending":{"id":"po-1","amount":12.5,"bonus":0},)"
    R"("payoutMethods":["PAYPAL","BANK_ACCOUNT"],)"
    R"("playerPayoutsData":{"lastTypeChosen":"PAYPAL","paypalData":{"paypalEmail":"pp@test"}}})";

// Adds a signed-in player and the bank calls to the shared loopback set-up, so a test body starts
// directly with its route and its call.
class ServerBankCallsPayoutsTest : public Tests::PairedLoadingCalls {
protected:
    // The base set-up has to run first: data is null until the app has started, and both the bank
    // pointer and the sign-in go through it.
    void SetUp() override {
        PairedLoadingCalls::SetUp();
        bank = data->ServerManager()->bankCalls();
        SignIn(KEY_ID, SECRET, TOKEN);
        backEnd.ExpectSignature("/v1/*", {KEY_ID, SECRET, TOKEN});
        // Drops the loading requests counted so far, so that the single pair a test expects comes
        // from its own call.
        loading.Reset();
        CountLoading(ForcedHides::AsHides);
        // The tests that look for payout details in the log prove something only if low-level
        // entries are recorded, so the level is lowered before a call is made.
        LogAtDebug();
    }

    // Borrowed from the server manager of the running app; the fixture does not delete it.
    ServerBankCalls* bank = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- payout data

TEST_F(ServerBankCallsPayoutsTest, PayoutDataIsKeptRaisedAndAnsweredBehindOneLoadingRequest) {
    backEnd.RouteJson("GET", "/v1/player/payouts/", 200, WITHDRAW_REPLY);
    // The event and the callback write into one list, so the comparison below checks their order
    // as well as their arrival: the event comes first, then the answer.
    std::vector<std::string> order;
    auto raised = EventsManager::OnWithdrawDataLoaded.Add(
        [&](const WithdrawData& w) { order.push_back("event:" + w.pending.id); });
    bank->GetWithdrawInfo(
        [&](bool ok, const std::string& id) { order.push_back((ok ? "ok:" : "failed:") + id); },
        "withDrawInfo");
    ASSERT_TRUE(StepUntil([&] { return order.size() == 2; }));
    EventsManager::OnWithdrawDataLoaded.Remove(raised);
    // The second entry carries the id passed to GetWithdrawInfo, not the payout's id: the call
    // hands the caller's own text back to the callback.
    EXPECT_EQ(order, (std::vector<std::string>{"event:po-1", "ok:withDrawInfo"}));
    // The model is read after the event and the callback, so it shows what a listener could rely
    // on once the load has been announced.
    const WithdrawData& kept = data->GetWithdrawData();
    EXPECT_EQ(kept.email, "p@test");
    EXPECT_FLOAT_EQ(kept.balance, 50.5f);
    EXPECT_EQ(kept.maxItemsAllowed, 3);
    EXPECT_DOUBLE_EQ(kept.pending.amount, 12.5);
    EXPECT_EQ(kept.payoutMethods, (std::vector<std::string>{"PAYPAL", "BANK_ACCOUNT"}));
    EXPECT_EQ(kept.playerPayoutsData.paypalData.paypalEmail, "pp@test");
    const LoopbackRequest* request = Only("/v1/player/payouts/");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "GET");
    ExpectLoadingPaired(1);
    // Payout details never reach the log.
    EXPECT_FALSE(log.Has(Engine::LogType::Log, "pp@test"));
}

TEST_F(ServerBankCallsPayoutsTest, AFailedPayoutDataLoadKeepsTheModelAndAnswersFalse) {
    // A model with a recognisable email shows both ways of going wrong: being overwritten by a
    // reply and being reset to an empty one.
    WithdrawData before;
    before.email = "kept@test";
    data->SetWithdrawData(before);
    // The good reply stays routed underneath, so the failure in each pass comes from the fault
    // alone.
    backEnd.RouteJson("GET", "/v1/player/payouts/", 200, WITHDRAW_REPLY);
    for (const FaultCase& c : FAILURES) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.Fault(c.fault, "/v1/player/payouts/");
        // Declared inside the loop, so the wait for one answer starts from zero in each pass.
        std::vector<bool> answers;
        bank->GetWithdrawInfo([&](bool ok, const std::string&) { answers.push_back(ok); }, "id");
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        EXPECT_FALSE(answers[0]);
        // Compares the whole model, so a partly applied reply would show up too, not just a
        // changed email.
        EXPECT_EQ(data->GetWithdrawData(), before);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR GETTING WITHDRAW DATA"));
        ExpectLoadingPaired(1);
    }
}

// Covers the accepted request first, then two replies that must not count as done, all against the
// same listener and counter.
TEST_F(ServerBankCallsPayoutsTest, APayoutRequestPostsItsBodyInOrderAndRaisesDone) {
    backEnd.RouteJson("POST", "/v1/player/payouts/", 200, R"({"status":"ok"})");
    int done = 0;
    auto id = EventsManager::OnWithdrawDone.Add([&] { ++done; });
    PlayerPayoutData payout;
    payout.lastTypeChosen = "BANK_ACCOUNT";
    payout.bankAccountData.bankAccount = "ES00 1234";
    bank->SendWithDraw(25.5f, "EUR", payout);
    ASSERT_TRUE(StepUntil([&] { return done == 1; }));
    const LoopbackRequest* request = Only("/v1/player/payouts/");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "POST");
    // Pins the order in which the keys are written. Reading the body back, as done next, would
    // accept them in any order.
    EXPECT_EQ(KeysOf(request->body), (std::vector<std::string>{"currency", "amount", "payoutData"}));
    Withdraw sent;
    // Parsing the body back lets the payout details be compared by value, independent of how
    // numbers and nested objects are written.
    ASSERT_TRUE(Engine::Json::FromJsonOverwrite(request->body, sent));
    EXPECT_EQ(sent.payoutData, payout);
    EXPECT_FLOAT_EQ(sent.amount, 25.5f);
    ExpectLoadingPaired(1);
    EXPECT_FALSE(log.Has(Engine::LogType::Log, "ES00 1234"));

    // An empty reply and a refusal raise nothing; the refusal's message takes back the request.
    struct Case {
        // A 200 status is not enough for success: the empty object ends in the same error entry as
        // the 400.
        const char* name;
        int status;
        const char* reply;
    } cases[] = {{"empty reply", 200, "{}"}, {"refused", 400, R"({"message":"too much"})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.RouteJson("POST", "/v1/player/payouts/", c.status, c.reply);
        bank->SendWithDraw(30, "EUR", payout);
        // SendWithDraw takes no callback, so the error entry is the only sign that a refused
        // request has ended.
        ASSERT_TRUE(StepUntil([&] { return log.Has(Engine::LogType::Error, "ERROR SENDING WITHDRAW"); }));
        // Still 1 from the accepted request above; a count of 2 would mean that a refusal was
        // announced as done.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(RequestsTo("/v1/player/payouts/").size(), 1u);
        ExpectLoadingPaired(1);
    }
    EventsManager::OnWithdrawDone.Remove(id);
}

TEST_F(ServerBankCallsPayoutsTest, APayoutUpdateSendsTheGivenDetailsAndKeepsThemOnlyOnSuccess) {
    WithdrawData stored;
    // An old address in the model makes the success step a real replacement, from old@test to
    // new@test.
    stored.playerPayoutsData.paypalData.paypalEmail = "old@test";
    data->SetWithdrawData(stored);
    // This address has no slash at the end, unlike the one used for loading and requesting
    // payouts; the two are separate routes.
    backEnd.RouteJson("PUT", "/v1/player/payouts", 200, "{}");
    PlayerPayoutData given;
    given.lastTypeChosen = "PAYPAL";
    given.paypalData.paypalEmail = "new@test";
    std::vector<bool> answers;
    bank->UpdatePayoutData(given, [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_TRUE(answers[0]);
    const LoopbackRequest* request = Only("/v1/player/payouts");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "PUT");
    // The body is the details object itself, with no wrapper around it, unlike the payout request,
    // which nests it under payoutData.
    EXPECT_EQ(request->body, Engine::Json::ToJson(given));
    EXPECT_EQ(data->GetWithdrawData().playerPayoutsData, given);
    ExpectLoadingPaired(1);

    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/payouts");
    PlayerPayoutData refused;
    // Differs from both earlier addresses, so the check below can tell details kept from the last
    // success from details stored before the server agreed.
    refused.paypalData.paypalEmail = "refused@test";
    bank->UpdatePayoutData(refused, [&](bool ok) { answers.push_back(ok); });
    // The answers list is not cleared between the two calls, so the second answer is the one that
    // brings it to 2.
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_FALSE(answers[1]);
    EXPECT_EQ(data->GetWithdrawData().playerPayoutsData, given);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR UPDATING PLAYER DATA"));
    ExpectLoadingPaired(1);
}

TEST_F(ServerBankCallsPayoutsTest, APayoutCancellationEscapesItsAddressAndReplacesThePayoutData) {
    // The wildcard matches whatever id and action the call puts in the path, so the exact address
    // is checked separately from the reply.
    backEnd.RouteJson("DELETE", "/v1/player/payouts/*", 200, WITHDRAW_REPLY);
    std::vector<std::pair<bool, bool>> answers;  // (ok, an error came)
    auto collect = [&](bool ok, const std::optional<FullLocalizedError>& e) {
        answers.emplace_back(ok, e.has_value());
    };
    // The id holds a space and a slash on purpose. Escaped, it becomes po%201%2Fx and stays one
    // path segment; a bare slash would split it in two and address something else.
    bank->DeletePayouts("po 1/x", "cancel", collect);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0], std::make_pair(true, false));
    EXPECT_EQ(RequestsTo("/v1/player/payouts/po%201%2Fx/cancel").size(), 1u);
    // The cancelled id was "po 1/x" while the model now holds po-1, so this value can only have
    // come from the reply.
    EXPECT_EQ(data->GetWithdrawData().pending.id, "po-1");
    ExpectLoadingPaired(1);

    // Has to be a copy. A reference would follow the model, and the comparison in the loop would
    // then compare it with itself.
    const WithdrawData before = data->GetWithdrawData();
    for (const FaultCase& c : FAILURES) {
        SCOPED_TRACE(c.name);
        NextCall();
        answers.clear();
        backEnd.Fault(c.fault, "/v1/player/payouts/*");
        bank->DeletePayouts("po-2", "cancel", collect);
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        // A failed cancellation hands the callback an error along with false, where the successful
        // one gave true and no error.
        EXPECT_EQ(answers[0], std::make_pair(false, true));
        EXPECT_EQ(data->GetWithdrawData(), before);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR CANCELLING PAYOUT"));
        ExpectLoadingPaired(1);
    }
}

TEST_F(ServerBankCallsPayoutsTest, ACardPayoutAsksWithEscapedValuesAndRaisesTheReply) {
    backEnd.RouteJson("GET", "/v1/player/payouts/bbva/", 200, R"({"url":"https://gateway.test"})");
    std::vector<std::string> raised;
    auto id = EventsManager::OnWithdrawCreditCardDone.Add([&](const std::string& r) { raised.push_back(r); });
    // The ampersand would end the value if it were sent bare: currency would read as E, followed
    // by a parameter named R. Escaped, it travels as E%26R.
    bank->SendWithdrawCreditCard(12.5f, "E&R");
    ASSERT_TRUE(StepUntil([&] { return raised.size() == 1; }));
    // The event passes on the reply as the server wrote it, not a parsed address, so listeners
    // have to read the JSON themselves.
    EXPECT_EQ(raised[0], R"({"url":"https://gateway.test"})");
    const LoopbackRequest* request = Only("/v1/player/payouts/bbva/");
    ASSERT_TRUE(request);
    // The noCache value is left out of the comparison. If the marker were absent, find would
    // return npos and substr would keep the whole query.
    EXPECT_EQ(request->query.substr(0, request->query.find("&noCache=")), "amount=12.5&currency=E%26R");
    ExpectLoadingPaired(1);

    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/payouts/bbva/");
    bank->SendWithdrawCreditCard(10, "EUR");
    ASSERT_TRUE(StepUntil([&] { return log.Has(Engine::LogType::Error, "ERROR WITHDRAW CREDIT CARD"); }));
    // Still the one reply from the first call: a failed request shows up in the log and does not
    // raise the event with an empty text.
    EXPECT_EQ(raised.size(), 1u);
    ExpectLoadingPaired(1);
    EventsManager::OnWithdrawCreditCardDone.Remove(id);
}

// ---------------------------------------------------------------- refunds and transactions

TEST_F(ServerBankCallsPayoutsTest, RefundsAreReadOrAnsweredAsNone) {
    backEnd.RouteJson("GET", "/v1/player/refunds", 200,
                      R"({"refunds":[{"rivalNickname":"Bob","rivalAvatarUrl":"https://cdn.test/b.png",)"
                      R"("date":"2024-01-02","score":1200,"betEntry":1.5,"status":"R","matchId":"m1",)"
                      R"("message":"cancelled"}]})");
    // The optional separates a failed load, which has no value, from a history that was read and
    // happens to be empty.
    std::vector<std::optional<ServerBankCalls::RefundHistory>> answers;
    bank->GetRefundsHistory([&](const auto& r) { answers.push_back(r); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    // Checked with ASSERT because the lines below dereference the optional and then index its
    // list.
    ASSERT_TRUE(answers[0]);
    ASSERT_EQ(answers[0]->refunds.size(), 1u);
    const ServerBankCalls::Refund& refund = answers[0]->refunds[0];
    EXPECT_EQ(refund.rivalNickname, "Bob");
    EXPECT_EQ(refund.score, 1200);
    EXPECT_DOUBLE_EQ(refund.betEntry, 1.5);
    EXPECT_EQ(refund.matchId, "m1");
    EXPECT_EQ(refund.message, "cancelled");
    ExpectLoadingPaired(1);

    for (const FaultCase& c : FAILURES) {
        SCOPED_TRACE(c.name);
        NextCall();
        answers.clear();
        backEnd.Fault(c.fault, "/v1/player/refunds");
        bank->GetRefundsHistory([&](const auto& r) { answers.push_back(r); });
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        EXPECT_FALSE(answers[0]);
        ExpectLoadingPaired(1);
    }
}

// Only STARS, FAKE and REAL have an address of their own; BONUS, ALL and DEPOSIT share the bare
// path with its closing slash.
TEST_F(ServerBankCallsPayoutsTest, EachHistoryTypeAsksForItsCurrency) {
    struct Case {
        Type type;
        const char* path;
    } cases[] = {{Type::STARS, "/v1/player/transactions/stars"}, {Type::FAKE, "/v1/player/transactions/fake"},
                 {Type::REAL, "/v1/player/transactions/real"},   {Type::BONUS, "/v1/player/transactions/"},
                 {Type::ALL, "/v1/player/transactions/"},        {Type::DEPOSIT, "/v1/player/transactions/"}};
    backEnd.RouteJson("GET", "/v1/player/transactions/*", 200, R"({"items":[]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        NextCall();
        bank->GetTransactionHistory(c.type);
        // Waiting for the loading request to be hidden as well as for the request to arrive keeps
        // a call that is still finishing from running into the next pass.
        ASSERT_TRUE(StepUntil([&] { return backEnd.RequestCount() == 1 && loadingHidden == 1; }));
        EXPECT_EQ(backEnd.Requests()[0].path, c.path);
    }
}

TEST_F(ServerBankCallsPayoutsTest, TheHistoryConvertsItsItemsAndLoadsEachIconOnce) {
    // Encoding a small texture gives bytes that really decode as a PNG, so the icon loads succeed
    // without a picture file on disk.
    Engine::Texture2D picture(2, 2);
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    backEnd.ServeFile("/icons/a.png", std::string(png.begin(), png.end()), "image/png");
    backEnd.ServeFile("/icons/b.png", std::string(png.begin(), png.end()), "image/png");
    const std::string a = backEnd.BaseUrl() + "icons/a.png";
    const std::string b = backEnd.BaseUrl() + "icons/b.png";
    const std::string cached = backEnd.BaseUrl() + "icons/cached.png";
    // No file is served at this address, so its load fails; the item that uses it must still reach
    // the feed.
    const std::string missing = backEnd.BaseUrl() + "icons/missing.png";
    // The icon cache is keyed by the full URL. No file is served for this one either, so only the
    // entry placed here can satisfy it.
    bank->GameIcons()[cached] = std::make_shared<Engine::Texture2D>(1, 1);
    // Builds one history entry. The match id is derived from the id (item 2 gives m-2), and the
    // tournament id stays empty unless it is given, which is what the matchId checks below depend
    // on.
    auto item = [](const std::string& id, const std::string& type, const std::string& icon,
                   const std::string& tourn = "") {
        return R"({"id":")" + id + R"(","betId":"b","gameId":"g","matchId":"m-)" + id + R"(","tournId":")" +
               tourn + R"(","leagueId":"l","gameIcon":")" + icon +
               R"(","name":"Match","subName":"vs Bob","created":"2024-01-02","isChl":true,"amount":1.5,"type":")" +
               type + R"(","balance":10,"currency":"EUR"})";
    };
    // Ten items mix the type letters with four icons: a on items 1, 2, 4 and 8, b on 3, 5 and 9,
    // cached on 6 and 10, missing on 7. Repeats are what show that an icon is fetched once.
    std::string items = item("1", "G", a) + "," + item("2", "B", a) + "," + item("3", "R", b, "t-9") + "," +
                        item("4", "F", a) + "," + item("5", "ST", b) + "," + item("6", "X", cached) + "," +
                        item("7", "R", missing) + "," + item("8", "R", a) + "," + item("9", "R", b) + "," +
                        item("10", "R", cached);
    backEnd.RouteJson("GET", "/v1/player/transactions/real", 200,
                      R"({"items":[)" + items + R"(],"count":10})");
    int loaded = 0;
    auto id = EventsManager::OnTrasactionsLoaded.Add([&] { ++loaded; });
    bank->GetTransactionHistory(Type::REAL);
    ASSERT_TRUE(StepUntil([&] { return loaded == 1; }));
    EventsManager::OnTrasactionsLoaded.Remove(id);

    const std::vector<TransactionData>& kept = data->GetTransactions().transactions;
    // Ten items come in and nine are kept. Item 1, of type G, is dropped, which shifts the rest:
    // kept[0] is item 2, kept[1] is item 3, and so on.
    ASSERT_EQ(kept.size(), 9u);
    EXPECT_EQ(kept[0].type, Type::BONUS);
    EXPECT_EQ(kept[1].type, Type::REAL);
    EXPECT_EQ(kept[2].type, Type::FAKE);
    EXPECT_EQ(kept[3].type, Type::STARS);
    // Item 6 has the type X, which matches none of the other letters used here, and it is kept as
    // REAL rather than dropped.
    EXPECT_EQ(kept[4].type, Type::REAL);
    EXPECT_EQ(kept[0].matchId, "m-2");
    // Item 3 carries both m-3 and t-9, and the tournament id wins; item 2 has an empty tournament
    // id and so keeps m-2.
    EXPECT_EQ(kept[1].matchId, "t-9");
    EXPECT_EQ(kept[0].eventName, "Match");
    EXPECT_EQ(kept[0].subName, "vs Bob");
    EXPECT_TRUE(kept[0].isChl);
    EXPECT_FLOAT_EQ(kept[0].amount, 1.5f);
    EXPECT_FLOAT_EQ(kept[0].balance, 10);

    // Nothing is stepped between the event and these counts, so the icon loads, the failing one
    // included, are over by the time the feed is announced.
    EXPECT_EQ(RequestsTo("/icons/a.png").size(), 1u);
    EXPECT_EQ(RequestsTo("/icons/b.png").size(), 1u);
    EXPECT_EQ(RequestsTo("/icons/cached.png").size(), 0u);
    EXPECT_EQ(RequestsTo("/icons/missing.png").size(), 1u);
    EXPECT_TRUE(bank->GameIcons().count(a) && bank->GameIcons().count(b));
    // A failed load leaves no entry, so the cache does not hold a blank picture under that
    // address.
    EXPECT_FALSE(bank->GameIcons().count(missing));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "[ERROR:] -> LoadAndCacheIcon URL: " + missing));
    // One pair covers the history call and its icons together; the icon downloads add none of
    // their own.
    ExpectLoadingPaired(1);
}

TEST_F(ServerBankCallsPayoutsTest, AFailedHistoryKeepsThePreviousFeed) {
    TransactionFeed previous;
    // Two entries, one with a known id, make the feed differ from the empty list that the routed
    // reply would bring.
    previous.transactions.resize(2);
    previous.transactions[0].id = "old";
    data->SetTransactions(previous, false);
    backEnd.RouteJson("GET", "/v1/player/transactions/fake", 200, R"({"items":[]})");
    int loaded = 0;
    auto id = EventsManager::OnTrasactionsLoaded.Add([&] { ++loaded; });
    for (const FaultCase& c : FAILURES) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.Fault(c.fault, "/v1/player/transactions/fake");
        bank->GetTransactionHistory(Type::FAKE);
        ASSERT_TRUE(
            StepUntil([&] { return log.Has(Engine::LogType::Error, "ERROR GETTING PLAYER TRANSACTIONS"); }));
        EXPECT_EQ(data->GetTransactions(), previous);
        // The event stands for a feed that was really read, so listeners are not told to redraw
        // after a failure.
        EXPECT_EQ(loaded, 0);
        ExpectLoadingPaired(1);
    }
    EventsManager::OnTrasactionsLoaded.Remove(id);
}

// ---------------------------------------------------------------- bonus, codes, offers and cards

TEST_F(ServerBankCallsPayoutsTest, BonusDataIsKeptOrLeftAsItWas) {
    backEnd.RouteJson("GET", "/v1/player/bonus", 200,
                      R"({"bonus":{"code":"WELCOME","bonus":5},"cash":[{"from":10,"to":50,"bonus":3}],)"
                      R"("codes":[{"code":"C1","bonus":2}]})");
    bank->UpdateBonusData();
    // UpdateBonusData has no callback and this test listens to no event, so the wait watches the
    // model itself.
    ASSERT_TRUE(StepUntil([&] { return data->GetBonusData().bonus.code == "WELCOME"; }));
    // A copy, so that the loop below compares the model with what was loaded here and not with
    // itself.
    const BonusData kept = data->GetBonusData();
    ASSERT_EQ(kept.cash.size(), 1u);
    EXPECT_EQ(kept.cash[0].to, 50);
    ASSERT_EQ(kept.codes.size(), 1u);
    EXPECT_EQ(kept.codes[0].code, "C1");

    for (const FaultCase& c : FAILURES) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.Fault(c.fault, "/v1/player/bonus");
        bank->UpdateBonusData();
        ASSERT_TRUE(StepUntil([&] { return log.Has(Engine::LogType::Error, "ERROR GETTING BONUS CASH"); }));
        EXPECT_EQ(data->GetBonusData(), kept);
    }
}

// Follows one code through the call: the spaces and the tab around it are cut, PROMO 10 is sent as
// PROMO%2010, and the reply's "promo 10" still counts as the same code.
TEST_F(ServerBankCallsPayoutsTest, ACodeIsTrimmedEscapedSentAfterASecondAndMatchedWithoutCase) {
    backEnd.RouteJson(
        "POST", "/v1/player/redeem/bonus", 200,
        R"({"code":"promo 10","amount":10,"currency":"EUR","currencyType":"B","type":"promoCode",)"
        R"("before":{"real":1,"bonus":0,"fake":5},"after":{"real":11,"bonus":10,"fake":5},)"
        R"("payments":[{"id":"p1","amount":20}],"offers":[{"id":"o1","type":"S"}]})");
    // Copies the callback's arguments, so they can be checked after the callback has returned.
    struct Answer {
        bool ok;
        std::optional<ServerBankCalls::RedeemCodeDataResult> result;
        std::string message;
    };
    std::vector<Answer> answers;
    bank->RedeemCode("  PROMO 10 \t", [&](bool ok, const auto& r, const std::string& m) {
        answers.push_back({ok, r, m});
    });
    // At 0.9 seconds nothing may have been sent yet; the next 0.2 bring the total to 1.1, just
    // past the one-second delay. Both sides of the limit are needed to show that there is a delay
    // and that it ends.
    run.RunFor(0.9);
    EXPECT_EQ(RequestsTo("/v1/player/redeem/bonus").size(), 0u);
    run.RunFor(0.2);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_TRUE(answers[0].ok);
    ASSERT_TRUE(answers[0].result);
    EXPECT_EQ(answers[0].result->type, "promoCode");
    EXPECT_FLOAT_EQ(answers[0].result->after.real, 11);
    // The offers and payments stand at the top level of the reply; walletData gathers them into
    // the form the wallet uses.
    EXPECT_EQ(answers[0].result->walletData().offers.size(), 1u);
    EXPECT_EQ(answers[0].result->walletData().payments[0].id, "p1");
    const LoopbackRequest* request = Only("/v1/player/redeem/bonus");
    ASSERT_TRUE(request);
    // The code is percent-escaped even though it travels in a JSON body and not in an address.
    EXPECT_EQ(request->body, R"({"code":"PROMO%2010"})");
    ExpectLoadingPaired(1);
}

// Shows where the message comes from: the code field of an error body, the bare text of the body,
// the differing code of a 200 reply, or the raw {} when there is no code. A body that is not JSON
// gives the fixed word ERROR.
TEST_F(ServerBankCallsPayoutsTest, RefusedCodesAnswerTheServersReason) {
    struct Case {
        const char* name;
        int status;
        const char* reply;
        const char* message;
    } cases[] = {
        {"error body with its code", 400, R"({"code":"expired_code","message":"expired"})", "expired_code"},
        {"the bare word", 400, "invalid_code", "invalid_code"},
        {"another code in the reply", 200, R"({"code":"OTHER","amount":5})", "OTHER"},
        {"empty reply", 200, "{}", "{}"},
        {"not JSON", 200, "<html>", "ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.RouteJson("POST", "/v1/player/redeem/bonus", c.status, c.reply);
        std::vector<std::tuple<bool, bool, std::string>> answers;
        bank->RedeemCode("CODE1", [&](bool ok, const auto& r, const std::string& m) {
            answers.emplace_back(ok, r.has_value(), m);
        });
        // Runs past the one-second delay before the request is sent, so the wait after it only has
        // to cover the reply.
        run.RunFor(1.1);
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        // The middle value says that no result is handed over, even in the 200 case where the
        // reply could be read but named OTHER instead of CODE1.
        EXPECT_EQ(answers[0], std::make_tuple(false, false, std::string(c.message)));
        ExpectLoadingPaired(1);
    }
}

// Works on the value types alone, with no request. Of the reply's 12, 0 and -1 only the 12 is
// taken; zero and the negative value both count as absent, so 250 and 3 come from the current
// balance.
TEST_F(ServerBankCallsPayoutsTest, TheRedeemedBalanceTakesTheCurrentValueWhereTheReplyHasNone) {
    ServerBankCalls::RedeemCodeDataResult result;
    result.after = {12, 0, -1};
    const PlayerBalance current{20, 250, 3, 0, 0, 0, "EUR"};
    const PlayerBalance balance = result.GetPlayerBalance(&current);
    EXPECT_FLOAT_EQ(balance.real, 12);
    EXPECT_FLOAT_EQ(balance.fake, 250);
    EXPECT_FLOAT_EQ(balance.bonus, 3);
    // Without a current balance there is nothing to fall back on, and the missing amount becomes
    // 0.
    EXPECT_FLOAT_EQ(result.GetPlayerBalance(nullptr).fake, 0);
}

TEST_F(ServerBankCallsPayoutsTest, AnOfferStartSendsTheTrimmedEscapedDateAndPairsItsLoading) {
    ServerBankCallsJson::RedeemCodeDataResult friendCode;
    friendCode.code = "FR1";
    // The friend code is not an argument of BeginOfferBonus: the call picks it up from the data
    // manager and sends it as friendShareCode.
    data->m_friendCodeBonushCash = friendCode;
    backEnd.RouteJson("POST", "/v1/player/payment/*", 200, R"({"id":"offer-1","amount":9.5,"type":"S"})");
    std::vector<std::pair<bool, std::optional<WalletData::Payments>>> answers;
    auto collect = [&](bool ok, const auto& p) { answers.emplace_back(ok, p); };
    bank->BeginOfferBonus(" 2024-01-02 10:00 ", "pay/1", "S", collect);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_TRUE(answers[0].first);
    ASSERT_TRUE(answers[0].second);
    EXPECT_EQ(answers[0].second->id, "offer-1");
    EXPECT_FLOAT_EQ(answers[0].second->amount, 9.5f);
    const LoopbackRequest* request = Only("/v1/player/payment/pay%2F1");
    ASSERT_TRUE(request);
    // Checks three steps at once: the outer spaces are cut, the inner space and the colon become
    // %20 and %3A, and the keys keep this order. The slash in pay/1 is escaped separately, in the
    // path.
    EXPECT_EQ(request->body, R"({"start":"2024-01-02%2010%3A00","friendShareCode":"FR1","type":"S"})");
    ExpectLoadingPaired(1);

    for (const FaultCase& c : FAILURES) {
        SCOPED_TRACE(c.name);
        NextCall();
        answers.clear();
        backEnd.Fault(c.fault, "/v1/player/payment/*");
        bank->BeginOfferBonus("2024-01-03", "pay-2", "S", collect);
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        EXPECT_FALSE(answers[0].first);
        // A failure hands over no payment at all, so a caller has to test the flag or the optional
        // before reading an id.
        EXPECT_FALSE(answers[0].second);
        ExpectLoadingPaired(1);
    }
}

TEST_F(ServerBankCallsPayoutsTest, ACardDeletionEscapesTheAliasAndRaisesOnSuccessOnly) {
    backEnd.RouteJson("DELETE", "/v1/player/cards/*", 200, "{}");
    int deleted = 0;
    auto id = EventsManager::OnDeletedCard.Add([&] { ++deleted; });
    // Like the payout id above, the alias holds a space and a slash, and must arrive as the single
    // segment card%201%2F2.
    bank->DeleteCard("card 1/2");
    ASSERT_TRUE(StepUntil([&] { return deleted == 1; }));
    EXPECT_EQ(RequestsTo("/v1/player/cards/card%201%2F2").size(), 1u);

    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/cards/*");
    bank->DeleteCard("card-2");
    ASSERT_TRUE(StepUntil([&] { return log.Has(Engine::LogType::Error, "ERROR DELETING CARD"); }));
    // Still 1 from the first card, so listeners do not remove a card that the server kept.
    EXPECT_EQ(deleted, 1);
    EventsManager::OnDeletedCard.Remove(id);
}
