/*
 * These tests cover the offer records and the cards that show them. The record tests parse JSON
 * into PopupOffers, write it back and check values, key order and which offers count as present.
 * The card tests instantiate a card from its placeholder template, fill it twice and tap it, so
 * that texts and click binding are checked together. A repeated fill must replace the earlier
 * callback, since a card can be given new values while it stands.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Code/Core/PlayerData.h"
#include "Code/Wallet/OfferCards.h"
#include "Code/Wallet/PopupOffers.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Wallet/WalletTabFixture.h"

using namespace VEDErire;

namespace {

// One JSON text holds a claimable offer and all three kinds under "offers". The round-trip test
// uses the whole of it, and the deposit plan card test takes its plan from it.
constexpr const char* OFFERS_JSON =
    R"({"claimableOffers":[{"id":"c1","type":"DEPOSIT-ROULETTE","title":[{"lang":"en","name":"Spin"}],)"
    R"("bonus":2.5,"position":0,"rouletteBonusValues":[1,2,3],"depositPlanType":"","displayed":false,)"
    R"("claimed":false}],"offers":{"starterPack":{"showPopup":true,"type":"STARTER","title":"Start",)"
    R"("packs":[{"id":"s1","title":"Small","amount":10,"bonus":5}],"displayed":false},)"
    R"("depositRoulette":{"showPopup":false,"id":"r1","type":"ROULETTE","depositAmount":20,)"
    R"("rouletteBonusValues":[5,10],"displayed":true},"depositPlan":{"showPopup":true,"type":"PLAN",)"
    R"("plans":[{"id":"w1","title":[{"lang":"en","name":"Weekly"}],"subtitle":[{"lang":"en","name":"7 days"}],)"
    R"("actionTitle":[{"lang":"en","name":"Now"}],"actionTitle2":[{"lang":"en","name":"Daily"}],)"
    R"("amount":20,"bonus":3,"days":7}],"displayed":false}}})";

// The fixture adds nothing of its own and just gives the card tests their suite name. The record
// tests need no UI and use plain TEST.
class OfferCardsTest : public Tests::WalletTabFixture {};

}  // namespace

TEST(OfferRecords, TheOffersRoundTripInTheirKeyOrder) {
    const std::optional<PopupOffers> read = Engine::Json::FromJson<PopupOffers>(OFFERS_JSON);
    // The optional is empty when parsing fails, so this must stop the test before the dereference
    // below.
    ASSERT_TRUE(read);
    const PopupOffers& offers = *read;
    ASSERT_EQ(offers.claimableOffers.size(), 1u);
    // The winning slot is not the raw position: the JSON has position 0 and the slot is 1.
    EXPECT_EQ(offers.claimableOffers[0].WinningSlot(), 1);
    EXPECT_EQ(offers.claimableOffers[0].rouletteBonusValues, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(offers.offers.starterPack.packs[0].bonus, 5);
    EXPECT_EQ(offers.offers.depositPlan.plans[0].days, 7);
    EXPECT_FLOAT_EQ(offers.offers.depositRoulette.depositAmount, 20);
    EXPECT_EQ(offers.offers.depositPlan.plans[0].actionTitle2[0].name, "Daily");

    const std::string written = Engine::Json::ToJson(offers);
    // An empty optional never equals a value, so a failure to parse the written text fails here
    // without a dereference.
    EXPECT_EQ(Engine::Json::FromJson<PopupOffers>(written), offers);
    // The keys go out in the records' order.
    const std::vector<std::string> order = {R"("claimableOffers")",
                                            R"("id":"c1")",
                                            R"("type":"DEPOSIT-ROULETTE")",
                                            R"("title")",
                                            R"("bonus")",
                                            R"("position")",
                                            R"("claimed")",
                                            R"("starterPack":{"showPopup")",
                                            R"("depositRoulette")",
                                            R"("depositPlan")"};
    // Each search starts where the previous key was found, so a key that stands too early is not
    // accepted. The search for "title", for example, starts at the claimable offer's type and so
    // meets that offer's title before those of the later packs and plans.
    std::size_t at = 0;
    for (const std::string& key : order) {
        const std::size_t found = written.find(key, at);
        ASSERT_NE(found, std::string::npos) << key << " in " << written;
        at = found;
    }
}

TEST(OfferRecords, AnOfferWithoutTypeIsNoOfferOfThatKind) {
    // The three offers differ in what is absent: the starter pack has a showPopup flag but no
    // type, the roulette is missing altogether, and the plan has nothing but a type. Just the plan
    // counts as present, so showPopup alone is not enough.
    const std::optional<PopupOffers> read = Engine::Json::FromJson<PopupOffers>(
        R"({"offers":{"starterPack":{"showPopup":true},"depositPlan":{"type":"P"}}})");
    ASSERT_TRUE(read);
    const PopupOffers& offers = *read;
    EXPECT_FALSE(offers.offers.starterPack.IsPresent());
    EXPECT_FALSE(offers.offers.depositRoulette.IsPresent());
    EXPECT_TRUE(offers.offers.depositPlan.IsPresent());
}

TEST_F(OfferCardsTest, ADepositPlanCardShowsItsDollarsAndKeepsOneBinding) {
    const std::optional<PopupOffers> offers = Engine::Json::FromJson<PopupOffers>(OFFERS_JSON);
    ASSERT_TRUE(offers);
    auto* card = Engine::Instantiate(DepositPlanCard::PlaceholderTemplate(), ui->transform())
                     ->GetComponent<DepositPlanCard>();
    int first = 0, second = 0;
    // Two separate counters show which callback survives. After one tap the first must still be 0
    // and the second 1, so the later call has replaced the earlier binding.
    card->SetCardValues(offers->offers.depositPlan.plans[0], [&] { ++first; });
    card->SetCardValues(offers->offers.depositPlan.plans[0], [&] { ++second; });
    // The plan's amount of 20 appears in two places, on the button and in the amount text.
    EXPECT_EQ(card->_buttonText.Get()->text(), "$20");
    EXPECT_EQ(card->_amountText.Get()->text(), "$20");
    EXPECT_EQ(card->_dailyAmountText.Get()->text(), "$3");
    EXPECT_EQ(card->_title.Get()->text(), "Weekly");
    EXPECT_EQ(card->_durationText.Get()->text(), "7 days");
    EXPECT_EQ(card->_actionTitle2Text.Get()->text(), "Daily");
    EXPECT_EQ(card->_cashLabel.Get()->text(), "#CASH");
    card->_button.Get()->onClick.Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(OfferCardsTest, AStarterPackCardHandsBackItsIdOnce) {
    auto* card = Engine::Instantiate(StarterPackIndividualOffer::PlaceholderTemplate(), ui->transform())
                     ->GetComponent<StarterPackIndividualOffer>();
    // The values are given in the order of the record's fields: id, title, amount, bonus.
    StarterPackData pack{"s1", "Small pack", 10, 5};
    std::vector<std::string> taken;
    // Both callbacks add to the same vector, so a leftover first binding would show up as a second
    // "s1" after the single tap.
    card->SetOffer(pack, [&](const std::string& id) { taken.push_back(id); });
    card->SetOffer(pack, [&](const std::string& id) { taken.push_back(id); });
    EXPECT_EQ(card->_title.Get()->text(), "Small pack");
    EXPECT_EQ(card->_realMoneyAmount.Get()->text(), "$10");
    EXPECT_EQ(card->_bonusAmount.Get()->text(), "$5");
    // The claim button carries the price of 10, not the bonus of 5.
    EXPECT_EQ(card->_claimText.Get()->text(), "$10");
    EXPECT_EQ(card->_bonusLabel.Get()->text(), "#BONUS_CASH");
    card->_claimButton.Get()->onClick.Invoke();
    EXPECT_EQ(taken, std::vector<std::string>{"s1"});
}
