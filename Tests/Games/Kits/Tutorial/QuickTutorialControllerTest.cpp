#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Kits/Tutorial/QuickTutorialPage.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace {

class Dot : public Kits::PageDot {
public:
    void SetActive(bool active) override { lit = active; }
    bool lit = false;
};

Engine::Template PageTemplate(const std::string& name) {
    return Engine::Template(
        name,
        [](Engine::GameObject& root) {
            using namespace VEDErire::WidgetBuild;
            auto* page = root.AddComponent<Kits::Page>();
            page->Next = TextButton("Next", root.transform(), {100, 60}, {300, -300});
            page->Previous = TextButton("Previous", root.transform(), {100, 60}, {-300, -300});
            page->Close = TextButton("Close", root.transform(), {60, 60}, {400, 300});
        },
        true);
}

Engine::Template DotTemplate() {
    return Engine::Template(
        "Dot", [](Engine::GameObject& root) { root.AddComponent<Dot>(); }, true);
}

class QuickTutorialControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Canvas* canvas = ui.CreateCanvas("Canvas", 0, {1920, 1080});
        controller = canvas->gameObject()->AddComponent<Kits::QuickTutorialController>();
        controller->pages = {PageTemplate("One"), PageTemplate("Two"), PageTemplate("Three")};
        controller->_dotTemplate = DotTemplate();
        controller->_pageCounter = Engine::GameObject::CreateUI("Counter", canvas->transform())->transform();
        controller->onClose = [this] { ++closes; };
        run.Step();
    }
    Engine::GameObject* Button(int page, Engine::Ref<Engine::Button> Kits::Page::*which) {
        return (controller->PageAt(page)->*which)->gameObject();
    }
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (int i = 0; i < controller->PageCount(); ++i)
            lit.push_back(static_cast<Dot*>(controller->DotAt(i))->lit);
        return lit;
    }

    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    Kits::QuickTutorialController* controller = nullptr;
    int closes = 0;
};

TEST_F(QuickTutorialControllerTest, PagesComeInListOrderOneAtATimeWithTheirDots) {
    ASSERT_EQ(controller->PageCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(controller->PageAt(i)->Index, i);
    EXPECT_EQ(controller->PageAt(1)->gameObject()->name().rfind("Two", 0), 0u);
    EXPECT_EQ(controller->CurrentPage(), 0);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(controller->PageAt(1)->gameObject()->activeSelf());

    ui.Click(Button(0, &Kits::Page::Next));
    EXPECT_EQ(controller->CurrentPage(), 1);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(controller->PageAt(0)->gameObject()->activeSelf());
    ui.Click(Button(1, &Kits::Page::Previous));
    EXPECT_EQ(controller->CurrentPage(), 0);
    // No page before the first.
    ui.Click(Button(0, &Kits::Page::Previous));
    EXPECT_EQ(controller->CurrentPage(), 0);
    EXPECT_EQ(closes, 0);
}

TEST_F(QuickTutorialControllerTest, TheLastPagesNextAndAnyCloseEndTheScreenOnce) {
    ui.Click(Button(0, &Kits::Page::Next));
    ui.Click(Button(1, &Kits::Page::Next));
    ASSERT_EQ(controller->CurrentPage(), 2);
    EXPECT_EQ(closes, 0);
    ui.Click(Button(2, &Kits::Page::Next));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(controller->IsClosed());
    ui.Click(Button(2, &Kits::Page::Close));
    EXPECT_EQ(closes, 1);
}

}  // namespace
