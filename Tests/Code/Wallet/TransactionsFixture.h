/*
 * Puts the two history screens on a signed-in loopback back end and gives tests the means to feed,
 * open and inspect them. SetUp keeps a fixed order: sign in, route the player, load the key texts,
 * enter the lobby and last clear the request log, so that a test counts its own requests. A test
 * then routes a reply built from Movement and Feed, opens a screen through the views manager, and
 * reads its rows, popup or requests. The screen, scroller and popup pointers are borrowed from the
 * running platform and are not to be deleted.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/Wallet/RefundsView.h"
#include "Code/Wallet/TransactionsScrollItem.h"
#include "Code/Wallet/TransactionsView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

namespace Tests {

// The signed-in platform on the loopback back end with a test lobby whose "Transactions" and
// "Refunds" are the real screens and whose my-games page is the real tab; "Match result" and the
// account side menu are small test screens.
class HistoriesOnLoopback : public PlatformOnLoopback {
protected:
    static constexpr const char* KEY_ID = "AKIDHISTORIES";
    static constexpr const char* SECRET = "histories-secret";
    static constexpr const char* TOKEN = "histories-token";
    // The trailing slash belongs to the path. RequestsTo compares whole paths, so a request for
    // the real, fake or stars list does not count as one for this list.
    static constexpr const char* ALL_PATH = "/v1/player/transactions/";
    static constexpr const char* REAL_PATH = "/v1/player/transactions/real";
    static constexpr const char* FAKE_PATH = "/v1/player/transactions/fake";
    static constexpr const char* STARS_PATH = "/v1/player/transactions/stars";
    static constexpr const char* REFUNDS_PATH = "/v1/player/refunds";

    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs(KEY_ID, SECRET, TOKEN);
        // The expected signature uses the same three values as the sign-in above, so the two calls
        // have to change together.
        backEnd.ExpectSignature("/v1/*", {KEY_ID, SECRET, TOKEN});
        backEnd.RouteJson("GET", "/v1/player", 200, R"({"playerId":"me","nickname":"Mia"})");
        // Loaded before the screens are entered, so that labels can be compared with their keys.
        UseKeysAsTexts(manager->GetLocalizationManager(), KEYS);
        LobbyScreens screens;
        screens.views = {VEDErire::ViewTypes::MATCH_RESULT};
        screens.popups = {VEDErire::PopupTypes::ALERT, VEDErire::PopupTypes::CONFIRM};
        screens.sideMenus = {VEDErire::SideMenuManager::Type::ACCOUNT};
        screens.realViews = {
            {VEDErire::ViewTypes::TRANSACTIONS, VEDErire::TransactionsView::PlaceholderTemplate()},
            {VEDErire::ViewTypes::REFUNDS, VEDErire::RefundsView::PlaceholderTemplate()}};
        lobbyScene.Enter(manager, screens);
        ui = manager->GetUIManager();
        // A fatal failure in SetUp keeps the test body from running, and it also stops here before
        // ui is dereferenced below.
        ASSERT_NE(ui, nullptr);
        views = ui->viewManager();
        pops = ui->popsManager();
        // The result is ignored. The call stands before ClearRequests so that a request it has
        // already sent does not end up in a test's count.
        VEDErire::CheckNetwork(manager, [](int) {});
        backEnd.ClearRequests();
    }
    void TearDown() override { PlatformOnLoopback::TearDown(); }

    // A test that expects a label to read as its key relies on that key being listed here.
    static constexpr std::initializer_list<const char*> KEYS = {"#ERROR",
                                                                "#ERROR_GENERAL",
                                                                "#ACCEPT",
                                                                "#BALANCE",
                                                                "#DATE",
                                                                "#STARS",
                                                                "#POP_TRANSACTIONS_ALL_BUTTON_TEXT",
                                                                "#POP_TRANSACTIONS_REAL_MONEY_BUTTON_TEXT",
                                                                "#POP_TRANSACTIONS_GG_BUTTON_TEXT",
                                                                "#POP_TRANSACTIONS_NO_TRANSACTIONS_RIGHT_NOW",
                                                                "#POP_TRANSACTIONS_COPY_TOAST_MSG",
                                                                "#POP_GAME_RESULT_BOTTOM_INFO_MATCHID",
                                                                "#REFUNDS",
                                                                "#NOT_REFUNDS_ERROR",
                                                                "#REJECTED_MESSAGE",
                                                                "#REFUND_APPROVED",
                                                                "#REFUND_PENDING",
                                                                "#REFUND_REJECTED"};

    // A movement of the server's history.
    static std::string Movement(const std::string& id, const std::string& type, double amount,
                                const std::string& extra = "") {
        // to_string writes six decimals, so 5 becomes 5.000000, still a valid JSON number. The
        // extra text goes in raw before the closing brace and must start with a comma, as in
        // ,"matchId":"match-41". It may repeat a key given earlier, as the popup test does with
        // name, and that test relies on the later value winning.
        return R"({"id":")" + id + R"(","name":"deposit","created":"2026-12-20T18:30:00","amount":)" +
               std::to_string(amount) + R"(,"type":")" + type + R"(","balance":10,"currency":"EUR")" + extra +
               "}";
    }
    // Joins finished JSON objects with commas and derives the count from the vector, so no items
    // give {"items":[],"count":0}. The separator is chosen while list still holds only the earlier
    // items, which is why the first one gets none.
    static std::string Feed(const std::vector<std::string>& items) {
        std::string list;
        for (const std::string& item : items) list += (list.empty() ? "" : ",") + item;
        return R"({"items":[)" + list + R"(],"count":)" + std::to_string(items.size()) + "}";
    }

    // The cast gives null when another view is current after the call, so callers check the result
    // before using it.
    VEDErire::TransactionsView* OpenTransactions() {
        views->OpenView(VEDErire::ViewTypes::TRANSACTIONS, true, true);
        return dynamic_cast<VEDErire::TransactionsView*>(views->Current());
    }
    VEDErire::RefundsView* OpenRefunds() {
        views->OpenView(VEDErire::ViewTypes::REFUNDS, true, true);
        return dynamic_cast<VEDErire::RefundsView*>(views->Current());
    }
    // The rows in use, in display order, as T.
    template <class T>
    static std::vector<T*> Rows(VEDErire::InfiniteScroller* list) {
        // A null list gives an empty vector. Pooled rows that are inactive, or are not a T, are
        // left out, so the size is the number of T rows active in the hierarchy.
        std::vector<T*> rows;
        if (!list) return rows;
        for (VEDErire::ScrollableItem* row : list->Pool())
            if (auto* typed = dynamic_cast<T*>(row); typed && typed->gameObject()->activeInHierarchy())
                rows.push_back(typed);
        return rows;
    }
    std::size_t RequestsTo(const std::string& path) const {
        // Counts exact path matches since the log was last cleared, whatever the method of the
        // request.
        std::size_t n = 0;
        for (const LoopbackRequest& r : backEnd.Requests())
            if (r.path == path) ++n;
        return n;
    }
    std::string OpenPopupName() const {
        // Without an open popup the name is empty, so waiting for a popup type simply goes on
        // until one opens.
        VEDErire::PopUp* current = pops ? pops->Current() : nullptr;
        return current ? current->Type : std::string();
    }
    // The transport drops a repeat of a call within a second of the real clock, which the manual
    // clock drives: a test that asks for the same list again lets a second pass first.
    void PassRepeatWindow() { run.Steps(70); }
    // Invokes the click event directly instead of going through pointer input. An unset reference
    // makes the tap do nothing, so the assertions after it have to notice.
    static void Tap(const Engine::Ref<Engine::Button>& button) {
        if (Engine::Button* b = button.Get()) b->onClick.Invoke();
    }
    static std::string TextOf(const Engine::Ref<Engine::Text>& text) {
        return text ? text->text() : std::string();
    }

    // Base class members are initialised before this one, so the run already exists when the lobby
    // takes it.
    TestLobby lobbyScene{run};
    // These three stay null until SetUp has entered the lobby.
    VEDErire::UIManager* ui = nullptr;
    VEDErire::ViewsManager* views = nullptr;
    VEDErire::PopsManager* pops = nullptr;
};

}  // namespace Tests
