// The game-over screen: its title, one row per mini-game, the best scores, the final report and
// the submit that ends the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Code/UI/GamePausePopUp.h"
#include "Engine/Core/GameObject.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/LogicChallenge/GameOver/GameoverPanel.h"
#include "Games/LogicChallenge/Panels/PausePanel.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"

namespace {

using Logic::GameoverDisplay;
using Logic::MinigameResultDisplay;
using Tests::Shown;

// Looks the text up by key, so the expectations follow the localization in use instead of fixed
// wording.
std::string Word(const char* key) {
    return Kits::GameLocalizationManager::Instance()->GetLocalizedValue(key);
}

// Adds to the fixture the route to the game-over screen and a way to finish a match. The helpers
// go through the game pointer, so StartGame has to run before them.
class LogicGameOverTest : public Tests::LogicTest {
protected:
    GameoverDisplay& Display() const { return *game->_gameOverPanel->_gameoverDisplay; }
    // Counts the parents as well: a display that is active itself under a hidden panel is not
    // shown.
    bool ScreenShown() const { return Display().gameObject()->activeInHierarchy(); }
    // Reads the rows in child order, which is the order on screen. A child without the component
    // gives a null entry, so callers check before using one.
    std::vector<MinigameResultDisplay*> Rows() const {
        std::vector<MinigameResultDisplay*> rows;
        Engine::Transform* parent = Display()._roundResultsParent.Get();
        for (int i = 0; i < parent->childCount(); ++i)
            rows.push_back(parent->GetChild(i)->gameObject()->GetComponent<MinigameResultDisplay>());
        return rows;
    }
    // Plays `rounds` mini-games, the ones in `wrong` answered wrong, then ends the match from the
    // pause popup.
    void PlayThenEndFromPause(int rounds, std::vector<int> wrong) {
        // This local list hides the fixture's draws, where ScriptDraws records the bounds asked
        // for. The answers run 0 to 5 over and over, forty in all, after which the lowest bound is
        // given.
        std::vector<int> draws;
        for (int i = 0; i < 40; ++i) draws.push_back(i % 6);
        ScriptDraws(draws);
        for (int round = 0; round < rounds; ++round) {
            // ASSERT returns from this helper only, which is also why it returns void; the calling
            // test goes on and needs checks of its own.
            ASSERT_TRUE(UntilPlaying());
            // Rounds count from 0, so {2, 7} means the third and the eighth. The fixture allows
            // three busts, so a list of three or more would end the match before the pause does.
            if (std::find(wrong.begin(), wrong.end(), round) != wrong.end())
                Current()->IncorrectAnswer();
            else
                Current()->CorrectAnswer();
        }
        // Waits for one more mini-game to be under way before pausing. It is never answered and
        // must not get a row: twelve rounds played means a thirteenth running and still twelve
        // results.
        ASSERT_TRUE(UntilPlaying());
        panel->Btn_PauseGameplay();
        game->_pausePanel->_pausePopup->EndMatch();
    }
};

TEST_F(LogicGameOverTest, TwelveMiniGamesListTwelveRowsInPlayOrderAndASecondOpeningRebuildsThem) {
    StartGame(Tests::TestMinigameList(7));
    PlayThenEndFromPause(12, {2, 7});
    ASSERT_TRUE(game->GameOverShown());
    EXPECT_TRUE(ScreenShown());
    // Ended from the pause with two busts out of three, the match gets the time-up title and not
    // the busted one.
    EXPECT_EQ(Shown(Display()._titleText), Word("#TIME_UP"));
    const auto& results = Sequence().GetMinigameResults();
    ASSERT_EQ(results.size(), 12u);
    std::vector<MinigameResultDisplay*> rows = Rows();
    ASSERT_EQ(rows.size(), 12u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_NE(rows[i], nullptr);
        // Rows are numbered from 1, so rows[2], the first wrong answer, reads as round 3.
        EXPECT_EQ(Shown(rows[i]->_roundText), Word("#ROUND") + " " + std::to_string(i + 1));
        EXPECT_EQ(Shown(rows[i]->_timeText), Logic::GameplayPanel::FormatUsedTime(results[i].UsedTime()));
    }
    // A lost round: the loss, its colour and a dash for every point value.
    const MinigameResultDisplay& lost = *rows[2];
    EXPECT_EQ(Shown(lost._winText), Word("#LOSS"));
    EXPECT_FALSE(lost.ShowsWin());
    EXPECT_EQ(lost._badgeImage->color(), lost._loseRoundColor);
    for (const auto* label : {&lost._basePointsText, &lost._bonusPointsText, &lost._totalPointsText})
        EXPECT_EQ(Shown(*label), "\xE2\x80\x94");
    const MinigameResultDisplay& won = *rows[1];
    EXPECT_EQ(Shown(won._winText), Word("#WIN"));
    // The fixture sets the base points to 1000, and the second mini-game in a row that was won
    // shows twice that, with a thousands separator.
    EXPECT_EQ(Shown(won._basePointsText), "2,000");
    EXPECT_EQ(won._badgeImage->color(), won._winRoundColor);
    EXPECT_EQ(Shown(Display()._finalScoreText), GameoverDisplay::PointsToString(Points().GetTotalPoints()));

    // Opens the same panel again. The count is taken a frame later and must still be 12; rows
    // added to the old ones would make 24.
    game->_gameOverPanel->EnablePanel(true, true);
    runner->Step();
    EXPECT_EQ(Rows().size(), 12u);
}

TEST_F(LogicGameOverTest, TheLastBustShowsBustedEvenWithTimeLeft) {
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({0, 1, 2, 3, 4, 5});
    // Three matches the fixture's _maxBusts, so the last wrong answer is the one that ends the
    // match.
    for (int bust = 0; bust < 3; ++bust) {
        ASSERT_TRUE(UntilPlaying());
        Current()->IncorrectAnswer();
    }
    // The screen does not come up at once after the last bust, so frames are stepped until it
    // shows.
    ASSERT_TRUE(runner->StepUntil([&] { return ScreenShown(); }, 600));
    EXPECT_EQ(Shown(Display()._titleText), Word("#BUSTED"));
    // More than a minute is left, so the title can only come from the busts and not from the
    // clock.
    EXPECT_GT(Sequence().GetRemainingTime(), 60.0f);
    EXPECT_EQ(Rows().size(), 3u);
    // A match without a single win is still reported, once, with a score of 0.
    EXPECT_EQ(platform->finalScores, (std::vector<float>{0}));
}

TEST_F(LogicGameOverTest, TheBestLinesShowTheLargerOfTheScoreAndThePlatformsBests) {
    StartGame(Tests::TestMinigameList(7));
    struct Case {
        int current, bestToday, bestAll;
        const char* today;
        const char* all;
    };
    // Each line takes its own maximum. 1725 beats both bests, 100 beats neither, and 500 beats
    // today's 350 but not the 600 of all time, so the two lines differ.
    const Case cases[] = {
        {1725, 350, 600, "1,725", "1,725"},
        {100, 350, 600, "350", "600"},
        {500, 350, 600, "500", "600"},
    };
    for (const Case& c : cases) {
        Display().ConfigureBestPoints(c.current, c.bestToday, c.bestAll);
        EXPECT_EQ(Shown(Display()._bestTodayScore), c.today) << c.current;
        EXPECT_EQ(Shown(Display()._bestAllScore), c.all) << c.current;
    }
    // Opened on the platform, the screen asks it for its bests.
    PlayThenEndFromPause(0, {});
    // The last case above left "500" here, so "350" shows that opening the screen filled the line
    // again from the platform. With no round finished, the score does not exceed either best.
    EXPECT_EQ(Shown(Display()._bestTodayScore), "350");
    EXPECT_EQ(Shown(Display()._bestAllScore), "600");
    EXPECT_EQ(Shown(Display()._bestTodayScoreLabel), Word("#GAMEFINISHED_BEST_TODAY"));
    EXPECT_EQ(Shown(Display()._bestAllScoreLabel), Word("#GAMEFINISHED_BEST_ALL_TIME"));
    EXPECT_EQ(Shown(Display()._scoreLabel), Word("#FINAL_SCORE"));
    EXPECT_EQ(Shown(Display()._submitButtonText), Word("#SUBMIT"));
}

TEST_F(LogicGameOverTest, StandaloneTheScreenAsksNoBestsAndReportsNothing) {
    // Set before the start, so that whatever the scenes ask while waking already finds no
    // platform.
    platform->present = false;
    StartGame(Tests::TestMinigameList(7));
    PlayThenEndFromPause(1, {});
    ASSERT_TRUE(ScreenShown());
    const std::string total = GameoverDisplay::PointsToString(Points().GetTotalPoints());
    // Without bests to compare with, both lines fall back to the score of this match.
    EXPECT_EQ(Shown(Display()._bestTodayScore), total);
    EXPECT_EQ(Shown(Display()._bestAllScore), total);
    EXPECT_TRUE(platform->finalScores.empty());
    Display()._submitButton->onClick.Invoke();
    EXPECT_TRUE(platform->gameEnds.empty());
}

TEST_F(LogicGameOverTest, SubmitEndsTheMatchOnceResetsTheHudAndTheManagersGoAtTheFrameEnd) {
    StartGame(Tests::TestMinigameList(7));
    PlayThenEndFromPause(2, {});
    // Read before the submit, because the manager that holds the points is destroyed with the
    // others after it.
    const int total = Points().GetTotalPoints();
    // The score is reported when the screen opens; the end of the game is reported only by the
    // submit below.
    EXPECT_EQ(platform->finalScores, (std::vector<float>{static_cast<float>(total)}));
    // The submit button can be pressed once the screen's entrance has played.
    EXPECT_FALSE(Display()._submitButton->interactable());
    ASSERT_TRUE(runner->StepUntil([&] { return Display()._submitButton->interactable(); }, 300));
    // Set up twice, the button still runs the submit once.
    game->_gameOverPanel->EnablePanel(true, true);
    Display()._submitButton->onClick.Invoke();
    // Exactly one entry, though the panel was set up twice: a second listener on the button would
    // have added another.
    EXPECT_EQ(platform->gameEnds, (std::vector<float>{static_cast<float>(total)}));
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(Shown(panel->_pointsText), "0");
    EXPECT_EQ(Shown(panel->_roundText), "ROUND 1");
    EXPECT_FALSE(Tests::Active(panel->_gameplayHudPanel));
    // The managers are still there right after the submit and go at the end of the frame, so a
    // step is needed. From here on the fixture's manager pointer, and the helpers that use it,
    // must not be touched.
    runner->Step();
    EXPECT_EQ(Logic::ManagerController::Instance(), nullptr);
    EXPECT_EQ(runner->ErrorCount(), 0);
}

}  // namespace
