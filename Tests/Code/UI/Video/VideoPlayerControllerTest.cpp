#include "Code/UI/Video/VideoPlayerController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Code/UI/Video/CanvasResolutionChanger.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Replays/ReplaysOnLoopback.h"
#include "Tests/Support/UiDriver.h"

namespace VEDErire {
namespace {

TEST(VideoPlayerTimeText, WholeSecondsAsMinutesAndSecondsWithoutACap) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{0, "00:00"}, {5.9f, "00:05"}, {65, "01:05"}, {65.99f, "01:05"}, {600, "10:00"}, {3665, "61:05"}};
    for (const Case& c : cases) EXPECT_EQ(VideoPlayerController::GetTimeText(c.seconds), c.text) << c.seconds;
}

// After a turn the lobby follows the width of a narrow screen and the height of a wide one; a
// screen as wide as the layout was drawn for keeps the scalers as they are.
TEST(CanvasResolutionChangerRules, TheRatioChoosesWidthOrHeight) {
    struct Case {
        int width, height;
        bool enabled;
        float match;
    } cases[] = {{1440, 2560, false, 0.5f}, {1080, 1920, true, 0},  {1080, 1800, true, 0},
                 {1200, 1920, true, 1},     {1920, 1080, true, 1},  {1440, 900, false, 0.5f}};
    for (const Case& c : cases) {
        Tests::FrameRunner run;
        Engine::Screen::SetResolution(c.width, c.height);
        Engine::GameObject* root = Engine::GameObject::CreateUI("Root");
        root->AddComponent<Engine::Canvas>();
        auto* own = root->AddComponent<Engine::CanvasScaler>();
        Engine::GameObject* poolRoot = Engine::GameObject::CreateUI("Pool");
        poolRoot->AddComponent<Engine::Canvas>();
        auto* pool = poolRoot->AddComponent<Engine::CanvasScaler>();
        for (Engine::CanvasScaler* scaler : {own, pool}) {
            scaler->matchWidthOrHeight = 0.5f;
            scaler->SetEnabled(false);
        }
        root->SetActive(false);
        auto* changer = root->AddComponent<CanvasResolutionChanger>();
        changer->_poolCanvas = pool;
        root->SetActive(true);
        run.Step();
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        for (Engine::CanvasScaler* scaler : {own, pool}) {
            EXPECT_EQ(scaler->enabled(), c.enabled) << what;
            EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << what;
        }
    }
}

// The controller of the player's side of the replay view, over the test clip (2 s, 10 pictures
// a second).
class VideoPlayerControllerTest : public Tests::ReplaysOnLoopback {
protected:
    void OpenWithVideo(bool store = true, std::string bytes = ClipBytes()) {
        if (store) Store("m-me", std::move(bytes));
        Store("m-ana");
        view = Open<ReplayLandscapeView>(
            ViewTypes::REPLAY_LANDSCAPE,
            {std::vector<Player>{Someone("me", "Mia", 900, VideoAddress("m-me")),
                                 Someone("rival", "Ana", 700, VideoAddress("m-ana"))},
             1.0f, std::string("EUR")});
        ASSERT_NE(view, nullptr);
        video = ReplayVideo::PlayerOn(view->videoPlayerGO);
        controller = view->videoPlayerGO->GetComponentInChildren<VideoPlayerController>(true);
        other = view->videoOponentGO->GetComponentInChildren<VideoPlayerButtons>(true);
        ASSERT_NE(controller, nullptr);
        if (store) {
            ASSERT_TRUE(StepTimedUntil([&] { return video->isPrepared() && video->isPlaying(); }));
        }
        run.Step();
    }
    Engine::RectTransform* Rect(Engine::Component* c) const {
        return dynamic_cast<Engine::RectTransform*>(c->transform());
    }
    Engine::Vector2 BarPoint(float localX) const {
        auto* bar = dynamic_cast<Engine::RectTransform*>(controller->_progressBarBG->transform());
        const Engine::Vector3 world = bar->TransformPoint({localX, 0, 0});
        return Engine::RectTransformUtility::WorldToScreenPoint(nullptr, world);
    }
    float BarWidth() const {
        return dynamic_cast<Engine::RectTransform*>(controller->_progressBarBG->transform())->rect().width;
    }
    float Alpha() const { return controller->GetComponent<Engine::CanvasGroup>()->alpha(); }

    ReplayLandscapeView* view = nullptr;
    Engine::VideoPlayer* video = nullptr;
    VideoPlayerController* controller = nullptr;
    VideoPlayerButtons* other = nullptr;
};

// The bar follows the picture shown; the time reads "current / length".
TEST_F(VideoPlayerControllerTest, TheBarAndTheTimeFollowThePicture) {
    OpenWithVideo();
    run.RunFor(1.0);
    const float fraction = static_cast<float>(video->frame()) / static_cast<float>(video->frameCount());
    EXPECT_GT(fraction, 0.3f);
    EXPECT_NEAR(controller->_progressBar->transform()->localScale().x, fraction, 1e-4);
    const float barX = controller->_progressBar->transform()->localPosition().x;
    EXPECT_NEAR(controller->_knob->transform()->localPosition().x, barX + fraction * BarWidth(), 0.01);
    EXPECT_EQ(controller->_videoTime->text(), "00:01 / 00:02");
}

// A video not yet prepared leaves the bar and the knob where they are, and full screen then
// only flips the flag.
TEST_F(VideoPlayerControllerTest, AnUnpreparedVideoMovesNothing) {
    OpenWithVideo(false);
    const Engine::Vector3 knob = controller->_knob->transform()->localPosition();
    run.Steps(3);
    EXPECT_EQ(controller->_knob->transform()->localPosition().x, knob.x);
    EXPECT_EQ(controller->_progressBar->transform()->localScale().x, 0);
    EXPECT_EQ(controller->_videoTime->text(), "00:00 / 00:00");
    Engine::Transform* parent = controller->transform()->parent();
    controller->ChangeFullScreen();
    EXPECT_TRUE(controller->isFullScreen());
    EXPECT_EQ(controller->transform()->parent(), parent);
    controller->ChangeFullScreen();
    EXPECT_FALSE(controller->isFullScreen());
    EXPECT_EQ(controller->transform()->parent(), parent);
}

// The fraction of the bar left of a tap, unclamped past either end.
TEST_F(VideoPlayerControllerTest, ATapOnTheBarIsTheFractionLeftOfIt) {
    OpenWithVideo();
    const float width = BarWidth();
    struct Case {
        float localX;
        float fraction;
    } cases[] = {{0, 0.5f}, {-width / 4, 0.25f}, {width / 2, 1}, {-width / 2, 0}, {width, 1.5f}, {-width, -0.5f}};
    for (const Case& c : cases) EXPECT_NEAR(controller->BarFraction(BarPoint(c.localX)), c.fraction, 1e-3) << c.localX;
}

// The controller's own idea of playing starts false, whatever the pause button shows.
TEST_F(VideoPlayerControllerTest, ThePlayFlagStartsFalseAndEachPressToggles) {
    OpenWithVideo();
    EXPECT_TRUE(Tests::ReplaysOnLoopback::Shown(controller->_pauseButton));
    EXPECT_FALSE(Tests::ReplaysOnLoopback::Shown(controller->_playButton));
    EXPECT_FALSE(controller->isPlaying());
    controller->_pauseButton->onClick.Invoke();
    EXPECT_TRUE(controller->isPlaying());
    EXPECT_TRUE(video->isPlaying());
    controller->_pauseButton->onClick.Invoke();
    EXPECT_FALSE(controller->isPlaying());
    EXPECT_TRUE(video->isPaused());
    EXPECT_TRUE(Tests::ReplaysOnLoopback::Shown(controller->_playButton));
    EXPECT_FALSE(Tests::ReplaysOnLoopback::Shown(controller->_pauseButton));
}

// Full screen upright: the video fills the lobby's root, the controls are a full-width strip one
// fifteenth of the screen high lifted by its height, drawn over the video, the other video's
// buttons under it; the controls fade to about two thirds and a tap brings them back; pressed
// again, everything is where it was.
TEST_F(VideoPlayerControllerTest, FullScreenUprightFillsTheRootAndComesBack) {
    Engine::Screen::SetResolution(540, 960);
    OpenWithVideo();
    Engine::RectTransform* strip = Rect(controller);
    Engine::RectTransform* area = Rect(video);
    Engine::Transform* stripParent = strip->parent();
    Engine::Transform* areaParent = area->parent();
    const int stripIndex = strip->GetSiblingIndex();
    const int areaIndex = area->GetSiblingIndex();
    const Engine::Vector2 stripSize = strip->sizeDelta();
    const Engine::Vector2 areaMin = area->anchorMin(), areaMax = area->anchorMax();

    controller->_videoPlayerButtons->FullScreen->onClick.Invoke();
    EXPECT_TRUE(controller->isFullScreen());
    EXPECT_EQ(area->parent(), ui->transform());
    EXPECT_EQ(strip->parent(), ui->transform());
    EXPECT_EQ(area->anchorMin(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(area->anchorMax(), (Engine::Vector2{1, 1}));
    EXPECT_EQ(area->sizeDelta(), (Engine::Vector2{0, 0}));
    // k = 540 / 1080: the strip is 1080 wide and 960 / k / 15 = 128 high.
    EXPECT_NEAR(strip->sizeDelta().x, 1080, 0.01);
    EXPECT_NEAR(strip->sizeDelta().y, 128, 0.01);
    EXPECT_EQ(strip->anchoredPosition(), (Engine::Vector2{0, 128}));
    EXPECT_EQ(strip->anchorMin(), (Engine::Vector2{0.5f, 0}));
    auto* stripCanvas = controller->GetComponent<Engine::Canvas>();
    auto* areaCanvas = video->GetComponent<Engine::Canvas>();
    ASSERT_TRUE(stripCanvas && areaCanvas);
    EXPECT_TRUE(stripCanvas->overrideSorting() && areaCanvas->overrideSorting());
    EXPECT_EQ(stripCanvas->sortingOrder(), 3);
    EXPECT_EQ(areaCanvas->sortingOrder(), 2);
    EXPECT_EQ(other->GetComponent<Engine::Canvas>()->sortingOrder(), 0);

    EXPECT_EQ(Alpha(), 1);
    run.RunFor(2.0);
    run.Steps(110);
    EXPECT_NEAR(Alpha(), 1 - 99.0f / 300, 0.005);
    Tests::UiDriver finger(run);
    finger.Press({10, 10});
    EXPECT_EQ(Alpha(), 1);
    finger.Release({10, 10});

    controller->_videoPlayerButtons->FullScreen->onClick.Invoke();
    EXPECT_FALSE(controller->isFullScreen());
    EXPECT_EQ(strip->parent(), stripParent);
    EXPECT_EQ(area->parent(), areaParent);
    EXPECT_EQ(strip->GetSiblingIndex(), stripIndex);
    EXPECT_EQ(area->GetSiblingIndex(), areaIndex);
    EXPECT_EQ(strip->sizeDelta(), stripSize);
    EXPECT_EQ(area->anchorMin(), areaMin);
    EXPECT_EQ(area->anchorMax(), areaMax);
    EXPECT_FALSE(stripCanvas->overrideSorting() || areaCanvas->overrideSorting());
    EXPECT_EQ(other->GetComponent<Engine::Canvas>()->sortingOrder(), 2);
    run.RunFor(3.0);
    EXPECT_EQ(Alpha(), 1);  // no fade outside full screen
}

// Landscape off a phone: the flag flips, nothing else; on a phone the screen turns upright
// first, and every later exit turns back to landscape.
TEST_F(VideoPlayerControllerTest, FullScreenFromLandscapeTurnsOnlyOnAPhone) {
    OpenWithVideo();
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    Engine::Transform* parent = controller->transform()->parent();
    controller->ChangeFullScreen();
    EXPECT_TRUE(controller->isFullScreen());
    EXPECT_TRUE(controller->needChangeLandscape());
    run.Steps(10);
    EXPECT_EQ(controller->transform()->parent(), parent);
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::LandscapeLeft);
    controller->ChangeFullScreen();
    run.Steps(10);
    EXPECT_FALSE(controller->isFullScreen());
    EXPECT_EQ(controller->transform()->parent(), parent);

    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::Android);
    Engine::Screen::SetTurnFrames(3);
    controller->ChangeFullScreen();
    EXPECT_EQ(controller->transform()->parent(), parent);
    ASSERT_TRUE(run.StepUntil([&] { return controller->transform()->parent() == ui->transform(); }, 60));
    EXPECT_GE(Engine::Screen::height(), Engine::Screen::width());
    controller->ChangeFullScreen();
    ASSERT_TRUE(run.StepUntil([&] { return controller->transform()->parent() == parent; }, 60));
    EXPECT_GT(Engine::Screen::width(), Engine::Screen::height());
}

// A 30 s recording made here, paused: the skip buttons on the manual clock.
class VideoPlayerSeekTest : public VideoPlayerControllerTest {
protected:
    void SetUp() override {
        VideoPlayerControllerTest::SetUp();
        const std::string clip = MadeClip(30, 5);
        ASSERT_FALSE(clip.empty());
        OpenWithVideo(true, clip);
        video->Pause();
        video->SetTime(10);
        run.Step();
    }
};

// One press stores its time; a second within 0.3 s jumps 5 s, and so does every press within
// 0.3 s of the stored one; a press after that stores again. Rewind counts its own presses.
TEST_F(VideoPlayerSeekTest, DoubleTapsSkipFiveSeconds) {
    struct Press {
        double after;  // seconds since the previous press
        bool forward;
        double time;   // the video's time after it
    } presses[] = {{1.0, true, 10},  {0.1, true, 15},  {0.15, true, 20},  {0.2, true, 20},
                   {0.05, true, 25}, {0.1, false, 25}, {0.1, false, 20}, {0.4, false, 20},
                   {0.25, false, 15}};
    for (const Press& p : presses) {
        run.RunFor(p.after);
        if (p.forward)
            controller->_videoPlayerButtons->Forward->onClick.Invoke();
        else
            controller->_videoPlayerButtons->Rewind->onClick.Invoke();
        EXPECT_NEAR(video->time(), p.time, 0.21) << (p.forward ? "forward" : "rewind") << " after " << p.after;
    }
}

// Near either end the skip asks for a time before the start or past the end as it is; the video
// component holds it within the video.
TEST_F(VideoPlayerSeekTest, SkipsPastEitherEndAreHeldByTheVideo) {
    video->SetTime(2);
    run.Step();
    controller->RewindVideo();
    run.RunFor(0.1);
    controller->RewindVideo();
    EXPECT_NEAR(video->time(), 0, 1e-6);
    video->SetTime(28);
    run.RunFor(0.5);
    controller->ForwardVideo();
    run.RunFor(0.1);
    controller->ForwardVideo();
    EXPECT_NEAR(video->time(), video->length(), 0.21);
}

// A tap on the bar seeks to its fraction of the video.
TEST_F(VideoPlayerSeekTest, ATapOnTheBarSeeks) {
    Tests::UiDriver finger(run);
    struct Case {
        float fraction;
    } cases[] = {{0.25f}, {0.75f}, {0.5f}};
    for (const Case& c : cases) {
        finger.ClickAt(BarPoint((c.fraction - 0.5f) * BarWidth()));
        run.Steps(2);
        EXPECT_NEAR(video->time() / video->length(), c.fraction, 0.02) << c.fraction;
    }
}

// Dragging the knob shows the time under it and seeks as it goes; let go, the video jumps to the
// knob's picture and the bar moves again only once that seek has been drawn; playing, it plays on.
TEST_F(VideoPlayerSeekTest, DraggingTheKnobSeeksAndReleasePlaysOn) {
    controller->_pauseButton->onClick.Invoke();  // the controller's flag: playing
    ASSERT_TRUE(controller->isPlaying());
    Tests::UiDriver finger(run);
    auto* knob = controller->_knob.Get();
    const Engine::Vector2 from = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, knob->transform()->position());
    const Engine::Vector2 to = BarPoint(0.25f * BarWidth());
    finger.Press(from);
    run.Step();
    finger.Move(to);
    run.Step();
    EXPECT_TRUE(controller->isDragging());
    EXPECT_TRUE(controller->isJumping());
    Engine::Text* label = knob->GetComponentInChildren<Engine::Text>(true);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), VideoPlayerController::GetTimeText(0.75f * static_cast<float>(video->length())));
    EXPECT_NEAR(video->time() / video->length(), 0.75, 0.02);
    finger.Release(to);
    EXPECT_FALSE(controller->isDragging());
    EXPECT_FALSE(label->gameObject()->activeSelf());
    EXPECT_NEAR(controller->simpleKnobValue(), 0.75f, 0.02f);
    EXPECT_EQ(video->frame(), static_cast<std::int64_t>(controller->simpleKnobValue() * video->frameCount()));
    ASSERT_TRUE(run.StepUntil([&] { return !controller->isJumping(); }, 10));
    EXPECT_TRUE(controller->seekDone());
    EXPECT_TRUE(video->isPlaying());
}

}  // namespace
}  // namespace VEDErire
