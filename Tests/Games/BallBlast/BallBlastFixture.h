#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Storage/Preferences.h"
#include "Games/BallBlast/Meteors/MeteorSpawnerPresenter.h"
#include "Games/BallBlast/Meteors/MeteorView.h"
#include "Games/BallBlast/Models/GameData.h"
#include "Games/BallBlast/Models/StateData.h"
#include "Games/BallBlast/Models/TimerData.h"
#include "Games/BallBlast/Scene/BallBlastScene.h"
#include "Games/BallBlast/ZuvConnection.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace BallBlastTests {

// A ball blast scene on the manual clock with a platform that records what reaches it.
class BallBlastFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::DeleteAll();
        platform = std::make_shared<Tests::RecordingPlatform>();
        Kits::MatchPlatform::SetPlatformForTests(platform);
        runner = std::make_unique<Tests::FrameRunner>();
        Engine::Screen::SetResolution(1080, 1920);
    }
    void TearDown() override {
        runner.reset();
        Kits::MatchPlatform::SetPlatformForTests(nullptr);
    }

    // Built and stepped to its start screen.
    BallBlast::BallBlastScene Build(BallBlast::SceneOptions options = {}) {
        scene = BallBlast::BuildBallBlastScene(options);
        EXPECT_TRUE(runner->StepUntil([&] { return scene.states->CurrentState() == BallBlast::State::InitScreen; }));
        runner->Step();
        return scene;
    }
    // From the start screen into play.
    void Play() {
        scene.states->ClickedStartGame();
        runner->Step();
    }

    // The meteors in play, a split one's pieces each.
    std::vector<BallBlast::MeteorView*> Meteors() const {
        std::vector<BallBlast::MeteorView*> found;
        const Engine::Transform* spawner = scene.spawner->transform();
        for (int i = 0; i < spawner->childCount(); ++i)
            if (auto* meteor = spawner->GetChild(i)->gameObject()->GetComponent<BallBlast::MeteorView>())
                if (!meteor->IsDead() && meteor->gameObject()->activeSelf()) found.push_back(meteor);
        return found;
    }
    // Destroys every piece of the meteors in play, halves included, and lets the frame end.
    // Those let into play meanwhile are left alone.
    void ClearMeteors() {
        std::set<int> ids;
        for (BallBlast::MeteorView* meteor : Meteors()) ids.insert(meteor->id);
        for (int round = 0; round < 8; ++round) {
            bool any = false;
            for (BallBlast::MeteorView* meteor : Meteors())
                if (ids.count(meteor->id)) {
                    meteor->Die();
                    any = true;
                }
            if (!any) return;
            runner->Step();
        }
    }
    // A collider standing for the named thing a meteor meets.
    Engine::Collider2D& Thing(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition({0, 100, 0});
        return *object->AddComponent<Engine::BoxCollider2D>();
    }

    std::shared_ptr<Tests::RecordingPlatform> platform;
    std::unique_ptr<Tests::FrameRunner> runner;
    BallBlast::BallBlastScene scene;
};

}  // namespace BallBlastTests
