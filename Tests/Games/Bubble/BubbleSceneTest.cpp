#include "Games/Bubble/Scene/BubbleScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Games/Bubble/Boosters/BoosterPanelPresenter.h"
#include "Games/Bubble/Boosters/BoosterPanelView.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Grid/BubblesPanelPresenter.h"
#include "Games/Bubble/Models/AnimalsData.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Models/MatchLevel.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Bubble/Scene/MatchDriver.h"
#include "Games/Bubble/Screens/HudPresenter.h"
#include "Games/Bubble/Shooter/ShooterGeneratorPresenter.h"
#include "Games/Bubble/Shooter/ShooterPresenter.h"
#include "Games/Bubble/Shooter/ShooterUIPresenter.h"
#include "Games/Bubble/StateData.h"
#include "Games/Bubble/ZuvConnection.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Bubble::BoosterId;
using Bubble::BubbleColor;
using Bubble::ModelsId;
using Bubble::State;

// What both players of a match must be dealt alike.
struct Deal {
    int level = 0;
    std::string levelText;
    BubbleColor shooter = BubbleColor::None;
    BubbleColor next = BubbleColor::None;
    std::vector<BoosterId> boosters;
    std::vector<Bubble::AnimalsId> animals;
    bool operator==(const Deal&) const = default;
};

Deal DealOf(const Bubble::BubbleScene& scene) {
    Deal deal;
    deal.level = scene.game->LevelNumber();
    deal.levelText = scene.game->GetLevelData();
    deal.shooter = scene.grid->ShootData()._type;
    deal.next = scene.grid->WaitBubbleShootData()._type;
    deal.boosters = scene.boosters->GeneratedBoosters();
    for (const Bubble::AnimalData* animal : scene.animals->GameAnimals())
        if (animal) deal.animals.push_back(animal->Id);
    return deal;
}

// Where the scripted player aims, in turn: straight, to both sides and off both walls.
const Engine::Vector3 TARGETS[] = {{0, 3, 0},     {-2.2f, 4, 0}, {2.6f, 3.5f, 0},
                                   {-4.5f, 0, 0}, {1, 5, 0},     {4.5f, 0.5f, 0}};

// A whole match: its deal, its shots and what it scored.
struct PlayedMatch {
    Deal deal;
    int shots = 0;
    int finalScore = 0;
    std::vector<float> runningScores;
};

class BubbleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = std::make_shared<Tests::RecordingPlatform>();
        Kits::MatchPlatform::SetPlatformForTests(platform);
    }
    void TearDown() override { Kits::MatchPlatform::SetPlatformForTests(nullptr); }

    // One scene on its own clock, stepped to the start screen; the deal it was given.
    Deal Run(int seed, const Bubble::SceneOptions& options = {}) {
        platform->seed = seed;
        Tests::FrameRunner runner;
        Engine::Screen::SetResolution(1080, 1920);
        Bubble::BubbleScene scene = Bubble::BuildBubbleScene(options);
        Bubble::MatchDriver driver([&] { runner.Step(); });
        EXPECT_TRUE(driver.StepUntilState(State::InitScreen));
        return DealOf(scene);
    }

    // Plays the built scene from its start screen to game over with the scripted shots; `watch`
    // runs once the match waits for its first shot, `after` once it is over.
    PlayedMatch PlayWholeMatch(const std::function<void(Bubble::BubbleScene&)>& watch = {},
                               const std::function<void(Bubble::BubbleScene&)>& after = {}) {
        Tests::FrameRunner runner;
        Engine::Screen::SetResolution(1080, 1920);
        Bubble::BuildBubbleScene();
        Bubble::MatchDriver driver([&] { runner.Step(); });
        PlayedMatch played;
        EXPECT_TRUE(driver.Start());
        played.deal = DealOf(driver.Scene());
        if (watch) watch(driver.Scene());
        // A target the aim refuses (a wall met too flat) gives way to the next one.
        for (std::size_t turn = 0; turn < 600 && driver.CurrentState() != State::GameOver; ++turn)
            if (driver.Play({TARGETS[turn % std::size(TARGETS)]})) ++played.shots;
        EXPECT_EQ(driver.CurrentState(), State::GameOver);
        played.finalScore = driver.Scene().game->TotalScore();
        played.runningScores = platform->runningScores;
        if (after) after(driver.Scene());
        return played;
    }

    std::shared_ptr<Tests::RecordingPlatform> platform;
};

// Both players of a match, given one seed and the same shots, play it alike to its end. The first
// match of a process is one of the two: what it builds before the grid measures its bubble (the
// walls, the panel) must stand where a later match's does.
TEST_F(BubbleSceneTest, TwoWholeMatchesOnOneSeedWithTheSameShotsEndAlike) {
    platform->seed = 31337;
    const PlayedMatch first = PlayWholeMatch();
    platform->runningScores.clear();
    const PlayedMatch second = PlayWholeMatch();
    EXPECT_EQ(first.deal, second.deal);
    EXPECT_EQ(first.shots, second.shots);
    EXPECT_GT(first.shots, 3);
    // Clusters popped: the two agree on a match that scored.
    ASSERT_FALSE(first.runningScores.empty());
    EXPECT_GT(*std::max_element(first.runningScores.begin(), first.runningScores.end()), 0);
    EXPECT_EQ(first.finalScore, second.finalScore);
    EXPECT_EQ(first.runningScores, second.runningScores);
}

// Alone, a whole match reaches nothing of the platform, and its titles read "TEST".
TEST_F(BubbleSceneTest, AWholeStandAloneMatchSendsNothingAndShowsTest) {
    platform->present = false;
    platform->zuvGame = false;
    // Every sound the match plays is in its sounds table, and nothing else goes wrong on the way.
    Engine::Testing::LogCapture log;
    std::string scoreTitle;
    const PlayedMatch played = PlayWholeMatch(
        [&](Bubble::BubbleScene&) {
            auto* hud = Engine::FindObjectOfType<Bubble::HudView>();
            ASSERT_NE(hud, nullptr);
            ASSERT_TRUE(hud->scoreTitleTxt);
            scoreTitle = hud->scoreTitleTxt->text();
        },
        [](Bubble::BubbleScene& scene) {
            for (int press = 0; press < 2; ++press)
                scene.main->Bus()->Invoke(Kits::Presenter::SEND_END_SCORE);
        });
    EXPECT_GT(played.shots, 3);
    EXPECT_EQ(scoreTitle, "TEST");
    EXPECT_EQ(platform->seedRequests, 0);
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(platform->gameEnds.empty());
    EXPECT_TRUE(platform->events.empty());
    std::vector<std::string> errors;
    for (const Engine::Testing::LogCapture::Line& line : log.Lines())
        if (line.type == Engine::LogType::Error) errors.push_back(line.text);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Each notice of a match is raised with the payload its listeners take: a listener of the raiser's
// kind added beside the game's hears it, and the game's listeners are still there (a listener of
// another kind would have replaced the event and dropped them).
TEST_F(BubbleSceneTest, AWholeMatchsNoticesReachTheirListenersWithTheirPayloads) {
    struct Heard {
        std::string name;
        std::size_t listeners = 0;
        int times = 0;
    };
    std::vector<Heard> heard;
    VEDErire::Dispatcher* bus = nullptr;
    platform->seed = 31337;
    PlayWholeMatch(
        [&](Bubble::BubbleScene& scene) {
            bus = scene.main->Bus();
            const auto add = [&](const char* name) -> int& {
                heard.push_back({name, bus->ListenerCount(name), 0});
                return heard.back().times;
            };
            heard.reserve(16);
            for (const char* name : {Bubble::BubblesPanelPresenter::SUCCESSFUL_SHOOT,
                                     Bubble::BubblesPanelPresenter::MISSED_SHOOT,
                                     Bubble::ShooterGeneratorPresenter::GENERATE_SHOOT_BUBBLE,
                                     Bubble::AnimalsData::ACHIEVED_ANIMAL}) {
                int& times = add(name);
                bus->AddListener(name, [&times] { ++times; });
            }
            for (const char* name :
                 {Bubble::BubblesPanelPresenter::SHOW_BUBBLES_POPUP, Bubble::TimerData::SECOND_ELAPSED}) {
                int& times = add(name);
                bus->AddListener<int>(name, [&times](int) { ++times; });
            }
            int& states = add(Kits::Presenter::CHANGED_STATE);
            bus->AddListener<State>(Kits::Presenter::CHANGED_STATE, [&states](State) { ++states; });
        },
        [&](Bubble::BubbleScene& scene) {
            ASSERT_EQ(bus, scene.main->Bus());
            for (const Heard& h : heard) {
                SCOPED_TRACE(h.name);
                EXPECT_GT(h.listeners, 0u);
                EXPECT_EQ(bus->ListenerCount(h.name), h.listeners + 1);
                if (h.name != Bubble::AnimalsData::ACHIEVED_ANIMAL ||
                    scene.animals->TotalCollectedAnimals() > 0) {
                    EXPECT_GT(h.times, 0);
                }
            }
        });
}

TEST_F(BubbleSceneTest, TheRootRegistersTheModelsInIdOrderAndBuildsThePresentersAndPools) {
    Tests::FrameRunner runner;
    Engine::Screen::SetResolution(1080, 1920);
    Bubble::BubbleScene built = Bubble::BuildBubbleScene();
    runner.Step();
    Bubble::BubbleScene scene = Bubble::FindBubbleScene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene.main, built.main);
    EXPECT_EQ(scene.grid, built.grid);
    EXPECT_EQ(scene.bridge, built.bridge);
    std::vector<ModelsId> ids;
    for (const Bubble::IModel* model : scene.main->Models()->Models()) ids.push_back(model->GetId());
    EXPECT_EQ(ids, (std::vector<ModelsId>{ModelsId::LocalizationData, ModelsId::GameData, ModelsId::StateData,
                                          ModelsId::TimerData, ModelsId::BubbleData, ModelsId::AnimalsData,
                                          ModelsId::BoosterData}));
    EXPECT_EQ(scene.states->CurrentState(), State::InitScreen);
    // The bridge listens first, then the presenters of the template list.
    EXPECT_FALSE(scene.bridge->IsDebug());
    EXPECT_NE(scene.main->_gameParent->GetComponentInChildren<Bubble::ShooterGeneratorPresenter>(), nullptr);
    EXPECT_NE(scene.main->_gameUIParent->GetComponentInChildren<Bubble::ShooterUIPresenter>(), nullptr);
    // The bridge and one presenter a template.
    const Bubble::SceneTemplates shipped = Bubble::SceneTemplates::Shipped();
    EXPECT_EQ(scene.main->Bus()->ListenerCount(Kits::Presenter::CHANGED_STATE),
              1 + shipped.game.size() + shipped.gameUI.size() + shipped.commonUI.size());
    // One pool per id, each its own.
    for (Bubble::PoolsId id : {Bubble::PoolsId::Bubbles, Bubble::PoolsId::Effects, Bubble::PoolsId::Scores})
        EXPECT_NE(scene.main->GetPool(id), nullptr);
    EXPECT_NE(scene.main->GetPool(Bubble::PoolsId::Bubbles), scene.main->GetPool(Bubble::PoolsId::Scores));
    // The start screen's first balls are loaded from the level's colours.
    const std::vector<BubbleColor>& colors = scene.game->PossiblesBubblesColors();
    ASSERT_FALSE(colors.empty());
    EXPECT_NE(std::find(colors.begin(), colors.end(), scene.grid->ShootData()._type), colors.end());
    EXPECT_NE(std::find(colors.begin(), colors.end(), scene.grid->WaitBubbleShootData()._type), colors.end());
}

// Both clients of a match replay the same draws in the same order: the boosters at registration,
// the animals when the start screen is made, the level after the presenters, the two first balls
// at the start screen.
TEST_F(BubbleSceneTest, TwoRunsOnOneSeedDealTheSameMatchInTheFixedOrderOfDraws) {
    const Deal first = Run(90417);
    const Deal second = Run(90417);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.boosters.size(), 25u);
    EXPECT_EQ(platform->seedRequests, 2);
    EXPECT_NE(Run(5), first);

    Tests::FrameRunner runner;
    VEDErire::ZuvRandom::InitState(90417);
    auto* boosters = Engine::GameObject::Create("Boosters")->AddComponent<Bubble::BoosterData>();
    boosters->GenerateAllGameplayBoosters();
    EXPECT_EQ(boosters->GeneratedBoosters(), first.boosters);
    auto* animals = Engine::GameObject::Create("Animals")->AddComponent<Bubble::AnimalsData>();
    std::vector<Bubble::AnimalsId> animalIds;
    for (const Bubble::AnimalData* animal : animals->GetStartAnimals()) animalIds.push_back(animal->Id);
    EXPECT_EQ(animalIds, first.animals);
    EXPECT_EQ(animalIds.size(), 4u);
    const Bubble::MatchLevel level = Bubble::MatchLevel::Choose(Bubble::LevelInfoConfig::Load(), false);
    EXPECT_EQ(level.number, first.level);
    EXPECT_EQ(level.text, first.levelText);
    const int count = static_cast<int>(level.colors.size());
    EXPECT_EQ(level.colors[static_cast<std::size_t>(VEDErire::ZuvRandom::Range(0, count))], first.shooter);
    EXPECT_EQ(level.colors[static_cast<std::size_t>(VEDErire::ZuvRandom::Range(0, count))], first.next);
}

TEST_F(BubbleSceneTest, TheTutorialSceneOffersSupersonicFirstAndReachesNothingOfThePlatform) {
    const Deal deal = Run(7, {.tutorial = true});
    ASSERT_FALSE(deal.boosters.empty());
    EXPECT_EQ(deal.boosters.front(), BoosterId::SuperSonic);

    Tests::FrameRunner runner;
    Bubble::BuildBubbleScene({.tutorial = true});
    Bubble::MatchDriver driver([&] { runner.Step(); });
    // The tutorial's first step waits for start; then it asks for the swap, and frees the shooter
    // for the combo.
    Kits::GameTutorialManager* tutorial = nullptr;
    ASSERT_TRUE(driver.StepUntil([&] {
        tutorial = Engine::FindObjectOfType<Kits::GameTutorialManager>();
        return tutorial && tutorial->CurrentStepIndex() == 0;
    }));
    ASSERT_TRUE(driver.Start());
    auto* shooter = Engine::FindObjectOfType<Bubble::ShooterPresenter>();
    ASSERT_NE(shooter, nullptr);
    ASSERT_TRUE(driver.StepUntil([&] { return tutorial->CurrentStepIndex() == 1; }));
    Engine::GameObject* exchange = Engine::GameObject::Find("Exchange");
    ASSERT_NE(exchange, nullptr);
    exchange->GetComponent<Engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(driver.StepUntil(
        [&] { return !shooter->IsBlockedForTutorial() && !driver.Scene().game->IsExchangingBubbles; }));
    ASSERT_TRUE(driver.Play({}));
    EXPECT_TRUE(driver.Scene().game->IsTutorial);
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_TRUE(platform->gameEnds.empty());
}

// Played alone, the scene draws a new deal from the engine's source, every text reads "TEST" and
// nothing is sent.
TEST_F(BubbleSceneTest, StandAloneTheSceneShowsTestAndCallsNothing) {
    platform->present = false;
    platform->zuvGame = false;
    // The engine's source picks the deal; fixed here so that three straight shots always go (of
    // the hundred deals, one refuses a straight-up aim after the first shot).
    Engine::Random::InitState(7);
    Tests::FrameRunner runner;
    Bubble::BuildBubbleScene();
    Bubble::MatchDriver driver([&] { runner.Step(); });
    ASSERT_TRUE(driver.Start());
    for (int shot = 0; shot < 3; ++shot) ASSERT_TRUE(driver.Play({}));
    Bubble::BubbleScene& scene = driver.Scene();
    auto* texts = scene.main->Models()->GetModelAs<Bubble::LocalizationData>(ModelsId::LocalizationData);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->GetText("#tutPage1Title"), "TEST");
    EXPECT_TRUE(scene.bridge->IsDebug());
    EXPECT_EQ(platform->seedRequests, 0);
    EXPECT_TRUE(platform->runningScores.empty());
    scene.main->Bus()->Invoke(Kits::Presenter::SEND_END_SCORE);
    EXPECT_TRUE(platform->gameEnds.empty());
}

// Each wait for a shot reports the running score once; the match ends on the platform once,
// however often send is pressed.
TEST_F(BubbleSceneTest, EveryWaitForAShotReportsTheScoreAndSendEndsTheMatchOnce) {
    Tests::FrameRunner runner;
    Bubble::BuildBubbleScene();
    Bubble::MatchDriver driver([&] { runner.Step(); });
    ASSERT_TRUE(driver.Start());
    EXPECT_EQ(driver.CurrentState(), State::WaitFirstShoot);
    EXPECT_TRUE(platform->runningScores.empty());
    for (int shot = 1; shot <= 4; ++shot) {
        ASSERT_TRUE(driver.Play({}));
        EXPECT_EQ(platform->runningScores.size(), static_cast<std::size_t>(shot));
    }
    Bubble::BubbleScene& scene = driver.Scene();
    scene.states->GameOver();
    EXPECT_EQ(driver.CurrentState(), State::GameOver);
    EXPECT_FALSE(driver.Play({}));
    for (int press = 0; press < 3; ++press) scene.main->Bus()->Invoke(Kits::Presenter::SEND_END_SCORE);
    EXPECT_EQ(platform->gameEnds, std::vector<float>{0});
}

TEST_F(BubbleSceneTest, TheCameraFitsThePlayBoxUprightOnEveryScreen) {
    struct Case {
        int width, height;
        float size;
    };
    // A screen turned for a landscape game turns back first.
    for (const Case& c : {Case{1080, 2340, 10.8333f}, Case{1080, 1440, 8}, Case{1080, 1920, 8.8889f},
                          Case{2340, 1080, 10.8333f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Tests::FrameRunner runner;
        Engine::Screen::SetResolution(c.width, c.height);
        Bubble::BubbleScene scene = Bubble::BuildBubbleScene();
        runner.Step();
        EXPECT_LE(Engine::Screen::width(), Engine::Screen::height());
        ASSERT_NE(scene.camera, nullptr);
        EXPECT_EQ(Engine::Camera::main(), scene.camera);
        EXPECT_TRUE(scene.camera->orthographic());
        EXPECT_NEAR(scene.camera->orthographicSize(), c.size, 1e-3f);
        EXPECT_EQ(scene.camera->transform()->position(), (Engine::Vector3{0, 0, -10}));
    }
}

// The game's views at the first shot, on a 9:16 and a 9:19.5 phone: no two views draw over each
// other, none draws over the grid's field between its walls above the limit line, and the hidden
// popups draw nothing.
TEST_F(BubbleSceneTest, AtTheFirstShotTheViewsLeaveEachOtherAndTheGridClear) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Tests::FrameRunner runner;
        Engine::Screen::SetResolution(width, height);
        Bubble::BuildBubbleScene();
        Bubble::MatchDriver driver([&] { runner.Step(); });
        ASSERT_TRUE(driver.Start());
        runner.RunFor(1);
        Bubble::BubbleScene& scene = driver.Scene();
        const Engine::Vector3 topLeft = scene.camera->WorldToScreenPoint(
            {-Bubble::BubbleData::WallX(),
             Bubble::PlayArea::HEIGHT / 2 - Bubble::PlayArea::WIDTH / 2 + Bubble::BubbleData::WallX(), 0});
        const Engine::Vector3 bottomRight =
            scene.camera->WorldToScreenPoint({Bubble::BubbleData::WallX(), -4.5f, 0});
        const Engine::Rect field{topLeft.x, bottomRight.y, bottomRight.x - topLeft.x,
                                 topLeft.y - bottomRight.y};
        ASSERT_GT(field.width, 0);
        ASSERT_GT(field.height, 0);
        const auto overlap = [](const Engine::Rect& a, const Engine::Rect& b) {
            return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
        };
        const Engine::Transform* gameUI = scene.main->_gameUIParent->transform();
        const Engine::Transform* commonUI = scene.main->_commonUIParent->transform();
        struct Drawn {
            const Engine::Transform* view;
            std::string name;
            Engine::Rect rect;
        };
        std::vector<Drawn> drawn;
        for (const Engine::UIDrawItem& item : Engine::UISystem::Get().DrawList()) {
            if (!item.graphic || item.color.a <= 0.01f || item.screenRect.width <= 0) continue;
            const Engine::Transform* view = item.graphic->transform();
            while (view && view->parent() != gameUI && view->parent() != commonUI) view = view->parent();
            if (!view) continue;
            const std::string name = view->gameObject()->name() + "/" + item.graphic->gameObject()->name();
            EXPECT_NE(view->parent(), commonUI) << name << " is drawn while its popup is hidden";
            EXPECT_FALSE(overlap(item.screenRect, field)) << name << " covers the grid";
            drawn.push_back({view, name, item.screenRect});
        }
        ASSERT_FALSE(drawn.empty());
        for (std::size_t i = 0; i < drawn.size(); ++i)
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                if (drawn[i].view == drawn[j].view) continue;
                EXPECT_FALSE(overlap(drawn[i].rect, drawn[j].rect))
                    << drawn[i].name << " and " << drawn[j].name;
            }
    }
}

}  // namespace

// The booster column and SWAP sit in the controls' area the aim ignores, on a tall screen and a
// short one, so that a tap on them is never taken for a shot (whose new ball would then refuse the
// booster).
TEST_F(BubbleSceneTest, TheBoosterSlotsAndSwapLieInTheAreaTheAimIgnores) {
    for (const int height : {1920, 2340}) {
        SCOPED_TRACE(height);
        Tests::FrameRunner runner;
        Engine::Screen::SetResolution(1080, height);
        Bubble::BubbleScene scene = Bubble::BuildBubbleScene();
        Bubble::MatchDriver driver([&] { runner.Step(); });
        ASSERT_TRUE(driver.Start());
        const Engine::Rect area = scene.game->ShooterUIArea;
        auto inside = [&](const Engine::RectTransform* part) {
            const Engine::Rect r = Engine::RectTransformUtility::ScreenRect(part);
            return area.Contains({r.x, r.y}) && area.Contains({r.x + r.width, r.y + r.height});
        };
        auto* panel = scene.main->_gameUIParent->GetComponentInChildren<Bubble::BoosterPanelPresenter>();
        ASSERT_NE(panel, nullptr);
        ASSERT_FALSE(panel->View()->BoosterPositions.empty());
        for (const auto& slot : panel->View()->BoosterPositions) EXPECT_TRUE(inside(slot.Get()));
        auto* controls = scene.main->_gameUIParent->GetComponentInChildren<Bubble::ShooterUIPresenter>();
        ASSERT_NE(controls, nullptr);
        EXPECT_TRUE(inside(VEDErire::WidgetBuild::RectOf(controls->View()->_exchangeButton->gameObject())));
    }
}

namespace {

// A press on a button the UI draws over the field (a popup's, as the tutorial's NEXT) is the
// button's: it neither aims nor fires, while the same press with the button gone fires a shot.
TEST_F(BubbleSceneTest, APressOnAButtonOverTheFieldIsTheButtonsAndFiresNoShot) {
    Tests::FrameRunner runner;
    Engine::Screen::SetResolution(1080, 1920);
    Bubble::BubbleScene scene = Bubble::BuildBubbleScene();
    Bubble::MatchDriver driver([&] { runner.Step(); });
    ASSERT_TRUE(driver.Start());
    Engine::GameObject* button =
        Tests::UiDriver::CreateElement("Popup button", scene.main->_commonUIParent->transform(), {400, 160});
    button->AddComponent<Engine::Image>();
    int clicks = 0;
    button->AddComponent<Engine::Button>()->onClick.Add([&] { ++clicks; });
    const Engine::Rect r = Engine::RectTransformUtility::ScreenRect(Tests::UiDriver::Rect(button));
    const Engine::Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    ASSERT_FALSE(scene.game->ShooterUIArea.Contains(at));
    const auto press = [&] {
        Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Down, 0, at, {}});
        for (int frame = 0; frame < Bubble::MatchDriver::HOLD_FRAMES; ++frame) runner.Step();
        Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Up, 0, at, {}});
        runner.Steps(Bubble::MatchDriver::HOLD_FRAMES);
    };
    press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(driver.CurrentState(), State::WaitFirstShoot);
    EXPECT_TRUE(platform->runningScores.empty());
    button->SetActive(false);
    press();
    EXPECT_NE(driver.CurrentState(), State::WaitFirstShoot);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
