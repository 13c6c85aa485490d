/*
 * Checks how a friend code is cut from an invitation link and how the share view, the share popup
 * and the referral popup put their links to use. Two tests call the ShareCode functions directly;
 * the others open real screens on a loopback fixture whose SetUp fills in the player's link,
 * e-mail, birth date and currency. Buttons are pressed by invoking onClick, and the effect is read
 * from the recorded clipboard, share sheet, toasts and browser calls.
 */
#include "Code/Account/ShareCode.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Account/ReferralPopup.h"
#include "Code/Account/ShareCodePopup.h"
#include "Code/Account/ShareCodeView.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Account/SocialScreensFixture.h"

using namespace VEDErire;

namespace {

constexpr const char* LINK = "https://zuv.example/invite/ABC123";

// A text without a slash is its own code, so "ABC123" stays whole, while a link that ends in a
// slash gives an empty code, as the empty link does.
TEST(ShareCodeOfTest, TheCodeIsTheTextAfterTheLastSlash) {
    struct Case {
        const char* link;
        const char* code;
    };
    for (const Case& c : {Case{LINK, "ABC123"}, Case{"ABC123", "ABC123"}, Case{"", ""},
                          Case{"https://zuv.example/invite/", ""}, Case{"a/b/c", "c"}}) {
        EXPECT_EQ(ShareCode::CodeOf(c.link), c.code) << c.link;
    }
}

TEST(ShareCodeOfTest, TheInvitationEndsWithASpaceALineBreakASpaceAndTheLink) {
    // The first placeholder takes the code, not the link: the function gets the whole link and
    // cuts "ABC123" from it. The second takes the currency symbol, so "10{1}" becomes "10E".
    EXPECT_EQ(ShareCode::InvitationText("Join with {0} for 10{1}", LINK, "E"),
              std::string("Join with ABC123 for 10E \n ") + LINK);
}

class ShareCodeScreensTest : public Tests::SocialScreensOnLoopback {
protected:
    void SetUp() override {
        SocialScreensOnLoopback::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function. Without this check
        // the lines below would go on to use data that may not have been set up.
        if (HasFatalFailure()) return;
        data->GetPlayerData().friendShareCode = LINK;
        data->GetPlayerData().email = "player@example.com";
        data->GetPlayerData().birthDate = "1990-01-01";
        data->GetBalance()->currency = "EUR";
        // The symbol is worked out from the balance, so this comes after the currency has been set
        // to EUR.
        symbol = ShareCode::BalanceSymbol(data, manager->GetLocalizationManager());
    }
    // The currency text the screens are expected to show, taken from the same function and
    // localization manager as the code under test, so no symbol is written out in the tests.
    std::string symbol;
};

TEST_F(ShareCodeScreensTest, TheViewShowsTheCodeAndTheBonusInTheBalanceCurrency) {
    ASSERT_FALSE(symbol.empty());
    // Rules out a mere echo of the currency code, which would make the later comparisons pass
    // without any symbol lookup.
    EXPECT_NE(symbol, "EUR");
    auto* view = OpenView<ShareCodeView>(ShareCodeView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->realMoneySymbol, symbol);
    EXPECT_EQ(view->m_codeText->text(), "ABC123");
    EXPECT_EQ(view->m_quantityText->text(), "10" + symbol);
    EXPECT_EQ(view->m_explanationText->text(), "Bonus in " + symbol);
    EXPECT_EQ(view->m_copyText->text(), "#COPY");

    view->m_copyButton->onClick.Invoke();
    EXPECT_EQ(clipboard.copied, (std::vector<std::string>{"ABC123"}));
    EXPECT_TRUE(Toasted("#COPY_FRIEND_ID"));

    view->m_shareButton->onClick.Invoke();
    ASSERT_EQ(shareSheet.shared.size(), 1u);
    EXPECT_EQ(shareSheet.shared[0], "Join with ABC123 for 10" + symbol + " \n " + LINK);
}

TEST_F(ShareCodeScreensTest, AGuestSharesNothingAndIsAskedToRegister) {
    // An empty e-mail is what makes the player a guest here; the link and the code are still
    // present, so the refusal can't come from a missing code.
    data->GetPlayerData().email.clear();
    auto* view = OpenView<ShareCodeView>(ShareCodeView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    view->m_shareButton->onClick.Invoke();
    run.Steps(2);
    EXPECT_TRUE(shareSheet.shared.empty());
    Tests::TestPopup* confirm = Confirm();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Text(0), "#WARNING");
    EXPECT_EQ(confirm->Text(1), "#ONLY_REGISTERED");
    // Confirming opens the registration.
    const auto* confirmEvent = std::any_cast<UIEvents::ConfirmSent>(&confirm->args.at(3));
    ASSERT_TRUE(confirmEvent && *confirmEvent);
    (*confirmEvent)();
    run.Steps(2);
    ASSERT_NE(views->Current(), nullptr);
    EXPECT_EQ(views->Current()->Type, ViewTypes::REGISTER);
}

TEST_F(ShareCodeScreensTest, ThePopupSharesTheCodeWithTheLinkAndCopiesWhatItShows) {
    auto* popup = OpenPopup<ShareCodePopup>(PopupTypes::SHARE_CODE);
    ASSERT_NE(popup, nullptr);
    popup->Populate({});
    EXPECT_EQ(popup->_codeText->text(), "ABC123");
    EXPECT_EQ(popup->_title->text(), "#SHARE_CODE_POPUP_TITLE");
    // No guest check in the popup.
    data->GetPlayerData().email.clear();
    popup->_shareCode->onClick.Invoke();
    // Unlike the view, the popup shares no sentence, just the code, a space, a line break, a space
    // and the link.
    EXPECT_EQ(shareSheet.shared, (std::vector<std::string>{std::string("ABC123 \n ") + LINK}));
    popup->_copyCode->onClick.Invoke();
    EXPECT_EQ(clipboard.copied, (std::vector<std::string>{"ABC123"}));
    EXPECT_TRUE(Toasted("#COPY_SHARE_LINK"));
    popup->closeButton->onClick.Invoke();
    run.Steps(2);
    EXPECT_EQ(pops->Current(), nullptr);
}

TEST_F(ShareCodeScreensTest, TheReferralConfirmOpensTheLinkAndTheCloseButtonDoesNot) {
    data->AppConfig()->referralPopup.imgUrl = "https://img.example/referral.png";
    data->AppConfig()->referralPopup.link = "https://zuv.example/referral";
    // Both ways of closing are tried with the same link. Each round opens a new popup, because
    // pressing either button closes the one before.
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        // The opened addresses are kept outside the fixture, so they are cleared for each round;
        // otherwise the link opened by the confirm round would be counted against the close
        // button.
        Engine::Browser::Clear();
        auto* popup = OpenPopup<ReferralPopup>(PopupTypes::REFERRAL);
        ASSERT_NE(popup, nullptr);
        popup->Populate({});
        EXPECT_EQ(popup->_confirmButtonText->text(), "#MORE_INFO");
        EXPECT_EQ(popup->_referralInfo.link, "https://zuv.example/referral");
        (confirm ? popup->_confirmButton : popup->closeButton)->onClick.Invoke();
        run.Steps(2);
        EXPECT_EQ(pops->Current(), nullptr);
        EXPECT_EQ(Engine::Browser::opened().size(), confirm ? 1u : 0u);
        if (confirm && !Engine::Browser::opened().empty()) {
            EXPECT_EQ(Engine::Browser::opened()[0], "https://zuv.example/referral");
        }
    }
}

// Only the scheme differs from the link that opens in the test above. The popup still closes on
// confirm, so the player is not left in front of a button that does nothing.
TEST_F(ShareCodeScreensTest, AReferralLinkThatIsNotHttpsOpensNothing) {
    data->AppConfig()->referralPopup.link = "http://zuv.example/referral";
    Engine::Browser::Clear();
    auto* popup = OpenPopup<ReferralPopup>(PopupTypes::REFERRAL);
    ASSERT_NE(popup, nullptr);
    popup->Populate({});
    popup->_confirmButton->onClick.Invoke();
    run.Steps(2);
    EXPECT_EQ(pops->Current(), nullptr);
    EXPECT_TRUE(Engine::Browser::opened().empty());
}

}  // namespace
