/*
 * Walks through the lobby's side menus as a player would, tapping entries and letting the slides
 * settle, then checks the current menu, view or popup, the requests sent and the stored player
 * data. The back end is a loopback whose routes and faults are set before the tap that uses them.
 * Several menus take their state when they are opened, so tests store the data first and hide and
 * reopen a menu to see a change. Addresses handed to the browser are recorded, which lets tests
 * check what was opened and what was refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/WalletRecords.h"
#include "Code/UI/SideMenus/SideMenuAccount.h"
#include "Code/UI/SideMenus/SideMenuHelp.h"
#include "Code/UI/SideMenus/SideMenuMain.h"
#include "Code/UI/SideMenus/SideMenuProTips.h"
#include "Code/UI/SideMenus/SideMenuSettings.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Code/UI/SideMenus/SideMenusLobby.h"

namespace VEDErire {
namespace {

using Type = SideMenuManager::Type;
using Tests::LoopbackFault;

class SideMenusTest : public Tests::SideMenusLobby {
protected:
    void SetUp() override {
        SideMenusLobby::SetUp();
        // The opened addresses are kept in static state, so they are cleared for the counts to
        // start from zero in each test.
        Engine::Browser::Clear();
    }
    SideMenuMain* Main() const { return Menu<SideMenuMain>(Type::MAIN); }
    SideMenuProTips* ProTips() const { return Menu<SideMenuProTips>(Type::PROTIPS); }
    SideMenuVideos* Videos() const { return Menu<SideMenuVideos>(Type::VIDEOS); }

    // A new language goes to the server as the player's; whatever the answer, the lobby signs in
    // again and the menu is gone.
    void ChangeLanguage(bool fails) {
        PlayerData player = data->GetPlayerData();
        // The player starts in English so that choosing French is a real change; choosing the
        // language in use sends nothing.
        player.language = "en";
        data->SetPlayerData(player, false);
        backEnd.RouteJson("PUT", "/v1/player", 200, "{}");
        if (fails) backEnd.Fault(LoopbackFault::Status(500), "/v1/player", -1);
        auto* language = Menu<SideMenuLanguage>(Type::LANGUAGE);
        Open(Type::LANGUAGE);
        Tap(language->_frenchButton.Get());
        // No frame has run since the tap, so the selection mark and the stored language change
        // without waiting for the server.
        EXPECT_TRUE(language->_frenchSelected->activeSelf());
        EXPECT_EQ(data->GetPlayerData().language, "fr");
        ASSERT_TRUE(StepUntil([&] { return data->isRelogin; }));
        const auto puts = RequestsTo("/v1/player");
        // One request is expected in the failing case too: the update is not repeated before the
        // lobby signs in again.
        ASSERT_EQ(puts.size(), 1u);
        EXPECT_EQ(puts[0].method, "PUT");
        EXPECT_NE(puts[0].body.find(R"("language":"fr")"), std::string::npos) << puts[0].body;
        EXPECT_EQ(Current(), nullptr);
        EXPECT_TRUE(ui()->IsAllUIHidden());
    }
};

TEST_F(SideMenusTest, TheMainMenuSwitchesToEachSubMenuAndItsBackButtonClimbsOneLevel) {
    struct Case {
        const char* name;
        SideMenuButton* SideMenuMain::*entry;
        Type opened;
    };
    // Sub-menus reached from the main menu, and the sub-menu's own sub-menu.
    const std::vector<std::pair<const char*, Type>> expected = {
        {"account", Type::ACCOUNT}, {"help", Type::HELP}, {"settings", Type::SETTINGS}};
    Open(Type::MAIN);
    ASSERT_EQ(Current(), Main());
    for (const auto& [name, type] : expected) {
        SCOPED_TRACE(name);
        // Types other than ACCOUNT and HELP fall through to the settings button, so a new row in
        // the list needs its own branch here.
        SideMenuButton* entry = type == Type::ACCOUNT ? Main()->_accountButton.Get()
                                : type == Type::HELP  ? Main()->_helpButton.Get()
                                                      : Main()->_settingsButton.Get();
        Tap(entry);
        Settle();
        ASSERT_NE(Current(), nullptr);
        EXPECT_EQ(Current()->type, type);
        Current()->GoBack();
        // Going back slides one menu out and another in, so the frames have to run before the
        // current menu is compared.
        Settle();
        ASSERT_EQ(Current(), Main());
    }

    // Settings leads to the languages; back climbs to settings, then to the main menu.
    Tap(Main()->_settingsButton.Get());
    Settle();
    auto* settings = Menu<SideMenuSettings>(Type::SETTINGS);
    Tap(settings->_languageButton.Get());
    Settle();
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->type, Type::LANGUAGE);
    Current()->GoBack();
    Settle();
    EXPECT_EQ(Current(), settings);
    Current()->GoBack();
    Settle();
    EXPECT_EQ(Current(), Main());

    // A tap outside the menu closes it at once.
    Tap(menus()->CloseMenu()->GetComponentInChildren<Engine::Button>(true));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(menus()->IsOpen());
}

TEST_F(SideMenusTest, MainEntriesOpenTheirScreens) {
    data->SetLocalPlayerId("player-7", false);
    Open(Type::MAIN);
    Tap(Main()->_supportButton.Get());
    run.Steps(2);
    EXPECT_EQ(CurrentPopup(), PopupTypes::SUPPORT_MESSAGE);
    EXPECT_EQ(Current(), Main());  // the menu stays open
    // The support popup is still up over the open menu and is closed before the next entry is
    // tapped.
    pops()->ForceClose(false);

    Tap(Main()->_profileButton.Get());
    run.Steps(2);
    EXPECT_EQ(views()->CurrentType(), ViewTypes::PROFILE);
    EXPECT_EQ(Current(), nullptr);
    // The test screens write their calls into the journal; its last Populate entry shows that the
    // profile view was filled as well as made current.
    const std::vector<std::string> populated = journal->Of("Populate");
    ASSERT_FALSE(populated.empty());
    EXPECT_EQ(populated.back(), std::string("Populate ") + ViewTypes::PROFILE);

    Open(Type::MAIN);
    // Reset first, so that the true read afterwards can only come from the store entry.
    data->ComeFromSideMenu = false;
    Tap(Main()->_storeButton.Get());
    run.Steps(2);
    EXPECT_EQ(views()->CurrentType(), ViewTypes::PRIZES);
    EXPECT_TRUE(data->ComeFromSideMenu);
    EXPECT_EQ(Current(), nullptr);

    Open(Type::MAIN);
    // Raised by hand so that the entry's clearing of it can be seen.
    data->logged = true;
    Tap(Main()->_otherGamesButton.Get());
    EXPECT_FALSE(data->logged);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(SideMenusTest, AFailedProTipsRequestOpensBecomeAProWithOnlyTheTutorial) {
    backEnd.Fault(LoopbackFault::Status(500), "/v1/games/protips", -1);
    Open(Type::MAIN);
    Tap(Main()->_tipsButton.Get());
    Settle();
    // The menu switches once the request has been answered, so the test steps until then; the
    // Settle after it lets the slide finish.
    ASSERT_TRUE(StepUntil([&] { return Current() == ProTips(); }));
    Settle();
    EXPECT_EQ(RequestsTo("/v1/games/protips").size(), 1u);
    EXPECT_TRUE(Shown(ProTips()->_tutorial.Get()));
    EXPECT_FALSE(Shown(ProTips()->_protips.Get()));
    EXPECT_FALSE(Shown(ProTips()->_video.Get()));
    // A failed request leaves no tips stored, which is why just the tutorial entry is offered. The
    // switching flag must be down again as well, although the request failed.
    EXPECT_FALSE(ProTips()->_proTipsData.has_value());
    EXPECT_FALSE(Main()->_isSwitchingProTips);
}

TEST_F(SideMenusTest, ProTipsLeadToTheVideosWhoseAddressesOpenOnlyAsWebPages) {
    // The three levels cover three cases: beginner has a web address, intermediate has one that is
    // not a web page, and pro is empty. The empty one is what keeps the videos entry hidden at
    // first.
    backEnd.RouteJson(
        "GET", "/v1/games/protips", 200,
        R"({"proTipsUrls":["https://cdn.test/tip1.png"],"tutorialUrlVideo":"",)"
        R"j("tutorialUrlVideos":{"beginner":"https://cdn.test/b.mp4","intermediate":"javascript:alert(1)","pro":""}})j");
    Open(Type::MAIN);
    Tap(Main()->_tipsButton.Get());
    Settle();
    ASSERT_TRUE(StepUntil([&] { return Current() == ProTips(); }));
    Settle();
    // Not all three levels: no videos entry; the pictures are offered.
    EXPECT_FALSE(Shown(ProTips()->_video.Get()));
    EXPECT_TRUE(Shown(ProTips()->_protips.Get()));

    // All three levels: the entry leads to the videos menu, which shows what has an address.
    ProTipsData tips = *ProTips()->_proTipsData;
    // Filling the last level on a copy and configuring the menu with it completes the set without
    // another request.
    tips.tutorialUrlVideos.pro = "https://cdn.test/p.mp4";
    ProTips()->ConfigProTips(tips);
    ASSERT_TRUE(Shown(ProTips()->_video.Get()));
    Tap(ProTips()->_video.Get());
    Settle();
    ASSERT_EQ(Current(), Videos());
    EXPECT_TRUE(Shown(Videos()->_beginnerVideo.Get()));
    EXPECT_TRUE(Shown(Videos()->_advancedVideo.Get()));
    // The advanced entry carries the intermediate address. It is not empty, so the entry is shown,
    // but it is no web page, so tapping it opens nothing and the list holds the beginner video
    // alone.
    Tap(Videos()->_beginnerVideo.Get());
    Tap(Videos()->_advancedVideo.Get());
    EXPECT_EQ(Engine::Browser::opened(), (std::vector<std::string>{"https://cdn.test/b.mp4"}));

    // Back: the pro-tips menu as it was, then the main menu.
    Current()->GoBack();
    Settle();
    ASSERT_EQ(Current(), ProTips());
    EXPECT_TRUE(Shown(ProTips()->_video.Get()));
    EXPECT_TRUE(Shown(ProTips()->_protips.Get()));
    Current()->GoBack();
    Settle();
    EXPECT_EQ(Current(), Main());

    // One video address: it opens at once, when it is a web page.
    Open(Type::PROTIPS);
    // A file address is refused in the same way. Of the two taps that follow, just the https one
    // reaches the browser, taking the total from 1 to 2.
    tips.tutorialUrlVideo = "file:///etc/passwd";
    ProTips()->ConfigProTips(tips);
    Tap(ProTips()->_video.Get());
    tips.tutorialUrlVideo = "https://cdn.test/one.mp4";
    ProTips()->ConfigProTips(tips);
    Tap(ProTips()->_video.Get());
    EXPECT_EQ(Engine::Browser::opened().back(), "https://cdn.test/one.mp4");
    EXPECT_EQ(Engine::Browser::opened().size(), 2u);
    EXPECT_EQ(Current(), ProTips());
}

TEST_F(SideMenusTest, TheAccountMenuShowsTheGuestOrTheRegisteredPanel) {
    auto* account = Menu<SideMenuAccount>(Type::ACCOUNT);
    Open(Type::ACCOUNT);
    EXPECT_TRUE(account->_unregisteredPanel->activeSelf());
    EXPECT_FALSE(account->_registeredPanel->activeSelf());
    // The panel is chosen when the menu opens, so it is hidden and opened again after each change
    // to the stored account.
    menus()->HideView(true);

    // A stored refresh token is what turns the guest panel into the registered one.
    data->GetLocalData()->SetRefreshToken("refresh-1", false);
    Open(Type::ACCOUNT);
    EXPECT_FALSE(account->_unregisteredPanel->activeSelf());
    EXPECT_TRUE(account->_registeredPanel->activeSelf());
    EXPECT_TRUE(Shown(account->_changePasswordButton.Get()));
    menus()->HideView(true);

    // A Google or Apple account has no password here to change.
    data->GetLocalData()->SetIdentityProvider("Google", false);
    Open(Type::ACCOUNT);
    EXPECT_FALSE(Shown(account->_changePasswordButton.Get()));

    Tap(account->_balanceButton.Get());
    run.Steps(2);
    EXPECT_EQ(views()->CurrentType(), ViewTypes::TRANSACTIONS);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(SideMenusTest, ChoosingTheLanguageInUseSendsNothingAndKeepsTheMenuOpen) {
    PlayerData player = data->GetPlayerData();
    player.language = "en";
    data->SetPlayerData(player, false);
    auto* language = Menu<SideMenuLanguage>(Type::LANGUAGE);
    Open(Type::LANGUAGE);
    // Requests from the sign-in and start-up are dropped, so that what remains could only come
    // from the tap.
    backEnd.ClearRequests();
    Tap(language->_englishButton.Get());
    run.Steps(5);
    EXPECT_TRUE(RequestsTo("/v1/player").empty());
    EXPECT_EQ(Current(), language);
    EXPECT_TRUE(language->_englishSelected->activeSelf());
    EXPECT_FALSE(language->_frenchSelected->activeSelf());
}

TEST_F(SideMenusTest, ANewLanguageIsPutAndTheLobbySignsInAgain) {
    ChangeLanguage(false);
}

TEST_F(SideMenusTest, AFailedLanguageUpdateStillSignsInAgain) {
    ChangeLanguage(true);
}

TEST_F(SideMenusTest, SettingsShowTheStoredValuesAndStoreChanges) {
    // The values are stored before the menu opens, since the switches take their positions from
    // them on opening.
    data->SetLocalSounds(false);
    data->SetLocalVibration(true);
    data->SetLocalGamesMusic(true);
    auto* settings = Menu<SideMenuSettings>(Type::SETTINGS);
    Open(Type::SETTINGS);
    EXPECT_FALSE(settings->_soundsSwitch->Value());
    EXPECT_TRUE(settings->_vibrationSwitch->Value());
    EXPECT_TRUE(data->IsLocalVibrationOn());  // showing them changed nothing

    // Setting a switch runs its change handler, so the stored value can be checked straight after.
    settings->_soundsSwitch->SetSwitchValue(true, false);
    EXPECT_TRUE(data->IsLocalSoundsOn());
    settings->_vibrationSwitch->SetSwitchValue(false, false);
    EXPECT_FALSE(data->IsLocalVibrationOn());
    settings->_appMusicSwitch->SetSwitchValue(false, false);
    EXPECT_FALSE(data->IsLocalAppMusicOn());

    // The build has no games-music setting: the switch moves and nothing is stored.
    ASSERT_FALSE(manager->Settings()->Value.GameMusicSetting());
    settings->_gamesMusicSwitch->SetSwitchValue(false, false);
    EXPECT_FALSE(settings->_gamesMusicSwitch->Value());
    // Still the true stored at the start, although the switch itself now reads false.
    EXPECT_TRUE(data->IsLocalGamesMusicOn());
}

TEST_F(SideMenusTest, CancellingTheSeasonPassPostsAndTellsTheDaysLeft) {
    UseTexts({{"#ACTIVE_SUBSCRIPTION", "Active for {0} days"},
              {"#CANCEL_SUBSCRIPTION_CORRECT", "Cancelled"},
              {"#CANCELED_SUBSCRIPTION", "Already cancelled"}});
    // The answer carries a whole wallet. Its 12.7 days left are cut down to 12, not rounded to 13,
    // before they fill the {0} of the text.
    backEnd.RouteJson("POST", "/v1/player/season-pass/cancel", 200,
                      R"({"real":3,"fake":40,"seasonPass":{"active":true,"canceled":true,"daysLeft":12.7}})");
    WalletData wallet;
    // The cancel entry is shown for an active pass, so the wallet has to be stored before the help
    // menu opens.
    wallet.seasonPass.active = true;
    data->SetWalletData(wallet, false);
    auto* help = Menu<SideMenuHelp>(Type::HELP);
    Open(Type::HELP);
    ASSERT_TRUE(Shown(help->_cancelSubscriptionButton.Get()));
    Tap(help->_cancelSubscriptionButton.Get());
    run.Steps(2);
    ASSERT_NE(Confirm(), nullptr);
    Confirm()->GoTo();
    ASSERT_TRUE(StepUntil([&] { return Alert() != nullptr; }));
    EXPECT_EQ(RequestsTo("/v1/player/season-pass/cancel").size(), 1u);
    EXPECT_EQ(Alert()->_titleText->text(), "Cancelled");
    EXPECT_EQ(Alert()->_descriptionText->text(), "Active for 12 days");
    // The stored wallet was not cancelled before, so this shows that the one in the answer has
    // replaced it.
    EXPECT_TRUE(data->GetWalletData().seasonPass.canceled);
    pops()->ForceClose(false);

    // Already cancelled: the confirmation says so and nothing is sent; its confirm goes back.
    backEnd.ClearRequests();
    // The wallet now says cancelled; reopening the menu makes it work from that state.
    menus()->HideView(true);
    Open(Type::HELP);
    Tap(help->_cancelSubscriptionButton.Get());
    run.Steps(2);
    ASSERT_NE(Confirm(), nullptr);
    // The text table has "Already cancelled", so the confirmation puts its title in capitals,
    // while the alert above kept its title as written.
    EXPECT_EQ(Confirm()->_titleText->text(), "ALREADY CANCELLED");
    Confirm()->GoTo();
    Settle();
    EXPECT_TRUE(RequestsTo("/v1/player/season-pass/cancel").empty());
    EXPECT_EQ(Current(), Main());
}

TEST_F(SideMenusTest, AFailedCancelShowsTheGeneralError) {
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/season-pass/cancel", -1);
    WalletData wallet;
    wallet.seasonPass.active = true;
    data->SetWalletData(wallet, false);
    Open(Type::HELP);
    Tap(Menu<SideMenuHelp>(Type::HELP)->_cancelSubscriptionButton.Get());
    run.Steps(2);
    ASSERT_NE(Confirm(), nullptr);
    Confirm()->GoTo();
    const std::string general = manager->GetLocalizationManager()->GetLocalizedText("#ERROR_GENERAL");
    // An empty text would match an alert with an empty description, so the lookup is checked
    // before it is compared.
    ASSERT_FALSE(general.empty());
    ASSERT_TRUE(
        StepUntil([&] { return Alert() != nullptr && Alert()->_descriptionText->text() == general; }));
}

TEST_F(SideMenusTest, TheHelpPagesOpenFromTheBuildSettingsAfterAConfirm) {
    auto* help = Menu<SideMenuHelp>(Type::HELP);
    Open(Type::HELP);
    EXPECT_FALSE(Shown(help->_cancelSubscriptionButton.Get()));  // no active pass
    Tap(help->_faqButton.Get());
    run.Steps(2);
    ASSERT_NE(Confirm(), nullptr);
    // The tap alone opens nothing; the address goes to the browser after the confirmation.
    EXPECT_TRUE(Engine::Browser::opened().empty());
    Confirm()->GoTo();
    run.Steps(2);
    ASSERT_EQ(Engine::Browser::opened().size(), 1u);
    EXPECT_EQ(Engine::Browser::opened()[0], HelpAddresses::Load().FAQ_URL);
    // Checked apart from the loaded settings, because two empty addresses would also compare
    // equal.
    EXPECT_TRUE(Engine::Browser::opened()[0].ends_with("/faq"));
}

TEST_F(SideMenusTest, LosingTheNetworkClosesTheHelpMenu) {
    Open(Type::HELP);
    // No frames are run afterwards, so the menu has to be gone by the time this call returns.
    ui()->OnNetworkConnectionTurnedOff();
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(SideMenusTest, TheVersionLabelNamesTheEnvironmentAndGameOutsideProduction) {
    GameConfig game;
    game.Scene = "Solitaire";
    game.GameVersion = "4.5";
    struct Case {
        ENVIRONMENT environment;
        bool gameSelected;
        const char* label;
    } cases[] = {{ENVIRONMENT::PRODUCTION, false, "1.2.3"},
                 {ENVIRONMENT::PRODUCTION, true, "1.2.3"},
                 {ENVIRONMENT::SAND_BOX, false, "1.2.3-SAND_BOX"},
                 {ENVIRONMENT::BETA, true, "1.2.3-BETA - SOLITAIRE: 4.5"},
                 {ENVIRONMENT::DEVELOPMENT, true, "1.2.3-DEVELOPMENT - SOLITAIRE: 4.5"}};
    manager->ZUV_VERSION = "1.2.3";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Environment and game are set before the menu opens, because the label is built then.
        // Production gives the bare version even with a game selected; BETA with the game adds
        // "-BETA" and then the scene in capitals with its version, " - SOLITAIRE: 4.5".
        manager->Settings()->Value.Environment = c.environment;
        data->SetCurrentGameConfig(c.gameSelected ? std::optional<GameConfig>(game) : std::nullopt);
        Open(Type::MAIN);
        EXPECT_EQ(Main()->_versionText->text(), c.label);
        // Closed at the end of each round so that the next Open builds the label anew.
        menus()->HideView(true);
    }
}

}  // namespace
}  // namespace VEDErire
