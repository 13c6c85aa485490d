/*
 * Tests the HUD of a match: clock, minute notices, points label, flying difference label, and the
 * undo and pause buttons. Most tests use a SolitaireTable, move time on in small frames and read
 * the widgets after them, since clock and labels change frame by frame. One builds the real table
 * and taps a card through injected input, and another runs a HUD with no match behind it.
 * SetTimeRemaining is used to jump close to the moment of interest instead of playing up to it.
 */
#include "Games/Solitaire/GameplayUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Solitaire/CardContainerGame.h"
#include "Games/Solitaire/CardView.h"
#include "Games/Solitaire/SolitaireScene.h"
#include "Tests/Games/Solitaire/SolitaireTable.h"

using Solitaire::CardLocation;
using Solitaire::GameplayUI;

namespace {

// The default vector, which SetPoints takes as a change without a place on the table, so no label
// flies.
constexpr Engine::Vector3 NO_LABEL{};

// The last field is hundredths of a second, not frames: 30.25 s reads 0:30:25. The fractions used
// are halves and quarters, which a float holds exactly, so rounding cannot blur the result. Times
// below zero read as zero.
TEST(GameplayUITest, TheClockShowsMinutesSecondsAndHundredthsAndNeverANegativeTime) {
    struct Case {
        float seconds;
        const char* shown;
    };
    const Case cases[] = {{300.0f, "5:00:00"}, {299.5f, "4:59:50"}, {60.0f, "1:00:00"}, {59.5f, "0:59:50"},
                          {30.25f, "0:30:25"}, {0.0f, "0:00:00"},   {-3.2f, "0:00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(GameplayUI::FormatTime(c.seconds), c.shown);
    }
    Tests::SolitaireTable table;
    EXPECT_EQ(table.ClockText(), "5:00:00");
    table.hud->SetTimeRemaining(299.5f);
    EXPECT_EQ(table.ClockText(), "4:59:50");
    EXPECT_EQ(table.hud->GetTimeRemainingFormatted(), "4:59:50");
}

// The notices as the clock runs a whole match: none for the minute it starts in, each later number
// once, then the time-out ends the match once.
TEST(GameplayUITest, EachMinuteNoticeShowsOnceAndTheTimeOutEndsTheMatchOnce) {
    Tests::SolitaireTable table;
    EXPECT_FALSE(table.hud->IsTimeRunning());
    table.StartClock();
    ASSERT_TRUE(table.hud->IsTimeRunning());
    std::vector<int> notices;
    std::vector<std::string> texts;
    std::vector<float> at;
    int marker = table.hud->GetLastMinuteLabelShown();
    // At 20 frames a second this allows 320 s, a little more than the 300 s match, so a clock that
    // stalls ends the loop and fails the checks instead of hanging.
    for (int frame = 0; frame < 320 * 20 && !table.manager->IsGameFinished(); ++frame) {
        table.run.Step(0.05);
        // The marker is the number of the last notice, so a change means that a new one has just
        // come up; its text and time are read in the same frame, before they can change.
        if (table.hud->GetLastMinuteLabelShown() != marker) {
            marker = table.hud->GetLastMinuteLabelShown();
            notices.push_back(marker);
            texts.push_back(table.hud->_minutesRemainingLabel->text());
            at.push_back(table.hud->GetTimeRemaining());
        }
    }
    EXPECT_EQ(notices, (std::vector<int>{4, 3, 2, 1, 0}));
    // By itself the game reads the platform's texts in English.
    EXPECT_EQ(texts, (std::vector<std::string>{"4 MINUTES LEFT!", "3 MINUTES LEFT!", "2 MINUTES LEFT!",
                                               "1 MINUTE LEFT!", "TIME'S UP!"}));
    // Each as the clock passes its minute.
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
        EXPECT_LE(at[i], 60.0f * static_cast<float>(notices[i]));
        EXPECT_GT(at[i], 60.0f * static_cast<float>(notices[i]) - 0.1f);
    }
    ASSERT_TRUE(table.manager->IsGameFinished());
    EXPECT_EQ(table.ClockText(), "0:00:00");
    EXPECT_FALSE(table.hud->IsTimeRunning());
    // More frames after the end would send another final score if the finish were repeated. The
    // single score is 0, as no card was moved and a time-out has no bonus.
    table.run.RunFor(2.0);
    EXPECT_EQ(table.platform->finalScores, std::vector<float>{0.0f});
    EXPECT_TRUE(table.gameOver->IsTimeOut());
    EXPECT_EQ(table.ClockText(), "0:00:00");
}

// The real table from its set-up (InitializeTimer(300)) through the deal and the first tap: no
// notice shows until the clock passes 240 s, then the four-minute one, in the game's own words.
TEST(GameplayUITest, NoNoticeFromTheSetUpThroughTheDealAndTheFirstTapUntilTheClockPasses240) {
    Tests::FrameRunner run;
    Engine::Screen::SetResolution(1920, 1080);
    auto platform = std::make_shared<Tests::RecordingPlatform>();
    // The adapter is static and shared between tests, so it is reset before the recording platform
    // goes in, and again at the end so that this platform does not stay behind.
    Kits::VedErireAdapter::ResetForTests();
    Kits::VedErireAdapter::SetPlatformForTests(platform);
    Solitaire::Table table = Solitaire::BuildTable();
    Engine::GameObject* notice = table.hud->_minutesRemainingLabel->gameObject();
    int shown = 0;
    bool wasActive = notice->activeSelf();
    // Counts the changes from hidden to visible, not the frames in which the notice is visible, so
    // it has to be called after each step to miss none.
    auto watch = [&] {
        if (notice->activeSelf() && !wasActive) ++shown;
        wasActive = notice->activeSelf();
    };
    watch();
    // 150 frames are 2.5 s for the deal, during which the clock must stand still at its full time.
    for (int frame = 0; frame < 150; ++frame) {
        run.Step(1.0 / 60);
        watch();
    }
    EXPECT_EQ(shown, 0) << "during the deal";
    EXPECT_EQ(table.hud->GetTimeRemainingFormatted(), "5:00:00");

    // The first tap: on the last column's face-up card, as a finger would.
    Solitaire::CardView* card = table.columns[6]->GetAllCards().back();
    const Engine::Vector3 s = table.camera->WorldToScreenPoint(card->transform()->position());
    // Down and Up each get a frame of their own, as with a real touch, so the input is handled in
    // sequence.
    for (auto kind : {Engine::PointerEvent::Kind::Down, Engine::PointerEvent::Kind::Up}) {
        Engine::PointerEvent event;
        event.kind = kind;
        event.position = {s.x, s.y};
        Engine::Input::InjectPointer(event);
        run.Step(1.0 / 60);
        watch();
    }
    // The clock starts one frame after the first interaction, hence the extra step before it is
    // checked.
    run.Step(1.0 / 60);
    ASSERT_TRUE(table.hud->IsTimeRunning());
    // Stops between 240.00 and 240.05 s, just short of the notice. The step of 0.1 s after it then
    // leads surely past 240.
    while (table.hud->GetTimeRemaining() > 240.05f) {
        run.Step(0.05);
        watch();
    }
    EXPECT_EQ(shown, 0) << "before 240 s";
    run.Step(0.1);
    watch();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(table.hud->_minutesRemainingLabel->text(), "4 MINUTES LEFT!");
    Kits::VedErireAdapter::ResetForTests();
}

// A HUD whose match is gone still stops at zero instead of ending the match again every frame.
TEST(GameplayUITest, WithoutAMatchTheClockStopsItselfAtZero) {
    Tests::FrameRunner run;
    auto* hud = Engine::Instantiate(GameplayUI::PlaceholderTemplate())->GetComponent<GameplayUI>();
    run.Step();
    hud->InitializeTimer(0.5f);
    // The argument says whether to stop, so false sets the clock going.
    hud->SetStopTime(false);
    run.RunFor(0.6);
    EXPECT_FALSE(hud->IsTimeRunning());
    EXPECT_EQ(hud->_countdownLabel->text(), "0:00:00");
    EXPECT_EQ(hud->GetLastMinuteLabelShown(), 0);
}

// At 61 s the marker stands at 2, because the two-minute mark is passed and the one-minute mark is
// not. The 3 s spent in the popup would carry a running clock to 58 s and bring the notice for 1,
// so the unchanged marker shows that the pause holds.
TEST(GameplayUITest, APauseAndItsResumeShowNoExtraNotice) {
    Tests::SolitaireTable table;
    table.StartClock();
    table.hud->SetTimeRemaining(61.0f);
    ASSERT_EQ(table.hud->GetLastMinuteLabelShown(), 2);
    table.hud->OnLeaveGameButtonTapped();
    EXPECT_FALSE(table.hud->IsTimeRunning());
    table.run.RunFor(3.0);
    table.pause->OnContinueGameButtonPressed();
    table.run.RunFor(0.6);
    ASSERT_TRUE(table.hud->IsTimeRunning());
    EXPECT_EQ(table.hud->GetLastMinuteLabelShown(), 2);
    // At most 0.9 s have been played since the popup closed, which leaves the clock above 60 s.
    table.run.RunFor(0.3);
    EXPECT_EQ(table.hud->GetLastMinuteLabelShown(), 2);
    // The one-minute notice still comes when the clock passes 60 s.
    table.run.RunFor(1.0);
    EXPECT_EQ(table.hud->GetLastMinuteLabelShown(), 1);
    EXPECT_EQ(table.hud->_minutesRemainingLabel->text(), "1 MINUTE LEFT!");
}

TEST(GameplayUITest, TheClockBlinksRedWithATwoSecondPeriodFromThirtySeconds) {
    Tests::SolitaireTable table;
    Engine::Image* clock = table.hud->_clock.Get();
    const Engine::Color red = table.hud->_redColorForClock;
    table.StartClock();
    table.hud->SetTimeRemaining(30.5f);
    // Not yet touched above 30 s, whatever the engine time.
    clock->SetColor(Engine::Color::White());
    table.run.Step(0.25);
    EXPECT_EQ(clock->color(), Engine::Color::White());
    bool sawRed = false;
    // 60 frames of 0.1 s cover three full periods of the blinking, after the short wait for the
    // threshold.
    for (int frame = 0; frame < 60; ++frame) {
        table.run.Step(0.1);
        SCOPED_TRACE(Engine::Time::time());
        if (table.hud->GetTimeRemaining() > GameplayUI::TIME_TO_BLINK_CLOCK) {
            EXPECT_EQ(clock->color(), Engine::Color::White());
            continue;
        }
        // A triangle wave over the engine time, not over the clock: 0 at even seconds, 1 at odd
        // ones, 0.5 at half past. Each colour channel goes from white towards the red by this
        // share.
        const float p =
            std::clamp(1.0f - std::fabs(std::fmod(Engine::Time::time(), 2.0f) - 1.0f), 0.0f, 1.0f);
        EXPECT_NEAR(clock->color().g, 1.0f + (red.g - 1.0f) * p, 1e-4f);
        EXPECT_NEAR(clock->color().r, 1.0f + (red.r - 1.0f) * p, 1e-4f);
        sawRed = sawRed || p > 0.9f;
    }
    // Shows that the samples came close to full red. Near-white frames alone could otherwise
    // satisfy the comparisons.
    EXPECT_TRUE(sawRed);
}

TEST(GameplayUITest, ThePointsLabelClosesATwentiethOfTheGapAFrameInTheColourOfTheChange) {
    Tests::SolitaireTable table;
    Engine::Text* points = table.hud->_pointsLabel.Get();
    table.hud->SetPoints(100, NO_LABEL);
    std::vector<int> shown;
    // 60 frames are exactly what a gap of 100 takes when each frame closes a whole twentieth, but
    // at least 1: 22 frames bring the gap down to 38, and the remaining 38 go one by one.
    for (int frame = 0; frame < 60 && (shown.empty() || shown.back() != 100); ++frame) {
        table.run.Step();
        shown.push_back(std::stoi(points->text()));
        if (shown.back() != 100) {
            EXPECT_EQ(points->color(), table.hud->_increasingPointsColor);
        }
    }
    ASSERT_GE(shown.size(), 3u);
    // 100 ÷ 20 first, then 95 ÷ 20; the last 39 points one by one.
    EXPECT_EQ(shown[0], 5);
    EXPECT_EQ(shown[1], 9);
    EXPECT_EQ(shown.back(), 100);
    for (std::size_t i = 1; i < shown.size(); ++i)
        if (100 - shown[i - 1] < 40) {
            EXPECT_EQ(shown[i] - shown[i - 1], 1) << "at " << shown[i - 1];
        }
    // The colour of the change goes back to white one frame after the final number is reached.
    table.run.Step();
    EXPECT_EQ(points->color(), Engine::Color::White());

    table.hud->SetPoints(85, NO_LABEL);
    table.run.Step();
    EXPECT_EQ(points->text(), "99");
    EXPECT_EQ(points->color(), GameplayUI::LOSS_COLOR);
    // A change without a position shows no flying label.
    EXPECT_EQ(table.hud->_pointsDifferenceLabel->color(), GameplayUI::TransparentColor);
    // The 14 points still missing take 14 frames, and the rest leaves room for the colour to
    // return.
    table.run.Steps(20);
    EXPECT_EQ(points->text(), "85");
    EXPECT_EQ(points->color(), Engine::Color::White());
}

TEST(GameplayUITest, AGainFliesFromTheMoveToThePausePointAndFadesIntoThePoints) {
    Tests::SolitaireTable table;
    Engine::Text* label = table.hud->_pointsDifferenceLabel.Get();
    const Engine::Vector3 pausePoint = table.hud->GetDefaultPositionForAddingPoints();
    const Engine::Vector3 card{960, 540, 0};
    table.hud->SetPoints(30, card);
    EXPECT_EQ(label->text(), "+30");
    EXPECT_EQ(label->color(), table.hud->_increasingPointsColor);
    table.run.RunFor(0.35);
    EXPECT_EQ(label->transform()->position(), pausePoint);
    EXPECT_FLOAT_EQ(label->color().a, 1.0f);
    table.run.RunFor(0.4);
    EXPECT_EQ(label->color(), GameplayUI::TransparentColor);
    EXPECT_EQ(label->transform()->position(), table.hud->_pointsLabel->transform()->position());
}

TEST(GameplayUITest, ALossShowsInRedOnThePointsLabelNotAtTheMove) {
    Tests::SolitaireTable table;
    table.hud->SetPoints(40, NO_LABEL);
    Engine::Text* label = table.hud->_pointsDifferenceLabel.Get();
    // No frame has run since the 40 were set, so the points label has not counted up yet. The
    // difference is still -15, taken from the last value set and not from the number on display.
    table.hud->SetPoints(25, Engine::Vector3{960, 540, 0});
    EXPECT_EQ(label->text(), "-15");
    EXPECT_EQ(label->color(), GameplayUI::LOSS_COLOR);
    const Engine::Vector3 points = table.hud->_pointsLabel->transform()->position();
    EXPECT_LT(Engine::Vector3::Distance(label->transform()->position(), points), 10.0f);
    // It fades at the pause point, without going home.
    table.run.RunFor(0.5);
    EXPECT_EQ(label->transform()->position(), table.hud->GetDefaultPositionForAddingPoints());
    table.run.RunFor(0.3);
    EXPECT_EQ(label->color(), GameplayUI::TransparentColor);
}

// The platform hears of a change in value, not of every call. The column move is worth nothing,
// SetPoints repeats 130, and three recycles are free, so none of them sends anything. What remains
// is -1 from the start, 130 for the ace, 130 + 30 = 160 and, for the fourth recycle, 160 - 15 =
// 145.
TEST(GameplayUITest, EveryNewPointsValueGoesOutAsTheRunningScoreAfterMinusOne) {
    Tests::SolitaireTable table;
    EXPECT_TRUE(table.platform->runningScores.empty());
    table.StartClock();
    const Engine::Vector3 card{500, 400, 0};
    table.manager->ModifyUserPointsOnCardMovement(CardLocation::GRAVEYARD, CardLocation::COMPLETED, 1, card,
                                                  false, false);
    table.manager->ModifyUserPointsOnCardMovement(CardLocation::GAME_STACK, CardLocation::GAME_STACK, 5, card,
                                                  false, false);
    table.hud->SetPoints(130, card);
    table.manager->ModifyUserPointsOnCardMovement(CardLocation::GRAVEYARD, CardLocation::GAME_STACK, 4, card,
                                                  false, false);
    for (int recycle = 0; recycle < 4; ++recycle) table.manager->OnUserPutGraveyardInDeck(card);
    EXPECT_EQ(table.platform->runningScores, (std::vector<float>{-1, 130, 160, 145}));
    EXPECT_EQ(table.hud->GetPoints(), 145);
}

TEST(GameplayUITest, UndoCountsDisablesItselfAndPauseCountsAndOpensThePopup) {
    Tests::SolitaireTable table;
    Engine::Button* undo = table.hud->_rollBackButton.Get();
    EXPECT_FALSE(undo->interactable());
    table.manager->UserMadeValidMovement();
    ASSERT_TRUE(undo->interactable());
    table.ui.Click(undo->gameObject());
    EXPECT_EQ(table.board.rollBacks, 1);
    EXPECT_FALSE(undo->interactable());
    // The button disabled itself on the first click, so this one must neither reach the board nor
    // raise the count in the record below.
    table.ui.Click(undo->gameObject());
    EXPECT_EQ(table.board.rollBacks, 1);

    table.ui.Click(table.hud->_pauseButton->gameObject());
    EXPECT_TRUE(table.pause->gameObject()->activeSelf());
    const Kits::EventProperties record = table.manager->GameplayInfo().GetDictionary();
    // The index is the key's place in the record's fixed order of ten, so a key added or moved
    // there shifts these two checks.
    EXPECT_EQ(record[6], (std::pair<std::string, VEDErire::AnalyticsValue>{"ReturnButtonCount", 1}));
    EXPECT_EQ(record[9], (std::pair<std::string, VEDErire::AnalyticsValue>{"PauseButton", 1}));
}

}  // namespace
