/*
 * Runs the parts of a play list frame by frame and checks where they end up: an element that
 * slides to a target height, a banner with moving labels, an item that flies to a point and
 * destroys itself, a panel that fades, and a see-more row. The fixtures share a base with the
 * frame runner, the input driver and a canvas, on which the widgets are built. A test starts an
 * animation, steps the frames and reads positions, alpha and state flags.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Widgets/AnimItem.h"
#include "Code/UI/Widgets/BannerCellItem.h"
#include "Code/UI/Widgets/FadeEffectItem.h"
#include "Code/UI/Widgets/PlayItemBase.h"
#include "Code/UI/Widgets/SeeMoreItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using Engine::Vector2;
using Tests::UiDriver;

namespace {

// A list element with nothing of its own to translate.
class Element : public VEDErire::PlayItemBase {
public:
    void Localize() override {}
    float Y() const { return RectTransform()->anchoredPosition().y; }
};

class PlayListItemsTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the driver needs the runner, and the
    // canvas needs the driver.
    Tests::FrameRunner run;
    UiDriver ui{run};
    Engine::Canvas* canvas = ui.CreateCanvas("Canvas");
};

// An element of height 100 that slides from 0 down to -200.
class PlayItemBaseTest : public PlayListItemsTest {
protected:
    void SetUp() override {
        Engine::GameObject* go = UiDriver::CreateElement("Cell", canvas->transform(), {600, 100});
        item = go->AddComponent<Element>();
        item->SetInitialPosY(0);
        item->SetTargetPosY(-200);
        run.Step();
    }
    Element* item = nullptr;
};

TEST_F(PlayItemBaseTest, AnExpandSlidesInFromHalfItsHeightAboveAndEndsExactlyOnTheTarget) {
    item->Animate(true);
    EXPECT_TRUE(item->IsAnimating());
    // Placed at -50 and moved at once by (target - initial) x frame time x 3: 10 units at 60 frames
    // a second, and as much each frame after.
    EXPECT_NEAR(item->Y(), -60, 1e-3);
    run.Step();
    EXPECT_NEAR(item->Y(), -70, 1e-3);
    // From -70 at 10 a frame the target is 13 frames away; the limit of 100 is there to stop a
    // slide that never ends.
    ASSERT_TRUE(run.StepUntil([this] { return !item->IsAnimating(); }, 100));
    EXPECT_FLOAT_EQ(item->Y(), -200);
    EXPECT_TRUE(item->IsInFinalPos());
    EXPECT_TRUE(item->IsExpanded());
}

TEST_F(PlayItemBaseTest, AnElementAlreadyAtItsTargetIsOnlyMarkedExpanded) {
    item->RectTransform()->SetAnchoredPosition({0, -200});
    // Validate tells whether there is anything to slide; it is false here because the element
    // stands on its target.
    EXPECT_FALSE(item->Validate(true));
    item->Animate(true);
    EXPECT_FALSE(item->IsAnimating());
    EXPECT_TRUE(item->IsExpanded());
    EXPECT_FLOAT_EQ(item->Y(), -200);
}

TEST_F(PlayItemBaseTest, ExpandingAgainWhileSlidingRestartsTheSlide) {
    item->Animate(true);
    run.Steps(5);
    EXPECT_LT(item->Y(), -90);
    item->Animate(true);
    EXPECT_NEAR(item->Y(), -60, 1e-3);
    ASSERT_TRUE(run.StepUntil([this] { return !item->IsAnimating(); }, 100));
    EXPECT_FLOAT_EQ(item->Y(), -200);
}

// Three frames have taken the slide to -90. Hiding stops it but keeps the request, and showing the
// element starts over at -60 instead of going on from -90.
TEST_F(PlayItemBaseTest, AnElementHiddenDuringItsSlideCompletesItFromTheStartWhenShown) {
    item->Animate(true);
    run.Steps(3);
    item->gameObject()->SetActive(false);
    EXPECT_FALSE(item->IsAnimating());
    item->gameObject()->SetActive(true);
    EXPECT_TRUE(item->IsAnimating());
    EXPECT_NEAR(item->Y(), -60, 1e-3);
    ASSERT_TRUE(run.StepUntil([this] { return !item->IsAnimating(); }, 100));
    EXPECT_TRUE(item->IsExpanded());
    EXPECT_FLOAT_EQ(item->Y(), -200);
}

// The request is remembered while the object is inactive: the position stays 0, with no jump to
// -50, until activation starts the slide.
TEST_F(PlayItemBaseTest, AnAnimationAskedForWhileInactiveRunsOnActivation) {
    item->gameObject()->SetActive(false);
    item->Animate(true);
    EXPECT_FALSE(item->IsAnimating());
    EXPECT_FLOAT_EQ(item->Y(), 0);
    item->gameObject()->SetActive(true);
    EXPECT_TRUE(item->IsAnimating());
}

// Hiding undoes the expand: the element goes from its target back to the initial height of 0 and
// is no longer expanded, so a later expand has the full slide to make.
TEST_F(PlayItemBaseTest, HidingPutsTheElementBackAndClearsItsExpansion) {
    item->Animate(true);
    ASSERT_TRUE(run.StepUntil([this] { return !item->IsAnimating(); }, 100));
    item->SetIsVisible(false);
    EXPECT_FALSE(item->IsVisible());
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_FALSE(item->IsExpanded());
    EXPECT_FLOAT_EQ(item->Y(), 0);
    item->SetIsVisible(true);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->GetSize(), (Vector2{600, 100}));
}

TEST_F(PlayItemBaseTest, ACollapseEndsOnTheTargetWithoutSliding) {
    item->RectTransform()->SetAnchoredPosition({0, -120});
    item->Animate(false);
    EXPECT_FALSE(item->IsAnimating());
    run.Step();
    EXPECT_FLOAT_EQ(item->Y(), -200);
    EXPECT_FALSE(item->IsExpanded());
}

// With the target at 300 the step formula gives +15 a frame, against the downward direction of an
// ordinary slide. The element is put on the target within a frame instead of travelling there.
TEST_F(PlayItemBaseTest, ATargetAboveTheStartEndsAtOnceInsteadOfSlidingForEver) {
    item->SetTargetPosY(300);
    item->Animate(true);
    run.Step();
    EXPECT_FALSE(item->IsAnimating());
    EXPECT_FLOAT_EQ(item->Y(), 300);
}

// A banner 1080 wide whose labels come from a template of 200 x 60.
class BannerCellItemTest : public PlayListItemsTest {
protected:
    void SetUp() override {
        Engine::GameObject* go = UiDriver::CreateElement("Banner", canvas->transform(), {1080, 80});
        bg = go->AddComponent<Engine::Image>();
        bg->SetColor({0.2f, 0.2f, 0.2f, 0.5f});
        banner = go->AddComponent<VEDErire::BannerCellItem>();
        banner->bannerRect = UiDriver::Rect(go);
        banner->background = bg;
        banner->NewText = Engine::Template(
            "Label",
            [](Engine::GameObject& root) {
                UiDriver::Rect(&root)->SetSizeDelta({200, 60});
                root.AddComponent<Engine::Text>()->SetFontSize(30);
            },
            true);
        run.Step();
    }
    Engine::Image* bg = nullptr;
    VEDErire::BannerCellItem* banner = nullptr;
};

TEST_F(BannerCellItemTest, ThreeTextsAndTenSpacesMakeSixMovingLabelsLaidOutInARow) {
    banner->SetUp("gana más", "#336699");
    ASSERT_TRUE(banner->SetUpCompleted);
    ASSERT_EQ(banner->descriptionText.size(), 3u);
    // Each text has a separator label of its own, so the row has twice as many rects as
    // descriptionText has entries.
    ASSERT_EQ(banner->descriptionRect.size(), 6u);
    for (const auto& text : banner->descriptionText) EXPECT_EQ(text->text(), "GANA MÁS");
    // The separator is ten characters with the dash counted: 5 spaces, the dash, then 4 spaces.
    EXPECT_EQ(banner->descriptionRect[1]->GetComponent<Engine::Text>()->text(), "     -    ");
    // cursor is the left edge of the next label. Positions are centres, so labels 100 and 40 wide
    // would stand at 50 and 120, and LastPosX ends on the right edge of the row.
    float cursor = 0;
    for (const auto& rect : banner->descriptionRect) {
        const float width = Engine::LayoutUtility::GetPreferredWidth(rect.Get());
        EXPECT_GT(width, 0);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, cursor + width / 2);
        cursor += width;
    }
    EXPECT_FLOAT_EQ(banner->LastPosX, cursor);
    // 33, 66 and 99 in hex are 51, 102 and 153, and over 255 these are 0.2, 0.4 and 0.6; a code
    // without alpha is opaque.
    EXPECT_EQ(banner->initialColor, (Engine::Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(BannerCellItemTest, EachLabelMovesFiveUnitsAFrameAndReentersBehindTheLast) {
    banner->SetUp("bono", "#336699");
    std::vector<float> before;
    for (const auto& rect : banner->descriptionRect) before.push_back(rect->anchoredPosition().x);
    run.Step();
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_FLOAT_EQ(banner->descriptionRect[i]->anchoredPosition().x, before[i] - 5) << i;

    // The first label is about to leave by the left edge: it goes behind the last child.
    Engine::RectTransform* first = banner->descriptionRect[0].Get();
    // Half a label plus half the banner, 100 + 540 = 640: at -640 a centred label is just out of
    // sight on the left. Placed at -637, the label passes that on its next 5 units.
    const float edge = -(200.f / 2 + 1080.f / 2);
    first->SetAnchoredPosition({edge + 3, 0});
    run.Step();
    // As the last child it also comes last in the row's order, and it returns at 640 or further,
    // outside the right edge.
    EXPECT_EQ(banner->bannerRect->GetChild(banner->bannerRect->childCount() - 1), first->transform());
    EXPECT_GE(first->anchoredPosition().x, 200.f / 2 + 1080.f / 2);
}

TEST_F(BannerCellItemTest, TheBackgroundPulsesBrighterAndKeepsItsAlpha) {
    // The pulse starts with the banner's showing, here while the background's alpha is 0.5.
    banner->gameObject()->SetActive(false);
    bg->SetColor({0.2f, 0.2f, 0.2f, 0.5f});
    banner->gameObject()->SetActive(true);
    banner->SetUp("bono", "#336699");
    for (int i = 0; i < 90; ++i) {
        run.Step();
        const Engine::Color c = bg->color();
        ASSERT_FLOAT_EQ(c.a, 0.5f);
        // The banner colour is 0.2, 0.4, 0.6, so blue / 0.6 is the brightness factor. Red must
        // give the same factor, or the hue would shift during the pulse. At the highest factor,
        // 1.2, blue is 0.72, so no channel is cut off at 1.
        const float f = c.b / 0.6f;
        ASSERT_GE(f, 1 - 1e-4);
        ASSERT_LE(f, 1.2f + 1e-4);
        EXPECT_NEAR(c.r / 0.2f, f, 1e-3);
    }
}

// The banner does not slide as other elements do: no frame is run here, and the position is
// already the target.
TEST_F(BannerCellItemTest, AnExpandPlacesTheBannerAtOnce) {
    banner->SetTargetPosY(-340);
    banner->Animate(true);
    EXPECT_FLOAT_EQ(banner->RectTransform()->anchoredPosition().y, -340);
    EXPECT_FALSE(banner->IsAnimating());
}

TEST_F(BannerCellItemTest, ABadColourOrNoTemplateIsSurvived) {
    banner->SetUp("bono", "not a colour");
    EXPECT_TRUE(banner->SetUpCompleted);
    // With an empty template no labels can be made. Those of the first SetUp are gone too, and the
    // frames below run with an empty row.
    banner->NewText = {};
    banner->SetUp("bono", "red");
    EXPECT_TRUE(banner->descriptionRect.empty());
    run.Steps(3);
    EXPECT_EQ(VEDErire::BannerCellItem::Separator(0), "");
    EXPECT_EQ(VEDErire::BannerCellItem::Separator(3), " - ");
}

class AnimItemTest : public PlayListItemsTest {
protected:
    VEDErire::AnimItem* MakeItem(Vector2 at) {
        Engine::GameObject* go = UiDriver::CreateElement("Coin", canvas->transform(), {40, 40});
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* item = go->AddComponent<VEDErire::AnimItem>();
        item->image = go->AddComponent<Engine::Image>();
        item->SetOnDestroyAction([count = destroyed] { ++*count; });
        return item;
    }
    VEDErire::TextNumberAnimationController* MakeCounter() {
        Engine::GameObject* go = UiDriver::CreateElement("Count", canvas->transform(), {200, 60});
        auto* counter = go->AddComponent<VEDErire::TextNumberAnimationController>();
        counter->m_text = go->AddComponent<Engine::Text>();
        counter->SetNewTarget(100, "", "", false, 2, false, false);
        return counter;
    }
    // Shared with the items: one that outlives the test still counts into it at tear-down.
    std::shared_ptr<int> destroyed = std::make_shared<int>(0);
};

TEST_F(AnimItemTest, AFlyingItemReachesItsTargetThenNotifiesAndDisappears) {
    VEDErire::AnimItem* item = MakeItem({100, 100});
    // A Ref turns false once the component is destroyed, which the raw pointer cannot tell; the
    // item must not be read through the pointer after that.
    Engine::Ref<VEDErire::AnimItem> alive(item);
    auto* counter = MakeCounter();
    const float before = counter->TempNumber();
    item->SetTarget(700, 100, 0);
    item->SetMovementSpeed(1200);
    item->SetRotateSpeed(90);
    item->SetTextNumberAnimationController(counter);
    ASSERT_TRUE(run.StepUntil([&] { return !alive; }, 200));
    EXPECT_EQ(*destroyed, 1);
    EXPECT_NE(counter->TempNumber(), before);
}

TEST_F(AnimItemTest, ASecondTargetTakesTheFlightOn) {
    VEDErire::AnimItem* item = MakeItem({100, 100});
    Engine::Ref<VEDErire::AnimItem> alive(item);
    item->SetTarget(300, 100, 0);
    item->SetSecondaryTarget(300, 500, 0);
    item->SetMovementSpeed(2000);
    float highest = 0;
    ASSERT_TRUE(run.StepUntil(
        [&] {
            // The item may be gone after any step, so it is checked before its position is read.
            // The highest y tells the legs apart: the first stays at 100, the second climbs to
            // 500.
            if (alive) highest = std::max(highest, alive->transform()->position().y);
            return !alive;
        },
        300));
    EXPECT_NEAR(highest, 500, 1);
    // One notification for the whole flight, not one for each target.
    EXPECT_EQ(*destroyed, 1);
}

TEST_F(AnimItemTest, ASpeedCurveOfZeroAtTheStartEndsTheFlightAtOnce) {
    VEDErire::AnimItem* item = MakeItem({100, 100});
    Engine::Ref<VEDErire::AnimItem> alive(item);
    auto* counter = MakeCounter();
    const float before = counter->TempNumber();
    item->SetTarget(700, 100, 0);
    item->SetMovementSpeed(1200);
    // A curve that is 0 throughout would leave the item with no speed and no arrival. It finishes
    // instead: gone within three frames, with the notification and the counter change of a real
    // landing.
    item->SetSpeedCurve(Engine::AnimationCurve::Constant(0, 1, 0));
    item->SetTextNumberAnimationController(counter);
    run.Steps(3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(*destroyed, 1);
    EXPECT_NE(counter->TempNumber(), before);
}

TEST_F(AnimItemTest, WithoutATargetNothingHappens) {
    VEDErire::AnimItem* item = MakeItem({100, 100});
    Engine::Ref<VEDErire::AnimItem> alive(item);
    run.Steps(5);
    EXPECT_TRUE(alive);
    EXPECT_EQ(*destroyed, 0);
    EXPECT_FLOAT_EQ(item->transform()->position().x, 100);
}

TEST_F(AnimItemTest, AFadeInStartsWithinItsRangeAndEndsOnItsTarget) {
    VEDErire::AnimItem* item = MakeItem({100, 100});
    item->SetAlphaValues(0.8f, 0.1f, 0.3f, 0.5f);
    item->ForceFadeIn();
    run.Step();
    EXPECT_GE(item->image->color().a, 0.1f);
    EXPECT_LE(item->image->color().a, 0.8f);
    run.RunFor(0.6);
    EXPECT_FLOAT_EQ(item->image->color().a, 0.8f);
    // Without an image the picture setters do nothing.
    item->image = nullptr;
    item->SetColor(Engine::Color::Black());
    item->SetSprite(Engine::Sprite::Create("coin", {10, 10}));
    item->SetScale(2);
    EXPECT_FLOAT_EQ(item->transform()->localScale().x, 2);
}

class FadeEffectItemTest : public PlayListItemsTest {
protected:
    void SetUp() override {
        Engine::GameObject* go = UiDriver::CreateElement("Panel", canvas->transform(), {200, 200});
        group = go->AddComponent<Engine::CanvasGroup>();
        fade = go->AddComponent<VEDErire::FadeEffectItem>();
        run.Step();
    }
    Engine::CanvasGroup* group = nullptr;
    VEDErire::FadeEffectItem* fade = nullptr;
};

TEST_F(FadeEffectItemTest, AFadeInRisesOverItsDurationAndAFadeOutCanHideThePanel) {
    fade->ActivateFadeIn(true, 1);
    EXPECT_NEAR(group->alpha(), 0, 0.05);
    // Half of the one second gives half the alpha; the tolerance of 0.05 is three frames at 60 a
    // second.
    run.RunFor(0.5);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05);
    run.RunFor(0.6);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(fade->gameObject()->activeSelf());

    // The first argument decides what follows the fade: with false the panel stays active at alpha
    // 0, with true it is deactivated.
    fade->ActivateFadeOut(false, 0.5f);
    run.RunFor(0.6);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    fade->ActivateFadeIn(false, 0.2f);
    run.RunFor(0.3);
    fade->ActivateFadeOut(true, 0.2f);
    run.RunFor(0.3);
    EXPECT_FALSE(fade->gameObject()->activeSelf());
}

// No frame runs between call and check. Elapsed time over a duration of 0 would be 0 / 0, which is
// NaN in floating point, hence the separate check for it.
TEST_F(FadeEffectItemTest, ADurationOfZeroLandsOnTheEndAtOnce) {
    fade->ActivateFadeOut(false, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(std::isnan(group->alpha()));
    fade->ActivateFadeIn(false, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(PlayListItemsTest, SeeMoreShowsTheArrowAndTextOfItsState) {
    auto* item =
        Engine::GameObject::CreateUI("SeeMore", canvas->transform())->AddComponent<VEDErire::SeeMoreItem>();
    item->m_seeMore = UiDriver::CreateElement("More", canvas->transform())->AddComponent<Engine::Text>();
    item->m_seeLess = UiDriver::CreateElement("Less", canvas->transform())->AddComponent<Engine::Text>();
    item->downPanelArrow = UiDriver::CreateElement("Down", canvas->transform());
    item->upPanelArrow = UiDriver::CreateElement("Up", canvas->transform());
    // True is the expanded state, with the up arrow and the see-less text. Running false after it
    // shows that Init also undoes the other state.
    for (bool all : {true, false}) {
        item->Init(all);
        EXPECT_EQ(item->upPanelArrow->activeSelf(), all);
        EXPECT_EQ(item->m_seeLess->gameObject()->activeSelf(), all);
        EXPECT_EQ(item->downPanelArrow->activeSelf(), !all);
        EXPECT_EQ(item->m_seeMore->gameObject()->activeSelf(), !all);
    }
    item->Localize("en");  // no localization service here: the texts stay
    EXPECT_EQ(item->m_seeMore->text(), "");
}

}  // namespace
