/*
 * Plays one practice match against the local back end and follows two separate paths out of it:
 * the frame recorder's blocks, and a video file put at the address the match record gives. Control
 * runs on events and callbacks that bump local counters, while StepUntil keeps the app stepping
 * until a counter or a file shows the answer. The match and player ids taken early on tie the
 * stages together: they build the expected video address and later select the stored blocks. The
 * database is read last, once the app and the back end have stopped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/ReplayStore.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Recording/FrameRecorder/RecordScreenZUV.h"
#include "Code/Server/ServerDataManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/DataFolder.h"
#include "Tests/Scenes/LocalBackEndAppFixture.h"

using namespace VEDErire;

namespace {

class RecordingOnLocalBackEndTest : public Tests::LocalBackEndAppFixture {
protected:
    // Bounds each wait at thirty seconds; callers wrap it in ASSERT_TRUE, so an answer that never
    // comes ends the test there.
    bool StepUntil(const std::function<bool()>& condition) {
        return Tests::StepUntilIo(run, condition, std::chrono::seconds(30));
    }
};

// The app as `./zuv run` plays: the frame recorder's blocks of a match reach the back end, and a
// video put where the match record says is there for anyone to check.
TEST_F(RecordingOnLocalBackEndTest, AMatchsBlocksArriveAndItsVideoIsStoredWhereTheRecordNamesIt) {
    DataManager* data = StartAndSignIn();
    ASSERT_NE(data, nullptr);
    auto* recorder = Engine::FindObjectOfType<RecordScreenZUV>();
    ASSERT_NE(recorder, nullptr);
    // The start-up file's switches: the frame recorder records, and keeps its backup.
    ASSERT_FALSE(data->GetPlayerData().isVideoEncoderActive);
    ASSERT_TRUE(data->GetPlayerData().isReplayBackupActive);

    run.RunFor(2);
    int ready = 0;
    auto readyId = ZuvEvents::OnMatchReady.Add([&](bool) { ++ready; });
    EventsManager::StartMatching("practice-1");
    ASSERT_TRUE(StepUntil([&] { return ready == 1; }));
    ZuvEvents::OnMatchReady.Remove(readyId);
    // Both ids are copied as strings because they are needed again after StopApp, when data is no
    // longer used.
    const std::string matchId = data->GetMatchData()->id;
    const std::string playerId = data->GetPlayerData().playerId;

    ZuvEvents::BeginRecordVideo();
    ASSERT_TRUE(recorder->isRecordingMatch());
    // Twelve seconds of the screen: two whole blocks and a partial one at the end.
    run.RunFor(12, 0.1);
    // Ending comes before the wait below, as the third, partial block is among the three
    // acknowledgements expected there.
    ZuvEvents::EndRecordVideo();
    // Every block was acknowledged: nothing is left to upload.
    ASSERT_TRUE(StepUntil([&] {
        std::optional<std::string> backup = Engine::DataFolder::ReadText(RecordScreenZUV::BackupPath());
        return backup && *backup == "{ok}\n{ok}\n{ok}\n";
    }));

    int handed = 0;
    data->SetMatchEndCallback([&](const MatchEndData*) { ++handed; });
    data->LocalGameEnds(50);
    data->ChangeStateFromMatchToApi();
    ASSERT_TRUE(StepUntil([&] { return handed == 1; }));
    data->SetMatchEndCallback(nullptr);
    const MatchEndData* end = data->GetLastMatchEndData();
    ASSERT_NE(end, nullptr);
    ASSERT_FALSE(end->players.empty());
    const std::string address = end->players[0].video;
    // The path leaves out the first ten characters of the player id; substr would throw on an id
    // shorter than that.
    EXPECT_EQ(address, data->ServerManager()->BASE_S3_URL() + "games/" +
                           ZUVManager::Instance()->Settings()->Value.GameID + "/matches/" + matchId +
                           "/players/" + playerId.substr(10) + "/video.mp4");

    // Not there before its upload, there after it.
    std::vector<std::pair<std::string, bool>> checks;
    auto checkId = EventsManager::OnURLCheck.Add(
        [&](const std::string& url, bool exists) { checks.emplace_back(url, exists); });
    data->CheckURL(address);
    ASSERT_TRUE(StepUntil([&] { return checks.size() == 1; }));
    EXPECT_FALSE(checks[0].second);
    std::optional<std::string> reply;
    // The content is arbitrary filler: only the presence of something at the address is checked,
    // never whether it plays.
    ServerDataManager::Bytes video(2048, 7);
    ZUVManager::Instance()->StartRoutine(
        data->ServerManager()->AWSPutBytes(address, video, [&](const std::string& text) { reply = text; }));
    ASSERT_TRUE(StepUntil([&] { return reply.has_value(); }));
    EXPECT_NE(*reply, "ERROR");
    // The transport drops a call repeated within a second, and the next check asks for the same
    // address again.
    run.RunFor(1.1);
    data->CheckURL(address);
    ASSERT_TRUE(StepUntil([&] { return checks.size() == 2; }));
    EXPECT_EQ(checks[1].first, address);
    EXPECT_TRUE(checks[1].second);
    EventsManager::OnURLCheck.Remove(checkId);

    StopApp();
    backEnd->Stop();
    backEnd.reset();
    std::string error;
    auto db = BackEnd::Database::Open((scratch.Path() / "backend" / "backend.sqlite3").string(), error);
    ASSERT_TRUE(db) << error;
    BackEnd::ReplayStore store(*db);
    const std::vector<BackEnd::ReplayBlock> blocks = store.MatchBlocks(matchId, playerId);
    // Fatal on a wrong count, since the loop indexes three entries; they must come back in order,
    // numbered 0, 1, 2, each holding at least one image.
    ASSERT_EQ(blocks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(blocks[i].blockNumber, i);
        EXPECT_GT(blocks[i].images, 0);
    }
}

}  // namespace
