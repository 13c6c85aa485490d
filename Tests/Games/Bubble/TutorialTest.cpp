/*
 * Checks three ways of teaching the rules: steps that follow notices from a match, pages opened
 * from the pause, and a quick tutorial in a scene of its own. The first two build on the shared
 * screens scene, while the third loads its scene beside the running one and waits for its
 * controller. Control goes in through bus notices, method calls and clicks; results come out as
 * active flags, recorded calls, texts and pixel counts. The drawing tests run a frame and then
 * render, since both the pixels and the text check describe the last drawing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"
#include "Games/Bubble/Models/AnimalsData.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Bubble/Scene/BubbleScene.h"
#include "Games/Bubble/StateData.h"
#include "Games/Bubble/Tutorial/BubbleTutUIElements.h"
#include "Games/Bubble/Tutorial/QuickTutorialPages.h"
#include "Games/Bubble/Tutorial/RulesTexts.h"
#include "Games/Bubble/Tutorial/TutorialPresenter.h"
#include "Games/Bubble/Tutorial/TutorialSteps.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Kits/PlatformTexts.h"
#include "Tests/Games/Bubble/ScreensFixture.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/ScreenChecks.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Bubble::State;

// What a person would see wrong on the screen as drawn now.
std::vector<std::string> ScreenFaults(Engine::Vector2 size) {
    Tests::ScreenCheckNames names;
    names.AddSceneNames();
    // Registered as words meant for the player. TEST, for example, is what the rules pages show
    // when the game runs by itself.
    for (const char* word : {"TEST", "BACK", "NEXT", "SKIP", "X"}) names.AddPlayerWord(word);
    std::vector<std::string> faults;
    // Reads the draw list as it stands, so the caller must render first or an earlier picture is
    // judged.
    for (const Tests::ScreenFinding& f : Tests::CheckScreen(Engine::UISystem::Get().DrawList(), names, {size}))
        faults.push_back(f.Describe());
    return faults;
}

// ---------------------------------------------------------------- the interactive tutorial

class BubbleTutorialStepsTest : public Tests::BubbleScreensFixture {
protected:
    void SetUp() override {
        Tests::BubbleScreensFixture::SetUp();
        Build({}, true);
        elements = canvas->gameObject()->AddComponent<Bubble::BubbleTutUIElements>();
        // The tutorial's actions on the game are replaced by recorders. Calls from different hooks
        // land in one list, which makes their order checkable too.
        elements->blockShooter = [this](bool block) { calls.push_back(block ? "block" : "free"); };
        elements->setComboForTutorial = [this](bool setBalls, Engine::Rect area) {
            calls.push_back(std::string("combo ") + (setBalls ? "level" : "kept"));
            comboArea = area;
            // Writes the area to the model so that a later check can see it emptied when the step
            // ends.
            gameData->TutorialShootRect = area;
        };
        elements->continueExplosions = [this] { calls.push_back("explode"); };
        for (const char* language : {"EN", "ES", "FR"}) {
            Engine::GameObject* picture = Engine::GameObject::CreateUI(std::string("Boosters") + language,
                                                                       canvas->transform());
            picture->SetActive(false);
            pictures.push_back(picture);
        }
        elements->BoostersImageEN = pictures[0];
        elements->BoostersImageES = pictures[1];
        elements->BoostersImageFR = pictures[2];
        hand = Engine::GameObject::CreateUI("Hand", canvas->transform());
        hand->SetActive(false);
        mask = Engine::GameObject::CreateUI("ShootMask", canvas->transform());
        mask->SetActive(false);
        area = Engine::GameObject::CreateUI("ShootArea", canvas->transform());
        // The transform of an object made with CreateUI is a RectTransform, which the cast relies
        // on to reach size and anchored position.
        auto* areaRect = static_cast<Engine::RectTransform*>(area->transform());
        areaRect->SetSizeDelta({400, 300});
        areaRect->SetAnchoredPosition({0, -700});

        popup = Engine::Instantiate(Kits::GameTutorialPopUp::PlaceholderTemplate(), canvas->transform())
                    ->GetComponent<Kits::GameTutorialPopUp>();
        // The manager is fully wired and given its steps before any frame runs, so it begins with
        // a complete list.
        Engine::GameObject* object = Engine::GameObject::Create("GameTutorialManager");
        manager = object->AddComponent<Kits::GameTutorialManager>();
        manager->_popup = popup;
        manager->_uiElements = elements;
        manager->_dispatcher = main->Bus();
        // Keeps the stored finished flag apart from the game's own. TearDown builds the same key
        // to delete it, so the two prefixes must match.
        manager->keyPrefix = "BubbleTest.";

        // The order of these Add calls is the order of play: welcome is step 0, boosters 1, combo
        // 2, explosions 3 and the animal text 4.
        auto* welcome = Add<Bubble::StepBubbleShowText>("START");
        welcome->_blockInput = true;
        welcome->_showHand = true;
        welcome->_hand = hand;
        Add<Bubble::StepBubbleShowBoosters>("EXCHANGE");
        auto* combo = Add<Bubble::StepBubbleSetCombo>("SHOOT");
        combo->SetBalls = true;
        combo->_showHand = true;
        // The same hand object serves the welcome step and this one, so a step must hide it on
        // ending or it would stay visible in the next.
        combo->_hand = hand;
        combo->_shootArea = areaRect;
        combo->_shootMask = mask;
        Add<Bubble::StepBubbleContinueExplossion>("CHANGETOWAIT");
        auto* free = Add<Bubble::StepBubbleShowText>("ANIMAL");
        free->_blockInput = false;
        // Lets the manager start and open step 0, whose effects the tests expect from their first
        // line.
        runner.Steps(2);
    }
    void TearDown() override {
        // Preferences outlive the scene, so a flag left by a test that finished the tutorial could
        // make the next one start with it already done.
        Engine::Preferences::DeleteKey(std::string("BubbleTest.") + Kits::GameTutorialManager::FINISHED_KEY);
        Tests::BubbleScreensFixture::TearDown();
    }
    template <class S>
    S* Add(const char* trigger) {
        Engine::GameObject* object = Engine::GameObject::Create(trigger, manager->transform());
        auto* step = object->AddComponent<S>();
        // The trigger is kept in the step and again in the manager's list entry; filling both from
        // one argument keeps them equal.
        step->eventTrigger = trigger;
        step->stepDescription = "#NEXT";
        manager->steps.push_back({trigger, step});
        return step;
    }
    // Uses the bus the manager was given. Delivery is immediate, so a test can check the step
    // index on the next line without running a frame.
    void Notice(const std::string& text) { main->Bus()->Invoke("TUTORIAL", text); }
    // Visibility in the order English, Spanish, French, so {true, false, false} means that just
    // the English picture is up.
    std::vector<bool> Pictures() const {
        std::vector<bool> shown;
        for (Engine::GameObject* picture : pictures) shown.push_back(picture->activeSelf());
        return shown;
    }

    Bubble::BubbleTutUIElements* elements = nullptr;
    Kits::GameTutorialPopUp* popup = nullptr;
    Kits::GameTutorialManager* manager = nullptr;
    std::vector<Engine::GameObject*> pictures;
    Engine::GameObject* hand = nullptr;
    Engine::GameObject* mask = nullptr;
    Engine::GameObject* area = nullptr;
    std::vector<std::string> calls;
    Engine::Rect comboArea{};
};

TEST_F(BubbleTutorialStepsTest, TheStepsFollowTheGamesNoticesAndActOnTheShooterGridAndBubbles) {
    ASSERT_EQ(manager->CurrentStepIndex(), 0);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"block"}));
    // Only the step's own notice, spelled exactly, ends it.
    for (const char* other : {"SHOOT", "start", "EXCHANGE"}) Notice(other);
    EXPECT_EQ(manager->CurrentStepIndex(), 0);

    Notice("START");
    ASSERT_EQ(manager->CurrentStepIndex(), 1);
    EXPECT_FALSE(hand->activeSelf());
    // By itself the game has no language service: the English picture.
    EXPECT_EQ(Pictures(), (std::vector<bool>{true, false, false}));
    // The boosters step blocks the shooter again on opening; the welcome step had already done so.
    EXPECT_EQ(calls.back(), "block");

    Notice("EXCHANGE");
    ASSERT_EQ(manager->CurrentStepIndex(), 2);
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, false, false}));
    // Blocked while the grid is set, free to shoot once it is; the area is where the mask shows.
    EXPECT_EQ(calls, (std::vector<std::string>{"block", "block", "block", "combo level", "free"}));
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_NEAR(comboArea.width, 400, 1);
    EXPECT_NEAR(comboArea.height, 300, 1);
    // The area is expected in screen pixels: half of 1080 is 540, and half of 1920 less the 700 it
    // was moved down is 260.
    EXPECT_NEAR(comboArea.center().x, 540, 1);
    EXPECT_NEAR(comboArea.center().y, 260, 1);

    Notice("SHOOT");
    ASSERT_EQ(manager->CurrentStepIndex(), 3);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_FALSE(mask->activeSelf());
    // Ending the combo step empties the area that the recorder had stored; otherwise later shots
    // would still be bound to it.
    EXPECT_EQ(gameData->TutorialShootRect.width, 0);
    EXPECT_EQ(calls.back(), "explode");
    EXPECT_TRUE(gameData->IsDoneExplossionAnimation);

    Notice("CHANGETOWAIT");
    ASSERT_EQ(manager->CurrentStepIndex(), 4);
    // This text step has its input block switched off, so opening it frees the shooter instead of
    // blocking it.
    EXPECT_EQ(calls.back(), "free");
    Notice("ANIMAL");
    EXPECT_TRUE(manager->IsFinished());
    // By itself the scene stays when the tutorial is over.
    EXPECT_NE(Engine::FindObjectOfType<Bubble::BubbleTutUIElements>(), nullptr);
}

TEST_F(BubbleTutorialStepsTest, GoingBackFinishesTheStepBeforeThePreviousOneRunsAgain) {
    Notice("START");
    Notice("EXCHANGE");
    ASSERT_TRUE(mask->activeSelf());
    // Leaves the combo step by the other direction, without its notice. Mask and hand must go all
    // the same, and the boosters picture comes back because step 1 is run anew.
    manager->Previous();
    ASSERT_EQ(manager->CurrentStepIndex(), 1);
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_EQ(Pictures(), (std::vector<bool>{true, false, false}));
    manager->Previous();
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, false, false}));
    // The welcome step shows its hand again, so going back repeats a step's opening effects and
    // not just its text.
    EXPECT_TRUE(hand->activeSelf());
}

TEST_F(BubbleTutorialStepsTest, TheEndHandsTheGameSceneBackToThePlatform) {
    // Makes the recording platform count as present, which decides whether the end of the tutorial
    // is handed over or the scene simply stays.
    platform->present = true;
    // Closing the popup on step 0 ends the whole tutorial, however many steps are left.
    popup->Close();
    EXPECT_TRUE(manager->IsFinished());
    EXPECT_EQ(platform->skippedTutorials, (std::vector<std::string>{"Bubble"}));
}

TEST_F(BubbleTutorialStepsTest, AStepsPopupIsDrawnOffScreenWithoutTextFaults) {
    manager->steps[0].stepClassController->stepTitle = "#tutPage1Title";
    manager->steps[0].stepClassController->stepDescription = "#tutPage1Desc";
    // There is no step before the first, so this opens step 0 once more, now with the texts just
    // assigned.
    manager->Previous();
    runner.Step();
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& shot = window.RenderToTexture();
    // The rectangles below are in pixels of a picture 1080 wide, so another size would make their
    // counts meaningless.
    ASSERT_EQ(shot.width(), 1080);
    EXPECT_EQ(popup->_title->text(), Tests::PlatformEnglish("#tutPage1Title"));
    // The popup's light box in the middle of the screen, its yellow next button.
    EXPECT_GT(Tests::Matching(shot, {120, 800, 840, 320}, {247, 242, 219, 255}), 150000);
    // Two thirds of the 200 x 60 = 12000 pixels must be yellow; the button's label covers some of
    // the rest.
    EXPECT_GT(Tests::Matching(shot, {580, 795, 200, 60}, {242, 191, 51, 255}), 8000);
    EXPECT_EQ(ScreenFaults({1080, 1920}), std::vector<std::string>{});
    const std::string path = (std::filesystem::path(testing::TempDir()) / "bubble-tutorial-step.png").string();
    ASSERT_TRUE(window.SaveScreenshot(path));
}

TEST(BubbleBoostersPictureTest, ThePictureFollowsTheLanguageAndNoneForAnotherOne) {
    Tests::FrameRunner run;
    auto* elements = Engine::GameObject::Create("Elements")->AddComponent<Bubble::BubbleTutUIElements>();
    Engine::GameObject* en = Engine::GameObject::Create("EN");
    Engine::GameObject* es = Engine::GameObject::Create("ES");
    Engine::GameObject* fr = Engine::GameObject::Create("FR");
    elements->BoostersImageEN = en;
    elements->BoostersImageES = es;
    elements->BoostersImageFR = fr;
    // No value and an unknown code are different cases: without a language service the English
    // picture is used, while "de" gets none.
    const std::pair<std::optional<std::string>, Engine::GameObject*> cases[] = {
        {std::nullopt, en}, {"en", en}, {"es", es}, {"fr", fr}, {"de", nullptr}, {"", nullptr}};
    for (const auto& [code, picture] : cases) {
        SCOPED_TRACE(code.value_or("no language service"));
        EXPECT_EQ(elements->BoostersImageFor(code), picture);
        // The cases share the same three objects, so a call must also hide what the one before it
        // showed. After "fr", the code "de" has to switch the French picture off.
        elements->ShowBoostersImage(code);
        for (Engine::GameObject* each : {en, es, fr}) EXPECT_EQ(each->activeSelf(), each == picture);
    }
}

// ---------------------------------------------------------------- the rules pages

class BubbleRulesPagesTest : public Tests::BubbleScreensFixture {
protected:
    void SetUp() override {
        Tests::BubbleScreensFixture::SetUp();
        Build({Bubble::TutorialPresenter::PlaceholderTemplate()}, false);
        presenter = canvas->gameObject()->GetComponentInChildren<Bubble::TutorialPresenter>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use
        // presenter and view without checking for null.
        ASSERT_NE(presenter, nullptr);
        view = presenter->View();
        ASSERT_NE(view, nullptr);
        states->ClickedStartGame();
        // The rules pages open from the pause alone; asked for during play, the state model
        // ignores the request.
        states->RequestPause();
        ASSERT_EQ(states->CurrentState(), State::Pause);
    }
    void Open() {
        states->RequestTutorial();
        ASSERT_EQ(states->CurrentState(), State::Tutorial);
    }
    int ShownPage() const {
        // Stays -1 when no page is active, which no expected page number matches, so a blank view
        // fails as well.
        int shown = -1;
        for (int i = 0; i < view->GetPagesCount(); ++i)
            if (view->_pages[static_cast<std::size_t>(i)]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two pages at once";
                shown = i;
            }
        return shown;
    }
    // Looks at the parents too: a button that is itself active but lies in a hidden panel counts
    // as not shown.
    bool Shown(const Engine::Ref<Engine::Button>& button) const { return button->gameObject()->activeInHierarchy(); }

    Bubble::TutorialPresenter* presenter = nullptr;
    Bubble::TutorialView* view = nullptr;
};

TEST_F(BubbleRulesPagesTest, NextAndPreviousWalkTheFourPagesWithinTheirEnds) {
    EXPECT_FALSE(view->IsShown());
    Open();
    ASSERT_TRUE(view->IsShown());
    ASSERT_EQ(view->GetPagesCount(), 4);
    // Page shown after each press, with the previous and next buttons.
    struct Case {
        const char* press;
        int page;
        bool previous;
        bool next;
    };
    // The rows run in sequence on one view, so each begins on the page the row above left.
    // "previous" on page 0 and a further "next" on page 3 must change nothing, and the first row
    // presses nothing to check the opening state.
    const Case cases[] = {{"", 0, false, true},     {"previous", 0, false, true}, {"next", 1, true, true},
                          {"next", 2, true, true},  {"next", 3, true, false},     {"next", 3, true, false},
                          {"previous", 2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.press) + " to " + std::to_string(c.page));
        if (std::string(c.press) == "next") presenter->ClickedNext();
        if (std::string(c.press) == "previous") presenter->ClickedPrevious();
        EXPECT_EQ(presenter->ActualImage(), c.page);
        EXPECT_EQ(ShownPage(), c.page);
        EXPECT_EQ(Shown(view->_previousButton), c.previous);
        EXPECT_EQ(Shown(view->_nextButton), c.next);
    }
    // The buttons do the same.
    ui.Click(view->_previousButton->gameObject());
    // The table ended on page 2, so a real click on the previous button leads to page 1.
    EXPECT_EQ(ShownPage(), 1);
    ui.Click(view->_nextButton->gameObject());
    EXPECT_EQ(ShownPage(), 2);
}

TEST_F(BubbleRulesPagesTest, CloseGoesBackToThePauseScreenAndTheNextOpeningStartsOnPageOne) {
    Open();
    presenter->ClickedNext();
    // Closing from the third page makes the restart visible; closed on the first, a remembered
    // page would look the same.
    presenter->ClickedNext();
    ui.Click(view->_closeButton->gameObject());
    EXPECT_EQ(states->CurrentState(), State::Pause);
    EXPECT_FALSE(view->IsShown());
    Open();
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(presenter->ActualImage(), 0);
    // A run by itself shows it is no match.
    for (const auto* label : {&view->_page1Title, &view->_page3X2Description, &view->_page4GoldTitle})
        EXPECT_EQ((*label)->text(), "TEST");
}

TEST_F(BubbleRulesPagesTest, EachPageIsDrawnOffScreenWithoutTextFaults) {
    Open();
    Engine::Window& window = Engine::Window::Get();
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        // Page changes reach the picture after a frame has run.
        runner.Step();
        const Engine::Texture2D& shot = window.RenderToTexture();
        ASSERT_EQ(shot.width(), 1080);
        // The light box, and the yellow next button on all but the last page.
        EXPECT_GT(Tests::Matching(shot, {140, 400, 800, 1000}, {242, 245, 255, 255}), 300000);
        // Comparing the result with page < 3 tests both directions: more than 10000 of 16000
        // pixels are yellow on the first three pages, and not on the last.
        EXPECT_EQ(Tests::Matching(shot, {680, 360, 200, 80}, {242, 199, 64, 255}) > 10000, page < 3);
        EXPECT_EQ(ScreenFaults({1080, 1920}), std::vector<std::string>{});
        // After the last page this changes nothing, so the picture saved below shows page four.
        presenter->ClickedNext();
    }
    const std::string path = (std::filesystem::path(testing::TempDir()) / "bubble-rules.png").string();
    ASSERT_TRUE(window.SaveScreenshot(path));
}

// ---------------------------------------------------------------- the quick tutorial

class BubbleQuickTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        // The adapter keeps its state between scenes, and another test may have left some behind.
        Kits::VedErireAdapter::ResetForTests();
        Engine::SceneManager::Register(Bubble::QUICK_TUTORIAL_SCENE, Bubble::BuildQuickTutorialScene);
        Engine::SceneManager::LoadScene(Bubble::QUICK_TUTORIAL_SCENE, Engine::LoadSceneMode::Additive);
        // The scene isn't taken to be ready right after the load call. Frames run until the
        // controller exists and has built its four pages, and a failure here stops the test before
        // it uses a null controller.
        ASSERT_TRUE(run.StepUntil([&] {
            controller = Engine::FindObjectOfType<Kits::QuickTutorialController>();
            return controller && controller->PageCount() == 4;
        }));
        run.Step();
    }
    // The registration belongs to the scene manager and not to this fixture, so it has to be taken
    // back by name.
    void TearDown() override { Engine::SceneManager::Unregister(Bubble::QUICK_TUTORIAL_SCENE); }
    std::vector<std::string> Texts(int page) const {
        std::vector<std::string> texts;
        // Passing true includes inactive objects, so texts can be read whether or not they are
        // visible. Objects named "Label" are left out here and the next button's text is added
        // last, giving it a fixed place in the list.
        for (Engine::Text* text : controller->PageAt(page)->gameObject()->GetComponentsInChildren<Engine::Text>(true))
            if (text->gameObject()->name() != "Label") texts.push_back(text->text());
        texts.push_back(controller->PageAt(page)->Next->GetComponentInChildren<Engine::Text>()->text());
        return texts;
    }

    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    Kits::QuickTutorialController* controller = nullptr;
};

TEST_F(BubbleQuickTutorialTest, TheFourPagesShowTheRulesTextsAndDoneCloses) {
    using namespace Bubble::RulesTexts;
    // The order has to match the order in which the page's text objects are found, with the
    // button's key last. The second page has no title.
    const std::vector<std::vector<const char*>> keys = {
        {PAGE1_TITLE, PAGE1_DESC, NEXT},
        {PAGE2_DESC, NEXT},
        {PAGE3_TITLE, PAGE3_X2_TITLE, PAGE3_X2_DESC, PAGE3_TIME_TITLE, PAGE3_TIME_DESC, PAGE3_MULTI_TITLE,
         PAGE3_MULTI_DESC, NEXT},
        {PAGE4_TITLE, PAGE4_SUPER_TITLE, PAGE4_SUPER_DESC, PAGE4_GOLD_TITLE, PAGE4_GOLD_DESC, NEXT},
    };
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(controller->CurrentPage(), page);
        std::vector<std::string> english;
        for (const char* key : keys[static_cast<std::size_t>(page)]) english.push_back(Tests::PlatformEnglish(key));
        EXPECT_EQ(Texts(page), english);
        // The first page has no previous button at all, so the pointer is null there and not
        // merely hidden.
        EXPECT_EQ(controller->PageAt(page)->Previous != nullptr, page > 0);
        for (int dot = 0; dot < 4; ++dot)
            EXPECT_EQ(static_cast<Bubble::PageIndicator*>(controller->DotAt(dot))->IsShownActive(), dot == page);
        // Not clicked on the fourth page, where the same button closes the tutorial; the way back
        // is still to be tried first.
        if (page < 3) ui.Click(controller->PageAt(page)->Next->gameObject());
    }
    ui.Click(controller->PageAt(3)->Previous->gameObject());
    EXPECT_EQ(controller->CurrentPage(), 2);
    ui.Click(controller->PageAt(2)->Next->gameObject());
    ui.Click(controller->PageAt(3)->Next->gameObject());
    // Closing takes frames to complete, so the scene is looked up until it is gone.
    ASSERT_TRUE(run.StepUntil(
        [] { return Engine::SceneManager::GetSceneByName(Bubble::QUICK_TUTORIAL_SCENE) == nullptr; }));
}

TEST_F(BubbleQuickTutorialTest, EachPageIsDrawnWithoutTextFaults) {
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        run.Step();
        Engine::Window::Get().RenderToTexture();
        EXPECT_EQ(ScreenFaults({1080, 1920}), std::vector<std::string>{});
        // Stops at the fourth page, because another click would close the scene that the loop is
        // still checking.
        if (page < 3) ui.Click(controller->PageAt(page)->Next->gameObject());
    }
}

}  // namespace
