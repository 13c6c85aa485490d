// The video channel stand-in: the desktop's own engine, the factory slot the fakes fill, and the
// surface's readable label.
#include "Engine/Native/VideoChannel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FakeVideoChannel.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

// Writes down the events it hears.
class Recorder final : public VideoChannelEventHandler {
public:
    // The handlers turn each event into a short string, so a test can compare kind, order and main
    // value in one list. Arguments that do not appear in the string, such as the connection of a
    // user event, are not checked.
    void OnJoinChannelSuccess(const VideoChannelConnection& c, int) override {
        events.push_back("joined " + c.channelId);
    }
    void OnLeaveChannel(const VideoChannelConnection& c, const VideoChannelStats&) override {
        events.push_back("left " + c.channelId);
    }
    void OnUserJoined(const VideoChannelConnection&, uint32_t uid, int) override {
        events.push_back("user " + std::to_string(uid));
    }
    void OnUserOffline(const VideoChannelConnection&, uint32_t uid, VideoUserOfflineReason) override {
        events.push_back("offline " + std::to_string(uid));
    }
    void OnRtcStats(const VideoChannelConnection&, const VideoChannelStats& stats) override {
        events.push_back("users " + std::to_string(stats.userCount));
    }
    void OnError(int code, const std::string& message) override {
        events.push_back("error " + std::to_string(code) + " " + message);
    }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace

TEST(VideoChannelTest, TheDesktopEngineJoinsAChannelInWhichThePlayerIsAlone) {
    Tests::FrameRunner run;
    std::shared_ptr<VideoChannel> engine = VideoChannel::Create();
    auto recorder = std::make_shared<Recorder>();
    // Nothing works before it is initialised, and an empty application id does not initialise it.
    EXPECT_EQ(engine->JoinChannel("token", "m-1", "", 0), VIDEO_ERR_NOT_INITIALIZED);
    // A default context has an empty appId. The refusal must also leave the engine uninitialised,
    // which the next call confirms.
    EXPECT_EQ(engine->Initialize({}), VIDEO_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(engine->EnableVideo(), VIDEO_ERR_NOT_INITIALIZED);

    VideoChannelContext context;
    context.appId = "desktop-application";
    ASSERT_EQ(engine->Initialize(context), VIDEO_OK);
    // The recorder is registered before the join, so that it is in place for the events the join
    // sets off.
    engine->InitEventHandler(recorder);
    EXPECT_EQ(engine->EnableVideo(), VIDEO_OK);
    EXPECT_EQ(engine->JoinChannel("token", "m-1", "", 0), VIDEO_OK);
    EXPECT_TRUE(recorder->events.empty()) << "events come in a later frame";
    run.Step();
    run.Step();
    // The "users 1" entry is the player alone: the desktop engine brings in no peer.
    EXPECT_EQ(recorder->events, (Events{"joined m-1", "users 1"}));

    engine->LeaveChannel();
    run.Step();
    run.Step();
    // Only the last entry is compared, so other events that came before the leave do not matter.
    EXPECT_EQ(recorder->events.back(), "left m-1");

    // A removed handler hears nothing of what was already on its way.
    recorder->events.clear();
    engine->JoinChannel("token", "m-2", "", 0);
    // Comes before any step, so the events of the join are still waiting when the handler goes.
    // Delivery must therefore look at the handlers of the moment, not at those present when the
    // event was raised.
    engine->RemoveEventHandler(recorder);
    run.Steps(3);
    EXPECT_TRUE(recorder->events.empty());
    engine->Dispose();
    // Disposing takes the engine back to the uninitialised state, so calls return the same error
    // as before Initialize.
    EXPECT_EQ(engine->EnableAudio(), VIDEO_ERR_NOT_INITIALIZED);
}

TEST(VideoChannelTest, AnInstalledFactoryMakesTheEnginesAndItsFakeScriptsAPeer) {
    Tests::FrameRunner run;
    // Fills the static factory slot, which is why the plain Create call below yields a fake and
    // adds it to the created list.
    auto fakes = Tests::FakeVideoChannels::Install();
    std::shared_ptr<VideoChannel> engine = VideoChannel::Create();
    ASSERT_EQ(fakes->created.size(), 1u);
    Tests::FakeVideoChannel* fake = fakes->Last();
    auto recorder = std::make_shared<Recorder>();
    VideoChannelContext context;
    context.appId = "test-application";
    engine->Initialize(context);
    engine->InitEventHandler(recorder);
    engine->JoinChannel("secret", "m-9", "", 0);
    // The fake keeps the arguments of the join, so the test can see that token and uid arrived as
    // given.
    EXPECT_EQ(fake->token, "secret");
    EXPECT_EQ(fake->joinUid, 0u);
    // The peer is scripted before a single frame has run, so all these events are queued behind
    // the join.
    fake->PeerJoins(77);
    fake->RaiseError(17, "refused");
    fake->PeerGoesOffline(77);
    run.Steps(3);
    // The user count follows the peer: player plus peer gives 2, and the peer's leaving gives 1.
    // The error stands between them with no count of its own. Unlike the desktop engine, the fake
    // sends no "users 1" straight after the join.
    EXPECT_EQ(recorder->events,
              (Events{"joined m-9", "user 77", "users 2", "error 17 refused", "offline 77", "users 1"}));

    // Without the factory the platform's own engine comes back.
    VideoChannel::SetFactory({});
    // The new engine itself is not needed; the unchanged count of 1 shows that the fake factory
    // was not asked for it.
    VideoChannel::Create();
    EXPECT_EQ(fakes->created.size(), 1u);
}

TEST(VideoChannelTest, ASurfaceSaysWhatItShows) {
    Tests::FrameRunner run;
    GameObject* object = GameObject::CreateUI("Surface");
    auto* surface = object->AddComponent<VideoSurface>();
    // The surface writes its state into this text, so the label has to be set before SetEnable for
    // the first reading to appear.
    surface->label = GameObject::CreateUI("Label", object->transform())->AddComponent<Text>();
    surface->SetEnable(true);
    EXPECT_EQ(surface->label->text(), "NO VIDEO") << "nothing is bound yet";
    // User 0 with the primary camera is the player's own picture, so the label names the camera
    // and not a user number.
    surface->SetForUser(0, "", VideoSourceType::PrimaryCamera);
    EXPECT_EQ(surface->label->text(), "CAMERA");
    surface->SetForUser(77, "m-9", VideoSourceType::Remote);
    EXPECT_EQ(surface->label->text(), "USER 77");
    EXPECT_TRUE(surface->streaming());
    // Disabling gives the same label as having nothing bound, although the user set above was not
    // cleared.
    surface->SetEnable(false);
    EXPECT_EQ(surface->label->text(), "NO VIDEO");
    EXPECT_FALSE(surface->streaming());
}
