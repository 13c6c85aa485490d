/*
 * Opens the tutorial and rules scenes through the frame runner and checks how the player moves
 * through them and what reaches the platform at the end. The fixture puts a recording platform in
 * place before any scene is built, so every hand-over can be read back as a counter or a list.
 * Open loads the tutorial and returns its guide, which the tests then move with pointer clicks or
 * by calling Next directly. A few frames are run after each load or move before the state is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Vokat/Scene/VokatScene.h"
#include "Games/Vokat/Scene/VokatTutorial.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace {

class VokatTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        platform = std::make_shared<Tests::RecordingPlatform>();
        Kits::MatchPlatform::SetPlatformForTests(platform);
    }
    void TearDown() override { Kits::MatchPlatform::SetPlatformForTests(nullptr); }

    // The tutorial's scene as the platform loads it, at its first picture.
    Kits::GameTutorialManager* Open() {
        runner.LoadScene(VOKAT::TUTORIAL_SCENE + std::string("Run"),
                         [](Engine::Scene&) { VOKAT::BuildVokatTutorialScene(); });
        // The guide is expected at step 0 straight after Open, so these frames have to pass before
        // it is returned.
        runner.Steps(3);
        return Engine::FindObjectOfType<Kits::GameTutorialManager>();
    }
    VOKAT::VokatGameTutorialElements* Elements() const {
        return Engine::FindObjectOfType<VOKAT::VokatGameTutorialElements>();
    }
    VOKAT::StepVokatShowImage* Step(Kits::GameTutorialManager* guide) const {
        // Gives null when the current step is of another type, so the result is asserted before
        // its first use.
        return dynamic_cast<VOKAT::StepVokatShowImage*>(guide->CurrentStep());
    }

    // Must stay declared before ui, whose initializer takes a reference to it; members are built
    // in declaration order.
    Tests::FrameRunner runner;
    Tests::UiDriver ui{runner};
    std::shared_ptr<Tests::RecordingPlatform> platform;
};

// The pictures one after the other with the next and previous buttons; the previous button is
// hidden on the first; each picture shows while its step does.
TEST_F(VokatTutorialTest, ThePicturesStepForwardAndBackWithTheButtons) {
    Kits::GameTutorialManager* guide = Open();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->CurrentStepIndex(), 0);
    VOKAT::VokatGameTutorialElements* elements = Elements();
    EXPECT_FALSE(elements->_previousButton->gameObject()->activeSelf());
    // Held across the click: once the guide has moved on, Step returns the second step, and this
    // pointer is the way left to see that the first picture was hidden.
    VOKAT::StepVokatShowImage* first = Step(guide);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->_image->activeSelf());
    EXPECT_EQ(first->_imageLocalizationKey, VOKAT::TUTORIAL_PICTURES[0]);

    ui.Click(elements->_nextButton->gameObject());
    runner.Steps(2);
    EXPECT_EQ(guide->CurrentStepIndex(), 1);
    EXPECT_FALSE(first->_image->activeSelf());
    EXPECT_TRUE(Step(guide)->_image->activeSelf());
    EXPECT_TRUE(elements->_previousButton->gameObject()->activeSelf());
    ui.Click(elements->_previousButton->gameObject());
    runner.Steps(2);
    EXPECT_EQ(guide->CurrentStepIndex(), 0);
}

// Finishing: over the game the quick tutorial closes; without the game scene the platform's skip
// of the tutorial takes over; without the platform nothing happens.
TEST_F(VokatTutorialTest, FinishingHandsOverToThePlatform) {
    Kits::GameTutorialManager* guide = Open();
    ASSERT_NE(guide, nullptr);
    // One Next per picture: with n pictures, n - 1 calls lead from step 0 to the last one and the
    // nth ends the guide.
    for (std::size_t i = 0; i < std::size(VOKAT::TUTORIAL_PICTURES); ++i) {
        guide->Next();
        runner.Steps(2);
    }
    EXPECT_TRUE(guide->IsFinished());
    EXPECT_EQ(platform->skippedTutorials, std::vector<std::string>{"Vokat"});
    EXPECT_EQ(platform->quickTutorialsHidden, 0);

    // Loaded under the game's own scene name, so the same finish now closes the quick tutorial
    // instead of skipping. OnFinish is static and needs no guide in the scene.
    runner.LoadScene(VOKAT::GAME_SCENE, [](Engine::Scene&) { VOKAT::BuildVokatScene(); });
    VOKAT::VokatGameTutorialElements::OnFinish();
    EXPECT_EQ(platform->quickTutorialsHidden, 1);
    // With the platform absent, both records must stay at the one entry each that they already
    // have.
    platform->present = false;
    VOKAT::VokatGameTutorialElements::OnFinish();
    EXPECT_EQ(platform->quickTutorialsHidden, 1);
    EXPECT_EQ(platform->skippedTutorials.size(), 1u);
}

// The rules pages: three, each with its title and text.
TEST_F(VokatTutorialTest, TheRulesPagesAreThree) {
    runner.LoadScene("VokatRulesRun", [](Engine::Scene&) { VOKAT::BuildVokatQuickTutorialScene(); });
    runner.Steps(3);
    auto* rules = Engine::FindObjectOfType<Kits::QuickTutorialController>();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->PageCount(), 3);
    // Pages are indexed from 0 but their text keys are numbered from 1, so page 0 carries the key
    // with RULES_1.
    auto* page = dynamic_cast<VOKAT::VokatRulesPage*>(rules->PageAt(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_titleKey, "#VOKAT_RULES_1_TITLE");
    EXPECT_FALSE(page->_text->text().empty());
}

}  // namespace
