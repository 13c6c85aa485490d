// The my-games cards' server roads against the loopback back end: rejecting a challenge and
// playing a tournament again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Lobby/MyGames/GameItem.h"
#include "Code/Lobby/MyGames/GameItemNotFinished.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Lobby/MyGames/MyGamesTemplates.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Code/Lobby/MyGames/MyGamesFixture.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Tests::Records;

namespace {

constexpr const char* KEY_ID = "AKIDMYGAMES";
constexpr const char* SECRET = "my-games-secret";
constexpr const char* TOKEN = "my-games-token";
// The ids in this reply come back in later checks: turn-9 has to turn up in the path of the start
// request and in data->turnId, and tok-7 gives the seed data a token that is not empty.
constexpr const char* TURN_REPLY =
    R"({"id":"turn-9","tournId":"t-1","state":"P","tourn":{"id":"t-1","token":"tok-7",)"
    R"("date":"2024-05-01T10:20:30.123Z","end":"2024-05-02T00:00:00Z"}})";

class GameItemOnLoopbackTest : public Tests::PlatformOnLoopback {
protected:
    // Player, balance and refresh token are in place before a test makes its card, so the entry
    // checks pass unless a test takes one of them away. The ASSERT on the lobby leaves only this
    // method; GoogleTest then skips the test body but still runs TearDown.
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs(KEY_ID, SECRET, TOKEN);
        // The back end gets the same three values as the sign-in, so requests under /v1/ are
        // expected to be signed with them.
        backEnd.ExpectSignature("/v1/*", {KEY_ID, SECRET, TOKEN});
        Tests::UseMyGamesKeys(manager->GetLocalizationManager());
        Tests::LobbyScreens screens;
        screens.views = {ViewTypes::MATCHING};
        screens.popups = {PopupTypes::ALERT, PopupTypes::CONFIRM, PopupTypes::NO_FUNDS, PopupTypes::WATCH_AD};
        ASSERT_NE(lobby.Enter(manager, screens), nullptr);
        if (auto* tab = dynamic_cast<LayoutGames*>(Tests::ViewNamed(lobby.ui(), ViewTypes::LAYOUT_GAMES)))
            tab->Localize();
        canvas = driver.CreateCanvas("Cards");
        data->SetLocalPlayerId("me", false);
        data->GetPlayerData().playerId = "me";
        PlayerBalance balance;
        // 100 of both kinds covers the fee of 2 that Turn sets, whichever fee type the test picks.
        balance.real = 100;
        balance.fake = 100;
        data->SetPlayerBalance(balance, PlayerData(), false);
        data->SetRefreshToken("refresh-token");
        started = ZuvEvents::OnStartGame.Add([this] { ++starts; });
    }
    void TearDown() override {
        // The handler holds this fixture's pointer and the event does not belong to the fixture,
        // so it has to go before the fixture does.
        ZuvEvents::OnStartGame.Remove(started);
        PlatformOnLoopback::TearDown();
    }

    // Fills a whole card from the template but hands back its not-finished face, where the buttons
    // under test sit. The card hangs under the canvas, so the caller does not own the pointer.
    GameItemNotFinished* Card(GameItem::Record record) {
        Engine::GameObject* made =
            Engine::Instantiate(MyGamesTemplates::GameItemTemplate(), canvas->transform());
        auto* item = made->GetComponent<GameItem>();
        item->Setup(std::move(record));
        return item->m_gameItemNotFinished.Get();
    }
    // A running tournament in the your-turn section with a fee of 2 EUR. The fee type decides the
    // money played with: "R" leads to REAL, "f" and "F" to GG.
    std::shared_ptr<TournamentEndData> Turn(const char* feeType = "R") {
        auto turn = Records::Tournament("P", 3, {Records::Prize(50)}, GameSectionType::yourTurn);
        turn->tourn.fee = {feeType, 2, "EUR"};
        return turn;
    }
    bool LoadingUp() const { return lobby.ui()->loadingObj->activeSelf(); }

    Tests::TestLobby lobby{run};
    Tests::UiDriver driver{run};
    Engine::Canvas* canvas = nullptr;
    int starts = 0;
    std::uint64_t started = 0;
};

}  // namespace

TEST_F(GameItemOnLoopbackTest, RejectingAChallengeAnswersRAndTakesItOutOfYourTurn) {
    backEnd.RouteJson("PUT", "/v1/player/challenges/response", 200, "{}");
    GamesFacade* facade = data->GetGamesFacade();
    facade->SetChallengeData(MatchEndDataList{
        {*Records::Challenge({Records::Player("me", "Me"), Records::Player("r-1", "Ana")})}});
    // The facade's your-turn list is built here from the challenge data, so the data has to be set
    // first and the card made after.
    facade->CreateEndData();
    ASSERT_EQ(facade->YourTurn().size(), 1u);
    GameItemNotFinished* card = Card(facade->YourTurn()[0]);
    std::vector<bool> answers;
    auto sent =
        EventsManager::OnChallengeResponseSent.Add([&](bool accepted) { answers.push_back(accepted); });

    card->m_challengeRejectButton->onClick.Invoke();
    // Both lists are read straight after the click, before a step of the run: the challenge leaves
    // them without waiting for the server's answer.
    EXPECT_TRUE(facade->YourTurn().empty());
    EXPECT_TRUE(facade->ChallengeData().empty());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    // The handler writes to a local vector by reference, so it is removed before that vector goes
    // out of scope.
    EventsManager::OnChallengeResponseSent.Remove(sent);

    const auto requests = RequestsTo("/v1/player/challenges/response");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].body, R"({"matchId":"chl-1","action":"R"})");
    EXPECT_EQ(answers, (std::vector<bool>{false}));
}

// One tap leads through two requests: the first registers a turn and brings back turn-9, the
// second starts that turn, and then the game start is raised.
TEST_F(GameItemOnLoopbackTest, PlayingATournamentAgainRegistersATurnStartsItAndStartsTheGame) {
    backEnd.RouteJson("POST", "/v1/game/tourns/*", 200, TURN_REPLY);
    backEnd.RouteJson("POST", "/v1/player/tourns/*", 200, "{}");
    GameItemNotFinished* card = Card(Turn("R"));
    card->m_otherReplayButton->onClick.Invoke();
    // The mode is already set when the click returns, before the server has answered.
    EXPECT_EQ(data->gameMode, DataManager::GameMode::REAL);
    ASSERT_TRUE(StepUntil([&] { return starts == 1; }));
    EXPECT_EQ(RequestsTo("/v1/game/tourns/t-1/turn").size(), 1u);
    EXPECT_EQ(RequestsTo("/v1/player/tourns/t-1/turns/turn-9/start").size(), 1u);
    EXPECT_EQ(data->tournamentId, "t-1");
    EXPECT_EQ(data->turnId, "turn-9");
    EXPECT_NE(data->GetSeedData().token, "");
    // The card stopped listening: a later registration starts nothing more.
    EventsManager::Trigger_TournamentRegistered(TournamentEndData());
    run.Steps(5);
    EXPECT_EQ(starts, 1);
    data->tournamentId.clear();
    data->turnId.clear();
}

TEST_F(GameItemOnLoopbackTest, APracticeFeeTournamentPlaysInPracticeMoney) {
    backEnd.RouteJson("POST", "/v1/game/tourns/*", 200, TURN_REPLY);
    for (const char* type : {"f", "F"}) {
        // Put back to REAL for each letter, so that the GG left by "f" cannot make "F" pass.
        data->gameMode = DataManager::GameMode::REAL;
        Card(Turn(type))->StartCalls();
        EXPECT_EQ(data->gameMode, DataManager::GameMode::GG) << type;
    }
}

TEST_F(GameItemOnLoopbackTest, AServerErrorWhileGettingTheTurnShowsTheAlertAndEndsTheCardsWaits) {
    backEnd.RouteJson("POST", "/v1/game/tourns/*", 400, R"({"message":"closed","code":"500"})");
    GameItemNotFinished* card = Card(Turn());
    card->Replay();
    ASSERT_TRUE(StepUntil([&] { return lobby.ui()->popsManager()->Current() != nullptr; }));
    run.Steps(3);
    PopUp* alert = lobby.ui()->popsManager()->Current();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Type, PopupTypes::ALERT);
    auto* shown = dynamic_cast<Tests::TestPopup*>(alert);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Text(0), "#ERROR");
    // The server's error has no text of its own: the general one stands in.
    EXPECT_EQ(shown->Text(1), "#ERROR_GENERAL");
    // Comparing with a list of one entry also proves that the error raised a single alert; a
    // second one would add another "Populate Alert".
    EXPECT_EQ(lobby.journal()->Of("Populate"), std::vector<std::string>{"Populate Alert"});
    EXPECT_FALSE(LoadingUp());
    // No wait of the card is left: a late turn and a late start launch nothing.
    EventsManager::Trigger_TournamentRegistered(TournamentEndData());
    // The card goes through two waits, one for the registered turn and one for its beginning, so
    // both events are raised to show that neither is still heard.
    EventsManager::OnTournamentTurnBegin.Invoke();
    run.Steps(5);
    EXPECT_EQ(starts, 0);
}

TEST_F(GameItemOnLoopbackTest, AServerErrorWithATextShowsThatText) {
    GameItemNotFinished* card = Card(Turn());
    // The calls start first, so that the error raised by hand below arrives while the card is
    // waiting for its turn.
    card->StartCalls();
    FullLocalizedError error;
    error.ErrorDescription = "Closed for today";
    ErrorManager::OnServerError.Invoke(error);
    run.Steps(3);
    auto* shown = dynamic_cast<Tests::TestPopup*>(lobby.ui()->popsManager()->Current());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Type, PopupTypes::ALERT);
    EXPECT_EQ(shown->Text(0), "#ERROR");
    EXPECT_EQ(shown->Text(1), "Closed for today");
}

TEST_F(GameItemOnLoopbackTest, ATournamentThatFailsTheEntryChecksAsksTheServerForNothing) {
    PlayerBalance broke;
    // The default-made balance replaces the 100 of the set-up, so the 2 EUR fee can no longer be
    // paid.
    data->SetPlayerBalance(broke, PlayerData(), false);
    GameItemNotFinished* card = Card(Turn());
    card->Replay();
    // A request would need some steps to reach the back end; without them the empty list below
    // would prove little.
    run.Steps(5);
    EXPECT_FALSE(LoadingUp());
    EXPECT_TRUE(RequestsTo("/v1/game/tourns/t-1/turn").empty());
    EXPECT_EQ(starts, 0);
}
