/*
 * Checks which of the confirmation dialog's three callbacks (handler, back action, decline action)
 * runs for each way the dialog can end, and that none outlives its showing. The same pooled dialog
 * object serves every showing, so most tests ask twice or raise the shared confirmation event by
 * hand to expose a callback left from before. Ask goes through the manager's stock call and steps
 * a frame, after which the buttons can be touched. The fixture also counts alert answers, because
 * a confirmation must not be taken for one.
 */
#include "Code/UI/Popups/ConfirmPopup.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Tests/Code/UI/Popups/DialogsTestBase.h"

using namespace VEDErire;

namespace {

constexpr const char* CONFIRM = "ConfirmPopup";
constexpr const char* ALERT = "AlertPopup";

class ConfirmPopupTest : public Tests::DialogsTestBase {
protected:
    void SetUp() override {
        DialogsTestBase::SetUp();
        // The pool returns the instance that later showings use, so the pointer stays good for the
        // whole test and can be inspected while the dialog is closed.
        confirm = Pooled<ConfirmPopup>(PopupTypes::CONFIRM);
        ASSERT_NE(confirm, nullptr);
        alertOk = UIEvents::OnAlertOk.Add([this] { ++oks; });
    }
    void TearDown() override {
        UIEvents::OnAlertOk.Remove(alertOk);
        DialogsTestBase::TearDown();
    }

    // The manager's stock confirmation, texts ready, the close button shown.
    void Ask(UIEvents::ConfirmSent handler, std::function<void()> back = {}, bool showDecline = false,
             std::function<void()> decline = {}) {
        // Left-out callbacks arrive here as empty functions, so a test can show the dialog with no
        // handler, no back action or no decline action at all.
        pops->ShowConfirmPopupLocalized("Sure?", "It cannot be undone", std::move(handler), std::move(back),
                                        "YES", true, showDecline, std::move(decline), "NO");
        run.Step();
    }
    bool DeclineShown() const { return confirm->_declineButton->gameObject()->activeSelf(); }

    ConfirmPopup* confirm = nullptr;
    int oks = 0;
    Engine::Event<>::Id alertOk = 0;
};

TEST_F(ConfirmPopupTest, TheCloseButtonRunsTheBackActionAndNeverTheHandler) {
    int confirmed = 0, backs = 0;
    Ask([&] { ++confirmed; }, [&] { ++backs; });
    EXPECT_EQ(TextOf(CONFIRM, "Title"), "Sure?");
    EXPECT_EQ(TextOf(CONFIRM, "Description"), "It cannot be undone");
    EXPECT_EQ(TextOf(CONFIRM, "ConfirmButton/Label"), "YES");
    ASSERT_TRUE(Click(CONFIRM, "CloseButton"));
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(oks, 0);  // not an alert's answer
    EXPECT_EQ(OnScreen(), "");
    // The handler does not listen any more: another dialog's confirmation does not run it.
    UIEvents::Trigger_ConfirmSent();
    EXPECT_EQ(confirmed, 0);
    // Checked besides the count, since the handler has to be gone from the dialog itself and not
    // merely from the event.
    EXPECT_FALSE(confirm->HasConfirmHandler());
}

TEST_F(ConfirmPopupTest, AConfirmedHandlerRunsOnceAlsoWhenTheDialogIsShownAgain) {
    int first = 0, second = 0, backs = 0;
    Ask([&] { ++first; }, [&] { ++backs; });
    ASSERT_TRUE(Click(CONFIRM, "ConfirmButton"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(OnScreen(), "");
    Ask([&] { ++second; });
    ASSERT_TRUE(Click(CONFIRM, "ConfirmButton"));
    // Raises the event with no dialog open: both counts stay at 1 if each handler stopped
    // listening once it had answered.
    UIEvents::Trigger_ConfirmSent();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // The back action belongs to the close button, so confirming must not run it.
    EXPECT_EQ(backs, 0);
}

TEST_F(ConfirmPopupTest, ASecondShowingWithoutDeclineActionKeepsNoneOfTheFirst) {
    int declined = 0;
    Ask({}, {}, true, [&] { ++declined; });
    EXPECT_TRUE(DeclineShown());
    EXPECT_EQ(TextOf(CONFIRM, "DeclineButton/Label"), "NO");
    ASSERT_TRUE(Click(CONFIRM, "CloseButton"));
    // The button is shown again but with an empty action. A click that still ran the first
    // showing's action would raise declined to 1.
    Ask({}, {}, true, {});
    ASSERT_TRUE(Click(CONFIRM, "DeclineButton"));
    EXPECT_EQ(declined, 0);
    // The decline button runs only its action: the dialog stays until the action closes it.
    EXPECT_EQ(OnScreen(), PopupTypes::CONFIRM);
    Ask({}, {}, false, {});
    EXPECT_FALSE(DeclineShown());
}

TEST_F(ConfirmPopupTest, ADialogReplacedByAnotherPopupLeavesNoHandlerForTheNextDialog) {
    int stale = 0, staleBack = 0, current = 0, currentBack = 0;
    Ask([&] { ++stale; }, [&] { ++staleBack; });
    // Another popup takes its place; neither of its buttons was used.
    pops->ShowAlertPopupLocalized("T", "D", "OK", true);
    run.Step();
    // The alert was opened with a forced close, so its OK does not bring the replaced dialog back;
    // the next Ask is a new showing.
    ASSERT_TRUE(Click(ALERT, "ConfirmButton"));
    Ask([&] { ++current; }, [&] { ++currentBack; });
    ASSERT_TRUE(Click(CONFIRM, "ConfirmButton"));
    EXPECT_EQ(current, 1);
    // The old handler was never answered, so it could still be listening when the second dialog is
    // confirmed; one click would then run both.
    EXPECT_EQ(stale, 0);
    // Nor does its back action come back with the next showing's close.
    Ask({}, [&] { ++currentBack; });
    ASSERT_TRUE(Click(CONFIRM, "CloseButton"));
    EXPECT_EQ(currentBack, 1);
    EXPECT_EQ(staleBack, 0);
}

TEST_F(ConfirmPopupTest, ADialogTheHistoryReopensStillConfirmsOnce) {
    int confirmed = 0, backs = 0;
    Ask([&] { ++confirmed; }, [&] { ++backs; });
    // An alert over it; its OK goes back to the dialog through Init alone.
    pops->ShowAlertPopupLocalized("T", "D", "OK", false);
    run.Step();
    // This alert is not force-closed, so its OK returns to the dialog below. Nothing populates the
    // dialog again, hence its text and handler must have survived being covered.
    ASSERT_TRUE(Click(ALERT, "ConfirmButton"));
    ASSERT_EQ(OnScreen(), PopupTypes::CONFIRM);
    EXPECT_EQ(TextOf(CONFIRM, "Description"), "It cannot be undone");
    ASSERT_TRUE(Click(CONFIRM, "ConfirmButton"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(backs, 0);
    // Reopening must not have added the handler a second time, nor left it listening after the
    // answer.
    UIEvents::Trigger_ConfirmSent();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ConfirmPopupTest, AHandlerThatAsksAgainKeepsTheNewQuestionsAnswers) {
    int second = 0, secondBack = 0;
    // The handler shows the same dialog while the click on it is still being handled. Closing or
    // clearing that came after the handler would wipe out the second question, which the next
    // checks would catch.
    Ask([&] { Ask([&] { ++second; }, [&] { ++secondBack; }); });
    ASSERT_TRUE(Click(CONFIRM, "ConfirmButton"));
    ASSERT_EQ(OnScreen(), PopupTypes::CONFIRM);
    EXPECT_TRUE(confirm->HasConfirmHandler());
    // This click answers the inner question, whose handler asks nothing more, so second ends at 1.
    ASSERT_TRUE(Click(CONFIRM, "ConfirmButton"));
    EXPECT_EQ(second, 1);
    // A back action that asks again, the same way.
    Ask({}, [&] { Ask([&] { ++second; }, [&] { ++secondBack; }); });
    ASSERT_TRUE(Click(CONFIRM, "CloseButton"));
    ASSERT_EQ(OnScreen(), PopupTypes::CONFIRM);
    // The first close runs the action that asks again; the second runs the new question's own back
    // action, so secondBack is 1.
    ASSERT_TRUE(Click(CONFIRM, "CloseButton"));
    EXPECT_EQ(secondBack, 1);
}

TEST_F(ConfirmPopupTest, ListsOfTheWrongLengthAreRefusedAndShortListsKeepTheButtonsTheyDoNotName) {
    int confirmed = 0;
    Ask([&] { ++confirmed; }, {}, true, {});
    const std::function<void()> none;
    for (std::size_t count : {4u, 7u, 8u}) {
        SCOPED_TRACE(count);
        std::vector<std::any> args = {
            std::string("Other"),
            std::string("list"),
            std::string("OK"),
            UIEvents::ConfirmSent([] { ADD_FAILURE() << "refused list's handler"; }),
            none,
            false,
            false,
            none};
        // Cuts the eight elements down from the end: 4 stops after the handler, 7 drops the last
        // action and 8 keeps the whole list.
        args.resize(count);
        pops->Populate(args);
        // The title is the first element, present at each length, so the unchanged text shows that
        // the list was refused as a whole and not applied in part.
        EXPECT_EQ(TextOf(CONFIRM, "Title"), "Sure?");
    }
    // Five elements: texts, handler and back action; the close and decline buttons stay shown.
    pops->Populate({std::string("Five"), std::string("t"), std::string("GO"), UIEvents::ConfirmSent{}, none});
    EXPECT_EQ(TextOf(CONFIRM, "Title"), "Five");
    EXPECT_TRUE(confirm->closeButton->gameObject()->activeSelf());
    EXPECT_TRUE(DeclineShown());
    // Six: the close button as told.
    pops->Populate(
        {std::string("Six"), std::string("t"), std::string("GO"), UIEvents::ConfirmSent{}, none, false});
    EXPECT_FALSE(confirm->closeButton->gameObject()->activeSelf());
    EXPECT_TRUE(DeclineShown());
    // Confirms with the empty handler of the six-element list; neither the first handler nor one
    // from a refused list may answer.
    ASSERT_TRUE(Click(CONFIRM, "ConfirmButton"));
    EXPECT_EQ(confirmed, 0);  // the first showing's handler went with the new showing
}

TEST_F(ConfirmPopupTest, LeavingThePlatformDropsTheHandlerAndTheBackAction) {
    int confirmed = 0, backs = 0;
    Ask([&] { ++confirmed; }, [&] { ++backs; });
    EventsManager::Trigger_Unsuscribe();
    // Both paths are triggered directly, without a click, so the counts tell whether the callbacks
    // themselves are gone and not just the way to them.
    UIEvents::Trigger_ConfirmSent();
    confirm->backEvent.Invoke();
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(backs, 0);
    // The buttons have lost their own listeners as well, so a touch on the dialog would start
    // nothing.
    EXPECT_TRUE(confirm->_confirmButton->onClick.Empty());
    EXPECT_TRUE(confirm->closeButton->onClick.Empty());
}

}  // namespace
