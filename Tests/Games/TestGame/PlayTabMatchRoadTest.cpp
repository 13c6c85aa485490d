// One match walked from the play tab and back on the loopback back end: sign-in, the tab drawn
// from both lists, Play on a bet cell, the matching countdown and versus, the test game, "Match
// result", its next action and the after-match sequence, and one reload of the play data.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvStates.h"
#include "Code/Lobby/Matching/MatchView.h"
#include "Code/Lobby/Matching/Results/ButtonsPanelRV.h"
#include "Code/Lobby/Matching/Results/MedalPanelRV.h"
#include "Code/Lobby/Matching/ResultsView.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Lobby/Play/PlayCellItem.h"
#include "Code/Lobby/Play/PlaySection.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Core/Loading.h"
#include "Code/UI/Core/PlaceholderView.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Games/TestGame/TestGame.h"

using namespace VEDErire;
using Tests::LoopbackRequest;
using Tests::TestGame;

namespace {

constexpr const char* KEY_ID = "ASIA-PLAYTAB-KEY";
constexpr const char* SECRET = "playtab-SECRET-key";
constexpr const char* TOKEN = "playtab-TOKEN-value";
constexpr const char* BET_ID = "bet-1";
constexpr const char* PLAYER_PATH = "/v1/player";
constexpr const char* TOURNAMENTS_PATH = "/v1/game/tourns/actives";
constexpr const char* BET_PATH = "/v1/player/matches/bet/bet-1";
constexpr const char* EVENT_PATH = "/v1/player/matches/m-1/event";
constexpr const char* BET =
    R"({"id":"bet-1","type":"F","multiPlayer":2,"boxColor":"blue","entry":{"amount":1,"currencyId":"GG"},)"
    R"("mainPrize":{"amount":1.8,"currencyId":"GG"},"title":[{"lang":"en","name":"Quick duel"}]})";
constexpr const char* TOURNAMENT =
    R"({"id":"cup-1","type":"tournament","title":[{"lang":"en","name":"Weekly cup"}],)"
    R"("date":"2024-06-01T08:00:00.000Z","start":"2024-06-01T08:00:00.000Z","end":"2999-01-01T00:00:00.000Z",)"
    R"("fee":{"type":"F","amount":2,"currency":"GG"},"pot":{"type":"F","amount":90,"currency":"GG"},)"
    R"("rewards":[{"type":"F","amount":50,"currency":"GG","position":1}],"code":"CUP1","maxPlayers":0})";
constexpr const char* MATCH_REPLY =
    R"({"id":"m-1","status":"M","gameId":"game-1","token":"tok-9","date":"2024-05-01T10:20:30.123Z",)"
    R"("players":[{"id":"player-7","nickname":"Nick"},{"id":"p-2","nickname":"Bob"}],"chl":false})";

// The player record of the test game ("game-1", the settings' game id) with its one bet.
std::string PlayerReply() {
    return std::string(R"({"playerId":"player-7","nickname":"Nick","fake":100,"gameId":"game-1",)") +
           R"("multiPlayerBets":[)" + BET + "]}";
}

// The verdict: the player won the duel.
std::string EndReply() {
    return std::string(R"({"id":"m-1","status":"E","result":"W","winner":"player-7","score":35,"bet":)") +
           BET +
           R"(,"players":[{"id":"player-7","nickname":"Nick","result":"W","score":35,"position":1},)"
           R"({"id":"p-2","nickname":"Bob","result":"L","score":20,"position":2}],)"
           R"("gameStats":{"nAllMatchesPlayed":4}})";
}

// The lobby scene with its shell, the five pages (the play page the real one), "Matching",
// "Match result" and the stock dialogs.
void BuildLobby(Engine::Scene&) {
    Engine::GameObject* root = Engine::GameObject::CreateUI("UIManager");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* ui = root->AddComponent<UIManager>();
    ui->canvas = canvas;
    ui->deployArea = ScreenRoots::Rect(ScreenRoots::CreateStretched("DeployArea", root->transform()));
    Engine::GameObject* pool = ScreenRoots::CreateStretched("PoolArea", root->transform());
    pool->SetActive(false);
    ui->poolDeployArea = ScreenRoots::Rect(pool);
    ui->loadingObj = Loading::CreateBlocker(root->transform())->gameObject();
    auto views = std::make_shared<ViewsDatabase>();
    views->ClassName = "ViewTypes";
    for (int i = 0; i < ViewsManager::PAGE_COUNT; ++i) {
        const std::string page = ViewsManager::GetLayoutType(i);
        views->ViewIds.emplace_back(page,
                                    page == ViewTypes::LAYOUT_PLAY
                                        ? LayoutPlay::PlaceholderTemplate()
                                        : PlaceholderView::MakeTemplate<PlaceholderView>(page + "View"));
    }
    views->ViewIds.emplace_back(ViewTypes::MATCHING, MatchView::PlaceholderTemplate());
    views->ViewIds.emplace_back(ViewTypes::MATCH_RESULT, ResultsView::PlaceholderTemplate());
    ui->viewsDatabase = views;
    auto layout = std::make_shared<LayoutDatabase>();
    layout->items = {LayoutBackground::PlaceholderTemplate(), LayoutTopBar::PlaceholderTemplate(),
                     LayoutNavigator::PlaceholderTemplate(), LayoutAnimator::PlaceholderTemplate()};
    ui->layoutDatabase = layout;
    ui->layoutDatabaseNoPayments = layout;
    auto popups = std::make_shared<PopupsDatabase>();
    popups->ClassName = "PopupTypes";
    popups->PopupIds.emplace_back(PopupTypes::ALERT, MakeAlertPopupTemplate());
    popups->PopupIds.emplace_back(PopupTypes::CONFIRM, MakeConfirmPopupTemplate());
    ui->popupsDatabase = popups;
}

class PlayTabMatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    void SetUp() override {
        MatchRoadOnLoopback::SetUp();
        UseScenes(&BuildLobby, TestGame::SCENE, &TestGame::BuildScene);
        manager->Settings()->Value.IsMultiGames = false;
        // The hot-matches panel asks for opponents once a minute, as the operator's set-up has it.
        data->AppConfig()->hotMatchesDisplayFrequency.defaultWaitingFreq = 60;
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(),
                              {"#RESULTS_YOU_WON", "#YOU_HAVE_WON", "#OPS", "#ACCEPT"});
        RouteSignIn(KEY_ID, SECRET, TOKEN);
        backEnd.RouteJson("POST", "/v1/auth/vederire/refresh", 200,
                          Tests::SignInReply(KEY_ID, SECRET, TOKEN));
        // Every call answers: "Matching" takes any server error for its own and stops.
        backEnd.RouteJson("GET", "/v1/payments/available-payment-methods", 200,
                          R"({"availablePaymentMethods":["creditcard"]})");
        backEnd.RouteJson("GET", "/v1/player/rank/end/award", 200, "{}");
        backEnd.RouteJson("GET", PLAYER_PATH, 200, PlayerReply());
        backEnd.RouteJson("GET", TOURNAMENTS_PATH, 200, std::string(R"({"items":[)") + TOURNAMENT + "]}");
        backEnd.RouteJson("*", "/v1/games/*", 200, "[]");
        backEnd.RouteJson("GET", "/v1/games", 200, "[]");
        backEnd.RouteJson("GET", "/v1/battle-cups/results", 200, "{}");
        backEnd.RouteJson("GET", "/v1/battle-cups/earned-cups", 200, R"({"cups":0})");
        backEnd.RouteJson("GET", "/v1/battle-cups", 200, "{}");
        backEnd.RouteJson("GET", "/v1/player/matches/bet/*", 200, MATCH_REPLY);
        backEnd.RouteJson("GET", "/v1/player/opponents", 200, R"({"matches":[]})");
        backEnd.RouteJson("POST", EVENT_PATH, 200, EndReply());
        // The server copy of the match's analytics events.
        backEnd.RouteJson("POST", "/v1/analytics-events", 200, "{}");
        // The friends model and the notifications load once the push channel is up or has failed.
        backEnd.RouteJson("GET", "/v1/player/friends*", 200, R"({"items":[]})");
        backEnd.RouteJson("GET", "/v1/player/notifications", 200, R"({"items":[]})");
        backEnd.ExpectSignature("/v1/player*", {KEY_ID, SECRET, TOKEN});
        backEnd.ExpectSignature("/v1/game/tourns*", {KEY_ID, SECRET, TOKEN});
        started = ZuvEvents::OnStartGame.Add([this] { ++starts; });
    }
    void TearDown() override {
        ZuvEvents::OnStartGame.Remove(started);
        MatchRoadOnLoopback::TearDown();
    }

    // The countdown, the versus and the after-match animations run on the clock, a frame at a
    // time, while the back end answers between the frames.
    bool Timed(const std::function<bool()>& condition) {
        return Tests::StepUntilIoAnswered(run, condition, std::chrono::seconds(30),
                                          Tests::FrameRunner::FRAME);
    }
    ViewsManager* Views() const {
        UIManager* ui = manager ? manager->GetUIManager() : nullptr;
        return ui ? ui->viewManager() : nullptr;
    }
    LayoutPlay* Tab() const {
        ViewsManager* views = Views();
        return views ? dynamic_cast<LayoutPlay*>(views->GetView(ViewTypes::LAYOUT_PLAY)) : nullptr;
    }
    ResultsView* Result() const {
        ViewsManager* views = Views();
        return views && views->CurrentType() == ViewTypes::MATCH_RESULT
                   ? dynamic_cast<ResultsView*>(views->Current())
                   : nullptr;
    }
    size_t Gets(const char* path) const {
        size_t count = 0;
        for (const LoopbackRequest& r : backEnd.Requests())
            if (r.method == "GET" && r.path == path) ++count;
        return count;
    }
    // What the back end was asked, for a failure's message.
    std::string Paths() const {
        std::map<std::string, int> counts;
        for (const LoopbackRequest& r : backEnd.Requests()) ++counts[r.method + " " + r.path];
        std::string out;
        for (const auto& [path, count] : counts) out += path + " x" + std::to_string(count) + "\n";
        return out;
    }
    std::vector<std::string> Sections(LayoutPlay* tab) const {
        std::vector<std::string> types;
        for (const auto& item : tab->PlayItems())
            if (auto* section = dynamic_cast<PlaySection*>(item.Get()))
                types.push_back(std::to_string(static_cast<int>(section->PlaySectionType())));
        return types;
    }

    int starts = 0;
    Engine::Event<>::Id started = 0;
};

}  // namespace

TEST_F(PlayTabMatchRoadTest, FromABetCellThroughMatchingTheGameAndTheResultBackToOneReload) {
    // Sign-in; the app then enters the lobby as for a returning player, whose automatic sign-in
    // finds the stored login still valid and loads the initial data while the lobby listens.
    std::vector<bool> answers;
    data->Login("a@b.c", "pass", [&](bool success, bool) { answers.push_back(success); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers, std::vector<bool>{true});
    data->logged = false;
    // A returning player comes back later: the transport drops a call repeated within a second,
    // and a dropped load would leave the automatic sign-in waiting for its watchdog.
    run.RunFor(2);
    backEnd.ClearRequests();
    manager->ShowZuv();
    ASSERT_TRUE(
        Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));

    // The play tab drawn from both answers: the bet's cell and the tournament's section.
    ASSERT_TRUE(Timed([&] {
        LayoutPlay* tab = Tab();
        return tab && tab->IsDrawn() && tab->GetPlayCellItem(BET_ID) &&
               tab->GetPlaySection(PlaySectionType::Tournaments, "");
    })) << Paths()
        << " view " << (Views() ? Views()->CurrentType() : "-") << " tab "
        << (Tab() ? Tab()->gameObject()->activeInHierarchy() : false) << " drawn "
        << (Tab() ? Tab()->IsDrawn() : false) << " items " << (Tab() ? Tab()->PlayItems().size() : 0)
        << " sections " << data->GetPlayFacade()->SectionsData.size();
    LayoutPlay* tab = Tab();
    EXPECT_EQ(Views()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    EXPECT_GE(Gets(PLAYER_PATH), 1u);
    EXPECT_GE(Gets(TOURNAMENTS_PATH), 1u);
    const std::vector<std::string> drawnSections = Sections(tab);
    PlayCellItem* cell = tab->GetPlayCellItem(BET_ID);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->gameObject()->activeInHierarchy());
    ASSERT_NE(cell->_playGameButton.Get(), nullptr);

    // The player has played before and seen the game's tutorial: the game comes first.
    GameStats played;
    played.nAllMatchesPlayed = 3;
    data->SetStats(played);
    manager->SetGameTutorialShown();
    CheckNetwork(manager, [](int) {});
    run.Steps(2);
    backEnd.ClearRequests();

    // Play: "Matching" counts down, asks for the bet's match, stops on the opponent and after
    // the versus starts the game once.
    cell->_playGameButton->onClick.Invoke();
    ASSERT_TRUE(Timed([&] { return Views()->CurrentType() == ViewTypes::MATCHING; }));
    auto* matching = dynamic_cast<MatchView*>(Views()->Current());
    ASSERT_NE(matching, nullptr);
    EXPECT_EQ(matching->BetId(), BET_ID);
    EXPECT_TRUE(RequestsTo(BET_PATH).empty());
    bool sawVersus = false;
    ASSERT_TRUE(Timed([&] {
        if (MatchView* view = dynamic_cast<MatchView*>(Views()->Current()); view && view->VersusRunning())
            sawVersus = true;
        return starts > 0;
    })) << Paths()
        << " view " << Views()->CurrentType();
    EXPECT_TRUE(sawVersus);
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(RequestsTo(BET_PATH).size(), 1u);
    const MatchBeginData* match = data->GetMatchData();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->id, "m-1");
    EXPECT_EQ(data->PlayData()->id, BET_ID);

    // The game: seeded from the match, two scores, its result and back to the lobby.
    ASSERT_TRUE(Frames([] {
        TestGame* game = TestGame::Find();
        return game && !game->dealt().empty() && !Loaded(SceneLauncher::LAUNCHER_SCENE);
    }));
    TestGame* game = TestGame::Find();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->platformMatch());
    EXPECT_EQ(game->seed(), manager->CurrentSeed);
    game->Score(20);
    game->Score(15);
    game->ShowResult();
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(EVENT_PATH).empty(); }));
    game->Confirm();
    ASSERT_TRUE(
        Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));

    // "Match result" with the won duel.
    ASSERT_TRUE(Timed([&] {
        ResultsView* result = Result();
        return result && result->gameObject()->activeInHierarchy() && result->MatchShown();
    }));
    ResultsView* result = Result();
    ASSERT_TRUE(result->MatchShown());
    EXPECT_EQ(result->MatchShown()->id, "m-1");
    ASSERT_NE(result->medalPanelRV.Get(), nullptr);
    EXPECT_EQ(result->medalPanelRV->m_result->text(), "#YOU_HAVE_WON");
    EXPECT_EQ(StateId(), ZuvStateless::ID);
    ASSERT_NE(data->GetLastMatchEndData(), nullptr);
    EXPECT_TRUE(data->GetLastMatchEndData()->IsPlayerWinner("player-7"));
    Engine::Button* next = result->buttonsPanelRV.Get() ? result->buttonsPanelRV->_nextButton.Get() : nullptr;
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->gameObject()->activeSelf());

    // Next: back on the play tab, the won-prize preview first, then the rest of the sequence.
    next->onClick.Invoke();
    EXPECT_EQ(Views()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    // The lobby scene was built again for the return: its play tab is a new one.
    tab = Tab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->ShowedWinMatchPrize());
    EXPECT_TRUE(tab->CheckingShowAnimations());
    // The preview plays its coins, then runs the sequence again for the rest.
    ASSERT_TRUE(
        Timed([&] { return !data->IsPrizesPlayAnimationPlaying() && !tab->CheckingShowAnimations(); }));
    EXPECT_FALSE(data->IsPrizesPlayAnimationPlaying());
    EXPECT_FALSE(data->showPrizesPlayAnimation);
    EXPECT_EQ(RequestsTo("/v1/battle-cups/results").size(), 1u);

    // Settled: the list is drawn again with the same sections, and the play data was asked for
    // exactly once since the match, both parts.
    run.RunFor(3);
    ASSERT_TRUE(StepUntil([&] { return tab->IsDrawn() && tab->GetPlayCellItem(BET_ID); }));
    EXPECT_EQ(Sections(tab), drawnSections);
    EXPECT_EQ(Gets(PLAYER_PATH), 1u);
    EXPECT_EQ(Gets(TOURNAMENTS_PATH), 1u);
    EXPECT_EQ(Views()->CurrentType(), ViewTypes::LAYOUT_PLAY);
}
