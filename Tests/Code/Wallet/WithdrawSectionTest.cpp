// The wallet tab's withdrawing section, "Cancel Withdraw" and "Successful Withdraw".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/Localization.h"
#include "Code/Core/WalletRecords.h"
#include "Code/UI/Widgets/Tooltip.h"
#include "Code/Wallet/AnimPanelWithdraw.h"
#include "Code/Wallet/WithdrawingPanel.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Code/Wallet/WithdrawFixture.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

// Adds a way to build the section on a canvas of its own and to open the cancel popup with chosen
// arguments.
class WithdrawSectionTest : public Tests::WithdrawFixture {
protected:
    WithdrawingPanel* Section() {
        Engine::Canvas* canvas = driver.CreateCanvas("Wallet");
        return Engine::Instantiate(WithdrawingPanel::MakeTemplate(), canvas->transform())
            ->GetComponent<WithdrawingPanel>();
    }
    // The arguments are positional: title, description, confirm text, bottom text and an optional
    // close flag. The tests wrap texts in std::string because std::any keeps the exact type, and a
    // bare literal would be stored as a const char pointer.
    CancelWithdrawPopup* OpenCancel(std::vector<std::any> args) {
        pops->OpenPopup(PopupTypes::CANCEL_WITHDRAW, true, true);
        pops->Populate(args);
        return dynamic_cast<CancelWithdrawPopup*>(pops->GetPopup(PopupTypes::CANCEL_WITHDRAW));
    }

    // The fixture's base part is constructed first, so run already exists when the driver takes
    // it.
    Tests::UiDriver driver{run};
};

TEST_F(WithdrawSectionTest, TheSectionIsEverywhereAndItsButtonOpensWithdrawWithAnalytics) {
    WithdrawingPanel* section = Section();
    ASSERT_NE(section, nullptr);
    WalletData wallet;
    EXPECT_TRUE(section->CheckSectionExistence(wallet));
    manager->Settings()->Value.BuildType = BUILD_TYPE::NoPayments;
    EXPECT_TRUE(section->CheckSectionExistence(wallet)) << "also without payments";
    data->GetWithdrawData().info = {Localization{"en", "Withdrawals take two days"}};
    section->SetUpPanelSection(wallet);
    section->SetUpPanelSection(wallet);  // set up twice: still one action
    EXPECT_EQ(section->_textButton->text(), "#WITHDRAWING_BUTTON");
    EXPECT_EQ(section->_tooltip->_message->text(), "Withdrawals take two days");
    backEnd.RouteJson("GET", PAYOUTS, 200, Info());
    section->_button->onClick.Invoke();
    ASSERT_NE(pops->Current(), nullptr);
    EXPECT_EQ(pops->Current()->Type, PopupTypes::WITHDRAW);
    // One entry in the history and one event below: the second set-up has not added a second
    // action to the button.
    EXPECT_EQ(pops->History().size(), 1u);
    int pressed = 0;
    for (const auto& sent : manager->analytics()->sent())
        if (sent.eventName == "MoneyScreen" &&
            sent.properties == VEDErire::AnalyticsProperties{{"Withdraw", "Pressed"}})
            ++pressed;
    EXPECT_EQ(pressed, 1);
    section->_infoButton->onClick.Invoke();
    EXPECT_TRUE(section->_tooltip->gameObject()->activeSelf());
    // The press started a load. Waiting for it to finish keeps the test from ending in the middle
    // of a request.
    ASSERT_TRUE(StepUntil([&] { return loading.Requests() == 0; }));
}

TEST_F(WithdrawSectionTest, ASectionWithoutNotesInTheLanguageHasAnEmptyTooltip) {
    WithdrawingPanel* section = Section();
    // Only a German note is there. The tooltip stays empty instead of falling back to a language
    // the player did not choose.
    data->GetWithdrawData().info = {Localization{"de", "Auszahlung"}};
    section->SetUpPanelSection(WalletData{});
    EXPECT_EQ(section->_tooltip->_message->text(), "");
    section->CleanBeforeErasing();
    // The object is looked up after a frame has passed, which gives the removal time to take
    // effect.
    run.Step();
    EXPECT_EQ(Engine::GameObject::Find("WithdrawingPanel"), nullptr);
}

TEST_F(WithdrawSectionTest, TheCancelPopupTakesItsTextsAndItsCloseFlagAndSendsOneDelete) {
    CancelWithdrawPopup* popup =
        OpenCancel({std::string("TOP"), std::string("Desc"), std::string("Yes"), std::string("Bottom")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_titleText->text(), "TOP");
    EXPECT_EQ(popup->_descriptionText->text(), "Desc");
    EXPECT_EQ(popup->_confirmButtonText->text(), "Yes");
    EXPECT_EQ(popup->_bottomText->text(), "Bottom");
    EXPECT_TRUE(popup->closeButton->gameObject()->activeSelf()) << "four arguments leave it as it was";
    // The first popup is closed and given two frames to go before the second one opens, so the
    // flag is tested on a fresh opening.
    pops->ForceClose(false);
    run.Steps(2);
    popup =
        OpenCancel({std::string("T"), std::string("D"), std::string("C"), std::string("B"), std::any(true)});
    // The fifth argument set to true hides the close button.
    EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf());

    // The popup gets no id as an argument; the DELETE takes it from the stored withdrawal data.
    // Its space has to appear as %20 in the path.
    data->GetWithdrawData().pending.id = "po 3";
    const std::string route = "/v1/player/payouts/po%203/postDeposit";
    backEnd.RouteJson("DELETE", route, 200, Info());
    int answered = 0;
    auto id = UIEvents::OnAlertOk.Add([&] { ++answered; });
    popup->_confirmButton->onClick.Invoke();
    // The event fires within the press itself, before the server has answered.
    EXPECT_EQ(answered, 1);
    ASSERT_TRUE(StepUntil([&] { return AlertText() == "#WITHDRAW_PENDING_CANCEL"; }));
    // The handler refers to a local counter, so it has to be off the event before the test
    // returns.
    UIEvents::OnAlertOk.Remove(id);
    EXPECT_EQ(RequestsTo(route).size(), 1u);
    EXPECT_EQ(RequestsTo(route)[0].method, "DELETE");
}

TEST_F(WithdrawSectionTest, ClosingTheSuccessPopupWhileItsMoneyFliesLeavesNothingBehind) {
    pops->OpenPopup(PopupTypes::SUCCESSFUL_WITHDRAW, true, true);
    pops->Populate({std::string("player@test.com")});
    auto* popup = dynamic_cast<SuccessfulWithdrawPopUp*>(pops->GetPopup(PopupTypes::SUCCESSFUL_WITHDRAW));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_titleText->text(), "#POP_WITHDRAW_DONE");
    EXPECT_EQ(popup->_descriptionText->text(), "#WITHDROW_SUCCESS_MESSAGE");
    EXPECT_EQ(popup->_confirmButtonText->text(), "#DONE");
    run.RunFor(0.5);
    // The references are copied before closing, because the popup empties its own list. A Ref
    // gives null once its object is destroyed, which is how the notes are checked afterwards.
    std::vector<Engine::Ref<Engine::GameObject>> notes = popup->Items();
    ASSERT_GT(notes.size(), 1u);
    // Without notes in flight the checks after closing would pass without proving anything.
    ASSERT_TRUE(popup->_animPanelTV->Running()) << "still raining";
    popup->_confirmButton->onClick.Invoke();
    run.RunFor(1);
    for (const Engine::Ref<Engine::GameObject>& note : notes) EXPECT_FALSE(note.Get());
    EXPECT_TRUE(popup->Items().empty());
    EXPECT_FALSE(popup->_animPanelTV->Running());
    EXPECT_EQ(pops->Current(), nullptr);
}

}  // namespace
