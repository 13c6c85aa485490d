/*
 * Builds a running match around the grid logic and lets tests fire balls at it and watch the
 * outcome. SetUp describes the scene in options, constructs it, then copies the models' pointers
 * and subscribes to the bus. A test lays a level with Level, makes a ball with Ball and delivers
 * it with Land, which hands the shot to the models and moves the state on. The effects are read
 * from At, ActiveBubbles and the values the listeners fill.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/Bubble/Effects/BubbleExplosionEffect.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Grid/BubbleItem.h"
#include "Games/Bubble/Grid/BubblesPanelPresenter.h"
#include "Games/Bubble/Grid/ScoreView.h"
#include "Games/Bubble/Main.h"
#include "Games/Bubble/Models/AnimalsData.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Bubble/StateData.h"
#include "Tests/Games/Bubble/MatchPanelsFixture.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// The lambda holds its own copies of item and amount, so the template can be built after the
// arguments are gone.
inline Engine::Template PoolTemplate(const char* name, Engine::Template item, int amount) {
    return Engine::Template(name, [item, amount](Engine::GameObject& object) {
        auto* pool = object.AddComponent<Bubble::ObjectPooling>();
        pool->_objectToPool = item;
        pool->_amountToPool = amount;
    });
}

// The match panels' scene holding the grid logic over the real models and pools, its panel's
// origin on the left wall. The level text is laid on the panel by hand, so the match model draws no level.
class GridScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the scene is built, since the Grid builder and the helpers C and E read
        // their sizes from BubbleData.
        Bubble::BubbleData::SetBubbleData(0.325f);
        MatchPanels::Options options;
        options.gridColours = Bubble::BubbleDataConfig::Shipped();
        options.camera = false;
        options.pools = {PoolTemplate("BubblesPool", Bubble::BubbleItem::PlaceholderTemplate(), 30),
                         PoolTemplate("EffectsPool", Bubble::BubbleExplosionEffect::PlaceholderTemplate(), 4),
                         PoolTemplate("ScoresPool", Bubble::ScoreView::PlaceholderTemplate(), 4)};
        options.gameTemplates = {Engine::Template("Grid", [this](Engine::GameObject& object) {
            Engine::GameObject* panelObject = Engine::GameObject::Create("BubblesPanel", object.transform());
            panelObject->transform()->SetPosition({-Bubble::BubbleData::WallX(), 0, 0});
            // The presenter is added while its object is inactive and gets its panel and bubble
            // template before the object is switched on, so activation finds both fields filled.
            object.SetActive(false);
            presenter = object.AddComponent<Bubble::BubblesPanelPresenter>();
            presenter->_viewObject = panelObject;
            presenter->bubbleItem = Bubble::BubbleItem::PlaceholderTemplate();
            object.SetActive(true);
        })};
        options.beforeFirstFrame = [](MatchPanels& built) { built.animals->GetStartAnimals(); };
        // The options are moved into the scene and must be complete by now. The pointers copied
        // below come from the scene and are good as long as it lives.
        scene.emplace(std::move(options), runner, ui);
        game = scene->game;
        states = scene->states;
        timers = scene->timer;
        grid = scene->grid;
        animals = scene->animals;
        boosters = scene->boosters;
        main = scene->main;
        // Subscribed after the scene is constructed, so state changes made during construction are
        // not in seen.
        Bus()->AddListener<Bubble::State>(Kits::Presenter::CHANGED_STATE,
                                          [this](Bubble::State state) { seen.push_back(state); });
        Bus()->AddListener(Bubble::BubblesPanelPresenter::MISSED_SHOOT, [this] { ++misses; });
        Bus()->AddListener(Bubble::BubblesPanelPresenter::SUCCESSFUL_SHOOT, [this] { ++successes; });
    }

    VEDErire::Dispatcher* Bus() const { return main->Bus(); }
    Bubble::BubblesPanel& Panel() { return presenter->Panel(); }
    static float C() { return Bubble::BubbleData::RadiusWithOffset; }
    static float E() { return Bubble::BubbleData::DistanceBetweenLines; }

    // Lays the text on the panel, as the first wait for a shot does, and waits out the panel's move.
    void Level(const std::string& text, int rows) {
        Panel().SetLevelData(text);
        presenter->_viewObject->SetActive(true);
        Panel().GenerateLevel(rows, game->RingsAffectedByShoot(), game->RingsTimeDelay());
        runner.RunFor(0.6);
        states->ChangeState(Bubble::State::WaitShoot);
    }
    // Inactive bubbles in the generated list are passed over, so a cell whose bubble was switched
    // off gives null, just like a cell that never had one.
    Bubble::GridBubble* At(int x, int y) {
        for (Bubble::GridBubble* b : Panel().GetListBubblesGenerated())
            if (b->IsActive() && b->GetCoordinates() == Bubble::GridCoordinates{x, y}) return b;
        return nullptr;
    }
    int ActiveBubbles() {
        int active = 0;
        for (Bubble::GridBubble* b : Panel().GetListBubblesGenerated()) active += b->IsActive() ? 1 : 0;
        return active;
    }
    // A ball fired by the shooter: tagged, dressed, carried in flight by its own object.
    Bubble::BubbleItem* Ball(Bubble::BubbleColor color) {
        Engine::GameObject* carrier = Engine::GameObject::Create("Flight");
        Engine::GameObject* object = Engine::Instantiate(Bubble::BubbleItem::PlaceholderTemplate(), carrier->transform());
        object->SetTag(Bubble::BubblesPanelPresenter::PLAYER_TAG);
        auto* ball = object->GetComponent<Bubble::BubbleItem>();
        ball->SetColorType(*grid->GetBubbleData(color));
        return ball;
    }
    // The ball hits `touched` with its contact point at the offset from the touched centre.
    void Land(Bubble::BubbleItem* ball, Bubble::GridBubble* touched, Engine::Vector2 offset) {
        // With no touched bubble the centre is the origin, and offset is then the contact point
        // itself. With a touched centre of (1, 2) and an offset of (0.3, -0.5) the ball ends at
        // (1.3, 1.5).
        const Engine::Vector3 centre = touched ? Panel().WorldPosition(*touched) : Engine::Vector3{};
        Land(ball, touched, Engine::Vector2{centre.x + offset.x, centre.y + offset.y}, true);
    }
    // Ball position, shot record, touched bubble and collision flag are all written before the two
    // state calls, so listeners to those states find the whole shot in place.
    void Land(Bubble::BubbleItem* ball, Bubble::GridBubble* touched, Engine::Vector2 end, bool hitBubble) {
        ball->transform()->SetPosition({end.x, end.y, 0});
        grid->LastBubbleShootData()._bubble = ball;
        grid->LastBubbleShootData()._endShootPosition = end;
        grid->SetLastBubbleTouched(touched);
        game->HasToCheckAllCollisions = hitBubble;
        states->ShootBubble();
        states->BubbleCollision();
    }
    bool SettleToWaitShoot(int frames = 300) {
        return runner.StepUntil([this] { return states->CurrentState() == Bubble::State::WaitShoot; }, frames);
    }

    // Declaration order matters: ui is built from runner and scene is given both, so they must be
    // constructed before it and outlive it.
    FrameRunner runner;
    UiDriver ui{runner};
    std::optional<MatchPanels> scene;
    Bubble::GameData* game = nullptr;
    Bubble::StateData* states = nullptr;
    Bubble::TimerData* timers = nullptr;
    GridModelObject* grid = nullptr;
    Bubble::AnimalsData* animals = nullptr;
    Bubble::BoosterData* boosters = nullptr;
    Bubble::Main* main = nullptr;
    // Written by the Grid template's builder, not copied from the scene; Panel() needs it set.
    Bubble::BubblesPanelPresenter* presenter = nullptr;
    std::vector<Bubble::State> seen;
    int misses = 0;
    int successes = 0;
};

}  // namespace Tests
