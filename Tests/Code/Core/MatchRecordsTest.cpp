/*
 * Checks the rules of the match records: when a match counts as finished, how a two-player match
 * is settled, which currency decides the pot type, where a cell takes its fee and pot from, and
 * what a match end read from JSON holds. The records are filled by hand or parsed from short
 * texts, with no app manager or configuration set up.
 */
#include "Code/Core/MatchRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VEDErire;

namespace {

// The nickname differs from the id, so a test can tell which of the two a method uses.
Player WithScore(const std::string& id, float score) {
    Player player;
    player.id = id;
    player.nickname = "nick-" + id;
    player.score = score;
    player.result = Player::PLAYING_RESULT;
    return player;
}

}  // namespace

TEST(MatchRecords, AMatchIsFinishedWhenEndedInAnyCaseAndNotCancelled) {
    struct Case {
        const char* status;
        const char* result;
        bool finished;
    } cases[] = {{"e", "W", true}, {"E", "D", true}, {"E", "C", false}, {"M", "W", false}};
    for (const Case& c : cases) {
        MatchEndData end;
        end.status = c.status;
        end.result = c.result;
        EXPECT_EQ(end.IsFinished(), c.finished) << c.status << " " << c.result;
    }
}

TEST(MatchRecords, ResolveMatchSettlesOnlyAFinishedTwoPlayerMatch) {
    MatchEndData end;
    end.status = "E";
    end.result = "";
    end.players = {WithScore("a", 10), WithScore("b", 30)};
    ASSERT_TRUE(end.ResolveMatch());
    EXPECT_EQ(end.result, MatchEndData::MATCH_RESULT_ONE_WIN);
    // The winner is stored by nickname, yet IsPlayerWinner below is asked by id.
    EXPECT_EQ(end.winner, "nick-b");
    EXPECT_EQ(end.players[0].result, Player::LOST_RESULT);
    EXPECT_EQ(end.players[1].result, Player::WON_RESULT);
    EXPECT_TRUE(end.IsPlayerWinner("b"));

    // The result still says one side won from the first call, so a draw must overwrite it.
    end.players = {WithScore("a", 5), WithScore("b", 5)};
    ASSERT_TRUE(end.ResolveMatch());
    EXPECT_EQ(end.result, MatchEndData::MATCH_RESULT_DRAWN);
    EXPECT_EQ(end.players[1].result, Player::DRAWN_RESULT);

    // Cleared so that the three-player call can be seen to write nothing: neither the match result
    // nor a player's result changes.
    end.result = "";
    end.players = {WithScore("a", 1), WithScore("b", 2), WithScore("c", 3)};
    EXPECT_FALSE(end.ResolveMatch());
    EXPECT_EQ(end.result, "");
    for (const Player& p : end.players) {
        EXPECT_EQ(p.result, Player::PLAYING_RESULT);
    }
}

TEST(MatchRecords, ThePotTypePrefersRealMoneyThenPracticeMoneyThenStars) {
    // No app configuration: the platform plays in dollars, and euros read as dollars.
    BetType type = BetDefinition::GetBetType({{5, "GG"}, {2, "EUR"}});
    // GG comes first in the list, but the EUR entry wins: kind goes before position.
    EXPECT_EQ(type.potType, "R");
    ASSERT_TRUE(type.amountType);
    EXPECT_EQ(type.amountType->currencyId, "EUR");
    type = BetDefinition::GetBetType({{5, "ST"}, {3, "GG"}});
    EXPECT_EQ(type.potType, "F");
    EXPECT_EQ(type.amountType->amount, 3);
    // VID is none of the three kinds, so the type is empty and amountType must be tested before it
    // is read.
    type = BetDefinition::GetBetType({{1, "VID"}});
    EXPECT_EQ(type.potType, "");
    EXPECT_FALSE(type.amountType);
}

TEST(MatchRecords, ACellTakesItsFeeFromTheEntryOnlyForTheNewerBetLayout) {
    BetDefinition bet;
    bet.id = "b";
    bet.type = "F";
    bet.amount = 2;
    bet.currency = "GG";
    bet.total = 9;
    // The entry (4) differs from amount (2), and the prize (7) from total (9), so each check shows
    // which field was read.
    bet.entry = {4, "GG"};
    bet.prizesPot = {PrizePosition{{PotPrize({7, "GG"}, 0)}, 1}};
    MatchModeData old(bet);
    EXPECT_EQ(old.fee.amount, 2);
    EXPECT_EQ(old.pot.amount, 9);
    EXPECT_EQ(old.pot.type, "F");
    EXPECT_TRUE(old.pot.typePrizes.empty());

    bet.multiPlayer = 1;
    bet.boxColor = "#fff";
    MatchModeData fresh(bet);
    EXPECT_EQ(fresh.fee.amount, 4);
    EXPECT_EQ(fresh.multiplayer, 1);
    EXPECT_EQ(fresh.pot.type, "F");
    EXPECT_EQ(fresh.pot.amount, 7);
    EXPECT_EQ(PrizePosition{{PotPrize({1, "ST"}, 0)}}.CupType(), "REAL_CUP");
    EXPECT_EQ(bet.prizesPot[0].CupType(), "FAKE_CUP");
}

TEST(MatchRecords, AMatchEndReadsItsBaseFieldsAndKeepsDefaultsForMissingKeys) {
    std::optional<MatchEndData> end = Engine::Json::FromJson<MatchEndData>(
        R"({"id":"m","section":2,"players":[{"id":"p","score":3.5}],"bet":{"id":"b","sectionType":1}})");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->id, "m");
    // Enums travel as numbers: section 2 reads as finished and sectionType 1 as Tournaments.
    EXPECT_EQ(end->section, GameSectionType::finished);
    EXPECT_EQ(end->multi, 1);
    EXPECT_TRUE(end->showPlayAgainButton);
    EXPECT_EQ(end->bet.sectionType, PlaySectionType::Tournaments);
    EXPECT_TRUE(end->ValidateData());
    EXPECT_FALSE(MatchEndData{}.ValidateData());
}
