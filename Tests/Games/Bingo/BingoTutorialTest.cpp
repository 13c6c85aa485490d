/*
 * Runs the bingo tutorial as a first-time player meets it, then the platform's own tutorial, the
 * skip button, the choice of pictures by language, the how-to-play pages and the booster cards.
 * Tests load a registered scene by name on the manual clock and look up its presenters and models
 * afterwards. The full run is a loop around one helper that answers the current tutorial step:
 * when the helper acts, the loop looks at the step again at once, and when it does not, the loop
 * steps a frame so that time can pass. Results are read from the models, the bus, the preferences
 * and the recording platform.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/BallCaller.h"
#include "Games/Bingo/Boards.h"
#include "Games/Bingo/Boosters.h"
#include "Games/Bingo/Claim.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/PausePopup.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Games/Bingo/Scene/BingoSceneSelector.h"
#include "Games/Bingo/Tutorial/HowToPlay.h"
#include "Games/Bingo/Tutorial/TutorialSteps.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Tests/Games/Bingo/BingoFixture.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Bingo::State;
namespace E = Bingo::EventConstants;

class BingoTutorialTest : public Tests::BingoTest {
protected:
    Tests::UiDriver ui{runner};
    std::vector<std::string> countsShown;
    // Set by the test's loop when it first sees a step and read by Answer, which measures from it
    // how long that step has been on show.
    double stepShownAt = 0;
    // The preferences are wiped before the scene loads, so the selector finds no seen mark and
    // treats each load as a first entry. The scenes have to be registered before one can be loaded
    // by name.
    void Load(const char* scene) {
        Engine::Preferences::DeleteAll();
        Engine::Screen::SetResolution(1080, 1920);
        Bingo::RegisterScenes();
        Engine::SceneManager::LoadScene(scene);
        runner.Steps(2);
    }
    // Does what the current step asks of the player; false when it waits on time alone.
    bool Answer(Kits::GameTutorialManager& manager) {
        Kits::TutorialExecutionStep* step = manager.CurrentStep();
        if (!step) return false;
        if (step->eventTrigger == "CLICK") {
            // The first ball, 67, on its cell.
            auto* board = Engine::FindObjectOfType<Bingo::BoardPresenter>();
            board->View()->CellOf(67)->View()->_button->onClick.Invoke();
            return true;
        }
        if (step->eventTrigger == "BINGOBUTTON") {
            // The snake left the card full: the bingo button is pressed.
            auto* button = Engine::FindObjectOfType<Bingo::BingoButtonPresenter>();
            EXPECT_NE(button, nullptr);
            if (!button) return false;
            button->View()->_bingoButton->onClick.Invoke();
            // The press has to move the manager on within the click itself. Answer returns true
            // here, so the loop steps no frame that could do it later.
            EXPECT_NE(manager.CurrentStep(), step);
            return true;
        }
        // The steps known by their type come before the general next button below, which would
        // otherwise pass them without the checks made here.
        if (auto* tips = dynamic_cast<Bingo::StepBingoShowTipsExplanation*>(step)) {
            Engine::Button* next = tips->uiElements->TipsNextButton.Get();
            // Until the button is on show the answer is false, which makes the loop step a frame
            // and lets the tips go on appearing.
            if (!next->gameObject()->activeInHierarchy()) return false;
            // The three tips are on show with their texts.
            for (const auto* tip : {&tips->uiElements->tips_1, &tips->uiElements->tips_2, &tips->uiElements->tips_3}) {
                EXPECT_TRUE((*tip)->activeInHierarchy());
                EXPECT_FALSE((*tip)->GetComponentInChildren<Engine::Text>(true)->text().empty());
            }
            next->onClick.Invoke();
            return true;
        }
        if (auto* speed = dynamic_cast<Bingo::StepBingoExplainGoodGreatPerfect*>(step); speed && !speed->_boosterBar) {
            // The points count down with the ball's bar: the whole step is watched.
            const std::string text = manager._popup->_description->text();
            // This runs once for each frame of the step, so the same number can be stored many
            // times; the test uses the first and the last entry only.
            if (text.find("points") != std::string::npos && text.find("worth") != std::string::npos)
                countsShown.push_back(text);
            // For six seconds the step is left alone, so the countdown reaches its lowest value.
            // After that control falls through to the next button below.
            if (runner.clock().MonotonicSeconds() - stepShownAt < 6) return false;
        }
        if (step->showNextButton) {
            manager.Next();
            return true;
        }
        return false;
    }
};

TEST_F(BingoTutorialTest, TheFirstEntryRunsTheTutorialToItsEndAndSendsNoScoreNorEnd) {
    Load(Bingo::SELECTOR_SCENE);
    runner.Steps(3);
    auto* manager = Engine::FindObjectOfType<Kits::GameTutorialManager>();
    ASSERT_NE(manager, nullptr);
    // The mark is already set while the manager still stands on its first step, so it records that
    // the tutorial was entered, not that it was finished.
    EXPECT_EQ(Engine::Preferences::GetInt(Bingo::BingoSceneSelector::TUTORIAL_SEEN_KEY, 0), 1);
    auto* game = Engine::FindObjectOfType<Bingo::GameData>();
    auto* states = Engine::FindObjectOfType<Bingo::StateData>();
    ASSERT_TRUE(game && states && game->IsTutorial());
    ASSERT_EQ(manager->CurrentStepIndex(), 0);
    // The first step opened the countdown and holds the clock.
    EXPECT_EQ(states->CurrentState(), State::CountDown);

    // Begins as a copy of what the model already holds, because the listener added next hears only
    // the calls made from then on.
    std::vector<int> called = game->NumbersCalled();
    Bingo::Main::Existing()->Bus()->AddListener<int>(E::SAY_NUMBER, [&](int number) { called.push_back(number); });
    std::vector<int> seen;
    int frames = 0;
    // The bound of 7200 turns keeps a step that never ends from hanging the run; the assertion
    // after the loop then reports it.
    while (!manager->IsFinished() && frames < 60 * 120) {
        const int index = manager->CurrentStepIndex();
        // A step is stored only when the index changes. A step that came back later would be
        // stored a second time and break the comparison with the number of steps.
        if (seen.empty() || seen.back() != index) {
            seen.push_back(index);
            stepShownAt = runner.clock().MonotonicSeconds();
        }
        if (!Answer(*manager)) runner.Step();
        ++frames;
        // The index was read before the answer, so this also holds on the turn in which the answer
        // moves the tutorial past step 2.
        if (index == 2) {
            // Play started with 67 and the caller holds.
            EXPECT_EQ(game->NumbersCalled(), std::vector<int>{Bingo::GameData::TUTORIAL_NUMBER});
        }
    }
    ASSERT_TRUE(manager->IsFinished());
    // "This mark is worth {0} points", counted down from about 150 to 100 with the bar.
    ASSERT_FALSE(countsShown.empty());
    // Starts at the first digit, and stoi stops at the first character that is not one: "worth 143
    // points" gives 143.
    const auto worth = [](const std::string& text) { return std::stoi(text.substr(text.find_first_of("0123456789"))); };
    // The first text may be read some frames after the bar began to run, hence a lower bound here
    // and an exact value for the last one.
    EXPECT_GE(worth(countsShown.front()), 140);
    EXPECT_EQ(worth(countsShown.back()), 100);
    EXPECT_EQ(seen.size(), manager->steps.size());
    // The indices must be 0, 1, 2 and so on, so no step was skipped or taken out of order.
    for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_EQ(seen[k], static_cast<int>(k));
    // Only 67 was ever called (the snake marks the rest in the model), and the bar dealt nothing.
    EXPECT_EQ(called, std::vector<int>{Bingo::GameData::TUTORIAL_NUMBER});
    // The model's list grows to 75 or more while the bus carried a single call, so a number in
    // that list does not mean that it was announced.
    EXPECT_GE(game->NumbersCalled().size(), 75u);
    auto* boosters = Engine::FindObjectOfType<Bingo::BoostersPresenter>();
    ASSERT_NE(boosters, nullptr);
    EXPECT_EQ(boosters->View()->_boostersCount, 0);
    // The match takes over through the platform; nothing was scored, recorded or ended.
    EXPECT_EQ(platform->skippedTutorials, std::vector<std::string>{"Bingo"});
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(platform->gameEnds.empty());
}

TEST_F(BingoTutorialTest, ThePlatformOpeningTheTutorialItselfLeavesTheEntryEmpty) {
    // Set before the load, because the selector asks the platform during its first frames. The
    // seen mark is written in this case too.
    platform->opensTutorial = true;
    Load(Bingo::SELECTOR_SCENE);
    runner.Steps(3);
    EXPECT_EQ(Engine::FindObjectOfType<Kits::GameTutorialManager>(), nullptr);
    EXPECT_EQ(Bingo::Main::Existing(), nullptr);
    EXPECT_EQ(Engine::Preferences::GetInt(Bingo::BingoSceneSelector::TUTORIAL_SEEN_KEY, 0), 1);
}

TEST_F(BingoTutorialTest, SkipEndsAtOnceAndAloneTheFinishOnlyLogs) {
    for (bool present : {true, false}) {
        SCOPED_TRACE(present);
        platform->present = present;
        // Both rounds share one platform object, so the record of the first would otherwise be
        // counted in the second.
        platform->skippedTutorials.clear();
        Load(Bingo::TUTORIAL_SCENE);
        runner.Steps(2);
        auto* manager = Engine::FindObjectOfType<Kits::GameTutorialManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->CurrentStepIndex(), 0);
        manager->_popup->_skipButton->onClick.Invoke();
        // Checked with no frame in between: the skip finishes the tutorial inside the click. The
        // platform hears of it only when it is present.
        EXPECT_TRUE(manager->IsFinished());
        EXPECT_EQ(platform->skippedTutorials.size(), present ? 1u : 0u);
        EXPECT_TRUE(platform->finalScores.empty());
    }
}

TEST_F(BingoTutorialTest, ThePicturesFollowThePlayersLanguage) {
    // No language at all stands for a platform that names none. With platform false the pictures
    // are English whatever the language says, as the last case shows with "es".
    struct Case {
        std::optional<std::string> language;
        bool platform;
        bool english;
    };
    const std::vector<Case> cases = {
        {"en", true, true}, {"es", true, false}, {"fr", true, false}, {std::nullopt, false, true}, {"es", false, true}};
    for (const Case& c : cases) EXPECT_EQ(Bingo::BingoTutUIElements::IsEnglish(c.language, c.platform), c.english);
}

// The how-to-play pages open from the pause and the last one goes back to it.
TEST_F(BingoTutorialTest, TheHowToPlayPagesGoRoundToThePause) {
    Load(Bingo::GAME_SCENE);
    auto* states = Engine::FindObjectOfType<Bingo::StateData>();
    auto* pages = Engine::FindObjectOfType<Bingo::BingoTutorialPresenter>();
    ASSERT_TRUE(states && pages);
    ASSERT_TRUE(runner.StepUntil([&] { return states->CurrentState() == State::CountDown; }));
    states->StartPlaying();
    auto* pause = Engine::FindObjectOfType<Bingo::PausePresenterBingo>();
    ASSERT_NE(pause, nullptr);
    // The second round shows that the first left nothing behind: the pages open at page 0 again
    // and the pause popup can be reached again.
    for (int round = 0; round < 2; ++round) {
        states->RequestPause();
        runner.RunFor(1);
        // The pause popup's how to play.
        ui.Click(pause->View()->_popup->_howToPlayButton->gameObject());
        ASSERT_EQ(states->CurrentState(), State::Tutorial);
        ASSERT_TRUE(pages->View()->IsShown());
        EXPECT_EQ(pages->Page(), 0);
        EXPECT_TRUE(pages->View()->_pages[0]->activeSelf());
        EXPECT_FALSE(pages->View()->_pages[1]->activeSelf());
        // Clicked as a person clicks, over whatever the match shows.
        runner.RunFor(0.5);
        ui.Click(pages->View()->_nextButton->gameObject());
        EXPECT_TRUE(pages->View()->_pages[1]->activeSelf());
        pages->View()->_nextButton->onClick.Invoke();
        EXPECT_TRUE(pages->View()->_pages[2]->activeSelf());
        pages->View()->_nextButton->onClick.Invoke();
        // The state and the page number change inside the click on the last page, while the view
        // gets a second to disappear before it is checked.
        EXPECT_EQ(states->CurrentState(), State::Pause);
        EXPECT_EQ(pages->Page(), 0);
        runner.RunFor(1);
        EXPECT_FALSE(pages->View()->IsShown());
        // Back on the pause popup.
        EXPECT_TRUE(pause->View()->IsShown());
        // Play has to resume here, since the next round starts by asking for a pause.
        states->BackPlay();
        runner.RunFor(1);
    }
}

TEST_F(BingoTutorialTest, TheBoosterCardsComeRound) {
    Load(Bingo::GAME_SCENE);
    auto* cards = Engine::FindObjectOfType<Bingo::BoosterTutorialPresenter>();
    ASSERT_NE(cards, nullptr);
    const auto count = cards->_data.data.size();
    ASSERT_EQ(count, 3u);
    std::vector<std::string> titles;
    // Runs once more than there are cards, so three cards give four titles and titles[3] shows
    // where the round starts over. The assertion on the count keeps that index in range.
    for (std::size_t k = 0; k <= count; ++k) {
        cards->ShowTutorial();
        ASSERT_TRUE(cards->View()->gameObject()->activeInHierarchy());
        titles.push_back(cards->View()->_title->text());
        cards->View()->_nextButton->onClick.Invoke();
        EXPECT_FALSE(cards->View()->gameObject()->activeSelf());
    }
    // The fourth shows the first again.
    EXPECT_EQ(titles[3], titles[0]);
    EXPECT_NE(titles[1], titles[0]);
}

}  // namespace
