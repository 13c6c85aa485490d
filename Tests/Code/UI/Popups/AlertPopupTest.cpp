/*
 * Drives the stock alert through the popups manager by opening, filling and touching it, then
 * reads back its labels, its close list and the OK event. The fixture listens to that event for
 * the whole test and counts answers in oks, so a test that answers more than one alert has to
 * reset the counter before it checks a single answer. An alert must be opened before it is
 * populated, and a frame runs before its labels are read or its buttons touched.
 */
#include "Code/UI/Popups/AlertPopup.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "Code/UI/Core/UIEvents.h"
#include "Tests/Code/UI/Popups/DialogsTestBase.h"

using namespace VEDErire;

namespace {

constexpr const char* ALERT = "AlertPopup";

class AlertPopupTest : public Tests::DialogsTestBase {
protected:
    void SetUp() override {
        DialogsTestBase::SetUp();
        // The event is shared by the whole program and the listener captures this, so TearDown
        // removes it by its id; left behind, it would count into a fixture that no longer exists.
        alertOk = UIEvents::OnAlertOk.Add([this] { ++oks; });
    }
    void TearDown() override {
        UIEvents::OnAlertOk.Remove(alertOk);
        DialogsTestBase::TearDown();
    }

    // Populate names no popup, so the alert has to be opened first for the list to reach it.
    void ShowAlert(const std::vector<std::any>& args) {
        pops->OpenPopup(PopupTypes::ALERT, true, true);
        pops->Populate(args);
        run.Step();
    }

    int oks = 0;
    Engine::Event<>::Id alertOk = 0;
};

TEST_F(AlertPopupTest, TheButtonShowsTheCaptionOrTheLocalizedAcceptWhenThereIsNone) {
    struct Case {
        const char* name;
        std::vector<std::any> args;
        std::string title, text, caption;
    };
    // The third case shows that the localized accept depends on the length of the list, not on a
    // usable caption: 1.5f is present but is no text, so the label is empty, just as 42 gives an
    // empty title.
    const std::vector<Case> cases = {
        {"two elements",
         {std::string("Title"), std::string("Text")},
         "Title",
         "Text",
         Localized("#ACCEPT", true)},
        {"three elements",
         {std::string("Title"), std::string("Text"), std::string("Go")},
         "Title",
         "Text",
         "Go"},
        {"elements that are not texts", {42, std::string("Text"), 1.5f}, "", "Text", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowAlert(c.args);
        EXPECT_EQ(TextOf(ALERT, "Title"), c.title);
        EXPECT_EQ(TextOf(ALERT, "Description"), c.text);
        EXPECT_EQ(TextOf(ALERT, "ConfirmButton/Label"), c.caption);
        ASSERT_TRUE(Click(ALERT, "ConfirmButton"));
    }
    // A showing that is not populated reads the warning and the localized accept.
    pops->OpenPopup(PopupTypes::ALERT, true, true);
    run.Step();
    EXPECT_EQ(TextOf(ALERT, "Title"), Localized("#WARNING", true));
    EXPECT_EQ(TextOf(ALERT, "ConfirmButton/Label"), Localized("#ACCEPT", true));
}

TEST_F(AlertPopupTest, EitherButtonAnswersOnceAndGoesBackOrClosesForGood) {
    struct Case {
        const char* button;
        bool forceClose;
        std::string after;  // the popup on screen once answered
    };
    const std::vector<Case> cases = {
        {"ConfirmButton", false, OTHER},
        {"CloseButton", false, OTHER},
        {"ConfirmButton", true, ""},
        {"CloseButton", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.forceClose ? " force-closed" : ""));
        // Drops what the previous round left open, so that the history size checked below counts
        // this round alone.
        pops->ForceClose(false);
        pops->OpenPopup(OTHER, true, true);
        pops->ShowAlertPopupLocalized("T", "D", "OK", c.forceClose);
        AlertPopup* alert = Pooled<AlertPopup>(PopupTypes::ALERT);
        ASSERT_NE(alert, nullptr);
        int closed = 0;
        alert->OnClose().Add([&] { ++closed; });
        // Each round ends with a second alert whose click is counted too, so the counter starts
        // again here.
        oks = 0;
        run.Step();
        ASSERT_TRUE(Click(ALERT, c.button));
        EXPECT_EQ(oks, 1);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(OnScreen(), c.after);
        // Going back leaves one entry with OTHER on screen; a forced close leaves neither a popup
        // nor an entry.
        EXPECT_EQ(pops->History().size(), c.forceClose ? 0u : 1u);
        EXPECT_FALSE(alert->useForceClose);
        // The close list ran once and is empty: a later showing does not run it again.
        ShowAlert({std::string("again"), std::string("")});
        ASSERT_TRUE(Click(ALERT, "ConfirmButton"));
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(AlertPopupTest, AShownAlertReleasesEveryLoadingRequest) {
    UIEvents::Trigger_ShowLoading();
    UIEvents::Trigger_ShowLoading();
    ShowAlert({std::string("T"), std::string("D")});
    // Two requests were pending, so a result of 1 would mean that the alert released just one of
    // them.
    EXPECT_EQ(loading.Requests(), 0);
}

TEST_F(AlertPopupTest, AnExtraButtonListenerRunsBesideGoingBack) {
    ShowAlert({std::string("T"), std::string("D")});
    int extra = 0;
    // The listener is added to the button and replaces nothing: the same click still raises the OK
    // event and closes the alert.
    Pooled<AlertPopup>(PopupTypes::ALERT)->SetConfirmButtonEvent([&] { ++extra; });
    ASSERT_TRUE(Click(ALERT, "ConfirmButton"));
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(OnScreen(), "");
}

}  // namespace
