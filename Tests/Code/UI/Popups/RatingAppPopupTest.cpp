/*
 * Follows the rating prompt from opening to the server's answer and, when the answer asks for it,
 * on to the in-app review and the store page. Requests go to a loopback back end, the review
 * service is a fake with adjustable errors, and the browser records the addresses it is told to
 * open. OpenRating waits for the "shown" request and Rate for the rating request, so tests call
 * them in that order. The outcome is read from the current popup, the recorded requests and the
 * log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Code/Core/DataManager.h"
#include "Code/UI/Popups/RatingAppPopup.h"
#include "Engine/Native/Browser.h"
#include "Engine/Native/InAppReview.h"
#include "Tests/Code/UI/SideMenus/SideMenusLobby.h"
#include "Tests/Support/FakeInAppReview.h"

namespace VEDErire {
namespace {

using Tests::LoopbackFault;

constexpr const char* SHOWN = "/v1/social/updateAppRatingShown";
constexpr const char* RATED = "/v1/social/registerAppRating";

class RatingAppPopupTest : public Tests::SideMenusLobby {
protected:
    void SetUp() override {
        SideMenusLobby::SetUp();
        // The browser's list is static, so addresses opened by an earlier test would otherwise be
        // counted here.
        Engine::Browser::Clear();
        review = Tests::FakeInAppReview::Install();
        backEnd.RouteJson("POST", SHOWN, 200, "{}");
        // No redirection is the default; tests that need the review step call Answer again before
        // rating.
        Answer(false, "");
    }

    // Answer(true, "u") makes the server reply {"hasToRedirectToStore":true,"redirectUrl":"u"}.
    // The address is inserted as it is, so it must not contain characters that JSON needs escaped.
    void Answer(bool redirect, const std::string& url) {
        backEnd.RouteJson("POST", RATED, 200,
                          std::string(R"({"hasToRedirectToStore":)") + (redirect ? "true" : "false") +
                              R"(,"redirectUrl":")" + url + R"("})");
    }

    // Returns null when another popup is on top, so callers assert on the result before using it.
    // EXPECT is used because ASSERT cannot appear in a function that returns a value. The wait
    // wants exactly one "shown" request, so a test that opens the prompt repeatedly must clear the
    // recorded requests in between.
    RatingAppPopup* OpenRating() {
        pops()->OpenPopup(PopupTypes::RATING_APP, true, true);
        run.Steps(2);
        auto* popup = dynamic_cast<RatingAppPopup*>(pops()->Current());
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(StepUntil([&] { return RequestsTo(SHOWN).size() == 1; }));
        return popup;
    }

    // Taps a star and lets the half second pass until the rating has gone and been answered.
    void Rate(RatingAppPopup* popup, int stars) {
        // Stars count from 1 and the buttons from 0, so 5 stars taps index 4. The value must lie
        // between 1 and the number of buttons.
        Tap(popup->_ratingButtons[static_cast<std::size_t>(stars - 1)]->_button.Get());
        run.RunFor(0.6);
        ASSERT_TRUE(StepUntil([&] { return RequestsTo(RATED).size() == 1; }));
        run.Steps(3);
    }

    std::shared_ptr<Tests::FakeInAppReview> review;
};

TEST_F(RatingAppPopupTest, OpeningTellsTheServerAndTheThirdStarSendsThreeAfterHalfASecond) {
    RatingAppPopup* popup = OpenRating();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(RequestsTo(SHOWN)[0].body, "{}");
    for (const auto& star : popup->_ratingButtons) EXPECT_FALSE(star->_selectedIcon->activeSelf());

    // Index 2 is the third star: icons 0 to 2 turn to selected and the rest stay deselected.
    Tap(popup->_ratingButtons[2]->_button.Get());
    for (std::size_t i = 0; i < popup->_ratingButtons.size(); ++i) {
        EXPECT_EQ(popup->_ratingButtons[i]->_selectedIcon->activeSelf(), i < 3) << i;
        EXPECT_EQ(popup->_ratingButtons[i]->_deselectedIcon->activeSelf(), i >= 3) << i;
    }
    // At 0.4 seconds nothing may have been sent; another 0.2 brings the total to 0.6, past the
    // half-second delay.
    run.RunFor(0.4);
    EXPECT_TRUE(RequestsTo(RATED).empty());
    run.RunFor(0.2);
    ASSERT_TRUE(StepUntil([&] { return RequestsTo(RATED).size() == 1; }));
    EXPECT_EQ(RequestsTo(RATED)[0].body, R"({"hasUserPostponedToRate":false,"ratingScore":3})");

    // No redirection: the prompt closes.
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup().empty(); }));
    EXPECT_EQ(review->requests, 0);
}

// The three cases stop at successive stages of the review: the request, the launch, and neither.
// Either failure leaves the prompt open and the browser unused; the store page is opened when both
// stages succeed.
TEST_F(RatingAppPopupTest, AFailingReviewRequestOrLaunchKeepsThePrompt) {
    struct Case {
        const char* name;
        int requestError;
        int launchError;
        const char* warning;  // none: the review went through and the prompt closes
    } cases[] = {
        {"request fails", Engine::InAppReview::NETWORK_ERROR, 0, "review request failed with error -2"},
        {"launch fails", 0, Engine::InAppReview::INTERNAL_ERROR, "review flow failed with error -100"},
        {"review done", 0, 0, nullptr}};
    Answer(true, "https://store.test/app");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Past the transport's guard against the same call within a second.
        run.RunFor(1.1);
        // Without this the second round would find two "shown" requests, and the wait for exactly
        // one in OpenRating would fail.
        backEnd.ClearRequests();
        Engine::Browser::Clear();
        review->requestError = c.requestError;
        review->launchError = c.launchError;
        RatingAppPopup* popup = OpenRating();
        ASSERT_NE(popup, nullptr);
        Rate(popup, 5);
        if (!c.warning) {
            ASSERT_TRUE(StepUntil([&] { return CurrentPopup().empty(); }));
            EXPECT_EQ(Engine::Browser::opened(), (std::vector<std::string>{"https://store.test/app"}));
        } else {
            ASSERT_TRUE(StepUntil([&] { return run.Logged(Engine::LogType::Warning, c.warning); }));
            run.Steps(3);
            EXPECT_EQ(CurrentPopup(), PopupTypes::RATING_APP);
            EXPECT_TRUE(Engine::Browser::opened().empty());
            // A failed review leaves the prompt up, so it is closed by force to let the next case
            // open a new one.
            pops()->ForceClose(false);
            run.Steps(2);
        }
    }
    // All three cases request a review, but the first fails there and never launches, which leaves
    // two launched tokens.
    EXPECT_EQ(review->requests, 3);
    EXPECT_EQ(review->launchedTokens.size(), 2u);
}

TEST_F(RatingAppPopupTest, WithoutAStoreTheReviewRequestFailsAndThePromptStays) {
    // With no backend at all the request itself fails, with error -1 where the network case above
    // gives -2.
    Engine::InAppReview::SetBackend(nullptr);
    Answer(true, "https://store.test/app");
    RatingAppPopup* popup = OpenRating();
    ASSERT_NE(popup, nullptr);
    Rate(popup, 4);
    ASSERT_TRUE(StepUntil(
        [&] { return run.Logged(Engine::LogType::Warning, "review request failed with error -1"); }));
    run.Steps(3);
    EXPECT_EQ(CurrentPopup(), PopupTypes::RATING_APP);
    EXPECT_TRUE(Engine::Browser::opened().empty());
}

// The answer to "not now" comes after the prompt went back to the popup below it: it must not
// close that one too.
TEST_F(RatingAppPopupTest, TheAnswerAfterNotNowLeavesThePopupBelowOpen) {
    pops()->OpenPopup(PopupTypes::BATTLE_CUPS, true, true);
    run.Steps(2);
    RatingAppPopup* popup = OpenRating();
    ASSERT_NE(popup, nullptr);
    // Holding the reply keeps the rating request unanswered while the prompt closes, which creates
    // the late answer this test needs.
    backEnd.Fault(LoopbackFault::Hold(), RATED);
    Tap(popup->closeButton.Get());
    ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1; }));
    run.Steps(2);
    EXPECT_EQ(CurrentPopup(), PopupTypes::BATTLE_CUPS);
    // Postponing uses the same request as rating, with the flag set and a score of 0.
    EXPECT_EQ(RequestsTo(RATED)[0].body, R"({"hasUserPostponedToRate":true,"ratingScore":0})");

    backEnd.Release();
    ASSERT_TRUE(StepUntil([&] { return run.Logged(Engine::LogType::Log, "came after the prompt closed"); }));
    // The log line shows that the late answer was handled; the extra frames give a wrong close
    // time to take effect before the popup below is checked.
    run.Steps(5);
    EXPECT_EQ(CurrentPopup(), PopupTypes::BATTLE_CUPS);
}

}  // namespace
}  // namespace VEDErire
