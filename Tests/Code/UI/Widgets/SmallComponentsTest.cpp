/*
 * Tests a set of small UI components by building bare element trees in code, wiring the
 * components' public fields by hand, and then calling their methods or letting frames pass. Time
 * moves when the fixture's frame runner is told to step, so a test can look at a component before,
 * during and after a timed change. Fields have to be assigned before the step or call that reads
 * them, and several tests rely on the order of their passes because a component keeps its state
 * between them. The pull-to-refresh tests extend the common fixture with a ready-made scroll list
 * and a counter of refreshes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Code/UI/Widgets/CurtainFocus.h"
#include "Code/UI/Widgets/DisplayHelpers.h"
#include "Code/UI/Widgets/LeagueTabButton.h"
#include "Code/UI/Widgets/MovingObject.h"
#include "Code/UI/Widgets/PinchZoomCanvas.h"
#include "Code/UI/Widgets/PullToAction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;
using Engine::GameObject;

namespace {

// The cast is unchecked, so the object must own a RectTransform. Those made by Element qualify,
// since it goes through CreateUI.
Engine::RectTransform* Rect(GameObject* go) {
    return static_cast<Engine::RectTransform*>(go->transform());
}

// Without a parent the element is a root, so its position is also its world position.
GameObject* Element(const std::string& name, Engine::Vector2 size, Engine::Transform* parent = nullptr) {
    GameObject* go = GameObject::CreateUI(name, parent);
    Rect(go)->SetSizeDelta(size);
    return go;
}

// GoogleTest builds a new fixture object for every test, so each one begins with its own frame
// runner.
class SmallComponentsTest : public ::testing::Test {
protected:
    Tests::FrameRunner run;
};

}  // namespace

// Drives the pinch by writing the finger distance directly. The scale moves towards a bound by
// (bound - scale) * frame time * change in distance * 0.5, with 2 as the bound when the fingers
// spread and 0.7 when they close.
TEST_F(SmallComponentsTest, PinchSamplesFirstThenMovesByTheSpreadTimesTheFrameTowardsTheBound) {
    GameObject* view = Element("Scroll", {400, 400});
    GameObject* content = Element("Content", {400, 400}, view->transform());
    auto* pinch = view->AddComponent<PinchZoomCanvas>();
    pinch->_toScale = content->transform();
    pinch->Test = true;
    pinch->time = 0;  // the next sample opens a period
    pinch->distance = 100;
    // The first sample has nothing to be compared with, so it must leave the scale at 1. Zooming
    // here would treat the whole 100 units as a spread.
    run.Step(0.016);
    EXPECT_FLOAT_EQ(pinch->CurrentScale(), 1.f);  // only recorded
    pinch->distance = 140;
    run.Step(0.016);
    // The distance grew by 40, so the scale becomes 1 + 1 * 0.016 * 40 * 0.5 = 1.32.
    EXPECT_NEAR(pinch->CurrentScale(), 1 + (2 - 1) * 0.016f * 40 * 0.5f, 1e-5f);
    pinch->distance = 120;
    run.Step(0.016);
    // This is the scale reached by the previous step. Closing by 20 then gives 1.32 - 0.62 * 0.016
    // * 20 * 0.5 = 1.2208, so the pull towards 0.7 weakens as the scale gets nearer to it.
    const float before = 1.32f;
    EXPECT_NEAR(pinch->CurrentScale(), before + (0.7f - before) * 0.016f * 20 * 0.5f, 1e-4f);
    // Checks that the computed scale really ends up on the content's transform and not just in the
    // component.
    run.Step(0.016);
    EXPECT_FLOAT_EQ(content->transform()->localScale().x, pinch->CurrentScale());
}

// Nobody pinches here: the content starts at 0.6, under the lower bound of 0.7, and the component
// has to bring it back unaided.
TEST_F(SmallComponentsTest, AScaleBelowTheRangeReturnsToItsBoundWithinATenthOfASecondAndStays) {
    GameObject* view = Element("Scroll", {400, 400});
    GameObject* content = Element("Content", {400, 400}, view->transform());
    content->transform()->SetLocalScale({0.6f, 0.6f, 1});
    auto* pinch = view->AddComponent<PinchZoomCanvas>();
    pinch->_toScale = content->transform();
    run.RunFor(0.1);
    // One more frame after the tenth of a second makes sure the return has finished, whatever the
    // rounding of the frame times. The comparison is with the bound itself, so an approach that
    // merely came close would fail.
    run.Step();
    EXPECT_FLOAT_EQ(pinch->CurrentScale(), 0.7f);
    EXPECT_FALSE(pinch->IsScalesOutOfBounderies());
    // The further half second would reveal a scale that drifts or overshoots after reaching the
    // bound.
    run.RunFor(0.5);
    EXPECT_FLOAT_EQ(pinch->CurrentScale(), 0.7f);
    EXPECT_EQ(pinch->GetDistance(), 0.f);
}

namespace {

// Sets up an 800-unit view over a 1600-unit list, with a round indicator that the pull drags into
// sight. Tests call the drag handlers themselves instead of sending pointer input through the
// canvas.
class PullToActionTest : public SmallComponentsTest {
protected:
    void SetUp() override {
        GameObject* view = Element("Games", {400, 800});
        scroll = view->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(false);
        GameObject* content = Element("Content", {400, 1600}, view->transform());
        // Anchored and pivoted at the top edge, the content has y = 0 when the list is at its top.
        // A negative y means it was dragged past the top, a positive one that it is scrolled down.
        // The size of {0, 1600} keeps the parent's width.
        Rect(content)->SetAnchors({0, 1}, {1, 1});
        Rect(content)->SetPivot({0.5f, 1});
        Rect(content)->SetSizeDelta({0, 1600});
        scroll->SetContent(Rect(content));
        GameObject* indicator = Element("Circle", {60, 60}, view->transform());
        GameObject* icon = Element("Icon", {40, 40}, indicator->transform());
        pull = view->AddComponent<PullToAction>();
        pull->m_scroll = scroll;
        // The limit is this share of the view's height: 0.1 * 800 = 80 units.
        pull->m_normalizedPercentageDistanceToPull = 0.1f;
        pull->m_circleBackground = Rect(indicator);
        pull->m_circleContent = iconImage = icon->AddComponent<Engine::Image>();
        // Counts refreshes for the test bodies. The handler holds the fixture pointer, so it must
        // not be raised after the fixture is gone.
        pull->OnFinishPull.Add([this] { ++refreshes; });
        // The frame runs after all fields are set, so the component's start-up work finds its
        // scroll view, indicator and icon.
        run.Step();
    }
    // Drags down by steps of 10 units, then releases. The list's own drag would move its content
    // past the top; the handlers here are called alone, so the content is put there.
    void Pull(int steps, bool release = true) {
        // Five units past the top are enough for the drag to count as a pull and not as ordinary
        // scrolling.
        scroll->content()->SetAnchoredPosition({0, -5});
        Engine::PointerEventData data(nullptr);
        pull->OnBeginDrag(data);
        data.delta = {0, -10};
        for (int i = 0; i < steps; ++i) pull->OnDrag(data);
        if (release) pull->OnEndDrag(data);
    }

    Engine::ScrollRect* scroll = nullptr;
    PullToAction* pull = nullptr;
    Engine::Image* iconImage = nullptr;
    int refreshes = 0;
};

}  // namespace

TEST_F(PullToActionTest, APullToTheLimitTurnsTheIconOpaqueAndReleasingThereRefreshesOnce) {
    EXPECT_FLOAT_EQ(pull->LocalDistanceToPull(), 80.f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    EXPECT_FALSE(pull->m_circleBackground->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(iconImage->color().a, 0.5f);
    // The trigger starts set: the very first release refreshes without a pull.
    Engine::PointerEventData data(nullptr);
    pull->OnEndDrag(data);
    EXPECT_EQ(refreshes, 1);

    // Keeps the finger down, so that the state during a pull can be checked before the release.
    Pull(10, false);
    EXPECT_TRUE(pull->Pulling());
    // The list is switched off during the pull, which keeps its own scrolling from competing with
    // the indicator. It has to come back on at the release, or the list would stay frozen.
    EXPECT_FALSE(scroll->enabled());
    EXPECT_TRUE(pull->m_circleBackground->gameObject()->activeSelf());
    // Ten steps of 10 add up to 100 units, but the indicator stops at the limit of 80.
    EXPECT_EQ(pull->m_circleBackground->anchoredPosition(), (Engine::Vector2{0, -80}));
    EXPECT_FLOAT_EQ(iconImage->color().a, 1.f);
    pull->OnEndDrag(data);
    EXPECT_EQ(refreshes, 2);
    // The release moves the content from -5 to 1, just inside the scrollable range, so it no
    // longer lies past the top.
    EXPECT_EQ(scroll->content()->anchoredPosition(), (Engine::Vector2{0, 1}));
    EXPECT_TRUE(scroll->enabled());
    EXPECT_FALSE(pull->m_circleBackground->gameObject()->activeSelf());
    EXPECT_EQ(pull->m_circleBackground->anchoredPosition(), (Engine::Vector2{0, 0}));

    // Four steps make 40 units, half of the 80 needed. The count staying at 2 also shows that the
    // earlier refresh cleared the trigger.
    Pull(4);  // short of the limit
    EXPECT_EQ(refreshes, 2);
    Pull(2);  // not even far enough to show the icon
    EXPECT_EQ(refreshes, 2);
}

TEST_F(PullToActionTest, PushingBackUpCancelsThePullAndAListWithoutScrollViewIgnoresDrags) {
    // Nine steps make 90 units, so the pull is already past the limit when the finger turns back.
    // The upward move of 200 must end it and re-enable the list without waiting for a release.
    Pull(9, false);
    Engine::PointerEventData data(nullptr);
    data.delta = {0, 200};
    pull->OnDrag(data);
    EXPECT_FALSE(pull->Pulling());
    EXPECT_TRUE(scroll->enabled());

    GameObject* bare = Element("Bare", {400, 800});
    // This one gets no scroll view. Since the trigger starts set, a release that was not ignored
    // would raise the event at once, which makes a count of 0 meaningful.
    auto* lone = bare->AddComponent<PullToAction>();
    int raised = 0;
    lone->OnFinishPull.Add([&] { ++raised; });
    run.Step();
    lone->OnBeginDrag(data);
    lone->OnDrag(data);
    lone->OnEndDrag(data);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(lone->Pulling());
}

// Shrinks a full-screen image around a cell, first together with a banner and then without one.
// The image blocks touches while it moves and stops doing so once it has arrived.
TEST_F(SmallComponentsTest, TheCurtainClosesOnTheItemAndItsBannerThenLetsTouchesThrough) {
    GameObject* curtain = Element("Curtain", {1000, 2000});
    auto* block = curtain->AddComponent<Engine::Image>();
    auto* focus = curtain->AddComponent<CurtainFocus>();
    focus->block = block;
    focus->time = 0.5f;
    GameObject* cell = Element("Cell", {300, 200});
    cell->transform()->SetPosition({0, 100, 0});
    GameObject* banner = Element("Banner", {300, 60});
    for (bool withBanner : {true, false}) {
        // The previous pass leaves the curtain small and open to touches, so both are put back
        // before it closes again.
        block->SetRaycastTarget(true);
        Rect(curtain)->SetSizeDelta({1000, 2000});
        focus->SetFocusTo(Rect(cell), withBanner ? Rect(banner) : nullptr, withBanner ? -30.f : 0.f);
        // Half of the 0.5 second duration: the width must lie strictly between the start of 1000
        // and the end of 300, which rules out a jump.
        run.RunFor(0.25);
        EXPECT_TRUE(block->raycastTarget());
        const float mid = Rect(curtain)->sizeDelta().x;
        EXPECT_GT(mid, 300.f);
        EXPECT_LT(mid, 1000.f);
        run.RunFor(0.3);
        // With the banner the height is 200 + 60 - 30 = 230 and the centre rises from 100 to 130.
        // Without it the curtain takes the cell's own size and position.
        EXPECT_EQ(Rect(curtain)->sizeDelta(), (Engine::Vector2{300, withBanner ? 230.f : 200.f}));
        EXPECT_FLOAT_EQ(curtain->transform()->position().y, withBanner ? 130.f : 100.f);
        EXPECT_FALSE(block->raycastTarget());
    }
}

// Follows a tab from being filled with data, through being switched on twice, to a click that
// hands the tab itself to the callback.
TEST_F(SmallComponentsTest, TurningATabOnAgainReplaysItsGrowthAndAClickNamesTheTab) {
    GameObject* bar = Element("Tabs", {600, 100});
    GameObject* tab = Element("Gold", {200, 100}, bar->transform());
    Element("Diamond", {200, 100}, bar->transform());
    auto* button = tab->AddComponent<LeagueTabButton>();
    GameObject* background = Element("On", {200, 100}, tab->transform());
    button->_backgroundOn = background->AddComponent<Engine::Image>();
    button->_logoOn = Element("LogoOn", {50, 50}, tab->transform())->AddComponent<Engine::Image>();
    button->_logoOff = Element("LogoOff", {50, 50}, tab->transform())->AddComponent<Engine::Image>();
    button->_button = tab->AddComponent<Engine::Button>();
    tab->SetActive(false);
    tab->SetActive(true);  // subscribes to the button now that it is set
    LeagueTabButton* clicked = nullptr;
    button->SetData(Engine::Sprite::Create("gold on", {50, 50}), Engine::Sprite::Create("gold off", {50, 50}),
                    LeagueMoneyType::Gold, [&](LeagueTabButton* t) { clicked = t; });
    EXPECT_EQ(button->TypeLeague(), LeagueMoneyType::Gold);
    EXPECT_FALSE(background->activeSelf());
    EXPECT_EQ(button->_logoOn->sprite()->name, "gold on");

    button->SetOnOff(true);
    // The tab was created first, at index 0. Switching it on makes it the last of the two
    // siblings, which draws it over its neighbour.
    EXPECT_EQ(tab->transform()->GetSiblingIndex(), 1);
    EXPECT_TRUE(background->activeSelf());
    run.RunFor(0.5);
    EXPECT_FLOAT_EQ(background->transform()->localScale().x, 1.f);
    // The tab is already on, yet the call restarts the growth: the background drops from 1 back to
    // 0.6 at once and grows again.
    button->SetOnOff(true);
    EXPECT_FLOAT_EQ(background->transform()->localScale().x, 0.6f);
    run.RunFor(0.5);
    EXPECT_FLOAT_EQ(background->transform()->localScale().x, 1.f);

    button->_button->onClick.Invoke();
    EXPECT_EQ(clicked, button);
}

// The colour is given in bytes from 0 to 255 and shows up on the image as fractions from 0 to 1.
TEST_F(SmallComponentsTest, AMarkerGlidesOntoItsMovingTargetAndLandsExactly) {
    GameObject* marker = Element("Marker", {10, 10});
    auto* image = marker->AddComponent<Engine::Image>();
    auto* moving = marker->AddComponent<MovingObject>();
    GameObject* target = Element("Point", {20, 20});
    target->transform()->SetPosition({100, 0, 0});
    moving->MoveTo(Rect(target), {255, 0, 0, 255});
    EXPECT_EQ(image->color(), (Engine::Color{1, 0, 0, 1}));
    run.RunFor(0.5);
    EXPECT_GT(marker->transform()->position().x, 0.f);
    target->transform()->SetPosition({100, 50, 0});  // followed while it moves
    // The two runs add up to 1.1 seconds, enough for the glide to end. Landing at y = 50 shows
    // that the target's position is read during the flight and not just at the start.
    run.RunFor(0.6);
    EXPECT_FALSE(moving->Moving());
    EXPECT_EQ(marker->transform()->position(), (Engine::Vector3{100, 50, 0}));

    moving->SetPos(Rect(target), {0, 0, 255, 128});
    // Placing the marker directly also gives it the target's size, so it goes from 10 to 20 units
    // a side.
    EXPECT_EQ(Rect(marker)->sizeDelta(), (Engine::Vector2{20, 20}));
    EXPECT_NEAR(image->color().a, 128 / 255.f, 1e-6f);
    moving->Enabled(false);
    EXPECT_FALSE(marker->activeSelf());
}

// The cases share one animator and their order matters: text that is not a whole number leaves the
// last value in place. So "9+", the empty text and "abc" all still read 12 from the second case.
TEST_F(SmallComponentsTest, TheFriendCountReachesTheAnimatorOnlyWhenItIsAWholeNumber) {
    GameObject* bell = Element("Bell", {40, 40});
    auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
    controller->AddParameter("petitions", Engine::AnimatorParameterType::Int);
    controller->AddLayer("Base Layer").AddState("Idle");
    auto* animator = bell->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* shake = bell->AddComponent<FriendRequestShake>();
    shake->petitions = Element("Count", {40, 40}, bell->transform())->AddComponent<Engine::Text>();
    struct Case {
        const char* text;
        int expected;
    };
    // Spaces around the number are accepted. The final "0" shows that zero is passed on as a real
    // count and not taken for a failed reading.
    for (Case c :
         {Case{"3", 3}, Case{" 12 ", 12}, Case{"9+", 12}, Case{"", 12}, Case{"abc", 12}, Case{"0", 0}}) {
        shake->petitions->SetText(c.text);
        run.Step();
        EXPECT_EQ(animator->GetInteger("petitions"), c.expected) << '"' << c.text << '"';
    }
}

// Covers several components without timed behaviour: anchors computed from offsets, two colour
// styles of a panel, and colours taken from a shared variable.
TEST_F(SmallComponentsTest, AnchorsTakeOverTheOffsetsAndTheLooksPaintTheirGraphics) {
    GameObject* parent = Element("Parent", {200, 100});
    GameObject* child = Element("Child", {0, 0}, parent->transform());
    Rect(child)->SetAnchors({0, 0}, {1, 1});
    Rect(child)->SetOffsetMin({20, 10});
    Rect(child)->SetOffsetMax({-20, -10});
    child->AddComponent<AutomaticAnchors>();
    run.Step();
    // The offsets become shares of the 200 by 100 parent: 20 / 200 = 0.1 and 10 / 100 = 0.1, with
    // 1 - 0.1 = 0.9 on the far sides. With the offsets at zero the child covers the same area as
    // before.
    EXPECT_EQ(Rect(child)->anchorMin(), (Engine::Vector2{0.1f, 0.1f}));
    EXPECT_EQ(Rect(child)->anchorMax(), (Engine::Vector2{0.9f, 0.9f}));
    EXPECT_EQ(Rect(child)->offsetMin(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(Rect(child)->pivot(), (Engine::Vector2{0.5f, 0.5f}));

    GameObject* web = Element("Web", {100, 100});
    auto* panel = web->AddComponent<WebViewPanel>();
    panel->headerImage = Element("Header", {1, 1})->AddComponent<Engine::Image>();
    panel->bottomImage = Element("Bottom", {1, 1})->AddComponent<Engine::Image>();
    panel->closeButtonImage = Element("Close", {1, 1})->AddComponent<Engine::Image>();
    panel->SetBlueStyle();
    EXPECT_EQ(panel->headerImage->color(), (Engine::Color{27 / 255.f, 34 / 255.f, 64 / 255.f, 1}));
    // The close button takes the colour that contrasts with the bars: white on the dark blue
    // style, black on the white one.
    EXPECT_EQ(panel->closeButtonImage->color(), Engine::Color::White());
    panel->SetDefaultStyle();
    EXPECT_EQ(panel->bottomImage->color(), Engine::Color::White());
    EXPECT_EQ(panel->closeButtonImage->color(), Engine::Color::Black());

    auto colour = std::make_shared<SO::SO_ColorVariable>();
    colour->SetValue({0, 1, 0, 1});
    // The second object is left without an Image on purpose, so colouring the group must cope with
    // an entry that has nothing to paint.
    GraphicsColorAssignment group{{Element("A", {1, 1}), Element("B", {1, 1})}, colour};
    auto* a = group.graphicsToColor[0]->AddComponent<Engine::Image>();
    group.Colorize();  // B has no graphic and is passed over
    EXPECT_EQ(a->color(), (Engine::Color{0, 1, 0, 1}));
    ObjectColorAsingment single{Element("C", {1, 1})->AddComponent<Engine::Image>(), colour};
    single.Colorize();
    EXPECT_EQ(single.objectToColor->color(), (Engine::Color{0, 1, 0, 1}));
}

// A vertical position of 1 is the top and 0 the bottom. Re-enabling the list must bring it back to
// 1, but not until the frame has run.
TEST_F(SmallComponentsTest, AListScrolledDownIsBackAtTheTopAtTheEndOfTheFrameItIsEnabledIn) {
    GameObject* view = Element("List", {400, 400});
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    GameObject* content = Element("Content", {400, 1200}, view->transform());
    Rect(content)->SetAnchors({0, 1}, {1, 1});
    Rect(content)->SetPivot({0.5f, 1});
    Rect(content)->SetSizeDelta({0, 1200});
    scroll->SetContent(Rect(content));
    view->AddComponent<MoveScrollToTop>();
    // Lets the effect of adding the component to an active object pass first, so the later jump
    // can be put down to the re-enabling.
    run.Step();
    scroll->SetVerticalNormalizedPosition(0);
    view->SetActive(false);
    view->SetActive(true);
    // Straight after enabling, the list is still at the bottom. The reset belongs to the frame,
    // not to the call that activates the object.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-4f);
    run.Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-4f);
}
