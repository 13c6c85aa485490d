/*
 * Loads the quick tutorial scene without a platform and pages through it with simulated clicks.
 * The fixture registers and loads the scene, then waits until the controller has its five pages,
 * and the tests start from the first one. One test compares each page's labels and dots with a
 * table of text keys and then closes the screen from the last page. The other renders the fourth
 * page off screen and counts pixels of expected colours in fixed areas.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Solitaire/QuickTutorialPages.h"
#include "Games/Solitaire/TutorialScene.h"
#include "Tests/Games/Kits/PlatformTexts.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/UiDriver.h"

namespace {

// Without the platform every text reads as its key.
class QuickTutorialSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1920, 1080);
        Kits::VedErireAdapter::ResetForTests();
        Engine::SceneManager::Register(Solitaire::QUICK_TUTORIAL_SCENE, Solitaire::BuildQuickTutorialScene);
        Engine::SceneManager::LoadScene(Solitaire::QUICK_TUTORIAL_SCENE, Engine::LoadSceneMode::Additive);
        // The wait also fills the controller member as a side effect, on which both tests depend.
        // A failed assertion here is fatal, so GoogleTest skips the test body instead of running
        // it with a null controller.
        ASSERT_TRUE(run.StepUntil([&] {
            controller = Engine::FindObjectOfType<Kits::QuickTutorialController>();
            return controller && controller->PageCount() == 5;
        }));
        run.Step();
    }
    // Registration is static, so it is undone for tests that run later in the same process.
    void TearDown() override { Engine::SceneManager::Unregister(Solitaire::QUICK_TUTORIAL_SCENE); }

    // Every label of the page on screen, by object name.
    std::vector<std::pair<std::string, std::string>> PageTexts(int page) const {
        // A label the page does not have is left out instead of being listed as empty, so the
        // lists differ in length. The order follows the name list below and not the scene's
        // hierarchy, with the button's text last.
        std::vector<std::pair<std::string, std::string>> texts;
        for (const char* name : {"TitleText", "SubtitleText", "TopText", "ImgBotText", "BotText"}) {
            Engine::GameObject* found = nullptr;
            for (Engine::Text* text :
                 controller->PageAt(page)->gameObject()->GetComponentsInChildren<Engine::Text>(true))
                if (text->gameObject()->name() == name) found = text->gameObject();
            if (found) texts.emplace_back(name, found->GetComponent<Engine::Text>()->text());
        }
        Engine::Text* next = controller->PageAt(page)->Next->GetComponentInChildren<Engine::Text>();
        texts.emplace_back("Next", next->text());
        return texts;
    }

    // The runner must stay declared before the driver, because members are initialised in this
    // order and the driver is built from it.
    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    Kits::QuickTutorialController* controller = nullptr;
};

TEST_F(QuickTutorialSceneTest, TheFivePagesShowTheirTextsAndTheDotsFollowThePage) {
    using Texts = std::vector<std::pair<std::string, std::string>>;
    // Each row holds keys in the order PageTexts returns them. A missing entry means the page has
    // no such label, while the third page's empty subtitle means the label exists but is blank.
    const std::vector<Texts> expected = {
        {{"TitleText", "#QUICKTUT_RULES"},
         {"SubtitleText", "#QUICKTUT_PAGE1_TITLE"},
         {"TopText", "#QUICKTUT_PAGE1_TOP"},
         {"BotText", "#QUICKTUT_PAGE1_BOT"},
         {"Next", "#QUICKTUT_NEXT"}},
        {{"TitleText", "#QUICKTUT_RULES"},
         {"TopText", "#QUICKTUT_PAGE2_TOP"},
         {"BotText", "#QUICKTUT_PAGE2_BOT"},
         {"Next", "#QUICKTUT_NEXT"}},
        {{"TitleText", "#QUICKTUT_PAGE3_TITLE"},
         {"SubtitleText", ""},
         {"TopText", "#QUICKTUT_PAGE3_TOP"},
         {"BotText", "#QUICKTUT_PAGE3_BOT"},
         {"Next", "#QUICKTUT_NEXT"}},
        {{"TitleText", "#QUICKTUT_TIME_TITLE"},
         {"SubtitleText", "#QUICKTUT_PAGE4_SUBTITLE"},
         {"TopText", "#QUICKTUT_PAGE4_TOP"},
         {"BotText", "#QUICKTUT_PAGE4_BOT"},
         {"Next", "#QUICKTUT_NEXT"}},
        {{"TitleText", "#QUICKTUT_PAGE5_TITLE"},
         {"TopText", "#QUICKTUT_PAGE5_TOP"},
         {"ImgBotText", "#QUICKTUT_PAGE5_IMAGEDESC"},
         {"BotText", "#QUICKTUT_PAGE5_BOT"},
         {"Next", "#QUICKTUT_DONE"}},
    };
    for (int page = 0; page < 5; ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(controller->CurrentPage(), page);
        // By itself the game shows the keys' texts in English.
        Texts words = expected[static_cast<std::size_t>(page)];
        // Works on a copy of the row and skips empty keys, so a blank label is compared as blank
        // and not looked up.
        for (auto& [label, key] : words)
            if (!key.empty()) key = Tests::PlatformEnglish(key);
        EXPECT_EQ(PageTexts(page), words);
        // The state and the sprite are checked separately for every dot: on page 2, dot 2 must be
        // active and dots 0, 1, 3 and 4 inactive in both respects.
        for (int dot = 0; dot < 5; ++dot) {
            auto* indicator = dynamic_cast<Solitaire::PageIndicator*>(controller->DotAt(dot));
            ASSERT_NE(indicator, nullptr);
            EXPECT_EQ(indicator->IsShownActive(), dot == page);
            EXPECT_EQ(indicator->m_image->sprite()->name, dot == page ? "PageDotActive" : "PageDotInactive");
        }
        // The last page is not advanced here, since its button closes the screen and the caption
        // check below still needs the pages.
        if (page < 4) ui.Click(controller->PageAt(page)->Next->gameObject());
    }
    // Without a localized picture its box is labelled with the picture's caption.
    auto* four = dynamic_cast<Solitaire::QuickTutorialPageFour*>(controller->PageAt(3));
    ASSERT_NE(four, nullptr);
    Engine::Text* caption = four->_image->GetComponentInChildren<Engine::Text>(true);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), Tests::PlatformEnglish("#QUICKTUT_PAGE4"));
    // Done closes the screen: by itself it unloads its own scene.
    ui.Click(controller->PageAt(4)->Next->gameObject());
    // Unloading may take several frames, so it is waited for. The stored controller pointer must
    // not be used after this, as its scene is gone.
    ASSERT_TRUE(run.StepUntil(
        [] { return Engine::SceneManager::GetSceneByName(Solitaire::QUICK_TUTORIAL_SCENE) == nullptr; }));
    EXPECT_EQ(Engine::FindObjectOfType<Kits::QuickTutorialController>(), nullptr);
}

TEST_F(QuickTutorialSceneTest, APageIsDrawnOffScreenWithItsBoxButtonsAndDots) {
    // Three clicks lead from page 0 to page 3, the one with the picture box.
    ui.Click(controller->PageAt(0)->Next->gameObject());
    ui.Click(controller->PageAt(1)->Next->gameObject());
    ui.Click(controller->PageAt(2)->Next->gameObject());
    ASSERT_EQ(controller->CurrentPage(), 3);
    run.Step();
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& shot = window.RenderToTexture();
    // The areas below are in pixels of the 1920 by 1080 screen chosen in SetUp, so another size
    // would make them meaningless.
    ASSERT_EQ(shot.width(), 1920);
    // The light box, the picture's labelled stand-in, the yellow NEXT and the lit fourth dot.
    EXPECT_GT(Tests::Matching(shot, {300, 300, 200, 200}, {245, 240, 219, 255}), 30000);
    // This area has 400 × 150 = 60000 pixels and a third of them must match, which leaves room for
    // the caption. The button's area has 22400, of which 15000 must match.
    EXPECT_GT(Tests::Matching(shot, {760, 450, 400, 150}, {191, 209, 199, 255}), 20000);
    EXPECT_GT(Tests::Matching(shot, {1270, 110, 280, 80}, {242, 191, 51, 255}), 15000);
    const std::string path =
        (std::filesystem::path(testing::TempDir()) / "solitaire-quick-tutorial.png").string();
    ASSERT_TRUE(window.SaveScreenshot(path));
    // Only shows that an image of some substance was written; the drawing itself is judged by the
    // pixel counts above.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
