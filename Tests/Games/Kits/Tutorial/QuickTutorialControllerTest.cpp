/*
 * Checks a deck of tutorial pages: made from templates in list order, shown one at a time, turned
 * by their buttons and followed by a row of dots. The first fixture supplies simple dots and a
 * close callback to test paging, closing and per-frame updates. The second supplies a dot row from
 * a template, or none, and turns _unloadScene off, so that closing removes the deck object and
 * leaves the canvas. Both fill in the controller's fields and then run one frame; pages and dots
 * are used only after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Games/Kits/Tutorial/PageIndicator.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Kits/Tutorial/QuickTutorialPage.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace {

// Remembers the last state it was told, so a test can read a dot without looking at an image.
class Dot : public Kits::PageDot {
public:
    void SetActive(bool active) override { lit = active; }
    bool lit = false;
};

// A page that counts the frames it is the deck's current page.
class CountingPage : public Kits::Page {
public:
    void OnUpdate() override { ++updates; }
    int updates = 0;
};

// With back false, Previous stays unset, which gives a page without a back button. The flag is
// captured by value because the template runs its builder after this function has returned.
Engine::Template PageTemplate(const std::string& name, bool back = true) {
    return Engine::Template(
        name,
        [back](Engine::GameObject& root) {
            using namespace VEDErire::WidgetBuild;
            auto* page = root.AddComponent<CountingPage>();
            // The three buttons lie well apart, so a click meant for one cannot land on another.
            page->Next = TextButton("Next", root.transform(), {100, 60}, {300, -300});
            if (back) page->Previous = TextButton("Previous", root.transform(), {100, 60}, {-300, -300});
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
        // The controller turns the fields above into pages and dots in this frame, so they have to
        // be set before it.
        run.Step();
    }
    // Takes a pointer to a Page member, so one helper serves Next, Previous and Close. The page
    // must have that button.
    Engine::GameObject* Button(int page, Engine::Ref<Engine::Button> Kits::Page::*which) {
        return (controller->PageAt(page)->*which)->gameObject();
    }
    // One flag per page, in page order. The cast holds because these dots come from DotTemplate.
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
    // rfind from position 0 can match only at the very start, so this tests for a prefix and
    // allows the object's name to go on after "Two".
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
    // Standing on the last page closes nothing; it takes that page's Next.
    EXPECT_EQ(closes, 0);
    ui.Click(Button(2, &Kits::Page::Next));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(controller->IsClosed());
    // The deck is already closed, so this click on another way out must not count a second close.
    ui.Click(Button(2, &Kits::Page::Close));
    EXPECT_EQ(closes, 1);
}

TEST_F(QuickTutorialControllerTest, EachPageIsTheDecksStateOfItsPlaceAndOnlyTheCurrentOneRunsEachFrame) {
    // A page's id is its place written as text, so the second page answers "1".
    for (int i = 0; i < 3; ++i) EXPECT_EQ(controller->PageAt(i)->GetID(), std::to_string(i));
    auto updates = [&](int page) { return static_cast<CountingPage*>(controller->PageAt(page))->updates; };
    run.Steps(3);
    // A lower bound, since frames from the set-up may count as well. The exact check below works
    // from a starting value.
    EXPECT_GE(updates(0), 3);
    ui.Click(Button(0, &Kits::Page::Next));
    // Read after the click, because the click may run frames of its own. From here two frames must
    // add 2 to the current page and nothing to the one that was left.
    const int first = updates(0), second = updates(1);
    run.Steps(2);
    EXPECT_EQ(updates(0), first);
    EXPECT_EQ(updates(1), second + 2);
    // The third page has not been current yet, so it has not run a single frame.
    EXPECT_EQ(updates(2), 0);
    EXPECT_EQ(controller->PageAt(1)->NextPage(), 2);
    EXPECT_EQ(controller->PageAt(1)->PreviousPage(), 0);
}

// The platform's deck: its own dots and a close that removes only the deck.
class PlatformDeckTest : public ::testing::Test {
protected:
    Kits::QuickTutorialController* Deck(bool dots, std::vector<Engine::Template> pages) {
        Engine::Canvas* canvas = ui.CreateCanvas("Canvas", 0, {1920, 1080});
        // The deck gets an object of its own under the canvas, so that it can be removed while the
        // canvas stays.
        Engine::GameObject* deck = Engine::GameObject::CreateUI("Deck", canvas->transform());
        auto* controller = deck->AddComponent<Kits::QuickTutorialController>();
        controller->pages = std::move(pages);
        if (dots)
            controller->m_pageCounterTemplate = Engine::Template(
                "Dots",
                [](Engine::GameObject& root) {
                    root.AddComponent<Kits::PageCounter>()->m_pointTemplate =
                        Kits::ZuvCounterPoint::PlaceholderTemplate();
                },
                true);
        // Makes the close remove the deck object and not the scene. It is set before the frame
        // that starts the deck.
        controller->_unloadScene = false;
        run.Step();
        return controller;
    }
    // Reads the points of the dot row, so the deck must have one; Counter() is null otherwise.
    static std::vector<float> Alphas(const Kits::QuickTutorialController& deck) {
        std::vector<float> alphas;
        for (const Engine::Ref<Kits::PageDot>& dot : deck.Counter()->m_points)
            alphas.push_back(dot->GetComponent<Engine::Image>()->color().a);
        return alphas;
    }

    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
};

TEST_F(PlatformDeckTest, AThreePageDeckLightsItsDotAtFullOpacityAndTheOthersAtAFifthThenCloses) {
    Kits::QuickTutorialController* deck =
        Deck(true, {PageTemplate("One"), PageTemplate("Two", false), PageTemplate("Three")});
    ASSERT_NE(deck->Counter(), nullptr);
    ASSERT_EQ(deck->Counter()->m_points.size(), 3u);
    // Taken from the second point while the first page is current, so this is its unlit colour, to
    // be compared once it is lit.
    const Engine::Color colour = deck->Counter()->m_points[1]->GetComponent<Engine::Image>()->color();
    EXPECT_EQ(Alphas(*deck), (std::vector<float>{1, 0.2f, 0.2f}));
    // Back on the first page keeps it.
    deck->PreviousPage();
    EXPECT_EQ(deck->CurrentPage(), 0);
    EXPECT_EQ(Alphas(*deck), (std::vector<float>{1, 0.2f, 0.2f}));
    ui.Click(deck->PageAt(0)->Next->gameObject());
    EXPECT_EQ(Alphas(*deck), (std::vector<float>{0.2f, 1, 0.2f}));
    // A page without a back button is valid; the dot keeps its colour.
    EXPECT_FALSE(deck->PageAt(1)->Previous);
    const Engine::Color lit = deck->Counter()->m_points[1]->GetComponent<Engine::Image>()->color();
    // Putting the unlit opacity into the lit colour must give the unlit colour back, which shows
    // that lighting a point changes its opacity and nothing else.
    EXPECT_EQ((Engine::Color{lit.r, lit.g, lit.b, colour.a}), colour);
    ui.Click(deck->PageAt(1)->Next->gameObject());
    EXPECT_EQ(Alphas(*deck), (std::vector<float>{0.2f, 0.2f, 1}));
    // Past the dots nothing changes.
    deck->Counter()->SetActive(3);
    EXPECT_EQ(Alphas(*deck), (std::vector<float>{0.2f, 0.2f, 1}));

    // Held as Refs because the deck is destroyed by the click below, and a Ref can still be asked
    // whether its object exists.
    Engine::Ref<Engine::GameObject> object = deck->gameObject();
    Engine::Ref<Engine::GameObject> canvas = object->transform()->parent()->gameObject();
    ui.Click(deck->PageAt(2)->Next->gameObject());
    run.Step();
    EXPECT_FALSE(object);
    EXPECT_TRUE(canvas);
}

TEST_F(PlatformDeckTest, WithoutADotRowThePagesStillTurn) {
    Kits::QuickTutorialController* deck = Deck(false, {PageTemplate("One"), PageTemplate("Two")});
    EXPECT_EQ(deck->Counter(), nullptr);
    // Asking for a dot gives null when there is no row to take it from.
    EXPECT_EQ(deck->DotAt(0), nullptr);
    deck->NextPage();
    EXPECT_EQ(deck->CurrentPage(), 1);
    EXPECT_TRUE(deck->PageAt(1)->gameObject()->activeSelf());
}

}  // namespace
