/*
 * These tests cover the row of payment buttons: which ones show for a list of method names, which
 * is selected, and what is reported to the listener. The fixture registers its listener before a
 * test configures the row, because configuring already selects and reports the first method on
 * offer. Later reports come from taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Wallet/PayButtonsGroup.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {
namespace {

using VEDErire::PayButtonsGroup;
using Method = PayButtonsGroup::PayMethodType;

class PayButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.LoadScene("PayButtons", [](Engine::Scene&) {});
        Engine::Canvas* canvas = driver.CreateCanvas("Canvas");
        group = Engine::Instantiate(PayButtonsGroup::PlaceholderTemplate(), canvas->transform())
                    ->GetComponent<PayButtonsGroup>();
        // Set here so that the report sent during configuration is recorded too. Registered any
        // later, the first entry would be missing.
        group->SetPayMethodAction([this](Method type) { reported.push_back(type); });
    }
    std::vector<bool> ShownButtons() const {
        std::vector<bool> shown;
        for (const auto& button : group->_payMethodButtons)
            shown.push_back(button->gameObject()->activeSelf());
        return shown;
    }

    FrameRunner run;
    // The driver is built from the runner, and members are initialised in the order of
    // declaration, so run must stay above it.
    UiDriver driver{run};
    PayButtonsGroup* group = nullptr;
    std::vector<Method> reported;
};

TEST_F(PayButtonsTest, OnlyTheOfferedMethodsShowWhateverTheirLetterCaseAndTheFirstIsSelected) {
    // The card is listed first, yet PayPal is selected, because its button comes first in the row.
    // The order of the list does not matter.
    group->ConfigurePayMethodsAvailable({"CREDITCARD", "PayPalAccount"});
    EXPECT_EQ(ShownButtons(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(reported, std::vector<Method>{Method::PayPal});
    EXPECT_EQ(group->GetSelectedPayMethod(), "paypalaccount");
    EXPECT_TRUE(group->_payMethodButtons[0]->IsSelected());
    EXPECT_FALSE(group->_payMethodButtons[1]->IsSelected());
    EXPECT_FALSE(group->IsApplePayAvailable());
}

TEST_F(PayButtonsTest, AListWithNoKnownMethodHidesEveryButtonAndSelectsNothing) {
    group->ConfigurePayMethodsAvailable({"bitcoin"});
    EXPECT_EQ(ShownButtons(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(reported.empty());
    // The getter returns "paypalaccount" even though nothing was selected. The empty report list
    // is what shows that no selection took place.
    EXPECT_EQ(group->GetSelectedPayMethod(), "paypalaccount");
}

TEST_F(PayButtonsTest, TheRowIsConfiguredOnce) {
    group->ConfigurePayMethodsAvailable({"creditcard"});
    // The second list is ignored as a whole: the card button stays the one on show, nothing more
    // is reported and Apple Pay stays unavailable.
    group->ConfigurePayMethodsAvailable({"paypalaccount", "applepaycard"});
    EXPECT_EQ(ShownButtons(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(reported, std::vector<Method>{Method::Card});
    EXPECT_FALSE(group->IsApplePayAvailable());
}

TEST_F(PayButtonsTest, ATapReportsItsTypeAlsoWhenAlreadySelected) {
    group->ConfigurePayMethodsAvailable({"creditcard", "applepaycard", "googlepaycard"});
    EXPECT_TRUE(group->IsApplePayAvailable());
    // Drops the report made while configuring, so that just the two taps are counted.
    reported.clear();
    group->_payMethodButtons[3]->_button->onClick.Invoke();
    // The button is already selected by now, and the tap must still be reported, which gives two
    // equal entries.
    group->_payMethodButtons[3]->_button->onClick.Invoke();
    EXPECT_EQ(reported, (std::vector<Method>{Method::GooglePay, Method::GooglePay}));
    EXPECT_EQ(group->GetSelectedPayMethod(), "googlepaycard");
    EXPECT_TRUE(group->_payMethodButtons[3]->_iconImageSelected->activeSelf());
    EXPECT_FALSE(group->_payMethodButtons[3]->_iconImageDeselected->activeSelf());
    group->SetButtonsInteractable(false);
    // The lock reaches the hidden PayPal button as well as the three on show.
    for (const auto& button : group->_payMethodButtons) EXPECT_FALSE(button->_button->interactable());
}

}  // namespace
}  // namespace Tests
