/*
 * Plays short matches on a SumtorTable and reads back what its platform received: seed requests,
 * running scores, analytics events and game ends. The tests drive the table through placements and
 * the buttons' handlers, then call the adapter directly for the final upload. A RecorderLog, where
 * present, is created before the table so that it also catches calls made during set-up. The three
 * tests cover a platform match, play without a scored match, and a running tutorial.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/ZuvEvents.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/SumtorKit.h"
#include "Tests/Games/Kits/RecorderLog.h"
#include "Tests/Games/Sumtor/SumtorTable.h"

using Sumtor::PokerCard;
using Sumtor::PokerSuit;
using Tests::SumtorTable;

namespace {

// A tutorial that is still running, with the full deck in order as its script.
struct RunningTutorial : Sumtor::ITutorialFlow {
    Sumtor::CustomListCards list;
    int inputs = 0;
    // Copies the full deck in its own order, so the first card played is the ace of hearts.
    RunningTutorial() {
        for (const PokerCard& card : PokerCard::CreateFullDeck())
            list.NewTutorialCardsList.push_back({card.GetCardName(), card.Suit(), card.Number()});
    }
    // Stays false for the table's whole life, so no step of the test can end the tutorial.
    bool IsTutorialDone() const override { return false; }
    bool IsPreparingBoard() const override { return false; }
    const Sumtor::CustomListCards& CustomPokerCardList() const override { return list; }
    void PlayerInputDone() override { ++inputs; }
    void StepAfterUndo() override {}
    void FinishTutorial() override {}
};

TEST(SumtorAdapterTest, APlatformMatchSeedsOnceReportsAndEndsWithItsRecord) {
    Tests::RecorderLog recorder;
    SumtorTable table({PokerCard(PokerSuit::HEARTS, 13), PokerCard(PokerSuit::HEARTS, 1)});
    EXPECT_EQ(table.platform->seedRequests, 1);
    table.Place(0);
    table.Place(0);
    // The king alone completes nothing and sends -1; the ace makes twenty-one with it and sends
    // 400.
    EXPECT_EQ(table.platform->runningScores, (std::vector<float>{-1.0f, 400.0f}));
    table.ui->OnLeaveGameButtonTapped();
    table.manager->OnMatchEndConfirmed();
    table.run.RunFor(1.0);
    // Begun at the set-up, paused until the first placement, resumed, ended after the finish.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "pause", "resume", "pause", "resume", "end"}));
    // Ending the match has sent no event yet; the one event and one game end counted below come
    // from this call.
    Sumtor::VedErireAdapter::UploadPointsAndEndGame(table.manager->GameplayInfo().Score());
    ASSERT_EQ(table.platform->events.size(), 1u);
    EXPECT_EQ(table.platform->events[0].first, "GameplaySumtor");
    std::vector<std::string> keys;
    for (const auto& [key, value] : table.platform->events[0].second) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"MatchID", "TournamentID", "PlayerID", "Score", "CustomizeButton",
                                              "MatchEndedButton", "Time", "ReturnButtonCount", "TimeBonus",
                                              "CompletedStacks", "PauseButton"}));
    // The properties are an ordered list, so the indices below rely on the key order just checked:
    // 3 is Score, 9 is CompletedStacks, 10 is PauseButton.
    const Kits::EventProperties& p = table.platform->events[0].second;
    EXPECT_EQ(p[0].second, "m-1");
    EXPECT_EQ(p[5].second, "Yes");
    // Counts and the score go as numbers, text as text.
    EXPECT_EQ(p[3].second, VEDErire::AnalyticsValue(table.manager->GameplayInfo().Score()));
    EXPECT_EQ(p[9].second, VEDErire::AnalyticsValue(1));
    EXPECT_EQ(p[10].second, VEDErire::AnalyticsValue(1));
    ASSERT_EQ(table.platform->gameEnds.size(), 1u);
    EXPECT_EQ(table.platform->gameEnds[0], static_cast<float>(table.manager->GameplayInfo().Score()));
}

TEST(SumtorAdapterTest, FreePlayAndStandAloneSendNoScores) {
    for (bool present : {true, false}) {
        SCOPED_TRACE(present ? "free play" : "stand-alone");
        SumtorTable table({PokerCard(PokerSuit::HEARTS, 13), PokerCard(PokerSuit::HEARTS, 1)});
        // Both flags change after the table's set-up but before the first placement, so the scores
        // are decided by the state at the time of sending.
        table.platform->zuvGame = false;
        table.platform->present = present;
        table.Place(0);
        table.Place(0);
        // The same two placements send -1 and 400 in a platform match.
        EXPECT_TRUE(table.platform->runningScores.empty());
        Sumtor::VedErireAdapter::UploadPointsAndEndGame(400);
        // A manager outside a match still ends through it; without one nothing happens.
        EXPECT_EQ(table.platform->gameEnds.size(), present ? 1u : 0u);
        EXPECT_EQ(table.platform->events.size(), present ? 1u : 0u);
        EXPECT_EQ(Sumtor::VedErireAdapter::GetBestDayScore(), present ? 350 : 0);
    }
}

TEST(SumtorAdapterTest, TheScriptedTutorialPlaysItsDeckSendsScoresAndRecordsNothing) {
    // Declared before the table, which holds a pointer to it, so that it is destroyed after the
    // table.
    RunningTutorial tutorial;
    Tests::RecorderLog recorder;
    SumtorTable table({}, &tutorial);
    // The fixed deck: no seeded draw, played in record order.
    EXPECT_TRUE(table.bounds.empty());
    EXPECT_EQ(*table.Current(), PokerCard(PokerSuit::HEARTS, 1));
    table.Place(0);
    EXPECT_EQ(tutorial.inputs, 1);
    EXPECT_FALSE(table.columns[0]->TapsEnabled());
    // The running scores go out during the tutorial; the clock does not run.
    EXPECT_EQ(table.platform->runningScores, (std::vector<float>{-1.0f}));
    // The placement above would start the clock in a normal match, so equal readings two seconds
    // apart show it is held.
    const float before = table.ui->GetTimeRemaining();
    table.run.RunFor(2.0);
    EXPECT_EQ(table.ui->GetTimeRemaining(), before);
    EXPECT_TRUE(recorder.calls.empty());
}

}  // namespace
