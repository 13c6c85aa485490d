#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Clients/KitchenChair.h"
#include "Games/Cooking/Clients/KitchenClient.h"
#include "Games/Cooking/Cook/KitchenCook.h"
#include "Games/Cooking/Food/FoodRepository.h"
#include "Games/Cooking/Kitchen/KitchenBuilder.h"
#include "Games/Cooking/Kitchen/KitchenData.h"
#include "Games/Cooking/Powerups/PowerupController.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Score/ScoreController.h"
#include "Games/Cooking/Stations/FoodPreparator.h"
#include "Games/Cooking/Stations/FoodSource.h"
#include "Games/Cooking/Stations/ToppingsTable.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Kits/RecorderLog.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {

// The shipped burger kitchen built from its data on the manual clock, over a recording platform.
// Steps of a quarter second keep the game clock exact in binary.
class CookingTest : public ::testing::Test {
protected:
    static constexpr double STEP = 0.25;

    void SetUp() override {
        VEDErire::ZuvRandom::ResetForTests();
        platform = std::make_shared<RecordingPlatform>();
        Kits::MatchPlatform::SetPlatformForTests(platform);
        std::optional<Cooking::KitchenData> loaded = Cooking::KitchenData::Load("KitchenBurgers");
        ASSERT_TRUE(loaded);
        data = *loaded;
    }
    void TearDown() override {
        runner.reset();
        Kits::MatchPlatform::SetPlatformForTests(nullptr);
    }

    // Builds the kitchen and runs its first frame (the power-ups are drawn then).
    void Open() {
        runner = std::make_unique<FrameRunner>();
        runner->LoadScene("Kitchen", [this](Engine::Scene&) {
            parts = Cooking::BuildKitchen(data);
            auto* bus = Engine::GameObject::Create("Bus")->AddComponent<VEDErire::Dispatcher>();
            bus->AddListener<std::string>("TUTORIAL", [this](const std::string& e) { notices.push_back(e); });
            parts.kitchen->SetDispatcher(bus);
        });
        runner->Step(STEP);
    }
    // The start button's part that is the rules': clock, clients, stations.
    void Play() {
        parts.kitchen->SetRunning(true);
        parts.clients->StartGame();
    }
    void Run(double seconds) { runner->RunFor(seconds, STEP); }
    bool StepUntil(const std::function<bool()>& condition, int frames = 2000) {
        return runner->StepUntil(condition, frames, STEP);
    }

    const Cooking::FoodData* Food(const std::string& name) const {
        for (const Cooking::FoodData& food : Cooking::FoodRepository::GetAllFood(data.kitchenFoodPath))
            if (food.name == name) return &food;
        ADD_FAILURE() << "no food " << name;
        return nullptr;
    }
    Cooking::FoodInstance Dish(const std::string& name,
                               std::vector<Cooking::CookingToppings> toppings = {}) const {
        Cooking::FoodInstance dish(Food(name));
        dish.toppings = std::move(toppings);
        return dish;
    }
    std::string Held(std::size_t hand) const {
        const auto& hands = parts.cook->cookHands;
        return hand < hands.size() && hands[hand].food ? hands[hand].food->foodData->name : "";
    }
    void Hold(std::vector<Cooking::FoodInstance> foods) {
        parts.cook->RemoveAllFood();
        for (std::size_t i = 0; i < foods.size(); ++i) parts.cook->cookHands[i].AddFood(foods[i]);
        parts.cook->UpdateHandsAnimation();
    }
    // Puts the cook where it stands for a station, so its walk ends on the next frame.
    void StandAt(Engine::Vector3 spot) { parts.cook->transform()->SetPosition(spot); }
    Cooking::KitchenClient* ClientOn(std::size_t chair) const {
        return parts.chairs[chair] ? parts.chairs[chair]->activeClient.Get() : nullptr;
    }
    // Steps until the client on the chair waits with its order shown.
    Cooking::KitchenClient* WaitingClient(std::size_t chair) {
        EXPECT_TRUE(StepUntil([&] { return ClientOn(chair) && ClientOn(chair)->requestGroup; }));
        return ClientOn(chair);
    }

    Cooking::KitchenData data;
    std::shared_ptr<RecordingPlatform> platform;
    std::unique_ptr<FrameRunner> runner;
    Cooking::KitchenParts parts;
    std::vector<std::string> notices;
    RecorderLog recorder;
};

}  // namespace Tests
