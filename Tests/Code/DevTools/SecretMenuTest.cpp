// The QA menu: absent in production and test builds, three clicks to open, environment switches
// that log out once, the test accounts per environment, the users file with enciphered passwords
// and its fall-backs, the stored switches.
#if ZUV_DEVELOPER_TOOLS

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Code/Core/Log.h"
#include "Code/DevTools/SecretMenu.h"
#include "Code/DevTools/UsersAdminTool.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Code/DevTools/DevToolsFixture.h"
#include "Tests/Support/FakeKeychain.h"
#include "Tests/Support/SettingsOverride.h"

namespace {

using VEDErire::ENVIRONMENT;
using VEDErire::SecretMenu;
using VEDErire::UserList;
using VEDErire::UserPass;

std::string UsersFile() {
    return SecretMenu::UsersFolder() + "/" + SecretMenu::FILE_NAME;
}

std::vector<std::string> Options(const Engine::Dropdown* dropdown) {
    std::vector<std::string> texts;
    for (const Engine::Dropdown::OptionData& option : dropdown->options()) texts.push_back(option.text);
    return texts;
}

// The two sandbox accounts have a beta one between them, so a filtered list differs from a plain
// slice of the file, in content and in indexes.
const UserList MIXED{{{"ana@test", "pa55word", "SAND_BOX"},
                      {"ben@test", "b3npass", "BETA"},
                      {"cid@test", "c1dpass", "SAND_BOX"},
                      {"dev@test", "d3vpass", "DEVELOPMENT"}}};

// Anything the menu reads at start, such as the users file, the preferences, the environment and
// the keychain, has to be in place before Make. Later changes go through the menu's own buttons
// and methods.
class SecretMenuTest : public Tests::DevToolsFixture {
protected:
    SecretMenu* Make() {
        Engine::Instantiate(SecretMenu::MakeTemplate());
        run.Steps(2);
        // The result is null where the menu has removed itself during these frames, so callers
        // check it before use.
        return Engine::FindObjectOfType<SecretMenu>(true);
    }
    // The panel opened as a tester opens it.
    static void Open(SecretMenu* menu) {
        for (int click = 0; click < 3; ++click) menu->_activateButton->onClick.Invoke();
    }
    static void Click(const Engine::Ref<Engine::Button>& button) {
        // The null check leaves only this helper, not the test that called it.
        ASSERT_NE(button.Get(), nullptr);
        button->onClick.Invoke();
    }
    static void WriteUsers(const UserList& list) {
        // Passwords are enciphered by ToStoredJson, so the file has the same form as one that the
        // menu writes itself.
        ASSERT_TRUE(Engine::DataFolder::WriteFileAtomic(UsersFile(), *list.ToStoredJson()));
    }
    static std::vector<UserPass> Stored() {
        // Reads the disk and not the menu's own list, so it shows what was really saved. A missing
        // or unreadable file gives an empty list, which is why tests check the size before they
        // index it.
        std::optional<std::string> text = Engine::DataFolder::ReadText(UsersFile());
        std::optional<UserList> list = text ? UserList::FromStoredJson(*text) : std::nullopt;
        return list ? list->users : std::vector<UserPass>{};
    }
};

TEST_F(SecretMenuTest, ItIsAbsentInProductionAndTestBuildsWhateverEnvironmentWasLastChosen) {
    struct Case {
        ENVIRONMENT environment;
        bool testBuild;
        const char* lastEnvironment;
    };
    // Production hides the menu in a normal build, and a test build hides it in the other
    // environments too. Two cases carry a stored environment, which must not bring the menu back
    // by switching away from the one in force.
    const Case cases[] = {{ENVIRONMENT::PRODUCTION, false, ""},
                          {ENVIRONMENT::PRODUCTION, false, "BETA"},
                          {ENVIRONMENT::SAND_BOX, true, ""},
                          {ENVIRONMENT::DEVELOPMENT, true, "SAND_BOX"}};
    for (const Case& c : cases) {
        SetEnvironment(c.environment, c.testBuild);
        Engine::Preferences::SetString(SecretMenu::LAST_ENVIRONMENT, c.lastEnvironment);
        // A player is signed in so that an unwanted log-out would show. The count is never reset
        // between cases, so a zero after the last one covers them all.
        SignIn();
        EXPECT_EQ(Make(), nullptr) << "environment " << static_cast<int>(c.environment) << ", test build "
                                   << c.testBuild;
        EXPECT_EQ(settings->Value.Environment, c.environment) << "the stored choice is not applied";
        EXPECT_TRUE(SignedIn());
        EXPECT_EQ(logOuts, 0);
    }
}

TEST_F(SecretMenuTest, TheThirdClickOpensThePanelAndTheCountStartsAgainAfterEachOpening) {
    SecretMenu* menu = Make();
    ASSERT_NE(menu, nullptr);
    // The second round repeats the first: two clicks leave the panel shut and the third opens it.
    // Had the count run on from the first round, the panel would open too early.
    for (int round = 0; round < 2; ++round) {
        Click(menu->_activateButton);
        Click(menu->_activateButton);
        EXPECT_FALSE(menu->_secretPanel->activeSelf()) << "round " << round;
        Click(menu->_activateButton);
        EXPECT_TRUE(menu->_secretPanel->activeSelf()) << "round " << round;
        Click(menu->_closeButton);
        EXPECT_FALSE(menu->_secretPanel->activeSelf());
    }
}

TEST_F(SecretMenuTest, OnlyASwitchToAnotherEnvironmentLogsOutAndIsStored) {
    SignIn();
    SecretMenu* menu = Make();
    ASSERT_NE(menu, nullptr);
    // The settings start in the sandbox, so this names the current environment and must do nothing
    // at all: no log-out and no stored key.
    menu->SetCurrentEnvironment("SAND_BOX");
    EXPECT_EQ(logOuts, 0) << "the environment already current";
    EXPECT_FALSE(Engine::Preferences::HasKey(SecretMenu::LAST_ENVIRONMENT));
    EXPECT_TRUE(SignedIn());

    menu->SetCurrentEnvironment("BETA");
    EXPECT_EQ(logOuts, 1);
    EXPECT_FALSE(SignedIn());
    EXPECT_EQ(settings->Value.Environment, ENVIRONMENT::BETA);
    EXPECT_EQ(Engine::Preferences::GetString(SecretMenu::LAST_ENVIRONMENT), "BETA");
    // Repeating the switch is again a change to the current environment, so the count stays at 1.
    menu->SetCurrentEnvironment("BETA");
    EXPECT_EQ(logOuts, 1);

    // Closing the panel applies the selected environment the same way.
    SignIn("player-2");
    // Index 2 is DEVELOPMENT. Choosing it changes nothing yet; the close button applies it and
    // ends the second player's session.
    menu->_environmentDropdown->SetValue(2);
    Click(menu->_closeButton);
    EXPECT_EQ(logOuts, 2);
    EXPECT_EQ(settings->Value.Environment, ENVIRONMENT::DEVELOPMENT);
    menu->SetCurrentEnvironment("PRODUCTION_PLUS");
    EXPECT_EQ(settings->Value.Environment, ENVIRONMENT::DEVELOPMENT) << "an unknown name changes nothing";
}

TEST_F(SecretMenuTest, AStoredEnvironmentIsAppliedAtStart) {
    // Stored before the menu exists, as if chosen in an earlier run. It differs from the sandbox
    // in the settings, so applying it at start is a real switch and logs the player out.
    Engine::Preferences::SetString(SecretMenu::LAST_ENVIRONMENT, "DEVELOPMENT");
    SignIn();
    SecretMenu* menu = Make();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(settings->Value.Environment, ENVIRONMENT::DEVELOPMENT);
    EXPECT_EQ(logOuts, 1);
    EXPECT_EQ(menu->_environmentDropdown->value(), 2) << "the dropdown shows it";
}

TEST_F(SecretMenuTest, PlayersAreListedPerEnvironmentWhileTheAdminPanelListsAll) {
    WriteUsers(MIXED);
    SecretMenu* menu = Make();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Options(menu->_playersDropdown.Get()), (std::vector<std::string>{"ana@test", "cid@test"}));
    // Choosing BETA in the dropdown refills the list of players at once, while the settings keep
    // the sandbox until the panel is closed.
    menu->_environmentDropdown->SetValue(1);
    EXPECT_EQ(Options(menu->_playersDropdown.Get()), std::vector<std::string>{"ben@test"});
    EXPECT_EQ(settings->Value.Environment, ENVIRONMENT::SAND_BOX) << "only closing applies the choice";

    Open(menu);
    Click(menu->_usersAdmin);
    run.Step();
    std::vector<std::string> rows;
    for (auto* row : menu->_usersAdminPanel->_content->gameObject()
                         ->GetComponentsInChildren<VEDErire::UserAdminToolItem>())
        rows.push_back(row->name() + " " + row->environment());
    // All four accounts appear in file order, whatever the dropdown shows.
    EXPECT_EQ(rows, (std::vector<std::string>{"ana@test SAND_BOX", "ben@test BETA", "cid@test SAND_BOX",
                                              "dev@test DEVELOPMENT"}));
    EXPECT_EQ(menu->_usersAdminPanel->_content->gameObject()
                  ->GetComponentsInChildren<VEDErire::UserAdminToolItem>()[0]
                  ->Pass->text(),
              "********");
}

TEST_F(SecretMenuTest, TheUsersFileIsCreatedThenKeptWithEncipheredPasswordsAndTheFirstMatchIsDeleted) {
    SecretMenu* menu = Make();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Engine::DataFolder::Exists(UsersFile())) << "made empty at start";
    // The file exists but holds no list yet, which the menu reports as no value, not as an empty
    // list.
    EXPECT_FALSE(menu->listOfPlayers().has_value());

    menu->AddNewUser("eva@test", "s3cret", "SAND_BOX");
    // The twins differ only in their environment. Deleting goes by name and password alone, so
    // both match and the order in the file decides: the BETA one goes and the DEVELOPMENT one
    // stays.
    menu->AddNewUser("twin@test", "same", "BETA");
    menu->AddNewUser("twin@test", "same", "DEVELOPMENT");
    const std::string raw = *Engine::DataFolder::ReadText(UsersFile());
    EXPECT_EQ(raw.find("s3cret"), std::string::npos) << "no password in the clear";
    EXPECT_NE(raw.find("\"users\":[{\"Name\":\"eva@test\",\"Pass\":\""), std::string::npos) << raw;
    ASSERT_EQ(Stored().size(), 3u);
    // Reading the file back deciphers the password, so the user can still log in with it although
    // the raw text does not contain it.
    EXPECT_EQ(Stored()[0].Pass, "s3cret");
    // The twins are saved but belong to other environments, so only eva is offered in the sandbox.
    EXPECT_EQ(Options(menu->_playersDropdown.Get()), std::vector<std::string>{"eva@test"});

    menu->DeleteUser("twin@test", "same");
    ASSERT_EQ(Stored().size(), 2u);
    EXPECT_EQ(Stored()[1].Environment, "DEVELOPMENT") << "only the first match goes";
    // Deleting a user that is not there leaves the file as it was.
    menu->DeleteUser("nobody", "none");
    EXPECT_EQ(Stored().size(), 2u);
    EXPECT_TRUE(exporter->exported.empty()) << "nothing is exported while the folder can be written";
}

TEST_F(SecretMenuTest, ADamagedFileOrAnUnreadablePasswordGivesNoUsersAndALogLine) {
    // Cut off in the middle of an entry, so it is not valid JSON and the whole file gives no list.
    ASSERT_TRUE(Engine::DataFolder::WriteFileAtomic(UsersFile(), std::string_view("{\"users\":[{\"Name\":")));
    SecretMenu* menu = Make();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->listOfPlayers().has_value());
    EXPECT_TRUE(Options(menu->_playersDropdown.Get()).empty());
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "the users file cannot be read"));

    // Here the JSON is sound and only the password cannot be deciphered. That entry alone is
    // dropped, which leaves a list that exists but is empty, unlike the damaged file above.
    ASSERT_TRUE(Engine::DataFolder::WriteFileAtomic(
        UsersFile(),
        std::string_view("{\"users\":[{\"Name\":\"plain\",\"Pass\":\"not enciphered\",\"Environment\":"
                         "\"SAND_BOX\"}]}")));
    // Makes the menu read the file again, since it has already started with the damaged one.
    menu->SetupPlayersDropDown(true);
    ASSERT_TRUE(menu->listOfPlayers().has_value());
    EXPECT_TRUE(menu->listOfPlayers()->users.empty());
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "1 users were left out"));
    // The warning gives the number of users left out but must not repeat the password text it
    // failed to read.
    for (const auto& [type, line] : run.logs())
        EXPECT_EQ(line.find("not enciphered"), std::string::npos) << line;
}

TEST_F(SecretMenuTest, WithoutAUsableFolderItReadsAPickedFileAndExportsWhatItWrites) {
    // A file where the folder should be: the folder can be neither made nor written.
    std::ofstream(SecretMenu::UsersFolder()) << "in the way";
    // Lies outside the users folder, so only the picker can lead the menu to it.
    const std::string picked = Engine::DataFolder::Resolve("elsewhere/users.json");
    ASSERT_TRUE(Engine::DataFolder::WriteFileAtomic(picked, *MIXED.ToStoredJson()));
    SecretMenu* menu = Make();
    ASSERT_NE(menu, nullptr);
    // The panel has to be opened first: before its first opening the load button reads the
    // keychain and not a picked file.
    Open(menu);

    // The fake picker reports an empty path as a cancelled choice. The answer is handled a frame
    // after the click, hence the step.
    picker->path = "";
    Click(menu->_loadButton);
    run.Step();
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "Operation cancelled"));
    picker->path = picked;
    Click(menu->_loadButton);
    run.Step();
    EXPECT_EQ(menu->_customPath, picked);
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "Picked file: "));
    EXPECT_EQ(Options(menu->_playersDropdown.Get()), (std::vector<std::string>{"ana@test", "cid@test"}));
    // Both requests were limited to JSON files, the cancelled one included, which also fixes the
    // number of sheets asked for so far at two.
    EXPECT_EQ(picker->extensions, (std::vector<std::string>{".json", ".json"}));

    picker->busy = true;
    menu->_customPath.clear();
    Click(menu->_loadButton);
    EXPECT_EQ(picker->extensions.size(), 2u) << "no second sheet while the picker is busy";

    // With no folder to write to, the menu writes a file elsewhere and hands it to the export
    // sheet. All four users go into it, not only the two listed for the sandbox, and their
    // passwords are enciphered there as well.
    Click(menu->_writeButton);
    ASSERT_EQ(exporter->exported.size(), 1u);
    EXPECT_EQ(std::filesystem::path(exporter->exported[0]).filename(), "users.json");
    std::optional<std::string> cached = Engine::DataFolder::ReadText(exporter->exported[0]);
    ASSERT_TRUE(cached);
    EXPECT_EQ(UserList::FromStoredJson(*cached)->users.size(), 4u);
    EXPECT_EQ(cached->find("pa55word"), std::string::npos);
    run.Step();

    // An account added while a picked file is in use stays in the list; the picked file, which is
    // never written, is not read back over it.
    menu->_customPath = picked;
    // Taken before the addition so that the check is on growth by one: reading the picked file
    // again would bring the list back to its old size and lose the new account.
    const std::size_t before = menu->listOfPlayers()->users.size();
    menu->AddNewUser("new@test", "n3w", "SAND_BOX");
    run.Step();
    ASSERT_TRUE(menu->listOfPlayers());
    EXPECT_EQ(menu->listOfPlayers()->users.size(), before + 1);
    EXPECT_EQ(menu->listOfPlayers()->users.back().Name, "new@test");
}

TEST_F(SecretMenuTest, TheSwitchesAreStoredInverted) {
    // Only the offers key is set. The onboarding key is missing and reads like 0, so that switch
    // starts on while the offers switch starts off.
    Engine::Preferences::SetInt(SecretMenu::SHOW_OFFERS, 1);
    SecretMenu* menu = Make();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->_showOffer->isOn()) << "1 means: no automatic offers";
    EXPECT_TRUE(menu->_showOnboarding->isOn());
    menu->_showOffer->SetIsOn(true);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Engine::Preferences::GetInt(SecretMenu::SHOW_OFFERS, -1), 0);
    menu->_showOnboarding->SetIsOn(false);
    EXPECT_EQ(Engine::Preferences::GetInt(SecretMenu::SHOW_ONBOARDING, -1), 1);
    menu->_showOnboarding->SetIsOn(true);
    EXPECT_EQ(Engine::Preferences::GetInt(SecretMenu::SHOW_ONBOARDING, -1), 0);
}

TEST_F(SecretMenuTest, ANewUserTakesTheFirstEnvironmentToggleThatIsOn) {
    SecretMenu* menu = Make();
    ASSERT_NE(menu, nullptr);
    Open(menu);
    Click(menu->_usersAdmin);
    VEDErire::UsersAdminTool* admin = menu->_usersAdminPanel.Get();
    // The toggles come in the order DEVELOPMENT, BETA, SAND_BOX, the reverse of the environment
    // dropdown, where SAND_BOX is 0 and DEVELOPMENT is 2. An index from one cannot be used for the
    // other.
    std::vector<Engine::Toggle*> toggles =
        admin->_toggleGroup->gameObject()->GetComponentsInChildren<Engine::Toggle>();
    ASSERT_EQ(toggles.size(), 3u);
    // The index -1 matches no toggle, so all are off; the user is still saved, with an empty
    // environment.
    const std::pair<int, const char*> cases[] = {{0, "DEVELOPMENT"}, {1, "BETA"}, {2, "SAND_BOX"}, {-1, ""}};
    int made = 0;
    for (const auto& [on, environment] : cases) {
        // Every toggle is set on each pass, so none stays on from the pass before.
        for (std::size_t i = 0; i < toggles.size(); ++i) toggles[i]->SetIsOn(static_cast<int>(i) == on);
        admin->_name->SetText("user" + std::to_string(on));
        admin->_pass->SetText("pw");
        Click(admin->_newUser);
        ++made;
        ASSERT_EQ(Stored().size(), static_cast<std::size_t>(made));
        // New users are added at the end, so the last one stored is the one just made.
        EXPECT_EQ(Stored().back().Environment, environment);
    }
    admin->_name->SetText("");
    Click(admin->_newUser);
    EXPECT_EQ(Stored().size(), static_cast<std::size_t>(made)) << "a name and a password are needed";
    Click(admin->_closeButton);
    EXPECT_FALSE(admin->gameObject()->activeSelf());
}

TEST_F(SecretMenuTest, TheDefaultTestPasswordIsASettingShippedEmpty) {
    SecretMenu* menu = Make();
    ASSERT_NE(menu, nullptr);
    Open(menu);
    Click(menu->_usersAdmin);
    EXPECT_EQ(menu->_usersAdminPanel->_pass->text(), "");
    // The field is filled when the admin panel opens, so the panel is closed and opened again for
    // the changed setting to show.
    Click(menu->_usersAdminPanel->_closeButton);
    Tests::SettingsOverride local(scratch.Path(),
                                  R"({"QaToolsSettings": {"defaultTestPassword": "Qa7test9"}})");
    Click(menu->_usersAdmin);
    EXPECT_EQ(menu->_usersAdminPanel->_pass->text(), "Qa7test9");
}

TEST_F(SecretMenuTest, TheKeychainListIsReadOnASuccessAndAnErrorLeavesTheListAsItIs) {
    auto keychain = Tests::FakeKeychain::Install();
    // The stored text has the same form as the users file, with the passwords enciphered; reading
    // it through the menu gives them back in the clear.
    keychain->items[SecretMenu::ZUVUSERS] = *MIXED.ToStoredJson();
    SecretMenu* menu = Make();
    ASSERT_NE(menu, nullptr);
    Click(menu->_loadButton);  // before the first opening, the load button reads the keychain
    run.Step();
    ASSERT_TRUE(menu->listOfPlayers().has_value());
    EXPECT_EQ(menu->listOfPlayers()->users.size(), 4u);
    EXPECT_EQ(menu->listOfPlayers()->users[1].Pass, "b3npass");

    // From here on reads fail. The list of four from the first read must survive, since an error
    // tells nothing about which users exist.
    keychain->readCode = Tests::FakeKeychain::NO_KEYCHAIN_DATA;
    menu->LoadDataFromKeyChain();
    run.Step();
    EXPECT_EQ(menu->listOfPlayers()->users.size(), 4u);

    menu->WritedDataOnKeychain();
    run.Step();
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "Writing data correct"));
    // Writing enciphers the list again, so the item in the keychain holds no readable password.
    EXPECT_EQ(keychain->items[SecretMenu::ZUVUSERS].find("b3npass"), std::string::npos);
    Tests::FakeKeychain::Uninstall();
}

TEST_F(SecretMenuTest, TheLogButtonOpensTheConsoleAndTheNextDayButtonWritesTestLines) {
    SecretMenu* menu = Make();
    ASSERT_NE(menu, nullptr);
    // The two functions given to Log below refer to this object and to the list of lines, both
    // local to the test. They are replaced with empty ones before the test ends, so Log never
    // calls into variables that are gone.
    VEDErire::ErrorMonitorConfig monitoring;
    monitoring.isEnabled = true;
    // Lets the plain line through as well as the error, so both arrive at the sink.
    monitoring.severityLevel = "debug";
    std::vector<std::string> monitored;
    VEDErire::Log::SetConfigSource([&] { return &monitoring; });
    VEDErire::Log::SetMonitorSink([&](std::string_view text) { monitored.emplace_back(text); });
    Click(menu->_nextDayButton);
    VEDErire::Log::SetConfigSource({});
    VEDErire::Log::SetMonitorSink({});
    Click(menu->_showLogButton);
    EXPECT_EQ(console->opened, 1);
    ASSERT_EQ(monitored.size(), 2u) << "a line and an error reach the monitoring service";
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "next-day test error"));
    EXPECT_EQ(settings->Value.Environment, ENVIRONMENT::SAND_BOX) << "nothing else changes";
}

TEST_F(SecretMenuTest, ASecondMenuGivesWayToTheFirst) {
    SecretMenu* first = Make();
    ASSERT_NE(first, nullptr);
    Engine::Instantiate(SecretMenu::MakeTemplate());
    run.Steps(2);
    int count = 0;
    // Looks at every root object without asking whether it is active, so a second menu that was
    // merely hidden would still be counted.
    for (Engine::GameObject* root : Engine::AllRootObjects())
        if (root->GetComponent<SecretMenu>()) ++count;
    EXPECT_EQ(count, 1);
}

}  // namespace

#endif
