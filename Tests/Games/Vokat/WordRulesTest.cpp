/*
 * Checks the Vokat word rows and the panel rules built on them, from single cells up to a finished
 * match. The first tests make Word rows directly and compare marks, letters and cursor after each
 * operation. The panel tests drive the VokatModels fixture: a game is put in play, its answer is
 * set, and attempts go in by Check or by typing and clicking. Outcomes are then read from the
 * game's panel list, the current state and the messages, scores and shakes that the fixture
 * collected. Finishing a panel puts another answer in play, so a test that needs CRANE again has
 * to set it again.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Games/Vokat/Models/Word.h"
#include "Tests/Games/Vokat/VokatModelsFixture.h"

namespace {

using VOKAT::LetterState;
using VOKAT::State;
using VOKAT::Word;
// One-letter names let each expected row in the tables be read cell by cell beside its word.
constexpr LetterState C = LetterState::Correct;
constexpr LetterState P = LetterState::Present;
constexpr LetterState I = LetterState::Incorrect;
constexpr LetterState N = LetterState::None;

// The cast to unsigned char is needed because toupper is undefined for negative values other than
// EOF, which a plain char can hold.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// ValidateWord writes to both rows, so a case lists both. In these cases the answer row takes on
// place matches only: a letter that is present elsewhere leaves its answer cell at None.
struct Evaluation {
    const char* answer;
    const char* attempt;
    std::vector<LetterState> attemptStates;
    std::vector<LetterState> answerStates;
    bool solved;
};

class WordEvaluation : public ::testing::TestWithParam<Evaluation> {};

// Places first, then each unmatched answer letter marks one attempt letter, leftmost first.
TEST_P(WordEvaluation, MarksPlacesFirstThenTheUnmatchedLettersLeftmostFirst) {
    const Evaluation& e = GetParam();
    // Both rows are built afresh for each case, since the marks of an earlier check would
    // otherwise mix with the new ones.
    Word answer(5, e.answer);
    Word attempt(5, e.attempt);
    EXPECT_EQ(attempt.ValidateWord(answer), e.solved);
    EXPECT_EQ(attempt.States, e.attemptStates);
    EXPECT_EQ(answer.States, e.answerStates);
}

// In the first case B in cell 2 and Y in cell 4 match by place. That leaves A, B and E of ABBEY
// unmatched, and the one B marks the leftmost free B of BOBBY, cell 0, as Present. The B in cell 3
// finds nothing left and is Incorrect.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordEvaluation,
    ::testing::Values(Evaluation{"ABBEY", "BOBBY", {P, I, C, I, C}, {N, N, C, N, C}, false},
                      Evaluation{"SPEED", "ERASE", {P, I, I, P, P}, {N, N, N, N, N}, false},
                      // A letter three times against an answer holding it once, elsewhere.
                      Evaluation{"SLATE", "EEEXY", {P, I, I, I, I}, {N, N, N, N, N}, false},
                      Evaluation{"CRANE", "CRANE", {C, C, C, C, C}, {C, C, C, C, C}, true}));

// CRAN agrees with the first four cells of CRANE, so a check that compared just the shared cells
// would mark four letters. Instead each row keeps its own length with all cells at None.
TEST(WordEvaluationLength, RowsOfAnotherLengthMarkNothing) {
    Word answer(5, "CRANE");
    Word attempt(4, "CRAN");
    EXPECT_FALSE(attempt.ValidateWord(answer));
    EXPECT_EQ(attempt.States, (std::vector<LetterState>(4, N)));
    EXPECT_EQ(answer.States, (std::vector<LetterState>(5, N)));
}

// A row of five with cell 2 revealed, and what typing and erasing do around it.
Word WithRevealedCell(const std::string& typed) {
    // Filling cell 2 by index does not move the typing cursor, so the typed letters still start at
    // cell 0.
    Word row(5, "");
    row.SetLetter(2, u'R');
    row.SetState(2, C, true);
    for (char c : typed) row.AddLetter(static_cast<char16_t>(c));
    return row;
}

TEST(WordTyping, TypingSkipsTheRevealedCellAndErasingStepsOverIt) {
    Word row = WithRevealedCell("ABC");
    // An empty cell reads as a null character and GetWord keeps the full row length. The null is
    // appended to a std::string because one inside a plain literal would end the text there.
    EXPECT_EQ(row.GetWord(), std::string("ABRC") + '\0');
    EXPECT_EQ(row.WriteIndex, 4);
    row.AddLetter(u'D');
    EXPECT_EQ(row.GetWord(), "ABRCD");
    // A cursor equal to the row length, one past the last cell, is how a full row looks.
    EXPECT_EQ(row.WriteIndex, 5);
    // A sixth letter into a full row does nothing.
    row.AddLetter(u'E');
    EXPECT_EQ(row.GetWord(), "ABRCD");

    struct Step {
        std::string word;
        int cursor;
    };
    // Full row: the last cell; then back over the revealed cell; cell 0 is cleared last.
    const std::vector<Step> erased = {{std::string("ABRC") + '\0', 4},
                                      {std::string("ABR") + '\0' + '\0', 3},
                                      {std::string("A") + '\0' + "R" + '\0' + '\0', 1},
                                      {std::string("") + '\0' + '\0' + "R" + '\0' + '\0', 0},
                                      {std::string("") + '\0' + '\0' + "R" + '\0' + '\0', 0}};
    // The cursor goes 5, 4, 3, 1, 0, 0. At 3 the cell is already empty, so the third erase passes
    // the revealed cell 2 and clears B in cell 1. The fifth finds nothing more to clear and must
    // leave the cursor at 0 instead of going negative.
    for (std::size_t i = 0; i < erased.size(); ++i) {
        row.RemoveLetter();
        EXPECT_EQ(row.GetWord(), erased[i].word) << "erase " << i;
        EXPECT_EQ(row.WriteIndex, erased[i].cursor) << "erase " << i;
    }
    EXPECT_EQ(row.GetLetterState(2), C);
}

TEST(WordTyping, ErasingATappedLetterClearsItAndStepsBackOneCell) {
    Word row(5, "");
    for (char c : std::string("ABCD")) row.AddLetter(static_cast<char16_t>(c));
    // Moving the cursor by hand stands for the tap. Cell 2 holds C, so C itself is cleared and the
    // cursor then goes to 1; on an empty cell the letter before it would be cleared instead. D
    // stays in cell 3, as erasing does not close gaps.
    row.WriteIndex = 2;
    row.RemoveLetter();
    EXPECT_EQ(row.GetWord(), std::string("AB") + '\0' + "D" + '\0');
    EXPECT_EQ(row.WriteIndex, 1);
}

class PanelRules : public ::testing::Test {
protected:
    void SetUp() override {
        m.Play();
        m.Answer("crane");
    }
    Tests::VokatModels m;
};

// 10000 less 500 for each wrong attempt before the solution.
TEST_F(PanelRules, ASolvedPanelScoresTenThousandLessFiveHundredPerWrongAttempt) {
    const std::vector<int> expected = {10000, 9500, 9000, 8500, 8000, 7500};
    // The loop stops at five wrong attempts because a sixth loses the panel, leaving no solution
    // to score.
    for (int wrong = 0; wrong < 6; ++wrong) {
        m.Answer("crane");
        for (int i = 0; i < wrong; ++i) m.Check("SLATE");
        m.Check("CRANE");
        // Calling back() on an empty vector is undefined, so the test has to stop here if no panel
        // was recorded.
        ASSERT_FALSE(m.game->PanelScores.empty());
        const VOKAT::PanelScore& panel = m.game->PanelScores.back();
        EXPECT_TRUE(panel.IsSolved);
        EXPECT_EQ(panel.Word, "CRANE");
        // The solving attempt is not counted: a panel solved at once has WordsUsed 0.
        EXPECT_EQ(panel.WordsUsed, wrong);
        EXPECT_EQ(panel.Score, expected[static_cast<std::size_t>(wrong)]);
        // The reported score is that of the panel alone, while TotalScore adds them up: 10000 +
        // 9500 + 9000 + 8500 + 8000 + 7500 = 52500.
        EXPECT_EQ(m.scores.back(), expected[static_cast<std::size_t>(wrong)]);
    }
    EXPECT_EQ(m.game->TotalScore, 52500);
    EXPECT_EQ(m.states->CurrentState(), State::WaitClickWord);
}

TEST_F(PanelRules, TheSixthWrongAttemptLosesThePanelAndShowsTheAnswer) {
    for (int i = 0; i < 6; ++i) m.Check("SLATE");
    ASSERT_EQ(m.game->PanelScores.size(), 1u);
    EXPECT_FALSE(m.game->PanelScores[0].IsSolved);
    EXPECT_EQ(m.game->PanelScores[0].WordsUsed, 6);
    EXPECT_EQ(m.game->PanelScores[0].Score, 0);
    EXPECT_EQ(m.messages.back(), "CRANE");
    EXPECT_TRUE(m.scores.empty());
    // The next drawn answer is in play.
    EXPECT_EQ(m.game->CurrentWordToGuess().GetWord(), Upper(m.dictionary->GeneratedMatchWords()[1]));
    EXPECT_EQ(m.dictionary->CurrentMatchWordIndex(), 1);
    EXPECT_EQ(m.game->AttemptsUsed, 0);
}

// Refused attempts cost nothing: a row with an empty cell, and a word not in the accepted list.
TEST_F(PanelRules, RefusedAttemptsShakeTheRowAndCostNothing) {
    m.Type("CRAN");
    m.states->ClickedCheckWord();
    EXPECT_EQ(m.messages.back(), "TEST");
    // The row stays editable after a refusal. Q makes CRANQ, two erasures take it back to CRA, and
    // X and Q make CRAXQ, which is full but not an accepted word.
    m.game->AddNewCharacter(u'Q');
    m.game->RemoveLastCharacter();
    m.game->RemoveLastCharacter();
    m.game->AddNewCharacter(u'X');
    m.game->AddNewCharacter(u'Q');
    m.states->ClickedCheckWord();
    // One shake for the unfilled row and one for the unknown word; the second refusal also leaves
    // its letters in place.
    EXPECT_EQ(m.shakes, 2);
    EXPECT_EQ(m.game->AttemptsUsed, 0);
    EXPECT_EQ(m.states->CurrentState(), State::WaitClickWord);
    EXPECT_EQ(m.game->CurrentWordAttempt().GetWord(), "CRAXQ");
}

TEST_F(PanelRules, ASkipScoresThePanelZeroShowsItsAnswerAndOpensTheNext) {
    m.Check("SLATE");
    m.states->ClickedSkipPanel();
    ASSERT_EQ(m.game->PanelScores.size(), 1u);
    EXPECT_EQ(m.game->PanelScores[0].Score, 0);
    // The skip itself does not count as an attempt, so just SLATE is recorded.
    EXPECT_EQ(m.game->PanelScores[0].WordsUsed, 1);
    EXPECT_EQ(m.messages.back(), "CRANE");
    EXPECT_EQ(m.states->CurrentState(), State::InitPanel);
    EXPECT_EQ(m.game->AttemptsUsed, 0);
}

// Three solved panels, then the end of the match: four rows, the last the open panel with 0.
TEST_F(PanelRules, TheMatchEndRecordsTheOpenPanelUnsolved) {
    for (int i = 0; i < 3; ++i) {
        m.Answer("crane");
        m.Check("CRANE");
    }
    // The open word is read before GameOver, so that the comparison does not depend on what the
    // end does to that row.
    const std::string open = m.game->CurrentWordToGuess().GetWord();
    m.states->GameOver();
    ASSERT_EQ(m.game->PanelScores.size(), 4u);
    EXPECT_EQ(m.game->PanelScores[3].Word, open);
    EXPECT_FALSE(m.game->PanelScores[3].IsSolved);
    EXPECT_EQ(m.game->PanelScores[3].Score, 0);
    EXPECT_EQ(m.game->TotalScore, 30000);
}

TEST_F(PanelRules, NothingIsTypedOrCheckedWhileTheGridAnimates) {
    m.game->SetChangePanelAnimation(true);
    m.Type("CRANE");
    EXPECT_EQ(m.game->CurrentWordAttempt().WriteIndex, 0);
    m.game->SetChangePanelAnimation(false);
    m.Type("CRANE");
    // CRANE is the right answer, so a check that got through would add a solved panel. The empty
    // list shows that the animation flag alone held it back.
    m.game->SetValidateAnimation(true);
    m.states->ClickedCheckWord();
    EXPECT_TRUE(m.game->PanelScores.empty());
    EXPECT_EQ(m.states->CurrentState(), State::WaitClickWord);
}

TEST(StartRequest, StartWaitsForTheFirstPanel) {
    Tests::VokatModels m;
    m.states->ChangeState(State::InitScreen);
    // As before the answer list has arrived.
    m.game->CurrentWordToGuess() = Word();
    m.states->ClickedStartGame();
    EXPECT_EQ(m.states->CurrentState(), State::InitScreen);
    m.game->StartNewPanel("crane");
    m.states->ClickedStartGame();
    EXPECT_EQ(m.states->CurrentState(), State::InitPanel);
}

}  // namespace
