// The results screen of the twenty-one game: the final score once, the stored history and bests,
// the "new" marks, the time text and the continue button that ends the match.
#include <gtest/gtest.h>

#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/Sumtor/GameOverController.h"
#include "Tests/Games/Sumtor/SumtorTable.h"

namespace {

using Sumtor::FinishedType;
using Sumtor::GameOverController;

// The scripted table with a real results panel attached to its manager, so ending the match runs
// the panel's own code.
struct ResultsTable : Tests::SumtorTable {
    ResultsTable() {
        // Stored values outlive a single table. Clearing them keeps the history and bests of one
        // case from changing the next.
        Engine::Preferences::DeleteAll();
        panelObject = Engine::Instantiate(GameOverController::PlaceholderTemplate(), root->transform());
        panel = panelObject->GetComponent<GameOverController>();
        // The manager has to know the panel before a test ends the match, as that is when the
        // results open.
        manager->_gameOverController = panel;
    }
    std::string Text(const Engine::Ref<Engine::Text>& label) const { return label.Get()->text(); }
    Engine::GameObject* panelObject = nullptr;
    GameOverController* panel = nullptr;
};

TEST(SumtorResultsTest, TheRemainingTimeReadsInItalicMinutesSecondsAndMilliseconds) {
    // 75.25 seconds is one minute and 15.250 seconds. A negative time reads as zero.
    const std::pair<float, const char*> cases[] = {
        {75.25f, "<i>1:15.250</i>"}, {-3.0f, "<i>0:00.000</i>"}, {0.0f, "<i>0:00.000</i>"}, {180.0f, "<i>3:00.000</i>"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameOverController::GetTimeRemainingString(seconds), text) << seconds;
}

TEST(SumtorResultsTest, EachEndOpensTheResultsOnceAndSendsTheFinalScoreOnce) {
    // The values 0, 1 and 2 index the expected reasons below, so both lists must keep the same
    // order.
    enum Road { Confirmed, TimeOut, ThirdBust };
    for (Road road : {Confirmed, TimeOut, ThirdBust}) {
        ResultsTable table;
        table.Place(0);
        auto end = [&] {
            if (road == Confirmed) table.manager->OnMatchEndConfirmed();
            if (road == TimeOut) table.ui->OnTimeFinished();
            if (road == ThirdBust)
                for (int i = 0; i < 3; ++i) table.ui->AddError();
        };
        // The same road twice and then the confirmed end: after the first call the others must
        // change nothing.
        end();
        end();
        table.manager->OnMatchEndConfirmed();
        table.run.RunFor(5);
        EXPECT_TRUE(table.panelObject->activeSelf());
        ASSERT_EQ(table.platform->finalScores.size(), 1u) << road;
        EXPECT_EQ(table.platform->finalScores[0], static_cast<float>(table.panel->TotalPoints()));
        const FinishedType expected[] = {FinishedType::COMPLETED, FinishedType::BY_TIMEOUT,
                                         FinishedType::BY_OUT_OF_MOVEMENTS};
        EXPECT_EQ(table.panel->FinishedBy(), expected[road]);
        EXPECT_TRUE(Engine::Preferences::HasKey("zUvSumtor_historic_points_Ana0"));
        // A second saved result would have taken index 1, so its absence shows that the history
        // was written once.
        EXPECT_FALSE(Engine::Preferences::HasKey("zUvSumtor_historic_points_Ana1"));
        // The reveal ran to its end and stopped the recording.
        EXPECT_TRUE(table.panel->IsRecordStopped());
    }
}

TEST(SumtorResultsTest, WithoutAManagerNothingIsSentButTheHistoryIsKept) {
    ResultsTable table;
    // Takes the platform's manager away before the match ends; from here on the panel has nobody
    // to send to.
    table.platform->present = false;
    table.manager->OnMatchEndConfirmed();
    table.run.RunFor(3);
    EXPECT_TRUE(table.platform->finalScores.empty());
    table.panel->OnContinueButtonTapped();
    EXPECT_TRUE(table.platform->gameEnds.empty());
    EXPECT_TRUE(table.platform->events.empty());
    // Without a player the keys carry no nickname; the bests read 0.
    EXPECT_TRUE(Engine::Preferences::HasKey("zUvSumtor_historic_points_0"));
    EXPECT_EQ(table.Text(table.panel->_bestTodayLabel), std::to_string(table.panel->TotalPoints()));
}

TEST(SumtorResultsTest, BestMarksShowOnlyWhenTheTotalBeatsThePlatformsBest) {
    struct Case {
        int bestToday, bestAllTime;
        bool newToday, newAllTime;
    };
    // The confirmed end straight after the deal: no points and the time bonus of one card drawn,
    // (1 - 51 / 52) x 1800 = 34.
    constexpr int total = 34;
    // The total has to beat the stored best, so an equal 34 is not new. With 33 and 34 only
    // today's mark shows, with 33 and 0 both do, and with 44 and 54 neither, the labels then
    // keeping the higher best.
    const Case cases[] = {{total, total, false, false}, {total - 1, total, true, false},
                          {total - 1, 0, true, true}, {total + 10, total + 20, false, false}};
    for (const Case& c : cases) {
        ResultsTable table;
        table.platform->bestToday = c.bestToday;
        table.platform->bestAllTime = c.bestAllTime;
        table.manager->OnMatchEndConfirmed();
        ASSERT_EQ(table.panel->TotalPoints(), total);
        EXPECT_EQ(table.panel->_bestTodayNewBox.Get()->activeSelf(), c.newToday) << c.bestToday;
        EXPECT_EQ(table.panel->_bestAllTimeNewBox.Get()->activeSelf(), c.newAllTime) << c.bestAllTime;
        EXPECT_EQ(table.Text(table.panel->_bestTodayLabel), std::to_string(std::max(total, c.bestToday)));
        EXPECT_EQ(table.Text(table.panel->_bestAllTimeLabel), std::to_string(std::max(total, c.bestAllTime)));
        // The bests and the date are stored just when they are beaten; otherwise their keys stay
        // absent.
        EXPECT_EQ(Engine::Preferences::HasKey("zUvSumtor_best_points_todayAna"), c.newToday);
        EXPECT_EQ(Engine::Preferences::HasKey("zUvSumtor_best_points_today_dateAna"), c.newToday);
        EXPECT_EQ(Engine::Preferences::HasKey("zUvSumtor_best_alltimeAna"), c.newAllTime);
        if (c.newToday) {
            const std::string date = Engine::Preferences::GetString("zUvSumtor_best_points_today_dateAna");
            EXPECT_EQ(date.size(), 10u);
            EXPECT_EQ(date, GameOverController::Today());
        }
    }
}

TEST(SumtorResultsTest, TheHistoryTakesTheFirstFreeIndex) {
    ResultsTable table;
    // Fills indexes 0 to 8, so the new result must go to 9 and leave the earlier ones as they are.
    for (int i = 0; i < 9; ++i) Engine::Preferences::SetInt("zUvSumtor_historic_points_Ana" + std::to_string(i), 5);
    table.manager->OnMatchEndConfirmed();
    // The default of -1 tells a missing entry from a stored total.
    EXPECT_EQ(Engine::Preferences::GetInt("zUvSumtor_historic_points_Ana9", -1), table.panel->TotalPoints());
    EXPECT_EQ(Engine::Preferences::GetInt("zUvSumtor_historic_points_Ana0"), 5);
}

TEST(SumtorResultsTest, ContinueSendsTheRecordAndEndsTheMatchOnce) {
    ResultsTable table;
    table.Place(0);
    table.manager->OnMatchEndConfirmed();
    table.run.RunFor(3);
    Engine::Button* button = table.panel->_continueButton.Get();
    button->onClick.Invoke();
    // A second call after the click: the counts below must still be one.
    table.panel->OnContinueButtonTapped();
    EXPECT_FALSE(button->enabled());
    ASSERT_EQ(table.platform->gameEnds.size(), 1u);
    EXPECT_EQ(table.platform->gameEnds[0], static_cast<float>(table.panel->TotalPoints()));
    ASSERT_EQ(table.platform->events.size(), 1u);
    EXPECT_EQ(table.platform->events[0].first, "GameplaySumtor");
    std::vector<std::string> keys;
    // Collects the keys in the order they were sent, since the test also fixes which one comes
    // first.
    for (const auto& [key, value] : table.platform->events[0].second) keys.push_back(key);
    EXPECT_EQ(keys.size(), 11u);
    EXPECT_EQ(keys.front(), "MatchID");
    EXPECT_TRUE(table.panel->HasSubmittedPoints());
}

TEST(SumtorResultsTest, ContinueBeforeTheRevealStopsTheRecordingItself) {
    ResultsTable table;
    table.manager->OnMatchEndConfirmed();
    // No frame runs between the end of the match and this call, so the reveal has had no time to
    // stop the recording.
    table.panel->OnContinueButtonTapped();
    EXPECT_TRUE(table.panel->IsRecordStopped());
    EXPECT_EQ(table.platform->gameEnds.size(), 1u);
}

TEST(SumtorResultsTest, TheTimeBonusFliesToTheCounterOnceThePanelHasFadedIn) {
    ResultsTable table;
    table.Place(0);
    table.run.RunFor(2);
    // Read after two seconds of play, so that the later difference comes from the bonus alone.
    const int before = table.ui->CounterPoints();
    table.manager->OnMatchEndConfirmed();
    // The panel's total is points plus time bonus. With two of 52 cards drawn and just under 180
    // seconds left, the bonus is a little under 70.
    const int bonus = table.panel->TotalPoints() - table.manager->GetPoints();
    // With a bonus of zero the counter check below would pass without anything having been added.
    ASSERT_GT(bonus, 0);
    table.run.RunFor(4);
    EXPECT_TRUE(table.panel->IsAnimationTriggered());
    EXPECT_EQ(table.ui->CounterPoints(), before + bonus);
    EXPECT_EQ(table.Text(table.panel->_timeBonusPointsLabel), std::to_string(bonus));
}

}  // namespace
