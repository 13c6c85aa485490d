#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvApiGames.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvRandom.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/GamePausePopUp.h"
#include "Engine/Core/DateTime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Solitaire/Board.h"
#include "Games/Solitaire/CardContainerCompleted.h"
#include "Games/Solitaire/CardContainerGame.h"
#include "Games/Solitaire/CardView.h"
#include "Games/Solitaire/DeckController.h"
#include "Games/Solitaire/GameManager.h"
#include "Games/Solitaire/GameOverController.h"
#include "Games/Solitaire/GameplayUI.h"
#include "Games/Solitaire/GraveyardController.h"
#include "Games/Solitaire/QuickTutorialPages.h"
#include "Games/Solitaire/SolitaireScene.h"
#include "Games/Solitaire/TutorialScene.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Solitaire::CardView;
using Solitaire::GameManager;

namespace {

// A Solitaire match played headless on the platform against the loopback back end: the bet's token
// seeds the deal, a scripted player scores, the clock runs out, the final score goes out once.
class SolitaireMatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        MatchRoadOnLoopback::SetUp();
        finishedId = EventsManager::OnMatchFinished.Add(
            [this](const MatchEndData* end) { verdicts.push_back(end ? end->winner : std::string("none")); });
        UseScenes(&BareLobby, Solitaire::PLATFORM_GAME_SCENE, Solitaire::BuildSolitaireScene);
        RouteDuel();
    }
    void TearDown() override {
        EventsManager::OnMatchFinished.Remove(finishedId);
        MatchRoadOnLoopback::TearDown();
        Kits::VedErireAdapter::ResetForTests();
    }
    std::vector<std::string> EventBodies() const { return BodiesSentTo(DUEL_EVENT_PATH); }
    void EnterMatch() {
        MatchRoadOnLoopback::EnterMatch("bet-1", [] {
            Solitaire::Table table = Solitaire::FindTable();
            return table.board && table.events && table.events->enabled();
        });
    }

    Tests::UiDriver ui{run};
    std::vector<std::string> verdicts;
    Engine::Event<const MatchEndData*>::Id finishedId = 0;
};

// The scripted player: it draws through the stock and taps every card that can go home, adding up
// the points the rules give each such move.
struct ScriptedPlayer {
    Solitaire::Table table;
    int expected = 0;
    int moves = 0;

    bool TryHome(CardView* card, Solitaire::CardContainer* pile) {
        if (!card || card->IsShowingReverse()) return false;
        bool accepted = false;
        for (auto* foundation : table.foundations) accepted = accepted || foundation->CanAcceptThisCard(card);
        if (!accepted) return false;
        const bool fromWaste = pile->GetContainerType() == Solitaire::ContainerType::Graveyard;
        const bool reveals = Solitaire::Board::WillRevealCardIfWeTakeThisCard(pile, card);
        expected +=
            GameManager::FoundationValue(card->GetCard().number) + (fromWaste ? 30 : 0) + (reveals ? 30 : 0);
        table.board->OnCardHasBeenClicked(card, pile);
        ++moves;
        return true;
    }
    // One action: a card home if one can go, else a draw (or a free recycle).
    void Act() {
        for (auto* column : table.columns)
            if (!column->IsEmpty() && TryHome(column->GetAllCards().back(), column)) return;
        if (!table.waste->IsEmpty() && TryHome(table.waste->GetAllCards().back(), table.waste)) return;
        if (table.deck->GetAmountOfCards() > 0)
            table.deck->DrawCards();
        else if (table.manager->GetFreeDrawsRemaining() > 0)
            table.deck->PutAllGraveyardCardsOnDeck();
    }
};

TEST_F(SolitaireMatchRoadTest, TheBetsTokenSeedsTheDealAndTheRunningAndFinalScoresReachTheBackEnd) {
    EnterMatch();
    Solitaire::Table table = Solitaire::FindTable();
    ASSERT_NE(table.manager, nullptr);
    ASSERT_NE(manager->CurrentSeed, 0);
    // The deal is the stock's shuffle from the match seed.
    ZuvRandom::InitState(manager->CurrentSeed);
    const std::vector<Solitaire::PokerCard> deck =
        Solitaire::DeckController::NormalShuffle(table.deck->_numberOfShuffles);
    EXPECT_EQ(table.columns[0]->GetAllCards()[0]->GetCard(), deck[0]);
    EXPECT_EQ(table.columns[6]->GetAllCards()[6]->GetCard(), deck[27]);
    EXPECT_EQ(table.deck->GetCards().front(), deck[28]);
    ASSERT_TRUE(StepUntil([&] { return EventBodies().size() == 1; }));
    const std::size_t opening = EventBodies().size();

    ScriptedPlayer player{table};
    std::vector<int> shown;
    for (int i = 0; i < 60 && !table.manager->IsGameFinished(); ++i) {
        player.Act();
        run.RunFor(0.5);
        ASSERT_EQ(table.manager->GetPoints(), player.expected) << "after action " << i;
        if (shown.empty() || shown.back() != player.expected) shown.push_back(player.expected);
    }
    ASSERT_GT(player.moves, 0);
    if (!shown.empty() && shown.front() == 0) shown.erase(shown.begin());

    // The clock runs out 300 s after the first touch: the match ends by time-out with no bonus.
    // The clock waits while a score is on its way, so that none runs past its time-out.
    ASSERT_TRUE(Tests::StepUntilIoAnswered(
        run, [&] { return table.manager->IsGameFinished(); }, std::chrono::seconds(60), 0.25));
    ASSERT_TRUE(StepUntil([&] { return EventBodies().size() >= opening + 1 + shown.size() + 1; }));
    const std::vector<std::string> bodies = EventBodies();
    ASSERT_EQ(bodies.size(), opening + 1 + shown.size() + 1);
    EXPECT_EQ(bodies[opening].rfind(R"({"type":"SCORE","score":-1.0,)", 0), 0u) << bodies[opening];
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(bodies[opening + 1 + i].rfind(
                      R"({"type":"SCORE","score":)" + std::to_string(shown[i]) + ".0,", 0),
                  0u)
            << bodies[opening + 1 + i];
    EXPECT_EQ(bodies.back().rfind(R"({"type":"END","score":)" + std::to_string(player.expected) + ".0,", 0),
              0u)
        << bodies.back();
    // The real HUD shows the points and stopped at zero; the results panel is open with the total.
    EXPECT_EQ(table.hud->GetPoints(), player.expected);
    EXPECT_EQ(table.hud->GetTimeRemainingFormatted(), "0:00:00");
    ASSERT_TRUE(table.results->gameObject()->activeInHierarchy());
    EXPECT_EQ(table.results->TotalPoints(), player.expected);
    EXPECT_EQ(table.results->_totalPointsLabel->text(), std::to_string(player.expected));

    // Send, tapped twice on the screen: the button is off after the first tap, the analytics
    // record goes out once and the lobby comes back with the verdict.
    Engine::GameObject* send = table.results->_sendScoreButton->gameObject();
    ui.Click(send);
    ui.Click(send);
    ASSERT_TRUE(
        Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
    EXPECT_FALSE(Loaded(Solitaire::PLATFORM_GAME_SCENE));
    ASSERT_TRUE(StepUntil([&] { return !verdicts.empty(); }));
    EXPECT_EQ(verdicts, std::vector<std::string>{"Nick"});
    EXPECT_EQ(EventBodies().size(), bodies.size());
}

// A second match on a fixed easy deck (the stock's fixed deal outside tutorial mode): the last-king
// table. The player's one move starts the automatic finish, and the time bonus of the seconds left
// times the four aces is in the one "END" total.
TEST_F(SolitaireMatchRoadTest, AFixedEasyDeckEndsByAutomaticFinishWithItsTimeBonusInTheEndTotal) {
    EnterMatch();
    Solitaire::Table table = Solitaire::FindTable();
    ASSERT_NE(table.manager, nullptr);
    ASSERT_FALSE(table.manager->IsTutorial());
    ASSERT_TRUE(StepUntil([&] { return EventBodies().size() == 1; }));
    const std::size_t opening = EventBodies().size();
    table.deck->IsTutorial = true;
    table.board->PrepareBoardForLastKing();
    run.RunFor(1.0);
    ASSERT_EQ(table.columns[2]->GetAllCards().size(), 1u);
    CardView* kingOfSpades = table.columns[2]->GetAllCards().back();
    ASSERT_EQ(kingOfSpades->GetCard().GetCardName(), "13 SPADES");

    // The king goes to the first empty column; with every card face up and the stock empty the
    // rest follows by itself, 10 points a card home.
    table.board->OnCardHasBeenClicked(kingOfSpades, table.columns[2]);
    ASSERT_TRUE(table.board->IsAutoFinishing());
    run.RunFor(3.0);
    ASSERT_TRUE(table.manager->IsGameFinished());
    EXPECT_FALSE(table.hud->IsTimeRunning());
    EXPECT_EQ(table.manager->GetPoints(), 30);
    const float left = table.hud->GetRemainingTime();
    ASSERT_GT(left, 295.0f);
    const int bonus = static_cast<int>(left * 4.0f);
    EXPECT_EQ(table.manager->CalculateTimeBonusPoints(), bonus);
    EXPECT_EQ(table.results->TotalPoints(), 30 + bonus);
    EXPECT_EQ(table.results->_timeBonusPointsLabel->text(), std::to_string(bonus));

    ASSERT_TRUE(StepUntil([&] {
        const std::vector<std::string> bodies = EventBodies();
        return !bodies.empty() && bodies.back().rfind(R"({"type":"END")", 0) == 0;
    }));
    const std::vector<std::string> bodies = EventBodies();
    EXPECT_EQ(bodies[opening].rfind(R"({"type":"SCORE","score":-1.0,)", 0), 0u) << bodies[opening];
    EXPECT_EQ(bodies.back().rfind(R"({"type":"END","score":)" + std::to_string(30 + bonus) + ".0,", 0), 0u)
        << bodies.back();
    int ends = 0;
    for (const std::string& body : bodies) ends += body.rfind(R"({"type":"END")", 0) == 0 ? 1 : 0;
    EXPECT_EQ(ends, 1);
}

// The pause popup's how-to-play reaches the platform, which opens the game's own rules scene by the
// name it asks for; the deck's last page closes it through the launcher and the scene goes.
TEST_F(SolitaireMatchRoadTest, ThePausePopupsHowToPlayOpensTheGamesRulesDeckAndItsLastPageClosesIt) {
    Register(Solitaire::QUICK_TUTORIAL_SCENE, Solitaire::BuildQuickTutorialScene);
    manager->Settings()->Value.GameRulesScene = Solitaire::QUICK_TUTORIAL_SCENE;
    ASSERT_EQ(ZuvApiGames::CheckQuickTutorial(Solitaire::PLATFORM_GAME_SCENE, "QuickTutorial"),
              Solitaire::QUICK_TUTORIAL_SCENE);
    Engine::GameObject* pause = Engine::Instantiate(MakeGamePausePopUpTemplate());
    ASSERT_NE(pause, nullptr);
    pause->GetComponent<GamePausePopUp>()->_howToPlayButton->onClick.Invoke();
    Kits::QuickTutorialController* rules = nullptr;
    ASSERT_TRUE(Frames([&] {
        rules = Engine::FindObjectOfType<Kits::QuickTutorialController>();
        return rules && rules->PageCount() == 5;
    }));
    EXPECT_TRUE(Loaded(Solitaire::QUICK_TUTORIAL_SCENE));
    EXPECT_TRUE(Loaded(host));
    EXPECT_NE(dynamic_cast<Solitaire::QuickTutorialPageOne*>(rules->PageAt(0)), nullptr);
    EXPECT_NE(dynamic_cast<Solitaire::QuickTutorialPageFive*>(rules->PageAt(4)), nullptr);
    for (int page = 0; page < 5; ++page) {
        ASSERT_EQ(rules->CurrentPage(), page);
        rules->PageAt(page)->Next->onClick.Invoke();
    }
    EXPECT_TRUE(rules->IsClosed());
    bool launched = false;
    ASSERT_TRUE(Frames([&] {
        launched = launched || Loaded(SceneLauncher::LAUNCHER_SCENE);
        return !Loaded(Solitaire::QUICK_TUTORIAL_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE);
    }));
    EXPECT_TRUE(launched);
    EXPECT_TRUE(Loaded(host));
}

}  // namespace
