/*
 * Drives the controller that now and then offers a premium video, either as a bonus button or as a
 * panel for a cheaper match. A timer leads to a check, the check asks the server only on a main
 * page with no web view open, and the answer decides which offers appear. After that a new wait
 * begins, and its length depends on what happened: nothing offered, closed, watched or skipped.
 * The fixture sets the configured waits to different values, so the timer's duration tells which
 * path was taken.
 */
#include "Code/Offers/SpecialVideoController.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Core/AppAccess.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/Dispatcher.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Utilities/Timer.h"
#include "Engine/Core/Transform.h"
#include "Tests/Code/Offers/VideoRewardsFixture.h"

namespace Tests {
namespace {

using VEDErire::ScpecialVideoController;
using VEDErire::SpecialVideoButton;
using VEDErire::SpecialVideoMatch;

constexpr const char* CHECK = "/v1/player/ad/hasToOfferPremiumAd";
constexpr const char* CLAIM = "/v1/rewards/claim";

class SpecialVideoControllerTest : public VideoRewardsFixture {
protected:
    void SetUp() override {
        VideoRewardsFixture::SetUp();
        VEDErire::PremiumAdsPopupConfig& config = data->AppConfig()->premiumAdsPopupConfig;
        config.afterGameFreq = 5;
        config.defaultWaitingFreq = 30;
        config.displayTime = 10;
        // Two reports that differ in their last argument, 0.1 against 2.5. The tests expect the
        // unit of the higher one in the check, in the video and in the claim.
        ads->AddVideoInfo(VEDErire::VideoAdInfo("view", "request-low", "unit-low", "", "", "", "", 0.1f));
        ads->AddVideoInfo(VEDErire::VideoAdInfo("view", "request-high", "unit-high", "", "", "", "", 2.5f));
        // The bottom bar's own controller is set aside: these tests drive one of their own.
        if (auto* bar = Engine::FindObjectOfType<VEDErire::LayoutNavigator>(true))
            if (ScpecialVideoController* own = bar->_scpecialVideoController.Get()) Engine::Destroy(own->gameObject());
        Engine::GameObject* made = Engine::Instantiate(ScpecialVideoController::PlaceholderTemplate(),
                                                       ui->gameObject()->transform());
        controller = made->GetComponent<ScpecialVideoController>();
        ASSERT_NE(controller, nullptr);
        button = controller->_specialVideoButton.Get();
        match = controller->_specialVideoMatch.Get();
        run.Steps(2);
        // The play page is one where checks are allowed, so a test that wants a refusal has to
        // leave it or open a web view.
        views->OpenView(VEDErire::ViewTypes::LAYOUT_PLAY, true, false);
        run.Steps(2);
        // Requests made while entering are dropped, so that RequestsTo finds only what a test
        // itself causes.
        backEnd.ClearRequests();
    }
    // The reward and the match are in the answer whatever the flags say, so the two flags alone
    // decide what is offered.
    void Answer(bool bonus, bool offerMatch) {
        backEnd.RouteJson(
            "POST", CHECK, 200,
            std::string(R"({"hasToOfferPremiumAd":)") + (bonus ? "true" : "false") +
                R"(,"reward":{"amount":2,"currencyId":"B"},"hasToOfferPremiumAdMatch":)" +
                (offerMatch ? "true" : "false") +
                R"(,"premiumMatch":{"prize":{"amount":10,"currencyId":"R"},"oldEntry":{"amount":1,"currencyId":"R"},)"
                R"("newEntry":{"amount":0,"currencyId":"R"},"numberOfPlayers":2,"betId":"bet-9"}})");
    }
    // This is the length the timer was started with, not the time left, so it can be compared
    // exactly even after frames have run.
    float Wait() const { return controller->_timer->Duration(); }
    float ButtonY() const { return button->transform()->localPosition().y; }

    ScpecialVideoController* controller = nullptr;
    SpecialVideoButton* button = nullptr;
    SpecialVideoMatch* match = nullptr;
};

TEST_F(SpecialVideoControllerTest, NoRequestAwayFromTheMainPagesOrInAWebView) {
    // The first pass leaves the main pages and the second stays on the play page under a web view,
    // so each reason for refusing is tried alone.
    for (bool webView : {false, true}) {
        SCOPED_TRACE(webView);
        if (webView) {
            data->IsWebViewOpen = true;
        } else {
            views->OpenView(VEDErire::ViewTypes::MATCHING, true, false);
            run.Steps(2);
        }
        // One second is unlike the configured waits. Once it has run out, a duration of 30 proves
        // that the check was reached, refused and put off.
        controller->InitTimer(1);
        run.RunFor(1.5);
        run.Steps(5);
        EXPECT_TRUE(RequestsTo(CHECK).empty());
        EXPECT_FLOAT_EQ(Wait(), 30);
        // Both conditions are undone at the end of a pass, or the first would still hold during
        // the second.
        data->IsWebViewOpen = false;
        views->OpenView(VEDErire::ViewTypes::LAYOUT_PLAY, true, false);
        run.Steps(2);
    }
}

// Without a wait between attempts in the configuration, a check that offers nothing waits a
// second before the next one instead of checking again at once, for ever.
TEST_F(SpecialVideoControllerTest, AZeroWaitBetweenAttemptsStillWaitsBeforeCheckingAgain) {
    data->AppConfig()->premiumAdsPopupConfig.defaultWaitingFreq = 0;
    data->AppConfig()->premiumAdsPopupConfig.afterGameFreq = 0;
    views->OpenView(VEDErire::ViewTypes::MATCHING, true, false);
    run.Steps(2);
    // No frame runs between this call and the checks, so the minimum wait has to be in place when
    // StartAfterGame returns.
    controller->StartAfterGame();
    EXPECT_FLOAT_EQ(Wait(), ScpecialVideoController::MIN_WAIT_AGAIN);
    EXPECT_TRUE(RequestsTo(CHECK).empty());
}

TEST_F(SpecialVideoControllerTest, TheMostValuableReportAsksTheServerAndNothingOfferedWaitsAgain) {
    Answer(false, false);
    controller->StartAfterGame();
    EXPECT_FLOAT_EQ(Wait(), 5);
    run.RunFor(5.5);
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(CHECK).empty(); }));
    EXPECT_NE(RequestsTo(CHECK).front().body.find("unit-high"), std::string::npos);
    // The wait goes from the after-game 5 to the default 30 once the answer has arrived with
    // nothing to offer.
    ASSERT_TRUE(StepUntil([&] { return Wait() == 30; }));
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(SpecialVideoControllerTest, BothOffersShowTogetherAndTheButtonRisesAboveThePanel) {
    Answer(true, true);
    // CheckShow goes to the check directly, without waiting for the timer.
    controller->CheckShow();
    ASSERT_TRUE(StepUntil([&] { return button->Showing() && match->isPanelShowing; }));
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_TRUE(match->gameObject()->activeSelf());
    EXPECT_EQ(match->MatchIdToPlay(), "bet-9");
    EXPECT_FLOAT_EQ(ButtonY(), SpecialVideoButton::Y_WITH_MATCH_PANEL);
    EXPECT_EQ(button->_descriptionText->text(), "BONUS CASH");

    // The hot-matches panel alone puts it at 1250; nothing at 600.
    match->CloseButton();
    // Closing the panel takes some time, and the button comes down only when the panel no longer
    // counts as showing.
    run.RunFor(1.2);
    ASSERT_TRUE(StepUntil([&] { return !match->isPanelShowing; }));
    EXPECT_FLOAT_EQ(ButtonY(), SpecialVideoButton::Y_ALONE);
    EXPECT_FLOAT_EQ(Wait(), ScpecialVideoController::CLOSED_WAIT);
    // The hot-matches panel is announced through the dispatcher, with no call on the controller,
    // so the button must move by listening.
    VEDErire::AppAccess::AppDispatcher()->Invoke(ScpecialVideoController::SHOW_HOT_MATCHES_PANEL, true);
    EXPECT_FLOAT_EQ(ButtonY(), SpecialVideoButton::Y_WITH_HOT_MATCHES);
}

TEST_F(SpecialVideoControllerTest, AClosedButtonWaitsTwentySecondsAndTheEndOfItsCountdownClosesIt) {
    Answer(true, false);
    controller->CheckShow();
    ASSERT_TRUE(StepUntil([&] { return button->Showing(); }));
    // Nobody presses anything: the 10 seconds of display time run out and the button closes by
    // itself, which counts as a close and not as nothing offered.
    run.RunFor(11.5);
    ASSERT_TRUE(StepUntil([&] { return !button->gameObject()->activeSelf(); }));
    EXPECT_FLOAT_EQ(Wait(), ScpecialVideoController::CLOSED_WAIT);
}

TEST_F(SpecialVideoControllerTest, AWatchedBonusVideoClaimsItsRewardAndWaitsTheDefaultTime) {
    Answer(true, false);
    backEnd.RouteJson("POST", CLAIM, 200, R"({"amount":2,"currencyId":"B"})");
    controller->CheckShow();
    ASSERT_TRUE(StepUntil([&] { return button->Showing(); }));
    button->_watchVideoButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(CLAIM).empty(); }));
    const std::string body = RequestsTo(CLAIM).front().body;
    // The claim has to name both the kind of reward and the ad unit that was played, so the unit
    // must be kept from the check until the video has ended.
    EXPECT_NE(body.find("PREMIUM_REWARDED_AD_POPUP"), std::string::npos);
    EXPECT_NE(body.find("unit-high"), std::string::npos);
    EXPECT_EQ(adverts.rewardedPlacements, (std::vector<std::string>{ScpecialVideoController::PLACEMENT}));
    EXPECT_EQ(adverts.rewardedUnits, (std::vector<std::string>{"unit-high"}));
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // Watching leads to the default 30 seconds, unlike closing the offer, which leads to
    // CLOSED_WAIT.
    EXPECT_FLOAT_EQ(Wait(), 30);
}

TEST_F(SpecialVideoControllerTest, ASkippedMatchVideoClaimsNothing) {
    Answer(false, true);
    adverts.rewardedScript = {VEDErire::ShowAdResult::Skipped};
    controller->CheckShow();
    ASSERT_TRUE(StepUntil([&] { return match->isPanelShowing; }));
    match->_watchVideoButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return adverts.rewardedPlacements.size() == 1; }));
    // A few more frames give a wrongly sent claim time to reach the back end before the list is
    // checked.
    run.Steps(10);
    EXPECT_TRUE(RequestsTo(CLAIM).empty());
    // A skipped video counts as handled for the wait: the default time applies, just as after a
    // watched one.
    EXPECT_FLOAT_EQ(Wait(), 30);
}

}  // namespace
}  // namespace Tests
