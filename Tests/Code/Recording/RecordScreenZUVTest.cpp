#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Recording/FrameRecorder/Module_ZUVRecorder.h"
#include "Code/Recording/FrameRecorder/RecordScreenZUV.h"
#include "Code/Recording/FrameRecorder/RecorderSettings.h"
#include "Code/Recording/FrameRecorder/ScreenRecorder.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/RenderTexture.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Storage/DataFolder.h"
#include "Tests/Code/Server/SignedCallsOnLoopback.h"

using namespace VEDErire;
using Tests::LoopbackRequest;

namespace {

constexpr const char* KEY_ID = "AKIDRECORDER";
constexpr const char* SECRET = "recorder-secret";
constexpr const char* TOKEN = "recorder-session-token";
constexpr const char* PLAYER = "0123456789abcdef";

// What a frame block carried, as the back end read it.
struct SentBlock {
    std::string path;
    bool signedWithSession = false;
    ReplayMessage message;
};

class RecordScreenZUVTest : public Tests::SignedCallsOnLoopback {
protected:
    void SetUp() override {
        SignedCallsOnLoopback::SetUp();
        SignIn(KEY_ID, SECRET, TOKEN);
        LogAtDebug();
        backEnd.RouteJson("POST", "/v1/player/replay/*", 200, "{}");
        backEnd.RouteJson("POST", "/v1/player/screen-recording", 200, "{}");
        backEnd.RouteJson("GET", "/v1/player/replay/*", 200, "{}");
        backEnd.Route("PUT", "/bucket/*",
                      [](const LoopbackRequest&) { return Tests::LoopbackReply::Json(200, ""); });
        PlayerData player;
        player.playerId = PLAYER;
        player.isReplayBackupActive = true;
        data->SetPlayerData(player, false);
        MakeRecorder();
        match.id = "m 1";
        data->SetMatchData(&match, false);
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        SignedCallsOnLoopback::TearDown();
    }

    void MakeRecorder(RecorderSettings settings = {}) {
        Engine::GameObject* made =
            Engine::Instantiate(Module_ZUVRecorder::MakeTemplate(), manager->transform());
        recorder = made->GetComponent<RecordScreenZUV>();
        recorder->settings = settings;
        // The tests hand the camera's image themselves.
        Camera().SetEnabled(false);
        run.Step();
        // The camera's image: a grey screen.
        screen = std::make_unique<Engine::RenderTexture>(320, 570);
        std::vector<Engine::Color32> grey(320 * 570, Engine::Color32{128, 128, 128, 255});
        screen->SetPixels32(grey);
    }
    VEDErire::ScreenRecorder& Camera() {
        return *recorder->gameObject()->GetComponentInChildren<VEDErire::ScreenRecorder>();
    }
    void GiveImage() { recorder->OnRenderImageFromCamera(screen.get(), screen.get()); }
    PlayerData& Player() { return data->GetPlayerData(); }
    ScreenRecordingSettings& FirstTimeConfig() { return data->AppConfig()->screenRecordingSettings; }

    std::vector<SentBlock> Blocks() {
        std::vector<SentBlock> blocks;
        for (const LoopbackRequest& r : backEnd.Requests()) {
            if (r.method != "POST" ||
                (!r.path.starts_with("/v1/player/replay/") && r.path != "/v1/player/screen-recording"))
                continue;
            std::optional<ReplayMessage> message = Engine::Json::FromJson<ReplayMessage>(r.body);
            EXPECT_TRUE(message) << r.body;
            if (message)
                blocks.push_back({r.path, r.Header("X-Amz-Security-Token") == TOKEN, std::move(*message)});
        }
        return blocks;
    }
    // Runs the recorder for that many seconds of real time, then lets the requests arrive.
    void Record(double seconds, double dt = 0.25, std::size_t expectedRequests = 0) {
        run.RunFor(seconds, dt);
        if (expectedRequests) {
            ASSERT_TRUE(StepUntil([&] { return backEnd.RequestCount() >= expectedRequests; }));
        }
    }
    std::string Backup() {
        return Engine::DataFolder::ReadText(RecordScreenZUV::BackupPath()).value_or("(none)");
    }

    RecordScreenZUV* recorder = nullptr;
    std::unique_ptr<Engine::RenderTexture> screen;
    MatchBeginData match;
};

// The backups go to storage, which the loopback stands in for in a run of the app that knows it.
class RecordScreenZUVBackupTest : public RecordScreenZUVTest {
protected:
    void SetUp() override {
        RecordScreenZUVTest::SetUp();
        Engine::Destroy(recorder->gameObject());
        std::string json = Tests::SettingsOverride::PointAt(backEnd);
        const std::string api =
            "\"apiHost\":\"" + backEnd.BaseUrl().substr(0, backEnd.BaseUrl().size() - 1) + "\"";
        for (std::size_t at = json.find(api); at != std::string::npos; at = json.find(api, at + 1))
            json.insert(at + api.size(), ",\"bucketUrl\":\"" + backEnd.BaseUrl() + "bucket/\"");
        settings.Write(json);
        StopApp();
        StartApp();
        SignIn(KEY_ID, SECRET, TOKEN);
        PlayerData player;
        player.playerId = PLAYER;
        player.isReplayBackupActive = true;
        data->SetPlayerData(player, false);
        MakeRecorder();
        data->SetMatchData(&match, false);
    }
};

// The cadence encodes many frames: a suite of its own.
class RecordScreenZUVCadenceTest : public RecordScreenZUVTest {};

TEST_F(RecordScreenZUVCadenceTest, FramesAreCapturedAtTheRealTimeCadenceAndSentInNumberedBlocks) {
    struct Case {
        const char* name;
        int fps;
        float timeToSend;
        double dt;
        float timeScale;
        std::size_t framesPerBlock;
    };
    const Case cases[] = {
        {"2 fps in blocks of 5 s", 2, 5, 0.25, 1, 10},
        {"4 fps in blocks of 2 s", 4, 2, 0.125, 1, 8},
        {"a paused game's clock", 2, 5, 0.25, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.ClearRequests();
        Engine::Destroy(recorder->gameObject());
        run.Step();
        MakeRecorder({c.fps, c.timeToSend, RESOLUTION::_240x428});
        GiveImage();
        Engine::Time::SetTimeScale(c.timeScale);
        ZuvEvents::BeginRecordVideo();
        ASSERT_TRUE(recorder->isRecordingMatch());
        Record(2 * c.timeToSend + c.dt / 2, c.dt, 2);
        Engine::Time::SetTimeScale(1);
        const std::vector<SentBlock> blocks = Blocks();
        ASSERT_EQ(blocks.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const ReplayMessage& m = blocks[i].message;
            EXPECT_EQ(m.blockNumber, i);
            EXPECT_EQ(m.images.size(), c.framesPerBlock);
            EXPECT_EQ(m.matchId, "m 1");
            EXPECT_EQ(m.playerId, PLAYER);
            EXPECT_EQ(m.gameId, "game-1");
            EXPECT_EQ(m.width, 240);
            EXPECT_EQ(m.height, 428);
            EXPECT_EQ(m.fps, c.fps);
            EXPECT_FALSE(m.isFirstTime);
            EXPECT_FALSE(m.recordingGuid.empty());
            // Signed, to the escaped match.
            EXPECT_EQ(blocks[i].path, "/v1/player/replay/m%201");
            EXPECT_TRUE(blocks[i].signedWithSession);
        }
        // The frames are JPEG pictures of the recording's size.
        std::optional<std::vector<std::uint8_t>> jpeg =
            Engine::Crypto::Base64Decode(blocks[0].message.images[0]);
        ASSERT_TRUE(jpeg);
        Engine::Texture2D picture;
        ASSERT_TRUE(picture.LoadImage(*jpeg));
        EXPECT_EQ(picture.width(), 240);
        EXPECT_EQ(picture.height(), 428);
        ZuvEvents::EndRecordVideo();
        EXPECT_FALSE(recorder->isRecordingMatch());
    }
}

TEST_F(RecordScreenZUVTest, ABlockPeriodWithoutFramesSendsNothingAndKeepsItsNumber) {
    ZuvEvents::BeginRecordVideo();
    // No camera image yet: nothing is captured.
    Record(10.1);
    run.Steps(5, 0);
    EXPECT_TRUE(Blocks().empty());
    EXPECT_EQ(recorder->nextBlockNumber(), 0);
    // The recorded camera hands the screen's picture.
    Camera().SetEnabled(true);
    Record(5, 0.25, 1);
    const std::vector<SentBlock> blocks = Blocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].message.blockNumber, 0);
    // A pause keeps the frames for the next block; the end sends the last partial block.
    ZuvEvents::PauseVideoRecording();
    Record(6);
    EXPECT_EQ(Blocks().size(), 1u);
    ZuvEvents::ResumeVideoRecording();
    Record(1);
    ZuvEvents::EndRecordVideo();
    ASSERT_TRUE(StepUntil([&] { return Blocks().size() == 2; }));
    EXPECT_EQ(Blocks()[1].message.blockNumber, 1);
}

TEST_F(RecordScreenZUVTest, TheFirstTimeRecordingSendsBlocksUpToItsLimitOverRuns) {
    // One frame a second: the limit is counted in blocks, whatever they hold.
    const RecorderSettings slow{1, 5, RESOLUTION::_240x428};
    Engine::Destroy(recorder->gameObject());
    run.Step();
    MakeRecorder(slow);
    FirstTimeConfig() = {60, true, false};
    Dispatcher& dispatcher = *manager->GetDispatcher();
    recorder->SetDataForFirstTimePlayer();
    EXPECT_EQ(recorder->firstTimeBlockLimit(), 12);
    ASSERT_TRUE(recorder->isRecordingFirstTime());
    GiveImage();
    Record(30.1, 0.25, 6);
    // A match stops it; the return to the lobby starts it again.
    dispatcher.Invoke("stopRecordFirstTime");
    EXPECT_FALSE(recorder->isRecordingFirstTime());
    EXPECT_EQ(data->GetLocalData()->GetFirstTimeVideoBlocks(), 6);

    // The next run of the app goes on from the stored count.
    Engine::Destroy(recorder->gameObject());
    run.Step();
    MakeRecorder(slow);
    GiveImage();
    FirstTimeConfig() = {60, true, false};
    recorder->SetDataForFirstTimePlayer();
    ASSERT_TRUE(recorder->isRecordingFirstTime());
    Record(35.1, 0.25, 12);
    run.Steps(5, 0);
    const std::vector<SentBlock> blocks = Blocks();
    ASSERT_EQ(blocks.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(blocks[i].message.blockNumber, i);
        EXPECT_EQ(blocks[i].path, "/v1/player/screen-recording");
        EXPECT_FALSE(blocks[i].signedWithSession);
        EXPECT_TRUE(blocks[i].message.isFirstTime);
        EXPECT_EQ(blocks[i].message.matchId, "");
        EXPECT_FALSE(blocks[i].message.isOnboarding);
    }
    // The 13th block stopped the recording unsent; a later start only logs.
    EXPECT_FALSE(recorder->isRecordingFirstTime());
    EXPECT_EQ(data->GetLocalData()->GetFirstTimeVideoBlocks(), 13);
    log.Clear();
    dispatcher.Invoke("startRecordFirstTime");
    EXPECT_FALSE(recorder->isRecordingFirstTime());
    EXPECT_TRUE(
        log.Has(Engine::LogType::Log, "Dont start recording : maxblocks or not recording first time"));
    // First-time blocks are never backed up.
    EXPECT_EQ(Backup(), "");
}

TEST_F(RecordScreenZUVTest, OnlyMatchesOfConditionAAreRecordedAndLiveMatchesIgnoreIt) {
    struct Case {
        const char* name;
        bool challenging;
        bool onboarding;
        bool onboardingRecorded;
        bool videoRecorder;
        bool recorded;
    };
    const Case cases[] = {
        {"a plain match", false, false, false, false, true},
        {"a friend challenge being set up", true, false, false, false, false},
        {"an onboarding match", false, true, false, false, false},
        {"an onboarding match the configuration records", false, true, true, false, true},
        {"the video recorder on", false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->friendIdToChallenge = c.challenging ? "friend-1" : "";
        auto play = std::make_shared<PlayBaseModeData>();
        play->isOnBoarding = c.onboarding;
        data->SetPlayData(play);
        FirstTimeConfig().isOnBoardingEnabled = c.onboardingRecorded;
        Player().isVideoEncoderActive = c.videoRecorder;
        ZuvEvents::BeginRecordVideo();
        EXPECT_EQ(recorder->isRecordingMatch(), c.recorded);
        ZuvEvents::EndRecordVideo();
        EXPECT_FALSE(recorder->isRecordingMatch());

        Player().isLiveMatchRecordingActive = true;
        ZuvEvents::BeginRecordLiveVideo();
        EXPECT_TRUE(recorder->isRecordingLive());
        ZuvEvents::EndRecordLiveVideo();
        EXPECT_FALSE(recorder->isRecordingLive());
        Player().isLiveMatchRecordingActive = false;
        ZuvEvents::BeginRecordLiveVideo();
        EXPECT_FALSE(recorder->isRecordingLive());
    }
    data->friendIdToChallenge.clear();
}

TEST_F(RecordScreenZUVTest, AnAcknowledgementMarksOnlyTheLineOfItsBlock) {
    const std::string block1 = R"({"action":"replay","blockNumber":1,"images":["a"]})";
    const std::string block11 = R"({"action":"replay","blockNumber":11,"images":["b"]})";
    struct Case {
        const char* name;
        std::string before;
        int acknowledged;
        std::string after;
    };
    const Case cases[] = {
        {"block 1 before block 11", "{ok}\n" + block1 + "\n" + block11 + "\n", 1,
         "{ok}\n{ok}\n" + block11 + "\n"},
        {"block 11 before block 1", block11 + "\n" + block1 + "\n", 1, block11 + "\n{ok}\n"},
        {"block 11 acknowledged", block1 + "\n" + block11 + "\n", 11, block1 + "\n{ok}\n"},
        {"a block not in the file", block1 + "\n", 2, block1 + "\n"},
        {"a damaged line is left as it is", "not a block\n" + block1 + "\n", 1, "not a block\n{ok}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Engine::DataFolder::WriteFileAtomic(RecordScreenZUV::BackupPath(), c.before));
        EXPECT_FALSE(recorder->CheckFileToSend());
        recorder->RemoveLineFromGame(c.acknowledged);
        EXPECT_EQ(Backup(), c.after);
    }
    ASSERT_TRUE(Engine::DataFolder::WriteFileAtomic(RecordScreenZUV::BackupPath(), "{ok}\n{ok}\n"));
    EXPECT_TRUE(recorder->CheckFileToSend());
    Engine::DataFolder::Remove(RecordScreenZUV::BackupPath());
    EXPECT_TRUE(recorder->CheckFileToSend());
}

TEST_F(RecordScreenZUVBackupTest, AnUnacknowledgedMatchIsBackedUpToStorageAfterItsEnd) {
    const std::string backupPath = "/bucket/games/game-1/matches/m%201/players/abcdef/backup.txt";
    struct Case {
        const char* name;
        bool blocksFail;
        bool uploaded;
    };
    const Case cases[] = {{"every block acknowledged", false, false}, {"a block refused", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.RunFor(1.1);
        backEnd.ClearRequests();
        if (c.blocksFail) backEnd.Fault(Tests::LoopbackFault::Status(500), "/v1/player/replay/*", -1);
        GiveImage();
        ZuvEvents::BeginRecordVideo();
        Record(6, 0.25, 1);
        ZuvEvents::EndRecordVideo();
        ASSERT_TRUE(StepUntil([&] { return Blocks().size() == 2; }));
        run.Steps(5, 0);
        EXPECT_EQ(Backup().find("{ok}") != std::string::npos, !c.blocksFail);
        EXPECT_TRUE(recorder->backupUploadWaiting());
        // The upload waits 3 s after the end.
        run.RunFor(2.5);
        EXPECT_TRUE(RequestsTo(backupPath).empty());
        run.RunFor(0.6);
        if (c.uploaded) {
            ASSERT_TRUE(
                StepUntil([&] { return !RequestsTo("/v1/player/replay/m%201/notify-backup").empty(); }));
            const std::vector<LoopbackRequest> puts = RequestsTo(backupPath);
            ASSERT_EQ(puts.size(), 1u);
            EXPECT_EQ(puts[0].method, "PUT");
            EXPECT_EQ(puts[0].Header("Content-Type"), "text/plain");
            EXPECT_EQ(puts[0].Header("X-Amz-Security-Token"), TOKEN);
            EXPECT_NE(puts[0].body.find("\"blockNumber\":1"), std::string::npos);
            ExpectSigned(RequestsTo("/v1/player/replay/m%201/notify-backup")[0]);
            EXPECT_EQ(Backup(), "");
        } else {
            run.Steps(10, 0);
            EXPECT_TRUE(RequestsTo(backupPath).empty());
        }
        backEnd.ClearFaults();
    }
}

TEST_F(RecordScreenZUVBackupTest, AStartWhileTheBackupWaitsCancelsItAndEmptiesTheFile) {
    backEnd.Fault(Tests::LoopbackFault::Status(500), "/v1/player/replay/*", -1);
    GiveImage();
    ZuvEvents::BeginRecordVideo();
    Record(6, 0.25, 1);
    ZuvEvents::EndRecordVideo();
    ASSERT_TRUE(StepUntil([&] { return Blocks().size() == 2; }));
    EXPECT_NE(Backup(), "");
    ASSERT_TRUE(recorder->backupUploadWaiting());
    // The first-time recording resumes within the 3 s.
    FirstTimeConfig() = {60, true, false};
    recorder->SetDataForFirstTimePlayer();
    EXPECT_TRUE(recorder->isRecordingFirstTime());
    EXPECT_FALSE(recorder->backupUploadWaiting());
    EXPECT_EQ(Backup(), "");
    run.RunFor(4);
    run.Steps(5, 0);
    for (const LoopbackRequest& r : backEnd.Requests()) EXPECT_NE(r.method, "PUT") << r.path;
}

TEST_F(RecordScreenZUVBackupTest, AMatchBegunWhileTheBackupIsOnItsWayKeepsItsOwnLines) {
    backEnd.Fault(Tests::LoopbackFault::Status(500), "/v1/player/replay/*", -1);
    GiveImage();
    ZuvEvents::BeginRecordVideo();
    Record(6, 0.25, 1);
    ZuvEvents::EndRecordVideo();
    ASSERT_TRUE(StepUntil([&] { return Blocks().size() == 2; }));
    // The upload goes out after its 3 s and is held on its way.
    backEnd.Fault(Tests::LoopbackFault::Hold(), "/bucket/*", 1);
    run.RunFor(3.1);
    ASSERT_TRUE(backEnd.WaitForHeld(1, std::chrono::seconds(20)));
    EXPECT_FALSE(recorder->backupUploadWaiting());

    // The next match begins and its refused block is kept in the file.
    MatchBeginData next;
    next.id = "m 2";
    data->SetMatchData(&next, false);
    ZuvEvents::BeginRecordVideo();
    Record(6, 0.25, 1);
    ASSERT_TRUE(StepUntil([&] { return Blocks().size() == 3; }));
    const std::string kept = Backup();
    ASSERT_NE(kept.find("\"matchId\":\"m 2\""), std::string::npos);

    backEnd.Release();
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo("/v1/player/replay/m%201/notify-backup").empty(); }));
    EXPECT_TRUE(RequestsTo("/v1/player/replay/m%202/notify-backup").empty());
    EXPECT_EQ(Backup(), kept);
    ZuvEvents::EndRecordVideo();
    data->SetMatchData(&match, false);
}

TEST_F(RecordScreenZUVTest, TheRecordPointShowsWhileAFirstTimeRecordingRunsInTestEnvironmentsOnly) {
    struct Case {
        ENVIRONMENT environment;
        bool shown;
    };
    const Case cases[] = {{ENVIRONMENT::SAND_BOX, false},
                          {ENVIRONMENT::PRODUCTION, false},
                          {ENVIRONMENT::BETA, true},
                          {ENVIRONMENT::DEVELOPMENT, true}};
    ASSERT_NE(recorder->recordPoint, nullptr);
    FirstTimeConfig() = {60, true, false};
    recorder->SetDataForFirstTimePlayer();
    manager->GetDispatcher()->Invoke("stopRecordFirstTime");
    for (const Case& c : cases) {
        SCOPED_TRACE(EnvironmentName(c.environment));
        manager->Settings()->Value.Environment = c.environment;
        manager->GetDispatcher()->Invoke("startRecordFirstTime");
        ASSERT_TRUE(recorder->isRecordingFirstTime());
        EXPECT_EQ(recorder->recordPoint->activeSelf(), c.shown);
        manager->GetDispatcher()->Invoke("stopRecordFirstTime");
        EXPECT_FALSE(recorder->recordPoint->activeSelf());
    }
    manager->Settings()->Value.Environment = ENVIRONMENT::SAND_BOX;
}

TEST_F(RecordScreenZUVTest, SignInAndPlayerDataStartAndStopTheFirstTimeRecording) {
    FirstTimeConfig() = {60, true, false};
    recorder->SetDataForFirstTimePlayer();
    ASSERT_TRUE(recorder->isRecordingFirstTime());
    // The server asks to stop for the first session.
    Player().stopScreenRecordingForFirstSession = true;
    log.Clear();
    EventsManager::OnPlayerDataLoaded.Invoke();
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "OnPlayerDataLoaded - stopScreenRecording : True"));
    EXPECT_FALSE(recorder->isRecordingFirstTime());
    // A sign-in of a device without a stored player starts it again.
    data->GetLocalData()->DeletePlayerID(true);
    EventsManager::OnUserLogged.Invoke();
    EXPECT_TRUE(recorder->isRecordingFirstTime());
}

}  // namespace
