/*
 * Brings up a running test lobby for the play-cell tests, with builders for matches, events and
 * cells. SetUp registers a scene whose loader builds the UI, loads it, launches the UI and then
 * keeps pointers into it for the tests. Time rests on nowMicros: the wall clock reads it, At()
 * dates data from it and Advance() moves it along with the frames. Data is dated from the moment
 * it is built, so it matters whether a test builds it before or after advancing. TearDown undoes
 * the process-wide settings.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Lobby/Play/MatchPrizesPopup.h"
#include "Code/Lobby/Play/PlayCellItem.h"
#include "Code/Lobby/Play/PlaySection.h"
#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Native/Reachability.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollRect.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// A match whose Play only counts.
class CountingMatch : public VEDErire::MatchMode {
public:
    using MatchMode::MatchMode;
    // The base Play is not called, so a test sees that the tap reached the mode and nothing else
    // starts.
    void Play() override { ++plays; }
    int plays = 0;
};

// An event or tournament whose Play only counts.
class CountingEvent : public VEDErire::TournamentMode {
public:
    using TournamentMode::TournamentMode;
    void Play() override { ++plays; }
    int plays = 0;
};

// The test lobby with the play cell's looks on its root, the real "Match Prizes", a text table in
// which every key the cell asks for reads as itself, a wall clock the test moves, and a scroll
// list to put cells and sections in.
class PlayCellFixture : public LobbyTestBase {
protected:
    static constexpr const char* SCENE = "zUvUI";
    // 2026-06-01T12:00:00Z.
    static constexpr int64_t START_SECONDS = 1780315200;

    void SetUp() override {
        LobbyTestBase::SetUp();
        // The source captures this fixture, so TearDown has to clear it before the object dies. It
        // is set ahead of the scene load so that code run while loading already reads the test's
        // time.
        Engine::DateTime::SetUtcNowSource([this] { return nowMicros; });
        UseKeysAsTexts(
            manager->GetLocalizationManager(),
            {"#TOURNAMENT_STARTS_ON", "#TOURNAMENT_ENDS_ON", "#DAYS_WORD", "#REWARD", "#PLAY", "#WATCH",
             "#LIMIT_MATCHES_BY_VIDEOS", "#LIMIT_ATTEMPTS_EVENT", "#FREE", "#TOURNAMENT_FINISHED",
             "#WAITING_MATCHES_TITLE", "#WAITING_COMPLETED_MATCHES", "#ACCEPT", "#PARTICIPATE_TOURNAMENT",
             "#PLAY_ITEM_ENTRY", "#EVENTS", "#TOURNAMENTS", "#VS_ALL"});
        // The builders below fill their texts under the key "en", so the player's language has to
        // match.
        Data()->GetPlayerData().language = "en";
        LobbyScreens screens;
        screens.popups = {VEDErire::PopupTypes::ALERT};
        std::shared_ptr<ScreenJournal> journal = lobby.journal();
        Engine::SceneManager::Register(SCENE, [screens, journal](Engine::Scene&) {
            VEDErire::UIManager* built = TestLobby::Build(screens, journal);
            built->gameObject()->AddComponent<VEDErire::AppCommonConfig>();
            built->gameObject()->AddComponent<VEDErire::AppTextStyles>();
            built->popupsDatabase->PopupIds.emplace_back(VEDErire::PopupTypes::MATCH_PRIZES,
                                                         VEDErire::MatchPrizesPopup::MakeTemplate());
        });
        auto op = Engine::SceneManager::LoadSceneAsync(SCENE, Engine::LoadSceneMode::Additive);
        // A load that gave no operation leaves the condition false, so it ends as a failed
        // assertion and not as a null dereference.
        ASSERT_TRUE(run.StepUntil([&] { return op && op->isDone(); }, 10));
        manager->SetUI();
        manager->LaunchUI();
        ui = manager->GetUIManager();
        ASSERT_NE(ui, nullptr);
        pops = ui->popsManager();
        canvas = driver.CreateCanvas("Cells");
        BuildList(1200);
    }
    void TearDown() override {
        // Some tests force a reachability state; without this reset the next test would start with
        // it.
        Engine::Reachability::SetForTests(std::nullopt);
        Engine::DateTime::SetUtcNowSource({});
        Engine::SceneManager::Unregister(SCENE);
        LobbyTestBase::TearDown();
    }

    // Moves the wall clock and the frame clock together, a frame at a time.
    void Advance(double seconds, double frame = 0.25) {
        // Steps are whole frames, so the time is rounded up: 1 second is 4 frames of 0.25, and 0.3
        // seconds would move 0.5. The small tolerance absorbs rounding in the sum: ten additions
        // of 0.1 come out just below 1 and would otherwise cost an eleventh frame.
        for (double done = 0; done < seconds - 1e-9; done += frame) {
            nowMicros += static_cast<int64_t>(frame * 1'000'000);
            run.Step(frame);
        }
    }
    // A date text seconds away from now.
    std::string At(double seconds) const {
        // Microseconds are cut to milliseconds before the offset is added. A negative offset gives
        // a past date: At(-60) is a minute ago.
        return Engine::DateTime::FromUnixMilliseconds(nowMicros / 1000 + static_cast<int64_t>(seconds * 1000))
            .ToRoundTrip();
    }

    // A scroll list with a viewport of that height and an empty content anchored at its top.
    void BuildList(float viewportHeight) {
        Engine::GameObject* list =
            UiDriver::CreateElement("List", canvas->transform(), {1000, viewportHeight});
        scroll = list->AddComponent<Engine::ScrollRect>();
        Engine::GameObject* viewport =
            UiDriver::CreateElement("Viewport", list->transform(), {1000, viewportHeight});
        Engine::GameObject* content = UiDriver::CreateElement("Content", viewport->transform(), {1000, 0});
        Engine::RectTransform* rect = UiDriver::Rect(content);
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetAnchoredPosition({0, 0});
        scroll->SetViewport(UiDriver::Rect(viewport));
        scroll->SetContent(rect);
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
    }

    static std::shared_ptr<VEDErire::MatchModeData> MatchData(float fee = 5, const char* currency = "EUR") {
        auto data = std::make_shared<VEDErire::MatchModeData>();
        data->id = "bet-5";
        data->title = {{"en", "Quick duel"}};
        data->fee = VEDErire::Fee("", fee, currency);
        data->pot.leftPanelPrize = VEDErire::AmountType(9, currency);
        data->multiplayer = 2;
        data->background = "Madrid";
        data->boxColor = "green";
        return data;
    }
    // The default argument is evaluated at each call, so two Match() calls do not share data that
    // a test may change.
    static std::shared_ptr<CountingMatch> Match(std::shared_ptr<VEDErire::MatchModeData> data = MatchData()) {
        return std::make_shared<CountingMatch>(std::move(data), VEDErire::PlaySectionType::AllCompetitions);
    }
    // Negative offsets describe an event already begun or ended; the fee of 0 is what the
    // free-event test relies on.
    std::shared_ptr<VEDErire::TournamentModeData> EventData(double startsIn, double endsIn,
                                                            const char* type = "event") const {
        auto data = std::make_shared<VEDErire::TournamentModeData>();
        data->id = "ev-1";
        data->type = type;
        data->title = {{"en", "Summer cup"}};
        data->subtitle = {{"en", "Weekly"}};
        data->fee = VEDErire::Fee("R", 0, "EUR");
        data->pot.amount = 100;
        data->pot.currency = "EUR";
        data->start = At(startsIn);
        data->end = At(endsIn);
        return data;
    }
    std::shared_ptr<CountingEvent> Event(double startsIn, double endsIn, const char* type = "event") const {
        return std::make_shared<CountingEvent>(EventData(startsIn, endsIn, type));
    }

    // The cell hangs under the canvas, not in the scroll list. No frame has run when it comes
    // back, so tests step first where they read what a frame update writes.
    VEDErire::PlayCellItem* Cell(std::shared_ptr<VEDErire::PlayBaseMode> mode) {
        Engine::GameObject* made =
            Engine::Instantiate(VEDErire::PlayCellItem::PlaceholderTemplate(), canvas->transform());
        auto* cell = made->GetComponent<VEDErire::PlayCellItem>();
        cell->SetPlayMode(std::move(mode));
        return cell;
    }

    int64_t nowMicros = START_SECONDS * 1'000'000;
    UiDriver driver{run};
    Engine::Canvas* canvas = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    VEDErire::PopsManager* pops = nullptr;
};

}  // namespace Tests
