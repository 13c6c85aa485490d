/*
 * Runs the panel of other games against a loopback server and checks what it requests, how it
 * fills its slots and what it shows when something fails. A test first prepares the served files,
 * the faults, the reachability and the launch settings, then calls Open, which builds the panel
 * and steps frames until loading ends. The list comes from the server or from the copy handed to
 * Open, and the icons are then fetched from the addresses written in that list. Results are read
 * from the panel's own widgets and from the server's record of requests.
 */
#include "Code/UI/OtherGames.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Code/Core/EventsManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Animations/SpriteAnimatorManager.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Net/TlsSettings.h"
#include "Tests/Code/UI/InGameFixture.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/LoopbackBackEnd.h"

using namespace VEDErire;
using Tests::UiDriver;

namespace {

// The current game's id and the environment's folder are both part of the path, so a list served
// here is found only if the panel puts in the right ones.
constexpr const char* LIST_PATH = "/games/game-current/conf/production/CrossSell.json";

// Encodes a real image, so the panel's decoding runs too; the 8 by 6 used for the icons comes back
// as the size of the sprite.
std::string Png(int width, int height) {
    Engine::Texture2D texture(width, height);
    auto bytes = texture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

class OtherGamesTest : public Tests::InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        // The server's certificate comes from an authority of its own, and without this its
        // answers would be refused.
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
        Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Automatic entry and a first launch each lead to the platform without a request for the
        // list, so both are ruled out here; the tests about them undo these settings.
        settings->Value.EnterZuvAutomatically = false;
        Engine::Preferences::SetInt(OtherGames::FIRST_LAUNCH, 1);
    }
    void TearDown() override {
        Engine::TlsSettings::ClearExtraAuthorities();
        InGameFixture::TearDown();
    }

    // The icon is joined straight to the base address and is therefore given without a leading
    // slash, although the served path has one. The two links differ in their scheme, which lets a
    // test see which platform's link was taken.
    std::string Entry(const std::string& id, const std::string& icon) const {
        return R"({"gameId":")" + id + R"(","gameIcon":")" + backEnd.BaseUrl() + icon +
               R"(","gameLinkiOS":"ios://)" + id + R"(","gameLinkAndroid":"android://)" + id + R"("})";
    }
    std::string List(const std::vector<std::string>& entries) const {
        std::string items;
        // The comma goes before every entry but the first, so no entries give a valid empty array.
        for (const auto& e : entries) items += (items.empty() ? "" : ",") + e;
        return R"({"items":[)" + items + "]}";
    }
    void ServeIcons() {
        for (const char* name : {"a", "b", "c", "d"})
            backEnd.ServeFile(std::string("/icons/") + name + ".png", Png(8, 6), "image/png");
    }

    // The panel under the canvas; Start (and with it the set-up) comes with the next frames.
    OtherGames* Open(std::string localData = R"({"items":[]})", bool useLocal = false) {
        LoadScreen();
        // The texts must be in place before the panel starts, since the titles are expected to be
        // localized by the time Open returns.
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(), {"#TRY_MORE_GAMES", "#DOWNLOAD"});
        panel =
            Engine::Instantiate(MakeOtherGamesTemplate(std::move(localData), useLocal), canvas->transform())
                ->GetComponent<OtherGames>();
        // Start has not run yet, so the address can still be changed; after the first step the
        // panel would already have used the old one.
        panel->contentBaseUrl = backEnd.BaseUrl();
        run.Step();
        // Answers arrive over a real socket in their own time, so frames are stepped until loading
        // ends and not for a fixed number.
        EXPECT_TRUE(Tests::StepUntilIo(run, [&] { return !panel->IsLoading(); }));
        return panel;
    }
    bool Shown(int slot) const { return panel->_gameIconsArray[slot]->gameObject()->activeSelf(); }
    std::string Url(int slot) const {
        return panel->_gameIconsArray[slot]->GetComponent<GameIconButton>()->Url();
    }
    bool ContainerShown() const { return panel->_iconsContainer->activeSelf(); }
    bool LoadingShown() const { return panel->_loadingSprite->gameObject()->activeSelf(); }

    Tests::LoopbackBackEnd backEnd;
    OtherGames* panel = nullptr;
};

}  // namespace

// Five entries meet three slots: the current game is passed over, g1 to g3 move into slots 0 to 2,
// and g4 finds no room.
TEST_F(OtherGamesTest, TheCurrentGameIsSkippedAndTheNextThreeFillTheSlots) {
    ServeIcons();
    backEnd.ServeFile(
        LIST_PATH,
        List({Entry("game-current", "icons/a.png"), Entry("g1", "icons/a.png"), Entry("g2", "icons/b.png"),
              Entry("g3", "icons/c.png"), Entry("g4", "icons/d.png")}),
        "application/json");
    Open();
    EXPECT_TRUE(ContainerShown());
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(panel->_loadingSprite->IsPlaying());
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(Shown(slot)) << slot;
        EXPECT_EQ(Url(slot), "android://g" + std::to_string(slot + 1));
        const Engine::Sprite* sprite = panel->_gameIconsArray[slot]->sprite();
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->texture, nullptr);
        EXPECT_EQ(sprite->size(), (Engine::Vector2{8, 6}));
        EXPECT_EQ(sprite->pivot, (Engine::Vector2{0.5f, 0.5f}));
    }
    // Titles are localized.
    EXPECT_EQ(panel->_playOurGamesText->text(), "#TRY_MORE_GAMES");
    EXPECT_EQ(panel->_gameDownloadTexts[0]->text(), "#DOWNLOAD");
    EXPECT_TRUE(panel->_dynamic->activeSelf());

    // Slot 1 is the second one, so the link opened must be that of g2: each button keeps the
    // address of its own entry.
    ui.Click(panel->_gameIconsArray[1]->gameObject());
    run.Step();
    ASSERT_EQ(Engine::Browser::opened().size(), 1u);
    EXPECT_EQ(Engine::Browser::opened()[0], "android://g2");
}

// A list with nothing to offer still counts as loaded: the loading sprite goes away and the empty
// container stays.
TEST_F(OtherGamesTest, AListOfOnlyTheCurrentGameShowsTheContainerWithNoIcon) {
    backEnd.ServeFile(LIST_PATH, List({Entry("game-current", "icons/a.png")}), "application/json");
    Open();
    EXPECT_TRUE(ContainerShown());
    EXPECT_FALSE(LoadingShown());
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(Shown(slot));
    }
}

// The faults stand for an error status, a broken answer and a dropped connection, and each must
// lead to the same fallback. The served list names remote, so finding local in the slot shows that
// the copy was read.
TEST_F(OtherGamesTest, AFailedListFallsBackToTheBuildsCopy) {
    ServeIcons();
    for (Tests::LoopbackFault fault : {Tests::LoopbackFault::Status(500), Tests::LoopbackFault::Malformed(),
                                       Tests::LoopbackFault::Drop()}) {
        backEnd.ServeFile(LIST_PATH, List({Entry("remote", "icons/a.png")}), "application/json");
        backEnd.Fault(fault, LIST_PATH, -1);  // every try, so a transport retry meets it too
        Open(List({Entry("local", "icons/b.png")}));
        EXPECT_TRUE(Shown(0));
        EXPECT_EQ(Url(0), "android://local") << static_cast<int>(fault.kind);
        backEnd.ClearFaults();
        // Open is called again in the next round and loads a new screen, so this round's panel and
        // manager must be gone first.
        Engine::DestroyImmediate(panel->gameObject());
        Engine::DestroyImmediate(manager->gameObject());
    }
}

// Slots are not closed up: g2 loses its icon and its slot is hidden, while g3 stays in slot 2.
TEST_F(OtherGamesTest, AFailedIconIsHiddenAndTheOthersShow) {
    ServeIcons();
    backEnd.ServeFile(
        LIST_PATH,
        List({Entry("g1", "icons/a.png"), Entry("g2", "icons/missing.png"), Entry("g3", "icons/c.png")}),
        "application/json");
    Open();
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
}

TEST_F(OtherGamesTest, WithoutInternetOrWhenAskedTheBuildsCopyIsReadDirectly) {
    ServeIcons();
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    Open(List({Entry("g1", "icons/a.png")}));
    Engine::DestroyImmediate(panel->gameObject());
    Engine::DestroyImmediate(manager->gameObject());
    Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Open(List({Entry("g1", "icons/a.png")}), true);
    // Covers both openings, the one without a network and the one told to use the copy. Icons may
    // still be requested; only the list may not.
    for (const auto& request : backEnd.Requests()) {
        EXPECT_NE(request.path, LIST_PATH);
    }
    EXPECT_TRUE(Shown(0));
}

// Loading does end, as Open itself checks, but with no list to show the panel keeps its loading
// sprite and leaves an error in the log.
TEST_F(OtherGamesTest, AnUnreadableCopyLeavesTheLoadingShown) {
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    Open("not json");
    EXPECT_FALSE(ContainerShown());
    EXPECT_TRUE(LoadingShown());
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "OtherGames: the build's list of games cannot be read"));
}

TEST_F(OtherGamesTest, TheFirstLaunchOpensThePlatformInsteadOfTheList) {
    // Takes back the mark made in SetUp. The panel writes it again while starting, so a later
    // start would go on to the list.
    Engine::Preferences::DeleteKey(OtherGames::FIRST_LAUNCH);
    Open();
    EXPECT_EQ(Engine::Preferences::GetInt(OtherGames::FIRST_LAUNCH), 1);
    EXPECT_EQ(settings->Value.action, LaunchAction::EnterZuv);
    ASSERT_NE(panel->_loadingBackground->sprite(), nullptr);
    EXPECT_EQ(panel->_loadingBackground->sprite()->name, "OtherGamesApiBackground");
    EXPECT_TRUE(panel->_loadingBackground->gameObject()->activeSelf());
    EXPECT_EQ(backEnd.RequestCount(), 0u);
}

TEST_F(OtherGamesTest, AutomaticEntryOrAnOpenPlatformLeavesTheListAlone) {
    settings->Value.EnterZuvAutomatically = true;
    Open();
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    // With automatic entry on, the panel shows no list and does not ask for the platform itself
    // either: the action stays None, unlike on a first launch.
    EXPECT_EQ(settings->Value.action, LaunchAction::None);
    Engine::DestroyImmediate(panel->gameObject());
    Engine::DestroyImmediate(manager->gameObject());

    settings->Value.EnterZuvAutomatically = false;
    LoadScreen();
    manager->zuvIsOpen = true;
    // Built by hand because the open flag has to be set between loading the screen and the panel's
    // start, and Open does both in one go.
    panel =
        Engine::Instantiate(MakeOtherGamesTemplate("{}"), canvas->transform())->GetComponent<OtherGames>();
    run.Step();
    EXPECT_TRUE(panel->_loadingBackground->gameObject()->activeSelf());
    EXPECT_EQ(backEnd.RequestCount(), 0u);
}

TEST_F(OtherGamesTest, SignInHidesThePanelAndLeavingThePlatformRefreshesIt) {
    // An empty list needs no icons, so every request counted below is one for the list.
    backEnd.ServeFile(LIST_PATH, List({}), "application/json");
    Open();
    EXPECT_EQ(backEnd.RequestCount(), 1u);
    EventsManager::UserLogged();
    EXPECT_FALSE(panel->_canvas->enabled());
    EventsManager::UserLoggedOut();
    EXPECT_TRUE(panel->_canvas->enabled());

    EventsManager::UserLogged();
    // Leaving the platform does two things that signing out does not do together: it shows the
    // canvas again and also loads the list anew, which makes the second request.
    ZuvEvents::ZuvExit();
    EXPECT_TRUE(panel->_canvas->enabled());
    EXPECT_TRUE(Tests::StepUntilIo(run, [&] { return backEnd.RequestCount() == 2u && !panel->IsLoading(); }));

    panel->gameObject()->SetActive(false);  // a hidden panel no longer listens
    ZuvEvents::ZuvExit();
    run.Step();
    EXPECT_EQ(backEnd.RequestCount(), 2u);
}

TEST(OtherGamesEnvironment, BetaAndDevelopmentShareOneFolderAndTheOthersAnother) {
    EXPECT_EQ(OtherGames::EnvironmentFolder(ENVIRONMENT::BETA), "beta");
    EXPECT_EQ(OtherGames::EnvironmentFolder(ENVIRONMENT::DEVELOPMENT), "beta");
    // SAND_BOX reads the production folder, so a change to the list there reaches sandbox builds
    // as well.
    EXPECT_EQ(OtherGames::EnvironmentFolder(ENVIRONMENT::SAND_BOX), "production");
    EXPECT_EQ(OtherGames::EnvironmentFolder(ENVIRONMENT::PRODUCTION), "production");
}
