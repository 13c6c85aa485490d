// The play screen drawn off screen at the reference size and at the window's: the HUD during a
// round, the game-over screen, the pause popup and a page of the tips, each free of texts piled on
// each other, spilling out of their boxes or naming a key, sprite or object.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Games/LogicChallenge/LogicPlayScene.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/ScreenChecks.h"

namespace {

// Reads the UI system's current draw list, so it belongs after the screen was drawn at this same
// width and height. Each finding becomes one string, so a comparison with an empty list prints
// what was found.
std::vector<std::string> Findings(int width, int height) {
    Tests::ScreenCheckNames names;
    names.AddSceneNames();
    Tests::ScreenCheckOptions options;
    options.screenSize = {static_cast<float>(width), static_cast<float>(height)};
    std::vector<std::string> out;
    for (const Tests::ScreenFinding& f : Tests::CheckScreen(Engine::UISystem::Get().DrawList(), names, options))
        out.push_back(f.Describe());
    return out;
}

// Writes a picture only when ZUV_LOGIC_SHOTS names a directory; an ordinary run leaves no files
// behind.
void Save(const std::string& file) {
    if (const char* dir = std::getenv("ZUV_LOGIC_SHOTS")) Engine::Window::Get().SaveScreenshot(std::string(dir) + "/" + file);
}

struct Size {
    int width, height;
};

std::vector<Size> Sizes() {
    const Engine::PixelSize window = Engine::Window::FitWindowSize({1080, 1920}, {1280, 800}, 900);
    return {{1080, 1920}, {window.width, window.height}};
}

class LogicScreensRenderTest : public ::testing::Test {
protected:
    // State is reset here as well as in TearDown, so that nothing left by an earlier test in the
    // same process reaches the first screen.
    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        Engine::Preferences::DeleteAll();
        platform = std::make_shared<Tests::RecordingPlatform>();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
    }
    void TearDown() override {
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        Engine::Preferences::DeleteAll();
    }

    // At each size, the screen as a person sees it.
    void Check(const char* name) {
        // An ASSERT returns from Check itself, so a failure at the reference size leaves the
        // window's size untried.
        for (const Size& size : Sizes()) {
            Tests::FrameRunner run;
            // The resolution is set before the screen opens, and each size gets a FrameRunner of
            // its own, so the second layout does not start from the first one's scene.
            Engine::Screen::SetResolution(size.width, size.height);
            Engine::Window& window = Engine::Window::Get();
            window.backgroundColor = Engine::Color::Black();
            std::string owner;
            const std::optional<std::string> failed = Tests::OpenLogicScreen(run, name, &owner);
            // The message is streamed only when the assertion fails, so *failed is read only while
            // it holds a text.
            ASSERT_EQ(failed, std::nullopt) << *failed;
            const Engine::Texture2D& shot = window.RenderToTexture();
            const std::string label = std::string(name) + "-" + std::to_string(size.width) + "x" + std::to_string(size.height);
            Save("logic-" + label + ".png");
            // Checked before drawn runs, since drawn measures its areas from size and not from the
            // picture.
            ASSERT_EQ(shot.width(), size.width);
            EXPECT_EQ(Findings(size.width, size.height), std::vector<std::string>{}) << label;
            drawn(shot, size);
        }
    }

    // An extra look at the pixels, called once per size after the text checks. A test that wants
    // one sets it before calling Check; the others keep this empty one.
    std::function<void(const Engine::Texture2D&, Size)> drawn = [](const Engine::Texture2D&, Size) {};
    std::shared_ptr<Tests::RecordingPlatform> platform;
};

TEST_F(LogicScreensRenderTest, TheHudDuringARound) {
    // The top band runs across the screen's top.
    drawn = [](const Engine::Texture2D& shot, Size size) {
        // At 1080x1920 the band is 230.4 pixels high and holds 248832 pixels, of which more than
        // 30 percent, about 74650, must match the band's colour. The rest is left to what is drawn
        // on top of it.
        const float top = size.height * 0.12f;
        EXPECT_GT(Tests::Matching(shot, {0, 0, static_cast<float>(size.width), top}, {26, 33, 66, 255}, 12),
                  size.width * top * 0.3f);
    };
    Check("hud");
}

TEST_F(LogicScreensRenderTest, TheGameOverScreen) {
    Check("game-over");
}

TEST_F(LogicScreensRenderTest, ThePausePopup) {
    Check("pause");
}

TEST_F(LogicScreensRenderTest, APageOfTheTips) {
    Check("tips");
}

}  // namespace
