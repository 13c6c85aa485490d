/*
 * Checks the wrapper that shows a load-failure alert and runs a caller's action when that alert
 * closes. The wrapper clears the popup history, opens the shared alert and waits for its closing,
 * which IsWaitingForClose reports. Tests press the alert's buttons and count how often the action
 * ran. A separate fixture without a UI manager covers the case where no alert can be shown.
 */
#include "Code/UI/Popups/UnexpectedErrorPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/UI/Popups/AlertPopup.h"
#include "Tests/Code/UI/Popups/DialogsTestBase.h"

using namespace VEDErire;

namespace {

constexpr const char* ALERT = "AlertPopup";

using UnexpectedErrorPopupTest = Tests::DialogsTestBase;

TEST_F(UnexpectedErrorPopupTest, TheAlertReplacesAnyPopupAndItsClosingRunsTheActionOnce) {
    // Two popups are opened first so that the history has entries for the alert to replace.
    pops->OpenPopup(OTHER, true, true);
    pops->ShowConfirmPopupLocalized("Q", "q", {}, {}, "OK", true, false, {}, "");
    UnexpectedErrorPopup error;
    int retries = 0;
    error.ShowUnexpectedErrorPopup([&] { ++retries; });
    run.Step();
    ASSERT_EQ(OnScreen(), PopupTypes::ALERT);
    // The history was cleared first: closing the alert leaves no popup behind.
    EXPECT_EQ(pops->History(), std::vector<std::string>{PopupTypes::ALERT});
    EXPECT_EQ(TextOf(ALERT, "Title"), Localized("#DATA_COULD_NOT_BE_LOADED", true));
    EXPECT_EQ(TextOf(ALERT, "Description"), Localized("#AN_ERROR_HAS_OCURRED", false));
    EXPECT_EQ(TextOf(ALERT, "ConfirmButton/Label"), Localized("#ACCEPT", true));
    EXPECT_TRUE(error.IsWaitingForClose());
    ASSERT_TRUE(Click(ALERT, "ConfirmButton"));
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(error.IsWaitingForClose());
    EXPECT_EQ(OnScreen(), "");
    // A later alert does not run it again.
    pops->ShowAlertPopupLocalized("T", "D", "OK", false);
    run.Step();
    ASSERT_TRUE(Click(ALERT, "ConfirmButton"));
    EXPECT_EQ(retries, 1);
}

TEST_F(UnexpectedErrorPopupTest, AnActionTakenOffOrReplacedNeverRuns) {
    UnexpectedErrorPopup error;
    int first = 0, second = 0;
    error.ShowUnexpectedErrorPopup([&] { ++first; });
    // The second call takes the place of the first action while one alert is open, so a single
    // closing gives first 0 and second 1.
    error.ShowUnexpectedErrorPopup([&] { ++second; });
    run.Step();
    // The close button counts as closing just like the confirm button.
    ASSERT_TRUE(Click(ALERT, "CloseButton"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    error.ShowUnexpectedErrorPopup([&] { ++first; });
    // This detaches the action only; the alert stays on screen and can still be confirmed.
    error.UnSubscribePopupCallback();
    EXPECT_FALSE(error.IsWaitingForClose());
    run.Step();
    ASSERT_TRUE(Click(ALERT, "ConfirmButton"));
    EXPECT_EQ(first, 0);
}

// During a game scene there is no lobby: nothing is shown and the action never runs.
class UnexpectedErrorPopupOutsideTheLobbyTest : public Tests::LobbyTestBase {};

TEST_F(UnexpectedErrorPopupOutsideTheLobbyTest, NothingIsShownAndTheActionNeverRuns) {
    // The base fixture has not entered a lobby here, and the rest of the test depends on that.
    ASSERT_EQ(manager->GetUIManager(), nullptr);
    UnexpectedErrorPopup error;
    int retries = 0;
    error.ShowUnexpectedErrorPopup([&] { ++retries; });
    EXPECT_EQ(error.popupsManager(), nullptr);
    EXPECT_FALSE(error.IsWaitingForClose());
    run.RunFor(1);
    // Unsubscribing is accepted even though nothing was ever subscribed.
    error.UnSubscribePopupCallback();
    EXPECT_EQ(retries, 0);
}

}  // namespace
