/*
 * Checks what the player sees at the end of a match and what the platform receives meanwhile.
 * Balls are thrown on a built HUD, the UI manager opens the results, and the runner steps frames
 * while figures and button come in. The popup hands the final score over as it opens, the older
 * full-screen view does not, and in both the send button ends the match. Tests that loop over
 * cases must take the HUD down and empty the platform's lists themselves before the next case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/PointsBar.h"
#include "Games/Bowling/ResultsScreens.h"
#include "Games/Bowling/TimeManager.h"
#include "Tests/Games/Bowling/BowlingHudFixture.h"

namespace {

class BowlingResultsViewTest : public Tests::BowlingHudTest {
protected:
    Bowling::ResultsScreenPopup* Popup() const {
        return Results()->GetComponent<Bowling::ResultsScreenPopup>();
    }
    // A missing label reads as "?", which no case expects, so the comparison fails with a readable
    // text instead of a crash.
    static std::string Shown(const Engine::Ref<Engine::Text>& label) { return label ? label->text() : "?"; }
};

TEST_F(BowlingResultsViewTest, ThePopupShowsTheFiguresAndHandsTheTotalOverOnce) {
    struct Case {
        const char* name;
        std::vector<int> balls;
        bool golden;  // one golden pin falls to the first ball
        float restTime;
        bool tutorial;
        // The platform's best score of today. The popup shows the higher of this and the match's
        // total: 350 stays above 340, while 2 gives way to 7.
        int bestToday;
        const char* score;
        const char* bonus;
        // Whether the time row is visible, which takes a score of 300. Its text is filled in even
        // when hidden, hence "+0" beside false.
        bool timeRow;
        const char* time;
        const char* total;
        const char* shownBestToday;
        // The total handed to the platform. In the tutorial this is 300 + 200 = 500, although 600
        // is shown, and the best of today follows the 500 too.
        float sent;
    };
    const Case cases[] = {
        {"a perfect game with 20.9 s left and a golden pin", std::vector<int>(12, 10), true, 20.9f, false,
         350, "300", "+20", true, "+20", "340", "350", 340},
        {"290: no time row",
         {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0},
         false,
         50,
         false,
         500,
         "290",
         "+0",
         false,
         "+0",
         "290",
         "500",
         290},
        {"a best of today below the score",
         {3, 4},
         false,
         100,
         false,
         2,
         "7",
         "+0",
         false,
         "+0",
         "7",
         "7",
         7},
        {"the tutorial: 300 and a bonus of 100 shown",
         {3},
         false,
         200,
         true,
         350,
         "300",
         "+100",
         true,
         "+200",
         "600",
         "500",
         500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform->bestToday = c.bestToday;
        BuildHud(c.tutorial);
        for (std::size_t i = 0; i < c.balls.size(); ++i) {
            // Placed before the first ball, which knocks down all ten pins in the one case that
            // uses it. The golden pin is worth 20, so that total is 300 + 20 + 20 = 340.
            if (i == 0 && c.golden) spawner->addBonusBowlToRound(1, 1);
            Throw(c.balls[i]);
        }
        // Set after the last ball, so that time spent throwing does not change the bonus the case
        // expects.
        clock->_restTime = c.restTime;
        ui->ShowResultsScreenAndHidePause();
        runner.Step();
        // Opened a second time on purpose: the list of final scores must still hold a single
        // entry.
        ui->ShowResultsScreenAndHidePause();
        runner.Step();
        Bowling::ResultsScreenPopup* popup = Popup();
        ASSERT_TRUE(Results()->activeSelf());
        EXPECT_EQ(Shown(popup->_userPoints), c.score);
        EXPECT_EQ(Shown(popup->_userBonusPoints), c.bonus);
        EXPECT_EQ(popup->_bonusTimePanel->activeSelf(), c.timeRow);
        EXPECT_EQ(Shown(popup->_timePoints), c.time);
        EXPECT_EQ(Shown(popup->_userTotalPoints), c.total);
        EXPECT_EQ(Shown(popup->_bestTodayText), c.shownBestToday);
        EXPECT_EQ(platform->finalScores, (std::vector<float>{c.sent})) << "sent once";
        EXPECT_FLOAT_EQ(ui->_canvas->planeDistance(), Bowling::UIManager::RESULTS_PLANE_DISTANCE);
        Clear();
        Engine::DestroyImmediate(canvas);
        Engine::DestroyImmediate(sounds->gameObject());
        // The platform outlives the case. Left as they are, these lists would carry this score
        // into the next comparison.
        platform->finalScores.clear();
        platform->runningScores.clear();
    }
}

// Balls of 3, 4 and 5 leave the second frame open, so the HUD reports just the 7 of the first. The
// results close the open frame with a zero and bring the total to 12.
TEST_F(BowlingResultsViewTest, TheResultsBarReportsAgainBeforeTheFinalScoreAndNothingAfter) {
    BuildHud();
    for (int pins : {3, 4, 5}) Throw(pins);
    ui->UpdateUI();
    EXPECT_EQ(platform->runningScores, (std::vector<float>{7}));
    ui->ShowResultsScreenAndHidePause();
    runner.Step();
    // The results bar's own cells, in frame order, over the padded frame list.
    std::vector<float> expected{7, 7};
    // The first 7 is the HUD's and the second is the bar's first cell. The other nine cells hold
    // 12 each, and as each cell compares only with its own last report, 12 goes out nine times.
    expected.insert(expected.end(), 9, 12);
    EXPECT_EQ(platform->runningScores, expected);
    EXPECT_EQ(platform->finalScores, (std::vector<float>{12}));
    // A ball finishing behind the results changes no running score.
    Throw(5);
    ui->UpdateUI();
    EXPECT_EQ(platform->runningScores, expected);
}

TEST_F(BowlingResultsViewTest, TheSendButtonComesInAfterTheFiguresAndEndsTheMatch) {
    BuildHud();
    Throw(9);
    ui->ShowResultsScreenAndHidePause();
    runner.Step();
    Bowling::ResultsScreenPopup* popup = Popup();
    EXPECT_FALSE(popup->AppearFinished());
    EXPECT_FLOAT_EQ(popup->_sendScoreButtonCanvasGroup->alpha(), 0);
    // Stops at the first frame in which the button is visible at all, so the next checks catch it
    // in the middle of its fade: the total is already opaque, but the button does not accept a
    // press yet.
    ASSERT_TRUE(runner.StepUntil([&] { return popup->_sendScoreButtonCanvasGroup->alpha() > 0; }, 60 * 5));
    EXPECT_FLOAT_EQ(popup->_userTotalPoints->color().a, 1) << "the figures came first";
    EXPECT_FALSE(popup->_sendScoreButton->IsInteractable()) << "while it fades in";
    ASSERT_TRUE(runner.StepUntil([&] { return popup->AppearFinished(); }, 60 * 5));
    EXPECT_TRUE(popup->_sendScoreButton->IsInteractable());
    EXPECT_FLOAT_EQ(popup->_sendScoreButtonCanvasGroup->alpha(), 1);
    // Pressing the button is what reports the end of the match, with the total of 9.
    popup->_sendScoreButton->onClick.Invoke();
    EXPECT_EQ(platform->gameEnds, (std::vector<float>{9}));
}

TEST_F(BowlingResultsViewTest, ATapOnTheBackgroundHurriesTheFiguresIn) {
    BuildHud();
    Throw(9);
    ui->ShowResultsScreenAndHidePause();
    runner.Step();
    Bowling::ResultsScreenPopup* popup = Popup();
    // Pressed one frame after opening, while the figures are still coming in. The limit below is
    // one second at 60 steps a second, which the unhurried appearance would exceed.
    popup->OnBackgroundPressed();
    runner.Steps(2);
    // Six figures and the button at 0.4 s each would take 2.4 s more.
    EXPECT_TRUE(runner.StepUntil([&] { return popup->AppearFinished(); }, 60));
}

// Takes each setting from the first ball to the send button. Running scores need a platform match
// outside the tutorial, final scores need just a platform, and the end of the match is reported
// with a platform but not from the tutorial.
TEST_F(BowlingResultsViewTest, WhatTheHudAndResultsReportInEachSetting) {
    struct Case {
        const char* name;
        bool present, zuvGame, tutorial;
        // In a platform match 3 and 4 settle one HUD cell at 7, and the ten fresh cells of the
        // results bar then report 7 as well, which makes 11.
        std::size_t running;  // the HUD's one, then the results bar's ten
        std::vector<float> final, ends;
    };
    const Case cases[] = {
        {"a platform match", true, true, false, 11, {7}, {7}},
        {"free play", true, false, false, 0, {7}, {7}},
        {"stand-alone", false, false, false, 0, {}, {}},
        {"the tutorial: a perfect game, its score handed over", true, true, true, 0, {540}, {}},
    };
    // The tutorial's 540 is 300 plus a time bonus of 240: the two throws do not take a whole
    // second off the clock.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform->present = c.present;
        platform->zuvGame = c.zuvGame;
        BuildHud(c.tutorial);
        for (int pins : {3, 4}) Throw(pins);
        ui->UpdateUI();
        ui->ShowResultsScreenAndHidePause();
        runner.Step();
        ASSERT_TRUE(runner.StepUntil([&] { return Popup()->AppearFinished(); }, 60 * 5));
        Popup()->_sendScoreButton->onClick.Invoke();
        EXPECT_EQ(platform->runningScores.size(), c.running);
        EXPECT_EQ(platform->finalScores, c.final);
        EXPECT_EQ(platform->gameEnds, c.ends);
        Clear();
        Engine::DestroyImmediate(canvas);
        Engine::DestroyImmediate(sounds->gameObject());
        platform->runningScores.clear();
        platform->finalScores.clear();
        // Emptied here as well, because this loop presses the send button and so adds an end in
        // the settings that report one.
        platform->gameEnds.clear();
    }
}

// Puts the full-screen view in the place of the popup, so that the same call on the UI manager
// opens it. BuildView needs the canvas and the UI manager, so BuildHud must come first.
class BowlingFullResultsTest : public Tests::BowlingHudTest {
protected:
    // The older full-screen view, with a label or mark for each of its parts.
    Bowling::ResultsScreen* BuildView() {
        Engine::GameObject* root = Engine::GameObject::CreateUI("FullResults", canvas->transform());
        // Switched off before the view is added, so the view is not created on an active object.
        root->SetActive(false);
        auto* view = root->AddComponent<Bowling::ResultsScreen>();
        // Makes a label under the root. Most start empty, so a text found in them later was put
        // there by the view.
        const auto text = [&](const char* name, const char* shown = "") {
            auto* t = Engine::GameObject::CreateUI(name, root->transform())->AddComponent<Engine::Text>();
            t->SetText(shown);
            return t;
        };
        view->topBarPoints = Bowling::BuildPointsBar("Bar", root->transform(), 1000, false);
        view->userPointsYourScoreText = text("YourScore");
        view->userPointsLabel = text("Score");
        view->userBonusPointsLabel = text("BonusLabel");
        view->userBonusPoints = text("Bonus");
        view->timePointsObj = Engine::GameObject::CreateUI("TimeRow", root->transform());
        view->timePointsLabel = text("TimeLabel");
        view->timePoints = text("Time");
        view->userTotalPointsLabel = text("TotalLabel");
        view->userTotalPoints = text("Total");
        view->bestTodayText = text("BestTodayText", "BEST TODAY");
        view->bestTodayPointsLabel = text("BestToday");
        view->bestTodayNew = Engine::GameObject::CreateUI("BestTodayNew", root->transform());
        view->bestAllTimeText = text("BestAllTimeText", "BEST OF ALL TIME");
        view->bestAllTimePointsLabel = text("BestAllTime");
        view->bestAllTimeNew = Engine::GameObject::CreateUI("BestAllTimeNew", root->transform());
        view->uploadScoreButton =
            Engine::GameObject::CreateUI("Send", root->transform())->AddComponent<Engine::Button>();
        // From here on the UI manager opens this root as its results.
        ui->resultsMenu = root;
        return view;
    }
};

// The score of 7 lies between the two bests. Today's 500 stands and gets no mark, while the 5 of
// all time is replaced by 7 and marked as new.
TEST_F(BowlingFullResultsTest, TheRowsComeInWithTheBestsAndHandNoScoreOver) {
    platform->bestToday = 500;
    platform->bestAllTime = 5;
    BuildHud();
    Bowling::ResultsScreen* view = BuildView();
    for (int pins : {3, 4}) Throw(pins);
    ui->ShowResultsScreenAndHidePause();
    runner.Step();
    EXPECT_FALSE(view->bestTodayNew->activeSelf());
    // The button appears after the rows, so the match cannot be sent from it while they are still
    // coming in.
    EXPECT_FALSE(view->uploadScoreButton->gameObject()->activeSelf()) << "hidden until its turn";
    ASSERT_TRUE(runner.StepUntil([&] { return view->AnimationFinished(); }, 60 * 20));
    EXPECT_GT(runner.clock().MonotonicSeconds(), 2.5) << "the rows take their time";
    EXPECT_EQ(view->userPointsLabel->text(), "7");
    EXPECT_EQ(view->userPointsYourScoreText->text(), "YOUR SCORE");
    EXPECT_EQ(view->userBonusPoints->text(), "+0");
    EXPECT_EQ(view->userTotalPoints->text(), "7");
    EXPECT_FALSE(view->timePointsObj->activeSelf()) << "not a perfect game";
    EXPECT_EQ(view->bestTodayPointsLabel->text(), "500");
    EXPECT_FALSE(view->bestTodayNew->activeSelf()) << "below the best of today";
    EXPECT_EQ(view->bestAllTimePointsLabel->text(), "7");
    EXPECT_TRUE(view->bestAllTimeNew->activeSelf()) << "a new best of all time";
    EXPECT_TRUE(view->uploadScoreButton->gameObject()->activeSelf());
    EXPECT_TRUE(platform->finalScores.empty());
    // Up to here the platform has received no final score. The button reports the end of the match
    // with the total.
    view->uploadScoreButton->onClick.Invoke();
    EXPECT_EQ(platform->gameEnds, (std::vector<float>{7}));
}

TEST_F(BowlingFullResultsTest, ATapOnTheBackgroundFinishesTheRowsAlmostAtOnce) {
    BuildHud();
    Bowling::ResultsScreen* view = BuildView();
    Throw(3);
    ui->ShowResultsScreenAndHidePause();
    runner.Step();
    view->OnBackgroundPressed();
    // The view's own fade in, then every row at once.
    ASSERT_TRUE(runner.StepUntil([&] { return view->AnimationFinished(); }, 60));
    // The fixture's best of all time, which a score of 3 leaves standing. It shows that hurrying
    // still fills in the last row instead of skipping it.
    EXPECT_EQ(view->bestAllTimePointsLabel->text(), "600");
}

}  // namespace
