// A transactions row: the identifier rules, the amount columns by currency and the event text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Code/Wallet/TransactionsScrollItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

using Kind = TransactionData::Type;

// Holds one row built from its template on a bare canvas and hands it data directly, with no
// history list around it. A test with several cases reuses the same row, so each case also shows
// that UpdateData replaces what the case before it left behind.
class TransactionsScrollItemTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        // Each key reads as itself, but the error label carries its origin in front.
        std::vector<std::vector<std::string>> rows;
        for (const char* key :
             {"#RETENTION", "#bet_refund", "#POP_GAME_RESULT_BOTTOM_INFO_EVENTID",
              "#POP_GAME_RESULT_BOTTOM_INFO_LEAGUEID", "#ACHALLENGE", "#AWARDS", "#PRIZE_REEDEMED", "#prize",
              "#LEVEL", "#POP_GAME_RESULT_BOTTOM_INFO_MATCHID", "#POP_GAME_RESULT_BOTTOM_INFO_CHALLENGEID",
              "#POP_TRANSACTIONS_EVENT_TYPE_HEADER", "#RANKING", "#MATCH", "#bet", "#deposit"})
            rows.push_back({key, key, key, key});
        // {0} takes the origin of the error, so #MATCH gives "#MATCH ID" and an origin without a
        // key, such as Weekly, gives "Weekly ID".
        rows.push_back({"#TRANSACTION_ERROR", "{0} ID", "{0} ID", "{0} ID"});
        auto table = std::make_shared<TextsLocalization>();
        table->ImportFromTSV({"KEY", "es", "en", "fr"}, rows);
        // The table is in place before the row is created, so the row cannot pick up texts from
        // another one.
        manager->GetLocalizationManager()->Localization = table;
        Engine::Canvas* canvas = driver.CreateCanvas("Rows");
        row = Engine::Instantiate(TransactionScrollItem::PlaceholderTemplate(), canvas->transform())
                  ->GetComponent<TransactionScrollItem>();
        // The tests use the row unchecked, so a template without the component has to stop the run
        // here.
        ASSERT_NE(row, nullptr);
    }

    // Reads the height of the event text, which differs with and without the identifier button.
    // The cast needs the text to sit on a RectTransform, as UI objects do.
    float EventY() const {
        return dynamic_cast<Engine::RectTransform*>(row->m_eventText->gameObject()->transform())
            ->anchoredPosition()
            .y;
    }

    Tests::UiDriver driver{run};
    TransactionScrollItem* row = nullptr;
};

// Each case gives one movement and everything the row should make of it. Some keys in the table
// are lower case, such as #bet_refund and #prize, while the expected texts are upper case, so the
// row has to capitalise what it looks up.
TEST_F(TransactionsScrollItemTest, TheIdentifierRulesDecideTheEventTextAndTheButton) {
    struct Case {
        const char* name;
        // For an error movement this picks the origin in the label: 1VS1 gives #MATCH, CHALLENGE
        // gives #ACHALLENGE, EVENT the event header and LEAGUE #RANKING, while Weekly is used as
        // it stands. For stars it picks the event text and the button instead.
        const char* subName;
        const char* matchId;
        const char* leagueId;
        // Matters for a bet with a match id: false gives #BET with the match label, true gives
        // #ACHALLENGE with the challenge label. Without a match id both read #BET and show no
        // button.
        bool isChl;
        // For an error movement the sign picks the text: -2 reads #RETENTION, while 0 and 3 read
        // #BET_REFUND.
        float amount;
        // Empty for movements without a text here, such as gift_change. The row must then also
        // drop the text of the case before.
        const char* eventText;
        // Having an identifier is not enough to show the button: rewards keeps m-1 but hides it.
        // The reverse holds too, since gift_change has neither a match nor a league id and shows
        // the button.
        bool shown;
        const char* label;
        // A league id wins over a match id, as in the last case, where l-1 is kept and not m-1.
        // With neither, the movement's own id is used. Deposit, friend_referral and
        // withdraw_request keep none, deposit not even the m-1 it is given.
        const char* id;
    } cases[] = {
        {"error", "1VS1", "m-1", "", false, -2, "#RETENTION", true, "#MATCH ID", "m-1"},
        {"error", "CHALLENGE", "m-1", "", false, 0, "#BET_REFUND", true, "#ACHALLENGE ID", "m-1"},
        {"error", "EVENT", "m-1", "", false, 3, "#BET_REFUND", true, "#POP_TRANSACTIONS_EVENT_TYPE_HEADER ID",
         "m-1"},
        {"error", "LEAGUE", "", "l-1", false, -1, "#RETENTION", true, "#RANKING ID", "l-1"},
        {"error", "Weekly", "m-1", "", false, 1, "#BET_REFUND", true, "Weekly ID", "m-1"},
        {"gift_change", "", "", "", false, 5, "", true, "BUY ID", "mv"},
        {"tourn_entry", "", "t-1", "", false, -5, "", true, "#POP_GAME_RESULT_BOTTOM_INFO_EVENTID", "t-1"},
        {"ranking_award", "", "", "l-1", true, 5, "", true, "#POP_GAME_RESULT_BOTTOM_INFO_LEAGUEID", "l-1"},
        {"challenge_rejected", "", "m-1", "", true, 5, "", true, "#ACHALLENGE", "m-1"},
        {"rewards", "", "m-1", "", false, 5, "#AWARDS", false, "", "m-1"},
        {"market_purchase", "", "", "", false, -5, "#PRIZE_REEDEMED", false, "", "mv"},
        {"battle_cup_award", "", "", "", false, 5, "BATTLE CUP", false, "", "mv"},
        {"stars", "oneVsOne", "m-1", "", false, 5, "#PRIZE", true, "#POP_GAME_RESULT_BOTTOM_INFO_MATCHID",
         "m-1"},
        {"stars", "level", "", "", false, 5, "#LEVEL", false, "", "mv"},
        {"stars", "daily", "", "", false, 5, "", true, "", "mv"},
        {"deposit", "", "m-1", "", false, 5, "#DEPOSIT", false, "", ""},
        {"friend_referral", "", "", "", false, 5, "", false, "", ""},
        {"withdraw_request", "", "", "", false, -5, "", false, "", ""},
        {"bet", "", "", "", false, -1, "#BET", false, "", "mv"},
        {"bet", "", "", "", true, -1, "#BET", false, "", "mv"},
        {"bet", "", "m-1", "", false, -1, "#BET", true, "#POP_GAME_RESULT_BOTTOM_INFO_MATCHID", "m-1"},
        {"bet", "", "m-1", "", true, -1, "#ACHALLENGE", true, "#POP_GAME_RESULT_BOTTOM_INFO_CHALLENGEID",
         "m-1"},
        // A league movement is a match even when the challenge flag is set.
        {"bet", "", "m-1", "l-1", true, -1, "#BET", true, "#POP_GAME_RESULT_BOTTOM_INFO_MATCHID", "l-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.subName + "/" + c.matchId + "/" + c.leagueId +
                     (c.isChl ? "/challenge" : ""));
        TransactionData data;
        // The same for each case, so an expected "mv" means that the row fell back to the
        // movement's own id.
        data.id = "mv";
        data.eventName = c.name;
        data.subName = c.subName;
        data.matchId = c.matchId;
        data.leagueId = c.leagueId;
        data.isChl = c.isChl;
        data.amount = c.amount;
        row->UpdateData(data);
        EXPECT_EQ(row->m_eventText->text(), c.eventText);
        // The flag, the button and its background have to change together, and the event text has
        // to move with them; a recycled row that updated only some of these would show a mixed
        // state.
        EXPECT_EQ(row->ShowsMatchId(), c.shown);
        EXPECT_EQ(row->m_matchButton->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(row->m_bgButton->activeSelf(), c.shown);
        EXPECT_EQ(row->m_matchText->text(), c.label);
        EXPECT_EQ(row->MatchId(), c.id);
        EXPECT_FLOAT_EQ(EventY(), c.shown ? TransactionScrollItem::BUTTON_POS_Y_EVENT
                                          : TransactionScrollItem::INIT_POS_Y_EVENT);
    }
}

TEST_F(TransactionsScrollItemTest, TheAmountColumnsTakeTheMovementsCurrencyAndColour) {
    LocalizationManager* texts = manager->GetLocalizationManager();
    // Without a symbol table the currency code itself is the expected prefix.
    const std::string euro = texts->currencySymbols ? texts->currencySymbols->GetSymbol("EUR") : "EUR";
    struct Case {
        Kind type;
        std::string prefix;
        // Null leaves the digits unchecked, as for the two euro kinds. For the others 150 fixes
        // the whole text: the emoji followed directly by the number, without decimals.
        const char* amount;
        const char* gradient;
        const char* stroke;
    } cases[] = {
        {Kind::REAL, euro, nullptr, "greenGradient", "strokeGreen"},
        {Kind::BONUS, euro, nullptr, "greenGradient", "strokeGreen"},
        {Kind::FAKE, StringUtilities::GetGGEmoji(), "150", "blueGradient", "strokeBlue"},
        {Kind::STARS, StringUtilities::GetStarsEmoji(), "150", "pinkGradient", "strokePink"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TransactionData data;
        data.type = c.type;
        data.currency = "EUR";
        data.amount = 150;
        data.balance = 900;
        row->UpdateData(data);
        // The amount and the total take the same prefix and material, so both go through the same
        // checks.
        for (Engine::Text* text : {row->m_transactionAmount.Get(), row->m_transactionTotal.Get()}) {
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means that the text begins with the prefix.
            EXPECT_EQ(text->text().rfind(c.prefix, 0), 0u) << text->text();
            EXPECT_EQ(text->material(), c.stroke);
        }
        if (c.amount) {
            EXPECT_EQ(row->m_transactionAmount->text(), c.prefix + c.amount);
            EXPECT_EQ(row->m_transactionTotal->text(), c.prefix + "900");
        }
    }
    // A kind without an amount column keeps what the row showed before.
    const std::string before = row->m_transactionAmount->text();
    TransactionData deposit;
    deposit.type = Kind::DEPOSIT;
    deposit.amount = 1;
    row->UpdateData(deposit);
    EXPECT_EQ(row->m_transactionAmount->text(), before);
}

// SetEventText does more than replace a text: it turns the row back into one without an
// identifier, with the button's background hidden, its label emptied and the event text at its
// initial height.
TEST_F(TransactionsScrollItemTest, SettingTheEventTextDropsTheIdentifierButton) {
    TransactionData data;
    data.eventName = "bet";
    data.matchId = "m-1";
    row->UpdateData(data);
    // Without this the checks below would also pass on a row that had never shown the button.
    ASSERT_TRUE(row->ShowsMatchId());
    row->SetEventText("Custom");
    EXPECT_EQ(row->m_eventText->text(), "Custom");
    EXPECT_FALSE(row->ShowsMatchId());
    EXPECT_EQ(row->m_matchText->text(), "");
    EXPECT_FALSE(row->m_bgButton->activeSelf());
    EXPECT_FLOAT_EQ(EventY(), TransactionScrollItem::INIT_POS_Y_EVENT);
}

// A default movement has no icon address. The frame has to go along with the picture, or an empty
// frame would stay in the row.
TEST_F(TransactionsScrollItemTest, AMovementWithoutAGameIconHidesTheIcon) {
    TransactionData data;
    row->UpdateData(data);
    EXPECT_FALSE(row->m_gameIcon->gameObject()->activeSelf());
    EXPECT_FALSE(row->m_gameIconFrame->activeSelf());
    EXPECT_EQ(row->CurrentIconURL(), "");
}

}  // namespace
