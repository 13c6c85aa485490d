/*
 * Plays the loyalty roulette from opening to payout: a record is handed to the loyalty object, the
 * popup opens, the spin button turns the wheel and posts the claim, and the reward panel's button
 * finishes it. The tests follow the branches after that point, which depend on the award type, on
 * whether the player has an email and on the server's reply. Others cover a refused claim, a
 * record without awards, the spin paid for with a video and the close button. Time is stepped by
 * hand, so each wait has to outlast the turn or animation before it.
 */
#include "Code/Offers/LoyaltyRoulette.h"

#include <gtest/gtest.h>

#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Offers/RouletteWheel.h"
#include "Engine/Core/Random.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Offers/LoyaltyFixture.h"
#include "Tests/Support/FakeAdverts.h"

using namespace VEDErire;

namespace Tests {
namespace {

// A granted claim with both prize ids empty, which is enough for a currency but leaves a prize in
// kind without its id.
constexpr const char* SUCCESS = R"({"message":"success","playerPromoId":"","playerSpecieId":""})";

// A roulette of eight slots whose selected slot 2 (the third) is of that type and text.
LoyaltyData RouletteRecord(const std::string& type, const std::string& text,
                           const std::string& status = LoyaltyData::AVAILABLE) {
    LoyaltyData record;
    for (int i = 0; i < 8; ++i) {
        Awards award;
        award.type = i == 2 ? type : "F";
        award.quantity = i == 2 ? 50.f : 10.f;
        award.quantityText = i == 2 ? text : "10";
        record.awards.push_back(award);
    }
    record.selected = 2;
    record.isRoulette = true;
    record.available = true;
    record.isAbleToClaim = true;
    record.availabilityStatus = status;
    return record;
}

class LoyaltyRouletteTest : public LoyaltyFixture {
protected:
    void SetUp() override {
        LoyaltyFixture::SetUp();
        // A fixed source makes the final angle repeatable; the angle check in the spin test counts
        // on these two turns.
        Engine::Random::SetSource([] { return 0u; });  // two extra turns
        claimedId = manager->GetDispatcher()->AddListener(Roulette::CLAIMED_ROULETTE, [this] { ++claimed; });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is removed before the fixture is torn down.
        manager->GetDispatcher()->RemoveListener(Roulette::CLAIMED_ROULETTE, claimedId);
        // The source is set through a static call and would otherwise carry over into later tests.
        Engine::Random::SetSource({});
        LoyaltyFixture::TearDown();
    }

    Roulette* Open(const LoyaltyData& record) {
        // The record goes in as if the server had just answered, so opening the roulette needs no
        // GET route.
        loyalty->LoadedLoyaltyData(record);
        run.Steps(3);
        Roulette* roulette = RoulettePopup();
        EXPECT_EQ(CurrentPopup(), PopupTypes::ROULETTE);
        EXPECT_TRUE(roulette && roulette->Ready());
        return roulette;
    }
    // Spins with the button and steps past the stop and the win animation.
    void SpinToThePrize(Roulette* roulette) {
        roulette->_game->_spinButton->onClick.Invoke();
        // The turn runs on the clock; the claim it sends is answered meanwhile.
        run.RunFor(6);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_FALSE(roulette->_game->_rouletteWheel->Turning());
        ASSERT_TRUE(StepUntil([&] { return !Posts(LOYALTY).empty(); }));
        run.RunFor(3.2);
    }
    std::vector<LoopbackRequest> Posts(const std::string& path) const {
        std::vector<LoopbackRequest> found;
        // The state request uses the same path as the claim, so the method has to be checked to
        // count claims.
        for (const LoopbackRequest& r : RequestsTo(path))
            if (r.method == "POST") found.push_back(r);
        return found;
    }

    int claimed = 0;
    Dispatcher::ListenerId claimedId{};
};

TEST_F(LoyaltyRouletteTest, SpinClaimsTheServersSlotAndTheClaimPaysByCurrency) {
    struct Case {
        const char* type;
        const char* text;
        bool flies;
    };
    const Case cases[] = {{"ST", "50 TICKETS", true},
                          {"B", "50 BONUS", true},
                          {"F", "50 GG", true},
                          {"R", "50 EUR", false},
                          {"Z", "A THING", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ServeClaim(SUCCESS);
        // This is the state read after the claim. Being neither available nor claimable, it does
        // not open the roulette again in the middle of a round.
        ServeLoyalty(
            R"({"isRoulette":true,"available":false,"isAbleToClaim":false,"minutesToResetRoulette":5})");
        loyalty->SetLoyaltyData(RouletteRecord(c.type, c.text));
        // The request log and the notice count live as long as the fixture, so both are reset for
        // every round.
        backEnd.ClearRequests();
        claimed = 0;
        Roulette* roulette = Open(RouletteRecord(c.type, c.text));
        ASSERT_NE(roulette, nullptr);
        // The slot is counted from one here, so the record's selected 2 becomes 3, while the claim
        // body below sends the zero-based 2.
        EXPECT_EQ(roulette->_game->SelectedPrizeSlot(), 3);
        SpinToThePrize(roulette);
        const auto claims = Posts(LOYALTY);
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0].body, R"({"position":2,"availabilityStatus":"available"})");
        // Eight slots take 45 degrees each, so slot 2 lies at 2 * 45 = 90; two extra turns add
        // 720, which makes -810 in the direction of the turn.
        EXPECT_FLOAT_EQ(roulette->_game->_rouletteWheel->CurrentPos(), -90.f - 720.f);
        RouletteReward* panel = roulette->CurrentReward();
        ASSERT_TRUE(panel && panel->gameObject()->activeInHierarchy());
        EXPECT_EQ(panel->_quantity->text(), c.text);
        panel->claim->onClick.Invoke();
        // No step runs between the click and this check, so the notice is sent within the click
        // itself.
        EXPECT_EQ(claimed, 1);
        EXPECT_TRUE(StepUntil([&] { return !RequestsTo("/v1/player").empty(); }));
        // Only the three currencies fly coins; their follow-up asks for another spin.
        if (c.flies) {
            run.RunFor(4);
            // The log held one entry, the claim, so a second one on this path is the state being
            // asked for again.
            EXPECT_TRUE(StepUntil([&] { return RequestsTo(LOYALTY).size() > claims.size(); }));
        } else {
            run.RunFor(3);
            EXPECT_EQ(RequestsTo(LOYALTY).size(), claims.size());
        }
        run.RunFor(1);
        // The popup is closed by force so that the next round starts without one on screen.
        pops->ForceClose(false);
        run.Steps(3);
    }
}

TEST_F(LoyaltyRouletteTest, ARegisteredWinnerInKindGetsTheGiftAlertWithoutTheNotice) {
    // A non-empty email is what makes the player count as registered; the next test empties it and
    // gets the form instead.
    data->GetPlayerData().email = "winner@example.com";
    ServeClaim(R"({"message":"success","playerPromoId":"","playerSpecieId":"sp-1"})");
    Roulette* roulette = Open(RouletteRecord("P", ""));
    ASSERT_NE(roulette, nullptr);
    EXPECT_FALSE(roulette->IsDefaultReward());
    // A prize of type "P" uses its own panel instead of the default one the currencies get.
    EXPECT_EQ(roulette->CurrentReward(), roulette->_reward.Get());
    SpinToThePrize(roulette);
    roulette->CurrentReward()->claim->onClick.Invoke();
    run.Steps(3);
    EXPECT_EQ(CurrentPopup(), PopupTypes::ALERT);
    // This branch ends in the alert and does not send CLAIMED_ROULETTE, unlike the branches in the
    // test above.
    EXPECT_EQ(claimed, 0);
}

TEST_F(LoyaltyRouletteTest, AnUnregisteredWinnerSendsABareAddressOnceThePrizeIdIsKnown) {
    data->GetPlayerData().email = "";
    data->GetPlayerData().language = "en";
    // The claim reply carries no prize id yet.
    ServeClaim(SUCCESS);
    backEnd.RouteJson("POST", "/v1/loyalty/player/update-info", 200, "{}");
    Roulette* roulette = Open(RouletteRecord("P", ""));
    ASSERT_NE(roulette, nullptr);
    SpinToThePrize(roulette);
    roulette->CurrentReward()->claim->onClick.Invoke();
    RouletteForm* form = roulette->_form.Get();
    ASSERT_TRUE(form->gameObject()->activeInHierarchy());
    form->_mail->SetText("winner@example.com");
    // The address is fine, but the prize id is still empty and the request could not name the
    // prize, so the button stays off.
    EXPECT_FALSE(form->_submit->interactable());
    // A later reply brings the id, and the form must check itself again without the text being
    // typed anew.
    roulette->ResponseClaimReward(ResponseClaimData("success", "", "sp-9"));
    EXPECT_TRUE(form->_submit->interactable());
    // A trailing dot and, below, a display name around the address are both refused; the address
    // has to stand alone.
    form->_mail->SetText("winner@example.com.");
    EXPECT_FALSE(form->_submit->interactable());
    form->_mail->SetText("Winner <winner@example.com>");
    EXPECT_FALSE(form->_submit->interactable());
    form->_mail->SetText("winner@example.com");
    form->_submit->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !Posts("/v1/loyalty/player/update-info").empty(); }));
    EXPECT_EQ(Posts("/v1/loyalty/player/update-info")[0].body,
              R"({"email":"winner@example.com","lang":"en","playerSpecieId":"sp-9"})");
    // The player's address must not reach the log at any of these three levels.
    EXPECT_FALSE(run.Logged(Engine::LogType::Log, "winner@example.com"));
    EXPECT_FALSE(run.Logged(Engine::LogType::Warning, "winner@example.com"));
    EXPECT_FALSE(run.Logged(Engine::LogType::Error, "winner@example.com"));
    EXPECT_FALSE(roulette->IsVisible());
}

TEST_F(LoyaltyRouletteTest, AClaimThatIsNotGrantedClosesWithTheDefaultError) {
    // The HTTP status is 200 here; it is the message, being something other than "success", that
    // makes the claim count as refused.
    ServeClaim(R"({"message":"already claimed"})");
    Roulette* roulette = Open(RouletteRecord("F", "50 GG"));
    ASSERT_NE(roulette, nullptr);
    // The spin helper is not used because the roulette closes itself and never reaches the reward
    // panel.
    roulette->_game->_spinButton->onClick.Invoke();
    run.RunFor(6);
    ASSERT_TRUE(StepUntil([&] { return !roulette->IsVisible(); }));
    run.Steps(3);
    EXPECT_EQ(CurrentPopup(), PopupTypes::ALERT);
    EXPECT_EQ(claimed, 0);
}

TEST_F(LoyaltyRouletteTest, ARouletteWithoutAwardsReleasesTheIndicatorAndCloses) {
    LoyaltyData record = RouletteRecord("F", "1");
    record.awards.clear();
    // Open is not used because it expects a visible roulette, and this record ends in an alert.
    loyalty->LoadedLoyaltyData(record);
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::ALERT; }));
    // Zero open requests means that every request for the loading indicator was released, even
    // though the popup gave up early.
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_FALSE(RoulettePopup()->IsVisible());
}

TEST_F(LoyaltyRouletteTest, WithVideoOnlyTheVideoSpinsAndTheFocusBlockIsClearedAfterIt) {
    FakeAdverts adverts;
    adverts.rewardedVideos = true;
    adverts.RegisterWith(*manager->AdController());
    ServeClaim(SUCCESS);
    Roulette* roulette = Open(RouletteRecord("F", "50 GG", LoyaltyData::AVAILABLE_WITH_VIDEO));
    ASSERT_NE(roulette, nullptr);
    // With this status the plain spin is locked and the video button takes its place.
    EXPECT_FALSE(roulette->_game->_spinButton->interactable());
    ASSERT_TRUE(roulette->_watchVideoButton->gameObject()->activeSelf());

    // The two results are used up in order: the first video is skipped and must not turn the
    // wheel, the second is finished and does.
    adverts.rewardedScript = {VEDErire::ShowAdResult::Skipped, VEDErire::ShowAdResult::Finished};
    roulette->_watchVideoButton->onClick.Invoke();
    // Checked before a step runs, because the block must be in place while the video is open; both
    // results have to lift it again.
    EXPECT_TRUE(manager->UpdateOnApplicationFocusBlocked());
    run.Steps(5);
    EXPECT_FALSE(manager->UpdateOnApplicationFocusBlocked());
    EXPECT_FALSE(roulette->_game->_rouletteWheel->Turning());

    roulette->_watchVideoButton->onClick.Invoke();
    run.Steps(5);
    EXPECT_FALSE(manager->UpdateOnApplicationFocusBlocked());
    EXPECT_TRUE(roulette->_game->_rouletteWheel->Turning());
    EXPECT_FALSE(roulette->_watchVideoButton->gameObject()->activeSelf());
    EXPECT_EQ(adverts.rewardedPlacements.back(), "roulette");
}

TEST_F(LoyaltyRouletteTest, TheWheelsCloseButtonRefusesAndCloses) {
    ServeClaim("{}");
    Roulette* roulette = Open(RouletteRecord("F", "50 GG"));
    ASSERT_NE(roulette, nullptr);
    roulette->_game->_closeButton->onClick.Invoke();
    // The popup hides at once, without waiting for the server to answer the refusal.
    EXPECT_FALSE(roulette->IsVisible());
    ASSERT_TRUE(StepUntil([&] { return !Posts(LOYALTY).empty(); }));
    // The refusal goes to the same path as a claim but carries no position, so no slot is claimed.
    EXPECT_EQ(Posts(LOYALTY)[0].body, R"({"close":true})");
}

}  // namespace
}  // namespace Tests
