/*
 * Builds the signed-in lobby that the battle-cup tests run in, with a loopback server behind it.
 * SetUp brings up the platform, the user, the lobby scene and the texts in that order. A test then
 * opens a page, plays the server's part through Send or routed answers, and reads the outcome from
 * CurrentPopup, Shown and QueriesTo. Send writes to the socket that OpenChannel stored, so the
 * channel has to be opened first. The listener pointer starts empty and is filled by the test that
 * needs one.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Lobby/BattleCups/BattleCupsListener.h"
#include "Code/Lobby/BattleCups/BattleCupsPanels.h"
#include "Code/Lobby/BattleCups/BattleCupsPopup.h"
#include "Code/Server/Sockets/SocketManager.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Support/SettingsOverride.h"

namespace Tests {

// The platform on the loopback back end, its push channel open, and a test lobby whose
// "Battle Cups" is the real popup; a battle-cups listener made as the lobby makes it.
class BattleCupsLobby : public PlatformOnLoopback {
protected:
    using BattleCupsPopup = VEDErire::BattleCupsPopup;
    using PopupTypes = VEDErire::PopupTypes;
    using ViewTypes = VEDErire::ViewTypes;

    void SetUp() override {
        PointPushChannelAtBackEnd();
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDCUPS", "cups-secret", "cups-token");
        LobbyScreens screens;
        screens.views = {ViewTypes::MATCH_RESULT, ViewTypes::PROFILE};
        screens.popups = {PopupTypes::BATTLE_CUPS, PopupTypes::RATING_APP};
        screens.realPopups = {{PopupTypes::BATTLE_CUPS, BattleCupsPopup::MakeTemplate()}};
        lobby = lobbyScene.Enter(manager, screens);
        run.Steps(2);
        // A failed ASSERT leaves SetUp here, so the next line never calls through a null manager.
        ASSERT_NE(ui(), nullptr);
        ASSERT_TRUE(ui()->AllDeployed());
        UseTexts({});
    }
    // The listener is built on a pointer to the push channel, so it goes while the platform is
    // still up. Left to the member's own destructor, it would go only after the base TearDown.
    void TearDown() override {
        listener.reset();
        PlatformOnLoopback::TearDown();
    }

    VEDErire::UIManager* ui() const { return lobby.Get(); }
    VEDErire::PopsManager* pops() const { return ui()->popsManager(); }
    VEDErire::ViewsManager* views() const { return ui()->viewManager(); }
    BattleCupsPopup* Popup() const {
        return dynamic_cast<BattleCupsPopup*>(pops()->GetPopup(PopupTypes::BATTLE_CUPS));
    }
    // Empty both when there is no current popup and when the current one is inactive in the
    // hierarchy, so comparing with "" means nothing is on show.
    std::string CurrentPopup() const {
        VEDErire::PopUp* current = pops()->Current();
        return current && current->gameObject()->activeInHierarchy() ? current->Type : std::string();
    }
    // Takes a game object or a component; a null pointer fails both casts and reads as not shown.
    static bool Shown(const Engine::Object* object) {
        if (const auto* go = dynamic_cast<const Engine::GameObject*>(object)) return go->activeInHierarchy();
        const auto* c = dynamic_cast<const Engine::Component*>(object);
        return c && c->gameObject()->activeInHierarchy();
    }

    // Each key reads as itself, except the texts given.
    void UseTexts(std::vector<std::pair<std::string, std::string>> texts) {
        auto table = std::make_shared<VEDErire::TextsLocalization>();
        std::vector<std::vector<std::string>> rows;
        for (const char* key : {"#TIME_LEFT", "#TIME_ENDED", "#CURRENT_RANK", "#CONGRATS", "#PRIZE_POOL"})
            rows.push_back({key, key, key, key});
        // These rows come after the defaults, so a key such as #TIME_ENDED appears twice; the
        // tests rely on the later row being the one read.
        for (auto& [key, text] : texts) rows.push_back({key, text, text, text});
        table->ImportFromTSV({"KEY", "es", "en", "fr"}, rows);
        // The whole table is replaced, so texts from an earlier call do not carry over.
        manager->GetLocalizationManager()->Localization = table;
    }

    void OpenChannel() { socket = OpenPushChannel(); }
    void Send(const std::string& frame) { PushFrame(socket, frame); }
    void OpenPage(const char* view) {
        views()->OpenView(view, true, false);
        run.Steps(2);
    }
    // The query of each request to the path, in order.
    std::vector<std::string> QueriesTo(const std::string& path) {
        std::vector<std::string> out;
        for (const LoopbackRequest& r : RequestsTo(path)) out.push_back(r.query);
        return out;
    }

    // A cup record as the server writes it.
    static std::string Cup(bool running, double timeLeft, int rank = 4) {
        // Time left is in milliseconds: 90000 is a minute and a half. The running flag changes
        // hasBattleCupActive and nothing else, and rank changes only the current player's. The
        // four listed players are fixed, with 40, 30, 20 and 10 cups and a last prize of zero, and
        // tests check rows against those numbers.
        return std::string(R"({"id":"c1","prizePool":{"amount":500,"currencyId":"GG"},"timeLeft":)") +
               std::to_string(timeLeft) + R"(,"showBattleCupButton":true,"hasBattleCupActive":)" +
               (running ? "true" : "false") + R"(,"currentPlayer":{"rank":)" + std::to_string(rank) +
               R"(,"nickname":"Me","cups":9},"players":[)"
               R"({"rank":1,"nickname":"Ana","cups":40,"prizes":[{"amount":200,"currencyId":"GG"}]},)"
               R"({"rank":2,"nickname":"Bo","cups":30,"prizes":[{"amount":100,"currencyId":"GG"}]},)"
               R"({"rank":3,"nickname":"Cy","cups":20,"prizes":[{"amount":50,"currencyId":"GG"}]},)"
               R"({"rank":4,"nickname":"Di","cups":10,"prizes":[{"amount":0,"currencyId":"GG"}]}]})";
    }

    TestLobby lobbyScene{run};
    Engine::Ref<VEDErire::UIManager> lobby;
    std::unique_ptr<VEDErire::BattleCupsListener> listener;
    int socket = 0;
};

}  // namespace Tests
