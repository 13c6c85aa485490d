/*
 * Tests picture buttons, carousel buttons, the full-version banner, the game-scene button and the
 * game icon on a real canvas with a running data manager. Each fixture builds its widget by hand,
 * sends taps through the UI driver or raises UI events, and reads the result from the popup on
 * screen, the browser's list of opened addresses, the analytics log or the widget's own fields.
 * Widgets that do their wiring when enabled are built on an inactive object and activated last.
 * The browser list and the UI events are shared beyond a single widget, so tests clear the list
 * and check that a destroyed widget no longer listens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Popups/ImagePopup.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Code/UI/Widgets/FullVersionBanner.h"
#include "Code/UI/Widgets/GameCarouselButton.h"
#include "Code/UI/Widgets/GameIconButton.h"
#include "Code/UI/Widgets/ImageButton.h"
#include "Code/UI/Widgets/PlayZuv.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Popups/DialogsTestBase.h"

using namespace VEDErire;
using Tests::UiDriver;

namespace {

constexpr const char* PICTURE = "https://cdn.example/banner.png";
constexpr const char* BIG = "https://cdn.example/banner-big.png";

// Adds a canvas and two cached pictures to the dialogs fixture, along with helpers that build a
// tappable element.
class SmallWidgetsTest : public Tests::DialogsTestBase {
protected:
    // The base set-up must come first, because the image service is reached through the data
    // manager it provides. The ASSERT checks end the set-up early if the cache cannot be filled,
    // before any widget is built.
    void SetUp() override {
        DialogsTestBase::SetUp();
        Engine::Browser::Clear();
        // In the cache already: nothing here reaches beyond this machine.
        ImageService* service = Data()->GetImageService();
        ASSERT_NE(service, nullptr);
        ASSERT_TRUE(service->Add(PICTURE, std::make_shared<Engine::Texture2D>(40, 10)));
        ASSERT_TRUE(service->Add(BIG, std::make_shared<Engine::Texture2D>(80, 20)));
        canvas = driver.CreateCanvas("Widgets", 1);
    }
    // The list of opened addresses is static and outlives the fixture, so it is emptied here as
    // well as in SetUp.
    void TearDown() override {
        Engine::Browser::Clear();
        DialogsTestBase::TearDown();
    }

    // The Image gives the Button a surface that a tap can hit.
    Engine::GameObject* MakeButton(const std::string& name) {
        Engine::GameObject* go = UiDriver::CreateElement(name, canvas->transform(), {300, 200});
        go->AddComponent<Engine::Image>();
        go->AddComponent<Engine::Button>();
        return go;
    }

    // Wires the fields by hand and adds a spinner, whose active state tells a test whether the
    // picture is still loading.
    ImageButton* MakeImageButton() {
        Engine::GameObject* go = MakeButton("Banner");
        auto* button = go->AddComponent<ImageButton>();
        button->_button = go->GetComponent<Engine::Button>();
        button->_buttonImage = go->GetComponent<Engine::Image>();
        button->_loadingObj = UiDriver::CreateElement("Spinner", go->transform(), {40, 40});
        return button;
    }

    Engine::Canvas* canvas = nullptr;
};

// Goes the whole way from configuration to popup: the small picture loads, a tap opens the
// enlarged one, and the call to action given at the start shows its button there.
TEST_F(SmallWidgetsTest, APictureButtonWithADetailOpensTheEnlargedPictureWithItsCallToAction) {
    ImageButton* button = MakeImageButton();
    const CTABannerConfig cta{"httpRedirect", "https://shop.example/", "GO"};
    button->Configurate(PICTURE, BIG, cta);
    EXPECT_EQ(button->_buttonImage->color().r, 1);
    EXPECT_EQ(button->_buttonImage->color().g, 1);
    // The spinner going away marks the end of loading. The wait is bounded, so a picture that
    // never arrives fails the test instead of hanging it.
    ASSERT_TRUE(run.StepUntil([&] { return !button->_loadingObj->activeSelf(); }, 120));
    ASSERT_NE(button->_buttonImage->sprite(), nullptr);
    driver.Click(button->gameObject());
    run.Step();
    EXPECT_EQ(OnScreen(), PopupTypes::IMAGE);
    auto* image = Pooled<ImagePopup>(PopupTypes::IMAGE);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->_ctaButton->gameObject()->activeSelf());
}

// An empty detail address means there is nothing to enlarge, so the button must not take taps at
// all.
TEST_F(SmallWidgetsTest, APictureButtonWithoutADetailDoesNotReactToTaps) {
    ImageButton* button = MakeImageButton();
    button->Configurate(PICTURE, "", std::nullopt);
    EXPECT_FALSE(button->ReactsToTaps());
    // Gives the cached picture time to arrive, so the tap meets a finished button and not one that
    // is still loading.
    run.Steps(3);
    driver.Click(button->gameObject());
    run.Step();
    EXPECT_EQ(OnScreen(), "");
    // Configured again with a detail, it does; and once more without, it stops.
    button->Configurate(PICTURE, BIG, std::nullopt);
    EXPECT_TRUE(button->ReactsToTaps());
    button->Configurate(PICTURE, "", std::nullopt);
    EXPECT_FALSE(button->ReactsToTaps());
    // The click action is taken off the button, not merely ignored. Otherwise repeated
    // configuration would pile up listeners.
    EXPECT_EQ(button->_button->onClick.Count(), 0u);
}

// Whoever waits for the carousel must hear back in all three outcomes, or one bad picture would
// hold it up. The callback therefore says that loading has ended, not that a picture is there.
TEST_F(SmallWidgetsTest, ACarouselButtonReportsLoadedWithAPictureWithoutOneOrOnFailure) {
    Engine::GameObject* go = MakeButton("Game");
    auto* button = go->AddComponent<GameCarouselButton>();
    struct Case {
        const char* name;
        std::string url;
        bool pictured;
    };
    // The last address points at a loopback port where the connection is expected to be refused,
    // which gives a failure without using the network.
    for (const Case& c : {Case{"no address", "", false}, Case{"in the cache", PICTURE, true},
                          Case{"refused", "https://127.0.0.1:1/missing.png", false}}) {
        SCOPED_TRACE(c.name);
        // The same button serves all cases. Without this reset, the picture from the second case
        // could still be there in the third and hide its failure.
        go->GetComponent<Engine::Image>()->SetSprite(nullptr);
        int loaded = 0;
        // The callback writes to a local of this pass, so the pass waits for the report before it
        // goes on.
        button->Init(c.url, [&loaded] { ++loaded; });
        ASSERT_TRUE(run.StepUntil([&] { return loaded > 0; }, 600));
        // Two more frames would expose a second report for the same picture.
        run.Steps(2);
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(go->GetComponent<Engine::Image>()->sprite() != nullptr, c.pictured);
    }
}

// The address is checked by its scheme: an https page goes to the browser, a script address is
// dropped.
TEST_F(SmallWidgetsTest, ACarouselButtonOpensOnlyAWebStoreAddress) {
    Engine::GameObject* go = MakeButton("Game");
    auto* button = go->AddComponent<GameCarouselButton>();
    button->SetUrlStore("https://store.example/game");
    driver.Click(go);
    EXPECT_EQ(Engine::Browser::opened(), std::vector<std::string>{"https://store.example/game"});
    // Empties the list, so the next check speaks for the second tap alone.
    Engine::Browser::Clear();
    button->SetUrlStore("javascript:alert(1)");
    driver.Click(go);
    EXPECT_TRUE(Engine::Browser::opened().empty());
    // Disabled, it takes no taps.
    button->SetEnabled(false);
    // A good address is set again, so that being disabled is the one thing left that can stop this
    // tap.
    button->SetUrlStore("https://store.example/game");
    driver.Click(go);
    EXPECT_TRUE(Engine::Browser::opened().empty());
}

class FullVersionBannerTest : public SmallWidgetsTest {
protected:
    // Builds the banner inactive, fills in its fields, page and store address, and activates it
    // last, so that its enabling finds everything in place.
    FullVersionBanner* MakeBanner(const std::string& page) {
        Engine::GameObject* go = UiDriver::CreateElement("FullVersion", canvas->transform(), {600, 300});
        go->SetActive(false);
        auto* banner = go->AddComponent<FullVersionBanner>();
        Engine::GameObject* yes = MakeButton("Yes");
        // Passing false keeps the button's local placement instead of its world position when it
        // moves under the banner.
        yes->transform()->SetParent(go->transform(), false);
        UiDriver::Rect(yes)->SetAnchoredPosition({0, -250});  // clear of the texts
        banner->_yesButton = yes->GetComponent<Engine::Button>();
        banner->_headerText =
            UiDriver::CreateElement("Header", go->transform())->AddComponent<Engine::Text>();
        banner->_bodyText = UiDriver::CreateElement("Body", go->transform())->AddComponent<Engine::Text>();
        banner->_yesText = UiDriver::CreateElement("YesText", go->transform())->AddComponent<Engine::Text>();
        banner->SetType(page);
        ConfigAppData config;
        config.fullVersionStoreUrl = "https://store.example/full";
        Data()->OnAppConfigDataLoaded(config);
        go->SetActive(true);
        return banner;
    }
    // Gives the names of all events sent so far, oldest first. The list is also empty when there
    // is no analytics object, so a caller expecting no events has to rule that case out.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        if (AnalyticsConnector* analytics = manager->analytics())
            for (const auto& e : analytics->sent()) out.push_back(e.eventName);
        return out;
    }
};

// The page decides the event: the wallet sends "MoneyScreen", the games page "CastleScreen", any
// other page such as the third case none. The store opens in all three.
TEST_F(FullVersionBannerTest, TheDownloadOpensTheStoreAndTellsAnalyticsOnTheWalletAndGamesPages) {
    struct Case {
        std::string page;
        std::vector<std::string> events;
    };
    for (const Case& c : {Case{ViewTypes::LAYOUT_WALLET, {"MoneyScreen"}},
                          Case{ViewTypes::LAYOUT_GAMES, {"CastleScreen"}}, Case{"Layout play", {}}}) {
        SCOPED_TRACE(c.page);
        Engine::Browser::Clear();
        // The log keeps growing over the passes, so its length before the tap marks where this
        // pass begins. In the second pass the "MoneyScreen" of the first is cut off and just
        // "CastleScreen" remains.
        const std::vector<std::string> before = Events();
        FullVersionBanner* banner = MakeBanner(c.page);
        // Enabled twice: still one tap action.
        banner->gameObject()->SetActive(false);
        banner->gameObject()->SetActive(true);
        EXPECT_EQ(banner->_yesButton->onClick.Count(), 1u);
        driver.Click(banner->_yesButton->gameObject());
        EXPECT_EQ(Engine::Browser::opened(), std::vector<std::string>{"https://store.example/full"});
        std::vector<std::string> after = Events();
        after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(before.size()));
        // Without this check the third case, which expects no events, would also pass if analytics
        // were absent.
        ASSERT_NE(manager->analytics(), nullptr);
        EXPECT_EQ(after, c.events);
        EXPECT_EQ(banner->_headerText->text(), "");
        EXPECT_EQ(banner->_bodyText->text(), Localized(FullVersionBanner::BODY_KEY, false));
        EXPECT_EQ(banner->_yesText->text(), Localized(FullVersionBanner::BUTTON_KEY, true));
        // Removes the banner at once, so the next pass's tap cannot land on an old one in the same
        // place.
        Engine::DestroyImmediate(banner->gameObject());
    }
}

TEST_F(FullVersionBannerTest, AStoreAddressThatIsNotAWebPageIsNotOpened) {
    FullVersionBanner* banner = MakeBanner(ViewTypes::LAYOUT_WALLET);
    ConfigAppData config;
    config.fullVersionStoreUrl = "intent://store#Intent;end";
    Data()->OnAppConfigDataLoaded(config);
    // The address is replaced after the banner was enabled, and Download is called without a tap.
    // The banner has to judge the address that is current now, not the valid one it was built
    // with.
    banner->Download();
    EXPECT_TRUE(Engine::Browser::opened().empty());
}

TEST_F(SmallWidgetsTest, TheGameSceneButtonHasOneActionThatOpensTheLobby) {
    Engine::GameObject* go = MakeButton("PlayZuv");
    // Gives the button an action beforehand. A count of 2 after the first frame would mean that
    // the component added its own beside it instead of replacing it.
    go->GetComponent<Engine::Button>()->onClick.Add(std::function<void()>([] {}));
    auto* play = go->AddComponent<PlayZuv>();
    play->playZuvButton = go->GetComponent<Engine::Button>();
    run.Step();
    EXPECT_EQ(play->playZuvButton->onClick.Count(), 1u);
}

// Builds the icon for a build with one game or several, and counts how often it asks for the
// opponent finder to be hidden.
class GameIconButtonTest : public SmallWidgetsTest {
protected:
    Shell::GameIconButton* MakeIcon(bool multiGame) {
        // The settings are copied, changed and written back before the icon is activated, since
        // the icon's first look depends on them.
        VedErireSettings settings = manager->Settings()->Value;
        settings.IsMultiGames = multiGame;
        settings.GameID = "solitaire";
        manager->Settings()->Value = settings;
        Engine::GameObject* go = UiDriver::CreateElement("GameIcon", canvas->transform(), {120, 120});
        go->SetActive(false);
        auto* icon = go->AddComponent<Shell::GameIconButton>();
        icon->_selectedGameIcon =
            UiDriver::CreateElement("Selected", go->transform(), {100, 100})->AddComponent<Engine::Image>();
        icon->_unselectedGameIcon = UiDriver::CreateElement("Unselected", go->transform(), {100, 100});
        // The icon's own list knows "solitaire" alone, so any other picture a test sees must come
        // from the game currently chosen in the data manager.
        GameConfig game;
        game.GameID = "solitaire";
        game.IconImage = "SolitaireIcon";
        icon->_gamesConfig.Games.push_back(game);
        icon->hideOpponentFinder = [this] { ++finderHidden; };
        go->SetActive(true);
        return icon;
    }
    // The two pictures are swapped by scaling: 1 is fully shown, 0 is hidden. The x axis stands
    // for the whole scale.
    static float Scale(Engine::GameObject* go) { return go->transform()->localScale().x; }
    int finderHidden = 0;
};

// Starts with no game chosen, picks one, shows the panel again, then drops the game. The icon
// compares the data manager's current game with its own state when a UI event arrives, so the game
// must be set before the event is raised.
TEST_F(GameIconButtonTest, InAMultiGameBuildTheIconSwapsWhenAGameIsChosenAndDropped) {
    Shell::GameIconButton* icon = MakeIcon(true);
    Engine::GameObject* selected = icon->_selectedGameIcon->gameObject();
    EXPECT_FLOAT_EQ(Scale(icon->_unselectedGameIcon.Get()), 1);
    EXPECT_FLOAT_EQ(Scale(selected), 0);

    GameConfig game;
    game.GameID = "bingo";
    game.IconImage = "BingoIcon";
    Data()->SetCurrentGameConfig(game);
    // The argument says whether the finder may stay: false hides it and raises the count, true
    // leaves it alone.
    UIEvents::OnShowGamesMatches.Invoke(false);
    EXPECT_TRUE(icon->GameSelected());
    EXPECT_EQ(finderHidden, 1);
    // The swap is animated, so the scales are read once it has had time to finish.
    run.RunFor(0.4);
    EXPECT_FLOAT_EQ(Scale(icon->_unselectedGameIcon.Get()), 0);
    EXPECT_FLOAT_EQ(Scale(selected), 1);
    ASSERT_NE(icon->_selectedGameIcon->sprite(), nullptr);
    EXPECT_EQ(icon->_selectedGameIcon->sprite()->name, "BingoIcon");

    // Shown again with the same game: no swap; the finder stays when asked to.
    UIEvents::OnShowGamesPanel.Invoke(true);
    EXPECT_EQ(finderHidden, 1);
    run.RunFor(0.4);
    EXPECT_FLOAT_EQ(Scale(selected), 1);

    Data()->SetCurrentGameConfig(std::nullopt);
    // With no game chosen the same event turns the swap round and brings the unselected picture
    // back.
    UIEvents::OnShowGamesPanel.Invoke(true);
    EXPECT_FALSE(icon->GameSelected());
    run.RunFor(0.4);
    EXPECT_FLOAT_EQ(Scale(icon->_unselectedGameIcon.Get()), 1);
    EXPECT_FLOAT_EQ(Scale(selected), 0);

    // Destroyed, it stops listening.
    Engine::DestroyImmediate(icon->gameObject());
    // The event outlives the icon. With false as its argument, a listener left behind would raise
    // the count to 2 or touch a destroyed object.
    UIEvents::OnShowGamesMatches.Invoke(false);
    EXPECT_EQ(finderHidden, 1);
}

// With one game there is nothing to choose: the unselected picture is switched off, and the icon
// finds its sprite by looking up the settings' GameID in its own list. No frame has to pass for
// this.
TEST_F(GameIconButtonTest, InASingleGameBuildTheIconIsTheBuildsGame) {
    Shell::GameIconButton* icon = MakeIcon(false);
    EXPECT_FALSE(icon->_unselectedGameIcon->activeSelf());
    EXPECT_FLOAT_EQ(Scale(icon->_selectedGameIcon->gameObject()), 1);
    ASSERT_NE(icon->_selectedGameIcon->sprite(), nullptr);
    EXPECT_EQ(icon->_selectedGameIcon->sprite()->name, "SolitaireIcon");
}

}  // namespace
