/*
 * Checks the rules the game asks of a filled grid: which bubbles are neighbours, which of them
 * share a colour, how many rows are visible, how far a supersonic ball bores, and which colours a
 * bicolor choice offers. The panel tests work on the list of placed bubbles, which keeps inactive
 * ones and may hold a reused one twice. Some queries also change state: a colour search can
 * recolour a bicolor bubble, and the colour choice edits the match model's list of visible
 * colours.
 */
#include <algorithm>
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "Tests/Games/Bubble/GridFixture.h"

using Bubble::BubbleColor;
using Bubble::BubbleData;
using Bubble::GridBubble;
using Bubble::GridCoordinates;

namespace {

class GridRulesTest : public Tests::GridTest {
protected:
    // Keeps the order of the list it is given, so a comparison without sorting checks that order
    // too.
    std::vector<GridCoordinates> Cells(const std::vector<GridBubble*>& bubbles) {
        std::vector<GridCoordinates> cells;
        for (const GridBubble* b : bubbles) cells.push_back(b->GetCoordinates());
        return cells;
    }
};

// The distance rule finds the same six cells as the coordinate rule, on both row parities.
TEST_F(GridRulesTest, NeighboursByDistanceAreTheSixCellsAround) {
    Load(Tests::TenLineText(), 10);
    FinishMove();
    // One even and one odd row, since the columns of the neighbours above and below differ between
    // them.
    for (GridCoordinates centre : {GridCoordinates{4, 4}, GridCoordinates{4, 5}}) {
        SCOPED_TRACE(centre.y);
        std::vector<GridCoordinates> expected;
        for (int k = 0; k < 6; ++k)
            expected.push_back(BubbleData::GetCoordinatesFromRelativePosition(centre, k));
        std::vector<GridCoordinates> found = Cells(panel.GetNeighbours(*At(centre.x, centre.y), false));
        // The distance search answers in its own order and the coordinate rule by direction, so
        // both are sorted by row and then column.
        auto order = [](GridCoordinates a, GridCoordinates b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
        std::sort(expected.begin(), expected.end(), order);
        std::sort(found.begin(), found.end(), order);
        EXPECT_EQ(found, expected);
    }
    // At the wall an unshifted row's end has three; the inactive are listed too, the callers skip them.
    At(1, 0)->SetActive(false);
    // The two are the switched-off bubble at (1, 0) and the one at (0, 1); row 0 has nothing below
    // it.
    EXPECT_EQ(panel.GetNeighbours(*At(0, 0), false).size(), 2u);
    EXPECT_EQ(panel.GetNeighbours(*At(0, 2), false).size(), 3u);
}

TEST_F(GridRulesTest, APooledBubblePlacedTwiceIsOneNeighbour) {
    Load("3 3 0 0 0 0 0 0 0 0 ", 1);
    At(1, 0)->SetActive(false);
    // The pool hands out its first inactive bubble, which is the one just switched off. It still
    // carries its old cell, so adding it again leaves three entries for two bubbles.
    GridBubble* reused = pool.Take();
    reused->SetActive(true);
    panel.AddBubbleToGenerated(*reused);
    ASSERT_EQ(panel.GetListBubblesGenerated().size(), 3u);
    EXPECT_EQ(panel.GetNeighbours(*At(0, 0), false), std::vector<GridBubble*>{reused});
}

TEST_F(GridRulesTest, SameColourNeighboursTakeBicolorsAndNeverAnimals) {
    Load(Tests::TenLineText(), 10);
    FinishMove();
    GridBubble* centre = At(4, 4);
    const BubbleColor colour = centre->GetColorType();
    // Each text line has one colour and the lines next to it have others, so at first only the
    // left and right neighbours match.
    EXPECT_EQ(Cells(panel.GetNeighbours(*centre, true)), (std::vector<GridCoordinates>{{3, 4}, {5, 4}}));

    GridBubble* bicolor = At(4, 5);
    bicolor->SetBicolorType(BubbleColor::Pink, colour);
    // The cell (4, 3) touches the centre and the animal is given the very same colour, so only its
    // type can keep it out of the lists.
    GridBubble* animal = At(4, 3);
    animal->SetAnimalType();
    animal->SetPrincipalColor(colour);
    const std::vector<GridBubble*> same = panel.GetNeighbours(*centre, true);
    EXPECT_EQ(Cells(same), (std::vector<GridCoordinates>{{3, 4}, {5, 4}, {4, 5}}));
    // Listed for this colour, the bicolor bubble now counts as it.
    EXPECT_EQ(bicolor->GetColorType(), colour);
    const std::vector<GridBubble*> all = panel.GetListOfSameColorElements(*centre);
    EXPECT_EQ(std::count(all.begin(), all.end(), animal), 0);
    // The bubble the search starts from belongs to the result, and only once.
    EXPECT_EQ(std::count(all.begin(), all.end(), centre), 1);
}

TEST_F(GridRulesTest, VisibleRowsCountFromTheLowestToTheHighestActiveBubble) {
    // With no active bubble the answer is a negative number, not 0, so a caller has to test for
    // less than one row.
    EXPECT_EQ(panel.GetAmountVisibleRows(), -INT_MAX);
    Load(Tests::TenLineText(), 8);
    EXPECT_EQ(panel.GetAmountVisibleRows(), 8);
    for (GridBubble* b : panel.GetListBubblesGenerated())
        if (b->GetYPosition() < 3) b->SetActive(false);
    // Rows 3 to 7 are left: 7 - 3 + 1 = 5.
    EXPECT_EQ(panel.GetAmountVisibleRows(), 5);
    for (GridBubble* b : panel.GetListBubblesGenerated())
        if (b->GetYPosition() != 5) b->SetActive(false);
    EXPECT_EQ(panel.GetAmountVisibleRows(), 1);
    for (GridBubble* b : panel.GetListBubblesGenerated()) b->SetActive(false);
    EXPECT_LT(panel.GetAmountVisibleRows(), 0);
}

// The first row touched and the next three are bored through; a row above them stops the ball.
TEST_F(GridRulesTest, ASupersonicBallBoresThroughItsRows) {
    std::vector<int> destroyed;
    grid.SetActions([&destroyed](GridBubble& b) { destroyed.push_back(b.GetYPosition()); });
    struct Step {
        int row;
        bool stops;
    };
    const Step steps[] = {{5, false}, {5, false}, {8, false}, {9, true}, {6, false}, {12, true}};
    GridBubble bubble;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.row);
        bubble.SetCoordinates(0, step.row);
        EXPECT_EQ(grid.CheckCollisionSuperSonic(bubble), step.stops);
        EXPECT_EQ(grid.InitialSupersonicPosition(), 5);
    }
    // Each touch that lets the ball through destroys its bubble, even twice in one row; the rows
    // that stop it, 9 and 12, are missing here.
    EXPECT_EQ(destroyed, (std::vector<int>{5, 5, 8, 6}));
    // The start row must be cleared between shots, -1 standing for no row touched yet. If 5 were
    // kept, the touch at row 10 below would stop the ball instead of starting a new count.
    grid.ResetValuesSuperSonic();
    EXPECT_EQ(grid.InitialSupersonicPosition(), -1);
    // A match model whose supersonic ball passes one row.
    Bubble::GameDataConfig oneRow;
    oneRow.AmountLinesTranspassedBySupersonic = 1;
    Bubble::GameData shallow(oneRow, Bubble::LevelInfoConfig{});
    Bubble::DataModels others;
    others.AddModel(&shallow);
    // The limit is read from the match model, so handing over other models is enough to change it:
    // from row 10, row 12 is now too far.
    grid.SetData(nullptr, &others);
    bubble.SetCoordinates(0, 10);
    EXPECT_FALSE(grid.CheckCollisionSuperSonic(bubble));
    bubble.SetCoordinates(0, 12);
    EXPECT_TRUE(grid.CheckCollisionSuperSonic(bubble));
}

TEST(GridColourChoiceTest, TheBicolorChoiceOffersOtherColoursAndFillsUpToFour) {
    using C = BubbleColor;
    struct Case {
        std::vector<C> visible;
        std::vector<C> offered;
    };
    const std::vector<C> possible = {C::Red, C::Blue, C::Green, C::Yellow, C::Orange, C::Purple};
    // Blue, the ball's own colour, is taken out first. If fewer than two colours remain, the
    // possible ones fill the list up to four in their order, without Blue or repeats: Yellow alone
    // becomes Yellow, Red, Green, Orange. Two remaining colours, as in the third case, are offered
    // as they are.
    const Case cases[] = {
        {{C::Blue}, {C::Red, C::Green, C::Yellow, C::Orange}},
        {{C::Yellow, C::Blue}, {C::Yellow, C::Red, C::Green, C::Orange}},
        {{C::Blue, C::Yellow, C::Purple}, {C::Yellow, C::Purple}},
        {{}, {C::Red, C::Green, C::Yellow, C::Orange}},
        // A colour without a table entry is not offered, but stays in the list.
        {{C::Pink}, {C::Red, C::Green, C::Yellow}},
    };
    Bubble::BubbleDataConfig config;
    // Values 2 to 7 get an entry and Pink, which is 8, gets none.
    for (int v = 2; v <= 7; ++v) config.Bubbles.push_back({static_cast<C>(v), {}, {}, {}, {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visible.size());
        // Each case needs its own model, because the choice changes the list of visible colours.
        Bubble::GameData game;
        Bubble::DataModels models;
        models.AddModel(&game);
        BubbleData grid(config);
        grid.SetData(nullptr, &models);
        grid.ShootData()._type = C::Blue;
        game.VisibleBubbleColors() = c.visible;
        game.PossiblesBubblesColors() = possible;
        std::vector<C> offered;
        for (const Bubble::BubbleDataValues& values : grid.GenerateRandomColorsVariants())
            offered.push_back(values.Type);
        EXPECT_EQ(offered, c.offered);
        // The match model's own list is the one changed.
        EXPECT_EQ(std::count(game.VisibleBubbleColors().begin(), game.VisibleBubbleColors().end(), C::Blue),
                  0);
        // Not an equality, since Pink stays in the list without being offered: four entries
        // against three offers.
        EXPECT_GE(game.VisibleBubbleColors().size(), c.offered.size());
    }
}

// Two entries for Red show that the first in table order wins. A colour without an entry answers a
// null pointer, so the result must be tested before it is used.
TEST(GridColourTableTest, EachColourAnswersItsFirstEntry) {
    Bubble::BubbleDataConfig config;
    config.Bubbles.push_back(
        {BubbleColor::Red, Engine::Sprite::Create("red", {64, 64}), {}, {1, 0, 0, 1}, {}});
    config.Bubbles.push_back(
        {BubbleColor::Red, Engine::Sprite::Create("other", {64, 64}), {}, {0, 0, 0, 1}, {}});
    BubbleData grid(config);
    ASSERT_NE(grid.GetBubbleData(BubbleColor::Red), nullptr);
    EXPECT_EQ(grid.GetBubbleSprite(BubbleColor::Red)->name, "red");
    EXPECT_EQ(*grid.GetBubbleColor(BubbleColor::Red), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(grid.GetBubbleData(BubbleColor::Blue), nullptr);
    EXPECT_EQ(grid.GetBubbleEffects(BubbleColor::Blue), nullptr);
}

}  // namespace
