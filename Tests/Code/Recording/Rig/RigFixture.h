/*
 * Gives the recording tests a running manager, a signed-in player on match match-1 and a rig
 * driven by hand, with storage, network and time replaced by controllable values. SetUp prepares
 * the manager and its data, but the rig exists only after BuildRig, which steps the frames,
 * installs the fake storage put and then fires the sign-in event. Tests reach the stages through
 * the rig's accessors, make recordings with NewMovie and read results from `puts`, the catalogue
 * file and the crash reporter's list. Device, network, clock and data folder are process-wide
 * settings, so TearDown puts back the ones that would reach the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/Recording/Rig/Assembler.h"
#include "Code/Recording/Rig/JsonSaver.h"
#include "Code/Recording/Rig/Movie.h"
#include "Code/Recording/Rig/Queue.h"
#include "Code/Recording/Rig/RecordScreenVideo.h"
#include "Code/Recording/Rig/Recorder.h"
#include "Code/Recording/Rig/Uploader.h"
#include "Code/Recording/Rig/ZuvDealer.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerEndpoints.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/CrashReporter.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"

namespace VEDErire::RecordScreen::Testing {

// Ends with a slash, so the tests append "games/..." straight to it.
inline constexpr const char* BUCKET = "https://s3.test/bucket/";
// The address tests expect only player-1 in a video's address: the ten leading digits are dropped.
inline constexpr const char* PLAYER = "0123456789player-1";
inline constexpr const char* GAME = "game-1";
// Frames to step while a background job (an assembly, a frame write) runs: it takes real time,
// which a loaded machine stretches over many quick frames.
inline constexpr int JOB_FRAMES = 2'000'000;

// A manager with a signed-in player, the rig built by RecordScreenVideo, and a clock for the
// catalogue's times. Storage puts go to `puts` and answer `putReply`.
class RigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DataFolder::SetPath(scratch.Path().string());
        Engine::Preferences::Reload();
        Engine::Device::ResetIdentifierForTests();
        Engine::CrashReporter::Reset();
        Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The source reads the member at each call, so AdvanceHours takes effect at once. It
        // captures this fixture, which is why TearDown must clear it before the fixture is gone.
        Engine::DateTime::SetUtcNowSource([this] { return nowMicroseconds; });
        auto settings = std::make_shared<SO_VedErireSettings>();
        settings->Value.GameID = GAME;
        settings->Value.Environment = ENVIRONMENT::SAND_BOX;
        manager = Engine::Instantiate(MakeZUVManagerTemplate())->GetComponent<ZUVManager>();
        manager->SetSettings(settings);
        manager->Init();
        data = manager->GetDataManager();
        // Only the SAND_BOX endpoints are filled in, matching the environment chosen in the
        // settings above. Changing one without the other leaves the rig without these test
        // addresses.
        ServerEndpoints endpoints;
        endpoints.SAND_BOX.apiHost = "https://api.test";
        endpoints.SAND_BOX.bucketUrl = BUCKET;
        data->ServerManager()->SetEndpoints(endpoints);
        SetPlayer(PLAYER, true);
        data->gameMode = DataManager::GameMode::REAL;
        SetMatch("match-1");
    }
    void TearDown() override {
        // The rig goes first, while the folder, clock and network it was built with are still in
        // place. The pointer is null in tests that never call BuildRig.
        if (rigObject) Engine::DestroyImmediate(rigObject);
        Engine::Reachability::SetForTests(std::nullopt);
        Engine::DateTime::SetUtcNowSource({});
        Engine::CrashReporter::Reset();
        Engine::DataFolder::SetPath("");
    }

    void SetPlayer(const std::string& id, bool recorderOn, const std::string& nickname = "Nick",
                   const std::string& email = "nick@example.com") {
        PlayerData pd;
        pd.playerId = id;
        pd.nickname = nickname;
        pd.email = email;
        pd.isVideoEncoderActive = recorderOn;
        data->SetPlayerData(pd, false);
    }
    void SetMatch(const std::string& id) {
        MatchBeginData match;
        match.id = id;
        data->SetMatchData(&match, false);
    }

    // Builds the rig and lets every stage start; with signIn, the player signs in.
    void BuildRig(bool signIn = true) {
        rigObject = Engine::GameObject::Create("Rig");
        rig = rigObject->AddComponent<RecordScreenVideo>();
        run.Steps(2);
        // Installed before the sign-in, so that uploads started by it already reach FakePut.
        dealer()->SetStoragePut(
            [this](std::string url, ZuvDealer::Bytes bytes, ZuvDealer::ResultCallback result) {
                return FakePut(std::move(url), std::move(bytes), std::move(result));
            });
        if (signIn) SignIn();
    }
    void SignIn() { EventsManager::OnUserLogged.Invoke(); }

    // The parameters are taken by value because the coroutine outlives the call that starts it:
    // references could dangle after the wait. The put is recorded before the wait and `putReply`
    // is read after it, so a test can still change the answer in between.
    Engine::Routine FakePut(std::string url, ZuvDealer::Bytes bytes, ZuvDealer::ResultCallback result) {
        puts.push_back({url, bytes.size()});
        co_await Engine::NextFrame{};
        result(putReply);
    }

    // These four go through `rig`, which is null until BuildRig has run.
    ZuvDealer* dealer() const { return rig->dealer(); }
    JsonSaver* saver() const { return rig->jsonSaver(); }
    Queue* queue() const { return rig->queue(); }
    Recorder* recorder() const { return rig->recorder(); }

    // A recording created as the capture stage does, with `frames` frame files of w x h.
    Movie* NewMovie(const std::string& matchId, int frames = 0) {
        SetMatch(matchId);
        // The movie must exist before its files are written, since the frame size comes from its
        // info. All files are on disk before the first AddFrame.
        Movie* movie = recorder()->CreateNewMovie(matchId);
        for (int i = 0; i < frames; ++i)
            WriteFrame(matchId, i, movie->GetInfo()->width, movie->GetInfo()->height);
        for (int i = 0; i < frames; ++i) movie->AddFrame(Movie::FramePath(matchId, i));
        return movie;
    }
    static void WriteFrame(const std::string& matchId, int index, int width, int height) {
        std::ofstream out(Movie::FramePath(matchId, index), std::ios::binary);
        // Four bytes per pixel: a 240 x 428 frame takes 410,880 bytes.
        std::string pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, '\0');
        // The four bytes of a pixel share one value, and each frame is shifted by 16 from the one
        // before, so neighbouring frames differ. Pixel 0 holds 0 in frame 0 and 16 in frame 1;
        // pixel 235 of frame 1 wraps to 0.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<char>((i / 4 + index * 16) % 251);
        out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    }
    std::string CatalogueText() const {
        // A file that can't be read gives an empty text, so a search in it simply finds nothing.
        return Engine::DataFolder::ReadText(JsonSaver::InfoPath()).value_or("");
    }
    // The space after the code keeps 12 from also matching 123. Each exception counts once,
    // however often it holds the code.
    int ExceptionsWith(const std::string& code) const {
        int n = 0;
        for (const std::string& e : Engine::CrashReporter::exceptions())
            if (e.find("Error Code:" + code + " ") != std::string::npos) ++n;
        return n;
    }
    // Fractions work: 1.5 hours adds 5,400,000,000 microseconds, more than 32 bits hold. From the
    // starting time, 14 hours reach the new year.
    void AdvanceHours(double hours) { nowMicroseconds += static_cast<int64_t>(hours * 3600.0 * 1e6); }

    // Only the size of the sent bytes is kept, not their content.
    struct Put {
        std::string url;
        std::size_t bytes;
    };

    Engine::Testing::ScratchFolder scratch;
    Tests::FrameRunner run;
    ZUVManager* manager = nullptr;
    DataManager* data = nullptr;
    Engine::GameObject* rigObject = nullptr;
    RecordScreenVideo* rig = nullptr;
    std::vector<Put> puts;
    std::string putReply = "ok";
    // 2026-12-31 10:00 UTC.
    int64_t nowMicroseconds = 1798711200LL * 1000000LL;
};

}  // namespace VEDErire::RecordScreen::Testing
