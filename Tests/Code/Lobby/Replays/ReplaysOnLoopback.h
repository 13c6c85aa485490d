/*
 * Sets up a signed-in player in a portrait lobby with real replay views and a loopback back end,
 * and gives replay tests the tools to drive them. A test puts a clip into storage with Store,
 * opens a view with Open on the address from VideoAddress, and steps frames with StepTimedUntil
 * until the view reacts. Store and VideoAddress build their paths from the same short name, so the
 * two sides meet without a test spelling out either. SetUp leaves "Previous" as the current
 * screen, which is where the back tests expect to land.
 */
#pragma once

#include <algorithm>
#include <any>
#include <cstdio>
#include <memory>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Lobby/Replays/ReplayLandscapeView.h"
#include "Code/Lobby/Replays/SimpleReplayViews.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Video/CanvasResolutionChanger.h"
#include "Engine/Core/Screen.h"
#include "Engine/Device/Device.h"
#include "Engine/Media/VideoEncoder.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/FakeShareSheet.h"

namespace Tests {

// The signed-in player "me" (Mia) in a test lobby whose four replay views are the real ones,
// with the resolution changer on the UI root as the lobby scene has it; the back end's storage
// serves the recordings a test puts there.
class ReplaysOnLoopback : public PlatformOnLoopback {
protected:
    // Path prefix of the routes that Store registers: "m1" is served at /cdn/games/m1.mp4, with
    // single slashes, unlike the address the views are given.
    static constexpr const char* STORAGE = "/cdn/games/";

    void SetUp() override {
        PlatformOnLoopback::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
        VEDErire::LocalizationManager* texts = manager->GetLocalizationManager();
        // With keys as texts, a test compares a label with its key, such as "#WINNER", and does
        // not depend on any translation.
        UseKeysAsTexts(texts, {"#POP_WATCH_VIDEO_NOT_READY", "#WINNER", "#POP_GAME_RESULT_SHARE_BUTTON_TEXT",
                               "#NEXT", "#REPLAY_VIEWS_TITLE", "#SHARE_RESULTS"});
        LobbyScreens screens;
        screens.views = {"Previous"};
        screens.realViews = {
            {VEDErire::ViewTypes::REPLAY_LANDSCAPE, VEDErire::ReplayLandscapeView::PlaceholderTemplate()},
            {VEDErire::ViewTypes::REPLAY_PORTRAIT, VEDErire::ReplayPortraitView::PlaceholderTemplate()},
            {VEDErire::ViewTypes::SIMPLE_REPLAY_LANDSCAPE, VEDErire::SimpleReplayLandscapeView::PlaceholderTemplate()},
            {VEDErire::ViewTypes::SIMPLE_REPLAY_PORTRAIT, VEDErire::SimpleReplayPortraitView::PlaceholderTemplate()}};
        screens.adjust = [](VEDErire::UIManager& ui) { ui.gameObject()->AddComponent<VEDErire::CanvasResolutionChanger>(); };
        lobbyScene.Enter(manager, screens);
        ui = manager->GetUIManager();
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs with a null views pointer.
        ASSERT_NE(ui, nullptr);
        views = ui->viewManager();
        data->SetLocalPlayerId("me", false);
        VEDErire::PlayerData& own = data->GetPlayerData();
        // The same id that Someone checks for, so a player made with "me" and the signed-in one
        // agree in id and country.
        own.playerId = "me";
        own.nickname = "Mia";
        own.country = "es_ES";
        VEDErire::CheckNetwork(manager, [](int) {});
        views->OpenView("Previous", true, true);
        // Entering the lobby and checking the network may have left requests behind; from here on
        // the log holds what the test itself causes.
        backEnd.ClearRequests();
    }
    // The platform override outlives the fixture object, so it is cleared here; otherwise a test
    // run as a phone would pass its platform on to the next one.
    void TearDown() override {
        Engine::Device::SetPlatformForTests(std::nullopt);
        PlatformOnLoopback::TearDown();
    }

    // Reads in binary so that no byte is translated. A clip that can't be opened gives an empty
    // string, not an error.
    static std::string ClipBytes() {
        std::ifstream in(std::string(ZUV_TEST_CLIPS) + "/colours.mp4", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A recording made here: `seconds` long at `frameRate`, each second a shade lighter.
    static std::string MadeClip(double seconds, double frameRate, int width = 64, int height = 48) {
        std::string error;
        std::unique_ptr<Engine::VideoEncoder> encoder =
            Engine::VideoEncoder::Create({width, height, frameRate}, error);
        if (!encoder) return {};
        Engine::FixedIntervalClock clock(frameRate);
        // A fraction of a frame is dropped: 0.99 s at 10 frames a second gives 9 frames.
        const int frames = static_cast<int>(seconds * frameRate);
        // Four bytes a pixel, all 255 at first. The loop below rewrites the three colour bytes and
        // leaves the fourth, alpha, opaque.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 255);
        for (int i = 0; i < frames; ++i) {
            // Runs evenly from black to white: 5 frames get 0, 63, 127, 191 and 255. The max keeps
            // a single-frame clip from dividing by zero.
            const auto shade = static_cast<std::uint8_t>(i * 255 / std::max(frames - 1, 1));
            for (std::size_t p = 0; p < rgba.size(); p += 4) rgba[p] = rgba[p + 1] = rgba[p + 2] = shade;
            if (!encoder->AddFrame(rgba, clock.Next())) return {};
        }
        // The encoder hands back a path, so the clip is read into memory and its file removed; the
        // caller owns just the bytes.
        const std::string path = encoder->Finish();
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::remove(path.c_str());
        return bytes;
    }
    // The storage address of a recording (with the doubled slash the server's addresses carry).
    std::string VideoAddress(const std::string& name) const {
        return backEnd.BaseUrl() + "cdn//games/" + name + ".mp4";
    }
    std::string StoredAddress(const std::string& name) const {
        return VEDErire::ReplayVideo::CorrectedAddress(VideoAddress(name));
    }
    // Puts a recording into the storage: its existence check and its download answer.
    void Store(const std::string& name, std::string bytes = ClipBytes()) {
        const std::string path = std::string(STORAGE) + name + ".mp4";
        backEnd.ServeFile(path, std::move(bytes), "video/mp4");
        // The existence check is a HEAD request with its own route and an empty body. A name that
        // was not stored has neither route, which is how a test gets a missing recording.
        backEnd.Route("HEAD", path, [](const LoopbackRequest&) { return LoopbackReply{200, {}, ""}; });
    }
    static VEDErire::Player Someone(const std::string& id, const std::string& nickname, float score,
                                    const std::string& video) {
        VEDErire::Player p;
        p.id = id;
        p.nickname = nickname;
        p.score = score;
        p.video = video;
        p.country = id == "me" ? "es_ES" : "fr_FR";
        return p;
    }

    template <class V>
    V* Open(const char* type, const std::vector<std::any>& args) {
        // The view must be current before it can be filled. If another type is current, the cast
        // gives null, Populate is skipped and the caller receives null.
        views->OpenView(type, true, true);
        auto* view = dynamic_cast<V*>(views->Current());
        if (view) view->Populate(args);
        return view;
    }
    bool StepTimedUntil(const std::function<bool()>& condition) {
        // The 20 seconds are the limit for the wait. The result tells whether the condition was
        // met, so callers assert on it.
        return StepUntilIo(run, condition, std::chrono::seconds(20), FrameRunner::FRAME);
    }
    // A null object counts as not shown. This reads the object's own flag and does not look at its
    // parents.
    static bool Shown(Engine::GameObject* object) { return object && object->activeSelf(); }
    template <class C>
    static bool Shown(const Engine::Ref<C>& component) {
        return component && component->gameObject()->activeSelf();
    }
    // Chosen over the template for a reference to a game object, which has to be tested itself and
    // not through a component's gameObject().
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return Shown(object.Get()); }

    TestLobby lobbyScene{run};
    FakeShareSheet shareSheet;
    VEDErire::UIManager* ui = nullptr;
    VEDErire::ViewsManager* views = nullptr;
};

}  // namespace Tests
