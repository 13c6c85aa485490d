#include <gtest/gtest.h>

#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/RewardRecords.h"
#include "Code/Offers/DailyRewardsPopUp.h"
#include "Code/Offers/LoyaltyRoulette.h"
#include "Code/Offers/RouletteWheel.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"

namespace {

using namespace VEDErire;

class LoyaltyScreenshotTest : public Tests::LobbySceneFixture {
public:
    LoyaltyScreenshotTest() : LobbySceneFixture(540, 960) {}

protected:
    static LoyaltyData Record(bool roulette, int awards) {
        LoyaltyData record;
        for (int i = 0; i < awards; ++i) {
            Awards award;
            award.type = "F";
            award.quantity = static_cast<float>(10 * (i + 1));
            award.quantityText = std::to_string(10 * (i + 1)) + " GG";
            record.awards.push_back(award);
        }
        record.selected = 2;
        record.isRoulette = roulette;
        record.available = record.isAbleToClaim = true;
        record.availabilityStatus = LoyaltyData::AVAILABLE;
        return record;
    }
};

// The roulette before and after its turn, and the daily rewards popup, drawn off-screen over the
// lobby: each changes the middle of the screen, and the turned wheel differs from the resting one.
TEST_F(LoyaltyScreenshotTest, RouletteAndDailyRewardsAreDrawn) {
    PopsManager* pops = ui->popsManager();
    ASSERT_NE(pops, nullptr);
    Engine::Window& window = Engine::Window::Get();
    run.Steps(30);
    const Engine::Texture2D lobby = window.RenderToTexture();

    pops->OpenPopup(PopupTypes::ROULETTE, true, true);
    auto* roulette = dynamic_cast<Roulette*>(pops->Current());
    ASSERT_NE(roulette, nullptr);
    roulette->InitializeRoulette(Record(true, 8));
    run.Steps(60);
    ASSERT_TRUE(roulette->Ready());
    const Engine::Texture2D resting = window.RenderToTexture();
    EXPECT_GT(Differing(lobby, resting), 400);

    Engine::Random::SetSource([] { return 0u; });
    roulette->_game->_rouletteWheel->SpinTo(3);
    run.RunFor(1);
    const Engine::Texture2D turning = window.RenderToTexture();
    Engine::Random::SetSource({});
    EXPECT_GT(Differing(resting, turning), 50);

    pops->ForceClose(false);
    run.Steps(30);
    pops->OpenPopup(PopupTypes::DAILY_REWARD, true, true);
    auto* daily = dynamic_cast<DailyRewardsPopUp*>(pops->Current());
    ASSERT_NE(daily, nullptr);
    const LoyaltyData days = Record(false, 7);
    daily->SetRewards(days.awards, "2");
    run.RunFor(3);
    ASSERT_TRUE(daily->IsVisible());
    const Engine::Texture2D shown = window.RenderToTexture();
    EXPECT_GT(Differing(lobby, shown), 400);
}

}  // namespace
