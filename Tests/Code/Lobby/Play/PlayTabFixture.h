/*
 * Brings up a lobby with a working play page for tests that need replies from a server. Set-up
 * signs in, routes the replies, registers a scene that builds the lobby, loads it, launches the UI
 * and then picks out the page and its managers. The routes and the swapped view templates have to
 * be in place before the launch. Afterwards a counter tied to the page's DataDrawn event tells a
 * test when the list has been drawn, and a journal shared with the scene records what the popups
 * did.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Matching/ResultsView.h"
#include "Code/Lobby/Play/GameSelectionView.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/Scene.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

namespace Tests {

// The signed-in platform on the loopback back end with a test lobby whose play page, "Match
// result" and "Select Game" are the real screens; "Battle Cups" and the dialogs are test popups.
class PlayTabOnLoopback : public PlatformOnLoopback {
protected:
    static constexpr const char* SCENE = "zUvUI";
    // The player id has to match the one set on the data manager in SetUp. The one bet is for two
    // players with an entry of 1 GG.
    static constexpr const char* PLAYER_REPLY =
        R"({"playerId":"me","multiPlayerBets":[)"
        R"({"id":"b-gg","multiPlayer":2,"boxColor":"blue","entry":{"amount":1,"currencyId":"GG"}}]})";
    static constexpr const char* TOURNAMENTS_REPLY =
        R"({"items":[{"id":"t-1","type":"tournament","pot":{"type":"R"}}]})";

    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDPLAYTAB", "tab-secret", "tab-token");
        // The replies are routed before the scene loads, so a request made during the launch
        // already finds its answer.
        backEnd.RouteJson("GET", "/v1/player", 200, PLAYER_REPLY);
        backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, TOURNAMENTS_REPLY);
        backEnd.RouteJson("GET", "/v1/battle-cups/results", 200, "{}");
        backEnd.RouteJson("GET", "/v1/battle-cups/earned-cups", 200, R"({"cups":0})");
        backEnd.RouteJson("GET", "/v1/battle-cups", 200, "{}");
        backEnd.RouteJson("GET", "/v1/games", 200, "[]");
        UseKeysAsTexts(manager->GetLocalizationManager(),
                       {"#PICK_A_GAME", "#CONGRATS_LEVELUP", "#POPUP_BONUS_OFFER_CLAIM", "#OPS", "#ACCEPT"});
        // A single-game build unless a test says otherwise.
        manager->Settings()->Value.IsMultiGames = false;
        data->SetLocalPlayerId("me", false);
        data->GetPlayerData().playerId = "me";
        LobbyScreens screens;
        screens.popups = {VEDErire::PopupTypes::ALERT, VEDErire::PopupTypes::CONFIRM,
                          VEDErire::PopupTypes::BATTLE_CUPS, VEDErire::PopupTypes::PROFILE_TUTORIAL};
        // The scene builder holds its own reference to the journal and a copy of the screens,
        // because it is a stored callback that runs after this block's locals may be gone.
        std::shared_ptr<ScreenJournal> shared = journal;
        Engine::SceneManager::Register(SCENE, [screens, shared](Engine::Scene&) {
            VEDErire::UIManager* built = TestLobby::Build(screens, shared);
            // The play page's entry is changed in place, while the two other screens are appended
            // as new entries. This happens while the scene is being built, ahead of the launch
            // that opens the views.
            for (VEDErire::ViewId& entry : built->viewsDatabase->ViewIds)
                if (entry.Name == VEDErire::ViewTypes::LAYOUT_PLAY)
                    entry.View = VEDErire::LayoutPlay::PlaceholderTemplate();
            built->viewsDatabase->ViewIds.emplace_back(VEDErire::ViewTypes::MATCH_RESULT,
                                                       VEDErire::ResultsView::PlaceholderTemplate());
            built->viewsDatabase->ViewIds.emplace_back(VEDErire::ViewTypes::SELECT_GAME,
                                                       VEDErire::SelectGameView::PlaceholderTemplate());
        });
        auto op = Engine::SceneManager::LoadSceneAsync(SCENE, Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(run.StepUntil([&] { return op && op->isDone(); }, 10));
        manager->SetUI();
        manager->LaunchUI();
        ui = manager->GetUIManager();
        ASSERT_NE(ui, nullptr);
        // Past the onboarding from here on (set before the launch, it would sign in again).
        data->GetLocalData()->SetTutorialStep(VEDErire::DataManager::TUTORIAL_DONE, false);
        views = ui->viewManager();
        pops = ui->popsManager();
        // The cast gives null if the page is not a LayoutPlay, so the check below also catches a
        // template swap that did not take.
        tab = dynamic_cast<VEDErire::LayoutPlay*>(views->GetView(VEDErire::ViewTypes::LAYOUT_PLAY));
        ASSERT_NE(tab, nullptr);
        drawnId = tab->DataDrawn.Add([this] { ++draws; });
    }
    void TearDown() override {
        // A failed assertion in SetUp still leads here, possibly with tab unset. The handler
        // captures this fixture, so it is removed before the rest is taken down.
        if (tab) tab->DataDrawn.Remove(drawnId);
        Engine::SceneManager::Unregister(SCENE);
        PlatformOnLoopback::TearDown();
    }

    // Opens the play page afresh (from another page), so that it reads the build and the stored
    // game again.
    void ReopenPlayTab() {
        views->Go(VEDErire::LayoutManager::LAYOUT_WALLET);
        views->Go(VEDErire::LayoutManager::LAYOUT_PLAY);
        run.Steps(2);
    }
    // Opens the play page and waits for its list.
    void OpenPlayTab() {
        // Counted before the page is reopened, so a draw that comes during the reopening also ends
        // the wait: with 3 draws so far, the fourth is enough.
        const int before = draws;
        ReopenPlayTab();
        run.RunFor(1.1);  // past the guard against a repeated call
        tab->ReloadView();
        // A failure here leaves only this helper, and the calling test runs on unless it checks
        // for fatal failures itself. The message gathers the state that tells a page not opened
        // from a reply that did not come.
        ASSERT_TRUE(StepUntil([&] { return draws > before; }))
            << "current " << views->CurrentType() << " active " << tab->gameObject()->activeInHierarchy()
            << " grid " << tab->ShowsGamesGrid() << " requests " << backEnd.RequestCount();
        run.Steps(2);
    }
    // Waits up to twenty seconds, passing the frame length for the steps, for conditions that need
    // the clock to move on as well as replies to arrive.
    bool StepTimedUntil(const std::function<bool()>& condition) {
        return StepUntilIo(run, condition, std::chrono::seconds(20), FrameRunner::FRAME);
    }
    // The popups opened since the journal was cleared, by name.
    std::vector<std::string> Opened() const { return journal->Of("Init"); }
    TestPopup* Popup(const char* name) const { return PopupNamed(ui, name); }

    // Made with the fixture, so it exists before SetUp hands it to the scene builder.
    std::shared_ptr<ScreenJournal> journal = std::make_shared<ScreenJournal>();
    // These pointers are null until SetUp has launched the UI, and they don't own what they point
    // to.
    VEDErire::UIManager* ui = nullptr;
    VEDErire::ViewsManager* views = nullptr;
    VEDErire::PopsManager* pops = nullptr;
    VEDErire::LayoutPlay* tab = nullptr;
    int draws = 0;
    Engine::Event<>::Id drawnId = 0;
};

}  // namespace Tests
