#include "Code/Lobby/Replays/SimpleReplayViews.h"

#include <gtest/gtest.h>

#include "Code/UI/Video/VideoControlBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Replays/ReplaysOnLoopback.h"

namespace VEDErire {
namespace {

class SimpleReplayTest : public Tests::ReplaysOnLoopback {
protected:
    SimpleReplayLandscapeView* OpenLandscape(const std::vector<std::any>& args) {
        return Open<SimpleReplayLandscapeView>(ViewTypes::SIMPLE_REPLAY_LANDSCAPE, args);
    }
    SimpleReplayPortraitView* OpenPortrait(const std::vector<std::any>& args) {
        return Open<SimpleReplayPortraitView>(ViewTypes::SIMPLE_REPLAY_PORTRAIT, args);
    }
};

// One argument shows the signed-in player's name; a second is the name shown.
TEST_F(SimpleReplayTest, TheNameShownIsTheGivenOneElseTheSignedInPlayers) {
    struct Case {
        std::vector<std::any> args;
        const char* name;
    } cases[] = {{{VideoAddress("m1")}, "Mia"}, {{VideoAddress("m1"), std::string("Ana")}, "Ana"}};
    for (const Case& c : cases) {
        SimpleReplayLandscapeView* wide = OpenLandscape(c.args);
        EXPECT_EQ(wide->playerName->text(), c.name);
        EXPECT_EQ(wide->videoAddress(), StoredAddress("m1"));
        SimpleReplayPortraitView* upright = OpenPortrait(c.args);
        EXPECT_EQ(upright->namePlayer->text(), c.name);
        EXPECT_EQ(upright->m_title->text(), "#REPLAY_VIEWS_TITLE");
    }
}

// Another screen's check answering first decides nothing: the view waits for its own address.
TEST_F(SimpleReplayTest, OnlyTheAnswerForItsOwnAddressDecides) {
    Store("m1");
    SimpleReplayLandscapeView* view = OpenLandscape({VideoAddress("m1")});
    EventsManager::ResultCheckUrl(VideoAddress("someone-else"), false);
    EXPECT_FALSE(Shown(view->notReadyGO));
    EXPECT_FALSE(view->m_exist);
    Engine::VideoPlayer* video = ReplayVideo::PlayerOn(view->videoPlayer);
    ASSERT_TRUE(StepTimedUntil([&] { return video->isPlaying(); }));
    EXPECT_TRUE(view->m_exist);
    EXPECT_TRUE(Shown(view->texture));
    EXPECT_FALSE(Shown(view->spinnerGO));
    EXPECT_TRUE(Shown(view->pauseButton));
    EXPECT_FALSE(Shown(view->playButton));
}

// A null or empty address is answered no at once: the notice, no spinner.
TEST_F(SimpleReplayTest, APortraitViewWithoutAnAddressSaysNotReadyAtOnce) {
    for (const std::vector<std::any>& args : {std::vector<std::any>{std::any{}}, std::vector<std::any>{std::string()},
                                             std::vector<std::any>{}}) {
        SimpleReplayPortraitView* view = OpenPortrait(args);
        EXPECT_TRUE(Shown(view->notReadyGO));
        EXPECT_FALSE(Shown(view->spinnerGO));
        EXPECT_FALSE(view->_exist);
    }
}

// No recording in storage: the notice, and neither play nor pause.
TEST_F(SimpleReplayTest, AMissingRecordingShowsTheNotice) {
    SimpleReplayLandscapeView* view = OpenLandscape({VideoAddress("gone")});
    ASSERT_TRUE(StepTimedUntil([&] { return Shown(view->notReadyGO); }));
    EXPECT_FALSE(Shown(view->playButton) || Shown(view->pauseButton) || Shown(view->spinnerGO));
    EXPECT_EQ(view->m_noVideo->text(), "#POP_WATCH_VIDEO_NOT_READY");
}

// Paused while it loads, it stays paused when ready; at the end the bar offers to watch again,
// and play starts it again with the bar hiding after 2 s.
TEST_F(SimpleReplayTest, APauseBeforeReadyHoldsAndTheEndOffersToWatchAgain) {
    Store("m1");
    SimpleReplayLandscapeView* view = OpenLandscape({VideoAddress("m1")});
    view->pauseButton->onClick.Invoke();
    Engine::VideoPlayer* video = ReplayVideo::PlayerOn(view->videoPlayer);
    ASSERT_TRUE(StepTimedUntil([&] { return Shown(view->texture); }));
    run.Steps(5);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_TRUE(Shown(view->playButton));

    view->playButton->onClick.Invoke();
    EXPECT_TRUE(video->isPlaying());
    run.RunFor(2.5);
    EXPECT_TRUE(Shown(view->playButton));
    EXPECT_FALSE(video->isPlaying());
    VideoControlBar* bar = view->m_controlBar.Get();
    EXPECT_FALSE(bar->IsCountingDown());

    view->playButton->onClick.Invoke();
    EXPECT_TRUE(Shown(view->pauseButton));
    EXPECT_TRUE(video->isPlaying());
    EXPECT_TRUE(bar->IsCountingDown());
    // The bar counts game time, the video real time: at double speed the bar's 2 s pass while
    // the video is still playing.
    Engine::Time::SetTimeScale(2);
    run.RunFor(1.1);
    EXPECT_TRUE(video->isPlaying());
    EXPECT_FALSE(bar->IsCountingDown());
    EXPECT_TRUE(bar->IsSliding() || bar->rect->anchoredPosition().y <= 0);
}

// The portrait view plays at once, and its back runs the opener's callback once.
TEST_F(SimpleReplayTest, ThePortraitViewPlaysAtOnceAndItsBackRunsTheCallbackOnce) {
    Store("m1");
    SimpleReplayPortraitView* view = OpenPortrait({VideoAddress("m1"), std::string("Ana")});
    int called = 0;
    view->CallbackGoBack([&] { ++called; });
    Engine::VideoPlayer* video = ReplayVideo::PlayerOn(view->videoPlayer);
    ASSERT_TRUE(StepTimedUntil([&] { return video->isPlaying(); }));
    view->backButton->onClick.Invoke();
    EXPECT_EQ(views->CurrentType(), "Previous");
    EXPECT_EQ(called, 1);
    views->OpenView(ViewTypes::SIMPLE_REPLAY_PORTRAIT, true, true);
    view->GoBack();
    EXPECT_EQ(called, 1);
}

// On a phone the landscape view fills itself once the screen is turned, and turns back on leaving.
TEST_F(SimpleReplayTest, OnAPhoneTheLandscapeViewTurnsFirst) {
    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::IPhonePlayer);
    Engine::Screen::SetTurnFrames(3);
    SimpleReplayLandscapeView* view = OpenLandscape({VideoAddress("m1")});
    EXPECT_TRUE(view->backButton->onClick.Empty());
    ASSERT_TRUE(run.StepUntil([&] { return !view->backButton->onClick.Empty(); }, 30));
    EXPECT_GT(Engine::Screen::width(), Engine::Screen::height());
    view->GoBack();
    EXPECT_NE(views->CurrentType(), "Previous");
    ASSERT_TRUE(run.StepUntil([&] { return views->CurrentType() == "Previous"; }, 30));
    EXPECT_GE(Engine::Screen::height(), Engine::Screen::width());
}

}  // namespace
}  // namespace VEDErire
