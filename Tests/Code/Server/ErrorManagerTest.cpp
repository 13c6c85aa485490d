/*
 * Follows a server error from its raw text to what the player sees. The translator cuts a
 * candidate out of the text and looks it up to get a code; the error manager turns the code into a
 * localization key, announces the error and gives back one loading request. The tests cover each
 * step with small tables, then the alert in a real lobby, the path without a lobby, and the tables
 * shipped with the app. The loading counter and the server error event are shared state, so the
 * fixtures reset them around each test.
 */
#include "Code/Server/ErrorManager.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/Log.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Engine/Settings/BuildSettings.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Support/EnvVar.h"
#include "Tests/Support/LoadingCounter.h"
#include "Tests/Support/LogCapture.h"

namespace VEDErire {
namespace {

ErrorTranslator Translator(std::vector<ErrorTranslatorDB> entries) {
    ErrorTranslator translator;
    translator.errorDB = std::move(entries);
    return translator;
}

// One text with both stages of its translation: the candidate cut out of it and the code found for
// that candidate. `what` only labels a failure.
struct CodeCase {
    const char* what;
    std::string text;
    std::string candidate;
    std::string code;  // against the table of the test below
};

TEST(ErrorTranslatorTest, TextsBecomeCandidatesAndCandidatesCodes) {
    // Sources are compared without case, and the first matching entry decides: "ABC" gives 500
    // although 501 spells it exactly. A candidate found nowhere gives 999.
    ErrorTranslator translator = Translator({
        {"500", {"abc", "unauthorized"}},
        {"501", {"ABC"}},  // a later entry with the same source never wins
        {"502", {"no_network_connection"}},
        {"503", {"Some_Code"}},
    });
    // The rows pin down that the text is cut at commas and not parsed as JSON. In the first, the
    // piece after the last comma starts with "code" and gives ABC. One space after the comma hides
    // that start, so the same content yields an empty candidate and 999. Text without a comma
    // needs no code part: what follows its colon is the candidate, or the whole text if there is
    // no colon.
    const std::vector<CodeCase> cases = {
        {"compact error JSON, code compared without case",
         R"({"message":[{"lang":"en","name":"x"}],"code":"ABC"})", "ABC", "500"},
        {"a space after each comma hides the code",
         R"({"message":[{"lang":"en", "name":"x"}], "code":"ABC"})", "", "999"},
        {"the back end's code some_code", R"({"message":[],"code":"some_code"})", "some_code", "503"},
        {"only a message", R"({"message":"Unauthorized"})", "Unauthorized", "500"},
        {"the fixed no-network text", "no_network_connection", "no_network_connection", "502"},
        {"empty text", "", "", "999"},
        {"a comma but no code part", "first,second", "", "999"},
        {"the prefix is case-sensitive", R"({"message":"m","Code":"abc"})", "", "999"},
        {"the last code part wins", R"({"code":"zzz","code":"abc"})", "abc", "500"},
        {"backslashes and quotes go", R"({\"code\":\"abc\",\"x\":1})", "abc", "500"},
        {"a bare text without colon stays whole", "Internal Server Error", "Internal Server Error", "999"},
    };
    for (const CodeCase& c : cases) {
        // Checked separately from the code, so a failure tells whether the cutting or the lookup
        // went wrong.
        EXPECT_EQ(ErrorTranslator::ExtractCandidate(c.text), c.candidate) << c.what;
        EXPECT_EQ(translator.GetErrorCode(c.text), c.code) << c.what;
    }
}

TEST(ErrorTranslatorTest, AnEmptyCandidateMatchesOnlyAnEmptySource) {
    // With an empty source in the table, a failed extraction gets that entry's code, 701, instead
    // of 999. The last two texts below differ by a single space, which alone moves the result from
    // 700 to 701.
    ErrorTranslator translator = Translator({{"700", {"x"}}, {"701", {""}}});
    EXPECT_EQ(translator.GetErrorCode("first,second"), "701");
    EXPECT_EQ(translator.GetErrorCode(R"({"message":"m", "code":"x"})"), "701");
    EXPECT_EQ(translator.GetErrorCode(R"({"message":"m","code":"x"})"), "700");
}

TEST(ErrorTranslatorTest, TheDebugLineShowsTheCandidateNotTheReply) {
    Engine::Testing::LogCapture log;
    // The table is empty, as only the log line matters. The marker sits in the message part, so
    // finding it in the log would mean the whole reply was written.
    ErrorTranslator().GetErrorCode(R"({"message":[{"lang":"en","name":"token tok-SECRET"}],"code":"bad"})");
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "ERROR CODE SOURCE:bad"));
    EXPECT_EQ(log.All().find("SECRET"), std::string::npos) << log.All();
}

class ErrorManagerTest : public ::testing::Test {
protected:
    void SetUp() override { loading.Reset(); }
    void TearDown() override {
        // Handlers added by a test refer to its local variables, so they must not stay on the
        // shared event.
        ErrorManager::OnServerError.Clear();
        loading.Reset();
    }

    Tests::LoadingCounter loading;

    static ErrorManager Make(LocalizationManager* localization = nullptr) {
        ErrorDatabase db;
        // The second 411 shows that the first definition wins, and 412 has a definition with an
        // empty key. Without a `localization` argument the manager gets null, which suffices for
        // tests that show no message.
        db.errorDescriptor = {{"411", "#LOGIN_OTHER_PLATFORM"}, {"411", "#SHADOWED"}, {"412", ""}};
        return ErrorManager(db, Translator({{"411", {"multiple_platforms"}}}), localization);
    }
};

TEST_F(ErrorManagerTest, CodesBecomeLocalizedErrorsWithTheGeneralMessageAsDefault) {
    ErrorManager errors = Make();
    FullLocalizedError byCode = errors.GetErrorByCode("411", "Trying loging in multiple platforms");
    EXPECT_EQ(byCode, (FullLocalizedError{"#LOGIN_OTHER_PLATFORM", "Trying loging in multiple platforms"}));
    // No definition, or an empty key: the general message.
    EXPECT_EQ(errors.GetErrorByCode("999", "x").ErrorDescription, "#ERROR_GENERAL");
    EXPECT_EQ(errors.GetErrorByCode("412", "x").ErrorDescription, "#ERROR_GENERAL");
    // "41" is the start of the defined "411" and must still not match it.
    EXPECT_EQ(errors.GetErrorByCode("41", "x").ErrorDescription, "#ERROR_GENERAL");  // exact codes only

    // From a text: the raw text is kept, so the code can be found again from the error.
    const std::string reply = R"({"message":[],"code":"MULTIPLE_PLATFORMS"})";
    // The upper-case code finds the lower-case source and becomes 411, whose key ends up in the
    // description.
    FullLocalizedError error = errors.GetError(reply);
    EXPECT_EQ(error, (FullLocalizedError{"#LOGIN_OTHER_PLATFORM", reply}));
    EXPECT_EQ(errors.GetErrorCode(error.ExtraInfo), "411");
    EXPECT_EQ(errors.GetError("").ErrorDescription, "#ERROR_GENERAL");
}

TEST_F(ErrorManagerTest, ReleaseAnnouncesThenReleasesOneLoadingRequestAlsoWithoutHandlers) {
    ErrorManager errors = Make();
    // Two requests are held, so each release can be seen to give back exactly one: 2, then 1, then
    // 0.
    UIEvents::Trigger_ShowLoading();
    UIEvents::Trigger_ShowLoading();
    errors.ReleaseError(errors.GetError("x"));  // nobody listens
    EXPECT_EQ(loading.Requests(), 1);

    std::vector<std::tuple<std::string, int>> heard;
    // The handler notes the count at the moment it is called. Had the request been released first,
    // it would hear 0 instead of 1.
    ErrorManager::OnServerError.Add(
        [&](const FullLocalizedError& e) { heard.emplace_back(e.ExtraInfo, loading.Requests()); });
    errors.ReleaseError(errors.GetError("y"));
    // Announced while the request was still held, then released.
    EXPECT_EQ(heard, (std::vector<std::tuple<std::string, int>>{{"y", 1}}));
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
}

// The lobby's own alert, over the app manager's localization.
class ErrorManagerInLobbyTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Tests::LobbyScreens screens;
        screens.popups = {PopupTypes::ALERT};
        Enter(screens);
        // Reset after entering, so requests made while the lobby opened don't count in the test.
        loading.Reset();
    }
    Tests::LoadingCounter loading;
};

TEST_F(ErrorManagerInLobbyTest, TheServersOwnMessageIsShownInTheLobbysAlertInThePlayersLanguage) {
    LocalizationManager* localization = manager->GetLocalizationManager();
    ErrorManager* errors = manager->GetErrorManager();
    Tests::TestPopup* alert = Tests::PopupNamed(ui, PopupTypes::ALERT);
    ASSERT_NE(alert, nullptr);
    // Spanish comes first and English second, so the English fallback can't be mistaken for simply
    // taking the first entry.
    const std::string reply =
        R"({"message":[{"lang":"es","name":"Retiro no permitido"},{"lang":"en","name":"Withdrawal not allowed"}],"code":"x"})";
    struct Case {
        std::string language;
        std::string body;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"es", reply, "Retiro no permitido"},
        {"de", reply, "Withdrawal not allowed"},                               // no German text: English
        {"de", R"({"message":[{"lang":"fr","name":"Non"}],"code":"x"})", ""},  // neither: empty
        {"en", "not json at all", ""},  // not the error JSON: an empty message, still released
    };
    // The journal isn't cleared between cases, so the expected total grows by one each time: every
    // case must fill the alert exactly once, even with an empty message.
    int shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + " " + c.body);
        manager->GetDataManager()->GetPlayerData().language = c.language;
        // Gives each case one request to release; the count must be back at 0 after it.
        UIEvents::Trigger_ShowLoading();
        errors->ShowLocalizedServerError(c.body);
        EXPECT_EQ(static_cast<int>(Journal().Of("Populate").size()), ++shown);
        EXPECT_EQ(alert->Text(0), localization->GetLocalizedText("#WARNING", true));
        EXPECT_EQ(alert->Text(1), c.shown);
        EXPECT_EQ(alert->Text(2), localization->GetLocalizedText("#ACCEPT", true));
        EXPECT_TRUE(alert->useForceClose);
        EXPECT_EQ(loading.Requests(), 0);
    }
    // A request released twice would still leave the count looking right; it shows up here
    // instead.
    EXPECT_EQ(loading.UnmatchedHides(), 0);
}

TEST_F(ErrorManagerTest, OutsideTheLobbyTheServersMessageIsOnlyLoggedAndTheRequestStillReleased) {
    // Static, so the lambda can return its address without capturing it.
    static const ErrorMonitorConfig debug{true, "debug"};
    Log::SetConfigSource([] { return &debug; });  // the program's log on, to read its line
    LocalizationManager localization;
    // The manager has its localization here, so what is absent is only the lobby.
    ErrorManager errors = Make(&localization);
    Engine::Testing::LogCapture log;
    UIEvents::Trigger_ShowLoading();
    errors.ShowLocalizedServerError(
        R"({"message":[{"lang":"en","name":"Withdrawal not allowed"}],"code":"x"})");
    // Taken back before the checks, so the log setting doesn't reach other tests. The captured
    // lines stay readable.
    Log::SetConfigSource({});
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "no lobby UI; the server's message is not shown"));
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
}

TEST_F(ErrorManagerTest, TheShippedTablesKnowTheCodesTheAppComparesWith) {
    // The override is needed only while the two tables load, and is removed right after.
    Engine::BuildSettings::SetOverridePathForTests("");
    ErrorManager errors(ErrorDatabase::LoadFromAssets(), ErrorTranslator::LoadFromAssets());
    Engine::BuildSettings::SetOverridePathForTests(std::nullopt);
    // The first check asks the error table directly; the second goes through the manager, where a
    // missing or empty key would turn into the general message.
    for (const char* code : {"400", "411", "413", "419"}) {
        EXPECT_NE(errors.database.GetDescription(code), "") << code;
        EXPECT_NE(errors.GetErrorByCode(code, "").ErrorDescription, "#ERROR_GENERAL") << code;
    }
    EXPECT_EQ(errors.GetErrorByCode("413", "").ErrorDescription, "#PAYMENT_RESTRICTED_TERRITORY");
    // 999 is the answer for an unknown text, so any other code proves that the table has an entry
    // for the fixed no-network text.
    EXPECT_NE(errors.GetErrorCode(ErrorManager::NO_NETWORK_CONNECTION), "999");
    EXPECT_EQ(errors.GetErrorCode(R"({"message":[],"code":"need_update"})"), "400");
    EXPECT_EQ(errors.GetError("nothing known").ErrorDescription, "#ERROR_GENERAL");
}

}  // namespace
}  // namespace VEDErire
