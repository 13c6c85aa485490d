// The HUD's strip of potted balls as it is drawn, and the drawn balls under the overlays that
// cover the table.
#include <gtest/gtest.h>

#include <cmath>

#include "Code/UI/GamePausePopUp.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Motion/LineRenderer.h"
#include "Engine/Render2D/Renderer2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"
#include "Games/Pool/PEGameHud.h"
#include "Games/Pool/PEPocketLabels.h"
#include "Games/Pool/PoolLayers.h"
#include "Tests/Games/Pool/PoolSceneFixture.h"

namespace Tests {
namespace {

bool OnABall(const Engine::GameObject* go) {
    for (; go; go = go->ParentObject())
        if (go->CompareTag(Pool::PoolLayers::BALL_TAG)) return true;
    return false;
}

// World shapes and world texts the window draws for the balls (discs, spots, numbers, pictures);
// the aim's guide lines are not the balls' own.
int DrawnBallParts() {
    int n = 0;
    for (const Engine::UIDrawItem& item : Engine::WorldDrawList())
        if (const auto* r = static_cast<const Engine::Renderer2D*>(item.source);
            r && !dynamic_cast<const Engine::LineRenderer*>(r) && OnABall(r->gameObject()))
            ++n;
    for (const Engine::UIDrawItem& item : Engine::UISystem::Get().DrawList())
        if (item.graphic && OnABall(item.graphic->gameObject())) ++n;
    return n;
}

// The slot's draw item, found in the window's list.
const Engine::UIDrawItem* ItemOf(const std::vector<Engine::UIDrawItem>& items, const Engine::Graphic* g) {
    for (const Engine::UIDrawItem& item : items)
        if (item.graphic == g) return &item;
    return nullptr;
}

TEST_F(PoolSceneTest, AStripSlotIsDrawnFadingInWithItsBallsColour) {
    Open();
    Pool::PEGameHud& hud = *scene.table.hud;
    Engine::Image* slot = hud.bolas[0].Get();
    hud.CargaBola(3);
    runner->RunFor(Pool::PEGameHud::SLOT_FADE / 3);
    const float a = slot->color().a;
    ASSERT_GT(a, 0.1f);
    ASSERT_LT(a, 0.9f);
    const std::vector<Engine::UIDrawItem> items = Engine::UISystem::Get().DrawList();
    const Engine::UIDrawItem* item = ItemOf(items, slot);
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->color.a, a, 1e-4);
    const Engine::Color ball = hud.imagenBolas[2];
    EXPECT_NEAR(item->color.r, ball.r, 1e-4);
    // At the slot's centre the window shows the ball's colour over what lies under it, in the
    // slot's share: the same frame drawn once without the slot gives what lies under it.
    Engine::Window& window = Engine::Window::Get();
    const int x = static_cast<int>(item->screenRect.center().x),
              y = static_cast<int>(item->screenRect.center().y);
    const Engine::Color32 with = window.RenderToTexture().GetPixel(x, y);
    slot->SetEnabled(false);
    const Engine::Color32 under = window.RenderToTexture().GetPixel(x, y);
    slot->SetEnabled(true);
    const auto blend = [a](float top, int bottom) {
        return a * top * 255 + (1 - a) * static_cast<float>(bottom);
    };
    EXPECT_NEAR(with.r, blend(ball.r, under.r), 4);
    EXPECT_NEAR(with.g, blend(ball.g, under.g), 4);
    EXPECT_NEAR(with.b, blend(ball.b, under.b), 4);
    // Once faded in it is drawn in the ball's own colour.
    runner->RunFor(Pool::PEGameHud::SLOT_FLIGHT);
    const std::vector<Engine::UIDrawItem> after = Engine::UISystem::Get().DrawList();
    ASSERT_NE(ItemOf(after, slot), nullptr);
    EXPECT_EQ(ItemOf(after, slot)->color.a, 1);
}

TEST_F(PoolSceneTest, ThePauseMenuHidesTheDrawnBallsAndShowsThemAMomentAfterItCloses) {
    Open();
    const int drawn = DrawnBallParts();
    ASSERT_GT(drawn, 9);
    driver->Click(scene.pauseButton->gameObject());
    runner->Step();
    EXPECT_EQ(DrawnBallParts(), 0);
    runner->RunFor(1);
    EXPECT_EQ(DrawnBallParts(), 0);
    driver->Click(scene.popup->_resumeMatchButton->gameObject());
    // Not at once: a hundredth of a second of game time after the menu has closed.
    EXPECT_FALSE(play().piecesShown);
    runner->RunFor(0.05);
    EXPECT_TRUE(play().piecesShown);
    EXPECT_EQ(DrawnBallParts(), drawn);
}

TEST_F(PoolSceneTest, TheEightBallSequenceHidesTheDrawnBallsWhileTheyPlayOn) {
    Open();
    const int drawn = DrawnBallParts();
    Pool::PEBall* ball = nullptr;
    for (const auto& b : scene.table.balls->InstantiateBalls())
        if (b && b->number() == 1) ball = b.Get();
    ASSERT_NE(ball, nullptr);
    scene.table.labels->Gira(nullptr);
    runner->Step();
    ASSERT_TRUE(scene.table.labels->isBola8Running());
    EXPECT_EQ(DrawnBallParts(), 0);
    // The hidden ball keeps its body: pushed, it rolls on.
    const Engine::Vector3 from = ball->transform()->position();
    ball->body()->SetVelocity({2, 0});
    runner->RunFor(0.2);
    EXPECT_GT((ball->transform()->position() - from).Magnitude(), 0.1f);
    EXPECT_EQ(DrawnBallParts(), 0);
    ASSERT_TRUE(runner->StepUntil([&] { return !scene.table.labels->isBola8Running(); }, 600));
    runner->Step();
    EXPECT_EQ(DrawnBallParts(), drawn);
}

}  // namespace
}  // namespace Tests
