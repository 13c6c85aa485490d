/*
 * Replaces the game manager's HUD, board, results panel and pause popup with recorders, so its
 * rules can be tested without a scene. Most fakes only count calls or keep their arguments, while
 * a few public fields are answers that a test sets for the manager to read back. MatchOnFakes owns
 * them all and wires them to a real manager before activating it.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Solitaire/GameManager.h"
#include "Games/Solitaire/TableContracts.h"
#include "Tests/Games/Kits/RecordingPlatform.h"

namespace Tests {

// The HUD's part: the shown points, the clock's switches and the time it would show.
class FakeGameplayUI : public Solitaire::IGameplayUI {
public:
    struct Shown {
        int points;
        std::optional<Engine::Vector3> from;
    };
    std::vector<Shown> shown;
    // Keeps every switch in order, so a test can see repeated or reversed calls and not just the
    // last state.
    std::vector<bool> stopTime;
    // Stays at -1 until the timer is initialised, which tells "never called" apart from a start at
    // zero seconds.
    float initialized = -1;
    // A test may set this directly to choose the time left, but a later InitializeTimer overwrites
    // it.
    float remaining = 300;
    bool rollBackEnabled = false;

    void SetPoints(int points, std::optional<Engine::Vector3> from) override {
        shown.push_back({points, from});
    }
    void InitializeTimer(float seconds) override {
        initialized = seconds;
        remaining = seconds;
    }
    void SetStopTime(bool stopped) override { stopTime.push_back(stopped); }
    void SetRollBackButtonEnabled(bool enabled) override { rollBackEnabled = enabled; }
    float GetRemainingTime() const override { return remaining; }
};

class FakeBoard : public Solitaire::IBoard {
public:
    int prepared = 0;
    int rollBacks = 0;
    int aces = 0;
    std::vector<std::vector<Solitaire::PokerCard>> draws;
    int recycles = 0;
    // Null until a test supplies a transform, and PlayingArea then returns it unchanged.
    Engine::Transform* area = nullptr;

    void PrepareBoard() override { ++prepared; }
    void PrepareBoardForLastKing() override {}
    void RollBackLastAction() override { ++rollBacks; }
    void CardsHaveBeenDrawedFromDeck(const std::vector<Solitaire::PokerCard>& cards) override {
        draws.push_back(cards);
    }
    void MoveAllCardsFromGraveyardToDeck() override { ++recycles; }
    int GetAcesPlaced() const override { return aces; }
    Engine::Transform* PlayingArea() const override { return area; }
};

class FakeGameOver : public Solitaire::IGameOverController {
public:
    // The fields stand in the order of ConfigureWithPoints' parameters, because the record is
    // filled by position. Swapping two of the integers would still compile and mix up the values.
    struct Configured {
        int points, bonus, bestDay, best;
        bool isTimeOut;
        int aces;
    };
    std::vector<Configured> configured;
    int shows = 0;
    void ConfigureWithPoints(int points, int bonus, int bestDay, int best, bool isTimeOut,
                             int aces) override {
        configured.push_back({points, bonus, bestDay, best, isTimeOut, aces});
    }
    void Show() override { ++shows; }
};

class FakePopup : public Solitaire::IGamePopup {
public:
    int shows = 0;
    void Show() override { ++shows; }
};

// A game manager on fakes, made the way the scene makes it: inactive, references set, activated.
struct MatchOnFakes {
    std::shared_ptr<RecordingPlatform> platform = std::make_shared<RecordingPlatform>();
    // The manager is given the addresses of these members, so a copy of this struct would have a
    // manager that still points to the original's fakes.
    FakeGameplayUI hud;
    FakeBoard board;
    FakeGameOver gameOver;
    FakePopup pause;
    Solitaire::GameManager* manager = nullptr;

    explicit MatchOnFakes(bool tutorial = false) {
        Kits::VedErireAdapter::ResetForTests();
        // The recording platform is installed before the manager exists, so whatever the manager
        // does on activation already meets it.
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        Engine::GameObject* object = Engine::GameObject::Create("GameManager");
        // Switched off before the component is added, so the manager does not start up while its
        // references are still null. Everything it needs, the tutorial flag included, must be set
        // before the activation at the end.
        object->SetActive(false);
        manager = object->AddComponent<Solitaire::GameManager>();
        manager->_gameplayUI = &hud;
        manager->_board = &board;
        manager->_gameOverController = &gameOver;
        manager->_messagePopup = &pause;
        manager->_isTutorial = tutorial;
        object->SetActive(true);
    }
    // The adapter is static and would otherwise keep this match's platform for the next test.
    ~MatchOnFakes() { Kits::VedErireAdapter::ResetForTests(); }
};

}  // namespace Tests
