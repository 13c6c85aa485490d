// The table played with a mouse: presses at the screen points of the world-space table, seen
// through its camera, and at the display's buttons, sent through the app's input.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Camera.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardContainer.h"
#include "Games/Sumtor/CardContainerGame.h"
#include "Games/Sumtor/CardView.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/SumtorScene.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Games/Sumtor/SumtorTable.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Sumtor::PokerCard;
using Sumtor::PokerSuit;

// Builds the real scene on a scripted deck and drives it by mouse. A test clicks, waits for the
// table to settle, then reads the hand and the columns.
class SumtorPointerTest : public ::testing::Test {
protected:
    // The order matters: the platform and the random source have to be in place before the scene
    // is built, because the deal draws from them.
    void SetUp() override {
        Engine::Screen::SetResolution(1920, 1080);
        Kits::VedErireAdapter::ResetForTests();
        Kits::VedErireAdapter::SetPlatformForTests(std::make_shared<Tests::RecordingPlatform>());
        // Two tens, then the deck's unshuffled order.
        draws = Tests::DrawsForPlayOrder({PokerCard(PokerSuit::HEARTS, 10), PokerCard(PokerSuit::SPADES, 10),
                                          PokerCard(PokerSuit::HEARTS, 2)});
        // The shuffle asks for draw i with i as its lower bound, so min serves as the index into
        // the prepared draws and the upper bound is not needed.
        Kits::VedErireAdapter::SetRandomSourceForTests(
            [this](int32_t min, int32_t) { return draws[static_cast<std::size_t>(min)]; });
        run.LoadScene("SumtorPointer", [this](Engine::Scene&) { table = Sumtor::BuildTable(); });
        ASSERT_TRUE(Settled());
    }
    // The random source captures this fixture, so the adapter is reset before the fixture is
    // destroyed.
    void TearDown() override { Kits::VedErireAdapter::ResetForTests(); }

    // Lets what a click started begin (undo waits a frame), then run out.
    bool Settled() {
        run.Steps(2);
        // At rest means a card in hand, no animation and no card on its way. The result is false
        // if that is not reached within 2000 steps.
        const bool still = run.StepUntil(
            [this] {
                return table.current->GetCard() && !table.manager->IsAnyAnimationPlaying() &&
                       !table.board->AnyCardInMovement;
            },
            2000);
        run.Steps(2);
        return still;
    }
    // The screen point of a point of the table.
    Engine::Vector2 OnScreen(Engine::Vector3 point) const {
        const Engine::Vector3 screen = table.camera->WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }
    // Needs a card in hand, so call it on a settled table.
    const PokerCard& Current() const { return table.current->GetCard()->GetCard(); }
    const std::vector<Sumtor::CardView*>& Column(int i) const {
        return table.columns[static_cast<std::size_t>(i)]->GetAllCards();
    }

    // The runner is declared before the mouse, which is built from it; members are initialised in
    // this order.
    Tests::FrameRunner run;
    Tests::UiDriver mouse{run};
    std::vector<int32_t> draws;
    Sumtor::SceneTable table;
};

TEST_F(SumtorPointerTest, AClickOnAColumnPlacesTheCardAlsoWhereItsCardsLie) {
    ASSERT_EQ(Current(), PokerCard(PokerSuit::HEARTS, 10));
    mouse.Click(table.columns[1]->gameObject());
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Column(1).size(), 1u);
    EXPECT_EQ(Column(1)[0]->GetCard(), PokerCard(PokerSuit::HEARTS, 10));
    // On the card just placed, at its rank: the click goes through it to its column.
    ASSERT_EQ(Current(), PokerCard(PokerSuit::SPADES, 10));
    // The offset moves the point from the middle of the first card's place towards a corner, so
    // the click meets the card and not the bare column.
    mouse.ClickAt(OnScreen(table.columns[1]->_firstCardPosition + Engine::Vector3{-0.5f, 0.9f, 0}));
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Column(1).size(), 2u);
    EXPECT_EQ(Column(1)[1]->GetCard(), PokerCard(PokerSuit::SPADES, 10));
    // Two tens make 20, which neither completes nor busts the column.
    EXPECT_EQ(table.manager->GetPoints(), 0);
    EXPECT_TRUE(Column(0).empty());
}

TEST_F(SumtorPointerTest, AClickOnTheCardInHandShakesItAndPlacesNothing) {
    Sumtor::CardView* card = table.current->GetCard();
    // The position is copied before the click, as the rest position to compare with during and
    // after the shake.
    const Engine::Vector3 at = card->transform()->position();
    mouse.ClickAt(OnScreen(at));
    // Read without settling first, while the shake is still running.
    EXPECT_TRUE(table.manager->IsAnyAnimationPlaying());
    EXPECT_NE(card->transform()->position().x, at.x);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(table.current->GetCard(), card);
    // An exact comparison: the shake has to put the card back where it was, without drift.
    EXPECT_EQ(card->transform()->position().x, at.x);
    for (int i = 0; i < Sumtor::Board::COLUMNS; ++i) EXPECT_TRUE(Column(i).empty()) << i;
}

TEST_F(SumtorPointerTest, UndoAndPauseTakeClicksToo) {
    mouse.Click(table.columns[2]->gameObject());
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Column(2).size(), 1u);
    ASSERT_TRUE(table.hud->IsRollBackButtonEnabled());
    mouse.Click(Engine::GameObject::Find("UndoButton"));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Column(2).empty());
    EXPECT_EQ(Current(), PokerCard(PokerSuit::HEARTS, 10));
    // The only move has been taken back, so there is nothing left to undo.
    EXPECT_FALSE(table.hud->IsRollBackButtonEnabled());

    Engine::GameObject* popup = dynamic_cast<Engine::Component*>(table.pause)->gameObject();
    ASSERT_FALSE(popup->activeSelf());
    mouse.Click(Engine::GameObject::Find("PauseButton"));
    run.Steps(2);
    ASSERT_TRUE(popup->activeSelf());
    Engine::GameObject* pause = Engine::GameObject::Find("Resume");
    ASSERT_NE(pause, nullptr);
    // Checks the button together with its parents, so it could not pass under a closed popup.
    ASSERT_TRUE(pause->activeInHierarchy());
    mouse.Click(pause);
    // The popup fades out, then play goes on.
    EXPECT_TRUE(run.StepUntil([&] { return !popup->activeSelf(); }, 300));
    // Play goes on by mouse.
    mouse.Click(table.columns[0]->gameObject());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Column(0).size(), 1u);
}

}  // namespace
