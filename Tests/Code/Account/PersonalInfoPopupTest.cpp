// "Personal Info" on the loopback back end: the fill from the record, the e-mail read-only for an
// e-mail account, the phone rules, the update button following what is new, the update and its
// outcomes, and the birth-date line.
#include "Code/Account/PersonalInfoPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Core/PlayerData.h"
#include "Code/UI/Localization/CountriesInfo.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Account/AccountFormsLobby.h"

using namespace VEDErire;

namespace {

constexpr const char* PLAYER = "/v1/player";

class PersonalInfoPopupTest : public Tests::AccountFormsLobby {
protected:
    // The tests compare labels with these keys themselves and not with translated wording.
    // CONFIRM_BIRTHDAY is only a test popup, whose callback a test calls by hand.
    void SetUp() override {
        AccountFormsLobby::SetUp();
        Enter({"#POP_PERSONAL_INFO_DESC_PLACEHOLDER", "#PERSONALINFORMATION_ERROR1",
               "#POP_ALERT_PERSONAL_INFO_UPDATED_HEADER_TITLE", "#POP_ALERT_PERSONAL_INFO_UPDATED_DESC",
               "#POP_ALERT_PERSONAL_INFO_DESC_ERROR", "#ERROR", "#ACCEPT"},
              {{PopupTypes::PERSONAL_INFO, PersonalInfoPopup::PlaceholderTemplate()}},
              {PopupTypes::CONFIRM_BIRTHDAY});
        // Replaces the country list with Spain alone, so that the record's "ES" has a name to show
        // in the country line.
        auto countries = std::make_shared<CountriesInfo>();
        Country spain;
        spain.fullISO = "es_ES";
        spain.countryName = "España";
        spain.translations.en = "Spain";
        spain.translations.fr = "Espagne";
        countries->countries = {spain};
        manager->GetLocalizationManager()->countriesFlags = countries;
        Record();
    }
    // Puts the record back to known values. Updates write into it, so a test that goes through
    // several cases calls this again before each opening.
    void Record() {
        PlayerData& record = data->GetPlayerData();
        record.firstName = "Ann";
        record.lastName = "Lee";
        record.phone = "612345678";
        record.email = "ann@mail.test";
        record.birthDate = "";
        record.country = "ES";
    }
    // The form is filled by Populate, so the fields are ready only after it and one step. The 2
    // handed over is the layout view that the popup keeps in _previousLayoutView.
    PersonalInfoPopup* OpenPopup() {
        PersonalInfoPopup* popup = Open<PersonalInfoPopup>(PopupTypes::PERSONAL_INFO);
        pops->Populate({false, 2});
        run.Steps(1);
        return popup;
    }
};

TEST_F(PersonalInfoPopupTest, TheFormIsFilledFromTheRecordAndTheEmailFollowsTheAccount) {
    for (const bool emailAccount : {false, true}) {
        SCOPED_TRACE(emailAccount ? "an e-mail account" : "a guest");
        // A stored refresh token is what makes the player an e-mail account here; an empty one
        // makes a guest.
        data->GetLocalData()->SetRefreshToken(emailAccount ? "refresh-1" : "", false);
        PersonalInfoPopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_nameInputfield->text(), "Ann");
        EXPECT_EQ(popup->_lastNameInputfield->text(), "Lee");
        EXPECT_EQ(popup->_phoneNumberInputfield->text(), "612345678");
        // The record holds the address in both cases, but a guest's field starts out empty and
        // editable.
        EXPECT_EQ(popup->_mailInputfield->text(), emailAccount ? "ann@mail.test" : "");
        EXPECT_EQ(popup->_mailInputfield->readOnly(), emailAccount);
        EXPECT_EQ(popup->_mailOutline->enabled(), emailAccount);
        // A placeholder has text only while its field is empty, which is why the one for the name
        // is blank in both cases.
        EXPECT_EQ(popup->_mailPlaceHolder->text(), emailAccount ? "" : "#POP_PERSONAL_INFO_DESC_PLACEHOLDER");
        EXPECT_EQ(popup->_namePlaceHolder->text(), "");
        EXPECT_FALSE(popup->_playerCountryText->text().empty()) << "the record's country by name";
        EXPECT_EQ(popup->_birthdateText->text(), PersonalInfoPopup::NO_BIRTH_DATE);
        EXPECT_TRUE(popup->_birthdayButton->gameObject()->activeSelf());
        EXPECT_FALSE(popup->_updateButton->interactable());
        EXPECT_EQ(popup->_previousLayoutView, 2);
        // The form reads the account when it opens, so it is closed before the next pass changes
        // the token.
        pops->ForceClose(true);
        run.Steps(2);
    }
}

TEST_F(PersonalInfoPopupTest, PhonesAreCleanedAtTheirEndsAndOfBlanksThenMatched) {
    struct Case {
        const char* phone;
        bool valid;
    };
    // The shortest accepted number has three digits after any prefix: "+34123" leaves "123" and
    // passes, while "+3412" leaves "12" and fails. In "(612)345678" only the opening bracket is at
    // an end, so "612)345678" remains and is refused.
    const Case cases[] = {
        {"+34612345678", true},    // a plus, a two-digit prefix and nine digits
        {"612 345 678", true},     // blanks are removed
        {"-612.345.678.", false},  // only the ends lose their dots and dashes
        {"(612)345678", false},    // the inner ")" stays
        {"(612345678)", true},     // both ends lose their brackets
        {"12", false},             // too short
        {"123", true},
        {"123456789012345", false},  // fifteen digits without a prefix
        {"+3", false},
        {"+3412", false},  // a prefix and only two more digits
        {"+34123", true},
    };
    PersonalInfoPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phone);
        EXPECT_EQ(popup->ValidatePhone(c.phone), c.valid);
    }
}

TEST_F(PersonalInfoPopupTest, ARejectedPhoneStopsTheUpdateWithTheNamesWrittenAndTypingClearsIt) {
    data->GetLocalData()->SetRefreshToken("refresh-1", false);
    PersonalInfoPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->_nameInputfield->SetText("  Anna ");
    // Without its blanks and its first bracket this is "612)345678", which the phone rule refuses.
    popup->_phoneNumberInputfield->SetText("(612) 345 678");
    // Any request to the player address seen after this point must come from the update itself.
    backEnd.ClearRequests();
    popup->GoToUpdate();
    run.Steps(3);
    EXPECT_TRUE(popup->_phoneNumberErrorTexts->activeSelf());
    EXPECT_EQ(popup->_phoneNumberErrorTexts->GetComponent<Engine::Text>()->text(),
              "#PERSONALINFORMATION_ERROR1");
    EXPECT_TRUE(popup->_phoneNumberOutline->enabled());
    EXPECT_TRUE(RequestsTo(PLAYER).empty());
    // The trimmed name goes into the record before the phone is checked, while the refused phone
    // leaves the old number there.
    EXPECT_EQ(data->GetPlayerData().firstName, "Anna") << "the names are written although nothing went";
    EXPECT_EQ(data->GetPlayerData().phone, "612345678");
    // The edit alone takes the error and its outline away, without another call to GoToUpdate.
    popup->_phoneNumberInputfield->SetText("612 345 678");
    EXPECT_FALSE(popup->_phoneNumberErrorTexts->activeSelf());
    EXPECT_FALSE(popup->_phoneNumberOutline->enabled());
}

TEST_F(PersonalInfoPopupTest, TheUpdateButtonFollowsWhatIsNew) {
    // An e-mail account opens with all four fields filled, so the phone is the only one that is
    // ever empty in this test.
    data->GetLocalData()->SetRefreshToken("refresh-1", false);
    PersonalInfoPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // Values are compared with the record after trimming, so "Ann " still equals "Ann".
    popup->_nameInputfield->SetText("Ann ");
    EXPECT_FALSE(popup->_updateButton->interactable()) << "only a blank more: nothing new";
    popup->_phoneNumberInputfield->SetText("699999999");
    EXPECT_TRUE(popup->_updateButton->interactable());
    // An empty phone differs from the record too, yet the button stays off: a change is not enough
    // when a value is missing.
    popup->_phoneNumberInputfield->SetText("");
    EXPECT_FALSE(popup->_updateButton->interactable()) << "an empty value holds the update";
    EXPECT_EQ(popup->_phonePlaceHolder->text(), "#POP_PERSONAL_INFO_DESC_PLACEHOLDER");
    popup->_phoneNumberInputfield->SetText("612345678");
    EXPECT_FALSE(popup->_updateButton->interactable()) << "back to the record";
}

TEST_F(PersonalInfoPopupTest, AnUpdateSendsTheRecordAndTellsTheOutcome) {
    struct Case {
        const char* name;
        int status;
        const char* title;
        const char* description;
        bool buttonAfter;
    };
    const Case cases[] = {
        {"taken", 200, "#POP_ALERT_PERSONAL_INFO_UPDATED_HEADER_TITLE",
         "#POP_ALERT_PERSONAL_INFO_UPDATED_DESC", false},
        {"refused", 500, "#ERROR", "#POP_ALERT_PERSONAL_INFO_DESC_ERROR", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The data layer drops a call repeated within a second.
        run.RunFor(1.1);
        backEnd.RouteJson(
            "PUT", PLAYER, c.status,
            c.status == 200 ? R"({"playerId":"player-7","nickname":"Nick"})" : R"({"message":"down"})");
        // As a guest the player can edit the mail field, which the new address below needs.
        data->GetLocalData()->SetRefreshToken("", false);
        // The pass before wrote its new phone and mail into the record. Resetting it before the
        // popup opens makes the same input count as new again.
        Record();
        PersonalInfoPopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        popup->_mailInputfield->SetText("ann@new.test");
        // The check works on a cleaned copy, "+34699999999", while the request carries the typed
        // text without its outer blanks.
        popup->_phoneNumberInputfield->SetText(" +34 699 999 999 ");
        ASSERT_TRUE(popup->_updateButton->interactable());
        backEnd.ClearRequests();
        popup->GoToUpdate();
        // Read before any step is run, so this is the state while the request is still under way:
        // the button is off and can't start a second update.
        EXPECT_FALSE(popup->_updateButton->interactable());
        EXPECT_TRUE(popup->UpdatePending());
        ASSERT_TRUE(StepUntil([&] { return AlertShown(); }));
        const std::vector<Tests::LoopbackRequest> sent = RequestsTo(PLAYER);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, "PUT");
        auto body = Engine::Json::FromJson<PlayerData::EditablePlayerData>(sent[0].body);
        ASSERT_TRUE(body);
        EXPECT_EQ(body->email, "ann@new.test");
        EXPECT_EQ(body->phone, "+34 699 999 999") << "kept as typed, trimmed, not cleaned";
        // Checked first, because two empty strings would also pass the comparison that follows.
        EXPECT_FALSE(body->countryFull.empty());
        EXPECT_EQ(body->countryFull, popup->_playerCountryText->text()) << "the country line by name";
        EXPECT_EQ(body->firstName, "Ann");
        EXPECT_EQ(Alert()->Text(0), c.title);
        EXPECT_EQ(Alert()->Text(1), c.description);
        EXPECT_FALSE(Alert()->useForceClose);
        EXPECT_FALSE(popup->UpdatePending());
        if (c.status != 200) {
            EXPECT_TRUE(popup->_updateButton->interactable()) << "ready for another try";
        }
        // Clears away the alert and the form, so the next pass can't take this alert for its own.
        pops->ForceClose(true);
        run.Steps(2);
    }
}

TEST_F(PersonalInfoPopupTest, TheBirthdayButtonOpensThePickerAndTheConfirmedDateShowsWithoutTime) {
    PersonalInfoPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->_birthdayButton->onClick.Invoke();
    run.Steps(2);
    Tests::TestPopup* picker = Tests::PopupNamed(ui, PopupTypes::CONFIRM_BIRTHDAY);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->confirmSuccessful);
    // Stands in for the picker, which stores the date before it reports back. The callback takes
    // no argument and the popup reads the date from the record, so the order matters.
    data->GetPlayerData().birthDate = "1990-05-04 00:00:00";
    picker->confirmSuccessful();
    // The stored value has a time after the blank, and only the part before it is shown.
    EXPECT_EQ(popup->_birthdateText->text(), "1990-05-04");

    pops->ForceClose(true);
    run.Steps(2);
    // Opened anew with a date in the record, the form hides the birthday button; with an empty
    // birthDate it is shown.
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_birthdayButton->gameObject()->activeSelf()) << "offered only once";
    EXPECT_EQ(popup->_birthdateText->text(), "1990-05-04");
}

}  // namespace
