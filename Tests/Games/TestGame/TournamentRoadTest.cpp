/*
 * Walks one tournament through the real lobby and managers against a loopback back end that gives
 * canned replies. The fixture sets up the scenes, the routes and a counter of game starts; the
 * single test then signs in, opens the rules from a cell, plays the test game and reads the
 * standings. Each stage waits on a condition before the next acts, because replies and scene loads
 * arrive over several frames. The ids, score and rewards in the replies are tied to the paths and
 * to the final checks, so they must be changed together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvStates.h"
#include "Code/Lobby/Play/PlayCellItem.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Code/Lobby/Rules/RulesAndRewardsItem.h"
#include "Code/Lobby/Tournaments/RulesAndRewardsView.h"
#include "Code/Lobby/Tournaments/TournamentResultView.h"
#include "Code/UI/Core/Loading.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"
#include "Tests/Games/TestGame/TestGame.h"

using namespace VEDErire;
using Tests::LoopbackRequest;
using Tests::TestGame;

namespace {

constexpr const char* KEY_ID = "ASIA-TOURN-KEY";
constexpr const char* SECRET = "tourn-SECRET-key";
constexpr const char* TOKEN = "tourn-TOKEN-value";
// The end date lies far ahead, so the cup has not ended on the day the test runs. Positions 2 and
// 3 carry the same 20, which the rules view is expected to fold into one row: three rewards here,
// two rows there.
constexpr const char* TOURNAMENT =
    R"({"id":"cup-1","type":"tournament","title":[{"lang":"en","name":"Weekly cup"}],)"
    R"("date":"2024-06-01T08:00:00.000Z","start":"2024-06-01T08:00:00.000Z","end":"2999-01-01T00:00:00.000Z",)"
    R"("fee":{"type":"F","amount":2,"currency":"GG"},"pot":{"type":"F","amount":90,"currency":"GG"},)"
    R"("rewards":[{"type":"F","amount":50,"currency":"GG","position":1},{"type":"F","amount":20,"currency":"GG","position":2},)"
    R"({"type":"F","amount":20,"currency":"GG","position":3}],"code":"CUP1","maxPlayers":0})";
constexpr const char* TURN_PATH = "/v1/game/tourns/cup-1/turn";
constexpr const char* START_PATH = "/v1/player/tourns/cup-1/turns/turn-1/start";
// The last part is the final score. The test scores 35 once, so other points there need another
// path here, or the wait for the end request runs out.
constexpr const char* END_PATH = "/v1/player/tourns/cup-1/turns/turn-1/end/35";
constexpr const char* PLAYERS_PATH = "/v1/game/tourns/cup-1/players";
constexpr const char* TOURNAMENT_PATH = "/v1/game/tourns/cup-1";

// The lobby scene with the two tournament views and the stock dialogs.
void BuildLobby(Engine::Scene&) {
    // The lobby is entered twice, after sign-in and again after the game, so the builder makes
    // every object and database new and keeps nothing between calls.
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
    // The keys are the view types the test later looks up or waits for. A road that leads to one
    // more view needs its entry here.
    views->ViewIds.emplace_back(ViewTypes::RULES_AND_REWARDS, RulesAndRewardsView::PlaceholderTemplate());
    views->ViewIds.emplace_back(ViewTypes::TOURNAMENT_RESULT, TournamentResultView::PlaceholderTemplate());
    ui->viewsDatabase = views;
    auto popups = std::make_shared<PopupsDatabase>();
    popups->ClassName = "PopupTypes";
    popups->PopupIds.emplace_back(PopupTypes::ALERT, MakeAlertPopupTemplate());
    popups->PopupIds.emplace_back(PopupTypes::CONFIRM, MakeConfirmPopupTemplate());
    ui->popupsDatabase = popups;
}

// A tournament played end to end on the loopback back end: the cell, the rules, the turn and its
// start, the test game seeded from the turn's token, its scores and end, and back in the lobby the
// standings of "Tournament result".
class TournamentRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    void SetUp() override {
        MatchRoadOnLoopback::SetUp();
        UseScenes(&BuildLobby, TestGame::SCENE, &TestGame::BuildScene);
        RouteSignIn(KEY_ID, SECRET, TOKEN);
        backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200,
                          std::string(R"({"items":[)") + TOURNAMENT + "]}");
        backEnd.RouteJson("GET", "/v1/player", 200,
                          R"({"playerId":"player-7","nickname":"Nick","fake":100})");
        backEnd.RouteJson("*", "/v1/games/*", 200, "[]");
        // The turn's id, turn-1, is the one inside the start, score and end paths, and tok-77 is
        // the token the play data must hold once the game runs.
        backEnd.RouteJson(
            "POST", TURN_PATH, 200,
            R"({"id":"turn-1","tournId":"cup-1","tourn":{"id":"cup-1","token":"tok-77","date":"2024-06-01T08:00:00.000Z"}})");
        backEnd.RouteJson("POST", START_PATH, 200, "{}");
        // The path ends in the score reported, which changes during the game, so a wildcard
        // answers whichever number comes.
        backEnd.RouteJson("POST", "/v1/player/tourns/cup-1/turns/turn-1/score/*", 200, "{}");
        backEnd.RouteJson("POST", END_PATH, 200,
                          R"({"id":"turn-1","tournId":"cup-1","score":35,"state":"E"})");
        // The signed-in player, player-7, stands second with 35 behind a 90. Position 2 pays 20 in
        // the tournament above, and that is the reward the result view has to show.
        backEnd.RouteJson(
            "GET", PLAYERS_PATH, 200,
            R"({"items":[{"playerId":"p-2","tournId":"cup-1","nickname":"Ana","score":90,"position":1},)"
            R"({"playerId":"player-7","tournId":"cup-1","nickname":"Nick","score":35,"position":2}]})");
        backEnd.RouteJson("GET", TOURNAMENT_PATH, 200, TOURNAMENT);
        // Just the tournament calls are held to the signed-in credentials here; the plain player
        // record and the games list fall outside both patterns.
        backEnd.ExpectSignature("/v1/player/tourns*", {KEY_ID, SECRET, TOKEN});
        backEnd.ExpectSignature("/v1/game/tourns*", {KEY_ID, SECRET, TOKEN});
        // The handler captures the fixture, so TearDown has to remove it by this id before the
        // fixture is destroyed.
        started = ZuvEvents::OnStartGame.Add([this] { ++starts; });
    }
    void TearDown() override {
        ZuvEvents::OnStartGame.Remove(started);
        MatchRoadOnLoopback::TearDown();
    }

    // Frames a time while the back end answers between them: a loaded machine may take many,
    // and the clock waits while a request is in flight so that none runs past its time-out.
    bool FramesWithIo(const std::function<bool()>& condition) {
        return Tests::StepUntilIoAnswered(run, condition, std::chrono::seconds(30),
                                          Tests::FrameRunner::FRAME);
    }
    ViewsManager* Views() const {
        UIManager* ui = manager->GetUIManager();
        return ui ? ui->viewManager() : nullptr;
    }
    // Despite the name, the two GETs that fetch the standings are listed as well, in the order
    // they were asked, so one list can prove the order of both the opening and the closing calls.
    std::vector<std::string> Posts() const {
        std::vector<std::string> paths;
        for (const LoopbackRequest& r : backEnd.Requests())
            if (r.method == "POST" || r.path == PLAYERS_PATH || r.path == TOURNAMENT_PATH)
                paths.push_back(r.path);
        return paths;
    }

    int starts = 0;
    Engine::Event<>::Id started = 0;
};

}  // namespace

TEST_F(TournamentRoadTest, ACellsRulesTurnStartGameAndStandingsEndToEnd) {
    // A list rather than a flag, so that the check below also fails if the callback has come twice
    // by then.
    std::vector<bool> answers;
    data->Login("a@b.c", "pass", [&](bool success, bool) { answers.push_back(success); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers, std::vector<bool>{true});
    manager->ShowZuv();
    ASSERT_TRUE(
        Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
    ASSERT_TRUE(StepUntil([&] { return Views() && Views()->GetView(ViewTypes::RULES_AND_REWARDS); }));

    // The play data's tournament, in a cell of the lobby.
    PlayFacade* facade = data->GetPlayFacade();
    ASSERT_NE(facade, nullptr);
    // The load is asynchronous: the section appears in the map only later, and may be there before
    // it has cells, hence both tests in the wait.
    facade->GetPlayData();
    ASSERT_TRUE(StepUntil([&] {
        auto found = facade->SectionsData.find(PlaySectionType::Tournaments);
        return found != facade->SectionsData.end() && !found->second.Cells.empty();
    }));
    // The wait has shown that the section exists and has a cell, so the index adds no empty entry
    // and front() has an element to return.
    std::shared_ptr<PlayBaseMode> mode = facade->SectionsData[PlaySectionType::Tournaments].Cells.front();
    ASSERT_TRUE(std::dynamic_pointer_cast<TournamentBaseMode>(mode));
    // This lobby registers no play tab, so the cell is made by hand from its template and given
    // the loaded mode.
    Engine::GameObject* made =
        Engine::Instantiate(PlayCellItem::PlaceholderTemplate(), manager->GetUIManager()->transform());
    auto* cell = made->GetComponent<PlayCellItem>();
    cell->SetPlayMode(mode);
    // Clearing here lets the first entries of Posts() later be the turn and its start, without the
    // sign-in before them.
    backEnd.ClearRequests();
    cell->_playGameButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Views()->CurrentType() == ViewTypes::RULES_AND_REWARDS; }));
    auto* rules = dynamic_cast<RulesAndRewardsView*>(Views()->Current());
    ASSERT_NE(rules, nullptr);
    // The reply says "Weekly cup"; the view shows it in capitals.
    EXPECT_EQ(rules->titleTournament->text(), "WEEKLY CUP");
    ASSERT_EQ(rules->RewardRows().size(), 2u);  // 50, then 20 for positions 2 to 3
    EXPECT_EQ(rules->RewardRows()[1]->To(), "3");

    // The player has played before and seen the game's tutorial: the game comes first.
    GameStats played;
    played.nAllMatchesPlayed = 3;
    data->SetStats(played);
    manager->SetGameTutorialShown();
    rules->playButton->onClick.Invoke();
    // Finding the game is not enough: the draws are dealt at the end of Start, so a filled list
    // means that the seed and the platform flag are set too.
    ASSERT_TRUE(FramesWithIo([] {
        TestGame* game = TestGame::Find();
        return game && !game->dealt().empty() && !Loaded(SceneLauncher::LAUNCHER_SCENE);
    })) <<
        [&] {
            // What is streamed into an assertion is evaluated only when it fails, so this report
            // costs nothing on a passing run.
            std::string asked;
            for (const LoopbackRequest& r : backEnd.Requests()) asked += r.method + " " + r.path + "\n";
            return asked + "view " + Views()->CurrentType() + ", starts " + std::to_string(starts) +
                   ", game scene " + (Loaded(TestGame::SCENE) ? "loaded" : "not loaded");
        }();
    EXPECT_EQ(starts, 1);
    // The turn, then its start, then the game's opening score of 0.
    const std::vector<std::string> opening = Posts();
    // A lower bound, because score reports follow the first two calls and their number is not
    // fixed here.
    ASSERT_GE(opening.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(opening.begin(), opening.begin() + 2),
              (std::vector<std::string>{TURN_PATH, START_PATH}));
    EXPECT_EQ(data->gameMode, DataManager::GameMode::GG);
    auto* playing = dynamic_cast<TournamentModeData*>(data->PlayData());
    ASSERT_NE(playing, nullptr);
    // The tournament list carries no token, so this value can only have come from the turn's
    // reply.
    EXPECT_EQ(playing->token, "tok-77");
    TestGame* game = TestGame::Find();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->platformMatch());
    // The game's own seed starts at 0, so without this check the equality below would also hold
    // when neither side had been seeded.
    EXPECT_NE(manager->CurrentSeed, 0);
    EXPECT_EQ(game->seed(), manager->CurrentSeed);

    game->Score(35);
    game->ShowResult();
    // Leaving waits until the end request has reached the back end, so the final score is known to
    // be out before Confirm closes the game.
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(END_PATH).empty(); }));
    game->Confirm();
    ASSERT_TRUE(
        Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));

    // Back in the lobby: the standings of the tournament just played.
    ASSERT_TRUE(StepUntil([&] {
        // While the scenes change there may be no UI manager, or another view may be current; the
        // null checks and the cast make such frames count as not yet.
        ViewsManager* views = Views();
        auto* result = views ? dynamic_cast<TournamentResultView*>(views->Current()) : nullptr;
        return result && result->gameObject()->activeSelf();
    }));
    auto* result = dynamic_cast<TournamentResultView*>(Views()->Current());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->tournamentId, "cup-1");
    EXPECT_FALSE(result->comeFromGame);
    ASSERT_EQ(result->tournamentResultItems.size(), 2u);
    ASSERT_NE(result->OwnItem(), nullptr);
    EXPECT_EQ(result->OwnItem()->username, "Nick");
    // Second place, so the reward for position 2: 20, not the 50 of the first.
    EXPECT_EQ(result->OwnItem()->reward, "20");
    EXPECT_EQ(result->_reward->text(), "<sprite name=\"gg\">20");
    EXPECT_TRUE(result->PlayAgainShown());
    const std::vector<std::string> calls = Posts();
    // The two calls are taken from the end, since a varying number of score reports comes before
    // them; the size check keeps end() - 2 inside the list.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{PLAYERS_PATH, TOURNAMENT_PATH}));
    EXPECT_EQ(manager->GetCurrentState()->GetID(), ZuvStateless::ID);
}
