// The HUD and the start, settings and results popups drawn off screen at a phone's size, checked
// as a person would see them: no text over another, out of its box or naming an object.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"
#include "Games/Bubble/Screens/HudPresenter.h"
#include "Games/Bubble/Screens/PausePresenter.h"
#include "Games/Bubble/Screens/ResultsScreenPresenter.h"
#include "Games/Bubble/Screens/SettingsPresenter.h"
#include "Games/Bubble/Screens/StartScreenPresenter.h"
#include "Tests/Games/Bubble/ScreensFixture.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/ScreenChecks.h"

namespace {

using Bubble::State;
using Tests::Matching;

class BubbleScreensRenderTest : public Tests::BubbleScreensFixture {
protected:
    void SetUp() override {
        BubbleScreensFixture::SetUp();
        platform->present = true;  // the popups' own words, not the stand-alone "TEST"
        Build({Bubble::HudPresenter::PlaceholderTemplate(), Bubble::StartScreenPresenter::PlaceholderTemplate(),
               Bubble::PausePresenter::PlaceholderTemplate(), Bubble::SettingsPresenter::PlaceholderTemplate(),
               Bubble::ResultsScreenPresenter::PlaceholderTemplate()});
        Engine::Window::Get().backgroundColor = Engine::Color::Black();
    }
    // The frame drawn, saved when ZUV_BUBBLE_SHOT names a folder, with the checks' findings.
    const Engine::Texture2D& Shot(const std::string& name) {
        const Engine::Texture2D& frame = Engine::Window::Get().RenderToTexture();
        if (const char* folder = std::getenv("ZUV_BUBBLE_SHOT"))
            Engine::Window::Get().SaveScreenshot(std::string(folder) + "/" + name + ".png");
        Tests::ScreenCheckNames names;
        names.AddSceneNames();
        Tests::ScreenCheckOptions options;
        options.screenSize = {1080, 1920};
        for (const Tests::ScreenFinding& f : Tests::CheckScreen(Engine::UISystem::Get().DrawList(), names, options))
            ADD_FAILURE() << name << ": " << f.Describe();
        return frame;
    }
};

TEST_F(BubbleScreensRenderTest, TheStartPopupOverTheHudThenTheHudAloneAtTheFirstShot) {
    runner.RunFor(1);
    const Engine::Texture2D& start = Shot("start");
    // The panel's blue in the middle, the green START button in its lower part.
    EXPECT_GT(Matching(start, {200, 700, 680, 300}, {31, 51, 97, 255}, 12), 50000);
    EXPECT_GT(Matching(start, {330, 540, 420, 120}, {77, 204, 89, 255}, 12), 20000);

    Find<Bubble::StartScreenPresenter>()->ClickedStart();
    runner.RunFor(1);
    const Engine::Texture2D& hud = Shot("hud");
    // The bar across the top in its dark blue; the yellow PAUSE button at its right; nothing below.
    EXPECT_GT(Matching(hud, {0, 1740, 1080, 160}, {26, 51, 102, 255}, 12), 60000);
    EXPECT_GT(Matching(hud, {820, 1780, 200, 100}, {242, 204, 64, 255}, 12), 8000);
    EXPECT_EQ(Tests::Light(hud, {0, 0, 1080, 1500}), 0);
}

TEST_F(BubbleScreensRenderTest, TheSettingsPopupWithOneSwitchOnAndOneOff) {
    Engine::Preferences::SetInt(Kits::Presenter::GameAudioController::MUSIC_ON, 1);
    Engine::Preferences::SetInt(Kits::Presenter::GameAudioController::SOUNDS_ON, 0);
    states->ClickedStartGame();
    runner.RunFor(1);
    states->RequestPause();
    states->RequestSettings();
    runner.RunFor(1);
    const Engine::Texture2D& shot = Shot("settings");
    // MUSIC green (on) above SOUNDS dull (off), beside their captions.
    const Engine::Color32 music = shot.GetPixel(325, 1050), sounds = shot.GetPixel(325, 880);
    EXPECT_GT(music.g, music.r + 30);
    EXPECT_LT(sounds.g, sounds.r + 10);
}

TEST_F(BubbleScreensRenderTest, TheResultsPopupWithItsBreakdownAndSend) {
    states->ClickedStartGame();
    PlayAShot();
    gameData->IncreaseScore(4520);
    animals->GetPanelAnimal();
    animals->SetCollectedAnimal(animals->GameAnimals()[0]->Id);
    states->GameOver();
    runner.RunFor(6);
    const Engine::Texture2D& shot = Shot("results");
    // The panel's blue, the yellow SEND at its foot, the freed animal's place in gold, the
    // others empty.
    EXPECT_GT(Matching(shot, {150, 1200, 780, 300}, {31, 51, 97, 255}, 12), 50000);
    EXPECT_GT(Matching(shot, {360, 260, 360, 100}, {242, 191, 51, 255}, 12), 20000);
    const Engine::Color32 freed = shot.GetPixel(240, 720), empty = shot.GetPixel(440, 720);
    EXPECT_GT(freed.r, freed.b + 60);
    EXPECT_GT(empty.b, empty.r);
}

}  // namespace
