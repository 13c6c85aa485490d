#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/GoldenBowl.h"
#include "Games/Bowling/GoldenBowlSpawner.h"
#include "Games/Bowling/TimeManager.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {

// The rule-keeping parts of a bowling scene (game manager, frame list, golden-pin spawner, match
// clock) on the manual clock, against a recording platform.
class BowlingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        platform = std::make_shared<RecordingPlatform>();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
    }
    void TearDown() override {
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
    }

    // The integer draws answer these in turn (then 0 from their range's lower end).
    void AnswerDraws(std::deque<int32_t> answers) {
        auto queue = std::make_shared<std::deque<int32_t>>(std::move(answers));
        Kits::VedErireAdapter::SetRandomSourceForTests([queue](int32_t min, int32_t) {
            if (queue->empty()) return min;
            const int32_t answer = queue->front();
            queue->pop_front();
            return answer;
        });
    }

    // Builds the scene and runs its first frame, in which the game manager starts.
    void Build(bool tutorial = false) {
        Engine::GameObject* root = Engine::GameObject::Create("GameManager");
        manager = root->AddComponent<Bowling::GameManager>();
        manager->IsTutorial = tutorial;
        rounds = Engine::GameObject::Create("RoundsProgress")->AddComponent<Bowling::BowlingRoundsProgress>();
        Engine::GameObject* area = Engine::GameObject::Create("GoldenBowlSpawner");
        area->transform()->SetPosition({0, 0.5f, 0});
        const auto marker = [area](const char* name, Engine::Vector3 at) {
            Engine::GameObject::Create(name, area->transform())->transform()->SetPosition(at);
        };
        marker("minX", {-0.4f, 0, 0});
        marker("maxX", {0.4f, 0, 0});
        marker("minZ", {0, 0, 15});
        marker("maxZ", {0, 0, 16});
        spawner = area->AddComponent<Bowling::GoldenBowlSpawner>();
        spawner->goldenBowl = Engine::Template(
            "GoldenBowl", [](Engine::GameObject& pin) { pin.AddComponent<Bowling::GoldenBowl>(); });
        spawner->roundsProgress = rounds;
        rounds->goldenBowlSpawner = spawner;
        manager->roundsProgress = rounds;
        manager->goldenBowlSpawner = spawner;
        clock = Engine::GameObject::Create("Clock")->AddComponent<Bowling::TimeManager>();
        runner.Step();
    }

    // Takes the scene down, so that the next Build starts afresh.
    void Clear() {
        for (Engine::Component* part :
             std::initializer_list<Engine::Component*>{manager, rounds, spawner, clock})
            if (part) Engine::DestroyImmediate(part->gameObject());
        manager = nullptr;
        rounds = nullptr;
        spawner = nullptr;
        clock = nullptr;
        thrown = false;
    }

    // One ball: the clock starts with the first, then its pins are recorded.
    void Throw(int32_t pins) {
        if (!thrown) clock->Init();
        thrown = true;
        rounds->OnUserFinishedLaunch(pins);
    }

    FrameRunner runner;
    std::shared_ptr<RecordingPlatform> platform;
    Bowling::GameManager* manager = nullptr;
    Bowling::BowlingRoundsProgress* rounds = nullptr;
    Bowling::GoldenBowlSpawner* spawner = nullptr;
    Bowling::TimeManager* clock = nullptr;
    bool thrown = false;
};

}  // namespace Tests
