#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Main.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/StateData.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Presenter/ModelObject.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {

// The grid model as a scene object's component, so that the composition root registers it.
using GridModelObject = Kits::Presenter::ModelObject<Bubble::BubbleData>;

// The ball object the shooter fires, as far as the shooter dresses it.
class FakeShotBall : public Engine::Behaviour, public Bubble::GridBubble {};

// One game scene with the match, state, grid and boosters models and one presenter of type P
// built from a template by the composition root; the match deals from the platform's seed.
template <class P, class V>
class ShooterScene {
public:
    explicit ShooterScene(int seed, bool tutorial = false,
                          std::vector<Bubble::BubbleColor> colors = {Bubble::BubbleColor::Red, Bubble::BubbleColor::Yellow,
                                                                     Bubble::BubbleColor::Green, Bubble::BubbleColor::Blue,
                                                                     Bubble::BubbleColor::Purple}) {
        platform = std::make_shared<RecordingPlatform>();
        platform->seed = seed;
        Kits::MatchPlatform::SetPlatformForTests(platform);
        // The level is set by hand: its object stays inactive so that it draws no level.
        Engine::GameObject* gameObject = Engine::GameObject::Create("GameData");
        gameObject->SetActive(false);
        game = gameObject->AddComponent<Bubble::GameData>();
        game->IsTutorial = tutorial;
        game->PossiblesBubblesColors() = std::move(colors);
        states = Engine::GameObject::Create("StateData")->AddComponent<Bubble::StateData>();
        grid = Engine::GameObject::Create("BubbleData")->AddComponent<GridModelObject>(Bubble::BubbleDataConfig::Shipped());
        boosters = Engine::GameObject::Create("BoosterData")->AddComponent<Bubble::BoosterData>();
        Engine::GameObject* root = Engine::GameObject::Create("Main");
        root->SetActive(false);
        main = root->AddComponent<Bubble::Main>();
        main->_modelObjects = {gameObject, states->gameObject(), grid->gameObject(), boosters->gameObject()};
        main->_gameParent = Engine::GameObject::Create("Game");
        main->_gameUIParent = Engine::GameObject::Create("GameUI");
        main->_commonUIParent = Engine::GameObject::Create("CommonUI");
        main->_templateContainers.GameTemplates = {Engine::Template("Shooter", [this](Engine::GameObject& object) {
            Engine::GameObject* view = Engine::GameObject::Create("View", object.transform());
            this->view = view->AddComponent<V>();
            Dress(*this->view);
            object.SetActive(false);
            presenter = object.AddComponent<P>();
            presenter->_viewObject = view;
            object.SetActive(true);
        })};
        root->SetActive(true);
    }
    ~ShooterScene() { Kits::MatchPlatform::SetPlatformForTests(nullptr); }

    Bubble::BubbleColor Shooter() const { return grid->ShootData()._type; }
    Bubble::BubbleColor Next() const { return grid->WaitBubbleShootData()._type; }
    VEDErire::Dispatcher* Bus() const { return main->Bus(); }

    // Fires the ball in the shooter and lets it land and be resolved.
    void Shot() {
        states->ShootBubble();
        states->BubbleCollision();
        states->WaitingForShoot();
    }
    // Fires a booster ball of that kind instead.
    void BoosterShot(Bubble::BoosterId booster) {
        boosters->SetIsBoosterActive(true);
        boosters->SetCurrentBoosterUsed(booster);
        Shot();
    }

    FrameRunner runner;
    std::shared_ptr<RecordingPlatform> platform;
    Bubble::GameData* game = nullptr;
    Bubble::StateData* states = nullptr;
    GridModelObject* grid = nullptr;
    Bubble::BoosterData* boosters = nullptr;
    Bubble::Main* main = nullptr;
    P* presenter = nullptr;
    V* view = nullptr;

private:
    static void Dress(V& view);
};

}  // namespace Tests
