/*
 * Checks the pages of the quick tutorial, three small visual components and the developer panel,
 * each in a scene or on an object of its own. The component tests set an object up by hand, step
 * the frames and read positions, speeds and fields directly. Where a component does its work on
 * starting, its object is kept inactive until the fields and children are in place. The panel's
 * test is compiled only when ZUV_DEVELOPER_TOOLS is defined.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/Boards.h"
#include "Games/Bingo/Effects.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Games/Bingo/TestGamePlay.h"
#include "Games/Bingo/Tutorial/QuickTutorial.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Bingo/BingoFixture.h"
#include "Tests/Games/Kits/PlatformTexts.h"

namespace {

using Bingo::State;

TEST(BingoQuickTutorialTest, TheFourPagesSpeakOfBingoAndTheDotsFollow) {
    Tests::FrameRunner run;
    Engine::Screen::SetResolution(1080, 1920);
    Kits::VedErireAdapter::ResetForTests();
    run.LoadScene(Bingo::QUICK_TUTORIAL_SCENE, Bingo::BuildQuickTutorialScene);
    Kits::QuickTutorialController* controller = nullptr;
    // The controller and its pages may take some frames to appear, so it is looked up anew each
    // step until it has its four pages; this also sets the pointer used below.
    ASSERT_TRUE(run.StepUntil([&] {
        controller = Engine::FindObjectOfType<Kits::QuickTutorialController>();
        return controller && controller->PageCount() == 4;
    }));
    run.Step();
    using namespace Kits::RulesTexts;
    // The game's own wording lies under the shared key with "Bingo:" in front.
    const auto own = [](const char* key) { return Tests::PlatformEnglish(std::string("Bingo:") + key); };
    auto* first = dynamic_cast<Bingo::QuickTutorialPage1*>(controller->PageAt(0));
    auto* fourth = dynamic_cast<Bingo::QuickTutorialPage4*>(controller->PageAt(3));
    ASSERT_TRUE(first && fourth);
    EXPECT_EQ(first->_top->text(), own(PAGE1_DESC));
    // Must differ from the shared text, or the check above could pass with the game's wording
    // missing.
    EXPECT_NE(first->_top->text(), Tests::PlatformEnglish(PAGE1_DESC));
    // The next button has no wording of its own: the shared one.
    EXPECT_EQ(first->_next->text(), Tests::PlatformEnglish(NEXT));
    // Four dots on each of four pages: exactly the one with the page's index may be active.
    // NextPage is called three times, so the loop ends on the last page, which the check after it
    // needs.
    for (int page = 0; page < 4; ++page) {
        for (int dot = 0; dot < 4; ++dot)
            EXPECT_EQ(static_cast<Bingo::PageIndicator*>(controller->DotAt(dot))->IsShownActive(), dot == page);
        if (page < 3) controller->NextPage();
        run.Step();
    }
    // A page writes its texts when it is first shown.
    EXPECT_EQ(fourth->_goldTitle->text(), own(PAGE4_GOLD_TITLE));
}

TEST(BingoEffectsTest, ThePageDotFindsItsPictureBeforeItStarts) {
    Tests::FrameRunner run;
    Engine::GameObject* object = Engine::GameObject::CreateUI("Dot");
    object->AddComponent<Engine::Image>();
    auto* dot = object->AddComponent<Bingo::PageIndicator>();
    // No frame has run since the component was added, so the dot must fetch its image within this
    // call and cannot count on its start having done so.
    dot->SetActive(true);
    EXPECT_NE(dot->m_image.Get(), nullptr);
    EXPECT_TRUE(dot->IsShownActive());
}

TEST(BingoEffectsTest, TheSpawnerDropsTenBallsBingoInTurnAndNoneLater) {
    Tests::FrameRunner run;
    Engine::GameObject* object = Engine::GameObject::Create("Spawner");
    // Inactive until the five templates are set, because the balls are dropped as soon as the
    // spawner starts.
    object->SetActive(false);
    auto* spawner = object->AddComponent<Bingo::FX_BallSpawner>();
    spawner->Bola_b = Bingo::FX_BallSpawner::BallTemplate('b');
    spawner->Bola_i = Bingo::FX_BallSpawner::BallTemplate('i');
    spawner->Bola_n = Bingo::FX_BallSpawner::BallTemplate('n');
    spawner->Bola_g = Bingo::FX_BallSpawner::BallTemplate('g');
    spawner->Bola_o = Bingo::FX_BallSpawner::BallTemplate('o');
    object->SetActive(true);
    run.Step();
    Engine::Transform* t = object->transform();
    ASSERT_EQ(t->childCount(), 10);
    const std::string letters = "bingobingo";
    for (int k = 0; k < 10; ++k) {
        Engine::GameObject& ball = *t->GetChild(k)->gameObject();
        // rfind with position 0 tests how the name begins, so whatever follows the letter in a
        // copy's name does not matter. Ball 5 is a b again, as ball 0 was.
        EXPECT_EQ(ball.name().rfind(std::string("Bola_") + letters[static_cast<std::size_t>(k)], 0), 0u) << ball.name();
        const Engine::Vector3 p = ball.transform()->position();
        EXPECT_LE(std::abs(p.x), 100.01f);
        // The extra 20 leaves room for what a ball has already fallen when it is read; sideways
        // there is no such movement.
        EXPECT_LE(std::abs(p.y), 100.01f + 20);
        // Down is negative y, so the sign is turned to get a fall speed, from 10 up to but not
        // including 20.
        const float fall = -ball.GetComponent<Engine::Rigidbody2D>()->velocity().y;
        EXPECT_GE(fall, 10);
        EXPECT_LT(fall, 20);
    }
    // The letter index is back at its start: ten balls are two full rounds of five.
    EXPECT_EQ(spawner->bolaVal, 0);
    run.RunFor(3);
    EXPECT_EQ(t->childCount(), 10);
}

TEST(BingoEffectsTest, FallingObjectsMoveByTheirOwnSpeedEachFrame) {
    Tests::FrameRunner run;
    Engine::GameObject* object = Engine::GameObject::Create("Falling");
    object->SetActive(false);
    // The children must exist before the component starts, as it makes one speed for each of them.
    for (int k = 0; k < 3; ++k) Engine::GameObject::Create("Leaf" + std::to_string(k), object->transform());
    auto* falling = object->AddComponent<Bingo::HomeAnimateObjects>();
    falling->speed = 2;
    object->SetActive(true);
    run.Step();
    ASSERT_EQ(falling->vels.size(), 3u);
    std::vector<float> before;
    for (int k = 0; k < 3; ++k) {
        // Each child's speed is the set speed with a small spread of its own, at most 0.25 either
        // way.
        EXPECT_NEAR(falling->vels[static_cast<std::size_t>(k)], 2, 0.25f);
        before.push_back(object->transform()->GetChild(k)->position().y);
    }
    // The speed counts per frame, not per second: a child with speed 2.1 is 8.4 lower after four
    // frames, however long they last. Positions were noted after the first frame, so its movement
    // is left out.
    run.Steps(4);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(object->transform()->GetChild(k)->position().y,
                    before[static_cast<std::size_t>(k)] - 4 * falling->vels[static_cast<std::size_t>(k)], 1e-3);
}

#ifdef ZUV_DEVELOPER_TOOLS
// Adds nothing to the fixture; it gives the panel's tests a suite name of their own.
class TestPanelTest : public Tests::BingoTest {};

TEST_F(TestPanelTest, StartSkipsTheCountdownIncreaseScoresOnlyInPlayAndPausePauses) {
    Engine::Preferences::DeleteAll();
    Engine::Screen::SetResolution(1080, 1920);
    Bingo::BingoScene scene;
    Bingo::SceneTemplates templates = Bingo::SceneTemplates::Shipped();
    // The panel has to be among the templates before the scene is built, since the search for it
    // comes right after the first frame.
    templates.commonUI.push_back(Bingo::TestGamePlayPresenter::PlaceholderTemplate());
    runner.LoadScene("Bingo", [&](Engine::Scene&) { scene = Bingo::BuildBingoScene({}, templates); });
    runner.Step();
    auto* panel = Engine::FindObjectOfType<Bingo::TestGamePlayPresenter>();
    ASSERT_NE(panel, nullptr);
    Bingo::TestGamePlayView* view = panel->View();
    ASSERT_TRUE(view->_startButton->gameObject()->activeInHierarchy());
    // The button is hidden before play, so the handler is called directly below to show that it
    // checks the state itself.
    EXPECT_FALSE(view->_increaseButton->gameObject()->activeSelf());
    // Before play, increase does nothing.
    panel->ClickedIncreaseAmount();
    EXPECT_EQ(scene.game->TotalScore(), 0);
    view->_startButton->onClick.Invoke();
    // No frame is stepped between the tap and this check: start goes to play within the call,
    // without the countdown.
    EXPECT_EQ(scene.states->CurrentState(), State::Play);
    EXPECT_TRUE(view->_increaseButton->gameObject()->activeSelf());
    EXPECT_FALSE(view->_startButton->gameObject()->activeSelf());
    view->_increaseButton->onClick.Invoke();
    // The total was 0, so one press is worth exactly the configured PerfectScore.
    EXPECT_EQ(scene.game->TotalScore(), scene.game->GetData().PerfectScore);
    view->_pauseButton->onClick.Invoke();
    EXPECT_EQ(scene.states->CurrentState(), State::Pause);
    // Start in pause does nothing.
    panel->ClickedStart();
    EXPECT_EQ(scene.states->CurrentState(), State::Pause);
}
#endif

}  // namespace
