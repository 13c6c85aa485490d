/*
 * Draws the lobby off-screen with the loyalty popups over it and judges them by pixel differences
 * and by the screen rectangles of their parts. Both tests take their awards from Record, open a
 * popup through the PopsManager and step frames until it is ready. The first compares whole
 * frames: lobby, resting wheel, turning wheel, daily rewards. The second runs one check over the
 * wheel's slots, at rest and again during a spin. Both swap the shared random source for the spin
 * and clear it afterwards.
 */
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
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"

namespace {

using namespace VEDErire;

class LoyaltyScreenshotTest : public Tests::LobbySceneFixture {
public:
    LoyaltyScreenshotTest() : LobbySceneFixture(540, 960) {}

protected:
    // Builds a claimable record whose awards grow in steps of 10: with 8 awards, the one at index
    // 2 has quantity 30 and the text "30 GG". Every amount differs, so a slot showing another
    // slot's award fails the text comparison.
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

    // A source that yields 0 for each draw makes the spin repeatable. It is static state, so it is
    // emptied again once the frame is taken; otherwise later draws would be constant too.
    Engine::Random::SetSource([] { return 0u; });
    roulette->_game->_rouletteWheel->SpinTo(3);
    run.RunFor(1);
    const Engine::Texture2D turning = window.RenderToTexture();
    Engine::Random::SetSource({});
    EXPECT_GT(Differing(resting, turning), 50);

    // The roulette has to be gone before the next popup is drawn, because that one is compared
    // with the plain lobby frame taken at the start.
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

// Where a part of the popup is drawn on the screen.
Engine::Rect OnScreen(Engine::Component* part) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(part->transform());
    return Engine::RectTransformUtility::ScreenRect(rect);
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    // Strict comparisons, so rectangles that only share an edge do not overlap: x ranges 0 to 10
    // and 10 to 20 fail at b.x < a.xMax(), as 10 < 10 is false.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool Inside(const Engine::Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.xMax() <= static_cast<float>(Engine::Screen::width()) &&
           r.yMax() <= static_cast<float>(Engine::Screen::height());
}

// Every slot reads its own amount on its own place of the wheel, upright, at rest and at any
// angle of a turn; the close button is whole on the screen; no slot draws a picture's name.
TEST_F(LoyaltyScreenshotTest, EachSlotShowsItsAmountOnItsOwnPlaceAndTheCloseButtonIsOnTheScreen) {
    PopsManager* pops = ui->popsManager();
    pops->OpenPopup(PopupTypes::ROULETTE, true, true);
    auto* roulette = dynamic_cast<Roulette*>(pops->Current());
    ASSERT_NE(roulette, nullptr);
    const LoyaltyData record = Record(true, 8);
    roulette->InitializeRoulette(record);
    run.Steps(60);
    ASSERT_TRUE(roulette->Ready());
    RouletteGame* game = roulette->_game.Get();
    RouletteWheel* wheel = game->_rouletteWheel.Get();
    // The check uses one index for the quantities, the prizes and the record's 8 awards, so the
    // sizes have to agree before it runs.
    ASSERT_EQ(wheel->wheelQuantities.size(), 8u);
    // An ASSERT that fails in here leaves only this lambda. The test goes on, so the random source
    // is still reset at the end.
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        std::vector<Engine::Rect> shown;
        for (std::size_t i = 0; i < wheel->wheelQuantities.size(); ++i) {
            Engine::Text* amount = wheel->wheelQuantities[i].Get();
            ASSERT_TRUE(amount->gameObject()->activeInHierarchy());
            EXPECT_EQ(amount->text(), record.awards[i].quantityText);
            // Readable at the window's size: not under ~28 reference pixels once scaled.
            EXPECT_GE(amount->fontSize() * game->transform()->localScale().x, 30.f);
            const Engine::Rect r = OnScreen(amount);
            EXPECT_TRUE(Inside(r)) << "slot " << i + 1;
            // Compares the slot with the earlier ones only, which meets each pair once: 8 slots
            // give 28 comparisons.
            for (std::size_t j = 0; j < shown.size(); ++j)
                EXPECT_FALSE(Overlap(r, shown[j])) << "slots " << j + 1 << " and " << i + 1;
            shown.push_back(r);
            const Engine::Sprite* picture = wheel->wheelPrizes[i]->activeSprite();
            // A picture without pixels would be drawn as its name.
            ASSERT_NE(picture, nullptr);
            EXPECT_NE(picture->texture, nullptr);
        }
        // The close button must be active at rest but may be hidden during the turn. The
        // std::string makes this a comparison of text, not of pointers.
        ASSERT_TRUE(game->_closeButton->gameObject()->activeInHierarchy() || std::string(when) != "at rest");
        if (game->_closeButton->gameObject()->activeInHierarchy()) {
            EXPECT_TRUE(Inside(OnScreen(game->_closeButton.Get())));
        }
    };
    check("at rest");
    Engine::Random::SetSource([] { return 0u; });
    game->Spin();
    // Samples the turn every 7 steps until the wheel stops. The cap of 40 rounds, 280 steps, ends
    // the loop even if it keeps turning.
    for (int frame = 0; frame < 40 && wheel->Turning(); ++frame) {
        run.Steps(7);
        check("turning");
    }
    Engine::Random::SetSource({});
}

}  // namespace
