/*
 * Tests the tour's pointers, text bubbles and dim overlays without a lobby, by calling them
 * directly and stepping frames. The fixture fetches the shared tour elements and puts a screen
 * object of 1080 by 1920 next to them, whose boxes serve as targets to point at or to lift.
 * Expected positions are worked out from the screen size, the box offsets and the picture heights,
 * while fades and bobbing are compared with the frame or time at which they are read. Sizes that
 * depend on the resolution are applied when an element is enabled or given its text, so a test
 * changes the resolution before that call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Code/Tutorial/Elements/ArrowTutorial.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/Elements/TutorialElements.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Tests::UiDriver;

namespace {

// The tour elements on their own canvas, without the lobby.
class TourElementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resolution is global and some tests here leave another one behind, so it is set
        // again before each test; the pixel sums below count on a height of 1920.
        Engine::Screen::SetResolution(1080, 1920);
        elements = TutorialElements::Get();
        ASSERT_NE(elements, nullptr);
        screen = UiDriver::CreateElement("Screen", elements->transform()->parent(), {1080, 1920});
        // The screen shares its parent with the tour elements and is moved to the front of the
        // sibling order, so the elements come after it, as an overlay must.
        screen->transform()->SetAsFirstSibling();
        run.Step();
    }

    // Boxes become children of the screen in the order they are made, and the tests that put
    // elements back rely on this: the second box made has sibling index 1. `at` is the offset from
    // the middle of the screen.
    Engine::RectTransform* Box(const std::string& name, Engine::Vector2 size, Engine::Vector2 at = {}) {
        return UiDriver::Rect(UiDriver::CreateElement(name, screen->transform(), size, at));
    }

    Tests::FrameRunner run;
    TutorialElements* elements = nullptr;
    Engine::GameObject* screen = nullptr;
};

// --- pointers

TEST(ArrowPingPong, GoesEndToEndIn0625SecondsAtSpeed16AndBack) {
    // The time multiplied by the speed is folded back and forth between 0 and 1. At 1.6, 0.3125 s
    // gives 0.5 and 0.625 s gives 1; 0.9375 s gives 1.5, which folds back to 0.5, and 1.25 s gives
    // 2, which is the start again.
    const std::vector<std::pair<float, float>> cases = {
        {0, 0}, {0.3125f, 0.5f}, {0.625f, 1}, {0.9375f, 0.5f}, {1.25f, 0}, {1.875f, 1}, {2.5f, 0}};
    for (auto [time, expected] : cases) EXPECT_NEAR(ArrowPingPong(time, 1.6f), expected, 1e-4f) << time;
}

TEST_F(TourElementsTest, APlacedPointerBobsBetweenItsPathEndsEachFrame) {
    ArrowTutorial* arrow = elements->arrow.Get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->speed, 1.6f);
    arrow->SetArrowSprite();
    // Enabling comes before the target is set, because Enabled stops the bobbing and
    // SetArrowTarget starts it. In the other order `anim` would be false below.
    arrow->Enabled(true);
    Engine::RectTransform* target = Box("Target", {200, 100}, {200, -300});
    arrow->SetArrowTarget(target);
    ASSERT_TRUE(arrow->anim);
    // Above the target, pointing down: the band's top a picture's height over the target's top
    // (960 below the screen's top edge, 300 lower, 50 up), the path half a picture upwards.
    EXPECT_FLOAT_EQ(arrow->finalYPos - arrow->currentYPos, 75);
    EXPECT_FLOAT_EQ(arrow->arrowParent->anchoredPosition().y, -960 - 300 + 50 + 150);
    run.Step();
    EXPECT_NEAR(arrow->arrow->anchoredPosition().x, 200, 1e-3f);
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 90; ++frame) {
        run.Step();
        const float y = arrow->arrow->anchoredPosition().y;
        // The expected height is computed from the engine's time after the step, the same frame
        // the pointer has just moved in. A fraction of 0 stands for currentYPos and 1 for
        // finalYPos.
        const float t = ArrowPingPong(Engine::Time::time(), arrow->speed);
        EXPECT_NEAR(y, arrow->currentYPos + (arrow->finalYPos - arrow->currentYPos) * t, 1e-3f);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    // Frames rarely fall exactly on the turning points, so the range seen may miss the full path
    // of 75 by a few units.
    EXPECT_NEAR(highest - lowest, 75, 5);
    // Enabling again stops it where it is.
    arrow->Enabled(true);
    EXPECT_FALSE(arrow->anim);

    // Pointing up it sits under the target, its path half a picture downwards.
    arrow->forcePointUp = true;
    arrow->SetArrowTarget(target);
    EXPECT_FLOAT_EQ(arrow->finalYPos - arrow->currentYPos, -75);
    EXPECT_FLOAT_EQ(arrow->arrowParent->anchoredPosition().y, -960 - 300 - 50 - 150);
}

TEST_F(TourElementsTest, TheBandPlacementAnchorsTheContainerAt078OfTheHeight) {
    ArrowTutorial* arrow = elements->arrow.Get();
    arrow->Enabled(true);
    struct Case {
        bool right, centre;
        float x0, x1;
    };
    // The centre placement takes the middle third of the width; otherwise `right` chooses between
    // the right and the left half. Both anchors share the height 0.78, so the band is a line
    // there, about 1498 of 1920 up from the bottom.
    for (Case c :
         {Case{false, true, 0.33f, 0.66f}, Case{true, false, 0.5f, 1}, Case{false, false, 0, 0.5f}}) {
        arrow->SetArrowTarget(c.right, c.centre);
        Engine::RectTransform* band = arrow->arrowParent.Get();
        EXPECT_EQ(band->anchorMin(), (Engine::Vector2{c.x0, 0.78f}));
        EXPECT_EQ(band->anchorMax(), (Engine::Vector2{c.x1, 0.78f}));
        EXPECT_TRUE(arrow->anim);
    }
}

TEST_F(TourElementsTest, TheLeaguePointerIsSizedFromTheScreenHeight) {
    ArrowTutorialLeague* league = elements->leagueArrow.Get();
    ASSERT_NE(league, nullptr);
    struct Case {
        int height;
        float pointerHeight;
    };
    // The height grows in proportion to the screen: 350 at 2688 gives 350 * 1920 / 2688 = 250 and
    // 350 * 1344 / 2688 = 175. The width stays 150.
    for (Case c : {Case{1920, 250}, Case{2688, 350}, Case{1344, 175}}) {
        Engine::Screen::SetResolution(c.height * 9 / 16, c.height);
        // Enabled applies the size, so it is called again after each change of resolution.
        league->Enabled(true);
        EXPECT_EQ(league->arrow->sizeDelta(), (Engine::Vector2{150, c.pointerHeight})) << c.height;
    }
}

TEST_F(TourElementsTest, TheArrowPictureSetsEachPointersReferenceTurn) {
    ArrowTutorial* arrow = elements->arrow.Get();
    ArrowTutorialLeague* league = elements->leagueArrow.Get();
    // A turn of 90 is set first so that the 0 expected below can only come from SetArrowSprite and
    // not from a value that was there before.
    arrow->zRotate = 90;
    arrow->SetArrowSprite();
    league->SetArrowSprite();
    EXPECT_EQ(arrow->zRotate, 0);
    // The same arrow picture has a different reference turn on the league pointer, 180 instead of
    // 0, and the hand picture brings it back to 0. Code that swaps the picture must therefore go
    // through these methods.
    EXPECT_EQ(league->zRotate, 180);
    league->SetHandSprite();
    EXPECT_EQ(league->zRotate, 0);
    EXPECT_EQ(league->arrow->gameObject()->GetComponent<Engine::Image>()->sprite()->name,
              league->handSprite.name);
}

TEST_F(TourElementsTest, TheLeaguePointerSitsOverOrUnderItsTarget) {
    ArrowTutorialLeague* league = elements->leagueArrow.Get();
    league->SetArrowSprite();
    league->Enabled(true);
    run.Step();
    Engine::RectTransform* target = Box("Row", {600, 120}, {100, 200});
    // The height is read after Enabled, which sizes the pointer from the screen; read earlier it
    // could be out of date and spoil the sums below.
    const float h = league->arrow->rect().height;
    // Pointing down, over the row's top edge, the picture turned to the reference.
    league->forcePointUp = false;
    league->SetArrowTarget(target);
    EXPECT_NEAR(league->arrow->anchoredPosition().x, 100, 0.01f);
    // The row is 120 high and centred at 200, so its top edge is at 260. With an h of 250 the
    // pointer starts at 260 + offsetY + 125 = 385 + offsetY and moves a third of its height, about
    // 83, down towards the row.
    EXPECT_NEAR(league->currentYPos, 200 + 60 + league->offsetY + h * 0.5f, 0.01f);
    EXPECT_NEAR(league->finalYPos, league->currentYPos - h / 3, 0.01f);
    // Pointing up, under its bottom edge.
    league->forcePointUp = true;
    league->SetArrowTarget(target);
    // Under the row the sums are not a mirror image. From the bottom edge at 140 the pointer
    // starts h / 6 below the offset and moves another h / 6 down: for an h of 250, about 98 and
    // then 57, each less offsetY.
    EXPECT_NEAR(league->currentYPos, 200 - 60 - league->offsetY - h / 6, 0.01f);
    EXPECT_NEAR(league->finalYPos, league->currentYPos - h / 6, 0.01f);
    EXPECT_TRUE(league->anim);
}

// --- bubbles

TEST_F(TourElementsTest, TheTextBubbleScalesItsFontAndPaddingWithTheScreenHeight) {
    BubbleTipTutorial* tip = elements->bubbleTip.Get();
    ASSERT_NE(tip, nullptr);
    struct Case {
        int height, font, side, edge;
    };
    // The values at 2688 are the reference and the others are scaled and cut down to whole
    // numbers. At 1344 the side padding is 22.5 and becomes 22, and the edge is 17.5 and becomes
    // 17; at 1920 the font is 42.86 and becomes 42. Rounding to nearest would break these cases.
    for (Case c : {Case{2688, 60, 45, 35}, Case{1344, 30, 22, 17}, Case{1920, 42, 32, 25}}) {
        Engine::Screen::SetResolution(c.height / 2, c.height);
        // The sizes are worked out inside SetTip, so a change of resolution takes effect with the
        // next text.
        tip->SetTip("Tap here");
        EXPECT_EQ(tip->tutorialTipText->text(), "Tap here");
        EXPECT_EQ(tip->tutorialTipText->fontSize(), c.font) << c.height;
        const Engine::RectOffset pad = tip->verticalLayout->padding();
        EXPECT_EQ(pad.left, c.side);
        EXPECT_EQ(pad.right, c.side);
        EXPECT_EQ(pad.top, c.edge);
        EXPECT_EQ(pad.bottom, c.edge);
    }
}

TEST_F(TourElementsTest, TheTitledBubbleKeepsItsTextUppercasesItsTitleAndAppendsMessages) {
    BubbleTipButtonTutorial* bubble = elements->bubbleButton.Get();
    const int fontBefore = bubble->tutorialTipText->fontSize();
    bubble->SetTip("Hi", "Your league");
    EXPECT_EQ(bubble->tutorialTipText->text(), "Hi");
    EXPECT_EQ(bubble->tutorialTipTextTitle->text(), "YOUR LEAGUE");
    // Unlike the plain bubble, the titled one leaves its font size alone when it gets a text.
    EXPECT_EQ(bubble->tutorialTipText->fontSize(), fontBefore);
    // The message is added to the text already there, separated by four spaces.
    bubble->AddMessage("x");
    EXPECT_EQ(bubble->tutorialTipText->text(), "Hi    x");
}

TEST_F(TourElementsTest, BubblePositionsTakeTheirAnchorPairs) {
    BubbleTipButtonTutorial* bubble = elements->bubbleButton.Get();
    using P = BubbleTipButtonTutorial::PositionBubbleTipButton;
    struct Case {
        P position;
        Engine::Vector2 min, max;
    };
    // TOP_CENTER has no anchor pair of its own: it takes its lower corner from TOP_LEFT and its
    // upper corner from TOP_RIGHT, and so spans both.
    const std::vector<Case> cases = {
        {P::UP, bubble->minAnchorUpVector2, bubble->maxAnchorUpVector2},
        {P::MID, bubble->minAnchorMidVector2, bubble->maxAnchorMidVector2},
        {P::DOWN, bubble->minAnchorDownVector2, bubble->maxAnchorDownVector2},
        {P::TOP_UP, bubble->minAnchorTopUpVector2, bubble->maxAnchorTopUpVector2},
        {P::TOP_LEFT, bubble->minAnchorTopLeftVector2, bubble->maxAnchorTopLeftVector2},
        {P::TOP_RIGHT, bubble->minAnchorTopRightVector2, bubble->maxAnchorTopRightVector2},
        {P::TOP_CENTER, bubble->minAnchorTopLeftVector2, bubble->maxAnchorTopRightVector2},
    };
    for (const Case& c : cases) {
        bubble->SetPosition(c.position);
        EXPECT_EQ(bubble->rect->anchorMin(), c.min) << static_cast<int>(c.position);
        EXPECT_EQ(bubble->rect->anchorMax(), c.max) << static_cast<int>(c.position);
    }
    // A value outside the list changes nothing.
    bubble->SetPosition(static_cast<P>(42));
    // The loop ended with TOP_CENTER, whose lower anchor is the one of TOP_LEFT, so finding it
    // here means that the unknown value left the bubble where it was.
    EXPECT_EQ(bubble->rect->anchorMin(), bubble->minAnchorTopLeftVector2);
}

TEST_F(TourElementsTest, TheTitledBubblesTextsFadeInWhenShown) {
    BubbleTipButtonTutorial* bubble = elements->bubbleButton.Get();
    bubble->SetTip("Tip", "Title");
    bubble->Enabled(true);
    EXPECT_EQ(bubble->tutorialTipText->color().a, 0);
    EXPECT_EQ(bubble->tutorialTipTextTitle->color().a, 0);
    run.RunFor(0.75);
    // Half the alpha after 0.75 s means a steady fade of 1.5 s. The tolerance of 0.03 allows for
    // about 0.045 s of frame length. One more second makes 1.75 s, past the end, so the alpha must
    // then be exactly 1.
    EXPECT_NEAR(bubble->tutorialTipText->color().a, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(bubble->tutorialTipTextTitle->color().a, bubble->tutorialTipText->color().a);
    run.RunFor(1);
    EXPECT_EQ(bubble->tutorialTipText->color().a, 1);
}

// --- overlays

TEST_F(TourElementsTest, EachOverlayFadesInByItsOwnStepAndATapRestartsIt) {
    struct Case {
        HighlightOverlay* overlay;
        float step;
    };
    // The step is added once a frame, so these fades last a number of frames and not a fixed time.
    const std::vector<Case> cases = {{elements->highlight.Get(), 0.01f},
                                     {elements->highlightList.Get(), 0.02f},
                                     {elements->highlight004.Get(), 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        HighlightOverlay* overlay = c.overlay;
        overlay->Enabled(true);
        overlay->InitValues();
        overlay->InitValues();
        // Wired twice, the touch area restarts the fade once a tap.
        EXPECT_EQ(overlay->backgroundButton->onClick.Count(), 1u);
        run.Steps(3);
        // A tap restarts from transparent; the fade's first step comes with the restart, so two
        // taps leave one step.
        overlay->backgroundButton->onClick.Invoke();
        overlay->backgroundButton->onClick.Invoke();
        float expected = c.step;
        // `expected` follows the overlay frame by frame and ends on the first value that reaches
        // the target. The dim may overshoot by part of a step: a target of 0.75 with steps of 0.1
        // would end at 0.8. That is why the last check asks for at least the target and not for
        // equality.
        while (expected < overlay->TargetAlpha()) {
            EXPECT_NEAR(overlay->DimAlpha(), expected, 1e-4f);
            run.Step();
            expected += c.step;
        }
        EXPECT_NEAR(overlay->DimAlpha(), expected, 1e-3f);
        // Once there it grows no more.
        run.Steps(3);
        EXPECT_NEAR(overlay->DimAlpha(), expected, 1e-3f);
        EXPECT_GE(overlay->DimAlpha(), overlay->TargetAlpha());
        overlay->Enabled(false);
    }
}

TEST_F(TourElementsTest, TheSingleOverlayLiftsOneElementAndPutsItBackInItsPlace) {
    // The target stands between two other boxes, so index 1 at the end shows that it returned to
    // its own place and was not simply appended after Last.
    Box("First", {10, 10});
    Engine::RectTransform* target = Box("Target", {10, 10}, {40, 40});
    Box("Last", {10, 10});
    HighlightElementTutorial* overlay = elements->highlight.Get();
    overlay->Enabled(true);
    const Engine::Vector3 at = target->position();
    overlay->SetTarget(target);
    EXPECT_EQ(target->parent(), overlay->transform());
    EXPECT_EQ(target->position(), at);
    overlay->RestoreTargetToHisOldParent();
    EXPECT_EQ(target->parent(), screen->transform());
    EXPECT_EQ(target->GetSiblingIndex(), 1);

    // A button stretched over a part of a bar keeps its place and size while lifted, and after.
    Engine::RectTransform* bar = Box("Bar", {1080, 180}, {0, -870});
    // The size of this button comes from its parent: a fifth of 1080 less 8 is 208 wide, and 180
    // less 8 is 172 high. Moved under an overlay of another size with the same anchors and size
    // delta it would change shape, so the rectangle on the screen is compared and not the fields.
    auto* stretched = UiDriver::Rect(UiDriver::CreateElement("Wallet", bar, {-8, -8}));
    stretched->SetAnchors({0.6f, 0}, {0.8f, 1});
    run.Step();
    const Engine::Rect before = Engine::RectTransformUtility::ScreenRect(stretched);
    auto expectInPlace = [&] {
        const Engine::Rect now = Engine::RectTransformUtility::ScreenRect(stretched);
        EXPECT_NEAR(now.x, before.x, 0.01f);
        EXPECT_NEAR(now.y, before.y, 0.01f);
        EXPECT_NEAR(now.width, before.width, 0.01f);
        EXPECT_NEAR(now.height, before.height, 0.01f);
    };
    overlay->SetTarget(stretched);
    run.Step();
    expectInPlace();
    overlay->RestoreTargetToHisOldParent();
    run.Step();
    expectInPlace();
    // Coming back must also restore the size delta of -8. A fixed size that merely looks right
    // would stop following the bar when the bar changes.
    EXPECT_NEAR(stretched->sizeDelta().x, -8, 0.01f);
    EXPECT_NEAR(stretched->sizeDelta().y, -8, 0.01f);
}

TEST_F(TourElementsTest, TheGroupOverlayLiftsTwoWithoutFadeAndForgetsAnEarlierThird) {
    Engine::RectTransform* a = Box("A", {50, 100});
    Engine::RectTransform* b = Box("B", {50, 50});
    Engine::RectTransform* c = Box("C", {50, 30});
    Box("D", {50, 30});
    HighlightElementTutorial004* overlay = elements->highlight004.Get();
    overlay->Enabled(true);
    overlay->SetTarget(a, b, c, true);
    // The heights of the lifted targets are added up: 100 + 50 + 30 = 180. The second call passes
    // null as the third, and 100 + 50 = 150 shows that c is no longer counted.
    EXPECT_NEAR(overlay->GetTargetsHeight(), 180, 1e-3f);
    overlay->RestoreTargetToHisOldParent();
    overlay->SetTarget(a, b, nullptr, false);
    // Without the fade the dim is at its full alpha at once.
    EXPECT_FLOAT_EQ(overlay->DimAlpha(), overlay->targetColor.a);
    EXPECT_NEAR(overlay->GetTargetsHeight(), 150, 1e-3f);
    EXPECT_EQ(a->parent(), overlay->transform());
    EXPECT_EQ(b->parent(), overlay->transform());
    EXPECT_EQ(c->parent(), screen->transform());
    // While a and b are lifted, c and D are the children left under the screen. Putting a and b
    // back must insert them at their remembered places 0 and 1; appending them would give 2 and 3.
    c->SetAsFirstSibling();
    overlay->RestoreTargetToHisOldParent();
    EXPECT_EQ(a->parent(), screen->transform());
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
}

TEST_F(TourElementsTest, TheListOverlayLiftsEveryElementAndFadesOutAfterPuttingThemBack) {
    Engine::RectTransform* a = Box("A", {50, 50}, {-200, 0});
    // The two elements come from different parents, so the list has to remember a parent for each
    // of them and not one for all.
    Engine::GameObject* other = UiDriver::CreateElement("Other", screen->transform(), {300, 300});
    Engine::RectTransform* b = UiDriver::Rect(UiDriver::CreateElement("B", other->transform(), {50, 50}));
    HighlightElementList* overlay = elements->highlightList.Get();
    overlay->Enabled(true);
    // The touch area is switched off before the targets are set, and SetTarget leaves it off. It
    // is the finished fade that turns it on, so a tap cannot land while the dim is still growing.
    overlay->backgroundButton->SetInteractable(false);
    overlay->SetTarget({a, b});
    EXPECT_EQ(a->parent(), overlay->transform());
    EXPECT_EQ(b->parent(), overlay->transform());
    EXPECT_FALSE(overlay->backgroundButton->interactable());
    run.StepUntil([&] { return overlay->DimAlpha() >= overlay->TargetAlpha(); });
    // One more frame runs before the check, so the touch area need not turn on in the very frame
    // in which the dim arrives.
    run.Step();
    // The touch area takes taps once the dim is in.
    EXPECT_TRUE(overlay->backgroundButton->interactable());
    const float full = overlay->DimAlpha();
    overlay->FadeOut();
    EXPECT_EQ(a->parent(), screen->transform());
    EXPECT_EQ(b->parent(), other->transform());
    EXPECT_TRUE(overlay->targets.empty());
    // FadeOut does two things before it returns: it puts the elements back and empties the list,
    // and it takes the first step of 0.02 off the dim. The rest follows a frame at a time until
    // the overlay switches its own object off, with the alpha at exactly 0.
    EXPECT_NEAR(overlay->DimAlpha(), full - 0.02f, 1e-4f);
    EXPECT_TRUE(run.StepUntil([&] { return !overlay->gameObject()->activeSelf(); }));
    EXPECT_EQ(overlay->DimAlpha(), 0);
}

}  // namespace
