#pragma once

#include <memory>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/Utilities/Timer.h"
#include "Engine/Core/GameObject.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/Main.h"
#include "Games/Bingo/StateData.h"
#include "Games/Bingo/TimerData.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {

// The three models of a bingo match over one bus, as the composition root registers them, with
// the six clocks, on the manual clock and a recording platform.
struct BingoModels {
    VEDErire::Dispatcher* bus = nullptr;
    Bingo::GameData* game = nullptr;
    Bingo::StateData* states = nullptr;
    Bingo::TimerData* timers = nullptr;
    std::unique_ptr<Bingo::DataModels> models;

    // The deal is drawn when the match model wakes, with the configuration set before.
    static Bingo::GameData* MakeGame(Engine::GameObject* object, const Bingo::GameDataConfig& config, bool tutorial) {
        object->SetActive(false);
        auto* game = object->AddComponent<Bingo::GameData>();
        game->_data = config;
        game->_isTutorial = tutorial;
        object->SetActive(true);
        return game;
    }

    static Bingo::GameDataConfig Config() {
        Bingo::GameDataConfig config;
        config.PerfectScoreValuesPercentage = 0.5f;
        config.PerfectScoreValuesPercentageTwoBoards = 0.5f;
        config.PerfectBoosterPercentage = 0.5f;
        config.Backgrounds = {{0.2f, 0.3f, 0.6f, 1}, {0.5f, 0.2f, 0.4f, 1}};
        return config;
    }

    void Build(const Bingo::GameDataConfig& config = Config(), bool tutorial = false) {
        Engine::GameObject* main = Engine::GameObject::Create("Main");
        bus = main->AddComponent<VEDErire::Dispatcher>();
        Engine::GameObject* gameObject = Engine::GameObject::Create("GameData");
        game = MakeGame(gameObject, config, tutorial);
        Engine::GameObject* stateObject = Engine::GameObject::Create("StateData");
        states = stateObject->AddComponent<Bingo::StateData>();
        states->_isTutorial = tutorial;
        Engine::GameObject* timerObject = Engine::GameObject::Create("TimerData");
        timers = timerObject->AddComponent<Bingo::TimerData>();
        auto clock = [](const char* name) {
            return Engine::GameObject::Create(name)->AddComponent<VEDErire::Timer>();
        };
        timers->_playTimer = clock("PlayTimer");
        timers->_goldBallTimer = clock("GoldBallTimer");
        timers->_goldBallTimerMark = clock("GoldBallTimerMark");
        timers->_x2Timer = clock("X2Timer");
        timers->_freeMarkTimer = clock("FreeMarkTimer");
        timers->_ggMarkTimer = clock("GGMarkTimer");
        models = std::make_unique<Bingo::DataModels>(
            bus, main, nullptr, !Kits::MatchPlatform::IsPresent(),
            std::vector<Engine::GameObject*>{gameObject, stateObject, timerObject});
    }

    // Marks the numbers on card 0 as if each was called and tapped.
    void Mark(const std::vector<int>& numbers, int card = 0) const {
        for (int number : numbers) {
            game->AddNumber(number);
            game->ClickedCell(number, card, {});
        }
    }
    // The numbers of a pattern on a card.
    std::vector<int> PatternNumbers(const Bingo::WinCondition& pattern, int card = 0) const {
        std::vector<int> numbers;
        const Bingo::BingoCard& bingoCard = game->Cards()[static_cast<std::size_t>(card)];
        for (const Bingo::PatternCell& cell : pattern.Cells) {
            const int number = bingoCard.NumberAt(cell.RowIndex, cell.ColIndex);
            if (number != 0) numbers.push_back(number);
        }
        return numbers;
    }
    static Bingo::WinCondition Pattern(const std::string& description) {
        for (const Bingo::WinCondition& pattern : Bingo::BingoPatterns().WinConditions)
            if (pattern.Description == description) return pattern;
        return {};
    }
};

// A test over a recording platform: present, in a match, on a fixed seed, unless the test says.
class BingoTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = std::make_shared<RecordingPlatform>();
        Kits::MatchPlatform::SetPlatformForTests(platform);
    }
    void TearDown() override { Kits::MatchPlatform::SetPlatformForTests(nullptr); }

    FrameRunner runner;
    std::shared_ptr<RecordingPlatform> platform;
};

}  // namespace Tests
