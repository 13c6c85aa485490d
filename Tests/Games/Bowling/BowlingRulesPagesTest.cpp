/*
 * Pages through the bowling quick tutorial and checks that the listed labels show the bowling
 * wording of the rules. The controller found in the loaded scene hands out the four pages, and a
 * table pairs their labels with text keys. The expected text is looked up under the bowling
 * wording name, a colon and the key, then compared with what the label holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/QuickTutorial.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Kits/PlatformTexts.h"
#include "Tests/Support/FrameRunner.h"

namespace {

TEST(BowlingRulesPagesTest, EveryRuleOnTheFourPagesIsWordedForBowling) {
    Tests::FrameRunner run;
    Engine::Screen::SetResolution(1080, 1920);
    Kits::VedErireAdapter::ResetForTests();
    run.LoadScene(Bowling::QUICK_TUTORIAL_SCENE, Bowling::BuildQuickTutorialScene);
    Kits::QuickTutorialController* controller = nullptr;
    ASSERT_TRUE(run.StepUntil([&] {
        controller = Engine::FindObjectOfType<Kits::QuickTutorialController>();
        return controller && controller->PageCount() == 4;
    }));
    run.Step();
    // Three calls walk from the first page to the fourth, with a frame after each so that a page
    // can fill its labels before they are read below.
    for (int page = 1; page < 4; ++page) {
        controller->NextPage();
        run.Step();
    }
    using namespace Kits::RulesTexts;
    auto* one = dynamic_cast<Kits::QuickTutorialPage1*>(controller->PageAt(0));
    auto* two = dynamic_cast<Kits::QuickTutorialPage2*>(controller->PageAt(1));
    auto* three = dynamic_cast<Kits::QuickTutorialPage3*>(controller->PageAt(2));
    auto* four = dynamic_cast<Kits::QuickTutorialPage4*>(controller->PageAt(3));
    // A page of another type casts to null, so the test has to stop here, before the table takes
    // addresses inside the pages.
    ASSERT_TRUE(one && two && three && four);
    const std::vector<std::pair<const Engine::Ref<Engine::Text>*, const char*>> texts = {
        {&one->_title, PAGE1_TITLE},
        {&one->_top, PAGE1_DESC},
        {&two->_top, PAGE2_DESC},
        {&three->_title, PAGE3_TITLE},
        {&three->_timeTitle, PAGE3_TIME_TITLE},
        {&three->_timeDesc, PAGE3_TIME_DESC},
        {&three->_x2Title, PAGE3_X2_TITLE},
        {&three->_x2Desc, PAGE3_X2_DESC},
        {&three->_bicolorTitle, PAGE3_MULTI_TITLE},
        {&three->_bicolorDesc, PAGE3_MULTI_DESC},
        {&four->_title, PAGE4_TITLE},
        {&four->_supersonicTitle, PAGE4_SUPER_TITLE},
        {&four->_supersonicDesc, PAGE4_SUPER_DESC},
        {&four->_goldTitle, PAGE4_GOLD_TITLE},
        {&four->_goldDesc, PAGE4_GOLD_DESC},
    };
    for (const auto& [label, key] : texts) {
        SCOPED_TRACE(key);
        const std::string own = Tests::PlatformEnglish(std::string(Bowling::RULES_WORDING) + ":" + key);
        // Searching back from position 0 can match only at the very start, so 0 would mean that
        // the looked-up text still begins with the key's own prefix instead of being a worded
        // rule.
        EXPECT_NE(own.rfind(Bowling::RULES_WORDING, 0), 0u) << "a row of the game's own";
        EXPECT_EQ((*label)->text(), own);
    }
}

}  // namespace
