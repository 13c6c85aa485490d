/*
 * Checks the texts and values that match and tournament modes give the lobby for display: fees,
 * pots, prizes, players, crowns, rewards and dates. Each test builds a record with Match() or
 * Tournament(), wraps it in a mode class and compares the answers. The fixture supplies English as
 * the language, a small text table, a currency table and the euro as platform currency, which is
 * why dollar records read in euros. A mode shares its record with the test, so some tests change
 * the record after the mode exists and others look for what the mode wrote into it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/TournamentRecords.h"
#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Tests/Code/Lobby/PlayModes/PlayModesFixture.h"

using namespace VEDErire;

namespace {

// The Spanish title comes first, so a correct "Duel" proves a lookup by language and not the first
// entry. The multiplayer value of 5 is there to show that it does not reach the player count on
// display.
std::shared_ptr<MatchModeData> Match(float fee, const std::string& currency) {
    auto data = std::make_shared<MatchModeData>();
    data->id = "bet-1";
    data->fee = Fee("", fee, currency);
    data->pot.amount = 1560;
    data->pot.currency = "USD";
    data->pot.stars = 2500;
    data->multiplayer = 5;
    data->title = {{"es", "Duelo"}, {"en", "Duel"}};
    data->subtitle = {{"en", "Best of one"}};
    return data;
}

// Makes one reward for each crown value, in order. The pot's 99 stars are a decoy: no tournament
// class may show them.
std::shared_ptr<TournamentModeData> Tournament(std::vector<float> crowns) {
    auto data = std::make_shared<TournamentModeData>();
    data->id = "t-1";
    data->fee = Fee("", 2, "USD");
    data->pot.amount = 1560;
    data->pot.currency = "USD";
    data->pot.img = "bike.png";
    data->pot.title = {{"en", "A bike"}};
    data->pot.stars = 99;
    for (float c : crowns) {
        Reward reward;
        reward.crowns = c;
        reward.amount = 1500;
        reward.type = "R";
        // The size is read before the push, so the titles count from "Prize 0".
        reward.title = {{"en", "Prize " + std::to_string(data->rewards.size())}};
        data->rewards.push_back(reward);
    }
    return data;
}

// A mode with nothing of its own, to read the base answers.
class BareMode final : public PlayBaseMode {
public:
    using PlayBaseMode::PlayBaseMode;
    void Play() override {}
};

class PlayModeDisplayTest : public Tests::PlayModesFixture {};

TEST_F(PlayModeDisplayTest, TheFeeCurrencyGivesTheBetTypeLetterAndTheCupCharacter) {
    struct Case {
        const char* currency;
        const char* betType;
        const char* cup;
        bool fake;
    } cases[] = {{"GG", "F", "\xC2\xAA", true},   {"ST", "S", "\xC2\xBA", false},
                 {"VID", "S", "\xC2\xBA", false}, {"B", "R", "\xC2\xBA", false},
                 {"EUR", "R", "\xC2\xBA", false}, {"USD", "R", "\xC2\xBA", false},
                 {"gg", "R", "\xC2\xBA", false}};
    // Any currency other than GG, ST and VID counts as "R". The lower-case "gg" lands there too,
    // so unlike the pot types of tournaments, the currency is compared with its case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        MatchMode mode(Match(1, c.currency), PlaySectionType::OneVsOne);
        EXPECT_EQ(mode.GetMatchBetType(), c.betType);
        EXPECT_EQ(mode.GetCupsAmountCurrency(), c.cup);
        EXPECT_EQ(mode.IsFakeCurrency(), c.fake);
    }
}

TEST_F(PlayModeDisplayTest, TheEntryFeeIsFreeOrTheLocalizedAmountAfterItsSymbol) {
    struct Case {
        float fee;
        const char* currency;
        bool withCurrency;
        std::string expected;
    } cases[] = {{0, "GG", true, Tests::UpperTextOf("#FREE")},
                 {0, "USD", false, Tests::UpperTextOf("#FREE")},
                 {1500, "GG", true, "G1,500"},
                 {1500, "GG", false, "1,500"},
                 // Dollars and euros are written in the platform currency.
                 {2.5f, "USD", true, std::string(EURO) + "2.50"},
                 {3, "ST", true, "S3"},
                 {3, "XYZ", true, "3"}};
    // A fee of 0 reads as the free text with or without the currency flag. Otherwise the symbol
    // leads, thousands are grouped, and an unknown currency such as XYZ leaves the bare number.
    // The platform currency gets two decimals, so 2.5 becomes 2.50, while 3 ST stays 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        MatchMode mode(Match(c.fee, c.currency), PlaySectionType::OneVsOne);
        EXPECT_EQ(mode.GetEntryFee(c.withCurrency), c.expected);
        EXPECT_EQ(mode.IsFreeEntry(), c.fee == 0);
    }
}

TEST_F(PlayModeDisplayTest, AMatchPutsThePotSymbolAfterTheNumberAndAlwaysHasTwoPlayers) {
    MatchMode mode(Match(2, "USD"), PlaySectionType::OneVsOne);
    EXPECT_EQ(mode.GetBetID(), "bet-1");
    EXPECT_EQ(mode.GetTitle(), "Duel");
    EXPECT_EQ(mode.GetSubTitle(), "Best of one");
    EXPECT_EQ(mode.GetPot(true), std::string("1560") + EURO);
    EXPECT_EQ(mode.GetPot(false), "1560");
    // The short form cuts and does not round: 1560 is 1.56 thousand and shows as 1.5K.
    EXPECT_EQ(mode.GetPrizes(), std::string("1.5K") + EURO);
    EXPECT_EQ(mode.GetCurrency(nullptr), "");
    // The pot says USD, but the raw code comes back as EUR, because the platform currency takes
    // the place of dollars.
    EXPECT_EQ(mode.GetCurrencyRaw(&mode.playBaseModeData->pot), "EUR");
    EXPECT_EQ(mode.GetFeeCurrency(), EURO);
    EXPECT_EQ(mode.GetFeeCurrencyRaw(), "EUR");
    EXPECT_EQ(mode.GetCupsAmount(), "1.5K");
    EXPECT_EQ(mode.GetStarsAmount(), "2.5K");
    // A multi-player bet still shows two.
    EXPECT_EQ(mode.GetMultiPlayer(), 5);
    EXPECT_EQ(mode.GetPlayers(), "2");
    EXPECT_EQ(mode.GetPrizesTitle(), Tests::UpperTextOf("#AWARDS"));
    EXPECT_EQ(mode.GetPlayersTitle(), Tests::UpperTextOf("#PLAYERS"));
    EXPECT_EQ(mode.GetEntryTitle(), Tests::TextOf("#PLAY_ITEM_ENTRY"));
    // The entry keeps the currency of the record, USD, since it is data and not display text.
    EXPECT_EQ(mode.GetEntry(), AmountType(2, "USD"));
    EXPECT_EQ(mode.SectionType, PlaySectionType::OneVsOne);

    BareMode bare(Match(2, "USD"));
    EXPECT_EQ(bare.GetPlayers(), "");
}

TEST_F(PlayModeDisplayTest, TheModeReadsItsRecordAtCallTime) {
    std::shared_ptr<MatchModeData> data = Match(2, "GG");
    // The mode is built before the record changes, so a value copied by the constructor would fail
    // the checks below.
    MatchMode mode(data, PlaySectionType::Training);
    data->fee = Fee("", 0, "ST");
    data->pot.amount = 10;
    data->unblockConditions.blocked = true;
    data->waiting = true;
    EXPECT_EQ(mode.GetMatchBetType(), "S");
    EXPECT_TRUE(mode.IsFreeEntry());
    EXPECT_EQ(mode.GetPot(false), "10");
    EXPECT_TRUE(mode.GetBlockedMatchCell());
    // The blocked flag of the record counts for the match cell alone, so the event cell stays
    // open.
    EXPECT_FALSE(mode.GetBlockedEventCell());
    EXPECT_TRUE(mode.GetWaitingCell());
    EXPECT_EQ(mode.playBaseModeData.get(), data.get());
}

TEST_F(PlayModeDisplayTest, EachTournamentClassAnswersItsPotPrizesCupsAndStars) {
    struct Case {
        const char* name;
        // Takes the base record type, as the constructors do, so one table can build all four
        // classes.
        std::function<std::shared_ptr<TournamentBaseMode>(std::shared_ptr<PlayBaseModeData>)> make;
        std::string potWithCurrency;
        std::string potWithout;
        std::string prizes;
        std::string cups;
    } cases[] = {
        {"bonus cash", [](auto d) { return std::make_shared<BonusCashTournament>(d); },
         std::string("1560") + EURO, "1560", "1560EUR " + Tests::TextOf("#BONUS"), "26"},
        {"special", [](auto d) { return std::make_shared<SpecialTournament>(d); }, "bike.png", "bike.png",
         "A bike", "26"},
        {"money", [](auto d) { return std::make_shared<MoneyTournament>(d); }, std::string("1560") + EURO,
         "1560", std::string("1.5K") + EURO, "1.5K"},
        {"practice", [](auto d) { return std::make_shared<FakeTournament>(d); }, std::string("1560") + EURO,
         "1560", std::string("1.5K") + EURO, "1.5K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The crowns 10, 5 and 1 weigh 2, 1 and 1, so 20 + 5 + 1 = 26. Bonus cash and special show
        // that sum as cups, while money and practice show the pot amount, 1.5K.
        std::shared_ptr<TournamentBaseMode> mode = c.make(Tournament({10, 5, 1}));
        EXPECT_EQ(mode->GetPot(true), c.potWithCurrency);
        EXPECT_EQ(mode->GetPot(false), c.potWithout);
        EXPECT_EQ(mode->GetPrizes(), c.prizes);
        EXPECT_EQ(mode->GetCupsAmount(), c.cups);
        // Stars are the weighted crowns for every class, never the pot's stars.
        EXPECT_EQ(mode->GetStarsAmount(), "26");
        // No player limit is set yet, and "~" stands in for it. The limit written on the next line
        // goes straight into the record and shows at once.
        EXPECT_EQ(mode->GetPlayers(), "~");
        mode->Tournament()->maxPlayers = 16;
        EXPECT_EQ(mode->GetPlayers(), "16");
        EXPECT_EQ(mode->GetMaxPlayers(), 16);
        EXPECT_EQ(mode->GetPrizesTitle(), Tests::UpperTextOf("#AWARDS"));
        EXPECT_EQ(mode->GetBonusText(), Tests::TextOf("#BONUS"));
    }
}

TEST_F(PlayModeDisplayTest, TheWeightedCrownsDoubleTowardsTheFirstRewardButTheLastTwoCountOnce) {
    struct Case {
        std::vector<float> crowns;
        const char* total;
    } cases[] = {{{}, "0"},
                 {{7}, "7"},
                 {{3, 4}, "7"},
                 {{10, 5, 1}, "26"},
                 {{1, 2, 3, 4}, "15"},  // 4*1 + 2*2 + 3 + 4
                 {{2, 0, 0, 0}, "8"},
                 {{1, 1, 1, 1, 1}, "16"},
                 {{0.5f, 0.25f}, "0.75"},
                 {{1500, 0, 0}, "3000"}};  // plain text, not the short form
    // Going back from the end, the weights are 1, 1, 2, 4, 8. Five rewards of one crown therefore
    // give 8 + 4 + 2 + 1 + 1 = 16, and 2, 0, 0, 0 gives 4 * 2 = 8. An empty list gives "0", and
    // fractions are kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        SpecialTournament mode(Tournament(c.crowns));
        EXPECT_EQ(mode.GetCupsAmount(), c.total);
        // The qualified name skips virtual dispatch, so this checks the base class's own sum next
        // to the override.
        EXPECT_EQ(mode.TournamentBaseMode::GetCupsAmount(), c.total);
        EXPECT_EQ(mode.GetStarsAmount(), c.total);
    }
}

TEST_F(PlayModeDisplayTest, TheTokenDateBecomesTheDigitsOfTheDateInTheSharedRecord) {
    struct Case {
        const char* date;
        const char* tokenDate;
    } cases[] = {{"2024-05-01T10:20:30Z", "20240501102030"},
                 {"2024-05-01T10:20:30.123Z", "20240501102030123"},
                 {"", ""},
                 {"soon", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        std::shared_ptr<TournamentModeData> data = Tournament({1});
        data->date = c.date;
        // A value left over from before must be replaced even when the date is empty or has no
        // digits, as with "soon".
        data->tokenDate = "stale";
        // Building the mode is enough to rewrite tokenDate in the shared record; the date itself
        // is left as it was. Milliseconds add their three digits at the end.
        MoneyTournament mode(data);
        EXPECT_EQ(data->tokenDate, c.tokenDate);
        EXPECT_EQ(data->date, c.date);
    }
}

TEST_F(PlayModeDisplayTest, RewardLookupsAnswerNoneFalseAndZeroPastTheLastReward) {
    std::shared_ptr<TournamentModeData> data = Tournament({10, 5});
    // The second reward exists but pays nothing, which sets "no amount" apart from "no reward".
    data->rewards[1].amount = 0;
    FakeTournament mode(data);
    EXPECT_EQ(mode.GetRewardAmount(0), "1,500");
    EXPECT_FLOAT_EQ(mode.GetAmount(0), 1500);
    // The answer points into the record's own list and is not a copy, so it is good only while
    // that list stays unchanged.
    EXPECT_EQ(mode.GetReward(1), &data->rewards[1]);
    EXPECT_EQ(mode.GetReward(2), nullptr);
    EXPECT_EQ(mode.GetReward(-1), nullptr);
    EXPECT_TRUE(mode.IsRewarded(0));
    EXPECT_FALSE(mode.IsRewarded(1));  // an amount of 0
    EXPECT_FALSE(mode.IsRewarded(2));
    EXPECT_FLOAT_EQ(mode.GetCrowns(1), 5);
    // Asking for crowns past the end answers 0, the same as a reward without crowns.
    EXPECT_FLOAT_EQ(mode.GetCrowns(2), 0);
    EXPECT_EQ(mode.GetRewardName(0), "Prize 0");
    EXPECT_EQ(mode.GetRewardType(0), "R");
    // Required indexes past the end give an empty answer and an error line, never a crash.
    EXPECT_EQ(mode.GetRewardAmount(2), "");
    EXPECT_FLOAT_EQ(mode.GetAmount(7), 0);
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "no reward at 7"));
}

TEST_F(PlayModeDisplayTest, TheTournamentReadsAndWritesOfItsRecord) {
    std::shared_ptr<TournamentModeData> data = Tournament({1});
    data->type = "event";
    data->rules = {{"en", "Play fair"}};
    data->leftPanelPrize = EventReward(1, "S", "prize.png");
    data->geo.granularity = "city";
    data->start = "2024-05-01T10:00:00Z";
    data->end = "2024-05-02T10:00:00Z";
    SpecialTournament mode(data);
    EXPECT_EQ(mode.GetTournamentType(), "event");
    EXPECT_EQ(mode.GetTournamentID(), "t-1");
    EXPECT_EQ(mode.GetRules(), "Play fair");
    EXPECT_EQ(mode.GetLeftEventPrize().first, EventReward(1, "S", "prize.png"));
    // The second half is the pot as recorded, still in USD and not turned into the platform
    // currency.
    EXPECT_EQ(mode.GetLeftEventPrize().second, AmountType(1560, "USD"));
    EXPECT_EQ(mode.GetFee(), Fee("", 2, "USD"));
    EXPECT_EQ(mode.GetGeolocationGranularity(), "city");
    EXPECT_EQ(mode.GetStartDate(), data->start);
    EXPECT_EQ(mode.GetEndDate(), data->end);
    EXPECT_FALSE(mode.IsFromServerTemplate());
    // A filled fastId is all it takes for the tournament to count as made from a server template.
    data->fastId = "fast-1";
    EXPECT_TRUE(mode.IsFromServerTemplate());
    // The setters write through to the shared record, so other holders of the record see the new
    // values.
    mode.SetTournamentTopicID("topic-9");
    mode.SetTournamentToken("token-9");
    EXPECT_EQ(data->topicId, "topic-9");
    EXPECT_EQ(data->token, "token-9");
}

TEST_F(PlayModeDisplayTest, ATournamentClassOverAMatchRecordHasNoRecordAndStillAnswers) {
    // Held as the base type, so the constructor accepts it and the mismatch is found at run time.
    std::shared_ptr<PlayBaseModeData> match = Match(2, "USD");
    BonusCashTournament mode(match);
    EXPECT_EQ(mode.Tournament(), nullptr);
    // The base pointer is dropped as well, not just the tournament view of it. The getters must
    // then cope without a record: empty id, "~" players and a crown sum of "0".
    EXPECT_EQ(mode.playBaseModeData, nullptr);
    EXPECT_EQ(mode.GetBetID(), "");
    EXPECT_EQ(mode.GetPlayers(), "~");
    EXPECT_EQ(mode.GetCupsAmount(), "0");
    EXPECT_EQ(mode.GetReward(0), nullptr);
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "not a tournament"));
}

}  // namespace
