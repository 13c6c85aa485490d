#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/Matching/Results/ButtonsPanelRV.h"
#include "Code/Lobby/Matching/ResultsView.h"
#include "Code/Lobby/Replays/ReplayButton.h"
#include "Code/Lobby/Replays/ReplayLandscapeView.h"
#include "Code/Lobby/Replays/SimpleReplayViews.h"
#include "Code/Recording/Rig/JsonSaver.h"
#include "Code/Recording/Rig/RecordScreenVideo.h"
#include "Code/Recording/Rig/ZuvDealer.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/UI/Button.h"
#include "Tests/Scenes/LocalBackEndAppFixture.h"

using namespace VEDErire;

namespace {

// The app as `./zuv run` plays with the recorder switch on: a real-money match is captured,
// assembled into an MP4 and put to the back end's storage, where the replay button and a replay
// view find it.
class RecordingRigOnLocalBackEndTest : public Tests::LocalBackEndAppFixture {
protected:
    void SetUp() override {
        // The back end's own switches file: the MP4 rig records instead of the frame recorder.
        std::filesystem::create_directories(scratch.Path() / "backend");
        std::ofstream(scratch.Path() / "backend" / "recording.json")
            << R"({ "isVideoEncoderActive": true, "isReplayBackupActive": false, "isLiveMatchRecordingActive": true })";
        LocalBackEndAppFixture::SetUp();
    }
    bool StepUntil(const std::function<bool()>& condition) {
        return Tests::StepUntilIo(run, condition, std::chrono::seconds(60), Tests::FrameRunner::FRAME);
    }
};

TEST_F(RecordingRigOnLocalBackEndTest, ARealMoneyMatchIsRecordedUploadedAndPlayedBack) {
    DataManager* data = StartAndSignIn();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->GetPlayerData().isVideoEncoderActive);
    auto* rig = Engine::FindObjectOfType<RecordScreen::RecordScreenVideo>();
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(rig->jsonSaver()->HasCatalogue()) << "the catalogue is read at sign-in";

    // Real money to enter with: the back end's welcome code.
    run.RunFor(2);
    std::optional<bool> redeemed;
    data->RedeemBonusCashCode("WELCOME5", [&](bool ok, const auto&, const std::string&) { redeemed = ok; });
    ASSERT_TRUE(StepUntil([&] { return redeemed.has_value(); }));
    ASSERT_TRUE(*redeemed);

    int ready = 0;
    bool matched = false;
    auto readyId = ZuvEvents::OnMatchReady.Add([&](bool ok) {
        ++ready;
        matched = ok;
    });
    data->gameMode = DataManager::GameMode::REAL;
    EventsManager::StartMatching("real-1");
    ASSERT_TRUE(StepUntil([&] { return ready == 1; }));
    ZuvEvents::OnMatchReady.Remove(readyId);
    if (!matched)
        for (const auto& [type, line] : run.logs())
            if (type != Engine::LogType::Log) ADD_FAILURE() << line;
    ASSERT_TRUE(matched && data->GetMatchData());
    const std::string matchId = data->GetMatchData()->id;
    const std::string address = rig->dealer()->GetMatchURL(data->GetPlayerData().playerId, matchId,
                                                           ZUVManager::Instance()->Settings()->Value.GameID);
    ASSERT_FALSE(address.empty());

    // The game ends its recorded part; the server settles the match and the result screen opens
    // while the video is still being assembled, its replay button asking until it is there.
    ZuvEvents::BeginRecordVideo();
    run.RunFor(3, 0.05);
    int handed = 0;
    data->SetMatchEndCallback([&](const MatchEndData*) { ++handed; });
    data->LocalGameEnds(50);
    data->ChangeStateFromMatchToApi();
    ASSERT_TRUE(StepUntil([&] { return handed == 1; }));
    data->SetMatchEndCallback(nullptr);
    const MatchEndData* end = data->GetLastMatchEndData();
    ASSERT_TRUE(end && !end->players.empty());
    EXPECT_EQ(end->players[0].video, address) << "the match record names the video where the rig puts it";
    EXPECT_EQ(end->bet.type, "R");

    Views()->OpenView(ViewTypes::MATCH_RESULT, true, true);
    auto* result = dynamic_cast<ResultsView*>(Views()->Current());
    ASSERT_NE(result, nullptr);
    result->Populate({*end, false});
    ButtonsPanelRV* buttons = nullptr;
    ReplayButton* replay = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        buttons = result->buttonsPanelRV.Get();
        replay = buttons ? buttons->replayButton.Get() : nullptr;
        return replay && replay->gameObject()->activeSelf() && replay->Polling();
    })) << "a real-money match in the platform's currency offers its replay";
    Engine::Button* replayClick = replay->m_button.Get();
    ASSERT_NE(replayClick, nullptr);
    EXPECT_FALSE(replayClick->interactable());

    std::optional<bool> enabledAtNotice;
    auto sentId = EventsManager::OnVideoSent.Add([&](const std::string& sent) {
        if (sent == matchId) enabledAtNotice = replayClick->interactable();
    });
    ZuvEvents::EndRecordVideo();
    ASSERT_TRUE(StepUntil([&] { return enabledAtNotice.has_value(); }));
    EventsManager::OnVideoSent.Remove(sentId);
    EXPECT_TRUE(*enabledAtNotice) << "the upload notice wakes the button";
    EXPECT_TRUE(rig->jsonSaver()->CurrentGame()->pending.empty());
    EXPECT_TRUE(rig->jsonSaver()->CurrentGame()->lost.empty());

    // The button opens the two-video view, which fetches the stored video and plays it.
    replayClick->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return dynamic_cast<ReplayLandscapeView*>(Views()->Current()) != nullptr; }));
    auto* view = dynamic_cast<ReplayLandscapeView*>(Views()->Current());
    Engine::VideoPlayer* video = ReplayVideo::PlayerOn(view->videoPlayerGO);
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(StepUntil([&] { return video->isPlaying(); }));
    EXPECT_GT(video->frameCount(), 10) << "about 3 s at 7 frames a second";
}

}  // namespace
