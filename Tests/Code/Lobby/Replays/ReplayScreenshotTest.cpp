#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Code/Lobby/Replays/ReplayLandscapeView.h"
#include "Code/Lobby/Replays/SimpleReplayViews.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/Window/Window.h"
#include "Tests/Code/Lobby/Replays/ReplaysOnLoopback.h"

// Off-screen pictures of the replay views playing the test clip, whose top half is red for its
// first half second, then green, and whose bottom half is black.
namespace VEDErire {
namespace {

bool Near(Engine::Color32 pixel, Engine::Color32 expected, int tolerance = 40) {
    return std::abs(pixel.r - expected.r) <= tolerance && std::abs(pixel.g - expected.g) <= tolerance &&
           std::abs(pixel.b - expected.b) <= tolerance;
}

constexpr Engine::Color32 RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLACK{0, 0, 0, 255};

class ReplayScreenshotTest : public Tests::ReplaysOnLoopback {
protected:
    // The picture's colour a quarter down from its top, and a quarter up from its bottom.
    std::pair<Engine::Color32, Engine::Color32> Picture(Engine::RawImage* output) {
        const Engine::Texture2D& frame = window.RenderToTexture();
        const Engine::Rect r = Engine::RectTransformUtility::ScreenRect(
            dynamic_cast<Engine::RectTransform*>(output->transform()));
        const int x = static_cast<int>(r.x + r.width / 2);
        return {frame.GetPixel(x, static_cast<int>(r.y + r.height * 0.75f)),
                frame.GetPixel(x, static_cast<int>(r.y + r.height * 0.25f))};
    }
    // The top half's colour follows the video's own time: red for the first half second, then
    // green (a picture near the change may be either); the bottom half is black.
    void ExpectPicture(Engine::RawImage* output, Engine::VideoPlayer* video) {
        const double time = video->time();
        auto [top, bottom] = Picture(output);
        const std::string seen = std::to_string(top.r) + "," + std::to_string(top.g) + "," + std::to_string(top.b);
        if (time < 0.4) {
            EXPECT_TRUE(Near(top, RED)) << seen << " at " << time;
        } else if (time > 0.6 && time < 0.9) {
            EXPECT_TRUE(Near(top, GREEN)) << seen << " at " << time;
        }
        EXPECT_TRUE(Near(bottom, BLACK));
    }
    void ExpectPlaying(const std::vector<std::pair<Engine::RawImage*, Engine::VideoPlayer*>>& sides) {
        ASSERT_TRUE(StepTimedUntil([&] {
            for (auto [output, video] : sides)
                if (!video->isPlaying() || !output->gameObject()->activeSelf()) return false;
            return true;
        }));
        for (auto [output, video] : sides) ExpectPicture(output, video);
        // The player's side moved on to green.
        const double from = sides.front().second->time();
        run.RunFor(0.75 - from);
        for (auto [output, video] : sides) ExpectPicture(output, video);
    }

    Engine::Window& window = Engine::Window::Get();
};

TEST_F(ReplayScreenshotTest, BothReplayViewsShowBothRecordings) {
    Store("m-me");
    Store("m-ana");
    for (const char* type : {ViewTypes::REPLAY_LANDSCAPE, ViewTypes::REPLAY_PORTRAIT}) {
        SCOPED_TRACE(type);
        auto* view = Open<ReplayLandscapeView>(
            type, {std::vector<Player>{Someone("me", "Mia", 900, VideoAddress("m-me")),
                                       Someone("rival", "Ana", 700, VideoAddress("m-ana"))},
                   1.0f, std::string("GG")});
        ExpectPlaying({{view->outPutPlayer.Get(), ReplayVideo::PlayerOn(view->videoPlayerGO)},
                       {view->outPutOponent.Get(), ReplayVideo::PlayerOn(view->videoOponentGO)}});
        view->GoBack();
    }
}

TEST_F(ReplayScreenshotTest, BothSimpleViewsShowTheRecording) {
    Store("m1");
    auto* wide = Open<SimpleReplayLandscapeView>(ViewTypes::SIMPLE_REPLAY_LANDSCAPE, {VideoAddress("m1")});
    ExpectPlaying({{wide->texture.Get(), ReplayVideo::PlayerOn(wide->videoPlayer)}});
    wide->GoBack();
    auto* upright = Open<SimpleReplayPortraitView>(ViewTypes::SIMPLE_REPLAY_PORTRAIT, {VideoAddress("m1")});
    ExpectPlaying({{upright->texture.Get(), ReplayVideo::PlayerOn(upright->videoPlayer)}});
}

}  // namespace
}  // namespace VEDErire
