/*
 * Checks what surrounds a BrickBreaker match: how the camera frames the field, where the rules get
 * their words, the rules pop-up, the timed shake and the interactive tutorial. Tests that need a
 * match call Build and then driver.Start, and after that push the state machine through
 * driver.Scene().states and look the presenters up by type. The camera and text tests build their
 * own objects and need no match. Frames pass only when the test calls run, so whatever waits for a
 * frame, such as a scene load or a destroyed object, is checked after some steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/Haptics.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Text.h"
#include "Games/BrickBreaker/Play/Bricks.h"
#include "Games/BrickBreaker/Screens/Screens.h"
#include "Games/BrickBreaker/Tutorial/Rules.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Tests/Games/BrickBreaker/BrickBreakerFixture.h"
#include "Tests/Games/Kits/PlatformTexts.h"

namespace {

using BrickBreaker::State;

class BrickBreakerScreensTest : public Tests::BrickBreakerTest {};

TEST_F(BrickBreakerScreensTest, TheCameraFramesTheCollidersAndSitsHigherOnAWideScreen) {
    // The expected position and size are written out per screen, and the last two rows cover a
    // scaler with no colliders, where the size is 0 and the centre is the origin. On every screen
    // but the tall phone y is 0.7 higher: 2 becomes 2.7, and 0 becomes 0.7.
    struct Case {
        const char* what;
        int width, height;
        bool withBox;
        Engine::Vector3 position;
        float size;
    };
    // A 4 x 10 box centred at (1, 2): its height rules on a phone, its width on a tablet.
    const std::vector<Case> cases = {
        {"tall phone", 1080, 2340, true, {1, 2, -10}, 5},
        {"16:9 phone", 1080, 1920, true, {1, 2.7f, -10}, 5},
        {"tablet", 1536, 2048, true, {1, 2.7f, -10}, 5},
        {"wide", 2048, 1536, true, {1, 2.7f, -10}, 5},
        {"nothing listed on a tall phone", 1080, 2340, false, {0, 0, -10}, 0},
        {"nothing listed on a tablet", 1536, 2048, false, {0, 0.7f, -10}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Screen::SetResolution(c.width, c.height);
        Engine::GameObject* object = Engine::GameObject::Create("Camera");
        // Kept inactive while it is put together, so that the scaler finds its orthographic camera
        // and its listed collider when the object is switched on further down.
        object->SetActive(false);
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        auto* scaler = object->AddComponent<BrickBreaker::CamScaler>();
        Engine::GameObject* box = nullptr;
        if (c.withBox) {
            box = Engine::GameObject::Create("Box");
            // The centre (1, 2) is off the origin on both axes, so a camera that ignored the
            // colliders would fail on x as well as on y.
            box->transform()->SetPosition({1, 2, 0});
            auto* collider = box->AddComponent<Engine::BoxCollider2D>();
            collider->SetSize({4, 10});
            scaler->_selectedColliders.emplace_back(collider);
        }
        object->SetActive(true);
        // One frame lets the scaler do its work before the camera is read.
        run.Step();
        const Engine::Vector3 at = object->transform()->position();
        EXPECT_NEAR(at.x, c.position.x, 1e-4);
        EXPECT_NEAR(at.y, c.position.y, 1e-4);
        EXPECT_NEAR(at.z, c.position.z, 1e-4);
        // Half the height needed to show the box's width of 4 at this aspect. For 2048 x 1536 that
        // is 4 * 1536 / 2048 / 2 = 1.5, less than the 5 that the box's height asks for, so 5 is
        // still expected.
        const float wideSize = c.withBox && c.width > c.height ? 4.f * c.height / c.width / 2 : c.size;
        EXPECT_NEAR(camera->orthographicSize(), std::max(c.size, wideSize), 1e-4);
        Engine::Destroy(object);
        if (box) Engine::Destroy(box);
        // Lets the destroyed camera and box go before the next case creates its own, so that two
        // cases never share a frame.
        run.Step();
    }
}

TEST_F(BrickBreakerScreensTest, TheRulesReadTheGamesOwnWordsWhereItHasThem) {
    const std::shared_ptr<VEDErire::LocalizationManager> texts =
        VEDErire::LocalizationManager::LoadFromAssets();
    ASSERT_NE(texts, nullptr);
    // Built from a raw pointer, so texts has to stay alive for as long as this table is used.
    const BrickBreaker::LocalizationData own(texts.get(), false);
    // Its own row first; a key it does not word itself as the platform has it. Without the
    // platform's manager the table answers the key it was asked for.
    EXPECT_EQ(own.GetText("#tutPage3Title"), "BrickBreaker:#tutPage3Title");
    // Shows that the prefixed and the plain key have different words. If they were equal, reading
    // the wrong row would go unnoticed.
    EXPECT_NE(Tests::PlatformEnglish("BrickBreaker:#tutPage3Title"),
              Tests::PlatformEnglish("#tutPage3Title"));
    EXPECT_EQ(own.GetText("#PAUSE_TITLE"), "#PAUSE_TITLE");
    // With the second argument true the table answers a fixed word for a key that it otherwise
    // resolves.
    EXPECT_EQ(BrickBreaker::LocalizationData(texts.get(), true).GetText("#tutPage3Title"), "TEST");
}

TEST_F(BrickBreakerScreensTest, TheRulesPopupOpensOnItsFirstPageAndClosesBackToThePause) {
    Build();
    ASSERT_TRUE(driver.Start());
    auto* rules = Engine::FindObjectOfType<BrickBreaker::TutorialPresenter>();
    ASSERT_NE(rules, nullptr);
    // The pause comes first because closing the rules returns to it, which the last expectation
    // relies on.
    driver.Scene().states->RequestPause();
    driver.Scene().states->RequestTutorial();
    ASSERT_EQ(State(), State::Tutorial);
    BrickBreaker::TutorialView* view = rules->View();
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(rules->ActualImage(), 0);
    EXPECT_FALSE(view->_previousButton->gameObject()->activeSelf());
    // Five clicks on four pages: the index goes 1, 2, 3 and then stays at 3, so the two extra
    // clicks must not run past the last page.
    for (int i = 0; i < 5; ++i) rules->ClickedNext();
    EXPECT_EQ(rules->ActualImage(), 3);
    EXPECT_FALSE(view->_nextButton->gameObject()->activeSelf());
    rules->ClickedClose();
    EXPECT_EQ(State(), State::Pause);
}

TEST_F(BrickBreakerScreensTest, AStepSetForAMinuteLeftShakesAndBuzzesOnceAtOneMinute) {
    Build();
    ASSERT_TRUE(driver.Start());
    auto* shake = Engine::FindObjectOfType<BrickBreaker::BackgroundVibrationPresenter>();
    // Replaces the configured steps by a single one at 60 seconds, so at most one buzz can come
    // from this presenter.
    shake->View()->_vibrationConfigurations = {{60, 0.5f, 0.2f, 10, BrickBreaker::VibrationType::Pop}};
    // Drops what was recorded while the match was starting, so that the counts below begin at
    // zero.
    Engine::Haptics::ClearRecorded();
    auto* bricks = Engine::FindObjectOfType<BrickBreaker::BricksPresenter>();
    bricks->gameObject()->SetActive(false);
    driver.Scene().game->SetShootDirection({0, 1, 0});
    driver.Scene().states->ShootBall();
    int buzzesAtOneMinute = 0;
    // The match is kept going a second at a time, with a new upward shot whenever the game waits
    // for one. The 250 rounds run well past the moment when 60 seconds are left, which gives a
    // repeated buzz time to show.
    for (int second = 0; second < 250; ++second) {
        run.RunFor(1);
        if (State() == State::WaitShoot) {
            driver.Scene().game->SetShootDirection({0, 1, 0});
            driver.Scene().states->ShootBall();
        }
        // Counts events of every kind recorded by then. If the clock never read 60 here, the count
        // would stay 0 and the expectation at the end would fail.
        if (driver.Scene().timers->GameTimeRemaining() == 60)
            buzzesAtOneMinute = static_cast<int>(Engine::Haptics::recorded().size());
    }
    int medium = 0;
    // Only medium impacts are counted, over the whole run. One in total, together with one event
    // at the minute, means that the buzz came by then and was not repeated.
    for (const Engine::Haptics::Event& e : Engine::Haptics::recorded())
        medium += e.kind == Engine::Haptics::Event::Kind::Impact && e.impact == Engine::HapticImpact::Medium;
    EXPECT_EQ(medium, 1);
    EXPECT_EQ(buzzesAtOneMinute, 1);
}

// The interactive tutorial by itself: four pictures with their words, back from the second, then
// the closing text; its end hands back to the platform, or only closes over a loaded match.
TEST_F(BrickBreakerScreensTest, TheInteractiveTutorialWalksItsPicturesAndHandsBackAtTheEnd) {
    BrickBreaker::RegisterScenes();
    for (bool gameLoaded : {false, true}) {
        SCOPED_TRACE(gameLoaded ? "over a match" : "alone");
        // The platform object outlives one round of the loop, so entries from the round before
        // have to be cleared.
        platform->skippedTutorials.clear();
        // The platform's own scene stays under the game's.
        Engine::SceneManager::Register("PlatformUnderTest", [](Engine::Scene&) {});
        // A single load replaces the scenes of the previous round, so the second round does not
        // find the first one's leftovers.
        Engine::SceneManager::LoadScene("PlatformUnderTest", Engine::LoadSceneMode::Single);
        if (gameLoaded) {
            Engine::SceneManager::LoadSceneAsync(BrickBreaker::GAME_SCENE, Engine::LoadSceneMode::Additive);
            run.Steps(3);
        }
        Engine::SceneManager::LoadSceneAsync(BrickBreaker::TUTORIAL_SCENE, Engine::LoadSceneMode::Additive);
        // The load is asynchronous, so the guide can only be found after a few frames.
        run.Steps(4);
        auto* guide = Engine::FindObjectOfType<Kits::GameTutorialManager>();
        ASSERT_NE(guide, nullptr);
        ASSERT_EQ(guide->CurrentStepIndex(), 0);
        auto* elements = Engine::FindObjectOfType<BrickBreaker::BrickBreakerGameTutorialElements>();
        // The cast gives null if the first step is of another type, and the assertion then stops
        // the test before its fields are read.
        auto* first = dynamic_cast<BrickBreaker::StepBrickBreakerShowImage*>(guide->CurrentStep());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->_imageText->text(), Tests::PlatformEnglish("#TUT_BRICK_AIM_PICTURE"));
        EXPECT_EQ(first->_descriptionText->text(), Tests::PlatformEnglish("#TUT_BRICK_AIM_DESC"));
        EXPECT_FALSE(elements->_previousButton->gameObject()->activeSelf());
        elements->_nextButton->onClick.Invoke();
        EXPECT_EQ(guide->CurrentStepIndex(), 1);
        EXPECT_TRUE(elements->_previousButton->gameObject()->activeSelf());
        EXPECT_FALSE(first->_image->activeSelf());
        elements->_previousButton->onClick.Invoke();
        EXPECT_EQ(guide->CurrentStepIndex(), 0);
        // Back on step 0, four clicks pass the four pictures and land on step 4, the closing text.
        for (int i = 0; i < 4; ++i) elements->_nextButton->onClick.Invoke();
        ASSERT_EQ(guide->CurrentStepIndex(), 4);
        EXPECT_EQ(guide->_popup->_title->text(), Tests::PlatformEnglish("#TUT_BRICK_DONE_TITLE"));
        guide->Next();
        EXPECT_TRUE(guide->IsFinished());
        run.Steps(3);
        if (gameLoaded) {
            // Over a loaded match nothing is reported to the platform: the tutorial scene goes
            // away and the match scene stays.
            EXPECT_TRUE(platform->skippedTutorials.empty());
            EXPECT_EQ(Engine::SceneManager::GetSceneByName(BrickBreaker::TUTORIAL_SCENE), nullptr);
            EXPECT_NE(Engine::SceneManager::GetSceneByName(BrickBreaker::GAME_SCENE), nullptr);
        } else {
            // Alone, the end is reported exactly once, under the name of the game's scene rather
            // than the tutorial's.
            EXPECT_EQ(platform->skippedTutorials, std::vector<std::string>{BrickBreaker::GAME_SCENE});
        }
    }
}

}  // namespace
