// The result screen's medal, prize, player-list and info panels over match records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Code/UI/Animations/NumberCountingAnimation.h"
#include "Engine/Native/Clipboard.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/Lobby/Matching/Results/ResultsFixture.h"

using namespace VEDErire;

namespace {

// Each test hands a record straight to one panel's SetUp and reads the panel's texts, sprites and
// flags back. Some panels also write into the record, so those tests pass a named record and look
// at it afterwards.
class ResultPanelsTest : public Tests::ResultsOnLoopback {
protected:
    MedalPanelRV& Medal() { return *view->medalPanelRV; }
    SubMedalPanelRV& Prize() { return *view->subMedalPanelRV; }
    MultiPlayerPanelRV& Players() { return *view->multiPlayersPanelRV; }
    InfoPanelRV& Info() { return *view->infoPanelRV; }
    // A missing image or sprite gives an empty name, so the comparison fails with a readable
    // message and nothing is dereferenced.
    static std::string SpriteOf(const Engine::Ref<Engine::Image>& image) {
        const Engine::Sprite* sprite = image ? image->sprite() : nullptr;
        return sprite ? sprite->name : std::string();
    }
};

}  // namespace

TEST_F(ResultPanelsTest, TheMedalFollowsTheStatusTheResultAndThePosition) {
    // One row for each outcome. An empty big headline or state icon means that the part must be
    // hidden, while an empty headline or position means an empty text.
    struct Case {
        const char* name;
        MatchEndData match;
        bool answer;
        const char* headline;
        const char* big;
        const char* medal;
        const char* stateIcon;  // the waiting or tie icon, "" when hidden
        const char* position;
    };
    // The status outranks the results: the player has already won in this record, yet the medal
    // must show the waiting icon.
    MatchEndData waiting = Duel("W", "L");
    waiting.status = "W";
    MatchEndData matched = Duel("", "");
    matched.status = "m";
    MatchEndData turn = Duel("L", "");
    turn.status = "T";
    // Earnings or stars on the losing side turn the loss headline into the prize headline; the
    // silver medal stays.
    MatchEndData lostWithEarnings = Duel("L", "W");
    lostWithEarnings.players[0].earnings = {{1, "GG"}};
    MatchEndData lostWithStars = Duel("L", "W");
    lostWithStars.players[0].totalStarsPayment = 3;
    // The player stands at index 1 here, as Multi puts them at their position. The draw must win
    // over second place, which would give silver.
    MatchEndData multiDraw = Multi(2, {});
    multiDraw.players[1].result = "D";
    // An ended match with no result for the player is the one row where SetUp answers false.
    MatchEndData noResult = Duel("", "W");
    // The position is written out just for the fourth, who has no medal of a place of their own.
    // Stars (ST) don't count as a prize in a multiplayer match: the third with 20 of them gets the
    // bronze medal but the no-prize text.
    const Case cases[] = {
        {"waiting", waiting, true, "#RESULTS_VIEW_HEADER_REWARD", "", "fourth", "waiting", ""},
        {"matched", matched, true, "#RESULTS_VIEW_HEADER_REWARD", "", "fourth", "waiting", ""},
        {"turn", turn, true, "#RESULTS_VIEW_HEADER_REWARD", "", "fourth", "waiting", ""},
        {"won", Duel("W", "L"), true, "#YOU_HAVE_WON", "", "gold", "", ""},
        {"lost with earnings", lostWithEarnings, true, "#PRIZE", "", "silver", "", ""},
        {"lost with stars", lostWithStars, true, "#PRIZE", "", "silver", "", ""},
        {"lost with nothing", Duel("L", "W"), true, "", "#POP_HISTORIAL_GGANIM_LOSS", "silver", "", ""},
        {"draw", Duel("D", "D"), true, "#POP_HISTORIAL_GGANIM_TIE", "", "fourth", "tie", ""},
        {"multiplayer first", Multi(1, {{10, "EUR"}}), true, "#YOU_HAVE_WON", "", "gold", "", ""},
        {"multiplayer second with money", Multi(2, {{3, "USD"}}), true, "#PRIZE", "", "silver", "", ""},
        {"multiplayer third with spins", Multi(3, {{30, "GG"}}), true, "#PRIZE", "", "bronze", "", ""},
        {"multiplayer fourth", Multi(4, {}), true, "", "#TOURNAMENT_NO_PRIZE", "fourth", "", "4"},
        {"multiplayer stars only", Multi(3, {{20, "ST"}}), true, "", "#TOURNAMENT_NO_PRIZE", "bronze", "", ""},
        {"multiplayer draw", multiDraw, true, "#POP_HISTORIAL_GGANIM_TIE", "", "fourth", "tie", ""},
        {"no result yet", noResult, false, "", "", nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Medal().SetUp(c.match, false), c.answer);
        // The panel's contents are not checked after a refusal, and the null medal name of that
        // row must not reach the string below.
        if (!c.answer) continue;
        EXPECT_EQ(TextOf(Medal().m_result), c.headline);
        // Tests the first character, which is zero for an empty string.
        EXPECT_EQ(Shown(Medal()._resultBig), *c.big != 0);
        if (*c.big) {
            EXPECT_EQ(TextOf(Medal()._resultBig), c.big);
        }
        EXPECT_EQ(SpriteOf(Medal().medalIcon), std::string("medal-") + c.medal);
        EXPECT_EQ(SpriteOf(Medal().medalIconBig), std::string("medal-") + c.medal);
        EXPECT_EQ(Shown(Medal().medalIconNotFinished), *c.stateIcon != 0);
        if (*c.stateIcon) {
            EXPECT_EQ(SpriteOf(Medal().medalIconNotFinished), std::string("medal-") + c.stateIcon);
        }
        EXPECT_EQ(TextOf(Medal().positionText), c.position);
        // Only an ended match's headline carries the colour gradient.
        EXPECT_EQ(Medal().m_result->enableVertexGradient(), std::string(c.headline) != "#RESULTS_VIEW_HEADER_REWARD");
        EXPECT_FALSE(Shown(Medal()._playerLevel));
    }
}

TEST_F(ResultPanelsTest, ADuelsWinOrDrawSettlesEveryPlayersEarningsInTheSharedRecord) {
    // A draw splits the total of 5 into 2.5 each. Euros keep that, while spins become 3. A win
    // gives the whole 5 to the winner and leaves the loser's earnings alone, and without results
    // neither player's earnings change.
    struct Case {
        const char* currency;
        const char* mine;
        const char* theirs;
        float mineGets;     // -1: the record keeps what it had
        float theirsGets;
    } cases[] = {{"GG", "D", "D", 3, 3},   {"EUR", "D", "D", 2.5f, 2.5f}, {"GG", "W", "L", 5, -1},
                 {"EUR", "L", "W", -1, 5}, {"GG", "", "", -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.currency) + " " + c.mine + c.theirs);
        MatchEndData match = Duel(c.mine, c.theirs, 5, c.currency);
        // An amount and currency that no case can produce, so earnings that were left alone are
        // told apart from ones written anew.
        const AmountType untouched{0.5f, "XX"};
        for (Player& player : match.players) player.earnings = {untouched};
        // SetUp writes the earnings into the record it is given, which is why the same match is
        // read afterwards.
        Prize().SetUp(match, false);
        const float gets[] = {c.mineGets, c.theirsGets};
        for (std::size_t i = 0; i < 2; ++i) {
            const std::vector<AmountType> expected =
                gets[i] < 0 ? std::vector<AmountType>{untouched} : std::vector<AmountType>{{gets[i], c.currency}};
            EXPECT_EQ(match.players[i].earnings, expected) << match.players[i].id;
        }
        // The player's own amount is what counts up.
        if (c.mineGets > 0) {
            // The counter's end value is compared and not the text, which may still be counting
            // up.
            EXPECT_FLOAT_EQ(Prize()._mainPrizeAnimation->GetFinalAmount(), c.mineGets);
            EXPECT_NE(TextOf(Prize()._mainPrizeText), "");
        }
    }
}

TEST_F(ResultPanelsTest, ThePrizeRowShowsStarsCupsAndHostCupsAndHidesWhenNothingIsWon) {
    // A lost duel without earnings, so what the row shows can come only from the stars and cups
    // set here.
    MatchEndData match = Duel("L", "W");
    Player& me = match.players[0];
    me.totalStarsPayment = 4;
    me.realCupsWon = 2;
    me.realCupsHost = 1;
    Prize().SetUp(match, false);
    // The stars, first of the shown amounts, became the main prize without their "+".
    EXPECT_FALSE(Shown(Prize()._stars));
    EXPECT_NE(TextOf(Prize()._mainPrizeText).find("4"), std::string::npos);
    EXPECT_EQ(TextOf(Prize()._mainPrizeText).find("+"), std::string::npos);
    // The cups stay in their own places: just the first shown amount moves up to the main prize.
    EXPECT_TRUE(Shown(Prize()._realCups));
    EXPECT_TRUE(Shown(Prize()._realExtraCups));
    EXPECT_NE(TextOf(Prize()._realExtraCups).find("#HOST"), std::string::npos);
    EXPECT_FALSE(Shown(Prize()._fakeCups)) << "no practice cups won";
    EXPECT_TRUE(Prize().gameObject()->activeSelf());

    // A lost duel without stars or cups has nothing to show.
    MatchEndData nothing = Duel("L", "W");
    // The same panel is filled again, so this also proves that the four stars of the first record
    // are wiped from the main prize.
    Prize().SetUp(nothing, false);
    EXPECT_FALSE(Prize().gameObject()->activeSelf());
    EXPECT_EQ(TextOf(Prize()._mainPrizeText), "");
}

TEST_F(ResultPanelsTest, ABetWithoutAFirstPrizeOrAWinnerWithoutEarningsShowsNoMainPrizeAndGoesOn) {
    // The player is first but has no earnings, and the pots that Multi takes over from Duel are
    // cleared.
    MatchEndData multi = Multi(1, {});
    multi.bet.prizesPot.clear();
    Prize().SetUp(multi, false);
    EXPECT_EQ(TextOf(Prize()._mainPrizeText), "");
    MatchEndData pending = Multi(1, {});
    // Not ended yet, so the first prize would be shown if there were a pot. The 10 EUR still in
    // bet.prizes don't stand in for it.
    pending.status = "W";
    pending.bet.prizesPot.clear();
    Prize().SetUp(pending, false);
    EXPECT_EQ(TextOf(Prize()._mainPrizeText), "");
    // Before the end a multiplayer bet shows its first prize.
    MatchEndData open = Multi(1, {});
    // Here the pots are kept, and their 10 is the amount that counts up.
    open.status = "T";
    Prize().SetUp(open, false);
    EXPECT_FLOAT_EQ(Prize()._mainPrizeAnimation->GetFinalAmount(), 10);
}

TEST_F(ResultPanelsTest, EqualScoresShareARankAndMissingPlayersGetEmptyRows) {
    // Equal scores share a rank and the next score takes the following number: 500 is third, not
    // fourth.
    EXPECT_EQ(MultiPlayerPanelRV::RanksOf({900, 700, 700, 500}), (std::vector<int>{1, 2, 2, 3}));

    MatchEndData match = Multi(2, {});
    // By index these go to p1, the player, p3 and p4, so p3 has the top score and must move to the
    // first row.
    const float scores[] = {700, 500, 900, 700};
    for (std::size_t i = 0; i < 4; ++i) match.players[i].score = scores[i];
    // Two more places than there are players, which gives the two empty rows.
    match.bet.multiPlayer = 6;
    Players().SetUp(match, false);
    // Sorted by score in the shared record; six rows, the last two empty.
    std::vector<float> sorted;
    for (const Player& player : match.players) sorted.push_back(player.score);
    EXPECT_EQ(sorted, (std::vector<float>{900, 700, 700, 500}));
    // An empty row has rank 0.
    EXPECT_EQ(Players().Ranks(), (std::vector<int>{1, 2, 2, 3, 0, 0}));
    const std::vector<RankingScrollItem*> rows = Players().Rows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(TextOf(rows[0]->m_playerNickname), "p3");
    EXPECT_TRUE(rows[4]->_waitingObject && rows[4]->_waitingObject->activeSelf());
    EXPECT_TRUE(rows[5]->_waitingObject && rows[5]->_waitingObject->activeSelf());

    // Before the end the player comes first; no bet size gives two rows.
    MatchEndData open = Duel("", "");
    open.status = "T";
    // Puts the opponent first, so finding the player in front afterwards must be the work of
    // SetUp.
    std::swap(open.players[0], open.players[1]);
    open.bet.multiPlayer = 0;
    Players().SetUp(open, false);
    EXPECT_EQ(open.players[0].id, "me");
    EXPECT_EQ(Players().Rows().size(), 2u);
}

TEST_F(ResultPanelsTest, ThePlayerListTakesABandThatFitsItsRows) {
    // Two players, or none given, take the fixed band from 0.3 to 0.5. Four rows of 90 take 480
    // units around 777.6, which is 0.28 to 0.53 of 1920. Eight rows would need 720 units, more
    // than the 556.8 between 0.26 and 0.55, so the band stops at those limits.
    struct Case {
        int players;
        float root, row;
        Engine::Vector2 anchors;
    } cases[] = {{2, 1920, 90, {0.3f, 0.5f}},
                 {0, 1920, 90, {0.3f, 0.5f}},
                 {4, 1920, 90, {(777.6f - 240) / 1920, (777.6f + 240) / 1920}},
                 {8, 1920, 90, {0.26f, 0.55f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        const Engine::Vector2 got = Players().AnchorsFor(c.root, c.row, c.players);
        // The anchors are worked out in floats, so they are compared with a small tolerance.
        EXPECT_NEAR(got.x, c.anchors.x, 1e-4);
        EXPECT_NEAR(got.y, c.anchors.y, 1e-4);
    }
}

TEST_F(ResultPanelsTest, TheInfoLineGivesPlayersFeeAndDateAndTheIdIsCopied) {
    // A bet size of 0 is written as 2 players. A whole fee has no decimals and 1.5 gets two. The
    // date is turned from the ISO form to day/month/year; a text in another form, or an empty one,
    // leaves nothing after the label.
    struct Case {
        int multiPlayer;
        const char* updated;
        AmountType entry;
        const char* line;
    } cases[] = {
        {0, "2024-03-07T10:00:00Z", {1.5f, "GG"}, "<b> 2 #PLAYERS - #BET</b> SPINS 1.50 - #DATE: 07/03/2024"},
        {2, "2024-12-31T23:59:59Z", {2, "GG"}, "<b> 2 #PLAYERS - #BET</b> SPINS 2 - #DATE: 31/12/2024"},
        {6, "07/03/2024", {2, "GG"}, "<b> 6 #PLAYERS - #BET</b> SPINS 2 - #DATE: "},
        {6, "", {2, "GG"}, "<b> 6 #PLAYERS - #BET</b> SPINS 2 - #DATE: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.updated);
        MatchEndData match = Duel("W", "L");
        match.bet.multiPlayer = c.multiPlayer;
        match.updated = c.updated;
        match.bet.entry = c.entry;
        Info().SetUp(match, false);
        EXPECT_EQ(TextOf(Info().m_fee), c.line);
        EXPECT_EQ(TextOf(Info().m_matchID), "<b>#POP_GAME_RESULT_BOTTOM_INFO_MATCHID:</b> m-1");
    }
    // Emptied first, so the id found at the end must have been put there by the button.
    Engine::Clipboard::SetText("");
    Info().copyMatchIDButton->onClick.Invoke();
    Info().SetUp(Duel("W", "L"), false);
    Info().copyMatchIDButton->onClick.Invoke();
    EXPECT_EQ(Engine::Clipboard::GetText(), "m-1");
}
