#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tests/Games/Vokat/VokatModelsFixture.h"

namespace {

using VEDErire::ZuvRandom;
using VOKAT::BoosterId;
using VOKAT::LetterState;
using VOKAT::State;

class LetterReveal : public ::testing::Test {
protected:
    void SetUp() override {
        m.Play();
        m.Answer("crane");
        m.bus->AddListener<int>(VOKAT::EventConstants::UPDATE_ONE_LETTER,
                                [this](int p) { revealed.push_back(p); });
    }
    // The press as the button makes it: the test draw, then the reveal.
    bool Press() {
        if (!m.boosters->IsBoosterGoldBallUsable()) return false;
        m.bus->Invoke<BoosterId>(VOKAT::EventConstants::BOOSTER_USED, BoosterId::GoldBall);
        return true;
    }
    Tests::VokatModels m;
    std::vector<int> revealed;
};

// The hand-out sequence is the one booster 25 times, with no draw.
TEST_F(LetterReveal, HandsOutTheGoldBallOnly) {
    EXPECT_EQ(m.boosters->TotalBoostersGenerated(), std::vector<BoosterId>(25, BoosterId::GoldBall));
    const VOKAT::BoosterDataValues* values = m.boosters->GenerateRandomBooster();
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->Type, BoosterId::GoldBall);
}

// Two draws over the places not found; the second picks the place, in position order.
TEST_F(LetterReveal, APressDrawsTwiceOverThePlacesNotYetFound) {
    struct Case {
        const char* found;  // an earlier row that finds places in the answer
        std::vector<int> open;
    };
    const std::vector<Case> cases = {{nullptr, {0, 1, 2, 3, 4}}, {"CRxxx", {2, 3, 4}}, {"xRAxE", {0, 3}}};
    for (const Case& c : cases) {
        m.Answer("crane");
        if (c.found) {
            VOKAT::Word row(5, c.found);
            row.ValidateWord(m.game->CurrentWordToGuess());
        }
        const int size = static_cast<int>(c.open.size());
        const std::vector<int> draws = Tests::Draws(21, {{0, size}, {0, size}, {0, 1 << 30}});
        ZuvRandom::InitState(21);
        m.boosters->ResetBoosterType();
        revealed.clear();
        ASSERT_TRUE(Press());
        EXPECT_EQ(ZuvRandom::Range(0, 1 << 30), draws[2]) << "two draws only";
        const int place = c.open[static_cast<std::size_t>(draws[1])];
        ASSERT_EQ(revealed, std::vector<int>{place});
        const VOKAT::Word& attempt = m.game->CurrentWordAttempt();
        EXPECT_EQ(attempt.Letters[static_cast<std::size_t>(place)],
                  m.game->CurrentWordToGuess().Letters[static_cast<std::size_t>(place)]);
        EXPECT_EQ(attempt.GetLetterState(place), LetterState::Correct);
        EXPECT_EQ(m.game->CurrentWordToGuess().GetLetterState(place), LetterState::Correct);
        EXPECT_EQ(attempt.WriteIndex, place == 0 ? 1 : 0);
    }
}

TEST_F(LetterReveal, TypingAfterARevealSkipsTheRevealedCell) {
    m.Type("SL");
    const std::vector<int> draws = Tests::Draws(4, {{0, 5}, {0, 5}});
    ZuvRandom::InitState(4);
    ASSERT_TRUE(Press());
    const int place = draws[1];
    VOKAT::Word& attempt = m.game->CurrentWordAttempt();
    // A letter typed there is replaced; the cursor goes to the first empty cell.
    EXPECT_EQ(attempt.WriteIndex, attempt.FindFirstWriteIndex());
    m.Type("ABCDE");
    EXPECT_TRUE(attempt.IsWordComplete());
    EXPECT_EQ(attempt.Letters[static_cast<std::size_t>(place)],
              m.game->CurrentWordToGuess().Letters[static_cast<std::size_t>(place)]);
}

// With every place found there is nothing to reveal: the message, no draw.
TEST_F(LetterReveal, AWordAllFoundRefusesWithAMessageAndNoDraw) {
    VOKAT::Word row(5, "CRANE");
    row.ValidateWord(m.game->CurrentWordToGuess());
    ZuvRandom::InitState(9);
    EXPECT_FALSE(Press());
    const int next = ZuvRandom::Range(0, 1 << 30);
    EXPECT_EQ(next, Tests::Draws(9, {{0, 1 << 30}})[0]);
    ASSERT_FALSE(m.messages.empty());
    EXPECT_EQ(m.messages.back(), "TEST");
    EXPECT_TRUE(revealed.empty());
}

// While a reveal turns its cell, a second notice does nothing.
TEST_F(LetterReveal, ASecondNoticeWhileARevealRunsDoesNothing) {
    ASSERT_TRUE(Press());
    m.bus->Invoke<BoosterId>(VOKAT::EventConstants::BOOSTER_USED, BoosterId::GoldBall);
    EXPECT_EQ(revealed.size(), 1u);
    EXPECT_TRUE(m.boosters->IsBoosterActive());
    m.boosters->ResetBoosterType();
    EXPECT_EQ(m.boosters->CurrentBoosterUsed(), BoosterId::None);
}

}  // namespace
