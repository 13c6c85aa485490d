/*
 * Checks in which order Bubble::DataModels registers its models, what each model can see while it
 * is being set up, and how lookups by id and by class answer. The fake models are components on
 * game objects, which the fixture gathers in a list that the tests pass to the constructor. During
 * construction each NotedModel writes its object's name to the fixture's log, so the order of the
 * AddModel calls is the order the log must show.
 */
#include "Games/Bubble/IModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using Bubble::ModelsId;

// A model that notes when it was handed the bus, and what it found of the other models then.
class NotedModel : public Engine::Behaviour, public Bubble::IModel {
public:
    ModelsId id = ModelsId::GameData;
    std::vector<std::string>* log = nullptr;
    VEDErire::Dispatcher* bus = nullptr;
    Bubble::IModel* seenTexts = nullptr;

    ModelsId GetId() const override { return id; }
    void SetData(VEDErire::Dispatcher* dispatcher, Bubble::DataModels* dataModels) override {
        bus = dispatcher;
        // Looked up inside the call, not afterwards, so a texts model registered later than this
        // one would leave null here.
        seenTexts = dataModels->GetModel(ModelsId::LocalizationData);
        log->push_back(gameObject()->name());
    }
};

// Another class under a used id, which a caller expecting NotedModel must treat as absent.
class OtherModel : public Engine::Behaviour, public Bubble::IModel {
public:
    ModelsId GetId() const override { return ModelsId::TimerData; }
    void SetData(VEDErire::Dispatcher*, Bubble::DataModels*) override {}
};

class DataModelsTest : public ::testing::Test {
protected:
    // Sets the log before the object can reach DataModels, because SetData writes through that
    // pointer without a null check.
    NotedModel* AddModel(const char* name, ModelsId id) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        auto* model = object->AddComponent<NotedModel>();
        model->id = id;
        model->log = &log;
        objects.push_back(object);
        return model;
    }

    Tests::FrameRunner runner;
    std::vector<std::string> log;
    std::vector<Engine::GameObject*> objects;
};

TEST_F(DataModelsTest, RegistersTextsFirstThenObjectsInListOrderAndHandsEachTheBus) {
    auto* bus = Engine::GameObject::Create("Main")->AddComponent<VEDErire::Dispatcher>();
    NotedModel* state = AddModel("State", ModelsId::StateData);
    // Sits between two real models to show that an object without one is passed over and does not
    // end the registration.
    objects.push_back(Engine::GameObject::Create("NoModel"));
    NotedModel* game = AddModel("Game", ModelsId::GameData);
    NotedModel* grid = AddModel("Grid", ModelsId::BubbleData);

    Bubble::DataModels models(bus, bus->gameObject(), nullptr, true, objects);

    // Four objects go in: three carry a model and NoModel adds nothing, so with the texts model
    // the count is 3 + 1 = 4.
    ASSERT_EQ(models.Models().size(), 4u);
    EXPECT_EQ(models.Models()[0]->GetId(), ModelsId::LocalizationData);
    EXPECT_EQ(models.Models()[1], state);
    EXPECT_EQ(models.Models()[2], game);
    EXPECT_EQ(models.Models()[3], grid);
    EXPECT_EQ(log, (std::vector<std::string>{"State", "Game", "Grid"}));
    for (NotedModel* model : {state, game, grid}) {
        EXPECT_EQ(model->bus, bus);
        EXPECT_EQ(model->seenTexts, models.Models()[0]);
    }
}

TEST_F(DataModelsTest, LookupAnswersTheFirstOfAnIdAndNothingForAnotherClassOrAMissingId) {
    NotedModel* first = AddModel("First", ModelsId::AnimalsData);
    AddModel("Second", ModelsId::AnimalsData);
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    other->AddComponent<OtherModel>();
    objects.push_back(other);

    Bubble::DataModels models(nullptr, nullptr, nullptr, true, objects);

    EXPECT_EQ(models.GetModel(ModelsId::AnimalsData), first);
    EXPECT_EQ(models.GetModelAs<NotedModel>(ModelsId::AnimalsData), first);
    EXPECT_NE(models.GetModel(ModelsId::TimerData), nullptr);
    // The id is found, as the line above shows, but its model is an OtherModel, so the typed
    // lookup must give null, not a wrongly cast pointer.
    EXPECT_EQ(models.GetModelAs<NotedModel>(ModelsId::TimerData), nullptr);
    EXPECT_EQ(models.GetModel(ModelsId::BoosterData), nullptr);
}

TEST_F(DataModelsTest, TextsReadTestWithoutThePlatform) {
    // Even an empty object list leaves the texts model registered.
    Bubble::DataModels models(nullptr, nullptr, nullptr, true, {});
    auto* texts = models.GetModelAs<Bubble::LocalizationData>(ModelsId::LocalizationData);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->GetText("#titleBicolor"), "TEST");
}

}  // namespace
