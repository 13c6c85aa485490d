#pragma once

#include <memory>
#include <optional>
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
#include "Tests/Games/Bubble/MatchPanelsFixture.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// The ball object the shooter fires, as far as the shooter dresses it.
class FakeShotBall : public Engine::Behaviour, public Bubble::GridBubble {};

// The match panels' scene with the match, state, grid and boosters models only and one presenter
// of type P built from a template by the composition root; the match deals from the platform's seed.
template <class P, class V>
class ShooterScene {
public:
    explicit ShooterScene(int seed, bool tutorial = false,
                          std::vector<Bubble::BubbleColor> colors = {Bubble::BubbleColor::Red, Bubble::BubbleColor::Yellow,
                                                                     Bubble::BubbleColor::Green, Bubble::BubbleColor::Blue,
                                                                     Bubble::BubbleColor::Purple}) {
        MatchPanels::Options options;
        options.seed = seed;
        options.tutorial = tutorial;
        options.ballColours = std::move(colors);
        options.gridColours = Bubble::BubbleDataConfig::Shipped();
        options.camera = false;
        options.timer = false;
        options.animals = false;
        options.firstFrame = false;
        options.gameTemplates = {Engine::Template("Shooter", [this](Engine::GameObject& object) {
            Engine::GameObject* view = Engine::GameObject::Create("View", object.transform());
            this->view = view->AddComponent<V>();
            Dress(*this->view);
            object.SetActive(false);
            presenter = object.AddComponent<P>();
            presenter->_viewObject = view;
            object.SetActive(true);
        })};
        scene.emplace(std::move(options), runner, ui);
        platform = scene->platform;
        game = scene->game;
        states = scene->states;
        grid = scene->grid;
        boosters = scene->boosters;
        main = scene->main;
    }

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
    UiDriver ui{runner};
    std::optional<MatchPanels> scene;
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
