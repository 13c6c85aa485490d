// "Tournament result" on the loopback back end: the standings and prizes by place in the list,
// the player's prize, the header, the countdown, play again and its retry, the copied id, the
// in-game error and the way back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Native/LocationService.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Tournaments/TournamentsFixture.h"
#include "Tests/Support/FakeClipboard.h"

using namespace VEDErire;

namespace {

// These paths are compared whole with the recorded request paths, so the tournament path does not
// also match the players or turn path that begins with it.
constexpr const char* PLAYERS_PATH = "/v1/game/tourns/t-1/players";
constexpr const char* TOURNAMENT_PATH = "/v1/game/tourns/t-1";
constexpr const char* TURN_PATH = "/v1/game/tourns/t-1/turn";

// Four players in the server's order; the first two share the first position.
constexpr const char* SCORES =
    R"({"items":[{"playerId":"p-1","tournId":"t-1","nickname":"Ana","score":900,"position":1,"country":"FR"},)"
    R"({"playerId":"p-2","tournId":"t-1","nickname":"Bob","score":900,"position":1},)"
    R"({"playerId":"me","tournId":"t-1","nickname":"Mia","score":512.5,"position":3},)"
    R"({"playerId":"p-4","tournId":"t-1","nickname":"Dan","score":100,"position":4}]})";

// Builds the tournament's answer. "extra" is pasted just before the closing brace, so it must
// start with its own comma, as in ,"live":true. An empty "rewards" selects the default list below,
// so a tournament without prizes has to be asked for with "[]".
std::string TournamentJson(const std::string& extra = "", const std::string& feeType = "R",
                           const std::string& rewards = "") {
    // Three rewards against the four players of SCORES: the fourth place has none, which is how
    // the "not rewarded" row comes about.
    const std::string list = rewards.empty()
                                 ? R"([{"type":"R","amount":100,"currency":"EUR","position":1},)"
                                   R"({"type":"F","amount":50,"currency":"GG","position":2},)"
                                   R"({"type":"S","amount":0,"position":3,"img":"car","imgUrl":"car.png",)"
                                   R"("title":[{"lang":"en","name":"A car"}]}])"
                                 : rewards;
    // The title gives only the "en" name, and the end lies far in the future, so a test that wants
    // a finished tournament passes its own end date through the view's arguments.
    return R"({"id":"t-1","type":"tournament","title":[{"lang":"en","name":"Sunday cup"}],)"
           R"("date":"2024-06-01T08:00:00.000Z","end":"2999-01-01T00:00:00.000Z","maxPlayers":0,)"
           R"("fee":{"type":")" +
           feeType + R"(","amount":10,"currency":"GG"},"rewards":)" + list + extra + "}";
}

class TournamentResultViewTest : public Tests::TournamentsOnLoopback {
protected:
    // The clock source is static and would outlive the test that set it, so it is cleared here for
    // every test, before the base fixture is taken down.
    void TearDown() override {
        Engine::DateTime::SetUtcNowSource({});
        TournamentsOnLoopback::TearDown();
    }

    // The seven arguments: after a turn (from the game) or from the my-games tab with an end date.
    static std::vector<std::any> Args(std::shared_ptr<TournamentModeData> record, bool fromGames = false,
                                      std::string end = "", bool errorInGame = false) {
        // In order: id, opened from the my-games tab, error in the game, scores given, the scores,
        // the record and the end date. With the fourth false the fifth stays empty and the view
        // asks the server for the players; tests that bring their own scores set the fourth to
        // true and put a TournamentScoreData in the fifth. The strings are built explicitly
        // because std::any would keep a bare literal as a const char*.
        return {std::string("t-1"), fromGames,         errorInGame,   false,
                std::any(),         std::move(record), std::move(end)};
    }
    static std::shared_ptr<TournamentModeData> Cell() { return Record("t-1", Fee("R", 10, "GG")); }

    // Opens the view and waits until its standings are drawn.
    TournamentResultView* Standings(const std::vector<std::any>& args) {
        // Opening returns while the view is still inactive, and its activation is the sign that
        // the standings are drawn. Null means either that it did not open or that the wait ran
        // out, so callers assert on it before use. A view that is meant to stay hidden has to be
        // opened with OpenResult instead.
        TournamentResultView* view = OpenResult(args);
        if (!view) return nullptr;
        const bool drawn = StepUntil([&] { return view->gameObject()->activeSelf(); });
        return drawn ? view : nullptr;
    }
};

}  // namespace

TEST_F(TournamentResultViewTest, TheStandingsComeFromThePlayersThenTheTournamentAndPrizesGoByPlaceInTheList) {
    backEnd.RouteJson("GET", PLAYERS_PATH, 200, SCORES);
    backEnd.RouteJson("GET", TOURNAMENT_PATH, 200, TournamentJson());
    TournamentResultView* view = OpenResult(Args(Cell()));
    ASSERT_NE(view, nullptr);
    // Hidden until the standings are drawn.
    EXPECT_FALSE(view->gameObject()->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return view->gameObject()->activeSelf(); }));
    // Other requests, such as the balance reload, may fall in between, so only the two paths whose
    // order matters are kept.
    std::vector<std::string> order;
    for (const Tests::LoopbackRequest& r : backEnd.Requests())
        if (r.path == PLAYERS_PATH || r.path == TOURNAMENT_PATH) order.push_back(r.method + " " + r.path);
    // Equality of the whole list also proves that each of the two was requested exactly once.
    EXPECT_EQ(order, (std::vector<std::string>{std::string("GET ") + PLAYERS_PATH,
                                               std::string("GET ") + TOURNAMENT_PATH}));

    const std::vector<TournamentResultItem>& items = view->tournamentResultItems;
    ASSERT_EQ(items.size(), 4u);
    // The expected list row: "position" is the server's ranking, while "type" and "reward" follow
    // from the row's index in the list.
    struct Row {
        const char* user;
        int position;
        const char* score;
        const char* type;
        const char* reward;
    };
    // The second player shares the first position and still gets the second reward.
    const Row rows[] = {{"p-1", 1, "900", "R", "100"},
                        {"p-2", 1, "900", "F", "50"},
                        {"me", 3, "512.5", "S", ""},
                        {"p-4", 4, "100", TournamentResultView::NOT_REWARD, "0"}};
    // The size was asserted above, so the index stays inside both arrays. Whole scores are written
    // without decimals and 512.5 keeps its fraction.
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].userId, rows[i].user);
        EXPECT_EQ(items[i].ranking_position, rows[i].position);
        EXPECT_EQ(items[i].score, rows[i].score);
        EXPECT_EQ(items[i].rewardType, rows[i].type);
        EXPECT_EQ(items[i].reward, rows[i].reward);
        EXPECT_TRUE(items[i].haveReplayOption);
        EXPECT_FALSE(items[i].comeFromGames);
    }
    // The third reward is an item, not an amount: its name comes from the reward's "en" title, and
    // its "imgUrl" and "img" go to separate fields.
    EXPECT_EQ(items[2].rewardName, "A car");
    EXPECT_EQ(items[2].rewardUrl, "car.png");
    EXPECT_EQ(items[2].rewardBitmap, "car");
    // The own row is picked by player id, not by rank: "me" is third in the list.
    ASSERT_NE(view->OwnItem(), nullptr);
    EXPECT_EQ(view->OwnItem()->userId, "me");
    EXPECT_EQ(view->tournamentResultScroll->DataCount(), 4);
    EXPECT_EQ(view->tournamentTitle_text->text(), "#POP_GAME_RESULT_HEADER_TEXT");
    EXPECT_TRUE(view->_playerInfoItem->gameObject()->activeSelf());
    // Nothing may still hold the loading blocker once the standings are visible.
    EXPECT_EQ(loading.Requests(), 0);
}

// The fee type decides whether the rows offer a replay: "F" turns it off in either letter case,
// while "R" and "ST" leave it on.
TEST_F(TournamentResultViewTest, ReplaysAreOfferedExceptInPracticeMoneyTournaments) {
    const std::pair<const char*, bool> cases[] = {{"R", true}, {"F", false}, {"f", false}, {"ST", true}};
    for (const auto& [feeType, replays] : cases) {
        SCOPED_TRACE(feeType);
        run.RunFor(1.5);
        // The same path is routed anew in each round, so every opening reads the fee type of its
        // own case.
        backEnd.RouteJson("GET", TOURNAMENT_PATH, 200, TournamentJson("", feeType));
        // One given score, that of the player, makes the list a single row at index 0.
        TournamentScoreData given;
        given.items.resize(1);
        given.items[0].playerId = "me";
        given.items[0].tournId = "t-1";
        // Second argument true: opened from my games, which the row must carry on as
        // comeFromGames. Fourth true: the scores come with the arguments.
        TournamentResultView* view =
            Standings({std::string("t-1"), true, false, true, given, Cell(), std::string()});
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->tournamentResultItems.size(), 1u);
        EXPECT_EQ(view->tournamentResultItems[0].haveReplayOption, replays);
        EXPECT_TRUE(view->tournamentResultItems[0].comeFromGames);
    }
    // Given scores: no players request.
    EXPECT_TRUE(RequestsTo(PLAYERS_PATH).empty());
}

TEST_F(TournamentResultViewTest, ThePlayersOwnPrizeIsWrittenByItsType) {
    // A null "text" or "gradient" means that the value is not checked in that case, not that it
    // must be empty.
    struct Case {
        const char* reward;
        const char* text;
        bool textShown;
        bool imageShown;
        const char* gradient;
    };
    // The cases below keep raw pointers into these gradient strings, so this must stay in scope
    // until the loop is done.
    auto colors = CellColorSetup::Shared();
    // Each type has its own form: "F" and "ST" put a sprite before the amount, "R" writes dollars
    // with two decimals (12.5 becomes $12.50), "B" appends BC, and "S" shows the image in place of
    // the text. An "R" prize of 0 shows neither.
    const std::vector<Case> cases = {
        {R"({"type":"F","amount":50,"position":1})", "<sprite name=\"gg\">50", true, false,
         colors->BlueGradient.c_str()},
        {R"({"type":"ST","amount":7,"position":1})", "<sprite name=\"star\">7", true, false,
         colors->PinkGradient.c_str()},
        {R"({"type":"R","amount":12.5,"position":1})", "$12.50", true, false, colors->GreenGradient.c_str()},
        {R"({"type":"B","amount":20,"position":1})", "20BC", true, false, nullptr},
        {R"({"type":"S","amount":0,"position":1,"imgUrl":"car.png"})", nullptr, false, true, nullptr},
        {R"({"type":"R","amount":0,"position":1})", nullptr, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        run.RunFor(1.5);
        // The reward is wrapped as a list of one, which matches the player's place as the only
        // row.
        backEnd.RouteJson("GET", TOURNAMENT_PATH, 200,
                          TournamentJson("", "R", std::string("[") + c.reward + "]"));
        TournamentScoreData given;
        given.items.resize(1);
        given.items[0].playerId = "me";
        given.items[0].tournId = "t-1";
        TournamentResultView* view =
            Standings({std::string("t-1"), false, false, true, given, Cell(), std::string()});
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->_reward->gameObject()->activeSelf(), c.textShown);
        EXPECT_EQ(view->_rewardimage->gameObject()->activeSelf(), c.imageShown);
        // The guard is needed: comparing a std::string with a null pointer is undefined behaviour.
        if (c.text) {
            EXPECT_EQ(view->_reward->text(), c.text);
        }
        if (c.gradient) {
            EXPECT_EQ(view->_reward->colorGradientPreset(), c.gradient);
        }
    }
    // No reward at the player's place: "not_reward" and "0", nothing shown.
    run.RunFor(1.5);
    // "[]" and not an empty string, which would bring back the default rewards.
    backEnd.RouteJson("GET", TOURNAMENT_PATH, 200, TournamentJson("", "R", "[]"));
    TournamentScoreData given;
    given.items.resize(1);
    given.items[0].playerId = "me";
    given.items[0].tournId = "t-1";
    TournamentResultView* view =
        Standings({std::string("t-1"), false, false, true, given, Cell(), std::string()});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->OwnItem()->rewardType, "not_reward");
    EXPECT_FALSE(view->_reward->gameObject()->activeSelf());
}

TEST_F(TournamentResultViewTest, TheHeaderShowsTitleDateFeeAndIdAndTheCountFallsBackToInfinite) {
    // With no players the view never becomes active, yet the header is filled from the passed
    // record as soon as the view opens, so it can be read without waiting.
    backEnd.RouteJson("GET", PLAYERS_PATH, 200, R"({"items":[]})");
    auto record = Cell();
    // Zero means no limit on players, and the infinite emoji takes the place of the number.
    record->maxPlayers = 0;
    record->fee = Fee("F", 1500, "GG");
    TournamentResultView* view = OpenResult(Args(record));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->titleValue, "SUNDAY CUP");
    // Day first: this is the first of June.
    EXPECT_EQ(view->dateValue, "01/06/2024");
    EXPECT_EQ(view->matchIDValue, "t-1");
    EXPECT_EQ(view->feeLocalized, "#BET");
    // The expected fee goes through the same converter as the view's, so the test does not fix the
    // short form of 1500 itself.
    EXPECT_EQ(view->feeValue, Converters::ConvertToKMB(1500.0, false));
    EXPECT_EQ(view->m_tournamentInfo->text(),
              "SUNDAY CUP - 01/06/2024 - #BET:" + view->feeValue + "\nID:t-1");
    EXPECT_EQ(view->m_titleInfo->text(), "SUNDAY CUP");
    EXPECT_EQ(view->m_playersInfo->text(), "#PLAYERS: " + AppTextStyles::GetEmoji("infinite", 100, false) +
                                               AppTextStyles::GetEmoji("players", 100, false));
    // The extra info can be filled again on an open view, and a real limit then replaces the
    // infinite emoji.
    record->maxPlayers = 64;
    view->PopulateExtraInfo(*record);
    EXPECT_EQ(view->m_playersInfo->text(), "#PLAYERS: 64" + AppTextStyles::GetEmoji("players", 100, false));
    // No standings: the view stays hidden and the blocker is released.
    run.Steps(30);
    // The request has to be seen first; the steps after it leave time for the empty answer to be
    // handled before the test checks that nothing followed.
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(PLAYERS_PATH).empty(); }));
    run.Steps(10);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    // The tournament is requested only after standings that have players, so an empty list ends
    // the loading here.
    EXPECT_TRUE(RequestsTo(TOURNAMENT_PATH).empty());
}

TEST_F(TournamentResultViewTest, TheCountdownTextShowsHoursMinutesAndSecondsUnderADayElseDays) {
    const std::string clock = AppTextStyles::GetEmoji("clock", 100, false) + " ";
    const int64_t second = Engine::DateTime::TICKS_PER_SECOND;
    // Hours are not padded, minutes and seconds are. The switch comes at exactly one day: one
    // second less still reads 23:59:59. Days are cut, not rounded, so 3 days and 5 hours read "3
    // days".
    const std::pair<int64_t, std::string> cases[] = {
        {(5 * 3600 + 3 * 60 + 9) * second, "5:03:09"},
        {59 * second, "0:00:59"},
        {(23 * 3600 + 59 * 60 + 59) * second, "23:59:59"},
        {Engine::DateTime::TICKS_PER_DAY, "1 days"},
        {3 * Engine::DateTime::TICKS_PER_DAY + 5 * 3600 * second, "3 days"},
    };
    for (const auto& [ticks, text] : cases)
        EXPECT_EQ(TournamentResultView::RemainingText(ticks, "days"), clock + text);
    EXPECT_EQ(TournamentResultView::DayMonthYear("2024-05-07T10:00:00Z"), "07/05/2024");
    // Text that does not parse gives an empty string, not an error.
    EXPECT_EQ(TournamentResultView::DayMonthYear("not a date"), "");
}

TEST_F(TournamentResultViewTest, TheCountdownTicksEachSecondAndEndsOnTheEndDate) {
    // Noon on 4 March 2030 UTC, in microseconds since the Unix epoch: milliseconds times 1000.
    const int64_t base = Engine::DateTime::FromParts(2030, 3, 4, 12, 0, 0, 0, Engine::DateTimeKind::Utc)
                             ->ToUnixMilliseconds() *
                         1000;
    const double started = Engine::Time::timeAsDouble();
    // The clock moves with engine time, so each step of the run also moves the countdown: 1.5
    // engine seconds later it returns base + 1,500,000. It has to be set before the view opens,
    // since the view reads it for its first text.
    Engine::DateTime::SetUtcNowSource([base, started] {
        return base + static_cast<int64_t>((Engine::Time::timeAsDouble() - started) * 1e6);
    });
    backEnd.RouteJson("GET", PLAYERS_PATH, 200, R"({"items":[]})");
    auto record = Cell();
    // The end is 3.5 seconds ahead. Remaining time is cut to whole seconds, so the first text is
    // 0:00:03, and the half second keeps it there even if opening uses up a few frames.
    record->end = "2030-03-04T12:00:03.500Z";
    TournamentResultView* view = OpenResult(Args(record));
    ASSERT_NE(view, nullptr);
    const std::string clock = AppTextStyles::GetEmoji("clock", 100, false) + " ";
    std::vector<std::string> shown;
    // Only changes are kept, so many frames with the same text give one entry and the list shows
    // each text in order. The loop has to run past the 3.5 seconds to reach the end date.
    for (int i = 0; i < 6 * 60; ++i) {
        const std::string text = view->m_timeInfo->text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        run.Step();
    }
    // The view shows the end in local time, so the expected date is converted the same way and the
    // test does not depend on the machine's time zone.
    auto localDate = [](const std::string& end) {
        return TournamentResultView::DayMonthYear(
            Engine::DateTime::ParseRoundTrip(end)->ToLocalTime().ToRoundTrip());
    };
    const std::string endDate = clock + localDate(record->end);
    EXPECT_EQ(shown, (std::vector<std::string>{clock + "0:00:03", clock + "0:00:02", clock + "0:00:01",
                                               clock + "0:00:00", endDate}));

    // An end already past shows its date at once.
    record->end = "2030-03-01T00:00:00.000Z";
    // Filling the info again replaces the finished countdown; 1 March lies before the faked 4
    // March, so one step is enough.
    view->PopulateExtraInfo(*record);
    run.Step();
    EXPECT_EQ(view->m_timeInfo->text(), clock + localDate(record->end));
}

TEST_F(TournamentResultViewTest, PlayAgainFollowsTheEndDateLiveCodeAndBlockedRules) {
    // "end" goes in as the view's argument, "extra" into the server's tournament and "blocked"
    // into the passed record; "shown" is the expected state of the button.
    struct Case {
        const char* name;
        std::string end;
        const char* extra;
        bool blocked;
        bool shown;
    };
    // The cases show which rule wins: a given end date hides the button even for a live
    // tournament, either "live" or a code is enough to show it, and "blocked" hides it despite a
    // code.
    const std::vector<Case> cases = {
        {"ended by the given date", "2020-01-01T00:00:00Z", R"(,"live":true)", false, false},
        {"open and live", "", R"(,"live":true)", false, true},
        {"open with a code", "", R"(,"code":"ABC")", false, true},
        {"open, blocked", "", R"(,"code":"ABC","blocked":true)", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.RunFor(1.5);
        backEnd.RouteJson("GET", PLAYERS_PATH, 200, SCORES);
        backEnd.RouteJson("GET", TOURNAMENT_PATH, 200, TournamentJson(c.extra));
        auto record = Cell();
        record->blocked = c.blocked;
        TournamentResultView* view = Standings(Args(record, true, c.end));
        ASSERT_NE(view, nullptr);
        // The balance reload decides last.
        StepUntil([&] { return !RequestsTo("/v1/player").empty(); });
        // The request being sent is not enough: these steps let its answer arrive and set the
        // button's final state.
        run.Steps(30);
        // The finished flag depends on whether an end date was passed, not on the end in the
        // server's tournament.
        EXPECT_EQ(view->tournamentFinished, !c.end.empty());
        EXPECT_EQ(view->PlayAgainShown(), c.shown);
        // Without this the next round's wait for the balance request would be met at once by this
        // round's.
        backEnd.ClearRequests();
    }
}

TEST_F(TournamentResultViewTest, AnOpenTournamentAfterAFinishedOneShowsPlayAgain) {
    backEnd.RouteJson("GET", PLAYERS_PATH, 200, SCORES);
    backEnd.RouteJson("GET", TOURNAMENT_PATH, 200, TournamentJson(R"(,"live":true)"));
    // Finishes the tournament through the end date although the server calls it live, so the flag
    // is set and the button hidden before the view is opened again.
    TournamentResultView* view = Standings(Args(Cell(), true, "2020-01-01T00:00:00Z"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->tournamentFinished);
    EXPECT_FALSE(view->PlayAgainShown());
    run.RunFor(1.5);
    // The pooled view again, for a tournament whose opener gives no end date.
    view = Standings(Args(Cell(), false, ""));
    ASSERT_NE(view, nullptr);
    // The flag must be set anew on each opening; left over from the first one, it would keep the
    // button hidden.
    EXPECT_FALSE(view->tournamentFinished);
    EXPECT_TRUE(view->PlayAgainShown());
}

TEST_F(TournamentResultViewTest, TheCopyButtonCopiesTheBareTournamentId) {
    Tests::FakeClipboard clipboard;
    backEnd.RouteJson("GET", PLAYERS_PATH, 200, SCORES);
    backEnd.RouteJson("GET", TOURNAMENT_PATH, 200, TournamentJson());
    TournamentResultView* view = Standings(Args(Cell()));
    ASSERT_NE(view, nullptr);
    view->copyMatchIDButton->onClick.Invoke();
    // The header writes "ID:t-1", but only the id itself is copied, and once.
    EXPECT_EQ(clipboard.copied, std::vector<std::string>{"t-1"});
}

TEST_F(TournamentResultViewTest, PlayAgainAsksForAnotherTurnAndAnErrorWithoutDescriptionOffersARetry) {
    UseTexts(false);
    backEnd.RouteJson("GET", PLAYERS_PATH, 200, SCORES);
    backEnd.RouteJson("GET", TOURNAMENT_PATH, 200, TournamentJson(R"(,"live":true)", "F"));
    // The error has a code but no description, which leads to the general message with a retry.
    backEnd.RouteJson("POST", TURN_PATH, 500, R"({"code":"unknown_thing"})");
    TournamentResultView* view = Standings(Args(Cell()));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->PlayAgainShown());
    // Starting from another mode proves that play again sets it: the fee of type "F" must turn it
    // into GG.
    data->gameMode = DataManager::GameMode::ST;
    // A practice-money fee needs the funds.
    PlayerBalance balance;
    // 100 covers the fee of 10, so the turn is requested.
    balance.fake = 100;
    data->SetPlayerBalance(balance, PlayerData(), false);
    view->playAgainButton->onClick.Invoke();
    EXPECT_EQ(data->gameMode, DataManager::GameMode::GG);
    ASSERT_TRUE(StepUntil([&] { return OpenPopupName() == PopupTypes::CONFIRM; }));
    // The failed request is not repeated by itself; a second one needs the player's retry.
    EXPECT_EQ(RequestsTo(TURN_PATH).size(), 1u);
    Tests::TestPopup* confirm = CurrentTestPopup();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Text(0), "#ERROR");
    EXPECT_EQ(confirm->Text(1), "#POP_ERROR_MESSAGE");
    EXPECT_EQ(confirm->Text(2), "#POP_ERROR_RETRY");
    // The fourth popup argument is the confirm callback. any_cast on a pointer gives null for
    // another type, and the second test makes sure that the callback is not empty before it is
    // called.
    auto* retry = std::any_cast<UIEvents::ConfirmSent>(&confirm->args[3]);
    ASSERT_TRUE(retry && *retry);
    run.RunFor(1.5);
    (*retry)();
    ASSERT_TRUE(StepUntil([&] { return RequestsTo(TURN_PATH).size() == 2; }));
    // Both requests failed, so no game may have started.
    EXPECT_EQ(starts, 0);
}

TEST_F(TournamentResultViewTest, PlayAgainStartsTheSameTournamentsTurnWithoutLocationChecks) {
    backEnd.RouteJson("GET", PLAYERS_PATH, 200, SCORES);
    backEnd.RouteJson("GET", TOURNAMENT_PATH, 200, TournamentJson(R"(,"code":"ABC")", "R"));
    // The turn's id is given here and must come back in turnID and in the path of the start
    // request below.
    RouteTurn("t-1", "turn-9", "tok-9");
    data->GetPlayerData().depositDone = true;
    TournamentResultView* view = Standings(Args(Cell()));
    ASSERT_NE(view, nullptr);
    // After the view's own balance reload, the funds of the fee.
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo("/v1/player").empty(); }));
    // A reload that finishes later could replace the balance set next, so its answer is given time
    // to arrive first.
    run.Steps(30);
    PlayerBalance balance;
    balance.fake = 100;
    data->SetPlayerBalance(balance, PlayerData(), false);
    // A running count, read before and compared after, so only checks started by play again would
    // show.
    const int located = Engine::LocationService::StartCount();
    // Called directly with the tournament the view has loaded, so this test does not go through
    // the button.
    view->GoToPlayAgain(view->currentTournamentData);
    ASSERT_TRUE(StepUntil([&] { return starts == 1; }));
    EXPECT_EQ(Engine::LocationService::StartCount(), located);
    EXPECT_EQ(view->turnID, "turn-9");
    // A fee of type "R" leads to the real mode, where "F" led to GG in the test above.
    EXPECT_EQ(data->gameMode, DataManager::GameMode::REAL);
    EXPECT_EQ(RequestsTo("/v1/player/tourns/t-1/turns/turn-9/start").size(), 1u);
    // The data the game will read must be a tournament record of the same id; the cast gives null
    // for another kind of mode.
    auto* playing = dynamic_cast<TournamentModeData*>(data->PlayData());
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->id, "t-1");
    EXPECT_EQ(loading.Requests(), 0);
}

TEST_F(TournamentResultViewTest, AnErrorInTheGameShowsTheCriticalAlertAndItsAcknowledgementGoesBack) {
    // The players are routed although they must not be requested, so the empty list at the end is
    // the view's doing and not a lack of an answer.
    backEnd.RouteJson("GET", PLAYERS_PATH, 200, SCORES);
    TournamentResultView* view = OpenResult(Args(Cell(), false, "", true));
    ASSERT_NE(view, nullptr);
    // The alert is up right after opening, without a single step.
    ASSERT_EQ(OpenPopupName(), PopupTypes::ALERT);
    Tests::TestPopup* alert = CurrentTestPopup();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Text(0), "#OPS");
    EXPECT_EQ(alert->Text(1), "#CRITICAL_ERROR");
    EXPECT_FALSE(view->gameObject()->activeSelf());
    // The acknowledgement goes through the shared alert event, as it would from the popup's
    // button.
    UIEvents::Trigger_AlertOK();
    EXPECT_NE(views->CurrentType(), ViewTypes::TOURNAMENT_RESULT);
    EXPECT_EQ(pages.back(), TournamentResultView::PLAY_PAGE);
    // Leaves time for a late request to show up before the check that there was none.
    run.Steps(20);
    EXPECT_TRUE(RequestsTo(PLAYERS_PATH).empty());
}

TEST_F(TournamentResultViewTest, BackGoesToTheMyGamesPageWhenOpenedFromItElseToThePlayPage) {
    backEnd.RouteJson("GET", PLAYERS_PATH, 200, SCORES);
    backEnd.RouteJson("GET", TOURNAMENT_PATH, 200, TournamentJson());
    // My games comes first, so the second opening also proves that the view does not keep where it
    // was opened from.
    for (bool fromGames : {true, false}) {
        SCOPED_TRACE(fromGames);
        run.RunFor(1.5);
        TournamentResultView* view = Standings(Args(Cell(), fromGames));
        ASSERT_NE(view, nullptr);
        view->backButton->onClick.Invoke();
        EXPECT_NE(views->CurrentType(), ViewTypes::TOURNAMENT_RESULT);
        EXPECT_EQ(pages.back(),
                  fromGames ? TournamentResultView::GAMES_PAGE : TournamentResultView::PLAY_PAGE);
    }
}
