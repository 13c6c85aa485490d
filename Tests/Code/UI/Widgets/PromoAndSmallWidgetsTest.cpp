/*
 * Checks a bonus promo, a toast, a pinch-zoom view and a colour painter on live engine objects,
 * stepping the frames by hand. The promo is wired to callbacks: the bar's calls go to a fake that
 * records them, and the popup's side counts closes and visibility changes, so a test can follow
 * one redeem from freezing the balance, through the timeline events on the clip, to the closing of
 * the popup. The zoom tests feed pointer events straight into the engine input and read the scale
 * of the content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Utilities/CustomDataAsset.h"
#include "Code/UI/Widgets/BonusCashAnimationController.h"
#include "Code/UI/Widgets/GraphicsColorPainter.h"
#include "Code/UI/Widgets/PanZoomScroll.h"
#include "Code/UI/Widgets/ToastBubble.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Engine::GameObject;
using Tests::UiDriver;

namespace {

// A balance bar with its two money panels, as far as the promo moves them.
struct FakeBar {
    float realShown = 20;
    float practiceShown = 1000;
    bool canUpdate = true;
    struct Launch {
        std::string currency;
        float target, current;
        bool hasCallback, hasAsset, showText;
    };
    std::vector<Launch> launches;

    CoinsBarCalls Calls() {
        CoinsBarCalls calls;
        calls.SetCanUpdateBalance = [this](bool on) { canUpdate = on; };
        // Launches are recorded and move no panel, so realShown and practiceShown change only
        // through UpdateBarCoin. A test can thus tell a flight from a direct update.
        calls.LaunchCoinsAnimation = [this](const std::string& currency, Engine::RectTransform*, float target,
                                            float current, std::function<void()> done,
                                            const MultipleAnimation* asset, bool showText) {
            launches.push_back(
                {currency, target, current, static_cast<bool>(done), asset != nullptr, showText});
        };
        // target is an amount to add here, not a final value: 30 on 1000 shows 1030. R and B share
        // the real panel, F has the practice one.
        calls.UpdateBarCoin = [this](const std::string& currency, float target, float current) {
            if (currency == "R" || currency == "B")
                realShown = current + target;
            else if (currency == "F")
                practiceShown = current + target;
        };
        return calls;
    }
};

class BonusCashPromoTest : public ::testing::Test {
protected:
    BonusCashPromoTest() {
        popup = UiDriver::CreateElement("Bonus Code", canvas->transform(), {400, 600});
        close =
            UiDriver::CreateElement("Close", popup->transform(), {40, 40})->AddComponent<Engine::Button>();
        promoElement = UiDriver::CreateElement("Promo", popup->transform(), {200, 200});
        promoElement->SetActive(false);  // the popup hides it when it initialises
        auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
        // The promo adds its events to this clip, which the fixture keeps hold of so that the
        // tests can count them. Six seconds leave room for the flight and the closing.
        promoClip = std::make_shared<Engine::AnimationClip>("Promo", 6.f);
        controller->AddLayer("Base Layer").AddState("Promo", promoClip);
        promoElement->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
        promo = promoElement->AddComponent<BonusCashAnimationController>();
        promo->coinsBar = bar.Calls();
        promo->layoutAnimator.DestroyAnimItemsWhenDisabled = [this] { ++itemsCleared; };
        // The popup's side of the wiring.
        promo->SetCloseButton(close, [this] {
            ++closes;
            popup->SetActive(false);
        });
        promo->SubscribeFinishAnimation([this](bool visible) { elementsVisible.push_back(visible); });
        run.Step();
    }

    // The balance is frozen and the currency chosen before the start, since the flight and an
    // early close both work with that currency. amount comes on top of before: 50 on 20 is a total
    // of 70.
    void Redeem(const std::string& code, float amount, float before) {
        promo->SubscribeChangeBalance(false);
        promo->SetCurrencyAnimationType(code);
        promo->StartAnimation(amount, before);
    }

    Tests::FrameRunner run;
    UiDriver ui{run};
    Engine::Canvas* canvas = ui.CreateCanvas();
    GameObject* popup = nullptr;
    Engine::Button* close = nullptr;
    GameObject* promoElement = nullptr;
    std::shared_ptr<Engine::AnimationClip> promoClip;
    BonusCashAnimationController* promo = nullptr;
    FakeBar bar;
    int itemsCleared = 0;
    int closes = 0;
    std::vector<bool> elementsVisible;
};

}  // namespace

TEST_F(BonusCashPromoTest, TheTimelineFliesTheAmountAtItsMomentAndThenClosesThePopup) {
    Redeem("B", 50, 20);
    EXPECT_FALSE(bar.canUpdate);
    EXPECT_TRUE(promoElement->activeInHierarchy());
    EXPECT_EQ(promoClip->events().size(), 2u);
    EXPECT_EQ(promo->clip, promoClip);
    EXPECT_EQ(itemsCleared, 1);

    // The launch falls between 2.3 and 2.5 seconds, so the two runs stop just before and just
    // after it.
    run.RunFor(2.3);
    EXPECT_TRUE(bar.launches.empty());
    run.RunFor(0.2);
    ASSERT_EQ(bar.launches.size(), 1u);
    EXPECT_EQ(bar.launches[0].currency, "B");
    EXPECT_FLOAT_EQ(bar.launches[0].target, 50);
    EXPECT_FLOAT_EQ(bar.launches[0].current, 20);
    EXPECT_FALSE(bar.launches[0].hasCallback);
    EXPECT_FALSE(bar.launches[0].hasAsset);
    EXPECT_FALSE(bar.launches[0].showText);
    EXPECT_EQ(elementsVisible, std::vector<bool>{false});
    // The amount is used up by the launch. The closing that follows therefore has nothing left to
    // add, and the fake bar stays at 20 instead of going to 70.
    EXPECT_FLOAT_EQ(promo->m_targetAmountToAnim, 0);

    run.RunFor(3.2);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(promoClip->events().empty());
    EXPECT_EQ(promo->clip, nullptr);
    EXPECT_FLOAT_EQ(bar.realShown, 20);  // the flight brings the bar there, not the promo
    close->onClick.Invoke();             // no longer bound
    EXPECT_EQ(closes, 1);
    promo->SubscribeChangeBalance(true);
    EXPECT_TRUE(bar.canUpdate);
}

TEST_F(BonusCashPromoTest, APracticeCodeClosedEarlyBringsThePracticePanelToItsTotalAndLeavesTheRealOne) {
    Redeem("F", 30, 1000);
    run.RunFor(1.0);
    // One second is well before the flight, so the amount is still pending and goes straight to
    // the panel: 1000 + 30 = 1030.
    close->onClick.Invoke();
    EXPECT_EQ(closes, 1);
    EXPECT_FLOAT_EQ(bar.practiceShown, 1030);
    EXPECT_FLOAT_EQ(bar.realShown, 20);
    // Long enough for the whole timeline: the closed promo must not launch the same amount again.
    run.RunFor(6);
    EXPECT_TRUE(bar.launches.empty());
    EXPECT_TRUE(promoClip->events().empty());
}

TEST_F(BonusCashPromoTest, ARealCodeClosedEarlyBringsTheRealPanelToItsTotal) {
    Redeem("R", 10, 20);
    run.RunFor(0.5);
    close->onClick.Invoke();
    EXPECT_FLOAT_EQ(bar.realShown, 30);
    EXPECT_FLOAT_EQ(bar.practiceShown, 1000);
}

TEST_F(BonusCashPromoTest, EnablingTwiceBeforeTheEndAddsTheTimelineEventsOnce) {
    Redeem("B", 50, 20);
    // Toggling the object enables the component a second time. The events live on the clip, which
    // outlasts the toggle, so adding them again would leave four where two are expected.
    promoElement->SetActive(false);
    promoElement->SetActive(true);
    EXPECT_EQ(promoClip->events().size(), 2u);
    EXPECT_EQ(itemsCleared, 1);
    // Drops the timeline events and the popup's callbacks together, so the closing call below
    // reaches nobody.
    promo->UnsuscribreAll();
    EXPECT_TRUE(promoClip->events().empty());
    promo->OnClosingPopupCalled();  // forgotten
    EXPECT_EQ(closes, 0);
}

TEST_F(BonusCashPromoTest, TheVisibilityAndCloseHooksForwardWhenSet) {
    promo->OnChangePopupVisibility(true);
    EXPECT_EQ(elementsVisible, std::vector<bool>{true});
    promo->OnClosingPopupCalled();
    EXPECT_EQ(closes, 1);
}

namespace {

// A bubble whose "show" trigger moves it into its shown state.
Engine::Template BubbleTemplate() {
    return Engine::Template(
        "Toast",
        [](GameObject& root) {
            auto* bubble = root.AddComponent<ToastBubble>();
            auto* label =
                UiDriver::CreateElement("Message", root.transform(), {300, 60})->AddComponent<Engine::Text>();
            bubble->messageText = label;
            auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
            controller->AddParameter("show", Engine::AnimatorParameterType::Trigger);
            auto& layer = controller->AddLayer("Base Layer");
            layer.AddState("Hidden");
            layer.AddState("Shown");
            // The only transition leads to Shown on the trigger, so a bubble found there has had
            // show fired.
            layer.AddAnyStateTransition("Shown").AddCondition(Engine::AnimatorConditionMode::If, 0, "show");
            root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
        },
        true);
}

class ToastBubbleTest : public ::testing::Test {
protected:
    Tests::FrameRunner run;
    UiDriver ui{run};
    Engine::Canvas* canvas = ui.CreateCanvas();
    Engine::RectTransform* area =
        UiDriver::Rect(UiDriver::CreateElement("Area", canvas->transform(), {400, 600}));
};

}  // namespace

TEST_F(ToastBubbleTest, OneToastAtATimeFillingItsParentAndShown) {
    ToastBubble* first = ToastBubble::Show(BubbleTemplate(), "Friend request sent", area);
    ASSERT_NE(first, nullptr);
    auto* rect = UiDriver::Rect(first->gameObject());
    EXPECT_EQ(rect->parent(), area);
    EXPECT_EQ(rect->sizeDelta(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(rect->localScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(first->messageText->text(), "Friend request sent");
    run.Step();
    EXPECT_TRUE(first->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Shown"));

    // This call builds a template of its own, so the limit of one toast holds across templates,
    // not for each.
    EXPECT_EQ(ToastBubble::Show(BubbleTemplate(), "Second", area), nullptr);  // dropped, not queued
    EXPECT_EQ(area->childCount(), 1);
    first->Stop();
    // A frame lets the stop be carried out; once the old bubble has left the area, Show gives a
    // new one again.
    run.Step();
    EXPECT_EQ(area->childCount(), 0);
    run.Step();
    ToastBubble* next = ToastBubble::Show(ToastBubble::PlaceholderTemplate(), "Again", area);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->messageText->text(), "Again");
}

namespace {

class PanZoomScrollTest : public ::testing::Test {
protected:
    PanZoomScrollTest() {
        GameObject* view = UiDriver::CreateElement("Map", canvas->transform(), {400, 400});
        scroll = view->AddComponent<Engine::ScrollRect>();
        content = UiDriver::Rect(UiDriver::CreateElement("Content", view->transform(), {400, 400}));
        // Half size lies between the limits of 0.3 and 1, which leaves room to zoom both ways.
        content->SetLocalScale({0.5f, 0.5f, 0.5f});
        scroll->SetContent(content);
        zoom = view->AddComponent<PanZoomScroll>();
        run.Step();
    }
    // Input is injected through static calls and is not owned by the fixture, so fingers still
    // down could reach the next test. The step delivers the lifts while the runner still exists.
    ~PanZoomScrollTest() override {
        for (int id : held) Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Up, id, {}, {}});
        run.Step();
    }

    void Down(int id, Engine::Vector2 at) {
        Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Down, id, at, {}});
        held.push_back(id);
    }
    void Move(int id, Engine::Vector2 to) {
        Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Move, id, to, {}});
    }
    void Up(int id, Engine::Vector2 at) {
        Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Up, id, at, {}});
        std::erase(held, id);
    }
    float Scale() const { return content->localScale().x; }

    Tests::FrameRunner run;
    UiDriver ui{run};
    Engine::Canvas* canvas = ui.CreateCanvas();
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    PanZoomScroll* zoom = nullptr;
    std::vector<int> held;
};

}  // namespace

TEST_F(PanZoomScrollTest, SpreadingEnlargesAndPinchingShrinksWithScrollingOffWhileZooming) {
    Down(0, {100, 200});
    Down(1, {300, 200});
    run.Step();
    EXPECT_TRUE(zoom->m_zooming);
    EXPECT_FALSE(scroll->enabled());
    // The change in finger distance counts, at 0.001 of scale a pixel, not the ratio: 200 to 300
    // px adds 0.1, and 300 back to 250 takes off 0.05. A ratio would give 0.75 at the first move.
    Move(1, {400, 200});  // 100 px wider
    run.Step();
    EXPECT_NEAR(Scale(), 0.6f, 1e-4f);
    Move(1, {350, 200});
    run.Step();
    EXPECT_NEAR(Scale(), 0.55f, 1e-4f);
    EXPECT_FLOAT_EQ(content->localScale().y, Scale());
}

TEST_F(PanZoomScrollTest, LiftingOneFingerKeepsScrollingOffForThreeTenthsOfASecond) {
    Down(0, {100, 200});
    Down(1, {300, 200});
    run.Step();
    Up(1, {300, 200});
    run.Step();  // the finger leaves in this frame
    // 0.25 is short of the 0.3 seconds and 0.25 + 0.1 is past them. The pause keeps the remaining
    // finger from dragging the list as the pinch ends.
    run.Step(0.25);
    EXPECT_TRUE(zoom->m_zooming);
    EXPECT_FALSE(scroll->enabled());
    run.Step(0.1);
    EXPECT_FALSE(zoom->m_zooming);
    EXPECT_TRUE(scroll->enabled());
}

TEST_F(PanZoomScrollTest, ZoomStaysWithinItsLimitsWhateverThePinch) {
    Down(0, {0, 200});
    Down(1, {10, 200});
    run.Step();
    // 1990 px wider would add 1.99, and the way back would take off as much, so both moves
    // overshoot and stop at 1 and 0.3.
    Move(1, {2000, 200});
    run.Step();
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    Move(1, {10, 200});
    run.Step();
    EXPECT_FLOAT_EQ(Scale(), 0.3f);
    // A negative step enlarges and a positive one shrinks, the same sign as the wheel's.
    zoom->SetZoom(-5);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    zoom->SetZoom(5);
    EXPECT_FLOAT_EQ(Scale(), 0.3f);
}

TEST_F(PanZoomScrollTest, TheWheelZoomsWithoutTouches) {
    // A wheel step of -1 adds 0.1, as much as 100 px of pinch, and leaves the zooming flag and the
    // scrolling alone.
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Scroll, 0, {200, 200}, {0, -1}});
    run.Step();
    EXPECT_NEAR(Scale(), 0.6f, 1e-4f);
    EXPECT_FALSE(zoom->m_zooming);
    EXPECT_TRUE(scroll->enabled());
}

TEST(GraphicsColorPainterTest, PaintsEachGroupInOrderWhenItStarts) {
    Tests::FrameRunner run;
    auto blue = std::make_shared<SO::SO_ColorVariable>();
    blue->SetValue({0, 0, 1, 1});
    auto red = std::make_shared<SO::SO_ColorVariable>();
    red->SetValue({1, 0, 0, 1});
    GameObject* a = GameObject::CreateUI("A");
    GameObject* shared = GameObject::CreateUI("Shared");
    auto* imageA = a->AddComponent<Engine::Image>();
    auto* imageShared = shared->AddComponent<Engine::Image>();
    auto* painter = GameObject::CreateUI("Painter")->AddComponent<GraphicsColorPainter>();
    // shared is in both groups. They are painted in list order, so its blue is overwritten and it
    // ends red.
    painter->_colorAsigments = {{{a, shared}, blue}, {{shared}, red}};
    EXPECT_EQ(imageA->color(), Engine::Color::White());  // nothing before it starts
    run.Step();
    EXPECT_EQ(imageA->color(), (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(imageShared->color(), (Engine::Color{1, 0, 0, 1}));
}
