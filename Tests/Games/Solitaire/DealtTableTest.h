#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Solitaire/Board.h"
#include "Games/Solitaire/CardContainerCompleted.h"
#include "Games/Solitaire/CardContainerGame.h"
#include "Games/Solitaire/CardView.h"
#include "Games/Solitaire/DeckController.h"
#include "Games/Solitaire/GameOverController.h"
#include "Games/Solitaire/GameplayUI.h"
#include "Games/Solitaire/GraveyardController.h"
#include "Games/Solitaire/SolitaireScene.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// The game's table as the scene builds it, dealt, on a recording platform, on a 1920 x 1080 screen.
// Tests lay out their own cards with ClearTable and Lay.
class SolitaireTableTest : public ::testing::Test {
protected:
    using PokerSuit = Solitaire::PokerSuit;
    static constexpr PokerSuit H = PokerSuit::HEARTS;
    static constexpr PokerSuit D = PokerSuit::DIAMONDS;
    static constexpr PokerSuit S = PokerSuit::SPADES;
    static constexpr PokerSuit C = PokerSuit::CLOVER;

    void SetUp() override {
        Engine::Screen::SetResolution(1920, 1080);
        Kits::VedErireAdapter::ResetForTests();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        table = Solitaire::BuildTable();
        board = table.board;
        // The deal lands: 28 cards 0.06 s apart.
        run.RunFor(2.5);
    }
    void TearDown() override { Kits::VedErireAdapter::ResetForTests(); }

    // Every pile emptied, the stock drawn out.
    void ClearTable() {
        for (auto* column : table.columns) column->Empty();
        for (auto* foundation : table.foundations) foundation->Empty();
        table.waste->Empty();
        while (table.deck->DrawTopCard()) {
        }
        run.Step();
    }
    Solitaire::CardView* NewCard(PokerSuit suit, int number, bool faceUp) {
        Engine::GameObject* object =
            Engine::Instantiate(Solitaire::CardViewTemplate(), board->PlayingCardsZone());
        auto* view = object->GetComponent<Solitaire::CardView>();
        object->transform()->SetPosition(table.deck->transform()->position());
        view->SetCard(Solitaire::PokerCard::CreateCard(suit, number));
        view->SetShowReverse(!faceUp);
        return view;
    }
    // A card laid on a column as the deal lays it.
    Solitaire::CardView* Lay(int column, PokerSuit suit, int number, bool faceUp = true) {
        Solitaire::CardView* view = NewCard(suit, number, faceUp);
        table.columns[static_cast<std::size_t>(column)]->AddInitialCard(view);
        return view;
    }
    // The foundation holds the suit from the ace up to the number.
    void Fill(int foundation, PokerSuit suit, int upTo) {
        for (int n = 1; n <= upTo; ++n)
            table.foundations[static_cast<std::size_t>(foundation)]->AddCard(NewCard(suit, n, true));
    }
    Solitaire::CardView* OnWaste(PokerSuit suit, int number) {
        Solitaire::CardView* view = NewCard(suit, number, false);
        table.waste->SendDrawedCardsToGraveyard({view});
        return view;
    }
    // The laid cards land and every column chains its cards.
    void Settle() {
        run.RunFor(0.4);
        for (auto* column : table.columns) column->AdaptCardsHierarchyAfterInitialAnimation();
    }
    // Every column but the ones named holds a face-down card.
    void FillColumnsExcept(std::vector<int> free) {
        for (int c = 0; c < 7; ++c)
            if (std::find(free.begin(), free.end(), c) == free.end()) Lay(c, C, 2, false);
    }

    Engine::Vector2 ScreenOf(Engine::Vector3 world) const {
        const Engine::Vector3 s = table.camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Engine::Vector2 ScreenOf(const Solitaire::CardView* card) const {
        return ScreenOf(card->transform()->position());
    }
    void Pointer(Engine::PointerEvent::Kind kind, Engine::Vector2 at) {
        Engine::PointerEvent event;
        event.kind = kind;
        event.position = at;
        Engine::Input::InjectPointer(event);
        run.Step();
    }
    // A finger presses, slides in a few frames and lifts.
    void DragFinger(Engine::Vector2 from, Engine::Vector2 to) {
        Pointer(Engine::PointerEvent::Kind::Down, from);
        for (int i = 1; i <= 5; ++i)
            Pointer(Engine::PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(i) / 5.0f));
        Pointer(Engine::PointerEvent::Kind::Up, to);
    }
    void TapFinger(Engine::Vector2 at) {
        Pointer(Engine::PointerEvent::Kind::Down, at);
        Pointer(Engine::PointerEvent::Kind::Up, at);
    }
    void Undo() { table.manager->RollBackLastAction(); }
    // The HUD's undo button, tapped on the screen.
    void TapUndo() { ui.Click(table.hud->_rollBackButton->gameObject()); }

    std::shared_ptr<RecordingPlatform> platform = std::make_shared<RecordingPlatform>();
    FrameRunner run;
    UiDriver ui{run};
    Solitaire::Table table;
    Solitaire::Board* board = nullptr;
};

}  // namespace Tests
