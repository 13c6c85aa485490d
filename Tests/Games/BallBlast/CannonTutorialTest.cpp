/*
 * Loads the rules pages as a scene of their own and walks them by invoking the buttons' click
 * events, checking which page shows and what the platform is told at the end. The recording
 * platform must be installed before the scene loads, and it is taken out again after each test
 * because it is set globally.
 */
#include "Games/BallBlast/Tutorial/CannonTutorial.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/BallBlast/Tutorial/RulesTexts.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Tests/Games/Kits/PlatformTexts.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using VEDErire::StepCannonShowImage;

class CannonTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = std::make_shared<Tests::RecordingPlatform>();
        Kits::MatchPlatform::SetPlatformForTests(platform);
        Engine::Screen::SetResolution(1080, 1920);
        runner.LoadScene("BallBlastRules", BallBlast::BuildQuickTutorialScene);
        // A few frames let the scene start before its objects are looked up.
        runner.Steps(3);
        manager = Engine::FindObjectOfType<Kits::GameTutorialManager>();
        elements = Engine::FindObjectOfType<VEDErire::CannonGameTutorialElements>();
    }
    void TearDown() override { Kits::MatchPlatform::SetPlatformForTests(nullptr); }

    // The index must be a valid step. A step whose controller is of another type gives null.
    StepCannonShowImage* Page(int index) const {
        return dynamic_cast<StepCannonShowImage*>(manager->steps[static_cast<std::size_t>(index)].stepClassController.Get());
    }
    // Invokes the click event itself, so it also works on a button that is hidden. The step
    // afterwards lets the page change take effect.
    void Press(const Engine::Ref<Engine::Button>& button) {
        button->onClick.Invoke();
        runner.Step();
    }

    std::shared_ptr<Tests::RecordingPlatform> platform;
    Tests::FrameRunner runner;
    Kits::GameTutorialManager* manager = nullptr;
    VEDErire::CannonGameTutorialElements* elements = nullptr;
};

TEST_F(CannonTutorialTest, PreviousAndNextWalkThePagesAndTheLastNextEndsThemOnce) {
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(elements, nullptr);
    ASSERT_EQ(manager->steps.size(), BallBlast::RULES_TEXT_KEYS.size());
    struct Move {
        const char* press;
        int page;
    };
    // Moves run in order on one scene, each starting from the page the last one left. The first
    // presses nothing and checks the opening page; "previous" on page 0 must stay there although
    // its button is hidden.
    const Move moves[] = {{"", 0}, {"previous", 0}, {"next", 1}, {"next", 2}, {"previous", 1}, {"next", 2}};
    for (const Move& move : moves) {
        SCOPED_TRACE(move.press);
        if (std::string(move.press) == "next") Press(elements->_nextButton);
        if (std::string(move.press) == "previous") Press(elements->_previousButton);
        ASSERT_EQ(manager->CurrentStepIndex(), move.page);
        StepCannonShowImage* page = Page(move.page);
        EXPECT_TRUE(page->_image->activeSelf());
        EXPECT_EQ(page->_descriptionText->text(),
                  Tests::PlatformEnglish(BallBlast::RULES_TEXT_KEYS[static_cast<std::size_t>(move.page)]));
        EXPECT_EQ(page->_imageText->text(), Tests::PlatformEnglish(BallBlast::PICTURE_KEYS[move.page]));
        for (int other = 0; other < 3; ++other)
            if (other != move.page) {
                EXPECT_FALSE(Page(other)->_descriptionText->gameObject()->activeSelf());
            }
        EXPECT_EQ(elements->_previousButton->gameObject()->activeSelf(), move.page > 0);
    }
    Press(elements->_nextButton);
    EXPECT_TRUE(manager->IsFinished());
    EXPECT_EQ(elements->Finishes(), 1);
    // Without the game's scene under them, the pages lead on to the match.
    EXPECT_EQ(platform->skippedTutorials, std::vector<std::string>{"CannonBlast"});
    // Pressing again after the end must not finish a second time, and the last page's description
    // has been emptied.
    Press(elements->_nextButton);
    EXPECT_EQ(elements->Finishes(), 1);
    EXPECT_EQ(Page(2)->_descriptionText->text(), "");
}

// Over the lobby the pages only close; from a first run they lead into the match.
TEST_F(CannonTutorialTest, TheEndClosesThePagesOverThePlatformAndLeadsIntoTheMatchOtherwise) {
    struct Row {
        bool zuvOpen;
        int hidden;
        std::size_t skipped;
    };
    // OnFinish is called directly, so both rows can share one scene; the records are cleared first
    // so that each row counts only its own calls. With the platform open the pages are hidden once
    // and nothing is skipped; otherwise it is the reverse.
    for (const Row& row : {Row{true, 1, 0}, Row{false, 0, 1}}) {
        platform->zuvOpen = row.zuvOpen;
        platform->quickTutorialsHidden = 0;
        platform->skippedTutorials.clear();
        elements->OnFinish();
        EXPECT_EQ(platform->quickTutorialsHidden, row.hidden) << row.zuvOpen;
        EXPECT_EQ(platform->skippedTutorials.size(), row.skipped) << row.zuvOpen;
    }
}

}  // namespace
