#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardContainer.h"
#include "Games/Sumtor/CardContainerGame.h"
#include "Games/Sumtor/CardView.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameOverController.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/InitialDeck.h"
#include "Games/Sumtor/SumtorKit.h"
#include "Games/Sumtor/SumtorScene.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

// The twenty-one game's scene launched from the match road against the loopback back end.
class SumtorMatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        MatchRoadOnLoopback::SetUp();
        finishedId = EventsManager::OnMatchFinished.Add(
            [this](const MatchEndData* end) { verdicts.push_back(end ? end->winner : std::string("none")); });
        UseScenes(&BareLobby, Sumtor::PLATFORM_GAME_SCENE, Sumtor::BuildSumtorScene);
        // The player has had the first-time tutorial: the match is dealt at once.
        Engine::Preferences::SetInt("Tutorial2Nick", 0);
        RouteDuel();
    }
    void TearDown() override {
        EventsManager::OnMatchFinished.Remove(finishedId);
        MatchRoadOnLoopback::TearDown();
        Kits::VedErireAdapter::ResetForTests();
    }
    std::vector<std::string> EventBodies() const { return BodiesSentTo(DUEL_EVENT_PATH); }
    // Returns once the deal has landed and the table takes taps.
    void EnterMatch() {
        MatchRoadOnLoopback::EnterMatch("bet-1", [] {
            Sumtor::GameManager* game = Sumtor::GameManager::SharedManager();
            Sumtor::Board* board = game ? game->GetBoard() : nullptr;
            return board && board->_currentPlayableCard && board->_currentPlayableCard->GetCard() &&
                   !game->IsAnyAnimationPlaying() && game->m_eventSystem && game->m_eventSystem->enabled();
        });
    }
    // The cards of the table in the order they were dealt.
    static std::vector<Sumtor::PokerCard> Dealt(Sumtor::Board* board) {
        std::vector<Sumtor::PokerCard> cards;
        for (Sumtor::CardView* view : board->AllCardsInGame()) cards.push_back(view->GetCard());
        return cards;
    }

    // The column a plain player clicks: the first that the card does not bust.
    static int FirstSafeColumn(Sumtor::Board* board, const Sumtor::CardView* card) {
        for (int i = 0; i < Sumtor::Board::COLUMNS; ++i)
            if (!board->_cardContainers[static_cast<std::size_t>(i)]->WillExceedIfWeAddThisCard(card)) return i;
        return 0;
    }
    struct PlayedMatch {
        std::vector<Sumtor::PokerCard> deck;
        int finalScore = -1;
    };
    // One match from the bet to the lobby, the same clicks whatever the deal: a number of cards
    // placed, then the match ended from the pause popup and the results sent.
    PlayedMatch PlayByMouse(int placements) {
        PlayedMatch played;
        EnterMatch();
        Sumtor::GameManager* game = Sumtor::GameManager::SharedManager();
        if (HasFatalFailure() || !game) return played;
        Sumtor::Board* board = game->GetBoard();
        played.deck = Dealt(board);
        for (int placement = 0; placement < placements && !game->IsGameFinished(); ++placement) {
            Sumtor::CardView* card = board->_currentPlayableCard->GetCard();
            ui.Click(board->_cardContainers[static_cast<std::size_t>(FirstSafeColumn(board, card))]->gameObject());
            EXPECT_TRUE(Frames([&] { return board->_currentPlayableCard->GetCard() != card && !game->IsAnyAnimationPlaying(); }))
                << "placement " << placement;
            run.RunFor(1.2);
        }
        ui.Click(Engine::GameObject::Find("PauseButton"));
        EXPECT_TRUE(Frames([] { return Engine::GameObject::Find("EndNow") != nullptr; }));
        ui.Click(Engine::GameObject::Find("EndNow"));
        EXPECT_TRUE(Frames([&] { return game->IsGameFinished(); }));
        // The results fade in.
        run.RunFor(2);
        auto* results = dynamic_cast<Sumtor::GameOverController*>(game->_gameOverController);
        played.finalScore = results ? results->TotalPoints() : -1;
        ui.Click(Engine::GameObject::Find("ContinueButton"));
        EXPECT_TRUE(Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
        return played;
    }

    Tests::UiDriver ui{run};
    std::vector<std::string> verdicts;
    Engine::Event<const MatchEndData*>::Id finishedId = 0;
};

TEST_F(SumtorMatchRoadTest, TheBetsSeedDealsTheDeckAndTheRunningAndFinalScoresReachTheBackEnd) {
    EnterMatch();
    ASSERT_NE(manager->CurrentSeed, 0);
    Sumtor::GameManager* game = Sumtor::GameManager::SharedManager();
    Sumtor::Board* board = game->GetBoard();
    const std::vector<Sumtor::PokerCard> dealt = Dealt(board);
    ASSERT_EQ(dealt.size(), 52u);
    // The deal is the shuffle from the match seed, whichever run of the app makes it.
    ZuvRandom::InitState(manager->CurrentSeed);
    auto* replay = Engine::GameObject::Create("Replay")->AddComponent<Sumtor::InitialDeck>();
    replay->ShuffleCards();
    for (const Sumtor::PokerCard& card : dealt) {
        const std::optional<Sumtor::PokerCard> next = replay->DrawTopCard();
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(*next, card);
    }
    ASSERT_TRUE(StepUntil([&] { return EventBodies().size() == 1; }));
    const std::size_t opening = EventBodies().size();

    // The player clicks the first column that the card does not bust, a second and more between
    // clicks (the transport drops the same call repeated within one), and reads the score once the
    // badges have added theirs.
    std::vector<int> totals;
    for (int placement = 0; placement < 14 && !game->IsGameFinished(); ++placement) {
        Sumtor::CardView* card = board->_currentPlayableCard->GetCard();
        ASSERT_NE(card, nullptr);
        ui.Click(board->_cardContainers[static_cast<std::size_t>(FirstSafeColumn(board, card))]->gameObject());
        ASSERT_TRUE(Frames([&] { return board->_currentPlayableCard->GetCard() != card && !game->IsAnyAnimationPlaying(); }))
            << "placement " << placement;
        run.RunFor(1.2);
        if (game->GetPoints() > 0 && (totals.empty() || totals.back() != game->GetPoints()))
            totals.push_back(game->GetPoints());
    }
    ASSERT_TRUE(game->HasUserMadeFirstMovement());
    EXPECT_TRUE(game->GetGameplayUI()->IsTimeRunning());

    // The pause popup ends the match: the results open with the total, sent once as "END".
    ui.Click(Engine::GameObject::Find("PauseButton"));
    ASSERT_TRUE(Frames([] { return Engine::GameObject::Find("EndNow") != nullptr; }));
    ui.Click(Engine::GameObject::Find("EndNow"));
    // The popup fades out first.
    ASSERT_TRUE(Frames([&] { return game->IsGameFinished(); }));
    const int total = game->GetPoints() + game->CalculateTimeBonusPoints();
    ASSERT_TRUE(StepUntil([&] {
        const std::vector<std::string> bodies = EventBodies();
        return !bodies.empty() && bodies.back().rfind(R"({"type":"END")", 0) == 0;
    }));
    const std::vector<std::string> bodies = EventBodies();
    // The results send the total as the last running score, then as the final one.
    ASSERT_EQ(bodies.size(), opening + 1 + totals.size() + 2);
    EXPECT_EQ(bodies[opening].rfind(R"({"type":"SCORE","score":-1.0,)", 0), 0u) << bodies[opening];
    for (std::size_t i = 0; i < totals.size(); ++i)
        EXPECT_EQ(bodies[opening + 1 + i].rfind(R"({"type":"SCORE","score":)" + std::to_string(totals[i]) + ".0,", 0),
                  0u)
            << bodies[opening + 1 + i];
    EXPECT_EQ(bodies[bodies.size() - 2].rfind(R"({"type":"SCORE","score":)" + std::to_string(total) + ".0,", 0), 0u)
        << bodies[bodies.size() - 2];
    EXPECT_EQ(bodies.back().rfind(R"({"type":"END","score":)" + std::to_string(total) + ".0,", 0), 0u)
        << bodies.back();

    // Continue, clicked twice once the panel has faded in: the match leaves through the platform's
    // end once, the lobby is back.
    Engine::GameObject* send = Engine::GameObject::Find("ContinueButton");
    ASSERT_NE(send, nullptr);
    run.RunFor(2);
    ui.Click(send);
    ui.Click(send);
    ASSERT_TRUE(Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
    EXPECT_FALSE(Loaded(Sumtor::PLATFORM_GAME_SCENE));
    ASSERT_TRUE(StepUntil([&] { return !verdicts.empty(); }));
    EXPECT_EQ(verdicts, std::vector<std::string>{"Nick"});
    EXPECT_EQ(EventBodies().size(), bodies.size());

    // Continue sent the match record's server copy once, its keys in order, counts as numbers.
    std::vector<std::string> records;
    ASSERT_TRUE(StepUntil([&] {
        records.clear();
        for (const std::string& body : BodiesSentTo("/v1/analytics-events"))
            if (body.find(R"("evtName":"GameplaySumtor")") != std::string::npos) records.push_back(body);
        return !records.empty();
    }));
    ASSERT_EQ(records.size(), 1u);
    const std::string& record = records[0];
    EXPECT_NE(record.find(R"("evtData":{"MatchID":"m-1","TournamentID":"","PlayerID":"player-7","Score":)" +
                          std::to_string(total) + R"(,"CustomizeButton":0,"MatchEndedButton":"Yes","Time":")"),
              std::string::npos)
        << record;
    std::size_t at = 0;
    for (const char* key : {"\"Time\":", "\"ReturnButtonCount\":0,", "\"TimeBonus\":", "\"CompletedStacks\":",
                            "\"PauseButton\":1,"}) {
        const std::size_t next = record.find(key, at);
        ASSERT_NE(next, std::string::npos) << key << " in " << record;
        at = next;
    }
}

TEST_F(SumtorMatchRoadTest, OneSeedDealsOneDeckOnTwoRunsOfTheAppAndTheSameClicksScoreAlike) {
    const PlayedMatch first = PlayByMouse(10);
    if (HasFatalFailure()) return;
    const int firstSeed = manager->CurrentSeed;
    ASSERT_EQ(first.deck.size(), 52u);
    ASSERT_GT(first.finalScore, 0);

    // The next run of the app, from its entry scene, takes the same bet and gets the same reply.
    StopApp();
    LoadHost();
    StartApp();
    PlayFromHost(Sumtor::PLATFORM_GAME_SCENE);
    RouteSignIn(DUEL_KEY_ID, DUEL_SECRET, DUEL_TOKEN);
    const PlayedMatch second = PlayByMouse(10);
    if (HasFatalFailure()) return;
    EXPECT_EQ(manager->CurrentSeed, firstSeed);
    EXPECT_EQ(second.deck, first.deck);
    EXPECT_EQ(second.finalScore, first.finalScore);
}

}  // namespace
