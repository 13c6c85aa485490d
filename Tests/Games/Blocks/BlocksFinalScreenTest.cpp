// The block puzzle's final breakdown (its popup and the older-toolkit twin) and the shell's click router.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/Screens/ButtonHelper.h"
#include "Games/Blocks/Screens/FinalScreenPopup.h"
#include "Games/Blocks/UIControllerBase.h"
#include "Tests/Games/Blocks/BlocksScreensFixture.h"

namespace {

using QNU::AppConfig;

// Adds access to the popup, which belongs to the board view. Popup() gives null when no view
// exists, so tests check it before use.
class BlocksFinalScreenTest : public Tests::BlocksScreensTest {
protected:
    Blocks::FinalScreenPopup* Popup() {
        auto* view = Engine::FindObjectOfType<QNU::BlocksBoardView>();
        return view ? view->_finalPopup.Get() : nullptr;
    }
    // A missing label reads as a question mark, so a text comparison fails with a message instead
    // of dereferencing null.
    static std::string Shown(const Engine::Ref<Engine::Text>& label) { return label ? label->text() : "?"; }
};

// Both cases end at the same total: 1234 + 3 x 100 and 1234 + 1 x 300 are each 1534. That beats
// the platform's 350 for today but not its 90000 of all time, so one run covers both outcomes of
// the comparison.
TEST_F(BlocksFinalScreenTest, TheBreakdownCountsEachFigureUpAfterItsDelayAndNamesItsBonuses) {
    platform->present = true;
    platform->bestToday = 350;
    platform->bestAllTime = 90000;
    Build();
    Blocks::FinalScreenPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    QNU::UIControllerBase* shell = QNU::LoadLevelData::Instance()->Shell();
    // A count of 0 gives the singular title alone; any other count here gives the plural and a
    // second line with the sum behind the bonus.
    struct Case {
        int streaks;
        int combos;
        const char* streakLine;
        const char* comboLine;
    };
    for (const Case& c : {Case{0, 3, "STREAK BONUS", "COMBOS BONUS\n( 3 x 100 )"},
                          Case{1, 0, "STREAKS BONUS\n( 1 x 300 )", "COMBO BONUS"}}) {
        SCOPED_TRACE(c.streaks);
        // The reset clears what the previous case left behind, so it must come before the new
        // score and counts are set.
        shell->ResetStat();
        AppConfig::SCORE = 1234;
        AppConfig::TOTAL_STREAK = c.streaks;
        AppConfig::TOTAL_COMBO = c.combos;
        shell->OnGameOver(0);
        const int final = 1234 + c.streaks * 300 + c.combos * 100;
        ASSERT_EQ(AppConfig::FINAL_SCORE, final);
        EXPECT_TRUE(popup->gameObject()->activeSelf());
        EXPECT_EQ(Shown(popup->_streakLabel), c.streakLine);
        EXPECT_EQ(Shown(popup->_comboLabel), c.comboLine);
        EXPECT_EQ(shell->STREAK_DETAIL, c.streakLine);
        EXPECT_EQ(shell->COMBO_DETAIL, c.comboLine);
        EXPECT_EQ(Shown(popup->_title), "FINAL SCORE");
        EXPECT_EQ(Shown(popup->_bestTodayLabel), "BEST TODAY");
        EXPECT_EQ(Shown(popup->_sendScore), "SEND");
        EXPECT_EQ(shell->FINAL_SCREEN_TITLE, "FINAL SCORE");
        // Halfway through the score's count it shows about half.
        run.RunFor(0.2 + 1.0);
        const int half = std::stoi(Shown(popup->_scoreValue));
        EXPECT_GT(half, 1234 / 2 - 60);
        EXPECT_LT(half, 1234 / 2 + 60);
        // By now 3.2 seconds have passed since game over, enough for the later figures to finish
        // as well.
        run.RunFor(2.0);
        EXPECT_EQ(Shown(popup->_scoreValue), "1234");
        EXPECT_EQ(Shown(popup->_streakValue), std::to_string(c.streaks * 300));
        EXPECT_EQ(Shown(popup->_comboValue), std::to_string(c.combos * 100));
        // The platform's best of today is below this match: the match's score is the best of today.
        EXPECT_EQ(Shown(popup->_bestTodayValue), std::to_string(final));
        EXPECT_EQ(Shown(popup->_bestEverValue), "90000");
        EXPECT_EQ(Shown(popup->_totalScoreValue), std::to_string(final));
        EXPECT_EQ(shell->CURRENT_SCORE, "1234");
        EXPECT_EQ(shell->FINAL_SCORE, std::to_string(final));
        EXPECT_TRUE(run.Logged(Engine::LogType::Log,
                               "COMPUTE SCORE FINAL_SCORE targetScore: " + std::to_string(final)));
    }
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "START COMPUTE SCORE"));
}

TEST_F(BlocksFinalScreenTest, WithNoDurationEachFigureShowsItsTargetOnceItsDelayIsOver) {
    Build();
    Blocks::FinalScreenPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Set before game over, because the count starts with OnGameOver. A duration of 0 must show
    // the target directly and leave the delays as they are.
    popup->_animationDuration = 0;
    AppConfig::SCORE = 500;
    AppConfig::TOTAL_COMBO = 2;
    QNU::LoadLevelData::Instance()->Shell()->OnGameOver(0);
    // The checks fall at 0.1, 0.25, 0.65 and 0.95 seconds. The score's delay of 0.2 is over at the
    // second, while the combo is still waiting until some time before the third.
    run.RunFor(0.1);
    EXPECT_EQ(Shown(popup->_scoreValue), "0");
    run.RunFor(0.15);
    EXPECT_EQ(Shown(popup->_scoreValue), "500");
    EXPECT_EQ(Shown(popup->_comboValue), "0");
    run.RunFor(0.4);
    EXPECT_EQ(Shown(popup->_comboValue), "200");
    // Without the platform the best figures are the match's own.
    run.RunFor(0.3);
    // 500 points and two combos of 100 make 700.
    EXPECT_EQ(Shown(popup->_bestEverValue), "700");
}

TEST_F(BlocksFinalScreenTest, TheClickRouterActsOnTheButtonsNameAndDropsClicksWhileLocked) {
    Build();
    QNU::UIControllerBase* shell = QNU::LoadLevelData::Instance()->Shell();
    std::vector<std::string> sounds;
    int musicStops = 0;
    // The sound hooks are static and shared by every ButtonHelper. The replacements refer to local
    // variables, so they must be cleared before the test ends.
    QNU::ButtonHelper::sounds.PlaySE = [&](const std::string& s) { sounds.push_back(s); };
    QNU::ButtonHelper::sounds.StopMusic = [&] { ++musicStops; };
    auto make = [](const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<QNU::ButtonHelper>();
    };
    QNU::ButtonHelper* submit = make("BTN_SUBMITSCORE");
    QNU::ButtonHelper* settings = make("BTN_SETTINGS");
    QNU::ButtonHelper* close = make("BTN_CLOSE_SETTINGS");
    QNU::ButtonHelper* other = make("SOMETHING_ELSE");

    settings->OnClick();
    close->OnClick();  // within the lock: dropped
    EXPECT_TRUE(shell->settingsShown);
    run.RunFor(0.25);
    close->OnClick();
    EXPECT_FALSE(shell->settingsShown);
    run.RunFor(0.25);
    other->OnClick();
    // Four clicks leave two sounds: the dropped close and the unknown name are both silent.
    EXPECT_EQ(sounds, (std::vector<std::string>{"BUTTON1", "BUTTON2"}));

    // A submit button submits once; a second press plays and stops the music again, nothing more.
    AppConfig::IS_ZUV_SDK = true;
    run.RunFor(0.25);
    submit->OnClick();
    EXPECT_TRUE(submit->submitButtonPressed);
    EXPECT_TRUE(shell->IsEnding());
    // Clears the ending state, so that a second submission would show up as IsEnding becoming true
    // again.
    shell->ResetStat();
    run.RunFor(0.25);
    submit->OnClick();
    EXPECT_FALSE(shell->IsEnding());
    EXPECT_EQ(musicStops, 2);
    // Two sounds from the settings buttons and one for each submit press make 4.
    EXPECT_EQ(sounds.size(), 4u);

    // Home ends the match with its score and opens the breakdown.
    run.RunFor(0.25);
    make("BTN_HOME")->OnClick();
    EXPECT_TRUE(shell->finalScreenShown);
    EXPECT_TRUE(AppConfig::IS_GAMEOVER);

    QNU::ButtonHelper* checker = make("PLAYCHECKER");
    AppConfig::IS_PLAYING = false;
    // A release is ignored. Only the press starts play, and it then hides the checker's own
    // object.
    checker->OnPress(false);
    EXPECT_TRUE(checker->gameObject()->activeSelf());
    checker->OnPress(true);
    EXPECT_TRUE(AppConfig::IS_PLAYING);
    EXPECT_FALSE(checker->gameObject()->activeSelf());
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "CHECK"));
    QNU::ButtonHelper::sounds = {};
}

}  // namespace
