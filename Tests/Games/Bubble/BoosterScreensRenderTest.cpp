// The booster panel and the bicolor popup drawn off-screen at the reference size, with the screen
// checks of the gallery (no text over text, out of its box or naming a sprite or an object).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"
#include "Games/Bubble/Boosters/BicolorPopupPresenter.h"
#include "Games/Bubble/Boosters/BoosterButton.h"
#include "Games/Bubble/Boosters/BoosterPanelPresenter.h"
#include "Tests/Games/Bubble/MatchPanelsFixture.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/ScreenChecks.h"

namespace {

using Bubble::BoosterId;
using C = Bubble::BubbleColor;
using Tests::Light;
using Tests::Matching;

std::vector<std::string> Findings() {
    Tests::ScreenCheckNames names;
    names.AddSceneNames();
    Tests::ScreenCheckOptions options;
    options.screenSize = {1080, 1920};
    std::vector<std::string> out;
    for (const Tests::ScreenFinding& f : Tests::CheckScreen(Engine::UISystem::Get().DrawList(), names, options))
        out.push_back(f.Describe());
    return out;
}

void Save(const char* file) {
    if (const char* dir = std::getenv("ZUV_BUBBLE_SHOTS")) Engine::Window::Get().SaveScreenshot(std::string(dir) + "/" + file);
}

TEST(BoosterScreensRenderTest, TheBoosterPanelShowsAUsableBoosterAndOneHalfCharged) {
    Tests::MatchPanelsScene::Options options;
    options.uiTemplates = {Bubble::BoosterPanelPresenter::PlaceholderTemplate()};
    Tests::MatchPanelsScene scene(std::move(options));
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();
    auto* panel = scene.Find<Bubble::BoosterPanelPresenter>();
    ASSERT_NE(panel, nullptr);
    panel->List().GetRechargeableBooster()->SetBoosterType(BoosterId::GoldBall, nullptr, {1, 0.84f, 0.2f, 1});
    for (int shot = 0; shot < 6; ++shot) scene.Bus()->Invoke(Bubble::BoosterPanelPresenter::SUCCESSFUL_SHOOT);
    scene.runner.RunFor(1);

    const Engine::Texture2D& frame = window.RenderToTexture();
    ASSERT_EQ(frame.width(), 1080);
    Save("booster-panel.png");
    // The usable one, on top, in its ready yellow under the light ring; the charging one below it,
    // dark and dimmed while it cannot be tapped, its bar half full.
    EXPECT_GT(Matching(frame, {20, 390, 150, 150}, {252, 222, 122, 255}), 3000);
    const Bubble::BoosterButton* charging = panel->List().GetRechargeableBooster();
    ASSERT_NE(charging, nullptr);
    EXPECT_FLOAT_EQ(charging->LoadBarFill(), 0.5f);
    EXPECT_GT(Matching(frame, {20, 220, 150, 150}, {20, 22, 30, 255}), 1500);
    // The captions name what each booster does.
    EXPECT_GT(Light(frame, {20, 220, 150, 150}), 100);
    // The third slot is free; nothing drawn there nor over the play area.
    EXPECT_EQ(Light(frame, {20, 50, 150, 150}) + Matching(frame, {20, 50, 150, 150}, {20, 22, 30, 255}), 0);
    EXPECT_EQ(Light(frame, {300, 0, 780, 1920}), 0);
    EXPECT_EQ(Findings(), std::vector<std::string>{});
}

TEST(BoosterScreensRenderTest, TheBicolorPopupShowsTheBallsColourTheThreeChoicesAndTheSecondsLeft) {
    Tests::MatchPanelsScene::Options options;
    options.uiTemplates = {Bubble::BicolorPopupPresenter::PlaceholderTemplate()};
    Tests::MatchPanelsScene scene(std::move(options));
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();
    scene.game->VisibleBubbleColors() = {C::Blue, C::Green, C::Yellow, C::Red};
    scene.grid->ShootData()._type = C::Red;
    scene.boosters->SetIsBoosterActive(true);
    scene.boosters->SetCurrentBoosterUsed(BoosterId::Bicolor);
    scene.Bus()->Invoke(Bubble::BoosterPanelPresenter::OPEN_BICOLOR_POPUP);
    scene.runner.RunFor(0.6);

    const Engine::Texture2D& frame = window.RenderToTexture();
    Save("bicolor-popup.png");
    // The box in the middle, the red ball above the row of blue, green and yellow.
    EXPECT_GT(Matching(frame, {150, 1250, 780, 60}, {36, 51, 107, 255}), 20000);
    EXPECT_GT(Matching(frame, {450, 990, 180, 180}, {229, 51, 51, 255}), 10000);
    EXPECT_GT(Matching(frame, {255, 785, 170, 170}, {51, 102, 242, 255}), 10000);
    EXPECT_GT(Matching(frame, {455, 785, 170, 170}, {51, 191, 76, 255}), 10000);
    EXPECT_GT(Matching(frame, {655, 785, 170, 170}, {250, 217, 51, 255}), 10000);
    // The countdown's figure is white ink under the row.
    EXPECT_GT(Light(frame, {440, 620, 200, 100}), 300);
    EXPECT_EQ(Findings(), std::vector<std::string>{});
}

}  // namespace
