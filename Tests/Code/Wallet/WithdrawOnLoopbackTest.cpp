// A PayPal withdrawal from the amount to the pending withdrawal and its cancel, against the
// loopback back end: GET and POST "player/payouts/", DELETE "player/payouts/<id>/withdrawMenu".
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Code/Server/JsonKeys.h"
#include "Tests/Code/Wallet/WithdrawFixture.h"

using namespace VEDErire;

namespace {

class WithdrawOnLoopbackTest : public Tests::WithdrawFixture {};

// One run through the whole chain. The three routes share two flags, so what the GET reports
// follows what the POST and the DELETE have done before it, and the popup sees a server that
// changes state.
TEST_F(WithdrawOnLoopbackTest, APaypalWithdrawalGoesToPendingAndIsCancelled) {
    data->GetPlayerData().depositDone = true;
    // Set before the popup opens, so it covers the load, the post and the cancel alike.
    backEnd.ExpectSignature("/v1/*", {KEY_ID, SECRET, TOKEN});
    // The server's information: nothing pending until the withdrawal was posted.
    auto posted = std::make_shared<std::atomic<bool>>(false);
    // The routes capture by value. Copies of a shared pointer still lead to the same flag, while a
    // captured plain bool would be a separate copy in each handler.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    const std::string before = Info();
    const std::string pending =
        Info("po-21", 25, R"("PAYPAL","BANK_ACCOUNT")",
             R"({"lastTypeChosen":"PAYPAL","paypalData":{"paypalEmail":"me@mail.com"}})");
    backEnd.Route("GET", PAYOUTS, [=](const Tests::LoopbackRequest&) {
        Tests::LoopbackReply reply;
        // The condition groups as (posted and not cancelled). Before the POST it gives "before",
        // after it "pending", and once the DELETE has run "before" again.
        reply.body = *posted && !*cancelled ? pending : before;
        return reply;
    });
    backEnd.Route("POST", PAYOUTS, [=](const Tests::LoopbackRequest&) {
        *posted = true;
        Tests::LoopbackReply reply;
        reply.body = R"({"id":"po-21","status":"PENDING"})";
        return reply;
    });
    const std::string cancel = "/v1/player/payouts/po-21/withdrawMenu";
    backEnd.Route("DELETE", cancel, [=](const Tests::LoopbackRequest&) {
        *cancelled = true;
        Tests::LoopbackReply reply;
        // The cancel answers with the complete information, so the pending id can be checked below
        // before anything is loaded again.
        reply.body = before;
        return reply;
    });

    pops->OpenPopup(PopupTypes::WITHDRAW, true, true);
    pops->Populate({});
    auto* popup = dynamic_cast<WithdrawPopup*>(pops->GetPopup(PopupTypes::WITHDRAW));
    ASSERT_NE(popup, nullptr);
    // The 40 comes with the server's information. Typing earlier would check the amount against
    // limits that have not arrived yet.
    ASSERT_TRUE(StepUntil([&] { return popup->currentWithdrawData.available == 40; }));
    // The player takes a moment to type: past the server layer's guard against repeated calls.
    Settle();
    Type(popup, "25");
    ASSERT_TRUE(popup->WithdrawPaypalButton->interactable());
    // No toggle is touched: with both methods offered, the press leads to the PayPal panel.
    popup->WithdrawPaypalButton->onClick.Invoke();
    WithdrawPaypalPanel* paypal = popup->_paypalPanel.Get();
    ASSERT_TRUE(paypal->gameObject()->activeSelf());

    paypal->_emailValue->SetText("me@mail.com");
    // Both sides of the document are filled before "Next" is checked. A picked image arrives some
    // frames after the press, hence the wait for its string.
    for (GetImageFromGallery* side : {paypal->_IdDocument->_front.Get(), paypal->_IdDocument->_back.Get()}) {
        side->_getImageButton->onClick.Invoke();
        ASSERT_TRUE(run.StepUntil([&] { return !side->ImageSelectedstring().empty(); }, 20));
    }
    ASSERT_TRUE(paypal->_NextButton->interactable());
    paypal->_NextButton->onClick.Invoke();

    // The withdrawal is registered: the success popup, the pending withdrawal behind it.
    ASSERT_TRUE(StepUntil(
        [&] { return pops->Current() && pops->Current()->Type == PopupTypes::SUCCESSFUL_WITHDRAW; }));
    std::vector<Tests::LoopbackRequest> posts;
    for (const Tests::LoopbackRequest& r : RequestsTo(PAYOUTS))
        if (r.method == "POST") posts.push_back(r);
    // The same path also serves the loads, so the requests are filtered by method before they are
    // counted.
    ASSERT_EQ(posts.size(), 1u);
    // Vectors are compared, so the order of the keys counts as well as their names.
    EXPECT_EQ(Tests::KeysOf(posts[0].body), (std::vector<std::string>{"currency", "amount", "payoutData"}));
    std::optional<Withdraw> sent = Engine::Json::FromJson<Withdraw>(posts[0].body);
    ASSERT_TRUE(sent);
    EXPECT_FLOAT_EQ(sent->amount, 25);
    EXPECT_EQ(sent->currency, "USD");
    EXPECT_EQ(sent->payoutData.paypalData.paypalEmail, "me@mail.com");
    EXPECT_EQ(sent->payoutData.lastTypeChosen, "PAYPAL");
    EXPECT_FALSE(sent->payoutData.IDCardFront.empty());
    EXPECT_FALSE(sent->payoutData.IDCardBack.empty());
    EXPECT_EQ(popup->cancelWithdrawalId, "po-21");
    EXPECT_EQ(data->GetWithdrawData().pending.id, "po-21");
    // Neither the address nor the photos reach the log.
    EXPECT_FALSE(run.Logged(Engine::LogType::Log, "me@mail.com"));
    // The beginning of the photo is enough: a log line that held the whole string, or cut it
    // somewhere after 40 characters, would still be found.
    EXPECT_FALSE(run.Logged(Engine::LogType::Log, sent->payoutData.IDCardFront.substr(0, 40)));

    // Done: back to "Withdraw", which loads again and shows the pending withdrawal.
    auto* success = dynamic_cast<SuccessfulWithdrawPopUp*>(pops->Current());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->_titleText->text(), "#POP_WITHDRAW_DONE");
    run.RunFor(1.1);  // the player reads the message
    success->_confirmButton->onClick.Invoke();
    // The same object comes back, not a new popup, so the pointer taken at the start stays usable
    // to the end.
    ASSERT_EQ(pops->Current(), popup);
    Settle();
    ASSERT_TRUE(popup->withdrawCancelPanel->activeSelf());
    EXPECT_TRUE(success->Items().empty()) << "the money animation leaves nothing behind";
    EXPECT_EQ(Shown(popup->m_withdrawPaypal), "#RETIRAR_CANCEL");

    // The second press falls while the first cancel is outstanding and must not send a second
    // DELETE.
    popup->WithdrawPaypalButton->onClick.Invoke();
    popup->WithdrawPaypalButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return AlertText() == "#WITHDRAW_PENDING_CANCEL"; }));
    ASSERT_EQ(RequestsTo(cancel).size(), 1u);
    EXPECT_EQ(RequestsTo(cancel)[0].method, "DELETE");
    EXPECT_EQ(data->GetWithdrawData().pending.id, "") << "the reply is the new information";
    run.RunFor(1.1);
    dynamic_cast<AlertPopup*>(pops->Current())->_confirmButton->onClick.Invoke();
    ASSERT_EQ(pops->Current(), popup);
    Settle();
    EXPECT_TRUE(popup->withdrawPanel->activeSelf());
    EXPECT_FALSE(popup->withdrawCancelPanel->activeSelf());
    EXPECT_EQ(Shown(popup->m_withdrawPaypal), "#RETIRAR");
    // Each loading request made during the load, the post and the cancel has to be given back by
    // now.
    EXPECT_EQ(loading.Requests(), 0);
}

}  // namespace
