/*
 * Plays matches to their end on a SolitaireTable and checks the game-over panel: its labels,
 * sounds and entry animation, and what it sends to the platform. The sending has two stages: the
 * final score goes out when the panel first shows, while the event with the match record and the
 * game end wait for the send button. The panel is mostly reached through the manager's FinishGame,
 * as in play, and filled directly only where the numbers alone matter.
 */
#include "Games/Solitaire/GameOverController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Motion/Animation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Games/Kits/PlatformTexts.h"
#include "Tests/Games/Solitaire/SolitaireTable.h"

using Solitaire::CardLocation;

namespace {

using Property = std::pair<std::string, VEDErire::AnalyticsValue>;

// An ace from the waste to a foundation: 130 points, one ace placed.
void PlaceAnAce(Tests::SolitaireTable& table) {
    table.manager->ModifyUserPointsOnCardMovement(CardLocation::GRAVEYARD, CardLocation::COMPLETED, 1,
                                                  Engine::Vector3{400, 300, 0}, false, false);
    // The time bonus takes its aces from the board, and scoring a move does not change that count,
    // so it is set by hand.
    table.board.aces = 1;
}

TEST(GameOverControllerTest, TheFirstShowingSendsTheFinalScoreOnceAndTheSendButtonEndsTheMatchOnce) {
    Tests::SolitaireTable table;
    PlaceAnAce(table);
    EXPECT_FALSE(table.gameOver->gameObject()->activeSelf());
    EXPECT_TRUE(table.platform->finalScores.empty());
    // Ended before the clock ran: the full 300 s times one ace.
    table.manager->FinishGame(false);
    ASSERT_TRUE(table.gameOver->gameObject()->activeSelf());
    EXPECT_EQ(table.platform->finalScores, std::vector<float>{430});
    table.run.Steps(3);
    // Showing the panel again must not send the score a second time.
    table.gameOver->Show();
    EXPECT_EQ(table.platform->finalScores, std::vector<float>{430});
    EXPECT_TRUE(table.platform->events.empty());
    EXPECT_TRUE(table.platform->gameEnds.empty());
    EXPECT_EQ(table.gameOver->_totalPointsLabel->text(), "430");
    EXPECT_EQ(table.gameOver->_gamePointsLabel->text(), "130");
    EXPECT_EQ(table.gameOver->_timeBonusPointsLabel->text(), "300");

    Engine::Button* send = table.gameOver->_sendScoreButton.Get();
    table.ui.Click(send->gameObject());
    EXPECT_FALSE(send->interactable());
    // The first click made the button inactive, so this one must reach nothing: one event and one
    // game end remain.
    table.ui.Click(send->gameObject());
    ASSERT_EQ(table.platform->events.size(), 1u);
    EXPECT_EQ(table.platform->events[0].first, "GameplaySolitaire");
    EXPECT_EQ(table.platform->gameEnds, std::vector<float>{430});
    EXPECT_EQ(table.platform->finalScores, std::vector<float>{430});
}

// Lets the clock run out instead of finishing by hand: 0.25 s are left and 0.5 s are played. The
// match thus ends as a time-out, with the score at 130 and no bonus in spite of the placed ace.
TEST(GameOverControllerTest, TheRecordCarriesItsTenKeysInTableOrder) {
    Tests::SolitaireTable table;
    table.StartClock();
    PlaceAnAce(table);
    // Called directly rather than clicked, so both taps count whatever state the button is in.
    table.hud->OnRollBackButtonTapped();
    table.hud->OnRollBackButtonTapped();
    table.hud->SetTimeRemaining(0.25f);
    table.run.RunFor(0.5);
    ASSERT_TRUE(table.manager->IsGameFinished());
    table.ui.Click(table.gameOver->_sendScoreButton->gameObject());
    ASSERT_EQ(table.platform->events.size(), 1u);
    const std::vector<Property> expected = {
        {"MatchID", "m-1"},         {"TournamentID", ""}, {"PlayerID", "player-7"}, {"Score", 130},
        {"MatchEndedButton", "No"}, {"Time", "0:00:00"},  {"ReturnButtonCount", 2},   {"TimeBonus", 0},
        {"SaveAces", 1},            {"PauseButton", 0},
    };
    EXPECT_EQ(table.platform->events[0].second, expected);
}

// The total is points plus bonus, and each best is compared with it separately. 700 + 200 = 900
// beats both, while 400 beats the day's 350 but not the 600 of all time.
TEST(GameOverControllerTest, TheBestsShowTheGreaterOfTheTotalAndThePlatformsBest) {
    struct Case {
        int points, bonus, bestDay, bestAll;
        const char* shownDay;
        const char* shownAll;
    };
    const Case cases[] = {
        {0, 0, 350, 600, "350", "600"}, {700, 200, 350, 600, "900", "900"}, {400, 0, 350, 600, "400", "600"}};
    Tests::SolitaireTable table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points + c.bonus);
        table.gameOver->ConfigureWithPoints(c.points, c.bonus, c.bestDay, c.bestAll, false, 0);
        EXPECT_EQ(table.gameOver->_bestTodayLabel->text(), c.shownDay);
        EXPECT_EQ(table.gameOver->_bestAllTimeLabel->text(), c.shownAll);
    }
}

TEST(GameOverControllerTest, OnItsFirstFrameTheMusicStopsAndTheTitleSaysHowTheMatchEnded) {
    for (const bool timeOut : {true, false}) {
        SCOPED_TRACE(timeOut);
        // Each ending needs a table of its own, because a match can finish only once.
        Tests::SolitaireTable table;
        Engine::AudioSource* music = table.sounds->_musicAudioSource.Get();
        ASSERT_TRUE(music->isPlaying());
        table.manager->FinishGame(timeOut);
        EXPECT_EQ(table.gameOver->_totalPointsText->text(),
                  Tests::PlatformEnglish("#GAMEFINISHED_FINAL_SCORE"));
        EXPECT_EQ(table.gameOver->_uploadScoreButton->text(),
                  Tests::PlatformEnglish("#GAMEFINISHED_UPLOAD_SCORE"));
        // The title and the silence are checked after a frame, whereas the two fixed texts above
        // are already there when FinishGame returns.
        table.run.Step();
        EXPECT_FALSE(music->isPlaying());
        EXPECT_EQ(table.gameOver->_titleLabel->text(),
                  Tests::PlatformEnglish(timeOut ? "#GAMEPLAY_TIME_FINISHED" : "#GAMEFINISHED_TITLE"));
    }
}

TEST(GameOverControllerTest, ABackgroundTapSpeedsTheEntryUpOnceAndOnlyAfterItsFirstSecond) {
    Tests::SolitaireTable table;
    int forced = 0;
    // Replaces the callback with a counter, which shows whether a tap was acted on even when the
    // speed alone would not tell.
    table.gameOver->_forceFinishSolitaireEndAnimation = [&forced] { ++forced; };
    table.manager->FinishGame(false);
    Engine::Animation* entry = table.gameOver->_entryAnimation.Get();
    Engine::AnimationState* state = entry->GetState(entry->clip->name);
    table.run.RunFor(0.5);
    ASSERT_TRUE(state->playing);
    table.gameOver->OnBackgroundTapped();
    EXPECT_FLOAT_EQ(state->speed, 1.0f);
    EXPECT_EQ(forced, 0);
    // Brings the time since the panel opened to 1.2 s, past the first second in which taps are
    // ignored.
    table.run.RunFor(0.7);
    table.gameOver->OnBackgroundTapped();
    EXPECT_FLOAT_EQ(state->speed, 10.0f);
    EXPECT_EQ(forced, 1);
    // Put back by hand so that a further tap that still worked would show as a speed of 10 again.
    state->speed = 1;
    table.gameOver->OnBackgroundTapped();
    EXPECT_FLOAT_EQ(state->speed, 1.0f);
    EXPECT_EQ(forced, 1);
}

TEST(GameOverControllerTest, TheEntryPlaysThePointsAndTotalSounds) {
    Tests::SolitaireTable table;
    table.manager->FinishGame(false);
    // Long enough for the entry to reach the sound of the total, which comes last.
    table.run.RunFor(3.5);
    std::vector<std::string> played;
    for (const Engine::AudioSource::Call& call : table.sounds->_sfxAudioSource->calls())
        if (call.what == "Play") played.push_back(call.clip);
    EXPECT_EQ(played, (std::vector<std::string>{"GameOverPoints", "GameOverPoints", "GameOverTotalPoints"}));
}

}  // namespace
