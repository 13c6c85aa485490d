/*
 * Checks what a seed deals: the cards, the order of the called numbers, the boosters and the
 * background. Deal sets the seed and topic on the fake platform and builds a GameData from them;
 * the tests then read its lists or use them up through the GetNext calls. The draws come from one
 * shared random stream, so the order in which things are drawn is part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Games/Bingo/BingoCard.h"
#include "Games/Bingo/BoosterType.h"
#include "Tests/Games/Bingo/BingoFixture.h"

namespace {

using Bingo::BingoCard;
using Bingo::BoosterType;
using Bingo::GameData;

class DealTest : public Tests::BingoTest {
protected:
    // The platform is set before MakeGame, which deals from those values. Each call makes a new
    // GameData, so several deals can be compared side by side. A topic of "2" asks for two cards,
    // an empty one for a single card.
    GameData* Deal(int seed, const std::string& topic, bool tutorial = false) {
        platform->seed = seed;
        platform->topicId = topic;
        return Tests::BingoModels::MakeGame(Engine::GameObject::Create("GameData"), Tests::BingoModels::Config(),
                                            tutorial);
    }
};

TEST_F(DealTest, CardsKeepTheirColumnRangesWithoutRepeatsAndAFreeCentre) {
    for (int seed : {1, 77, 4242, 90210}) {
        for (const std::string topic : {"", "2"}) {
            GameData* game = Deal(seed, topic);
            ASSERT_EQ(game->Cards().size(), topic == "2" ? 2u : 1u) << seed;
            for (const BingoCard& card : game->Cards()) {
                for (int column = 0; column < 5; ++column) {
                    // Both bounds belong to the column's range, as the checks below accept low and
                    // high themselves.
                    const auto [low, high] = BingoCard::columnParams[column];
                    std::set<int> seen;
                    for (int row = 0; row < 5; ++row) {
                        const int number = card.NumberAt(column, row);
                        // The centre is stored as "0", which lies outside the column's range, so
                        // it is left out of the range and repeat checks.
                        if (column == 2 && row == 2) {
                            EXPECT_EQ(card._bingoCardNumbers[2][2], "0");
                            continue;
                        }
                        EXPECT_GE(number, low);
                        EXPECT_LE(number, high);
                        EXPECT_TRUE(seen.insert(number).second) << "column " << column << " repeats " << number;
                    }
                }
            }
            EXPECT_EQ(game->Cards()[0].index, 0);
            if (topic == "2") {
                EXPECT_EQ(game->Cards()[1].index, 1);
            }
        }
    }
}

TEST_F(DealTest, OneSeedGivesOneDealAndTheFirstCardStartsTheStream) {
    GameData* first = Deal(4242, "2");
    GameData* second = Deal(4242, "2");
    EXPECT_EQ(first->Cards()[0]._bingoCardNumbers, second->Cards()[0]._bingoCardNumbers);
    EXPECT_EQ(first->Cards()[1]._bingoCardNumbers, second->Cards()[1]._bingoCardNumbers);
    EXPECT_EQ(first->NumbersToSay(), second->NumbersToSay());
    EXPECT_EQ(first->BoosterList(), second->BoosterList());
    EXPECT_EQ(first->Seed(), 4242);

    // Card 0 comes first from the seed, so a one-card deal shares it with a two-card one; card 1
    // is drawn after it.
    GameData* one = Deal(4242, "");
    EXPECT_EQ(one->Cards()[0]._bingoCardNumbers, first->Cards()[0]._bingoCardNumbers);
    // Restarting the stream and drawing one card by hand must give card 0. A draw added before the
    // first card would change the deal of every seed and fail here.
    VEDErire::ZuvRandom::InitState(4242);
    BingoCard replay;
    replay.GenerateStandardBingoColumns();
    EXPECT_EQ(replay._bingoCardNumbers, first->Cards()[0]._bingoCardNumbers);

    // Even the next seed has to give another order, which would fail if the seed were ignored.
    GameData* other = Deal(4243, "");
    EXPECT_NE(other->NumbersToSay(), one->NumbersToSay());
}

TEST_F(DealTest, TheCallOrderHoldsEachNumberOnce) {
    for (int seed : {3, 4242}) {
        GameData* game = Deal(seed, "2");
        // Sorted as a copy. 75 entries that sort to exactly 1, 2, ... 75 leave no room for a
        // repeat or a gap.
        std::vector<int> order = game->NumbersToSay();
        ASSERT_EQ(order.size(), 75u);
        std::sort(order.begin(), order.end());
        for (int i = 0; i < 75; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i + 1);
    }
}

TEST_F(DealTest, TheTutorialCardShows67AndCallsItFirst) {
    GameData* game = Deal(4242, "", true);
    EXPECT_EQ(game->Cards()[0]._bingoCardNumbers[4][4], "67");
    EXPECT_EQ(game->NumbersToSay().front(), 67);
    // A count of 1 means that 67 was moved to the front and not added a second time.
    EXPECT_EQ(std::count(game->NumbersToSay().begin(), game->NumbersToSay().end(), 67), 1);
    EXPECT_EQ(game->GetNextNumber(), 67);
}

// Deal still offers seed 4242 and topic "2" here, and both must be ignored. A platform that is
// present but reports no Zuv game counts as having no match too.
TEST_F(DealTest, WithoutAMatchTheDealHasOneCardAndAskesNoSeed) {
    struct Case {
        bool present;
        bool zuvGame;
    };
    for (const Case c : {Case{false, false}, Case{true, false}}) {
        platform->present = c.present;
        platform->zuvGame = c.zuvGame;
        platform->seedRequests = 0;
        GameData* game = Deal(4242, "2");
        EXPECT_EQ(game->NumberOfBingoCards(), 1);
        EXPECT_EQ(game->Cards().size(), 1u);
        // The seed is picked locally from 0 to 99. As 4242 lies outside that range, the platform's
        // seed cannot pass this check.
        EXPECT_GE(game->Seed(), 0);
        EXPECT_LT(game->Seed(), 100);
        EXPECT_EQ(platform->seedRequests, 0);
    }
}

TEST_F(DealTest, AFreeCellAndDrawsAbove19NeverPullANumberForward) {
    struct Case {
        int draw;
        int number;
        bool pulled;
    };
    // 19 is the last draw that pulls a number forward and 20 the first that does not. The number 0
    // of the free cell is refused even with a draw that would pull.
    for (const Case c : {Case{0, 5, true}, Case{19, 5, true}, Case{20, 5, false}, Case{100, 5, false},
                         Case{0, 0, false}, Case{19, 0, false}})
        EXPECT_EQ(GameData::IsPulledForward(c.draw, c.number), c.pulled) << c.draw << " " << c.number;
}

// The rows sit on both sides of each limit. With one card, 51 and up gives a gold ball, 16 to 50 a
// free mark and 15 or less a double score. With two cards the bands are narrower and add the
// double free mark and the bonus time.
TEST_F(DealTest, EachBoosterDrawDealsByTheCardCount) {
    struct Case {
        int a;
        bool twoCards;
        int doubleLeft;
        int bonusLeft;
        BoosterType dealt;
        int doubleAfter;
        int bonusAfter;
    };
    // A spent limit acts differently by band. With one card, a draw of 1 and no double score left
    // gives None, while with two cards a draw of 40 falls through to DoubleFreeMark. A bonus time
    // already used gives None.
    const Case cases[] = {
        {100, false, 2, 1, BoosterType::GoldBall, 2, 1},
        {76, false, 2, 1, BoosterType::GoldBall, 2, 1},
        {75, false, 2, 1, BoosterType::GoldBall, 2, 1},
        {51, false, 2, 1, BoosterType::GoldBall, 2, 1},
        {50, false, 2, 1, BoosterType::FreeMark, 2, 1},
        {16, false, 2, 1, BoosterType::FreeMark, 2, 1},
        {15, false, 2, 1, BoosterType::DoubleScore, 1, 1},
        {1, false, 1, 1, BoosterType::DoubleScore, 0, 1},
        {1, false, 0, 1, BoosterType::None, 0, 1},
        {100, true, 2, 1, BoosterType::GoldBall, 2, 1},
        {75, true, 2, 1, BoosterType::FreeMark, 2, 1},
        {51, true, 2, 1, BoosterType::FreeMark, 2, 1},
        {50, true, 2, 1, BoosterType::DoubleScore, 1, 1},
        {40, true, 0, 1, BoosterType::DoubleFreeMark, 0, 1},
        {35, true, 2, 1, BoosterType::DoubleFreeMark, 2, 1},
        {26, true, 2, 1, BoosterType::DoubleFreeMark, 2, 1},
        {25, true, 2, 1, BoosterType::BonusTime, 2, 0},
        {20, true, 2, 0, BoosterType::None, 2, 0},
        {15, true, 2, 1, BoosterType::BonusTime, 2, 0},
        {1, true, 2, 0, BoosterType::None, 2, 0},
    };
    for (const Case& c : cases) {
        // BoosterForDraw takes the two counters by reference and lowers the one it uses, so it
        // gets copies. A draw of 50 with two cards turns a doubleLeft of 2 into 1 and leaves
        // bonusLeft alone.
        int doubleLeft = c.doubleLeft;
        int bonusLeft = c.bonusLeft;
        EXPECT_EQ(GameData::BoosterForDraw(c.a, c.twoCards, doubleLeft, bonusLeft), c.dealt)
            << c.a << (c.twoCards ? " two cards" : " one card");
        EXPECT_EQ(doubleLeft, c.doubleAfter) << c.a;
        EXPECT_EQ(bonusLeft, c.bonusAfter) << c.a;
    }
}

TEST_F(DealTest, TheBoosterListOfOneAndTwoCards) {
    for (int seed : {5, 4242, 31337}) {
        for (const std::string topic : {"", "2"}) {
            GameData* game = Deal(seed, topic);
            const std::vector<BoosterType>& list = game->BoosterList();
            ASSERT_EQ(list.size(), 40u);
            auto count = [&](BoosterType type) { return std::count(list.begin(), list.end(), type); };
            EXPECT_LE(count(BoosterType::DoubleScore), 2);
            EXPECT_EQ(count(BoosterType::GGMark), 0);
            // A single draw may give None, but none of them may end up in the list: it has to hold
            // 40 real boosters.
            EXPECT_EQ(count(BoosterType::None), 0);
            if (topic.empty()) {
                EXPECT_EQ(count(BoosterType::BonusTime), 0);
                EXPECT_EQ(count(BoosterType::DoubleFreeMark), 0);
            } else {
                EXPECT_LE(count(BoosterType::BonusTime), 1);
            }
            // Handed out in order, then gold balls once all 40 are used.
            for (BoosterType expected : list) EXPECT_EQ(game->GetNextBooster(), expected);
            EXPECT_EQ(game->GetNextBooster(), BoosterType::GoldBall);
        }
    }
}

TEST_F(DealTest, CardsAreHandedOutOnceEach) {
    GameData* game = Deal(4242, "2");
    // Compares addresses: the caller gets the game's own card and not a copy. Once the cards are
    // used up the result is null.
    EXPECT_EQ(game->GetBingoCard(), &game->Cards()[0]);
    EXPECT_EQ(game->GetBingoCard(), &game->Cards()[1]);
    EXPECT_EQ(game->GetBingoCard(), nullptr);
}

TEST_F(DealTest, CallingSkipsANumberAGoldBallCalledAheadOfItsTurn) {
    GameData* game = Deal(4242, "");
    // Copied before any call, so the expected values stay as dealt even when the game replaces
    // entries in its own list.
    const std::vector<int> order = game->NumbersToSay();
    game->AddGoldNumber(order[1]);
    game->AddGoldNumber(order[2]);
    EXPECT_EQ(game->GetNextNumber(), order[0]);
    // A number that was handed out is recorded as called before the next one is asked for, as in
    // play.
    game->AddNumber(order[0]);
    // Both were called: the last number replaces the first skip, the one before it the second.
    EXPECT_EQ(game->GetNextNumber(), order[74]);
    game->AddNumber(order[74]);
    // The slot of order[2] is skipped in turn. order[74] has already stood in for order[1], so the
    // replacement is now order[73].
    EXPECT_EQ(game->GetNextNumber(), order[73]);
}

TEST_F(DealTest, TheBackgroundIsDrawnOnceFromTheStream) {
    GameData* game = Deal(4242, "");
    const Engine::Color first = game->Getbackground();
    // This draw shows where the deal and the background left the shared stream. The second deal
    // from the same seed must leave it at the same place.
    const int next = VEDErire::ZuvRandom::Range(0, 1000);
    EXPECT_EQ(game->Getbackground(), first);
    // No second draw: the stream moved by the one test draw only.
    GameData* again = Deal(4242, "");
    EXPECT_EQ(again->Getbackground(), first);
    EXPECT_EQ(VEDErire::ZuvRandom::Range(0, 1000), next);
}

}  // namespace
