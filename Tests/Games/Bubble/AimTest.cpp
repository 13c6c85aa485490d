/*
 * Checks how a Bubble shot is aimed: the preview path worked out from the pivot, the lines drawn
 * while the pointer is held, and the shot fired on release. Most tests call the presenter
 * directly, either for the bare path or through HandleUI with a world position and a touch state.
 * One test injects mouse events instead and so takes the whole way through the main camera. The
 * fixture starts the game in SetUp, so each test begins with the shooter waiting for its first
 * shot. Expected points are derived from the same radii and wall position that the game uses, not
 * from fixed coordinates.
 */
#include "Games/Bubble/PhysicsLayers.h"
#include "Games/Bubble/Shooter/ShooterPresenter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/Input.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/LineRenderer.h"
#include "Engine/UI/Camera.h"
#include "Games/Bubble/Grid/BubbleItem.h"
#include "Games/Bubble/Shooter/PlayArea.h"
#include "Tests/Games/Bubble/ShooterFixture.h"

using Bubble::BubbleData;
using Bubble::ShooterPresenter;
using Bubble::ShooterView;
using Bubble::State;
using Bubble::TrajectorySegment;
using Bubble::UiState;
using Engine::Vector2;

namespace Tests {

// Supplies the parts that the shooter's view needs: a line template, the pivot and the height
// limit. An explicit specialisation has to be declared before the first use that would instantiate
// the general one, so it stands above the fixture that owns the scene.
template <>
void ShooterScene<ShooterPresenter, ShooterView>::Dress(ShooterView& view) {
    view._trajectoryTemplate = Engine::Template("Line", [](Engine::GameObject& line) {
        line.AddComponent<Engine::LineRenderer>();
    });
    view._shooterPivot = Engine::GameObject::Create("Pivot", view.transform())->transform();
    view._trajectoryHeightLimit = Engine::GameObject::Create("Height limit", view.transform())->transform();
    // Far below the field, so that no path ends at or under the limit unless a test moves it up.
    view._trajectoryHeightLimit->SetPosition({0, -50, 0});
}

}  // namespace Tests

namespace {

using Scene = Tests::ShooterScene<ShooterPresenter, ShooterView>;

constexpr Vector2 PIVOT{0, -6};
constexpr float PI = 3.14159265358979f;

// Unit vector for an angle counted from the positive x axis towards up: 0 points right, 90
// straight up and 150 is 30 mirrored to the left.
Vector2 Aim(float degrees) {
    return {std::cos(degrees * PI / 180), std::sin(degrees * PI / 180)};
}

// Direction of a segment without its length. Start and end must differ, or the division is by
// zero.
Vector2 Unit(const TrajectorySegment& s) {
    const Vector2 d = s.end - s.start;
    return d / d.Magnitude();
}

// The field's walls from y = -8 to 8 and the shooter at (0, -6), waiting for its first shot.
class AimTest : public ::testing::Test {
protected:
    // The scene is a member and so already exists when this runs. The bubble measures are set
    // before the walls are built, and the game is started last, once the pivot is in place and a
    // frame has passed.
    void SetUp() override {
        BubbleData::SetBubbleData(0.325f);
        Bubble::PlayAreaWalls::Build(nullptr, -8, 8);
        scene.game->ShootGenerationPivot = {PIVOT.x, PIVOT.y, 0};
        scene.runner.Step();
        scene.states->ClickedStartGame();
    }
    std::vector<TrajectorySegment> Path(float degrees) {
        // Computes the path without touch handling or drawing. The presenter keeps the result for
        // ShootingTopWall, so that flag has to be read after this call and speaks of the latest
        // path only.
        return scene.presenter->GenerateTrajectoryPoints(PIVOT, Aim(degrees));
    }
    // Puts a lone bubble into the field as an obstacle for the probe. It is placed by its
    // transform and not entered into the grid here.
    Bubble::BubbleItem* BubbleAt(Vector2 at) {
        Engine::GameObject* go = Engine::Instantiate(Bubble::BubbleItem::PlaceholderTemplate(), nullptr);
        go->transform()->SetPosition({at.x, at.y, 0});
        return go->GetComponent<Bubble::BubbleItem>();
    }
    float ShotRadius() const { return scene.grid->RadiusShotBall(); }
    // The x of the ball's centre when it touches the right wall: the wall's own x less the radius
    // of the shot ball. The left wall is the same value negated.
    float InnerWall() const { return BubbleData::WallX() - ShotRadius(); }

    Scene scene{3};
};

TEST_F(AimTest, AnAimWithinFifteenDegreesOfAWallHasNoPreview) {
    // The rows sit close to both limits: 14 degrees gives no path and 16 gives two segments, while
    // 75 gives two and 77 none. The angles above 90 repeat this on the left, as 103 = 180 - 77 and
    // 164 = 180 - 16.
    struct Case {
        float degrees;
        std::size_t segments;
        bool topWall;
    };
    // From the horizontal: flat into the side walls, steep into the top wall, and between.
    const std::vector<Case> cases = {{5, 0, false},   {14, 0, false},   {16, 2, false}, {30, 2, false},
                                     {60, 2, true},   {75, 2, true},    {77, 0, false}, {90, 0, false},
                                     {103, 0, false}, {105, 2, true},   {120, 2, true}, {166, 0, false},
                                     {164, 2, false}, {180, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.degrees) + " degrees");
        const std::vector<TrajectorySegment> path = Path(c.degrees);
        EXPECT_EQ(path.size(), c.segments);
        EXPECT_EQ(scene.presenter->ShootingTopWall(), c.topWall);
    }
}

TEST_F(AimTest, TheFirstBounceIsMirroredAndThePathStopsAtTwoSegments) {
    const std::vector<TrajectorySegment> path = Path(30);
    // Stops here on a wrong count, since the lines below index both segments.
    ASSERT_EQ(path.size(), 2u);
    // One bubble radius ahead of the pivot, then the ball's centre where it touches the right wall.
    EXPECT_NEAR(path[0].start.x, Aim(30).x * BubbleData::Radius, 1e-5f);
    EXPECT_NEAR(path[0].start.y, PIVOT.y + Aim(30).y * BubbleData::Radius, 1e-5f);
    EXPECT_NEAR(path[0].end.x, InnerWall(), 1e-4f);
    EXPECT_NEAR(Unit(path[0]).x, Aim(30).x, 1e-4f);
    EXPECT_NEAR(Unit(path[0]).y, Aim(30).y, 1e-4f);
    // The second starts just off the wall along the mirrored direction and ends at the left wall.
    EXPECT_NEAR(path[1].start.x, path[0].end.x - Aim(30).x * ShooterView::LINE_DRAW_OFFSET, 1e-5f);
    // Only x changes its sign on a side wall: a direction of (0.866, 0.5) goes on as (-0.866,
    // 0.5).
    EXPECT_NEAR(Unit(path[1]).x, -Aim(30).x, 1e-4f);
    EXPECT_NEAR(Unit(path[1]).y, Aim(30).y, 1e-4f);
    EXPECT_NEAR(path[1].end.x, -InnerWall(), 1e-4f);
    // Mirrored to the left: the same path reflected in x.
    const std::vector<TrajectorySegment> left = Path(150);
    ASSERT_EQ(left.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // 150 degrees is 180 - 30, so each end has the opposite x and the same height.
        EXPECT_NEAR(left[i].end.x, -path[i].end.x, 1e-4f);
        EXPECT_NEAR(left[i].end.y, path[i].end.y, 1e-4f);
    }
}

TEST_F(AimTest, ABubbleEndsThePathAtTheBallsCentreOnContactWhateverTheAngle) {
    Bubble::BubbleItem* bubble = BubbleAt({0, 2});
    const std::vector<TrajectorySegment> path = Path(90);
    // Without the bubble 90 degrees gives no path, as it runs too steeply into the top wall. The
    // angle limit holds for walls only, so a bubble in the way makes the same aim valid.
    ASSERT_EQ(path.size(), 1u) << "straight up at a bubble is a shot";
    EXPECT_FALSE(scene.presenter->ShootingTopWall());
    EXPECT_NEAR(path[0].end.x, 0, 1e-5f);
    // On contact the two centres are one bubble radius and one shot radius apart, so the ball's
    // centre stops that far below the bubble's centre at y = 2.
    EXPECT_NEAR(path[0].end.y, 2 - BubbleData::Radius - ShotRadius(), 1e-4f);
    // Layers of the ball on its way and of the limit line never stop the probe.
    for (const char* layer : {Bubble::PhysicsLayers::SHOOTER_BALL, Bubble::PhysicsLayers::GAME_OVER}) {
        // The same bubble stays where it is and only its layer changes. No segments then means
        // that the probe went through it and met the top wall at a refused angle.
        bubble->gameObject()->SetLayer(Bubble::PhysicsLayers::Of(layer));
        EXPECT_EQ(Path(90).size(), 0u) << layer;
    }
}

TEST_F(AimTest, APathThatReachesTheHeightLimitEndsWithoutThatSegment) {
    scene.view->_trajectoryHeightLimit->SetPosition({0, -4, 0});
    // The first segment already ends too low, so it is dropped and nothing is left to draw. At 60
    // degrees the wall is met higher up and both segments remain.
    EXPECT_EQ(Path(30).size(), 0u) << "the right wall is met below the limit";
    EXPECT_EQ(Path(60).size(), 2u);
    // The limit itself counts as too low: -4 is refused and -3.9 is not.
    EXPECT_TRUE(scene.presenter->CheckStartTrajectoryHigh({0, -4}));
    EXPECT_FALSE(scene.presenter->CheckStartTrajectoryHigh({0, -3.9f}));
}

TEST_F(AimTest, HoldingDrawsTheLinesAndReleasingFiresAlongTheFirstSegment) {
    std::vector<std::string> tutorial;
    scene.Bus()->AddListener<std::string>("TUTORIAL", [&](const std::string& t) { tutorial.push_back(t); });
    // The second argument is the pointer's world position, here 3 units from the pivot along the
    // aim. The angle comes from the two points together.
    scene.presenter->HandleUI(PIVOT, PIVOT + Aim(30) * 3, UiState::TouchDown);
    const auto& lines = scene.view->TrajectoryLines();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) EXPECT_TRUE(line->gameObject()->activeSelf());
    const std::vector<TrajectorySegment> path = Path(30);
    // Position 1 is the far end of the line, so the second line has to end where the second
    // segment does.
    EXPECT_EQ(lines[1]->GetPosition(1), Engine::Vector3(path[1].end.x, path[1].end.y, 0));
    // Kept as a value to compare with the shot later. It is the first segment's end minus its
    // start, so its length is the segment's length and not 1.
    const Vector2 aimed = scene.grid->ShootData()._shootDirection;
    EXPECT_NEAR(aimed.x, path[0].end.x - path[0].start.x, 1e-5f);
    // A held pointer moved flat into the wall takes the aim away: a release then fires nothing.
    scene.presenter->HandleUI(PIVOT, PIVOT + Aim(5) * 3, UiState::TouchDown);
    for (const auto& line : lines) EXPECT_FALSE(line->gameObject()->activeSelf());
    scene.presenter->HandleUI(PIVOT, PIVOT + Aim(5) * 3, UiState::TouchUp);
    EXPECT_EQ(scene.states->CurrentState(), State::WaitFirstShoot);
    // The refused aim left nothing to fire, so the pointer has to press at 30 degrees again before
    // the release counts.
    scene.presenter->HandleUI(PIVOT, PIVOT + Aim(30) * 3, UiState::TouchDown);
    scene.presenter->HandleUI(PIVOT, PIVOT + Aim(30) * 3, UiState::TouchUp);
    EXPECT_EQ(scene.states->CurrentState(), State::Shoot);
    // Compared exactly: the same pointer position gives the same path, and so the same direction
    // as the first press.
    EXPECT_EQ(scene.grid->LastBubbleShootData()._shootDirection, aimed);
    EXPECT_EQ(tutorial, std::vector<std::string>{"SHOOT"});
    for (const auto& line : lines) EXPECT_FALSE(line->gameObject()->activeSelf());
    // While the ball flies a preview may be drawn, but a release fires nothing more.
    scene.presenter->HandleUI(PIVOT, PIVOT + Aim(60) * 3, UiState::TouchDown);
    scene.presenter->HandleUI(PIVOT, PIVOT + Aim(60) * 3, UiState::TouchUp);
    // The stored shot still has the 30 degree direction, so the release at 60 neither replaced it
    // nor sent a second tutorial notice.
    EXPECT_EQ(scene.grid->LastBubbleShootData()._shootDirection, aimed);
    EXPECT_EQ(tutorial.size(), 1u);
}

TEST_F(AimTest, TouchesAreRefusedOverTheHudTheNextBallsAndWhileTheGameCannotShoot) {
    Engine::GameObject* eye = Engine::GameObject::Create("Camera");
    // The tag makes this the main camera, which is needed because the areas below are in screen
    // pixels while HandleUI gets world positions.
    eye->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(8);
    // The pointer at 30 degrees, 3 units out, in screen pixels.
    const Vector2 world = PIVOT + Aim(30) * 3;
    const Engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    // A square of 20 pixels with the pointer at its centre.
    const Engine::Rect around{screen.x - 10, screen.y - 10, 20, 20};
    struct Case {
        std::string name;
        std::function<void()> refuse;
    };
    // Each entry switches on one reason to refuse a touch. A new entry also needs its undoing in
    // the block at the end of the loop, or the cases after it would be refused for the wrong
    // reason.
    const std::vector<Case> cases = {
        {"HUD", [&] { scene.game->HudPanelRect = around; }},
        {"next balls", [&] { scene.game->ShooterUIArea = around; }},
        {"exchanging", [&] { scene.game->IsExchangingBubbles = true; }},
        {"bicolor choice", [&] { scene.Bus()->Invoke(ShooterPresenter::OPEN_BICOLOR_POPUP); }},
        {"pause", [&] { scene.states->RequestPause(); }},
        {"tutorial block", [&] {
             scene.game->IsTutorial = true;
             scene.presenter->BlockInputInTutorial(true);
         }},
        {"outside the tutorial's area", [&] {
             scene.game->IsTutorial = true;
             // The pointer is to the right of the screen's centre, so this small square at the
             // corner does not contain it.
             scene.game->TutorialShootRect = {0, 0, 10, 10};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.refuse();
        scene.presenter->HandleUI(PIVOT, world, UiState::TouchDown);
        scene.presenter->HandleUI(PIVOT, world, UiState::TouchUp);
        // Only a shot is ruled out here, because a paused game is in another state than the one
        // that waits for the shot.
        EXPECT_NE(scene.states->CurrentState(), State::Shoot);
        for (const auto& line : scene.view->TrajectoryLines()) EXPECT_FALSE(line->gameObject()->activeSelf());
        // Back to a free aim.
        scene.game->HudPanelRect = scene.game->ShooterUIArea = scene.game->TutorialShootRect = {};
        scene.game->IsExchangingBubbles = scene.game->IsTutorial = false;
        scene.presenter->BlockInputInTutorial(false);
        scene.Bus()->Invoke(ShooterPresenter::CLOSE_BICOLOR_POPUP);
        scene.states->BackPlay();
        scene.runner.Step();
        scene.runner.Step();
        // Asserted rather than expected: if a block were still on, the following cases would pass
        // without testing anything.
        ASSERT_EQ(scene.states->CurrentState(), State::WaitFirstShoot);
        ASSERT_FALSE(scene.presenter->IsBicolorOpened());
    }
    // Inside the tutorial's area the shot goes.
    scene.game->IsTutorial = true;
    // The same square that refused the touch as HUD now lets it through, so it is the role of the
    // area that decides.
    scene.game->TutorialShootRect = around;
    scene.presenter->HandleUI(PIVOT, world, UiState::TouchDown);
    scene.presenter->HandleUI(PIVOT, world, UiState::TouchUp);
    EXPECT_EQ(scene.states->CurrentState(), State::Shoot);
}

TEST_F(AimTest, TheMouseAimsThroughTheMainCameraAndFiresOnRelease) {
    Engine::GameObject* eye = Engine::GameObject::Create("Camera");
    eye->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(8);
    const Vector2 world = PIVOT + Aim(60) * 4;
    const Engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    // Injected positions are in pixels and take effect in the next step. Press and release are
    // given separate frames so that the aim can be looked at in between.
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Down, 0, {screen.x, screen.y}, {}});
    scene.runner.Step();
    EXPECT_TRUE(scene.view->TrajectoryLines()[0]->gameObject()->activeSelf());
    const Vector2 aimed = scene.grid->ShootData()._shootDirection;
    // Compares the slope, as the direction is not a unit vector: tan 60 is about 1.732 whatever
    // the length.
    EXPECT_NEAR(aimed.y / aimed.x, std::tan(60 * PI / 180), 1e-3f);
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Up, 0, {screen.x, screen.y}, {}});
    scene.runner.Step();
    EXPECT_EQ(scene.states->CurrentState(), State::Shoot);
}

TEST_F(AimTest, OnlyBicolorAndGoldShowThePreviewBubbleWhichMovesWithTheAim) {
    auto* preview = Engine::Instantiate(Bubble::BubbleItem::PlaceholderTemplate(true), nullptr);
    scene.view->_predictionBubble = preview->GetComponent<Bubble::BubbleItem>();
    // The pointer at (0, 0) aims straight up, which has a path only if a bubble is in the way.
    BubbleAt({0, 2});
    int moves = 0;
    scene.Bus()->AddListener<Bubble::BubbleNotice>(ShooterPresenter::MOVE_PREDICTION_BUBBLE,
                                                   [&](const Bubble::BubbleNotice&) { ++moves; });
    struct Case {
        Bubble::BoosterId booster;
        bool shown;
    };
    for (const Case c : {Case{Bubble::BoosterId::None, false}, Case{Bubble::BoosterId::SuperSonic, false},
                         Case{Bubble::BoosterId::GoldBall, true}, Case{Bubble::BoosterId::Bicolor, true}}) {
        SCOPED_TRACE(static_cast<int>(c.booster));
        scene.boosters->SetBicolorData(Bubble::BubbleColor::Red, Bubble::BubbleColor::Blue);
        scene.view->HidePredictionBubble();
        if (c.booster != Bubble::BoosterId::None) scene.Bus()->Invoke("useBallBooster", c.booster);
        // Reset after the booster is chosen, so that only notices caused by the two touches are
        // counted.
        moves = 0;
        scene.presenter->HandleUI(PIVOT, {0, 0}, UiState::TouchDown);
        scene.presenter->HandleUI(PIVOT, {0, 0}, UiState::TouchDown);  // held still: no new move
        EXPECT_EQ(preview->activeSelf(), c.shown);
        // The gold ball announces its preview once for two equal touches. The bicolor preview is
        // shown as well but sends no such notice.
        EXPECT_EQ(moves, c.shown && c.booster == Bubble::BoosterId::GoldBall ? 1 : 0);
        scene.view->ResetPredictionBubble();
    }
}

}  // namespace
