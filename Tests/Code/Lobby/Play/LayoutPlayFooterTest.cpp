// The play list's footer against the loopback back end: the tournament-code road and the
// friends button.
#include "Code/Lobby/Play/LayoutPlayFooter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/GeolocationUpdating.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/LocationService.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

namespace {

constexpr const char* KEY_ID = "AKIDFOOTER";
constexpr const char* SECRET = "footer-secret";
constexpr const char* TOKEN = "footer-token";
// The trailing star lets one routed reply answer whatever code a test types. CODE_PATH is the same
// path without it, used to build the exact expected address and to count requests by prefix.
constexpr const char* CODE_ROUTE = "/v1/player/tourns/code/add/*";
constexpr const char* CODE_PATH = "/v1/player/tourns/code/add/";
// The outer type decides which title and text the alert gets, and the item's id is what the footer
// keeps as the added entry. The two replies differ in both, so an announcement of the wrong kind
// shows up.
constexpr const char* TOURNAMENT_REPLY =
    R"({"type":"tournament","item":{"id":"t-7","type":"tournament","date":"2024-05-01T10:20:30Z","pot":{"type":"R"}}})";
constexpr const char* EVENT_REPLY =
    R"({"type":"event","item":{"id":"e-9","type":"event","date":"2024-05-01T10:20:30Z","pot":{"type":"s"}}})";

// Puts a footer under the play view of a test lobby, with a signed-in player and a loopback back
// end. A test taps the code button, answers the input popup through the static UIEvents trigger,
// then steps the run until an alert opens or the footer drops its listeners. The journal records
// each popup populated, and the back end each request, so a test can also prove that something did
// not happen.
class LayoutPlayFooterTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs(KEY_ID, SECRET, TOKEN);
        // Each key serves as its own text, so the assertions can compare labels with keys whatever
        // the language.
        Tests::UseKeysAsTexts(
            manager->GetLocalizationManager(),
            {"#CODE_TOURNAMENT_ITEM", "#LAYOUT_FRIENDS_TITLE", "#POPUP_INPUT_CODE_TOURNAMENT_TITLE",
             "#POPUP_INPUT_CODE_TOURNAMENT_TEXT", "#WARNING", "#ONLY_REGISTERED", "#REGISTER", "#CANCEL",
             "#TOURNAMENTS", "#POP_TOURNAMENT_SEARCH_BY_CODE_ADDED", "#EVENTS",
             "#POP_EVENT_SEARCH_BY_CODE_ADDED", "#ACCEPT", "#OPS", "#ERROR_GENERAL"});
        Tests::LobbyScreens screens;
        screens.views = {ViewTypes::SOCIAL, ViewTypes::REGISTER};
        screens.popups = {PopupTypes::ALERT, PopupTypes::CONFIRM, PopupTypes::INPUT,
                          PopupTypes::CONFIRM_BIRTHDAY};
        ASSERT_NE(lobby.Enter(manager, screens), nullptr);
        // The play tab asks for the active games whenever its list is drawn.
        backEnd.RouteJson("GET", "/v1/games", 200, "[]");
        // The first list it draws asks for the notifications once.
        backEnd.RouteJson("GET", "/v1/player/notifications", 200, R"({"items":[]})");
        pops = lobby.ui()->popsManager();
        play = dynamic_cast<LayoutPlay*>(Tests::ViewNamed(lobby.ui(), ViewTypes::LAYOUT_PLAY));
        ASSERT_NE(play, nullptr);
        // The defaults describe a player with nothing missing: an email, a birth date, a country
        // and a city. A tap then leads straight to the input popup, and a test clears one field to
        // take another road.
        data->GetPlayerData().email = "player@example.com";
        data->GetPlayerData().birthDate = "2000-01-01";
        data->AppConfig()->geo.country = "ES";
        data->AppConfig()->geo.city = "Madrid";
        footer = Engine::Instantiate(LayoutPlayFooter::PlaceholderTemplate(), play->transform())
                     ->GetComponent<LayoutPlayFooter>();
        run.Step();
        ASSERT_TRUE(footer->isActiveAndEnabled());
    }

    // The location and platform overrides are static and would carry over into later tests, so
    // they are reset here even for tests that never set them.
    void TearDown() override {
        Engine::LocationService::SetForTests(std::nullopt);
        Engine::Device::SetPlatformForTests(std::nullopt);
        PlatformOnLoopback::TearDown();
    }

    // Null both when no popup is open and when the current one is not a TestPopup, so callers
    // check it before use.
    Tests::TestPopup* Shown() const { return dynamic_cast<Tests::TestPopup*>(pops->Current()); }
    void TapCode() { footer->_matchCodeButton->onClick.Invoke(); }
    // Types a code into the input popup and waits for the alert that answers it.
    Tests::TestPopup* Enter(const std::string& typed) {
        // The input popup must open within the tap itself, as Shown() is dereferenced on the next
        // line without a step. This helper therefore suits only a player who has an email.
        TapCode();
        EXPECT_EQ(Shown()->Type, PopupTypes::INPUT);
        UIEvents::Trigger_InputSent(typed);
        // The null check matters while stepping, because there may be no current popup between the
        // input closing and the alert opening. A timeout is recorded but does not stop the test.
        EXPECT_TRUE(StepUntil([&] { return Shown() && Shown()->Type == PopupTypes::ALERT; }));
        run.Steps(2);
        return Shown();
    }
    // Counts requests for any code, so together with an exact RequestsTo check it also catches an
    // extra request sent with a different code.
    std::size_t CodeRequests() const {
        std::size_t count = 0;
        for (const auto& request : backEnd.Requests())
            if (request.path.rfind(CODE_PATH, 0) == 0) ++count;
        return count;
    }

    Tests::TestLobby lobby{run};
    PopsManager* pops = nullptr;
    LayoutPlay* play = nullptr;
    LayoutPlayFooter* footer = nullptr;
};

TEST_F(LayoutPlayFooterTest, TheButtonsReadTheirKeysInUpperCaseAndFriendsOpensTheSocialView) {
    footer->Localize();
    EXPECT_EQ(footer->_matchCodeText->text(), "#CODE_TOURNAMENT_ITEM");
    // The _howPlay text and button are the friends entry: they carry the friends title and open
    // the social view.
    EXPECT_EQ(footer->_howPlayText->text(), "#LAYOUT_FRIENDS_TITLE");
    footer->_howPlayButton->onClick.Invoke();
    run.Steps(2);
    EXPECT_EQ(lobby.ui()->viewManager()->CurrentType(), ViewTypes::SOCIAL);
}

TEST_F(LayoutPlayFooterTest, ACodeIsSentInLowerCaseAndItsEntryAnnouncedByKindThenFocusedOnceTheAlertCloses) {
    struct Case {
        const char* typed;
        const char* reply;
        // The code as it appears in the address, lower-cased and then percent-encoded. For "mixed
        // Ñ/1" the space becomes %20 and the slash %2F, which keeps the code in one path segment.
        // Ñ becomes %C3%91, the bytes of the capital letter, so lower-casing leaves letters
        // outside ASCII as they are.
        const char* path;
        const char* title;
        const char* text;
        const char* id;
    } cases[] = {
        {"AbC-12", TOURNAMENT_REPLY, "abc-12", "#TOURNAMENTS", "#POP_TOURNAMENT_SEARCH_BY_CODE_ADDED", "t-7"},
        {"ZZTOP", EVENT_REPLY, "zztop", "#EVENTS", "#POP_EVENT_SEARCH_BY_CODE_ADDED", "e-9"},
        {"mixed Ñ/1", TOURNAMENT_REPLY, "mixed%20%C3%91%2F1", "#TOURNAMENTS",
         "#POP_TOURNAMENT_SEARCH_BY_CODE_ADDED", "t-7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Requests are cleared for each case, so the counts of one below belong to this code
        // alone.
        backEnd.ClearRequests();
        backEnd.RouteJson("GET", CODE_ROUTE, 200, c.reply);
        TapCode();
        Tests::TestPopup* input = Shown();
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->Type, PopupTypes::INPUT);
        EXPECT_EQ(input->Text(0), "#POPUP_INPUT_CODE_TOURNAMENT_TITLE");
        EXPECT_EQ(input->Text(1), "#POPUP_INPUT_CODE_TOURNAMENT_TEXT");
        UIEvents::Trigger_InputSent(c.typed);
        // Checked before any step: the footer stops listening while it handles the input, not some
        // frames later.
        EXPECT_FALSE(footer->ListensForInput());
        ASSERT_TRUE(StepUntil([&] { return Shown() && Shown()->Type == PopupTypes::ALERT; }));
        run.Steps(2);
        EXPECT_EQ(RequestsTo(std::string(CODE_PATH) + c.path).size(), 1u);
        EXPECT_EQ(CodeRequests(), 1u);
        Tests::TestPopup* alert = Shown();
        EXPECT_EQ(alert->Text(0), c.title);
        EXPECT_EQ(alert->Text(1), c.text);
        EXPECT_EQ(alert->Text(2), "#ACCEPT");
        // The entry is held while the alert is open, because closing the alert is what passes it
        // on for focus. It is null again afterwards.
        ASSERT_NE(footer->TournamentAdded(), nullptr);
        EXPECT_EQ(footer->TournamentAdded()->id, c.id);
        EXPECT_FALSE(footer->ListensForServerErrors());

        // The play tab's answer is only logged: the platform's log writes while debugging.
        Log::SetConfigSource([] {
            // Static, since the source hands out a pointer that must stay valid after the lambda
            // returns.
            static const ErrorMonitorConfig debug{true, "debug"};
            return &debug;
        });
        Engine::Testing::LogCapture log;
        // Closing the alert triggers the focus at once, so the log is checked without stepping.
        // The config source is static too and is emptied right after, to keep debug logging out of
        // the rest of the run.
        alert->GoBack();
        Log::SetConfigSource({});
        EXPECT_TRUE(log.Has(Engine::LogType::Log, std::string("LayoutPlay: focus on ") + c.id));
        EXPECT_TRUE(log.Has(Engine::LogType::Log, "movement off, 0.3"));
        EXPECT_EQ(footer->TournamentAdded(), nullptr);
        run.Steps(3);
    }
}

TEST_F(LayoutPlayFooterTest, ClosingTheInputWithoutAnAnswerLeavesNoListenerAndASecondEntryAnswersOnce) {
    backEnd.RouteJson("GET", CODE_ROUTE, 200, TOURNAMENT_REPLY);
    TapCode();
    EXPECT_TRUE(footer->ListensForInput());
    Shown()->GoBack();
    run.Steps(3);
    EXPECT_FALSE(footer->ListensForInput());
    // Another screen's input reaches nothing of the footer.
    UIEvents::Trigger_InputSent("late");
    run.Steps(5);
    EXPECT_EQ(CodeRequests(), 0u);

    // Tapped twice before answering: still one handler.
    TapCode();
    TapCode();
    // Enter taps once more, so three taps come before the one answer. With a handler added per
    // tap, "second" would be sent three times.
    Tests::TestPopup* alert = Enter("second");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(CodeRequests(), 1u);
    EXPECT_EQ(RequestsTo(std::string(CODE_PATH) + "second").size(), 1u);
    std::size_t alerts = 0;
    for (const std::string& line : lobby.journal()->Of("Populate")) alerts += line == "Populate Alert";
    EXPECT_EQ(alerts, 1u);
}

TEST_F(LayoutPlayFooterTest, APlayerWithoutAnEmailIsAskedToRegisterAndWithoutABirthDateIsAskedForItFirst) {
    data->GetPlayerData().email.clear();
    // With a birth date: the registration prompt at once.
    TapCode();
    Tests::TestPopup* prompt = Shown();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->Type, PopupTypes::CONFIRM);
    EXPECT_EQ(prompt->Text(0), "#WARNING");
    EXPECT_EQ(prompt->Text(1), "#ONLY_REGISTERED");
    EXPECT_EQ(prompt->Text(2), "#REGISTER");
    // The size is asserted first so that the indexes below exist. Argument 3 is the confirm
    // callback invoked later, and 8 is the cancel label. any_cast throws if an argument's type is
    // not exactly the one named.
    ASSERT_EQ(prompt->args.size(), 9u);
    EXPECT_TRUE(std::any_cast<bool>(prompt->args[5]));
    EXPECT_FALSE(std::any_cast<bool>(prompt->args[6]));
    EXPECT_EQ(prompt->Text(8), "#CANCEL");
    prompt->GoBack();
    run.Steps(3);

    // Without one: the birth-date popup, then the prompt after its confirmation.
    data->GetPlayerData().birthDate.clear();
    TapCode();
    Tests::TestPopup* birthday = Shown();
    ASSERT_NE(birthday, nullptr);
    EXPECT_EQ(birthday->Type, PopupTypes::CONFIRM_BIRTHDAY);
    ASSERT_TRUE(birthday->confirmSuccessful);
    // The test stores the date itself before confirming, so the player has one by the time the
    // footer goes on to the registration prompt.
    data->GetPlayerData().birthDate = "2000-01-01";
    birthday->confirmSuccessful();
    run.Steps(3);
    prompt = Shown();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->Type, PopupTypes::CONFIRM);
    EXPECT_EQ(prompt->Text(1), "#ONLY_REGISTERED");
    // Confirming leads to the registration view.
    std::any_cast<UIEvents::ConfirmSent>(prompt->args[3])();
    run.Steps(3);
    EXPECT_EQ(lobby.ui()->viewManager()->CurrentType(), ViewTypes::REGISTER);
    // The journal covers the whole test, so this rules out an input popup on both roads, with and
    // without a birth date.
    for (const std::string& line : lobby.journal()->Of("Populate")) {
        EXPECT_NE(line, "Populate Input");
    }
    EXPECT_FALSE(footer->ListensForInput());
}

TEST_F(LayoutPlayFooterTest, AServerErrorShowsTheOpsAlertOnceAndLeavesNoHandler) {
    // The reply's own message, "closed", is not what the player reads: the alert carries the
    // general error text.
    backEnd.RouteJson("GET", CODE_ROUTE, 400, R"({"message":"closed","code":"500"})");
    Tests::TestPopup* alert = Enter("Nope");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Text(0), "#OPS");
    EXPECT_EQ(alert->Text(1), "#ERROR_GENERAL");
    EXPECT_EQ(alert->Text(2), "#ACCEPT");
    EXPECT_EQ(RequestsTo(std::string(CODE_PATH) + "nope").size(), 1u);
    EXPECT_FALSE(footer->ListensForServerErrors());
    EXPECT_EQ(footer->TournamentAdded(), nullptr);
    // A later error of another call is not the footer's to show.
    const std::size_t shown = lobby.journal()->Of("Populate").size();
    // Raises the shared error event directly, as a failure of some other call would. A handler
    // left behind would populate a second alert and raise the count.
    ErrorManager::OnServerError.Invoke(FullLocalizedError{"other", ""});
    run.Steps(2);
    EXPECT_EQ(lobby.journal()->Of("Populate").size(), shown);
}

TEST_F(LayoutPlayFooterTest, AnUnusableAnswerWithoutAServerErrorLeavesNoHandlerEither) {
    // A success by status, but the item has no id, so there is no entry to announce and no server
    // error to end the wait. The footer must drop its handler on this path as well.
    backEnd.RouteJson("GET", CODE_ROUTE, 200, R"({"type":"tournament","item":{}})");
    TapCode();
    UIEvents::Trigger_InputSent("empty");
    EXPECT_TRUE(footer->ListensForServerErrors());
    // The request count is part of the condition so that the handler's removal is tied to a code
    // that really went out.
    ASSERT_TRUE(StepUntil([&] { return CodeRequests() == 1u && !footer->ListensForServerErrors(); }));
    ErrorManager::OnServerError.Invoke(FullLocalizedError{"other", ""});
    run.Steps(2);
    for (const std::string& line : lobby.journal()->Of("Populate")) {
        EXPECT_NE(line, "Populate Alert");
    }
}

TEST_F(LayoutPlayFooterTest, WithoutACompleteLocationARefusedPositionSendsNothingAndLeavesNoHandler) {
    backEnd.RouteJson("GET", CODE_ROUTE, 200, TOURNAMENT_REPLY);
    // One empty field is enough to make the location incomplete; the country is still set.
    data->AppConfig()->geo.city.clear();
    // A phone: the device is located.
    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::IPhonePlayer);
    Engine::LocationService::SetForTests(Engine::LocationScript::Denied());
    TapCode();
    UIEvents::Trigger_InputSent("First");
    EXPECT_TRUE(footer->ListensForServerErrors());
    // A refusal produces neither a request nor a popup to wait for, so the handler's removal is
    // the only sign that the attempt has ended. The steps after it give a late request time to
    // appear.
    ASSERT_TRUE(StepUntil([&] { return !footer->ListensForServerErrors(); }));
    run.Steps(5);
    EXPECT_EQ(CodeRequests(), 0u);
}

TEST_F(LayoutPlayFooterTest, WithoutACompleteLocationTheDeviceIsLocatedBeforeTheCodeGoesOut) {
    backEnd.RouteJson("GET", CODE_ROUTE, 200, TOURNAMENT_REPLY);
    // The place names come from this reply; the device supplies only the coordinates.
    backEnd.RouteJson("POST", "/v1/utils/gpl", 200, R"({"country":"ES","region":"Madrid","city":"Madrid"})");
    data->AppConfig()->geo.city.clear();
    // Starts as true so that the false expected at the end proves the device's position replaced
    // it.
    data->AppConfig()->geo.IsGeolocationByIp = true;
    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::IPhonePlayer);
    Engine::LocationService::SetForTests(Engine::LocationScript::At(40.5f, -3.25f));
    TapCode();
    UIEvents::Trigger_InputSent("Second");
    // Game time for the location service's tries, in the largest frames the clock allows; the
    // clock stands still while a request is out, so a loaded machine cannot time it out.
    ASSERT_TRUE(Tests::StepUntilIoAnswered(
        run, [&] { return Shown() && Shown()->Type == PopupTypes::ALERT; }, std::chrono::seconds(60),
        Engine::Time::maximumDeltaTime()));
    Tests::TestPopup* alert = Shown();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Text(0), "#TOURNAMENTS");
    EXPECT_EQ(RequestsTo(std::string(CODE_PATH) + "second").size(), 1u);
    EXPECT_EQ(RequestsTo("/v1/utils/gpl").size(), 1u);
    // The position is the device's now: the periodic updater has stopped.
    EXPECT_FALSE(data->AppConfig()->geo.IsGeolocationByIp);
    EXPECT_FALSE(data->GeoLocUpdating()->IsCountingDown());
}

TEST_F(LayoutPlayFooterTest, ADestroyedFooterLetsGoOfItsButtonsAndItsWaits) {
    TapCode();
    // Taken before the footer goes, since its members cannot be read afterwards. Only the footer
    // component is destroyed, so the button remains and its handlers can be counted.
    Engine::Button* code = footer->_matchCodeButton.Get();
    ASSERT_TRUE(footer->ListensForInput());
    Engine::DestroyImmediate(footer);
    EXPECT_EQ(code->onClick.Count(), 0u);
    // A listener still registered here would run on a destroyed footer; no request shows that the
    // wait ended with it.
    UIEvents::Trigger_InputSent("after");
    run.Steps(5);
    EXPECT_EQ(CodeRequests(), 0u);
}

}  // namespace
