// "Rules and rewards" on the loopback back end: the reward rows grouped by amount, the screen's
// texts, the fee road by currency, the location rules, the turn and its start, and the errors.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/GeolocationGPS.h"
#include "Code/Core/PlayerData.h"
#include "Code/Lobby/Play/EventRulesPanel.h"
#include "Code/Lobby/Rules/RulesAndRewardsItem.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/LocationService.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Tournaments/TournamentsFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

namespace {

// These two paths are tied to the ids "t-1" and "turn-5" that the tests pass to Record and
// RouteTurn. Change one and the other has to follow, or the request lookups find nothing.
constexpr const char* TURN_PATH = "/v1/game/tourns/t-1/turn";
constexpr const char* START_PATH = "/v1/player/tourns/t-1/turns/turn-5/start";

// Builds a reward for one position. With the defaults it is plain money without a picture, which
// the list leaves out when the amount is 0.
Reward RewardAt(int position, float amount, const char* type = "R", const char* img = "") {
    Reward reward;
    reward.position = position;
    reward.amount = amount;
    reward.type = type;
    reward.img = img;
    return reward;
}

// Opens the rules view for a tournament record and presses play. A test then follows the road
// through the fee check, the location check, the turn request and the start request, by way of the
// back end's log, the open popup and the play button's state.
class RulesAndRewardsViewTest : public Tests::TournamentsOnLoopback {
protected:
    // Location and platform overrides are shared by the whole process, so both are undone before
    // the base fixture shuts down.
    void TearDown() override {
        Engine::LocationService::SetForTests(std::nullopt);
        Engine::Device::SetPlatformForTests(std::nullopt);
        TournamentsOnLoopback::TearDown();
    }
    // Sets real money, practice money and stars in that order. The view's fee check compares the
    // fee with the balance of its currency.
    void Funds(float real, float fake, float stars) {
        PlayerBalance balance;
        balance.real = real;
        balance.fake = fake;
        balance.stars = stars;
        data->SetPlayerBalance(balance, PlayerData(), false);
    }
    // The player has deposited; the device answers the location at once.
    void Depositor() {
        // The deposit flag stays on the player until someone clears it, so a test that loops over
        // cases has to reset it for each round.
        data->GetPlayerData().depositDone = true;
        Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::IPhonePlayer);
        Engine::LocationService::SetForTests(Engine::LocationScript::At(40.4f, -3.7f));
    }
    // Play is locked while a request is under way and released when the road ends in a popup, so
    // this tells whether the view is busy.
    bool Interactable(RulesAndRewardsView* view) const { return view->playButton->interactable(); }

    // Held by the fixture so that the mode lives as long as the view showing it; each new round
    // replaces it.
    std::shared_ptr<TournamentBaseMode> mode;
};

// From and to are the texts handed to the row, so they are strings. The position is used just to
// tell whether a medal is due.
struct RowsCase {
    const char* name;
    std::vector<Reward> rewards;
    // (position, from, to) of each row shown, top first.
    std::vector<std::tuple<int, std::string, std::string>> rows;
};

}  // namespace

// Neighbours with the same amount share a row: 100, 50, 50, 50, 0 gives rows 1 to 1 and 2 to 4,
// and the last 0 is dropped for want of a picture. Amounts of 100, 50, 100 stay three rows, since
// the equal ones don't touch. Specials both have amount 0, yet each keeps its own row.
TEST_F(RulesAndRewardsViewTest, RewardRowsGroupConsecutiveEqualAmountsAndSpecialsStandAlone) {
    const std::vector<RowsCase> cases = {
        {"a run of 50s, a 0 without image",
         {RewardAt(1, 100), RewardAt(2, 50), RewardAt(3, 50), RewardAt(4, 50), RewardAt(5, 0)},
         {{1, "1", "1"}, {2, "2", "4"}}},
        {"two specials in a row",
         {RewardAt(1, 0, "S", "car.png"), RewardAt(2, 0, "s", "bike.png")},
         {{1, "1", "1"}, {2, "2", "2"}}},
        {"a ladder", {RewardAt(1, 50), RewardAt(2, 20), RewardAt(3, 20)}, {{1, "1", "1"}, {2, "2", "3"}}},
        {"equal amounts apart",
         {RewardAt(1, 100), RewardAt(2, 50), RewardAt(3, 100)},
         {{1, "1", "1"}, {2, "2", "2"}, {3, "3", "3"}}},
        {"a 0 with an image is shown", {RewardAt(1, 0, "R", "medal.png")}, {{1, "1", "1"}}},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = Record("t-1", Fee("R", 1, "EUR"));
        record->rewards = c.rewards;
        mode = Mode(record);
        RulesAndRewardsView* view = OpenRules(mode);
        ASSERT_NE(view, nullptr);
        const std::vector<RulesAndRewardsItem*> rows = view->RewardRows();
        ASSERT_EQ(rows.size(), c.rows.size());
        const float spacing = view->verticalLayoutGroup->spacing();
        // Positions go down from zero. With a spacing of 10 and rows 80 high, the rows sit at -10
        // and -100 and y ends at -190, so the list must be 190 high, with a gap above the first
        // row and below the last.
        float y = -spacing;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& [position, from, to] = c.rows[i];
            EXPECT_EQ(rows[i]->From(), from);
            EXPECT_EQ(rows[i]->To(), to);
            // Medals go by the first position of the row, so a group from 2 to 4 still shows one.
            EXPECT_EQ(rows[i]->_positionImage->gameObject()->activeSelf(), position <= 3);
            auto* rect = dynamic_cast<Engine::RectTransform*>(rows[i]->transform());
            // Placed one under the other from the top of the list.
            EXPECT_FLOAT_EQ(rect->anchoredPosition().y, y);
            y -= rect->sizeDelta().y + spacing;
        }
        EXPECT_FLOAT_EQ(view->contentRewardsSV->sizeDelta().y, -y);
    }
}

TEST_F(RulesAndRewardsViewTest, TheScreenShowsTitlePlayersEntryAndTheHeaderOfItsKind) {
    auto record = Record("t-1", Fee("R", 2, "EUR"));
    // A limit of 0 means no limit, and the infinity sign stands in its place.
    record->maxPlayers = 0;
    mode = Mode(record);
    RulesAndRewardsView* view = OpenRules(mode);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_headerTitle->text(), "#RULES_AND_REWARDS_HEADER");
    EXPECT_EQ(view->_playText->text(), "#PLAY");
    EXPECT_EQ(view->_rulesText->text(), "#TOURNAMENT_RULES_TEXT");
    EXPECT_EQ(view->titleTournament->text(), "SUNDAY CUP");
    const std::string infinite = AppTextStyles::GetEmoji("infinite", 100, false);
    EXPECT_EQ(view->m_players->text(),
              "#PLAYERS: " + AppTextStyles::GetEmoji("players", 100, false) + infinite);
    EXPECT_EQ(view->_entryTitle->text(), "#PLAY_ITEM_ENTRY: ");
    EXPECT_FALSE(view->_entryValue->text().empty());

    // The event keeps the player limit that Record gives it, so a number is expected here, along
    // with the header for events.
    record = Record("e-1", Fee("R", 0, "EUR"));
    record->type = TournamentModeData::TOURNAMENT_TYPE_EVENT;
    mode = Mode(record);
    view = OpenRules(mode);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_headerTitle->text(), "#RULES_AND_REWARDS_HEADER_EVENT");
    EXPECT_NE(view->m_players->text().find("50"), std::string::npos);
}

// Both values are tried so that the play buttons are seen to follow the flag, and not just to be
// missing.
TEST_F(RulesAndRewardsViewTest, ABlockedCellShowsPlayNeitherOnTheViewNorOnTheRulesPanel) {
    for (bool blocked : {true, false}) {
        SCOPED_TRACE(blocked);
        auto record = Record("t-1", Fee("R", 0, "EUR"));
        record->blocked = blocked;
        record->rules = {{"en", "Play fair"}};
        mode = Mode(record);
        RulesAndRewardsView* view = OpenRules(mode);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->playButton->gameObject()->activeSelf(), !blocked);
        // The panel has its own play button, which must agree with the one on the view; opening it
        // through the rules button checks that wiring too.
        view->rulesButton->onClick.Invoke();
        EventRulesPanel* panel = view->_eventRulesPanel.Get();
        ASSERT_TRUE(panel->gameObject()->activeSelf());
        EXPECT_EQ(panel->_rulesText->text(), "Play fair");
        EXPECT_EQ(panel->_playButton->gameObject()->activeSelf(), !blocked);
        // Closed again so that the next round opens the panel itself and does not find it already
        // active.
        panel->Close();
    }
}

TEST_F(RulesAndRewardsViewTest, TheRulesPanelsPlayRunsTheSameTurnRoad) {
    RouteTurn("t-1", "turn-5", "tok-77");
    mode = Mode(Record("t-1", Fee("R", 0, "EUR")));
    RulesAndRewardsView* view = OpenRules(mode);
    ASSERT_NE(view, nullptr);
    view->OnClickRulesButton();
    view->_eventRulesPanel->_playButton->onClick.Invoke();
    // Pressing play on the panel locks the view's own button, which shows that both buttons lead
    // into the same road.
    EXPECT_FALSE(Interactable(view));
    ASSERT_TRUE(StepUntil([&] { return starts == 1; }));
}

// One press must give one turn request and one start request, in that order, and then a game set
// up with the turn's id and token.
TEST_F(RulesAndRewardsViewTest, TheTurnIsAskedForThenStartedThenTheGameIsSeededFromTheTurnsToken) {
    RouteTurn("t-1", "turn-5", "tok-77");
    mode = Mode(Record("t-1", Fee("F", 0, "GG")));
    RulesAndRewardsView* view = OpenRules(mode);
    ASSERT_NE(view, nullptr);
    // The lock is checked right after the click, before any frame runs, because a second press in
    // that gap would ask for another turn.
    view->playButton->onClick.Invoke();
    EXPECT_FALSE(Interactable(view));
    ASSERT_TRUE(StepUntil([&] { return starts == 1; }));
    const std::vector<Tests::LoopbackRequest> turns = RequestsTo(TURN_PATH);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].method, "POST");
    EXPECT_EQ(turns[0].body, "{}");
    const std::vector<Tests::LoopbackRequest> begins = RequestsTo(START_PATH);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].method, "POST");
    // rfind from position 0 succeeds just when the body begins with this text. The date itself
    // changes with each run, so it is not compared.
    EXPECT_EQ(begins[0].body.rfind(R"({"date":")", 0), 0u) << begins[0].body;
    // The start goes out only once the turn is granted.
    const std::vector<Tests::LoopbackRequest> all = backEnd.Requests();
    std::vector<std::string> order;
    for (const Tests::LoopbackRequest& r : all)
        if (r.path == TURN_PATH || r.path == START_PATH) order.push_back(r.path);
    // The log is filtered to the two paths first, so other requests the lobby makes in between
    // don't disturb the comparison.
    EXPECT_EQ(order, (std::vector<std::string>{TURN_PATH, START_PATH}));
    // The game plays the turn's tournament, seeded from the turn's token.
    auto* playing = dynamic_cast<TournamentModeData*>(data->PlayData());
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->id, "t-1");
    EXPECT_EQ(playing->token, "tok-77");
    EXPECT_EQ(playing->tokenDate, "20240601080000000");
    EXPECT_EQ(data->tournamentId, "t-1");
    EXPECT_EQ(data->turnId, "turn-5");
    // The fee is in GG, the practice currency, so the practice mode is expected; real money leads
    // to REAL.
    EXPECT_EQ(data->gameMode, DataManager::GameMode::GG);
    // Every loading request made on the way has been matched by a release, so no loading screen is
    // left over the lobby.
    EXPECT_EQ(loading.Requests(), 0);
}

struct FeeCase {
    const char* name;
    Fee fee;
    bool deposited;
    const char* type;
    // What the road does first: "" straight to the turn, or the popup it opens.
    const char* popup;
    // Whether the device's location service is started during the round.
    bool locates;
    bool asksTurn;
    // Compared just in the cases that get as far as asking for the turn.
    DataManager::GameMode mode;
};

// The location is asked for when three things hold: the player has deposited, the mode is a
// tournament and the fee is not practice money. A missing balance or a guest's real money fee
// stops at a popup before any request goes out.
TEST_F(RulesAndRewardsViewTest, TheFeeRoadChecksByCurrencyAndLocatesOnlyADepositorsNonPracticeTournament) {
    const std::vector<FeeCase> cases = {
        {"free real money, depositor", Fee("R", 0, "EUR"), true, "tournament", "", true, true,
         DataManager::GameMode::REAL},
        {"free practice money, depositor", Fee("F", 0, "GG"), true, "tournament", "", false, true,
         DataManager::GameMode::GG},
        {"practice money in small letters", Fee("F", 0, "gg"), true, "tournament", "", false, true,
         DataManager::GameMode::GG},
        {"free stars, depositor", Fee("ST", 0, "ST"), true, "tournament", "", true, true,
         DataManager::GameMode::REAL},
        {"paid stars, enough of them", Fee("ST", 5, "ST"), false, "tournament", "", false, true,
         DataManager::GameMode::REAL},
        {"real money, a guest: the register question", Fee("R", 1, "EUR"), false, "tournament", "Confirm",
         false, false, DataManager::GameMode::ST},
        {"an event of a depositor", Fee("R", 0, "EUR"), true, "event", "", false, true,
         DataManager::GameMode::REAL},
        {"practice money short", Fee("F", 500, "GG"), false, "tournament", "Watch Ad", false, false,
         DataManager::GameMode::REAL},
    };
    for (const FeeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Past the guard against the same request within a second.
        run.RunFor(1.5);
        backEnd.ClearRequests();
        // Enough for the 5 stars of the paid case, and too little for the 500 of practice money,
        // which must lead to the popup.
        Funds(10, 100, 10);
        // Starts from a mode that none of the turn cases expects, so a match with REAL or GG
        // proves that the road has set it.
        data->gameMode = DataManager::GameMode::ST;
        data->GetPlayerData().depositDone = false;
        if (c.deposited) Depositor();
        // The counter keeps running through the rounds, so each round compares it with its own
        // starting value.
        const int located = Engine::LocationService::StartCount();
        auto record = Record("t-1", c.fee);
        record->type = c.type;
        mode = Mode(record);
        RulesAndRewardsView* view = OpenRules(mode);
        ASSERT_NE(view, nullptr);
        view->OnClickButton();
        if (c.asksTurn) {
            // The turn is not granted here (no route): the game never starts and the lobby stays.
            ASSERT_TRUE(StepTimedUntil([&] { return !RequestsTo(TURN_PATH).empty(); }));
            EXPECT_EQ(data->gameMode, c.mode);
            // The refused turn ends in an alert, and the button must be free again by then so that
            // the player can retry.
            ASSERT_TRUE(StepUntil([&] { return OpenPopupName() == PopupTypes::ALERT; }));
            EXPECT_TRUE(Interactable(view));
            pops->ForceClose(false);
        } else {
            // Nothing is expected to happen here, so a fixed number of frames gives a wrong
            // request the chance to show up.
            run.Steps(10);
            EXPECT_EQ(OpenPopupName(), c.popup);
            EXPECT_TRUE(Interactable(view));
            EXPECT_TRUE(RequestsTo(TURN_PATH).empty());
            pops->ForceClose(false);
        }
        EXPECT_EQ(Engine::LocationService::StartCount() > located, c.locates);
        // A later guest case must not find the phone and location of an earlier depositor.
        Engine::LocationService::SetForTests(std::nullopt);
        Engine::Device::SetPlatformForTests(std::nullopt);
    }
    EXPECT_EQ(starts, 0);
}

TEST_F(RulesAndRewardsViewTest, AVideoFeeOpensSeeVideosWithItsAmountAndGoesOnOnlyWhenTheyAreSeen) {
    RouteTurn("t-1", "turn-5", "tok-77");
    // Empty balances show that a video fee is paid by watching and not from the player's funds.
    Funds(0, 0, 0);
    mode = Mode(Record("t-1", Fee("VID", 3, "VID")));
    RulesAndRewardsView* view = OpenRules(mode);
    ASSERT_NE(view, nullptr);
    view->OnClickButton();
    auto* videos = dynamic_cast<SeeVideosPopUp*>(pops->Current());
    ASSERT_NE(videos, nullptr);
    // The fee's amount is the number of videos to see, here 3.
    EXPECT_EQ(videos->Total(), 3);
    // With the popup still open the road has to wait, so several frames pass without a turn
    // request.
    run.Steps(10);
    EXPECT_TRUE(RequestsTo(TURN_PATH).empty());
    ASSERT_TRUE(static_cast<bool>(videos->_callback));
    // The last video seen.
    videos->_callback();
    ASSERT_TRUE(StepUntil([&] { return starts == 1; }));
    EXPECT_EQ(RequestsTo(TURN_PATH).size(), 1u);
    EXPECT_EQ(data->gameMode, DataManager::GameMode::REAL);
}

TEST_F(RulesAndRewardsViewTest, ARefusedDeviceLocationOfADepositorClosesTheView) {
    RouteTurn("t-1", "turn-5", "tok-77");
    data->GetPlayerData().depositDone = true;
    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::IPhonePlayer);
    // The player has deposited and the fee is free real money, so the road does ask for the
    // location, and this script has the device refuse it.
    Engine::LocationService::SetForTests(Engine::LocationScript::Denied());
    GeolocationGPS* gps = manager->geoLocalization();
    ASSERT_NE(gps, nullptr);
    mode = Mode(Record("t-1", Fee("R", 0, "EUR")));
    RulesAndRewardsView* view = OpenRules(mode);
    ASSERT_NE(view, nullptr);
    view->OnClickButton();
    // The refusal appears as a popup of the location service's own, so the wait looks there and
    // not at the lobby's popups.
    ASSERT_TRUE(StepTimedUntil([&] { return gps->shownPopup().has_value(); }));
    gps->GoBack();
    run.Steps(5);
    EXPECT_NE(views->CurrentType(), ViewTypes::RULES_AND_REWARDS);
    // Besides closing the view, the way back has to lead to the play page, and no turn may have
    // been asked for.
    EXPECT_EQ(pages.back(), RulesAndRewardsView::PLAY_PAGE);
    EXPECT_TRUE(RequestsTo(TURN_PATH).empty());
    EXPECT_EQ(starts, 0);
}

// Without a granularity the turn follows at once. With one, the stored location is enough if it
// came from the IP address and has the asked level: "country" passes with ES, "city" fails because
// the city is empty. A stored location that came from the device is measured again, even though
// its country matches.
TEST_F(RulesAndRewardsViewTest, AnEventsGranularityDecidesBetweenTheStoredLocationAndTheDevice) {
    struct Case {
        const char* name;
        const char* granularity;
        bool byIp;
        const char* country;
        bool deviceLocated;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"no granularity: the turn at once", "", true, "ES", false, nullptr},
        {"an IP location with the country", "country", true, "ES", false,
         "GranularityValidation(m_tournamentModeData.geo.granularity) True"},
        {"an IP location without the city", "city", true, "ES", true,
         "GranularityValidation(m_tournamentModeData.geo.granularity) False"},
        {"a device location already", "country", false, "ES", true,
         "GranularityValidation(m_tournamentModeData.geo.granularity) True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.RunFor(1.5);
        // Made anew in each round, so a line logged by an earlier case can't satisfy this one.
        Engine::Testing::LogCapture log;
        RouteTurn("e-1", "turn-5", "tok-77");
        Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::IPhonePlayer);
        Engine::LocationService::SetForTests(Engine::LocationScript::At(40.4f, -3.7f));
        ConfigAppData* config = data->AppConfig();
        ASSERT_NE(config, nullptr);
        config->geo.country = c.country;
        // The city stays empty in all the cases; that is what makes the "city" granularity fail
        // while "country" passes.
        config->geo.city.clear();
        config->geo.IsGeolocationByIp = c.byIp;
        const int located = Engine::LocationService::StartCount();
        auto record = Record("e-1", Fee("R", 0, "EUR"));
        record->type = TournamentModeData::TOURNAMENT_TYPE_EVENT;
        record->geo.granularity = c.granularity;
        mode = Mode(record);
        RulesAndRewardsView* view = OpenRules(mode);
        ASSERT_NE(view, nullptr);
        view->OnClickButton();
        run.Steps(3);
        // A start is waited for, since it may take some frames. Its absence can't be waited for,
        // so a few more frames run and the counter must not have moved.
        if (c.deviceLocated) {
            ASSERT_TRUE(StepTimedUntil([&] { return Engine::LocationService::StartCount() > located; }));
        } else {
            run.Steps(10);
            EXPECT_EQ(Engine::LocationService::StartCount(), located);
        }
        // Null sets no expectation about the log; the case without a granularity uses it.
        if (c.logged) {
            EXPECT_TRUE(log.Has(Engine::LogType::Log, c.logged));
        }
        // A round may end with its request still under way, so the loading screen is taken down
        // before the next one.
        UIEvents::Trigger_HideLoading(true);
        Engine::LocationService::SetForTests(std::nullopt);
        Engine::Device::SetPlatformForTests(std::nullopt);
    }
}

TEST_F(RulesAndRewardsViewTest, ARestrictedLocationErrorReloadsThePlayDataOnTheWayBack) {
    // The code in the body, not the 403 alone, marks the refusal as one of location; the next test
    // sends the same status with another code.
    backEnd.RouteJson("POST", TURN_PATH, 403, R"({"code":"location_not_allowed"})");
    mode = Mode(Record("t-1", Fee("R", 0, "EUR")));
    RulesAndRewardsView* view = OpenRules(mode);
    ASSERT_NE(view, nullptr);
    view->OnClickButton();
    ASSERT_TRUE(StepUntil([&] { return OpenPopupName() == PopupTypes::ALERT; }));
    Tests::TestPopup* alert = CurrentTestPopup();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Text(0), "#ERROR");
    EXPECT_EQ(alert->Text(1), "#LOCATION_RESTRICTED");
    EXPECT_TRUE(Interactable(view));
    // The view remembers the refusal in this flag. The reload does not come with the alert but
    // later, when the player goes back.
    EXPECT_TRUE(view->m_isErrorFromRestrictedGeoEvent);
    EXPECT_EQ(loading.Requests(), 0);
    pops->ForceClose(false);
    view->GoBack();
    EXPECT_NE(views->CurrentType(), ViewTypes::RULES_AND_REWARDS);
    EXPECT_EQ(pages.back(), RulesAndRewardsView::PLAY_PAGE);
    // The list of active tournaments is fetched again, as the one on the play page was loaded
    // before the refusal.
    EXPECT_TRUE(StepUntil([&] { return !RequestsTo("/v1/game/tourns/actives").empty(); }));
    EXPECT_EQ(starts, 0);
}

// The counterpart of the restricted location: the same alert and the same way back, but the flag
// stays down and nothing is reloaded.
TEST_F(RulesAndRewardsViewTest, AnotherErrorLeavesThePlayDataAsTheyAre) {
    backEnd.RouteJson("POST", TURN_PATH, 403, R"({"code":"something_else"})");
    mode = Mode(Record("t-1", Fee("R", 0, "EUR")));
    RulesAndRewardsView* view = OpenRules(mode);
    ASSERT_NE(view, nullptr);
    view->OnClickButton();
    ASSERT_TRUE(StepUntil([&] { return OpenPopupName() == PopupTypes::ALERT; }));
    EXPECT_FALSE(view->m_isErrorFromRestrictedGeoEvent);
    EXPECT_TRUE(Interactable(view));
    pops->ForceClose(false);
    view->GoBack();
    EXPECT_NE(views->CurrentType(), ViewTypes::RULES_AND_REWARDS);
    // The reload, if there were one, would start on the way back, so it gets 20 frames to appear
    // before the log is checked.
    run.Steps(20);
    EXPECT_TRUE(RequestsTo("/v1/game/tourns/actives").empty());
}
