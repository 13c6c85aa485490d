#include "Engine/Native/PaymentPlugins.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Native/NativeQueue.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

TEST(NativeQueue, RunsEachActionInALaterFrameInOrder) {
    Tests::FrameRunner runner;
    std::vector<int> ran;
    // Queues a further action from inside a running one, which shows whether a frame works through
    // only what was waiting when it began.
    NativeQueue::Post([&] {
        ran.push_back(1);
        // Posted while the queue runs: waits for the frame after.
        NativeQueue::Post([&] { ran.push_back(3); });
    });
    NativeQueue::Post([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    // Only the two outer actions count so far; the inner one is posted when the first of them
    // runs.
    EXPECT_EQ(NativeQueue::Pending(), 2u);
    runner.Step();
    // The 3 is missing because its action was posted during this very step. If the queue ran until
    // empty, an action that posts itself again would never let the frame end.
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    runner.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(NativeQueue::Pending(), 0u);
}

TEST(ApplePay, TheSheetAnswersWhatWasScriptedOnALaterFrame) {
    Tests::FrameRunner runner;
    // Needed before the script can take effect: an unavailable sheet fails without looking at it,
    // as the next test shows.
    ApplePay::SetAvailableForTests(true);
    ASSERT_TRUE(ApplePay::IsAvailable());
    ApplePay::ScriptAnswer({PaymentOutcome::Success, R"({"transactionIdentifier":"tx"})", ""});
    ApplePay::ScriptAnswer({PaymentOutcome::Cancelled, "", ""});
    ApplePay::ScriptAnswer({PaymentOutcome::Failed, "", "declined"});

    std::vector<ApplePay::Answer> answers;
    const ApplePay::Request request{4.99f, "USD", "ap-1", "merchant.test", true};
    // Four requests meet three scripted answers, so the last one finds the script used up.
    for (int i = 0; i < 4; ++i)
        ApplePay::Present(request, [&](const ApplePay::Answer& a) { answers.push_back(a); });
    EXPECT_TRUE(answers.empty());  // never inside the call
    runner.Step();
    // One step delivers all four answers, in the order of the calls.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].outcome, PaymentOutcome::Success);
    EXPECT_EQ(answers[0].tokenJson, R"({"transactionIdentifier":"tx"})");
    EXPECT_EQ(answers[1].outcome, PaymentOutcome::Cancelled);
    EXPECT_EQ(answers[2].outcome, PaymentOutcome::Failed);
    EXPECT_EQ(answers[2].error, "declined");
    // Nothing scripted: the sheet fails as a device without it would.
    EXPECT_EQ(answers[3].outcome, PaymentOutcome::Failed);
    // Requests are recorded whatever their outcome, so the one without a scripted answer counts
    // too.
    ASSERT_EQ(ApplePay::presented().size(), 4u);
    EXPECT_EQ(ApplePay::presented()[0].payId, "ap-1");
    EXPECT_TRUE(ApplePay::presented()[0].requestBillingContact);
}

TEST(ApplePay, AnUnavailableSheetFailsWithoutUsingTheScript) {
    Tests::FrameRunner runner;
    // This success is bait: if the sheet used the script in spite of being unavailable, the
    // outcome below would be Success. Nothing here switches availability off, so the setting of
    // the test above must not carry over.
    ApplePay::ScriptAnswer({PaymentOutcome::Success, "{}", ""});
    std::optional<ApplePay::Answer> answer;
    ApplePay::Present({}, [&](const ApplePay::Answer& a) { answer = a; });
    runner.Step();
    // The optional tells "no answer came" from "a failure came", and has to be filled before it is
    // read.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, PaymentOutcome::Failed);
    EXPECT_FALSE(answer->error.empty());
    EXPECT_TRUE(runner.Logged(LogType::Warning, "ApplePay: not available"));
}

TEST(PaymentPages, EachRoadOfAPageAnswersOnTheMainLoop) {
    Tests::FrameRunner runner;
    for (PaymentOutcome outcome :
         {PaymentOutcome::Success, PaymentOutcome::Cancelled, PaymentOutcome::Failed})
        PaymentPages::ScriptAnswer({outcome, "page said"});
    std::vector<PaymentOutcome> outcomes;
    // The two pages take different roads: this one carries its signature in a request header, the
    // next one carries its data in a posted form.
    const PaymentPages::Page signedPage{"https://pay.test/paypal?amount=20", {{"Authorization", "sig"}}, {}};
    const PaymentPages::Page formPage{"https://gateway.test/pay", {}, {{"Ds_Signature", "c2ln"}}};
    PaymentPages::Open(signedPage, [&](const PaymentPages::Answer& a) { outcomes.push_back(a.outcome); });
    PaymentPages::Open(formPage, [&](const PaymentPages::Answer& a) { outcomes.push_back(a.outcome); });
    PaymentPages::Open(formPage, [&](const PaymentPages::Answer& a) { outcomes.push_back(a.outcome); });
    EXPECT_TRUE(outcomes.empty());
    runner.Step();
    // Each Open took the next scripted answer, so the outcomes follow the script's order across
    // both kinds of page.
    EXPECT_EQ(outcomes, (std::vector<PaymentOutcome>{PaymentOutcome::Success, PaymentOutcome::Cancelled,
                                                     PaymentOutcome::Failed}));
    ASSERT_EQ(PaymentPages::opened().size(), 3u);
    EXPECT_EQ(PaymentPages::opened()[0].headers[0].first, "Authorization");
    EXPECT_EQ(PaymentPages::opened()[1].form[0].second, "c2ln");
}

TEST(PaymentDropIn, ANonceOnSuccessNothingOnCancelOrFailure) {
    Tests::FrameRunner runner;
    PaymentDropIn::ScriptAnswer({PaymentOutcome::Success, "nonce-1", "device-1", ""});
    PaymentDropIn::ScriptAnswer({PaymentOutcome::Cancelled, "", "", ""});
    std::vector<PaymentDropIn::Answer> answers;
    // Two answers are scripted for three calls; the third gets Failed, just as an unscripted sheet
    // does.
    for (int i = 0; i < 3; ++i)
        PaymentDropIn::Show({"client-token", 20, true},
                            [&](const PaymentDropIn::Answer& a) { answers.push_back(a); });
    runner.Step();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].nonce, "nonce-1");
    EXPECT_EQ(answers[0].deviceData, "device-1");
    EXPECT_EQ(answers[1].outcome, PaymentOutcome::Cancelled);
    EXPECT_EQ(answers[2].outcome, PaymentOutcome::Failed);
    EXPECT_EQ(PaymentDropIn::shown().size(), 3u);
    EXPECT_EQ(PaymentDropIn::shown()[0].clientToken, "client-token");
}

TEST(PaymentPlugins, EachApplicationStartsWithNothingScripted) {
    {
        // This runner ends with its scripted success unused, leaving something that could leak
        // into the next one.
        Tests::FrameRunner runner;
        PaymentPages::ScriptAnswer({PaymentOutcome::Success, ""});
    }
    Tests::FrameRunner runner;
    std::optional<PaymentOutcome> outcome;
    PaymentPages::Open({"https://pay.test/", {}, {}},
                       [&](const PaymentPages::Answer& a) { outcome = a.outcome; });
    runner.Step();
    // Success here would mean that the answer scripted under the first runner had survived it.
    EXPECT_EQ(outcome, PaymentOutcome::Failed);
    EXPECT_EQ(PaymentPages::opened().size(), 1u);
}

}  // namespace
