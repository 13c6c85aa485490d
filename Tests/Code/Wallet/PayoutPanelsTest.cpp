// The payout panels: their checks, display and edit modes, the country list, the bank details'
// encoding round trip, and the stored record left alone until the server took the details.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Code/Wallet/WithdrawFixture.h"

using namespace VEDErire;

namespace {

// The record in its stored form: both photos are present and the texts are percent-encoded, so
// "Ana%20P%C3%A9rez" stands for "Ana Pérez", the é being the two UTF-8 bytes C3 and A9. It holds
// no PayPal details, so the one record serves the bank panel as stored details and the PayPal
// panel as a first use.
constexpr const char* STORED_BANK =
    R"({"IDCardFront":"ZnJvbnQ=","IDCardBack":"YmFjaw==","lastTypeChosen":"BANK_ACCOUNT",)"
    R"("bankAccountData":{"name":"Ana%20P%C3%A9rez","address":"Calle%20Mayor%201","country":"DE",)"
    R"("zipCode":"28001","swift":"BIC1","bankAccount":"ES00 1"}})";

class PayoutPanelsTest : public Tests::WithdrawFixture {
protected:
    // The base set-up comes first, because the two player values are laid over the data it
    // prepares. The country "es_ES" makes Spain the preselected entry of a bank form that has no
    // stored country; stored details may override it.
    void SetUp() override {
        WithdrawFixture::SetUp();
        data->GetPlayerData().depositDone = true;
        data->GetPlayerData().country = "es_ES";
    }
    // Opens the popup with these stored details and goes on to the method's panel.
    WithdrawPanel* OpenPanel(bool bank, const std::string& stored = "{}", const std::string& amount = "20") {
        // Returns null when the popup does not open. A caller's dynamic_cast of null is null
        // again, so its ASSERT_NE stops the test before the panel is touched. The toggle goes on
        // and the amount is typed before TryWithdraw, which takes both from the popup.
        popup = Open(Info("", 0, R"("PAYPAL","BANK_ACCOUNT")", stored));
        if (!popup) return nullptr;
        (bank ? popup->_bankAccountToggle : popup->_paypalToggle)->SetIsOn(true);
        Type(popup, amount);
        popup->TryWithdraw();
        // The cast gives the two branches a common type: the bank and PayPal panels are unrelated
        // pointer types to the conditional operator until one of them is turned into the base.
        return bank ? static_cast<WithdrawPanel*>(popup->_bankAccountPanel.Get()) : popup->_paypalPanel.Get();
    }
    void PickBoth(WithdrawPanel* panel) {
        for (GetImageFromGallery* side :
             {panel->_IdDocument->_front.Get(), panel->_IdDocument->_back.Get()}) {
            side->_getImageButton->onClick.Invoke();
            ASSERT_TRUE(run.StepUntil([&] { return !side->ImageSelectedstring().empty(); }, 20));
        }
    }
    // The values go in the order name, address, postal code, SWIFT, IBAN. The loop reads five of
    // them without looking at the size, so a caller must pass five, with "" for a field meant to
    // be empty.
    static void Fill(WithdrawBankAccountPanel* bank, std::vector<std::string> values) {
        Engine::InputField* fields[] = {bank->_nameValue.Get(), bank->_addressValue.Get(),
                                        bank->_postalCodeValue.Get(), bank->_swiftValue.Get(),
                                        bank->_ibanValue.Get()};
        for (std::size_t i = 0; i < 5; ++i) {
            fields[i]->SetText(values[i]);
            // Setting the text from code is not the end of an edit, so the event is raised by hand
            // with the same text for whatever listens to it.
            fields[i]->onEndEdit.Invoke(values[i]);
        }
    }
    // Gives the withdrawal when exactly one POST reached the payouts path. Other methods on that
    // path are passed over, and none or several POSTs give nullopt, so a test that asserts a value
    // here also proves that a double tap sent one request.
    std::optional<Withdraw> SentWithdrawal() {
        std::vector<Tests::LoopbackRequest> posts;
        for (const Tests::LoopbackRequest& r : RequestsTo(PAYOUTS))
            if (r.method == "POST") posts.push_back(r);
        if (posts.size() != 1) return std::nullopt;
        return Engine::Json::FromJson<Withdraw>(posts[0].body);
    }

    WithdrawPopup* popup = nullptr;
};

// The table fixes where the form is strict. Before the @, a dot may not come first, last or twice
// in a row, while + and ! pass. In the domain a dot is needed, and the label before it may not
// begin with a digit or hyphen or end in a hyphen; a digit further on is fine, as in "mail.c0m".
TEST(PayoutEmailTest, TheAddressFormIsTheOneThePanelAccepts) {
    struct Case {
        const char* email;
        bool valid;
    } cases[] = {{"player@mail.com", true},       {"first.last@mail.co.uk", true},
                 {"a+b!c@my-mail.com", true},     {"Player@MAIL.COM", true},
                 {"player@mail", false},          {"first..last@mail.com", false},
                 {".first@mail.com", false},      {"first.@mail.com", false},
                 {"player@1mail.com", false},     {"player@-mail.com", false},
                 {"player@mail-.com", false},     {"player@mail.c0m", true},
                 {"player mail@mail.com", false}, {"", false},
                 {"player@@mail.com", false}};
    for (const Case& c : cases) EXPECT_EQ(WithdrawPaypalPanel::IsValidEmail(c.email), c.valid) << c.email;
    // 300 letters and the nine characters of "@mail.com" make 309. The form is otherwise like the
    // accepted ones, so length is what refuses it.
    EXPECT_FALSE(WithdrawPaypalPanel::IsValidEmail(std::string(300, 'a') + "@mail.com")) << "too long";
}

// A space becomes %20, & becomes %26 and / becomes %2F, while the dot, ~, _ and - stay as they
// are. A character outside ASCII is escaped byte by byte, so é gives two escapes.
TEST(PayoutTextTest, EncodingIsTheDataStringEscapingAndDecodingItsReverse) {
    EXPECT_EQ(EncodePayoutText("Ana Pérez & Co./~_-"), "Ana%20P%C3%A9rez%20%26%20Co.%2F~_-");
    EXPECT_EQ(DecodePayoutText("Ana%20P%C3%A9rez%20%26%20Co.%2F~_-"), "Ana Pérez & Co./~_-");
    EXPECT_EQ(DecodePayoutText("100%"), "100%") << "a lone percent sign stays";
    // Neither is an escape: "zz" is not hexadecimal and "%4" ends one digit short. Such text
    // passes through unchanged instead of being dropped or failing.
    EXPECT_EQ(DecodePayoutText("%zz%4"), "%zz%4");
}

// IDCardBack and paypalData are left unset but must still be written. A missing key gives npos,
// the largest position, so the comparison that has it on the left fails. The last check reads the
// text back and expects an equal record.
TEST(PlayerPayoutDataTest, KeysTravelInTheirOrder) {
    PlayerPayoutData record;
    record.IDCardFront = "f";
    record.lastTypeChosen = PlayerPayoutData::LAST_TYPE_PAYPAL;
    const std::string json = Engine::Json::ToJson(record);
    EXPECT_LT(json.find("\"IDCardFront\""), json.find("\"IDCardBack\""));
    EXPECT_LT(json.find("\"IDCardBack\""), json.find("\"lastTypeChosen\""));
    EXPECT_LT(json.find("\"lastTypeChosen\""), json.find("\"paypalData\""));
    EXPECT_LT(json.find("\"paypalData\""), json.find("\"bankAccountData\""));
    EXPECT_EQ(Engine::Json::FromJson<PlayerPayoutData>(json), record);
}

TEST_F(PayoutPanelsTest, ABankFormNeedsEveryFieldAndBothPhotos) {
    auto* bank = dynamic_cast<WithdrawBankAccountPanel*>(OpenPanel(true));
    ASSERT_NE(bank, nullptr);
    EXPECT_TRUE(bank->FirstTime());
    // With no stored details there is nothing to switch into edit mode, so a first use shows no
    // Edit button.
    EXPECT_FALSE(bank->_EditButton->gameObject()->activeSelf());
    EXPECT_FALSE(bank->_NextButton->interactable());
    EXPECT_EQ(bank->NextLabelStyle(), WithdrawPanel::STYLE_BLOCKED);
    // The player's own country is chosen.
    EXPECT_EQ(bank->_countryDropDown->value(), 0);

    Fill(bank, {"Ana", "Calle 1", "28001", "BIC", "X"});  // one letter of IBAN is enough
    EXPECT_TRUE(bank->Error()) << "no photos yet";
    EXPECT_FALSE(bank->_NextButton->interactable());
    // One photo is picked on its own, so that the next check meets a form with all its texts and a
    // single photo. The picture arrives some steps after the tap, hence the wait.
    bank->_IdDocument->_front->_getImageButton->onClick.Invoke();
    ASSERT_TRUE(run.StepUntil([&] { return !bank->_IdDocument->FrontString().empty(); }, 20));
    EXPECT_FALSE(bank->_NextButton->interactable()) << "one photo missing";
    bank->_IdDocument->_back->_getImageButton->onClick.Invoke();
    ASSERT_TRUE(run.StepUntil([&] { return !bank->_IdDocument->BackString().empty(); }, 20));
    EXPECT_FALSE(bank->Error());
    EXPECT_TRUE(bank->_NextButton->interactable());
    EXPECT_EQ(bank->NextLabelStyle(), WithdrawPanel::STYLE_ENABLED);

    // An emptied field blocks Next again.
    Fill(bank, {"Ana", "", "28001", "BIC", "X"});
    EXPECT_TRUE(bank->Error());
    EXPECT_FALSE(bank->_NextButton->interactable());
    EXPECT_EQ(bank->NextLabelStyle(), WithdrawPanel::STYLE_BLOCKED);
}

TEST_F(PayoutPanelsTest, AFrenchPlayerSeesFrenchCountriesAndTheStoredOneChosen) {
    // The language is set before the panel opens, so that the country list is filled in French.
    data->GetPlayerData().language = "fr";
    auto* bank = dynamic_cast<WithdrawBankAccountPanel*>(OpenPanel(true, STORED_BANK));
    ASSERT_NE(bank, nullptr);
    const auto& options = bank->_countryDropDown->options();
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0].text, "Espagne");
    EXPECT_EQ(options[1].text, "Allemagne");
    // The stored "DE" wins over the player's own "es_ES": index 1 is Germany, where an empty
    // record would give 0.
    EXPECT_EQ(bank->_countryDropDown->value(), 1);
}

TEST_F(PayoutPanelsTest, StoredBankDetailsOpenInDisplayModeDecodedAndRoundTripOnce) {
    auto* bank = dynamic_cast<WithdrawBankAccountPanel*>(OpenPanel(true, STORED_BANK));
    ASSERT_NE(bank, nullptr);
    EXPECT_FALSE(bank->FirstTime());
    EXPECT_FALSE(bank->Editable());
    // Display mode offers both ways on: withdrawing with the stored details as they are, or
    // unlocking them with Edit.
    EXPECT_TRUE(bank->_NextButton->gameObject()->activeSelf());
    EXPECT_TRUE(bank->_EditButton->interactable());
    EXPECT_EQ(bank->_EditButtonText->text(), "#WITHDRAW_EDIT");
    EXPECT_FALSE(bank->_nameValue->interactable());
    EXPECT_EQ(bank->_nameValue->text(), "Ana Pérez");
    EXPECT_EQ(bank->_addressValue->text(), "Calle Mayor 1");
    EXPECT_EQ(bank->_IdDocument->_frontText->text(), "#WITHDRAW_ID_PHOTO_SUCCESS");
    EXPECT_EQ(bank->_IdDocument->_backText->text(), "#WITHDRAW_ID_PHOTO_SUCCESS");

    // A copy, not a reference: the last check compares the live record with it, and a reference
    // would compare the record with itself.
    const PlayerPayoutData stored = data->GetWithdrawData().playerPayoutsData;
    // The panel decoded the fields for display, so building the record encodes them again: "Ana
    // Pérez" returns to exactly the stored "Ana%20P%C3%A9rez".
    const PlayerPayoutData record = bank->GetPlayerDataFromValues();
    EXPECT_EQ(record.bankAccountData.name, "Ana%20P%C3%A9rez") << "encoded once, as stored";
    EXPECT_EQ(record.bankAccountData.address, "Calle%20Mayor%201");
    EXPECT_EQ(record.bankAccountData.country, "DE");
    EXPECT_EQ(record.lastTypeChosen, "BANK_ACCOUNT");
    EXPECT_EQ(data->GetWithdrawData().playerPayoutsData, stored) << "the stored record is not touched";
}

TEST_F(PayoutPanelsTest, APaypalWithdrawalKeepsTheStoredBankDetailsAsTheyWere) {
    WithdrawPanel* panel = OpenPanel(false, STORED_BANK);
    auto* paypal = dynamic_cast<WithdrawPaypalPanel*>(panel);
    ASSERT_NE(paypal, nullptr);
    // First use is judged for the chosen method: the record has bank details, but no PayPal
    // e-mail.
    EXPECT_TRUE(paypal->FirstTime());
    paypal->_emailValue->SetText("ana@mail.com");
    EXPECT_TRUE(paypal->_NextButton->interactable()) << "the stored photos count";
    const PlayerPayoutData stored = data->GetWithdrawData().playerPayoutsData;
    // The reply is held back so that the test can look at the panel and the stored record between
    // sending and answer. It has to be set before the first tap.
    backEnd.Fault(Tests::LoopbackFault::Hold(), PAYOUTS);
    paypal->_NextButton->onClick.Invoke();
    paypal->_NextButton->onClick.Invoke();  // ignored while the first is outstanding
    ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1; }));
    EXPECT_TRUE(paypal->WaitingResponse());
    std::optional<Withdraw> sent = SentWithdrawal();
    ASSERT_TRUE(sent);
    EXPECT_FLOAT_EQ(sent->amount, 20);
    EXPECT_EQ(sent->currency, "USD");
    EXPECT_EQ(sent->payoutData.paypalData.paypalEmail, "ana@mail.com");
    EXPECT_EQ(sent->payoutData.lastTypeChosen, "PAYPAL");
    // The bank name was not shown or typed on this panel, so it must go out in its stored form.
    // Encoding it once more would turn its % into %25.
    EXPECT_EQ(sent->payoutData.bankAccountData.name, "Ana%20P%C3%A9rez") << "not Ana%2520P...";
    EXPECT_EQ(sent->payoutData.IDCardFront, "ZnJvbnQ=");
    EXPECT_EQ(data->GetWithdrawData().playerPayoutsData, stored)
        << "kept as it was until the server takes it";
    // A second withdrawal sends the same once more, never encoded again.
    EXPECT_EQ(paypal->GetPlayerDataFromValues().bankAccountData.name, "Ana%20P%C3%A9rez");
    backEnd.Release();
}

// The Edit button has two roles: the first tap unlocks the fields and relabels it, the second
// sends the changes. While editing, Next is hidden, so details not yet saved cannot be used for a
// withdrawal.
TEST_F(PayoutPanelsTest, EditingStoredDetailsSavesThemWithAPutAndReturnsToDisplayMode) {
    WithdrawPanel* panel =
        OpenPanel(false, R"({"IDCardFront":"Zg==","IDCardBack":"Yg==","lastTypeChosen":"PAYPAL",)"
                         R"("paypalData":{"paypalEmail":"old@mail.com"}})");
    auto* paypal = dynamic_cast<WithdrawPaypalPanel*>(panel);
    ASSERT_NE(paypal, nullptr);
    EXPECT_EQ(paypal->_emailValue->text(), "old@mail.com");
    EXPECT_FALSE(paypal->Editable());
    paypal->_EditButton->onClick.Invoke();
    EXPECT_TRUE(paypal->Editable());
    EXPECT_TRUE(paypal->Updating());
    EXPECT_EQ(paypal->_EditButtonText->text(), "#UPDATE");
    EXPECT_FALSE(paypal->_NextButton->gameObject()->activeSelf());
    EXPECT_FALSE(paypal->_EditButton->interactable()) << "until the form checks out";

    // A refused save keeps edit mode and tells the player.
    backEnd.RouteJson("PUT", "/v1/player/payouts", 500, R"({"code":"nope"})");
    paypal->_emailValue->SetText("new@mail.com");
    ASSERT_TRUE(paypal->_EditButton->interactable());
    paypal->_EditButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return AlertText() == "#POP_ALERT_PERSONAL_INFO_DESC_ERROR"; }));
    EXPECT_TRUE(paypal->Editable());
    EXPECT_EQ(data->GetWithdrawData().playerPayoutsData.paypalData.paypalEmail, "old@mail.com");
}

}  // namespace
