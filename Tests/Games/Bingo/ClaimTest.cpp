/*
 * Drives a built Bingo scene through real button clicks, bus events and game calls, then checks
 * what the player sees, hears and scores when claiming a bingo. The fixture's Build makes the
 * scene, looks up the three presenters and records each CALL_BINGO card in claims; Play and Mark
 * then bring the match to the point under test. Animations move only with the runner's simulated
 * time, so the checks sit just before or just after a fade is due to end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/Claim.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/MatchFrame.h"
#include "Tests/Games/Bingo/BingoSceneFixture.h"

namespace {

using Bingo::State;
namespace E = Bingo::EventConstants;

// The presenters are raw pointers into the scene of the latest Build, so a test calls Build before
// it uses a helper.
class ClaimTest : public Tests::BingoSceneTest {
protected:
    // Hides the base Build and calls it first, because the lookups and the listener need the
    // finished scene. Messages sent while the scene is being built are not in claims.
    void Build(const std::string& topic = "", bool tutorial = false) {
        BingoSceneTest::Build(topic, tutorial);
        button = Engine::FindObjectOfType<Bingo::BingoButtonPresenter>(true);
        sign = Engine::FindObjectOfType<Bingo::BingoSignPresenter>(true);
        board = Engine::FindObjectOfType<Bingo::CompleteBoardPresenter>(true);
        ASSERT_TRUE(button && sign && board);
        scene.main->Bus()->AddListener<Bingo::WinConditionsCard>(
            E::CALL_BINGO, [this](const Bingo::WinConditionsCard& card) { claims.push_back(card); });
    }
    // Invokes the click handler directly and does not look at whether the button is shown or lit,
    // so a test can also tap when there is nothing to claim.
    void Tap() const { button->View()->_bingoButton->onClick.Invoke(); }
    bool ButtonShown() const { return button->View()->_bingoButton->gameObject()->activeInHierarchy(); }
    float SignAlpha() const { return sign->View()->_bingoSign->alpha(); }
    float BoardAlpha() const { return board->View()->_group->alpha(); }
    // The floating scores on screen now.
    std::vector<Bingo::ScoreView*> Floating() const {
        std::vector<Bingo::ScoreView*> shown;
        auto* pool = scene.main->GetPool(Bingo::PoolsId::Scores);
        if (!pool) return shown;
        for (const Engine::Ref<Engine::GameObject>& object : pool->PooledObjects())
            if (object && object->activeInHierarchy()) shown.push_back(object->GetComponent<Bingo::ScoreView>());
        return shown;
    }

    Bingo::BingoButtonPresenter* button = nullptr;
    Bingo::BingoSignPresenter* sign = nullptr;
    Bingo::CompleteBoardPresenter* board = nullptr;
    std::vector<Bingo::WinConditionsCard> claims;
};

TEST_F(ClaimTest, TheButtonLightsOnceForAClaimablePatternAndATapClaimsIt) {
    Build();
    Play();
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(button->IsLit());
    const std::vector<int> line = PatternNumbers("1 line");
    // All numbers but the last leave the line incomplete, so the button has to stay dark until the
    // next Mark.
    Mark({line.begin(), line.end() - 1});
    EXPECT_FALSE(button->IsLit());
    Mark({line.back()});
    EXPECT_TRUE(button->IsLit());
    EXPECT_TRUE(button->View()->_particles->activeSelf());
    EXPECT_EQ(TimesPlayed("BingoBingoToCall"), 1);
    // Another mark while lit plays nothing more.
    const std::vector<int> column = PatternNumbers("O column");
    // One number of another column completes no second pattern. The sound count staying at 1 shows
    // that the sound goes with the change from dark to lit, not with each mark.
    Mark({column.front()});
    EXPECT_TRUE(button->IsLit());
    EXPECT_EQ(TimesPlayed("BingoBingoToCall"), 1);

    // Taken after the marks, so that the difference of 1000 holds the claim's points and none from
    // marking.
    const int before = scene.game->TotalScore();
    Tap();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].conditions.size(), 1u);
    EXPECT_EQ(scene.game->TotalScore() - before, 1000);
    EXPECT_FALSE(button->IsLit());
    EXPECT_FALSE(button->View()->_particles->activeSelf());
    EXPECT_EQ(TimesPlayed("BingoBingo"), 1);
    EXPECT_EQ(TimesPlayed("BingoBINGOWORD"), 1);
    EXPECT_EQ(TimesPlayed("BingoFail"), 0);
    // The sign fades in over 0.3 s, holds and is gone 4.3 s after the claim.
    EXPECT_FLOAT_EQ(SignAlpha(), 0);
    // 0.35 s is just past the fade in. The next 4.1 s bring the total to 4.45 s, past the 4.3 s at
    // which the sign is gone.
    runner.RunFor(0.35);
    EXPECT_GT(SignAlpha(), 0.98f);
    runner.RunFor(4.1);
    EXPECT_FLOAT_EQ(SignAlpha(), 0);

    // The same pattern again is a failed claim: the "Fail" sound and 25 points, no sign.
    const int afterClaim = scene.game->TotalScore();
    // Nothing was marked since the first claim, so this tap finds no new pattern: claims stays at
    // 1 because a failed tap sends no CALL_BINGO.
    Tap();
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_EQ(TimesPlayed("BingoFail"), 1);
    EXPECT_EQ(scene.game->TotalScore(), afterClaim - 25);
    EXPECT_EQ(scene.game->ScoreData().penalties, 1);
    // The entry at index 7 reads 2 after two taps, one accepted and one failed.
    EXPECT_EQ(scene.game->GetGameplayInfo().GetDictionary()[7].second, VEDErire::AnalyticsValue(2));
}

TEST_F(ClaimTest, OneTapClaimsEveryNewPatternAndTheSignPlaysOncePerCard) {
    struct Case {
        std::string topic;
        std::size_t signs;
    };
    // An empty topic deals one card and "2" deals two, so the expected number of signs equals the
    // number of cards.
    for (const Case& c : {Case{"", 1}, Case{"2", 2}}) {
        // claims belongs to the fixture and outlives a Build, so the first round's card would
        // otherwise be counted in the second.
        claims.clear();
        Build(c.topic);
        Play();
        const int cards = scene.game->NumberOfBingoCards();
        // Two crossing lines on each card, completed by one mark in the middle of the top row.
        for (int card = 0; card < cards; ++card) {
            Mark(PatternNumbers("1 line", card), card);
            Mark(PatternNumbers("B column", card), card);
        }
        ASSERT_TRUE(button->IsLit());
        Tap();
        ASSERT_EQ(claims.size(), c.signs) << c.topic;
        for (const Bingo::WinConditionsCard& claim : claims) EXPECT_EQ(claim.conditions.size(), 2u);
        // Patterns are counted singly here, while CALL_BINGO and the sound come once per card.
        // With two cards one tap gives 2 messages of 2 patterns each, so 4 bingos but 2 sounds.
        EXPECT_EQ(scene.game->ScoreData().totalBingos, 2 * cards);
        // The second round expects 2 and not 1 + 2, so the check relies on the sound record
        // starting afresh for each round.
        EXPECT_EQ(TimesPlayed("BingoBingo"), static_cast<int>(c.signs));
        EXPECT_FALSE(button->IsLit());
    }
}

TEST_F(ClaimTest, TheButtonHidesWhileABoosterPanelIsOpen) {
    Build();
    EXPECT_TRUE(ButtonShown());
    // Each panel has its own pair of events. Closing one must bring the button back before the
    // next opens, or the second round would start with it already hidden.
    for (const auto& [open, close] : {std::pair{E::OPEN_FREE_MARK_POPUP, E::CLOSE_FREE_MARK_POPUP},
                                      std::pair{E::OPEN_GOLD_BALL_POPUP, E::CLOSE_GOLD_BALL_POPUP}}) {
        scene.main->Bus()->Invoke(open);
        EXPECT_FALSE(ButtonShown()) << open;
        scene.main->Bus()->Invoke(close);
        EXPECT_TRUE(ButtonShown()) << close;
    }
}

TEST_F(ClaimTest, TheTutorialHearsEveryTapOfTheButton) {
    Build("", true);
    std::vector<std::string> heard;
    scene.main->Bus()->AddListener<std::string>(E::TUTORIAL, [&](const std::string& text) { heard.push_back(text); });
    // Play was not called and nothing is marked, so neither tap can claim; the tutorial must be
    // told all the same, once per tap.
    Tap();
    Tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"BINGOBUTTON", "BINGOBUTTON"}));
}

TEST_F(ClaimTest, TheCompleteBoardTicksCallsAndFreeMarksHalfASecondLater) {
    Build();
    Bingo::CompleteBoardView* view = board->View();
    ASSERT_EQ(view->_cells.size(), 75u);
    // Cell takes the bingo number itself, from 1 to 75, not an index from 0. Both ends and a
    // middle number would expose a shift by one.
    for (int number : {1, 38, 75}) {
        EXPECT_EQ(view->Cell(number)->_numberText->text(), std::to_string(number));
        EXPECT_FALSE(view->Cell(number)->IsSelected());
    }
    VEDErire::Dispatcher* bus = scene.main->Bus();
    bus->Invoke<int>(E::SAY_NUMBER, 12);
    bus->Invoke<int>(E::SAY_NUMBER_GOLD_BALL, 40);
    // 40 was already called by the gold ball, so its cell must carry both ticks. 61 gets the free
    // mark alone, which shows that neither tick implies the other.
    bus->Invoke<int>(E::SELECT_FREE_MARK_BALL, 40);
    bus->Invoke<int>(E::SELECT_FREE_MARK_BALL, 61);
    // The two waits straddle the half second: at 0.4 s the cell is still clear, at 0.6 s it is
    // ticked.
    runner.RunFor(0.4);
    EXPECT_FALSE(view->Cell(12)->IsSelected());
    runner.RunFor(0.2);
    struct Case {
        int number;
        bool called, freeMarked;
    };
    // 13 was never sent and guards against ticks landing on a neighbouring cell.
    for (const Case& c : {Case{12, true, false}, Case{40, true, true}, Case{61, false, true}, Case{13, false, false}}) {
        EXPECT_EQ(view->Cell(c.number)->IsSelected(), c.called) << c.number;
        EXPECT_EQ(view->Cell(c.number)->IsSelectedFreeMark(), c.freeMarked) << c.number;
    }
}

TEST_F(ClaimTest, TheCompleteBoardFadesInAndOutAndReversesMidWay) {
    Build();
    Engine::Button* toggle = board->View()->_completeBoardButton.Get();
    ASSERT_TRUE(toggle->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(BoardAlpha(), 0);
    toggle->onClick.Invoke();
    runner.RunFor(0.55);
    EXPECT_FLOAT_EQ(BoardAlpha(), 1);
    EXPECT_TRUE(board->View()->_completedBoardIsVisible);
    toggle->onClick.Invoke();
    // Half of the 0.5 s fade out. The wide bounds below only ask that the board is caught between
    // its ends, whatever the curve of the fade.
    runner.RunFor(0.25);
    const float midWay = BoardAlpha();
    EXPECT_GT(midWay, 0.2f);
    EXPECT_LT(midWay, 0.8f);
    // Back in at the same speed: what is left of the way in, at 0.5 s a full fade.
    toggle->onClick.Invoke();
    // From an alpha of 0.5 this waits 0.5 * 0.5 + 0.05 = 0.3 s. A fade that started over with the
    // full 0.5 s would not have reached 1 by then.
    runner.RunFor((1 - midWay) * 0.5 + 0.05);
    EXPECT_FLOAT_EQ(BoardAlpha(), 1);
    toggle->onClick.Invoke();
    runner.RunFor(0.55);
    EXPECT_FLOAT_EQ(BoardAlpha(), 0);
    // Hidden, it lets the taps through to the card.
    EXPECT_FALSE(board->View()->_group->blocksRaycasts());
}

TEST_F(ClaimTest, WithTwoCardsTheCompleteBoardStaysHidden) {
    Build("2");
    EXPECT_FALSE(board->View()->_completeBoardButton->gameObject()->activeInHierarchy());
    // The click is sent although the button is inactive, so the board itself has to ignore it. One
    // second is twice the length of a full fade.
    board->View()->_completeBoardButton->onClick.Invoke();
    runner.RunFor(1);
    EXPECT_FLOAT_EQ(BoardAlpha(), 0);
}

TEST_F(ClaimTest, AFloatingScoreRisesFadesAndGoesBackToItsPool) {
    Build();
    Play();
    const int number = scene.game->Cards()[0].NumberAt(0, 0);
    // The number has to be called before the click, or the click would count as a wrong tap.
    scene.game->AddNumber(number);
    scene.game->ClickedCell(number, 0, {});
    scene.game->AddScore(0.8f);
    std::vector<Bingo::ScoreView*> shown = Floating();
    ASSERT_EQ(shown.size(), 1u);
    Bingo::ScoreView* view = shown[0];
    EXPECT_EQ(view->_scoreText->text(), "150");
    EXPECT_EQ(view->_scoreText->color().r, view->_color.r);
    // Transparent until 0.2 s, shown until 1.0 s, back in the pool at 1.3 s.
    EXPECT_FLOAT_EQ(view->_scoreText->color().a, 0);
    // The checks fall at 0.4 s, 1.1 s and 1.4 s after the score appears. At 1.1 s the text has
    // faded but the object is still active, so fading and going back to the pool are tested as two
    // steps.
    runner.RunFor(0.4);
    EXPECT_FLOAT_EQ(view->_scoreText->color().a, 1);
    EXPECT_GT(view->transform()->localScale().x, 1.1f);
    runner.RunFor(0.7);
    EXPECT_LT(view->_scoreText->color().a, 0.01f);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    runner.RunFor(0.3);
    // The pointer is still good here because the pool switches the object off and keeps it.
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(ClaimTest, ATappedCellsScoreFloatsFromTheCell) {
    Build();
    Play();
    const int number = scene.game->Cards()[0].NumberAt(1, 3);
    scene.game->AddNumber(number);
    Bingo::CellPresenter* cell = boards->Board()->View()->CellOf(number);
    ASSERT_NE(cell, nullptr);
    // Goes through the cell's own button, unlike the tests that call ClickedCell, because the
    // cell's position has to reach the floating score.
    cell->View()->_button->onClick.Invoke();
    std::vector<Bingo::ScoreView*> shown = Floating();
    ASSERT_EQ(shown.size(), 1u);
    const Engine::Vector3 at = shown[0]->transform()->position(), from = cell->transform()->position();
    EXPECT_NEAR(at.x, from.x, 0.01f);
    EXPECT_NEAR(at.y, from.y, 0.01f);
    // This is the first score of the match, so the total and the floating text must be the same
    // number.
    EXPECT_EQ(shown[0]->_scoreText->text(), std::to_string(scene.game->TotalScore()));
}

TEST_F(ClaimTest, AZeroScoreShowsNothingAndALossShowsInTheErrorColour) {
    Build();
    Play();
    auto* pool = scene.main->GetPool(Bingo::PoolsId::Scores);
    ASSERT_NE(pool, nullptr);
    // The size is compared after ten wrong taps, so a score object lost or added on each zero
    // score would show up as a changed count.
    const std::size_t made = pool->PooledObjects().size();
    // A wrong tap at a total of 0 costs nothing: no floating score, and the pool keeps its object.
    for (int i = 0; i < 10; ++i) {
        // 99 lies outside 1 to 75 and can be on no card, which makes this a wrong tap with any
        // deal.
        scene.game->ClickedCell(99, 0, {});
        scene.game->AddScore(-1);
        EXPECT_TRUE(Floating().empty());
    }
    EXPECT_EQ(pool->PooledObjects().size(), made);
    // With points to lose, the loss floats in the error colour.
    const std::vector<int> line = PatternNumbers("1 line");
    Mark({line[0]});
    scene.game->AddScore(0);
    // A floating score lives 1.3 s. Waiting 2 s clears the one from the mark, so the only score
    // left to find is the loss.
    runner.RunFor(2);
    scene.game->ClickedCell(99, 0, {});
    scene.game->AddScore(-1);
    std::vector<Bingo::ScoreView*> shown = Floating();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->_scoreText->text(), "-100");
    EXPECT_EQ(shown[0]->_scoreText->color().r, shown[0]->_errorColor.r);
    EXPECT_EQ(shown[0]->_scoreText->color().g, shown[0]->_errorColor.g);
}

TEST_F(ClaimTest, AClaimFloatsItsPointsMidScreen) {
    Build();
    Play();
    Mark(PatternNumbers("1 line"));
    // Lets the scores of the marks finish first; otherwise Floating would return them along with
    // the claim's 1000.
    runner.RunFor(2);
    ASSERT_TRUE(button->IsLit());
    Tap();
    std::vector<Bingo::ScoreView*> shown = Floating();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->_scoreText->text(), "1000");
}

}  // namespace
