// "Confirm BirthDay" on a fixed clock (15 June 2026): impossible dates, the 18th birthday today
// and tomorrow, the stored text and the player update, the guest's terms and going back.
#include "Code/Account/ConfirmBirthDataPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Code/Account/CultureForTests.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/RecordingAnalyticsFramework.h"

using namespace VEDErire;
using Date = ConfirmBirthDataPopup::Date;

namespace {

// Shared by the fixed clock, the index sum in Choose and the expected length of the year list, so
// that the three stay in step.
constexpr int TODAY_YEAR = 2026;

class ConfirmBirthDataPopupTest : public Tests::PlatformOnLoopback {
protected:
    static constexpr const char* SCENE = "zUvUI";
    RecordingAnalyticsFramework* recording = nullptr;

    void SetUp() override {
        PlatformOnLoopback::SetUp();
        recording = RecordAnalytics(manager->analytics());
        // Noon, so that the local date is the same day in any time zone near UTC.
        const int64_t noon = Engine::DateTime::FromParts(TODAY_YEAR, 6, 15, 12)->ToUnixMilliseconds() * 1000;
        // The lambda holds its own copy of the time, because it is still called after SetUp has
        // returned.
        Engine::DateTime::SetUtcNowSource([noon] { return noon; });
        // The culture decides how the date is stored: under en-US, 15 June 2008 becomes "6/15/2008
        // 12:00:00 AM".
        Tests::UseDeviceCultureForTests("en-US");
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(),
                              {"#PERSONALINFORMATION_ERROR3", "#UNDER_AGE", "#NEXT", "#BIRTH_DATE"});
        Tests::LobbyScreens screens;
        screens.popups = {PopupTypes::ALERT};
        // The builder registered below gets its own copy of this shared pointer, so it keeps the
        // journal alive without capturing the fixture.
        std::shared_ptr<Tests::ScreenJournal> shared = journal;
        Engine::SceneManager::Register(SCENE, [screens, shared](Engine::Scene&) {
            UIManager* built = Tests::TestLobby::Build(screens, shared);
            // The list of popups above names only the alert, so the birthday popup is added to the
            // database here, together with its template.
            built->popupsDatabase->PopupIds.emplace_back(PopupTypes::CONFIRM_BIRTHDAY,
                                                         ConfirmBirthDataPopup::PlaceholderTemplate());
        });
        auto op = Engine::SceneManager::LoadSceneAsync(SCENE, Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(run.StepUntil([&] { return op && op->isDone(); }, 10));
        // SetUI and LaunchUI come after the scene has finished loading, because the UI they work
        // with is built by that scene.
        manager->SetUI();
        manager->LaunchUI();
        ui = manager->GetUIManager();
        ASSERT_NE(ui, nullptr);
        pops = ui->popsManager();
        data->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, false);
        // The update's answer would replace the record: it is held, so the stored text stays in view.
        backEnd.Fault(Tests::LoopbackFault::Hold(), "/v1/player");
    }
    // Undoes the settings that reach beyond this fixture: the scene registration, the culture and
    // the clock. The clock goes last, after the base class, so that the platform still shuts down
    // on the fixed time.
    void TearDown() override {
        Engine::SceneManager::Unregister(SCENE);
        Tests::UseDeviceCultureForTests(std::nullopt);
        PlatformOnLoopback::TearDown();
        Engine::DateTime::SetUtcNowSource({});
    }

    // The result is null when the current popup is of another type, so callers assert on it. The
    // action may be empty, as in the test that confirms without choosing a date.
    ConfirmBirthDataPopup* Open(std::function<void()> action) {
        pops->ShowDatePickerPopup(std::move(action), false);
        run.Steps(2);
        return dynamic_cast<ConfirmBirthDataPopup*>(pops->Current());
    }
    // Days and months count from 1 and the years run downwards from the current one, so {2008, 6,
    // 16} selects day index 15, month index 5 and year index 2026 - 2008 = 18. The three lists are
    // set independently, which lets a test put in a date such as 31 April.
    static void Choose(ConfirmBirthDataPopup* popup, const Date& date) {
        popup->m_dayBirthDate->SetValue(date.day - 1);
        popup->m_monthBirthDate->SetValue(date.month - 1);
        popup->m_yearBirthDate->SetValue(TODAY_YEAR - date.year);
    }
    bool Shown(ConfirmBirthDataPopup* popup) const { return popup->gameObject()->activeInHierarchy(); }

    std::shared_ptr<Tests::ScreenJournal> journal = std::make_shared<Tests::ScreenJournal>();
    UIManager* ui = nullptr;
    PopsManager* pops = nullptr;
};

// These rules are static functions that take the reference date and the culture as arguments, so
// they are tested without the fixture, its clock or the back end.
TEST(ConfirmBirthDataRulesTest, AgesAndLeapYears) {
    // 2000 can be divided by 400 and is a leap year. 1900 can be divided by 100 but not by 400 and
    // is a common one, although it is a multiple of 4.
    EXPECT_TRUE(ConfirmBirthDataPopup::IsBisiesto(2000));
    EXPECT_FALSE(ConfirmBirthDataPopup::IsBisiesto(1900));
    EXPECT_TRUE(ConfirmBirthDataPopup::IsBisiesto(2024));
    EXPECT_FALSE(ConfirmBirthDataPopup::IsBisiesto(2026));
    struct Case {
        Date reference, birthday;
        int age;
    };
    // The age is the difference of the years, less one while the anniversary is still to come. On
    // 15 June 2026 a birthday on 15 June 2008 gives 18 and one on 16 June gives 17; on 28 February
    // 2028 the last row gives 20 - 1 = 19.
    const Case cases[] = {
        {{2026, 6, 15}, {2008, 6, 15}, 18},
        {{2026, 6, 15}, {2008, 6, 16}, 17},
        {{2026, 2, 28}, {2008, 2, 29}, 18},  // a common year: the anniversary is 28 February
        {{2026, 2, 27}, {2008, 2, 29}, 17},
        {{2028, 2, 28}, {2008, 2, 29}, 19},  // a leap year: not before 29 February
    };
    for (const Case& c : cases) EXPECT_EQ(ConfirmBirthDataPopup::GetAge(c.reference, c.birthday), c.age);
    // 3 April has a day and a month that differ and are both below 10, so one date shows the order
    // of the two as well as the padding. The midnight part varies too: es-ES writes the hour with
    // one digit and fr-FR with two.
    EXPECT_EQ(ConfirmBirthDataPopup::BirthDateText({2000, 4, 3}, "en-US"), "4/3/2000 12:00:00 AM");
    EXPECT_EQ(ConfirmBirthDataPopup::BirthDateText({2000, 4, 3}, "es-ES"), "03/04/2000 0:00:00");
    EXPECT_EQ(ConfirmBirthDataPopup::BirthDateText({2000, 4, 3}, "fr-FR"), "03/04/2000 00:00:00");
}

TEST_F(ConfirmBirthDataPopupTest, ImpossibleDatesAndMinorsAreRefusedAndNothingIsStored) {
    // A refresh token makes the player a registered one, so the popup does not ask for the terms
    // and its button works at once.
    data->SetRefreshToken("refresh");
    struct Case {
        const char* name;
        Date date;
        const char* error;
    };
    // 1900 was not a leap year, so its 29 February belongs with the impossible dates. The last row
    // is a real date, one day short of 18 years on the fixed clock, and gets the other message.
    const Case cases[] = {
        {"31 April", {2000, 4, 31}, "#PERSONALINFORMATION_ERROR3"},
        {"30 February", {2000, 2, 30}, "#PERSONALINFORMATION_ERROR3"},
        {"31 February", {2000, 2, 31}, "#PERSONALINFORMATION_ERROR3"},
        {"29 February 1900", {1900, 2, 29}, "#PERSONALINFORMATION_ERROR3"},
        {"the 18th birthday tomorrow", {2008, 6, 16}, "#UNDER_AGE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ran = 0;
        ConfirmBirthDataPopup* popup = Open([&] { ++ran; });
        ASSERT_NE(popup, nullptr);
        Choose(popup, c.date);
        popup->m_okButton->onClick.Invoke();
        run.Steps(2);
        EXPECT_EQ(popup->m_birthDateErrorText->text(), c.error);
        // A refusal keeps the popup open and leaves both the action and the stored date untouched,
        // so the player can correct the choice.
        EXPECT_TRUE(Shown(popup));
        EXPECT_EQ(ran, 0);
        EXPECT_EQ(data->GetPlayerData().birthDate, "");
        // A change of a list hides the line.
        popup->m_dayBirthDate->SetValue(0);
        // None of the cases falls on the 1st, so selecting index 0 was a real change of the list.
        EXPECT_EQ(popup->m_birthDateErrorText->text(), "");
        pops->ForceClose(true);
        run.Steps(2);
    }
    // Checked once for the whole table: the requests are not cleared inside the loop, so one sent
    // by any case would show here.
    EXPECT_TRUE(RequestsTo("/v1/player").empty());
}

// Choose is not called, so the date under test is the popup's own selection. Today is a possible
// date with an age of 0, hence the message about age and not the one about an impossible date.
TEST_F(ConfirmBirthDataPopupTest, OpeningSelectsTodaySoConfirmingAtOnceIsUnderAge) {
    data->SetRefreshToken("refresh");
    ConfirmBirthDataPopup* popup = Open({});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->m_dayBirthDate->options().size(), 31u);
    ASSERT_EQ(popup->m_monthBirthDate->options().size(), 12u);
    // Both ends are in the list: 2026 - 1900 + 1 = 127 years.
    ASSERT_EQ(popup->m_yearBirthDate->options().size(), static_cast<std::size_t>(TODAY_YEAR - 1900 + 1));
    // The selected index is turned into its text, so the check is about what the player sees:
    // index 14 shows "15".
    EXPECT_EQ(popup->m_dayBirthDate->options()[static_cast<std::size_t>(popup->m_dayBirthDate->value())].text,
              "15");
    EXPECT_EQ(
        popup->m_monthBirthDate->options()[static_cast<std::size_t>(popup->m_monthBirthDate->value())].text,
        "6");
    EXPECT_EQ(popup->m_yearBirthDate->options().front().text, "2026");
    EXPECT_EQ(popup->m_yearBirthDate->options().back().text, "1900");
    popup->UpdateBirthDateInfo();
    EXPECT_EQ(popup->m_birthDateErrorText->text(), "#UNDER_AGE");
}

TEST_F(ConfirmBirthDataPopupTest, AnAcceptedDateIsStoredSentAndThenTheActionRunsOnce) {
    data->SetRefreshToken("refresh");
    // This test waits for the player update to reach the back end, so the player id and the
    // signed-in credentials are in place before the first confirmation.
    data->SetLocalPlayerId("player-7", false);
    SignInAs("AKID", "secret", "token");
    struct Case {
        const char* name;
        Date date;
        const char* stored;
    };
    const Case cases[] = {
        {"the 18th birthday today", {2008, 6, 15}, "6/15/2008 12:00:00 AM"},
        {"29 February 2000", {2000, 2, 29}, "2/29/2000 12:00:00 AM"},
        {"31 March", {1990, 3, 31}, "3/31/1990 12:00:00 AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wait below expects exactly one request, so those of the previous case have to go
        // first.
        backEnd.ClearRequests();
        int ran = 0;
        ConfirmBirthDataPopup* popup = Open([&] { ++ran; });
        ASSERT_NE(popup, nullptr);
        Choose(popup, c.date);
        popup->m_okButton->onClick.Invoke();
        // No frame is run between the click and these checks: the action, the cleared error line
        // and the stored text must all be done within the click itself.
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(popup->m_birthDateErrorText->text(), "");
        EXPECT_EQ(data->GetPlayerData().birthDate, c.stored);
        // Analytics gets the day without the time: "6/15/2008 12:00:00 AM" cut at its first space
        // gives "6/15/2008".
        const std::string day = std::string(c.stored).substr(0, std::string(c.stored).find(' '));
        RecordingAnalyticsFramework* framework = recording;
        ASSERT_NE(framework, nullptr);
        ASSERT_FALSE(framework->Calls().empty());
        // The last call recorded has to be this property, so another analytics call made after it
        // during the click would fail the test.
        EXPECT_EQ(framework->Calls().back().operation, "PushProperty");
        EXPECT_EQ(framework->Calls().back().name, "Birthdate");
        EXPECT_EQ(framework->Calls().back().properties, (AnalyticsProperties{{"value", day}}));
        ASSERT_TRUE(StepUntil([&] { return RequestsTo("/v1/player").size() == 1; }));
        // Searches for the name and the value with their quotes, so the stored text must be sent
        // whole, time part included.
        EXPECT_NE(RequestsTo("/v1/player")[0].body.find(std::string(R"("birthDate":")") + c.stored + "\""),
                  std::string::npos);
        run.Steps(3);
        EXPECT_FALSE(Shown(popup));
        // Running the action again is not possible: it was cleared.
        EXPECT_FALSE(popup->ConfirmSuccessful);
        // Each case starts without a stored date, so a value left by the one before cannot stand
        // in for its own.
        data->GetPlayerData().birthDate.clear();
    }
}

TEST_F(ConfirmBirthDataPopupTest, AGuestConfirmsOnlyWithTheTermsAcceptedAndGoingBackRunsNoAction) {
    ASSERT_FALSE(data->IsRegisteredUser());
    int ran = 0;
    ConfirmBirthDataPopup* popup = Open([&] { ++ran; });
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->m_termsBlock->activeSelf());
    // The terms are not accepted yet, and the toggle then switches the button both ways: accepting
    // turns it on and withdrawing turns it off again.
    EXPECT_FALSE(popup->m_okButton->interactable());
    popup->m_toggle->SetIsOn(true);
    EXPECT_TRUE(popup->m_okButton->interactable());
    popup->m_toggle->SetIsOn(false);
    EXPECT_FALSE(popup->m_okButton->interactable());
    popup->m_toggle->SetIsOn(true);

    int custom = 0;
    popup->GoBackCustomAction([&] { ++custom; });
    // With the terms accepted and an adult's date chosen, nothing stands in the way of confirming.
    // It is therefore going back that keeps the action from running.
    Choose(popup, {1990, 1, 1});
    popup->closeButton->onClick.Invoke();
    run.Steps(3);
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(custom, 1);
    // The action is cleared by going back just as it is by confirming, so a later opening cannot
    // run an old one.
    EXPECT_FALSE(popup->ConfirmSuccessful);
    EXPECT_EQ(data->GetPlayerData().birthDate, "");

    // Opened again for a registered player: no terms, the button is on, the toggle is off.
    data->SetRefreshToken("refresh");
    popup = Open([&] { ++ran; });
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->m_termsBlock->activeSelf());
    EXPECT_TRUE(popup->m_okButton->interactable());
    // The toggle was on when the popup was last left, so finding it off shows that the opening
    // resets it.
    EXPECT_FALSE(popup->m_toggle->isOn());
}

}  // namespace
