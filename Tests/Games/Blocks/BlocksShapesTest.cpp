/*
 * Plays out how the block puzzle picks, deals and refills its three shape containers, and how a
 * match turns a shape or ends when nothing fits. ScriptDraws supplies the answers of the random
 * source, and draws keeps the bounds of each request, so a test can compare the number and order
 * of draws as well as the shapes dealt. The supply tests bind a BlockShapesController to a
 * generated board, deal with PrepareShapeContainer, then empty a container, report it with
 * OnShapePlaced and let time pass with Step. The last three tests drive a whole GamePlayUI match
 * instead. The script has to be set before the first deal, which already draws.
 */
#include <string>
#include <vector>

#include "Games/Blocks/BlockShapesController.h"
#include "Games/Blocks/GamePlay.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Tests/Games/Blocks/BlocksFixture.h"

namespace {

using QNU::BlockShapesController;
using QNU::GamePlaySettings;

using Draws = std::vector<std::pair<int, int>>;

// The three weights say how often A, B and C stand in the pool, so ThreeShapes(3, 1, 2) gives six
// entries. A is one cell, B two cells in a line and C two cells along the other axis.
GamePlaySettings ThreeShapes(int a, int b, int c) {
    GamePlaySettings settings;
    settings.shapeTemplates = {{"A", {"X"}}, {"B", {"XX"}}, {"C", {"X", "X"}}};
    settings.standardBlockShapesInfo = {{"A", "b1", a}, {"B", "b1", b}, {"C", "b1", c}};
    settings.classicModeSettings.boardSize = 9;
    return settings;
}

using BlocksShapesTest = Tests::BlocksTest;

TEST_F(BlocksShapesTest, ThePoolRepeatsEachShapeByItsWeightAndOneShuffleDealsIt) {
    GamePlaySettings settings = ThreeShapes(3, 1, 2);
    QNU::GamePlay board;
    board.GenerateBoard(settings.classicModeSettings);
    BlockShapesController supply;
    supply.Bind(&board, &settings);
    // Eleven answers: five zeros for the shuffle, then a colour and a turn for each container, (3,
    // 2), (4, 0) and (1, 3). One draw more or less would shift each later answer, so the checks
    // below also guard the order of draws.
    ScriptDraws({0, 0, 0, 0, 0, 3, 2, 4, 0, 1, 3});
    supply.PrepareShapeContainer(settings.classicModeSettings);
    EXPECT_EQ(supply.blockShapesPool, (std::vector<std::string>{"A", "A", "A", "B", "C", "C"}));
    // The shuffle's bounds 6 to 2, then a colour and a turn per container, in container order.
    EXPECT_EQ(draws, (Draws{{0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {1, 7}, {0, 4}, {1, 7}, {0, 4}, {1, 7}, {0, 4}}));
    // Swapping with the front each time turns [A A A B C C] into [A A B C C A].
    ASSERT_TRUE(supply.allShapeContainers[0].blockShape);
    EXPECT_EQ(supply.allShapeContainers[0].blockShape->name, "A");
    // The tag comes from the colour draw, 3 giving "b3", although the settings list "b1" for all
    // three shapes.
    EXPECT_EQ(supply.allShapeContainers[0].blockShape->spriteTag, "b3");
    EXPECT_EQ(supply.allShapeContainers[0].blockShape->rotation, 2);
    EXPECT_EQ(supply.allShapeContainers[1].blockShape->name, "A");
    EXPECT_EQ(supply.allShapeContainers[2].blockShape->name, "B");
    // Three of the six shuffled names are dealt, and the other three wait here in their shuffled
    // order.
    EXPECT_EQ(supply.upcomingBlockShapes, (std::vector<std::string>{"C", "C", "A"}));
    EXPECT_EQ(supply.allShapeContainers[1].blockShape->spriteTag, "b4");
    EXPECT_EQ(supply.allShapeContainers[2].blockShape->spriteTag, "b1");
    EXPECT_EQ(supply.allShapeContainers[2].blockShape->rotation, 3);
    EXPECT_EQ(supply.upcomingBlockShapes.size(), 3u);
}

TEST_F(BlocksShapesTest, TheShuffleSwapsFromTheBackAndAOneItemListDrawsNothing) {
    std::vector<int> list{1, 2, 3, 4};
    std::vector<int> answers{1, 0, 1};
    Draws bounds;
    QNU::Utils::Extensions::Shuffle(list, [&](int lo, int hi) {
        // The bounds are stored first, so size() - 1 is the index of the current call. Four items
        // need three draws, which is the number of answers.
        bounds.emplace_back(lo, hi);
        return answers[bounds.size() - 1];
    });
    EXPECT_EQ(bounds, (Draws{{0, 4}, {0, 3}, {0, 2}}));
    // k=1 swaps 2 and 4; k=0 swaps 1 and 3; k=1 keeps 4 where it is.
    EXPECT_EQ(list, (std::vector<int>{3, 4, 1, 2}));
    std::vector<int> one{7};
    QNU::Utils::Extensions::Shuffle(one, [&](int, int) -> int {
        ADD_FAILURE() << "a draw for one item";
        return 0;
    });
    EXPECT_EQ(one, std::vector<int>{7});
}

// With weights of 1 the pool has three entries and the first deal uses them all. The next single
// shape therefore costs two shuffle draws for three items before its own colour and turn.
TEST_F(BlocksShapesTest, ARunEmptyUpcomingListIsShuffledAgainBeforeTheNextColour) {
    GamePlaySettings settings = ThreeShapes(1, 1, 1);
    QNU::GamePlay board;
    board.GenerateBoard(settings.classicModeSettings);
    BlockShapesController supply;
    supply.Bind(&board, &settings);
    ScriptDraws({});
    supply.PrepareShapeContainer(settings.classicModeSettings);
    // Forgets the draws of the first deal, so that only those of GetBlockShape are compared.
    draws.clear();
    supply.GetBlockShape();
    EXPECT_EQ(draws, (Draws{{0, 3}, {0, 2}, {1, 7}, {0, 4}}));
}

TEST_F(BlocksShapesTest, TheTutorialBoardDealsFixedPlacesAndDrawsNoTurn) {
    // Six of each give 18 places: A at 0 to 5, B at 6 to 11 and C at 12 to 17. That is how places
    // 16, 12 and 0 become C, C and A.
    GamePlaySettings settings = ThreeShapes(6, 6, 6);
    QNU::GamePlay board;
    // Set before the board is generated and the shapes are dealt, so that both happen as in the
    // tutorial.
    board.IsTutorial = true;
    board.GenerateBoard(settings.classicModeSettings);
    BlockShapesController supply;
    supply.Bind(&board, &settings);
    ScriptDraws({});
    supply.PrepareShapeContainer(settings.classicModeSettings);
    // One colour per container and nothing else: neither shuffle bounds nor a {0, 4} for a turn.
    EXPECT_EQ(draws, (Draws{{1, 7}, {1, 7}, {1, 7}}));
    EXPECT_EQ(supply.allShapeContainers[0].blockShape->name, "C");  // place 16
    EXPECT_EQ(supply.allShapeContainers[1].blockShape->name, "C");  // place 12
    EXPECT_EQ(supply.allShapeContainers[2].blockShape->name, "A");  // place 0
    EXPECT_EQ(supply.upcomingBlockShapes, (std::vector<std::string>{"A", "A", "A"}));
}

TEST_F(BlocksShapesTest, WithoutKeepFilledOnlyTheLastPlacementRefillsAllThree) {
    GamePlaySettings settings = ThreeShapes(1, 1, 1);
    QNU::GamePlay board;
    board.GenerateBoard(settings.classicModeSettings);
    BlockShapesController supply;
    supply.Bind(&board, &settings);
    ScriptDraws({});
    supply.PrepareShapeContainer(settings.classicModeSettings);
    draws.clear();
    // Empties containers 0 and 1 one after the other. Container 2 still holds a shape, so neither
    // placement may cause a draw, even after time has passed.
    for (int i = 0; i < 2; ++i) {
        supply.allShapeContainers[static_cast<std::size_t>(i)].Reset();
        supply.OnShapePlaced();
        supply.Step(0.2);
    }
    EXPECT_TRUE(draws.empty());
    EXPECT_FALSE(supply.allShapeContainers[0].blockShape);
    supply.allShapeContainers[2].Reset();
    supply.OnShapePlaced();
    supply.Step(0.2);
    // A new shuffle of three, then colour and turn for each container in order.
    EXPECT_EQ(draws, (Draws{{0, 3}, {0, 2}, {1, 7}, {0, 4}, {1, 7}, {0, 4}, {1, 7}, {0, 4}}));
    for (const auto& container : supply.allShapeContainers) EXPECT_TRUE(container.blockShape);
    // The count follows the three placements and not the six shapes dealt.
    EXPECT_EQ(supply.GetTotalShapesPlaced(), 3);
}

TEST_F(BlocksShapesTest, KeepFilledMovesShapesLeftAndFillsTheLastContainer) {
    GamePlaySettings settings = ThreeShapes(1, 1, 1);
    settings.classicModeSettings.alwaysKeepFilled = true;
    QNU::GamePlay board;
    board.GenerateBoard(settings.classicModeSettings);
    BlockShapesController supply;
    supply.Bind(&board, &settings);
    ScriptDraws({});
    supply.PrepareShapeContainer(settings.classicModeSettings);
    // The names are copied before the drop, because the shapes are about to move: container 1 to 0
    // and 2 to 1, which leaves container 2 for a new one.
    const std::string second = supply.allShapeContainers[1].blockShape->name;
    const std::string third = supply.allShapeContainers[2].blockShape->name;
    supply.allShapeContainers[0].Reset();
    supply.OnShapePlaced();
    supply.Step(0.1);
    EXPECT_EQ(supply.allShapeContainers[0].blockShape->name, second);
    EXPECT_EQ(supply.allShapeContainers[1].blockShape->name, third);
    EXPECT_TRUE(supply.allShapeContainers[2].blockShape);
}

TEST_F(BlocksShapesTest, AShortPressThatPlacesNothingTurnsTheShapeOnlyWithRotationAllowed) {
    struct Case {
        bool allowRotation;
        float pressed;
        int rotation;
    };
    // The limit itself is too long: 0.29 s turns the shape and 0.3 s does not. A turn takes the
    // rotation from 0 to 3, one step back among the four values 0 to 3. Each case starts its own
    // match, so no turn carries over.
    for (const Case& c : {Case{true, 0.1f, 3}, Case{true, 0.29f, 3}, Case{true, 0.3f, 0}, Case{false, 0.1f, 0}}) {
        SCOPED_TRACE(std::to_string(c.allowRotation) + " " + std::to_string(c.pressed));
        GamePlaySettings settings = ThreeShapes(1, 1, 1);
        settings.classicModeSettings.allowRotation = c.allowRotation;
        QNU::GamePlayUI match(settings);
        ScriptDraws({});
        match.StartGamePlay(QNU::GameMode::Classic);
        match.OnPointerDown(0);
        // Dropped past the board's edge.
        EXPECT_FALSE(match.OnPointerUp(0, 0, 40, c.pressed));
        EXPECT_EQ(match.blockShapeController.allShapeContainers[0].blockShape->rotation, c.rotation);
        EXPECT_EQ(match.turnedOnLastUp, c.rotation != 0);
    }
}

// Follows the times after a drop: tries at 1.1, 1.6 and 2.1 s, the no-move call with the third,
// and the end of the match 1.5 s later at 3.6 s. Each run stops just before or just after one of
// these moments.
TEST_F(BlocksShapesTest, AShapeThatFitsNowhereIsDimmedAndThreeFailedChecksEndTheMatch) {
    GamePlaySettings settings;
    settings.shapeTemplates = {{"Big", {"XXX", "XXX", "XXX"}}};
    settings.standardBlockShapesInfo = {{"Big", "b1", 1}};
    settings.classicModeSettings.boardSize = 5;
    QNU::GamePlayUI match(settings);
    int noMoves = 0;
    int gameOvers = 0;
    match.onNoMove = [&] { ++noMoves; };
    match.onGameOver = [&] { ++gameOvers; };
    ScriptDraws({});
    match.StartGamePlay(QNU::GameMode::Classic);
    QNU::AppConfig::IS_TOUCH = true;
    QNU::AppConfig::IS_PLAYING = true;
    // A checkerboard of single blocks leaves no 3x3 room anywhere.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if ((r + c) % 2 == 0) match.gamePlay.At(r, c)->PlaceBlock("b1", "b1");
    // Stands for a drop from container 0. Containers 1 and 2 keep their big squares, and it is
    // these that no longer fit.
    match.blockShapeController.allShapeContainers[0].Reset();
    match.OnShapePlaced();
    auto run = [&](double seconds) {
        // Steps of 0.01 s. Adding 0.5 rounds to the nearest count, so a product just below a whole
        // number does not lose a step.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) match.Step(0.01f);
    };
    run(1.05);
    EXPECT_FLOAT_EQ(match.blockShapeController.allShapeContainers[1].blockShape->alpha, 1.0f);
    run(0.1);  // the first try at 1.1 s
    EXPECT_FLOAT_EQ(match.blockShapeController.allShapeContainers[1].blockShape->alpha, 0.5f);
    run(1.0);  // the tries at 1.6 and 2.1 s
    EXPECT_EQ(noMoves, 1);
    EXPECT_EQ(gameOvers, 0);
    // Now 3.55 s after the drop, still short of the end.
    run(1.4);
    EXPECT_EQ(gameOvers, 0);
    run(0.1);  // 3.6 s after the drop
    EXPECT_EQ(gameOvers, 1);
}

TEST_F(BlocksShapesTest, AShapeFittingAgainShowsAtFullStrengthAndEndsTheChain) {
    GamePlaySettings settings;
    settings.shapeTemplates = {{"Big", {"XXX", "XXX", "XXX"}}};
    settings.standardBlockShapesInfo = {{"Big", "b1", 1}};
    settings.classicModeSettings.boardSize = 5;
    QNU::GamePlayUI match(settings);
    int noMoves = 0;
    match.onNoMove = [&] { ++noMoves; };
    ScriptDraws({});
    match.StartGamePlay(QNU::GameMode::Classic);
    // The centre cell alone is enough: on a board of 5 a 3x3 square can start at rows and columns
    // 0 to 2, and each of these nine places covers (2, 2).
    match.gamePlay.At(2, 2)->PlaceBlock("b1", "b1");
    match.blockShapeController.allShapeContainers[0].Reset();
    match.OnShapePlaced();
    // 1.15 s, just past the first try, so the shape is dimmed but two tries are still to come.
    for (int i = 0; i < 115; ++i) match.Step(0.01f);
    EXPECT_FLOAT_EQ(match.blockShapeController.allShapeContainers[1].blockShape->alpha, 0.5f);
    match.gamePlay.At(2, 2)->Clear();
    // Three more seconds reach well past 2.1 s, where a chain still running would have called
    // onNoMove.
    for (int i = 0; i < 300; ++i) match.Step(0.01f);
    EXPECT_FLOAT_EQ(match.blockShapeController.allShapeContainers[1].blockShape->alpha, 1.0f);
    EXPECT_EQ(noMoves, 0);
}

}  // namespace
