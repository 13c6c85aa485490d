/*
 * Plays a one-card match to a chosen number of marks, ends it, and follows the final screen from
 * its score lines to the sending of the score. EndWithMarks leads into each test and leaves the
 * screen's view in final; from there the tests step the frames and compare texts, pulses, sounds
 * and what the platform received. Two platform records must not be mixed up: finalScores is
 * already filled when the send button comes on, gameEnds only once the score is sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Native/Haptics.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/MatchFrame.h"
#include "Tests/Games/Bingo/BingoSceneFixture.h"

namespace {

using Bingo::State;

class FinalScreenTest : public Tests::BingoSceneTest {
protected:
    // That many simple marks (100 each) on the card, then the end of the match.
    void EndWithMarks(int marks) {
        Build();
        Play();
        const std::vector<int> numbers = scene.game->Cards()[0].GetListNumbersInCard();
        int made = 0;
        for (int number : numbers) {
            // The list holds a 0 for the centre cell, which is no ball and cannot be marked by a
            // call.
            if (number == 0 || made == marks) continue;
            // The number must be called before the click, or the click counts as a wrong mark.
            // AddScore(0) then means no ball time left, so there is no speed bonus and the mark is
            // worth exactly 100.
            scene.game->AddNumber(number);
            scene.game->ClickedCell(number, 0, {});
            scene.game->AddScore(0);
            ++made;
        }
        ASSERT_EQ(made, marks);
        scene.states->GameOver();
        final = Engine::FindObjectOfType<Bingo::FinalScreenPresenter>()->View();
        ASSERT_NE(final, nullptr);
    }
    std::string Shown() const { return final->_totalPoints->text(); }
    int Pulses() const {
        int n = 0;
        for (const Engine::Haptics::Event& e : Engine::Haptics::recorded())
            n += e.kind == Engine::Haptics::Event::Kind::Impact;
        return n;
    }

    Bingo::FinalScreenView* final = nullptr;
};

TEST_F(FinalScreenTest, OneMarkIsSingularAndTheTimeBonusLineHasNoCountNorColon) {
    struct Case {
        int marks;
        const char* title;
    };
    for (const Case& c : {Case{0, "#MARCASCORRECTAS:"}, Case{1, "#MARCACORRECTA:"}, Case{2, "#MARCASCORRECTAS:"}}) {
        EndWithMarks(c.marks);
        EXPECT_EQ(final->_lines[0]._description->text(), c.title);
        EXPECT_EQ(final->_lines[0]._quantity->text(), std::to_string(c.marks));
        EXPECT_EQ(final->_lines[0]._score->text(), std::to_string(100 * c.marks));
        EXPECT_EQ(final->_lines[6]._quantity->text(), "");
        EXPECT_EQ(final->_lines[6]._description->text(), "#BONIFICACIONTIEMPO");
        EXPECT_EQ(final->_totalLine._description->text(), "#TOTAL:");
    }
}

TEST_F(FinalScreenTest, TheLinesComeInTurnThenTheTotalCountsBy107AndSendsItselfFiveSecondsLater) {
    EndWithMarks(10);
    Engine::Haptics::ClearRecorded();
    EXPECT_FALSE(final->CanSend());
    runner.RunFor(3.35);
    // After 3 s hidden and 0.3 s of fade, the lines one by one.
    for (std::size_t line = 0; line < 7; ++line) {
        // Checked right after the line before it appeared, so two lines coming in the same frame
        // would fail.
        EXPECT_FALSE(final->_lines[line].Shown()) << line;
        ASSERT_TRUE(runner.StepUntil([&] { return final->_lines[line].Shown(); }, 60)) << line;
        EXPECT_FALSE(final->CanSend());
    }
    ASSERT_TRUE(runner.StepUntil([&] { return final->CanSend(); }, 60));
    EXPECT_EQ(platform->finalScores, std::vector<float>{1000});
    const int scoringBefore = TimesPlayed("BingoScoring");
    std::vector<std::string> counted;
    ASSERT_TRUE(runner.StepUntil(
        [&] {
            // Keeps a text only when it differs from the last, so frames between two steps of the
            // count add nothing.
            if (counted.empty() || counted.back() != Shown()) counted.push_back(Shown());
            return !final->StillPlaying();
        },
        120));
    // The count may have taken its first step in the frame the button came on.
    if (!counted.empty() && counted.front() == "0") counted.erase(counted.begin());
    // Nine steps of 107 make 963; a tenth would give 1070, so the last one stops at the total,
    // 1000.
    EXPECT_EQ(counted, (std::vector<std::string>{"107", "214", "321", "428", "535", "642", "749", "856", "963",
                                                 "1000"}));
    EXPECT_EQ(Pulses(), 5 * 10);
    EXPECT_GT(TimesPlayed("BingoScoring"), scoringBefore);
    const int scoringAfter = TimesPlayed("BingoScoring");
    // 4.8 s and then 0.4 s straddle the five-second mark: no send before it, one after it.
    runner.RunFor(4.8);
    EXPECT_TRUE(platform->gameEnds.empty());
    EXPECT_EQ(TimesPlayed("BingoScoring"), scoringAfter);
    runner.RunFor(0.4);
    EXPECT_EQ(platform->gameEnds, std::vector<float>{1000});
    runner.RunFor(6);
    EXPECT_EQ(platform->gameEnds.size(), 1u);
}

TEST_F(FinalScreenTest, ANoughtTotalShowsAtOnceAndSendBeforeTheAutomaticOneEndsTheMatchOnce) {
    EndWithMarks(0);
    Engine::Haptics::ClearRecorded();
    ASSERT_TRUE(runner.StepUntil([&] { return final->CanSend(); }, 60 * 7));
    runner.Step();
    EXPECT_FALSE(final->StillPlaying());
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(Pulses(), 0);
    // Two seconds is still ahead of the automatic send; the 6 s after the tap run past its moment
    // and must add no second end.
    runner.RunFor(2);
    final->_sendScoreButton->onClick.Invoke();
    EXPECT_EQ(platform->gameEnds, std::vector<float>{0});
    runner.RunFor(6);
    EXPECT_EQ(platform->gameEnds.size(), 1u);
}

}  // namespace
