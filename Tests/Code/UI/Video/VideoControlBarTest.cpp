/*
 * Simulated frames drive the bar, and its height tells the tests where it is. The fixture places
 * two marker rectangles, at heights 300 and 100, and hands them to the bar as its shown and hidden
 * positions. Show puts the bar at the upper one at once; an expired countdown slides it down to
 * the lower one, and Hide starts a slide as well. The last test leaves movement aside and follows
 * the sprite inside the play button.
 */
#include "Code/UI/Video/VideoControlBar.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace VEDErire {
namespace {

class VideoControlBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Canvas* canvas = ui.CreateCanvas();
        Engine::Transform* root = canvas->transform();
        // The layout's heights; with these the slide's step is positive, so the bar moves.
        shown = Tests::UiDriver::Rect(Tests::UiDriver::CreateElement("Shown", root, {10, 10}, {0, 300}));
        hidden = Tests::UiDriver::Rect(Tests::UiDriver::CreateElement("Hidden", root, {10, 10}, {0, 100}));
        Engine::GameObject* go = Tests::UiDriver::CreateElement("Bar", root, {400, 100}, {0, 100});
        go->AddComponent<Engine::Image>();
        Engine::GameObject* play = Tests::UiDriver::CreateElement("Play", go->transform(), {80, 80});
        // The icon is a child with an Image of its own, apart from the button's Image, so the
        // sprite test can tell which of the two was changed.
        Engine::GameObject* icon = Tests::UiDriver::CreateElement("Icon", play->transform(), {60, 60});
        iconImage = icon->AddComponent<Engine::Image>();
        Engine::GameObject* pause = Tests::UiDriver::CreateElement("Pause", go->transform(), {80, 80});
        bar = go->AddComponent<VideoControlBar>();
        bar->m_showedPosition = shown;
        bar->m_hiddenPosition = hidden;
        bar->m_play = play->AddComponent<Engine::Image>();
        bar->m_pause = pause->AddComponent<Engine::Image>();
        bar->m_playSprite = Engine::Sprite{};
        bar->m_playSprite->name = "play";
        bar->m_watchAgainSprite = Engine::Sprite{};
        bar->m_watchAgainSprite->name = "again";
        run.Step();
    }
    float Height() const { return Tests::UiDriver::Rect(bar->gameObject())->anchoredPosition().y; }

    // Must stay above ui, which is constructed from it: members are initialised in the order they
    // are declared.
    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    Engine::RectTransform* shown = nullptr;
    Engine::RectTransform* hidden = nullptr;
    Engine::Image* iconImage = nullptr;
    VideoControlBar* bar = nullptr;
};

TEST_F(VideoControlBarTest, ShowingWithTimeOutSlidesAwayAfterTwoSeconds) {
    bar->Show(true);
    EXPECT_FLOAT_EQ(Height(), 300);
    EXPECT_TRUE(bar->IsCountingDown());
    run.RunFor(1.9);
    EXPECT_FLOAT_EQ(Height(), 300);
    EXPECT_FALSE(bar->IsSliding());
    // 1.9 s and 0.2 s together cross the two-second limit. The slide may even finish within these
    // frames, so a bar already down at 100 passes too.
    run.RunFor(0.2);
    EXPECT_TRUE(bar->IsSliding() || Height() <= 100);
    EXPECT_FALSE(bar->IsCountingDown());
    // The cap of 600 steps turns a slide that never ends into a failure.
    ASSERT_TRUE(run.StepUntil([&] { return !bar->IsSliding(); }, 600));
    EXPECT_FLOAT_EQ(Height(), 100);
}

TEST_F(VideoControlBarTest, ShowWithoutTimeOutStaysUntilHidden) {
    bar->Show(false);
    run.RunFor(5);
    EXPECT_FLOAT_EQ(Height(), 300);
    EXPECT_FALSE(bar->IsCountingDown());
    bar->Hide();
    EXPECT_TRUE(bar->IsSliding());
}

TEST_F(VideoControlBarTest, TouchingWhileItSlidesBringsItBackAtOnce) {
    bar->Show(true);
    // This is past the timeout; the assertion below makes sure there is a slide for the second
    // Show to interrupt.
    run.RunFor(2.05);
    bar->Hide();
    ASSERT_TRUE(bar->IsSliding());
    bar->Show(true);
    EXPECT_FALSE(bar->IsSliding());
    EXPECT_FLOAT_EQ(Height(), 300);
    EXPECT_FLOAT_EQ(bar->CurrentTime(), 0);
    EXPECT_TRUE(bar->IsCountingDown());
}

TEST_F(VideoControlBarTest, ThePlayIconTurnsIntoWatchAgainAndBack) {
    bar->ChangeSpritePlay();
    // Asserted because the next line reads through the pointer.
    ASSERT_NE(iconImage->sprite(), nullptr);
    EXPECT_EQ(iconImage->sprite()->name, "play");
    EXPECT_EQ(bar->m_play->sprite(), nullptr);  // the icon inside it changes, not the button
    bar->ChangeSpriteWatchAgain();
    EXPECT_EQ(iconImage->sprite()->name, "again");
    bar->ChangeSpritePlay();
    EXPECT_EQ(iconImage->sprite()->name, "play");
}

}  // namespace
}  // namespace VEDErire
