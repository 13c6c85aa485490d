/*
 * Checks the panel that leads to the prize shop and to the roulette. The loyalty data alone
 * decides the look of the roulette button: open, locked with a countdown, or already due, which
 * leads to a new loyalty check. The panel is built from its placeholder template under the UI
 * object and must be set up before its buttons are used.
 */
#include "Code/Offers/RewardsPrizesPanel.h"

#include <gtest/gtest.h>

#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/Offers/Prizes/PrizesFixture.h"

namespace Tests {
namespace {

using VEDErire::LoyaltyData;
using VEDErire::RewardsPrizesPanel;

class RewardsPrizesPanelTest : public PrizesFixture {
protected:
    void SetUp() override {
        PrizesFixture::SetUp();
        Engine::GameObject* made =
            Engine::Instantiate(RewardsPrizesPanel::PlaceholderTemplate(), ui->gameObject()->transform());
        panel = made->GetComponent<RewardsPrizesPanel>();
        // A fatal failure in SetUp keeps the test body from running, so tests can use the panel
        // without checking it.
        ASSERT_NE(panel, nullptr);
        panel->SetUpPanelSection({});
        run.Steps(2);
    }
    // Loyalty data whose next roulette is this many seconds from now; a negative number means that
    // it is already due.
    static LoyaltyData Next(bool canClaim, double secondsAhead) {
        LoyaltyData data;
        data.isAbleToClaim = canClaim;
        data.rouletteAvailableDate = Engine::DateTime::UtcNow().AddSeconds(secondsAhead).ToRoundTrip();
        return data;
    }
    float Opacity() const { return panel->_roulette.button->GetComponent<Engine::Image>()->color().a; }

    RewardsPrizesPanel* panel = nullptr;
};

TEST_F(RewardsPrizesPanelTest, TheMarketButtonOpensTheShop) {
    ServeShop(ShopJson(5, ""));
    panel->_market->onClick.Invoke();
    run.Steps(3);
    EXPECT_EQ(ui->viewManager()->Current()->Type, VEDErire::ViewTypes::PRIZES);
    EXPECT_EQ(panel->_marketText->text(), "#MARKET");
}

TEST_F(RewardsPrizesPanelTest, TheRouletteLooksFollowTheLoyaltyData) {
    // Being able to claim outweighs the date: the next roulette is an hour away, yet the button is
    // fully open.
    panel->SetRouletteButtonState(Next(true, 3600));
    EXPECT_FLOAT_EQ(Opacity(), 1.f);
    EXPECT_TRUE(panel->_roulette.exclamation->activeSelf());
    EXPECT_FALSE(panel->_roulette.block->activeSelf());

    // The extra minute keeps the time left above two days while the test runs.
    panel->SetRouletteButtonState(Next(false, 2 * 24 * 3600 + 60));
    EXPECT_FLOAT_EQ(Opacity(), RewardsPrizesPanel::LOCKED_OPACITY);
    EXPECT_FALSE(panel->_roulette.exclamation->activeSelf());
    EXPECT_TRUE(panel->_roulette.block->activeSelf());
    EXPECT_TRUE(panel->ChronoStarted());
    // A day or more left shows the days.
    EXPECT_TRUE(panel->_roulette.chrono->ShowDays());
    panel->SetRouletteButtonState(Next(false, 5 * 3600));
    EXPECT_FALSE(panel->_roulette.chrono->ShowDays());
}

TEST_F(RewardsPrizesPanelTest, ANextRouletteAlreadyDueRunsTheLoyaltyCheckASecondLater) {
    data->GetLocalData()->SetFirstTutorialEnded();
    ui->viewManager()->OpenView(VEDErire::ViewTypes::LAYOUT_PLAY, true, false);
    run.Steps(3);
    // Drops requests made while the play view opened, so that any loyalty request seen later comes
    // from the panel.
    backEnd.ClearRequests();
    backEnd.RouteJson("GET", "/v1/loyalty", 200,
                      R"({"isRoulette":false,"available":false,"isAbleToClaim":false})");
    // Five seconds overdue, so there is nothing to count down.
    panel->SetRouletteButtonState(Next(false, -5));
    run.Steps(3);
    EXPECT_FALSE(panel->ChronoStarted());
    // The check must not go out at once; it is sent only after the delay of a second, which the
    // run below passes.
    EXPECT_TRUE(RequestsTo("/v1/loyalty").empty());
    run.RunFor(1.2);
    EXPECT_TRUE(StepUntil([&] { return !RequestsTo("/v1/loyalty").empty(); }));
}

}  // namespace
}  // namespace Tests
