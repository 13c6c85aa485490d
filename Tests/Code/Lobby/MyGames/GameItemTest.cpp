/*
 * Checks what a my-games card shows for matches, tournaments and challenges, and where its taps
 * lead. A test makes a record with Records, passes it through Card and reads one of the card's two
 * faces with Finished or NotFinished. Record state picks the face, and the section or kind of
 * record then picks the layout inside it. Player identity and money are not there by default:
 * tests that need them call Me and Afford before making the card. Tests that tap or call an action
 * step the run before they read the current view or popup.
 */
#include "Code/Lobby/MyGames/GameItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Lobby/MyGames/GameItemFinished.h"
#include "Code/Lobby/MyGames/GameItemNotFinished.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/Lobby/MyGames/MyGamesFixture.h"

using namespace VEDErire;
using Tests::Records;

namespace {

std::string TextOf(const Engine::Ref<Engine::Text>& text) {
    return text ? text->text() : "<none>";
}

// Asks for the state in the hierarchy, so a target that is active itself but sits under a hidden
// panel counts as not shown. An empty reference counts as not shown too. The compile-time branch
// lets one helper take both game objects and components, which are asked through the object they
// sit on.
template <class T>
bool Shown(const Engine::Ref<T>& target) {
    if constexpr (std::is_same_v<T, Engine::GameObject>)
        return target && target->activeInHierarchy();
    else
        return target && target->gameObject()->activeInHierarchy();
}

// Used for amounts, scores and times, where the test fixes the figure or the label but leaves the
// formatting around it open.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class GameItemTest : public Tests::MyGamesLobbyTest {
protected:
    // A card carries both faces whatever its record is, so these may be dereferenced even for the
    // face that is hidden; which one is in use shows in its active state.
    GameItemFinished& Finished(GameItem* card) { return *card->m_gameItemFinished; }
    GameItemNotFinished& NotFinished(GameItem* card) { return *card->m_gameItemNotFinished; }
    // The signed-in player, as the records and the stored session know it.
    void Me() {
        Data()->SetLocalPlayerId("me", false);
        Data()->GetPlayerData().playerId = "me";
    }
    // Gives what the entry checks ask for. With it the challenge from Ana can be accepted; without
    // it the same challenge is refused, as the two challenge tests below show.
    void Afford() {
        PlayerBalance balance;
        balance.real = 100;
        balance.fake = 100;
        Data()->SetPlayerBalance(balance, PlayerData(), false);
        Data()->SetRefreshToken("refresh-token");
    }
};

}  // namespace

// Being finished is not enough to get a face: earnings, bet and result must all be there. The
// not-finished face does not step in for such a record either, so the card stays blank.
TEST_F(GameItemTest, AFinishedMatchWithoutEarningsBetOrResultShowsNeitherFace) {
    const struct {
        const char* name;
        void (*spoil)(MatchEndData&);
    } cases[] = {
        {"no earnings", [](MatchEndData& m) { m.earnings.clear(); }},
        {"no bet", [](MatchEndData& m) { m.bet = BetDefinition(); }},
        {"no result", [](MatchEndData& m) { m.result.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, so that a field emptied by one case is not still empty in
        // the next.
        auto match = Records::Finished("W", 2, {{9, "EUR"}});
        // Spoilt before Card is called, because the faces are filled from the record at that
        // point.
        c.spoil(*match);
        // A record without a result is not cancelled: it still counts as finished.
        ASSERT_TRUE(match->IsFinished());
        GameItem* card = Card(match);
        EXPECT_FALSE(card->m_gameItemFinished->gameObject()->activeSelf());
        EXPECT_FALSE(card->m_gameItemNotFinished->gameObject()->activeSelf());
    }
}

// Result "C" makes IsFinished false even though the record was made as a finished match, and that
// sends it to the not-finished face. The in-progress section then selects the running layout
// there, with a waiting text and no replay button.
TEST_F(GameItemTest, ACancelledMatchShowsTheNotFinishedFaceWithTheRunningLayout) {
    auto match = Records::Finished("C", 2, {{9, "EUR"}});
    match->section = GameSectionType::inProgress;
    match->score = 1250;
    GameItem* card = Card(match);
    ASSERT_FALSE(match->IsFinished());
    EXPECT_FALSE(card->m_gameItemFinished->gameObject()->activeSelf());
    GameItemNotFinished& face = NotFinished(card);
    EXPECT_TRUE(face.gameObject()->activeSelf());
    EXPECT_TRUE(Shown(face.m_inProgressConfig));
    EXPECT_FALSE(Shown(face.m_challengeConfig));
    EXPECT_FALSE(Shown(face.m_otherConfig));
    EXPECT_EQ(TextOf(face._inProgressMatchName), "Duel 5");
    EXPECT_TRUE(Contains(TextOf(face._inProgressScore), "#YOUR_SCORE")) << TextOf(face._inProgressScore);
    // Looks for the leading 1 of 1250 only, so a thousands separator in the score does not matter.
    EXPECT_TRUE(Contains(TextOf(face._inProgressScore), "1")) << TextOf(face._inProgressScore);
    EXPECT_EQ(TextOf(face._replayText), "#WAITING");
    EXPECT_FALSE(Shown(face.m_otherReplayButton));
}

TEST_F(GameItemTest, APaidTournamentWithFewerRewardsThanTheRankIsLostWithoutAPrize) {
    // Position 5 is rank 4; only two positions are paid.
    auto turn =
        Records::Tournament("E", 5, {Records::Prize(50), Records::Prize(20)}, GameSectionType::finished);
    GameItem* card = Card(turn);
    GameItemFinished& face = Finished(card);
    ASSERT_TRUE(face.gameObject()->activeSelf());
    EXPECT_EQ(face.Data().Result, "L");
    // The face keeps the rank, not the record's position: 5 - 1 = 4. The position text at the end
    // shows this same 4.
    EXPECT_EQ(face.Data().Position, 4);
    EXPECT_TRUE(face.IsDefaultPrizePanel());
    EXPECT_TRUE(Shown(face._defaultPanel));
    EXPECT_FALSE(Shown(face._wonPanel));
    // The default panel stays up for a loss, but without a prize line, as there is no reward at
    // this rank.
    EXPECT_FALSE(Shown(face._prizeDefaultText));
    EXPECT_EQ(TextOf(face._resultDefaultText), "#POP_HISTORIAL_GGANIM_LOSS");
    EXPECT_EQ(TextOf(face._matchNameText), "CUP");
    EXPECT_EQ(TextOf(face._numPlayersText), "12");
    EXPECT_TRUE(Shown(face._positionText));
    EXPECT_EQ(TextOf(face._positionText), "4");
}

// Positions 1, 0 and -1 give ranks 0, -1 and -2, none of which may index the reward list. Such a
// card is lost, has an empty prize and hides the position text instead of printing a zero or a
// negative number.
TEST_F(GameItemTest, AFinishedTournamentWithoutARankOfItsOwnTakesNoReward) {
    // The rank is position - 1; below 1 it would read before the first reward.
    for (int position : {1, 0, -1}) {
        SCOPED_TRACE(position);
        auto turn = Records::Tournament("E", position, {Records::Prize(50), Records::Prize(20)},
                                        GameSectionType::finished);
        GameItemFinished& face = Finished(Card(turn));
        ASSERT_TRUE(face.gameObject()->activeSelf());
        EXPECT_EQ(face.Data().Result, "L");
        EXPECT_EQ(face.Data().Prize, AmountType());
        EXPECT_EQ(face.Data().TypePrize, "");
        EXPECT_TRUE(face.IsDefaultPrizePanel());
        EXPECT_FALSE(Shown(face._prizeDefaultText));
        EXPECT_FALSE(Shown(face._positionText));
    }
    // The first rank takes the first reward and the won panel.
    GameItemFinished& first = Finished(Card(
        Records::Tournament("E", 2, {Records::Prize(50), Records::Prize(20)}, GameSectionType::finished)));
    EXPECT_EQ(first.Data().Result, "W");
    // Position 2 is rank 1, which takes the reward at index 0: 50, not 20.
    EXPECT_EQ(first.Data().Prize, AmountType(50, "EUR"));
    EXPECT_FALSE(first.IsDefaultPrizePanel());
    EXPECT_TRUE(Shown(first._wonPanel));
    EXPECT_EQ(TextOf(first._resultWonText), "#YOU_HAVE_WON");
    EXPECT_TRUE(Contains(TextOf(first._prizeWonText), "50")) << TextOf(first._prizeWonText);
}

// The number shown is the position less one, and the suffix follows that number: 2 gives 1 and the
// first-place suffix, 4 gives 3 and the third-place one, 6 gives 5 and the generic one. Position 0
// has no rank, so the number is left out and the generic suffix stands after a space.
TEST_F(GameItemTest, ARunningTournamentInPositionZeroShowsTheYouAreWordWithTheGenericSuffix) {
    const struct {
        int position;
        const char* status;
    } cases[] = {
        {0, "#YOU_ARE #RULES_AND_REWARDS_ORD"},
        {2, "#YOU_ARE 1#RULES_AND_REWARDS_FIRST_ORD"},
        {4, "#YOU_ARE 3#RULES_AND_REWARDS_THIRD_ORD"},
        {6, "#YOU_ARE 5#RULES_AND_REWARDS_ORD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        auto turn = Records::Tournament("P", c.position, {Records::Prize(50)}, GameSectionType::yourTurn);
        GameItemNotFinished& face = NotFinished(Card(turn));
        ASSERT_TRUE(face.gameObject()->activeSelf());
        EXPECT_EQ(TextOf(face._otherStatusText), c.status);
        EXPECT_TRUE(Shown(face.m_otherConfig));
        EXPECT_EQ(TextOf(face._otherDescriptionText), "CUP");
        EXPECT_EQ(TextOf(face._replayText), "#POP_GAME_RESULT_PLAY_AGAIN_BUTTON_TEXT");
        EXPECT_TRUE(Contains(TextOf(face._rewardText), "100")) << TextOf(face._rewardText);
        EXPECT_TRUE(Contains(TextOf(face._timerText), "#TIME_REMAINING: ")) << TextOf(face._timerText);
    }
}

TEST_F(GameItemTest, ABlockedTournamentHasNoReplayButton) {
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        auto turn = Records::Tournament("P", 3, {Records::Prize(50)}, GameSectionType::yourTurn);
        turn->blocked = blocked;
        GameItemNotFinished& face = NotFinished(Card(turn));
        // Compared in both directions: the unblocked round proves that the button is there
        // otherwise, so its absence is down to the flag.
        EXPECT_EQ(Shown(face.m_otherReplayButton), !blocked);
    }
}

// The rival is looked up among the challenge's players, and a list with just the local player, or
// with nobody, must give an empty text and not a bare "vs". The two spaces in "vs  Ana" belong to
// the expected text.
TEST_F(GameItemTest, AChallengeWithoutAnOpponentShowsNoVersusText) {
    Me();
    const struct {
        const char* name;
        std::vector<Player> players;
        const char* versus;
    } cases[] = {
        {"only the player", {Records::Player("me", "Me")}, ""},
        {"no players", {}, ""},
        {"with a rival", {Records::Player("me", "Me"), Records::Player("r-1", "Ana")}, "vs  Ana"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameItemNotFinished& face = NotFinished(Card(Records::Challenge(c.players)));
        EXPECT_TRUE(Shown(face.m_challengeConfig));
        EXPECT_FALSE(Shown(face.m_gameItemIcon));
        EXPECT_EQ(TextOf(face._challengeOpponent), c.versus);
        EXPECT_EQ(TextOf(face._challengeDescriptionText), "Duel");
        EXPECT_EQ(TextOf(face._challengeEntryText), "#PLAY_ITEM_ENTRY: ");
        EXPECT_EQ(TextOf(face._challengeFeeTitle), "#CHALLENGE_PRIZE_TITLE");
    }
}

TEST_F(GameItemTest, ATapOnAChallengeOutsideItsButtonsDoesNothing) {
    Me();
    GameItemNotFinished& face =
        NotFinished(Card(Records::Challenge({Records::Player("me", "Me"), Records::Player("r-1", "Ana")})));
    // The view is remembered before the tap, so the check holds whichever view the lobby opened
    // with.
    const std::string before = ui->viewManager()->CurrentType();
    face.m_seeDetails->onClick.Invoke();
    run.Step();
    EXPECT_EQ(ui->viewManager()->CurrentType(), before);
    // No match data and no loading screen means that the tap did not slip into the accept road,
    // which sets the match to start.
    EXPECT_EQ(Data()->GetMatchData(), nullptr);
    EXPECT_FALSE(ui->loadingObj->activeSelf());
}

// A tie is treated like a win in its looks: it gets the won band and the gradient, and its prize
// is written. Only the result text tells it apart.
TEST_F(GameItemTest, ADrawnOneAgainstOneMatchShowsTheWonBandAndThePrize) {
    GameItemFinished& face = Finished(Card(Records::Finished("D", 2, {{4.5f, "EUR"}})));
    ASSERT_TRUE(face.gameObject()->activeSelf());
    EXPECT_TRUE(face.Is1vs1Match());
    EXPECT_TRUE(Shown(face._1v1Container));
    EXPECT_FALSE(Shown(face._multiplayerContainer));
    EXPECT_TRUE(Shown(face._1vs1WonPanel));
    EXPECT_EQ(TextOf(face._result1vs1Text), "#POP_HISTORIAL_GGANIM_TIE");
    EXPECT_TRUE(face._result1vs1Text->enableVertexGradient());
    // The prize is 4.5, but only the 4 is looked for, which leaves the decimal sign open.
    EXPECT_TRUE(Contains(TextOf(face._prize1vs1Text), "4")) << TextOf(face._prize1vs1Text);
    EXPECT_EQ(TextOf(face._opponent1vs1Text), "vs  Rival");
    EXPECT_EQ(TextOf(face._entryTitle1vs1Text), "#PLAY_ITEM_ENTRY: ");
    EXPECT_TRUE(Contains(TextOf(face._time1vs1Text), "#POP_HISTORIAL_AGO_ONE_LINE: <b>"));
}

TEST_F(GameItemTest, AOneAgainstOneLossIsWrittenPlainWithoutTheBand) {
    // Made without a record first, to reach the face and set its lost preset before the real
    // record is set up. Setup applies the preset, so setting it afterwards would come too late for
    // the material check.
    GameItem* card = Card(nullptr);
    GameItemFinished& face = Finished(card);
    face._resultPresetLost = "Lost Material";
    // The earnings hold one entry of 0 and are not empty: a finished match with an empty list
    // would get no face at all.
    card->Setup(Records::Finished("L", 2, {{0, "EUR"}}));
    EXPECT_EQ(TextOf(face._result1vs1Text), "#POP_HISTORIAL_GGANIM_LOSS");
    EXPECT_FALSE(face._result1vs1Text->enableVertexGradient());
    EXPECT_EQ(face._result1vs1Text->color(), GameItemFinished::LOST_COLOR);
    EXPECT_EQ(face.ResultMaterial(), "Lost Material");
    EXPECT_FALSE(Shown(face._1vs1WonPanel));
}

// The record says "L", yet position 4 of 6 earned 3 EUR, so the panel reads "#PRIZE" and shows the
// amount. Compare the lost tournament above, which has no prize and reads as a loss in the same
// default panel.
TEST_F(GameItemTest, AMultiplayerCardInPositionFourWithEarningsShowsPrizeInTheDefaultPanel) {
    auto match = Records::Finished("L", 6, {{3, "EUR"}}, 4);
    GameItemFinished& face = Finished(Card(match));
    ASSERT_TRUE(face.gameObject()->activeSelf());
    EXPECT_FALSE(face.Is1vs1Match());
    EXPECT_TRUE(face.IsDefaultPrizePanel());
    EXPECT_TRUE(Shown(face._defaultPanel));
    EXPECT_EQ(TextOf(face._resultDefaultText), "#PRIZE");
    EXPECT_TRUE(Shown(face._prizeDefaultText));
    EXPECT_TRUE(Contains(TextOf(face._prizeDefaultText), "3")) << TextOf(face._prizeDefaultText);
    EXPECT_EQ(face._resultDefaultText->resizeTextMaxSize(), 45);
    EXPECT_EQ(TextOf(face._entryTitleDefaultText), "#PLAY_ITEM_ENTRY: ");
    EXPECT_EQ(TextOf(face._playersText), "#PLAYERS");
    EXPECT_EQ(TextOf(face._numPlayersText), "6");
    EXPECT_EQ(TextOf(face._positionText), "4");
    EXPECT_EQ(TextOf(face._timeLabelText), "#POP_HISTORIAL_AGO:\n");
}

// Accepting sends nothing that this test waits for: it turns the challenge record into the data of
// a match about to begin, marks the player as answering a challenge and opens the matching view.
TEST_F(GameItemTest, AcceptingAChallengeKeepsTheMatchToStartAndOpensTheMatching) {
    Me();
    Afford();
    // The challenger stands second: the first player is the local one.
    GameItemNotFinished& face =
        NotFinished(Card(Records::Challenge({Records::Player("me", "Me"), Records::Player("r-1", "Ana")})));
    face.m_challengeAcceptButton->onClick.Invoke();
    run.Step();

    const MatchBeginData* begin = Data()->GetMatchData();
    ASSERT_NE(begin, nullptr);
    EXPECT_EQ(begin->id, "chl-1");
    EXPECT_EQ(begin->token, "tok-3");
    // Digits only, in the form that DigitsOf makes of a date such as 2024-05-01T10:20:30.123Z.
    EXPECT_EQ(begin->tokenDate, "20240501102030123");
    EXPECT_TRUE(begin->chl);
    // Fatal on purpose, since the lines below index the second player.
    ASSERT_EQ(begin->players.size(), 2u);
    EXPECT_EQ(begin->players[1].playerId, "r-1");
    EXPECT_EQ(begin->players[1].nickname, "Ana");
    EXPECT_EQ(begin->players[1].avatarUrl, "r-1.png");
    EXPECT_TRUE(Data()->IsRespondingChallenge());
    // The id comes from the second player, as the first one is the local player and cannot be the
    // friend to answer.
    EXPECT_EQ(Data()->friendIdToChallenge, "r-1");
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::MATCHING);
}

// Same record as in the accepting test, but Afford is not called. The refusal must come before
// anything is stored, so there is no match data, no answering mark and no loading screen left
// behind.
TEST_F(GameItemTest, AChallengeThatFailsTheEntryChecksStartsNothing) {
    Me();
    GameItemNotFinished& face =
        NotFinished(Card(Records::Challenge({Records::Player("me", "Me"), Records::Player("r-1", "Ana")})));
    face.AcceptChallenge();
    run.Step();
    EXPECT_EQ(Data()->GetMatchData(), nullptr);
    EXPECT_FALSE(Data()->IsRespondingChallenge());
    EXPECT_NE(ui->viewManager()->CurrentType(), ViewTypes::MATCHING);
    EXPECT_FALSE(ui->loadingObj->activeSelf());
}

TEST_F(GameItemTest, TheDigitsOfADateAndTheOrdinalSuffixes) {
    EXPECT_EQ(GameItemNotFinished::DigitsOf("2024-05-01T10:20:30.123Z"), "20240501102030123");
    EXPECT_EQ(GameItemNotFinished::DigitsOf("no digits"), "");
    EXPECT_STREQ(GameItemNotFinished::OrdinalSuffixKey(""), "#RULES_AND_REWARDS_ORD");
    // "11" ends in 1 but does not take the first-place suffix; an empty number falls back to the
    // generic one as well.
    EXPECT_STREQ(GameItemNotFinished::OrdinalSuffixKey("11"), "#RULES_AND_REWARDS_ORD");
    EXPECT_STREQ(GameItemNotFinished::OrdinalSuffixKey("2"), "#RULES_AND_REWARDS_SECOND_ORD");
}

// The data arrives as std::any, so its type is known only at run time. A value of another type
// clears the record the card had instead of leaving the old match in place, and a later valid
// record fills the card again.
TEST_F(GameItemTest, UpdateDataKeepsOnlyGameRecords) {
    GameItem* card = Card(Records::Finished("W", 2, {{9, "EUR"}}));
    card->UpdateData(std::any(std::string("not a record")));
    EXPECT_EQ(card->GameEndData(), nullptr);
    auto turn = Records::Tournament("E", 2, {Records::Prize(50)}, GameSectionType::finished);
    card->UpdateData(std::any(turn));
    EXPECT_EQ(card->GameEndData(), turn);
    EXPECT_TRUE(card->m_gameItemFinished->gameObject()->activeSelf());
}

// The result view reads its arguments by place, so both order and type matter here. std::any_cast
// throws when the stored type differs, which makes a changed argument type fail the test too.
TEST_F(GameItemTest, ATapOnATournamentCardOpensItsResultWithTheSevenArguments) {
    auto turn = Records::Tournament("E", 2, {Records::Prize(50)}, GameSectionType::finished);
    GameItemFinished& face = Finished(Card(turn));
    face.m_seeDetails->onClick.Invoke();
    run.Step();
    ASSERT_EQ(ui->viewManager()->CurrentType(), ViewTypes::TOURNAMENT_RESULT);
    const auto& args = ui->viewManager()->Current()->populateInfo;
    ASSERT_EQ(args.size(), 7u);
    EXPECT_EQ(std::any_cast<std::string>(args[0]), "t-1");
    EXPECT_TRUE(std::any_cast<bool>(args[1]));
    EXPECT_FALSE(std::any_cast<bool>(args[2]));
    EXPECT_FALSE(std::any_cast<bool>(args[3]));
    // The fifth place is passed as an empty std::any; it has to stay in the list so that the two
    // after it keep their places.
    EXPECT_FALSE(args[4].has_value());
    EXPECT_EQ(std::any_cast<std::shared_ptr<TournamentModeData>>(args[5])->id, "t-1");
    EXPECT_EQ(std::any_cast<std::string>(args[6]), "2026-05-02T10:00:00Z");
}

TEST_F(GameItemTest, TheResultsOfAMatchOpenTheMatchResultFromTheGamesPage) {
    auto match = Records::Finished("W", 2, {{9, "EUR"}});
    GameItemFinished& face = Finished(Card(match));
    // Takes a plain pointer, so the test keeps its own shared pointer to the match alive through
    // the step.
    face.OnGetResults(match.get());
    run.Step();
    ASSERT_EQ(ui->viewManager()->CurrentType(), ViewTypes::MATCH_RESULT);
    const auto& args = ui->viewManager()->Current()->populateInfo;
    ASSERT_EQ(args.size(), 2u);
    // The view receives a MatchEndData by value and not the pointer given above, so the comparison
    // goes by id.
    EXPECT_EQ(std::any_cast<MatchEndData>(args[0]).id, match->id);
    EXPECT_TRUE(std::any_cast<bool>(args[1]));
}

TEST_F(GameItemTest, ATournamentPaidWithVideosOpensSeeVideosWithTheFeeAndItsKind) {
    auto turn = Records::Tournament("P", 3, {Records::Prize(50)}, GameSectionType::yourTurn);
    // The currency "VID" sends the replay tap to the videos popup instead of to the paid entry: 3
    // is the number handed to it. Neither Me nor Afford is needed for this road.
    turn->tourn.fee = {"R", 3, "VID"};
    GameItemNotFinished& face = NotFinished(Card(turn));
    face.m_otherReplayButton->onClick.Invoke();
    run.Steps(3);
    ASSERT_EQ(ui->popsManager()->Current()->Type, PopupTypes::SEE_VIDEOS);
    auto* popup = Tests::PopupNamed(ui, PopupTypes::SEE_VIDEOS);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Text(0), "3");
    EXPECT_EQ(popup->Text(1), "TOURNAMENT");
}
