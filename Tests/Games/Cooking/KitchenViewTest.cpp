// The kitchen as drawn in the window: plain shapes with the words a person needs, and clicks that
// reach its stations, clients and trash.
#include <cstdlib>

#include "Engine/Core/Screen.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"
#include "Games/Cooking/Kitchen/Walking.h"
#include "Games/Cooking/Views/KitchenViews.h"
#include "Tests/Games/Cooking/CookingFixture.h"
#include "Tests/Support/ScreenChecks.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {
namespace {

using Cooking::CookingToppings;

class CookingKitchenView : public CookingTest {
protected:
    void SetUp() override {
        CookingTest::SetUp();
        runner = std::make_unique<FrameRunner>();
        Engine::Screen::SetResolution(1920, 1080);
        runner->LoadScene("Kitchen", [this](Engine::Scene&) {
            auto* eye = Engine::GameObject::Create("Main Camera");
            eye->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
            eye->transform()->SetPosition({0, 2, -10});
            auto* camera = eye->AddComponent<Engine::Camera>();
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(Engine::Camera::OrthographicSizeToFit({220, 124}, camera->aspect()));
            parts = Cooking::BuildKitchen(data);
            Cooking::AttachKitchenViews(parts);
        });
        runner->Step(STEP);
        Engine::Window::Get().backgroundColor = Engine::Color(0.2f, 0.18f, 0.16f, 1);
    }
    Engine::Vector2 ScreenAt(Engine::Vector3 world) const {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    std::vector<std::string> Findings() {
        Engine::Window::Get().RenderToTexture();
        if (const char* dir = std::getenv("ZUV_COOKING_SHOTS"))
            Engine::Window::Get().SaveScreenshot(std::string(dir) + "/kitchen.png");
        ScreenCheckNames names;
        names.AddSceneNames();
        std::vector<std::string> out;
        for (const ScreenFinding& f : CheckScreen(Engine::UISystem::Get().DrawList(), names, {{1920, 1080}}))
            out.push_back(f.Describe());
        return out;
    }
};

TEST_F(CookingKitchenView, AKitchenInPlayShowsItsFoodsOrdersAndHandsInWordsWithoutFaults) {
    Play();
    Run(6);
    parts.Preparator("Grill")->TryStartPreparation();
    parts.Preparator("Fryer")->TryStartPreparation();
    Hold({Dish("Sandwich", {CookingToppings::LETTUCE, CookingToppings::CHEESE, CookingToppings::RED_SAUCE}),
          Dish("Burger", {CookingToppings::CHEESE, CookingToppings::LETTUCE})});
    // The longest order of the kitchen on the first client.
    Cooking::KitchenClient* client = ClientOn(0);
    ASSERT_TRUE(client);
    client->requests[0].SetupRequest(
        Dish("Sandwich", {CookingToppings::LETTUCE, CookingToppings::CHEESE, CookingToppings::RED_SAUCE}));
    client->requests[1].SetupRequest(Dish("Fries"));
    client->requests[2].SetupRequest(Dish("IceCream"));
    parts.chairs[3]->AddCoinsReward({Dish("Cola")}, 20);
    parts.ToppingPlace(CookingToppings::CHEESE)->AddFoodToSlot(Dish("Sandwich"));
    parts.powerups->availablePowerUps.push_back(Cooking::MakePowerUpEntry(Cooking::PowerUpKind::FREEZE));
    parts.powerups->UpdatePowerUpGUI();
    Run(1);
    // A grade rising over the second client.
    parts.chairs[1]->ShowFeedbackText(0.9f, 0);
    Run(0.25);
    ASSERT_TRUE(parts.chairs[1]->perfectText.shown);
    EXPECT_EQ(std::vector<std::string>{}, Findings());
    EXPECT_EQ("Burger\ncheese, lettuce", Cooking::FoodWords(*parts.cook->cookHands[1].food));
}

TEST_F(CookingKitchenView, ClicksReachTheStationTheClientTheCoinsAndTheTrash) {
    UiDriver ui(*runner);
    ui.EnsureEventSystem();
    Play();
    Cooking::KitchenClient* client = WaitingClient(0);
    ASSERT_TRUE(client);
    // A click on the cola fridge sends the cook there; it comes back with a cola.
    ui.ClickAt(ScreenAt(parts.Source("Cola fridge")->transform()->position()));
    ASSERT_TRUE(StepUntil([&] { return Held(0) == "Cola"; }, 100));
    // A click on an empty grill place starts the grill.
    ui.ClickAt(ScreenAt(parts.Place("Grill", 1)->transform()->position()));
    EXPECT_TRUE(parts.Place("Grill", 0)->IsPreparing());
    // The trash throws the cola away.
    ui.ClickAt(ScreenAt(parts.trash->transform()->position()));
    ASSERT_TRUE(StepUntil([&] { return parts.score->wastedFoodCount == 1; }, 200));
    // A click on the client sends the cook to its chair.
    ui.ClickAt(ScreenAt(client->transform()->position()));
    EXPECT_TRUE(parts.cook->IsWalking());
    ASSERT_TRUE(StepUntil([&] { return !parts.cook->IsWalking(); }, 200));
    EXPECT_LE(Cooking::PlaneDistance(parts.cook->transform()->position(), parts.chairs[0]->walkTarget), 1.0f);
    // Coins on a chair are collected by a click.
    parts.chairs[2]->AddCoinsReward({}, 20);
    runner->Step(STEP);
    ui.ClickAt(ScreenAt(parts.chairs[2]->transform()->position() + Engine::Vector3(0, 9, 0)));
    EXPECT_EQ(100, parts.score->customersTipsScore);
}

}  // namespace
}  // namespace Tests
