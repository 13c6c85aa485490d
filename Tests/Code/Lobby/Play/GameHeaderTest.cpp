// The game header: its logo, its shortcut buttons by build and data, what each button opens, and
// the battle-cups button on the loopback back end.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Lobby/Play/BattleCupsButton.h"
#include "Code/Lobby/Play/GameHeader.h"
#include "Code/UI/Animations/SineAnimations.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Code/UI/Core/TestScreens.h"

using namespace VEDErire;
using Tests::LoopbackFault;

namespace {

// The title image is the name a logo is found by, and the scene is the text expected on that
// logo's label.
GameConfig Titled(const std::string& id, const std::string& scene, const std::string& title) {
    GameConfig game;
    game.GameID = id;
    game.Scene = scene;
    game.TitleImage = title;
    return game;
}

// Reads the button's own active flag, not that of its parents, so the answer stays meaningful
// while the whole header is disabled. An empty reference counts as not shown.
bool Shown(const Engine::Ref<Engine::Button>& button) {
    return button && button->gameObject()->activeSelf();
}

GameHeader* MakeHeader(Engine::Transform* parent) {
    return Engine::Instantiate(GameHeader::PlaceholderTemplate(), parent)->GetComponent<GameHeader>();
}

// Runs the header in an entered lobby with test popups and a two-game configuration. Tests make
// their own header after storing the data they need, because some of them look at what the header
// shows straight after it is made.
class GameHeaderTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Tests::LobbyScreens screens;
        screens.popups = {PopupTypes::WALLET, PopupTypes::OFFER_ROULETTE, PopupTypes::DEPOSIT_PLAN,
                          PopupTypes::BATTLE_CUPS};
        ASSERT_NE(Enter(screens), nullptr);
        // The configuration has to be in place before a test makes a header, since the logos and
        // their labels are expected to come from these two games.
        manager->_gamesConfig = std::make_shared<GamesConfig>();
        manager->_gamesConfig->Games = {Titled("g-1", "Solitaire", "SolitaireTitle"),
                                        Titled("g-2", "Bingo", "BingoTitle")};
        Engine::GameObject* root = Engine::GameObject::CreateUI("Canvas");
        root->AddComponent<Engine::Canvas>();
        canvas = root->transform();
    }
    // Returns the names of the active direct children of the logos button, in child order.
    // Comparing the whole list with a single name therefore also proves that the other logos are
    // hidden.
    std::vector<std::string> LogosShown(GameHeader* header) const {
        std::vector<std::string> shown;
        Engine::Transform* logos = header->_logosInfoButton->transform();
        for (int i = 0; i < logos->childCount(); ++i)
            if (logos->GetChild(i)->gameObject()->activeSelf())
                shown.push_back(logos->GetChild(i)->gameObject()->name());
        return shown;
    }
    // Passes false to both setters, so the data is stored and the redraw is left to the test,
    // which raises the notice itself or makes a new header. One default payment entry is enough
    // for the wallet to count as having an offer.
    void GivePlayer(bool offerBullet, bool missionsBullet, bool walletOffer) {
        PlayerData player;
        player.missions.showOfferBullet = offerBullet;
        player.missions.showMissionsBullet = missionsBullet;
        Data()->SetPlayerData(player, false);
        WalletData wallet;
        if (walletOffer) wallet.offers.push_back(WalletData::Payments{});
        Data()->SetWalletData(wallet, false);
    }

    Engine::Transform* canvas = nullptr;
};

TEST_F(GameHeaderTest, TheTitleShowsOnlyTheLogoNamedLikeItsSprite) {
    GameHeader* header = MakeHeader(canvas);
    EXPECT_TRUE(LogosShown(header).empty());
    const Engine::Sprite bingo = Engine::Sprite::Create("BingoTitle", {8, 8});
    header->SetTitle(&bingo);
    EXPECT_EQ(LogosShown(header), (std::vector<std::string>{"BingoTitle"}));
    header->SetTitle(std::string("SolitaireTitle"));
    EXPECT_EQ(LogosShown(header), (std::vector<std::string>{"SolitaireTitle"}));
    // A sprite that matches no logo, and no sprite at all, show none.
    const Engine::Sprite stranger = Engine::Sprite::Create("PoolTitle", {8, 8});
    header->SetTitle(&stranger);
    EXPECT_TRUE(LogosShown(header).empty());
    // A logo is shown again first, so that the empty sprite in the next call has something to
    // hide.
    header->SetTitle(&bingo);
    // SetTitle also takes a string, so the cast states that the sprite overload is meant.
    header->SetTitle(static_cast<const Engine::Sprite*>(nullptr));
    EXPECT_TRUE(LogosShown(header).empty());
    // Each logo is labelled with its game's name.
    Engine::Transform* logo = header->_logosInfoButton->transform()->Find("BingoTitle/Label");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->GetComponent<Engine::Text>()->text(), "Bingo");
}

TEST_F(GameHeaderTest, TheShortcutButtonsFollowTheBuildTheMissionsAndTheWallet) {
    struct Case {
        const char* name;
        BUILD_TYPE build;
        bool player, offerBullet, missionsBullet, walletOffer;
        bool offer, missions, luckyDeposit;
    };
    // The rows vary one condition at a time from "both bullets". The offer button needs player
    // data, its bullet, a wallet offer and a build with payments; the missions button needs player
    // data and its bullet; the lucky deposit depends on the build alone. With NoPayments, for
    // instance, missions stay while the other two go.
    const Case cases[] = {
        {"no player data", BUILD_TYPE::Full, false, true, true, true, false, false, true},
        {"both bullets", BUILD_TYPE::Full, true, true, true, true, true, true, true},
        {"no wallet offer", BUILD_TYPE::Full, true, true, true, false, false, true, true},
        {"no offer bullet", BUILD_TYPE::Full, true, false, true, true, false, true, true},
        {"no missions bullet", BUILD_TYPE::Full, true, true, false, true, true, false, true},
        {"no payments", BUILD_TYPE::NoPayments, true, true, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->Settings()->Value.BuildType = c.build;
        // Player data stays once stored, so the row without it has to come first. Its bullet and
        // wallet values are unused, because GivePlayer is skipped for it. The assertion catches a
        // reordering of the table.
        if (!c.player) {
            ASSERT_FALSE(Data()->HasPlayerData());
        }
        if (c.player) GivePlayer(c.offerBullet, c.missionsBullet, c.walletOffer);
        GameHeader* header = MakeHeader(canvas);
        EXPECT_EQ(Shown(header->_offerMissionButton), c.offer);
        EXPECT_EQ(Shown(header->_weeklyMissionButton), c.missions);
        EXPECT_EQ(Shown(header->_luckyDepositButton), c.luckyDeposit);
        // The cups wait for their data.
        EXPECT_FALSE(Shown(header->_battleCupsButton));
        // Each case gets a fresh header. The step after Destroy lets the old one go before the
        // next is made on the same canvas.
        Engine::Destroy(header->gameObject());
        run.Step();
    }
}

TEST_F(GameHeaderTest, LoadedPlayerAndWalletDataRedrawTheButtonsWhileEnabled) {
    GameHeader* header = MakeHeader(canvas);
    EXPECT_FALSE(Shown(header->_offerMissionButton));
    GivePlayer(true, true, true);
    // GivePlayer stored the data silently, so this notice is what makes the existing header
    // redraw.
    EventsManager::PlayerDataLoaded();
    EXPECT_TRUE(Shown(header->_offerMissionButton));
    EXPECT_TRUE(Shown(header->_weeklyMissionButton));
    WalletData empty;
    // With true as its second argument the setter also announces the change. The empty wallet
    // takes away the offer button at once, without a new header.
    Data()->SetWalletData(empty, true);
    EXPECT_FALSE(Shown(header->_offerMissionButton));
    // A disabled header hears nothing.
    header->gameObject()->SetActive(false);
    Data()->SetWalletData(Data()->GetWalletData(), false);
    WalletData offers;
    offers.offers.push_back(WalletData::Payments{});
    Data()->SetWalletData(offers, true);
    // The wallet has an offer again and the change was announced, so a listening header would have
    // switched the button on. Shown reads only the button's own flag, so the disabled parent is
    // not what makes this false.
    EXPECT_FALSE(Shown(header->_offerMissionButton));
    // Missions shown on request.
    header->gameObject()->SetActive(true);
    header->_weeklyMissionButton->gameObject()->SetActive(false);
    // The button was switched off by hand just before, so its return comes from this call and not
    // from an earlier redraw.
    header->EnableWeeklyMissionButton();
    EXPECT_TRUE(Shown(header->_weeklyMissionButton));
}

TEST_F(GameHeaderTest, TheButtonsOpenTheirScreens) {
    GivePlayer(true, true, true);
    PopupOffers popupOffers;
    // The type strings mark the two offers, so that the checks below can tell which offer reached
    // which popup.
    popupOffers.offers.depositRoulette.type = "roulette-1";
    popupOffers.offers.depositPlan.type = "plan-1";
    Data()->SetOffersData(popupOffers);
    GameHeader* header = MakeHeader(canvas);
    int backs = 0;
    header->SetActions([&] { ++backs; }, [] {});
    header->_backButton->onClick.Invoke();
    EXPECT_EQ(backs, 1);

    std::vector<int> pages, shownItems;
    // Both handlers hold references to vectors local to this test, so they are kept in variables
    // and removed after the click. Left registered, they would write to destroyed vectors if the
    // events were raised later.
    auto go = UIEvents::OnGoLayout.Add([&](int page) { pages.push_back(page); });
    auto item = UIEvents::OnLayoutItemShown.Add([&](int page) { shownItems.push_back(page); });
    header->_weeklyMissionButton->onClick.Invoke();
    UIEvents::OnGoLayout.Remove(go);
    UIEvents::OnLayoutItemShown.Remove(item);
    // Showing all the interface first reopens the marked page; page 1 comes last.
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back(), 1);
    EXPECT_EQ(shownItems, (std::vector<int>{1}));

    header->_offerMissionButton->onClick.Invoke();
    Tests::TestPopup* wallet = Tests::PopupNamed(ui, PopupTypes::WALLET);
    ASSERT_EQ(wallet->args.size(), 1u);
    // The pointer form of any_cast gives null when the type differs, which fails the expectation
    // instead of throwing.
    EXPECT_NE(std::any_cast<WalletData::Payments>(&wallet->args[0]), nullptr);

    header->_luckyDepositButton->onClick.Invoke();
    // These popups are looked at after a few frames, unlike the wallet, whose arguments are
    // checked directly after the click.
    run.Steps(3);
    Tests::TestPopup* roulette = Tests::PopupNamed(ui, PopupTypes::OFFER_ROULETTE);
    ASSERT_EQ(roulette->args.size(), 1u);
    ASSERT_NE(std::any_cast<RouletteOffer>(&roulette->args[0]), nullptr);
    EXPECT_EQ(std::any_cast<RouletteOffer>(roulette->args[0]).type, "roulette-1");
    // Opening the popup also marks the offer as displayed in the stored data, not just in the copy
    // handed to the popup. The deposit plan below follows the same rule.
    EXPECT_TRUE(Data()->GetOffersData().offers.depositRoulette.displayed);

    header->_supperOfferButton->onClick.Invoke();
    run.Steps(3);
    Tests::TestPopup* plan = Tests::PopupNamed(ui, PopupTypes::DEPOSIT_PLAN);
    ASSERT_EQ(plan->args.size(), 1u);
    EXPECT_EQ(std::any_cast<DepositPlanOffer>(plan->args[0]).type, "plan-1");
    EXPECT_TRUE(Data()->GetOffersData().offers.depositPlan.displayed);

    // The cups button stays hidden until its data has come, and this test has none, so it is
    // switched on by hand.
    header->_battleCupsButton->gameObject()->SetActive(true);
    header->_battleCupsButton->onClick.Invoke();
    run.Steps(3);
    Tests::TestPopup* cups = Tests::PopupNamed(ui, PopupTypes::BATTLE_CUPS);
    ASSERT_EQ(cups->args.size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(cups->args[0]));
}

TEST_F(GameHeaderTest, TheCupNoticesDriveTheAnimationsOnlyWhileEnabled) {
    GameHeader* header = MakeHeader(canvas);
    // The header gets one frame before its tilt animation is looked at.
    run.Step();
    Dispatcher* dispatcher = manager->GetDispatcher();
    EXPECT_TRUE(header->_battleCupTiltAnimation->IsAnimating());
    // Completing one cup stops the tilt, and completing all cups starts it again, so the two
    // notices have to be sent in this order to see both changes.
    dispatcher->Invoke("completeCupAnimation");
    EXPECT_FALSE(header->_battleCupTiltAnimation->IsAnimating());
    dispatcher->Invoke("completeAllCupsAnimation");
    EXPECT_TRUE(header->_battleCupTiltAnimation->IsAnimating());
    header->gameObject()->SetActive(false);
    // Disabling has to drop the listener of every notice named here and of the button update
    // below; any left behind would still change a header that is not on screen.
    for (const char* notice : {"completeCupAnimation", "completeAllCupsAnimation",
                               "finishedUpdateLevelAnimation", "showGameHeaderButtonsAnimation"})
        EXPECT_EQ(dispatcher->ListenerCount(notice), 0u) << notice;
    EXPECT_EQ(dispatcher->ListenerCount("updateBattleCupButton"), 0u);
    dispatcher->Invoke("completeCupAnimation");
    // The same notice stopped the tilt while the header was enabled. Here the state left by the
    // previous notice stays, because nobody is listening.
    EXPECT_TRUE(header->_battleCupTiltAnimation->IsAnimating());
}

// ---------------------------------------------------------------- battle cups on the loopback back end

constexpr const char* KEY_ID = "AKIDHEADER";
constexpr const char* SECRET = "header-secret";
constexpr const char* TOKEN = "header-token";

// Runs a header against the loopback back end, so the cups travel through real requests and
// replies. Tests choose the reply for the cups route, ask through the header's title and then read
// the header and its cups button manager.
class GameHeaderBattleCupsTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs(KEY_ID, SECRET, TOKEN);
        // The back end expects requests under /v1/ to be signed with the same three values the
        // fixture signed in with.
        backEnd.ExpectSignature("/v1/*", {KEY_ID, SECRET, TOKEN});
        Engine::GameObject* root = Engine::GameObject::CreateUI("Canvas");
        root->AddComponent<Engine::Canvas>();
        header = MakeHeader(root->transform());
        cups = header->battleCupsButtonManager();
    }
    // Asks through the title, as the play tab does, and waits for the answer.
    void AskAndWait() {
        // The count is taken before asking, so an earlier request cannot pass for the new one.
        // With one request already recorded, the wait ends only once there are two and nothing is
        // loading any more.
        const std::size_t before = RequestsTo("/v1/battle-cups").size();
        header->SetTitle(std::string());
        ASSERT_TRUE(StepUntil(
            [&] { return RequestsTo("/v1/battle-cups").size() > before && loading.Requests() == 0; }));
        // Two further frames let the result reach the buttons after the loading has ended.
        run.Steps(2);
    }

    GameHeader* header = nullptr;
    BattleCupsButton* cups = nullptr;
};

TEST_F(GameHeaderBattleCupsTest, TheCupsAreAskedOnlyOnceThePlayerIsSignedIn) {
    ASSERT_NE(cups, nullptr);
    data->logged = false;
    backEnd.RouteJson("GET", "/v1/battle-cups", 200, R"({"showBattleCupButton":true,"timeLeft":60000})");
    header->SetTitle(std::string());
    // Thirty frames pass without a request, so the header is waiting for the sign-in and not
    // merely slow.
    run.Steps(30);
    EXPECT_TRUE(RequestsTo("/v1/battle-cups").empty());
    data->logged = true;
    // No second SetTitle is made: the question asked before the sign-in goes out by itself once
    // the player is logged in.
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo("/v1/battle-cups").empty(); }));
    EXPECT_NE(RequestsTo("/v1/battle-cups")[0].query.find("showFullRanking=false&forceShowPopup=false"),
              std::string::npos);
    // The request is recorded before its reply has been handled, so the button needs a wait of its
    // own.
    ASSERT_TRUE(StepUntil([&] { return Shown(header->_battleCupsButton); }));
}

TEST_F(GameHeaderBattleCupsTest, NoRecordOrAHiddenButtonHideTheCupsAndAnActiveCupShowsRankAndTime) {
    data->logged = true;
    struct Case {
        const char* name;
        std::optional<LoopbackFault> fault;
        const char* body;
        bool shown;
    };
    // The two faults leave no record at all, while a hidden button still leaves one, which is why
    // visibility and record are checked apart. The waiting cup must stay last, since the checks
    // after the loop read the state it leaves.
    const Case cases[] = {
        {"malformed reply", LoopbackFault::Malformed(), "", false},
        {"server error", LoopbackFault::Status(500), "", false},
        {"button hidden", std::nullopt,
         R"({"showBattleCupButton":false,"hasBattleCupActive":true,"timeLeft":5000})", false},
        {"waiting cup", std::nullopt,
         R"({"showBattleCupButton":true,"hasBattleCupActive":false,"timeLeft":7200000})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fault from the previous row would otherwise go on answering for this route and mask
        // the reply set below.
        backEnd.ClearFaults();
        if (c.fault)
            backEnd.Fault(*c.fault, "/v1/battle-cups");
        else
            backEnd.RouteJson("GET", "/v1/battle-cups", 200, c.body);
        // The button is switched on beforehand, so finding it hidden afterwards is the effect of
        // the answer and not of its initial state.
        header->_battleCupsButton->gameObject()->SetActive(true);
        AskAndWait();
        EXPECT_EQ(Shown(header->_battleCupsButton), c.shown);
        EXPECT_EQ(header->BattleCups().has_value(), c.fault == std::nullopt);
        run.RunFor(1.1);  // past the duplicate guard
    }
    // The waiting cup shows the time until the next one.
    EXPECT_TRUE(cups->IsInactiveGroupShown());
    EXPECT_FALSE(cups->IsActiveGroupShown());
    // The reply gives milliseconds: 7200000 is 120 minutes. Testing for more than 119 leaves a
    // minute for the time that has run since.
    EXPECT_GT(cups->_timeStartsValue->CurrentTimeSpan(), Chrono::TimeSpan(std::chrono::minutes(119)));

    backEnd.RouteJson("GET", "/v1/battle-cups", 200,
                      R"({"showBattleCupButton":true,"hasBattleCupActive":true,"timeLeft":90000,)"
                      R"("forcedShowInactivePopup":true,"currentPlayer":{"rank":7}})");
    AskAndWait();
    EXPECT_TRUE(Shown(header->_battleCupsButton));
    EXPECT_TRUE(cups->IsActiveGroupShown());
    EXPECT_FALSE(cups->IsInactiveGroupShown());
    EXPECT_EQ(cups->_currentRankValueText->text(), BattleCupsButton::RankText(7));
    // 90000 ms is 90 seconds. The value counts down while the frames run, so a range from 85 to 90
    // is accepted instead of an exact figure.
    const Chrono::TimeSpan left = cups->_timeValue->CurrentTimeSpan();
    EXPECT_LE(left, Chrono::TimeSpan(std::chrono::seconds(90)));
    EXPECT_GT(left, Chrono::TimeSpan(std::chrono::seconds(85)));
    // The inactive-popup flag is taken from the record while it is off.
    EXPECT_TRUE(data->ShowInactiveBattleCupsPopup);

    // The popup's update moves the rank and the time of the running cup.
    manager->GetDispatcher()->Invoke("updateBattleCupButton",
                                     BattleCupsUpdatedUserData{3, std::chrono::seconds(30)});
    EXPECT_EQ(cups->_currentRankValueText->text(), BattleCupsButton::RankText(3));
    // The old countdown was still above 85 seconds, so a value of at most 30 can only come from
    // the update.
    EXPECT_LE(cups->_timeValue->CurrentTimeSpan(), Chrono::TimeSpan(std::chrono::seconds(30)));
}

TEST_F(GameHeaderBattleCupsTest, TheEndOfTheCupAsksForTheCupsAgain) {
    data->logged = true;
    backEnd.RouteJson("GET", "/v1/battle-cups", 200,
                      R"({"showBattleCupButton":true,"hasBattleCupActive":true,"timeLeft":2000,)"
                      R"("currentPlayer":{"rank":1}})");
    AskAndWait();
    ASSERT_TRUE(cups->IsActiveGroupShown());
    ASSERT_EQ(RequestsTo("/v1/battle-cups").size(), 1u);
    // The cup has 2000 ms left, so 2.5 seconds carry it past its end. Nothing calls SetTitle
    // again; the second request comes from the countdown running out.
    run.RunFor(2.5);
    ASSERT_TRUE(StepUntil([&] { return RequestsTo("/v1/battle-cups").size() == 2u; }));
    // Further frames after the end must not ask again: a request sent on every frame past zero
    // would raise the count above two here.
    run.Steps(10);
    EXPECT_EQ(RequestsTo("/v1/battle-cups").size(), 2u);
}

}  // namespace
