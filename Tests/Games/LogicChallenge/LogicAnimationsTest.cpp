// The screens' small effects, stepped on the manual clock, some with the game's time stopped.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventData.h"
#include "Games/LogicChallenge/Animations/Eases.h"
#include "Games/LogicChallenge/Animations/UiAnimations.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using namespace Logic;

class LogicAnimationsTest : public ::testing::Test {
protected:
    // The time scale is static and several tests set it to 0. Without this reset the next test in
    // the same run would start with its game time stopped.
    void TearDown() override { Engine::Time::SetTimeScale(1); }

    // Creates a UI object by name. Tests that read Alpha need the default, since Alpha uses the
    // CanvasGroup without a null check. Passing false is for effects checked by scale, position or
    // size alone.
    Engine::GameObject* Element(const char* name, bool withGroup = true) {
        Engine::GameObject* go = Engine::GameObject::CreateUI(name);
        if (withGroup) go->AddComponent<Engine::CanvasGroup>();
        return go;
    }
    static float Scale(const Engine::GameObject* go) { return go->transform()->localScale().x; }
    static float Alpha(const Engine::GameObject* go) { return go->GetComponent<Engine::CanvasGroup>()->alpha(); }

    Tests::FrameRunner runner;
};

TEST(LogicEasesTest, TheGamesOutBackAndTheQuinticOfSeconds) {
    EXPECT_FLOAT_EQ(Eases::OutBack(0, Eases::GAME_BACK), 0);
    EXPECT_FLOAT_EQ(Eases::OutBack(1, Eases::GAME_BACK), 1);
    EXPECT_GT(Eases::OutBack(0.7f, Eases::GAME_BACK), 1);
    // The curve takes seconds, not a fraction of a duration: half a second gives 1 - 0.5^5 =
    // 0.96875. It isn't clamped, so past one second it climbs over 1. The button and game-over
    // tests below build on that overshoot.
    EXPECT_NEAR(Eases::QuinticOfSeconds(0.5f), 0.96875f, 1e-6);
    EXPECT_FLOAT_EQ(Eases::QuinticOfSeconds(1), 1);
    EXPECT_GT(Eases::QuinticOfSeconds(1.5f), 1);
    // An input beyond the end is held at 1; the bare cubic would give 1 + (2 - 1)^3 = 2 here.
    EXPECT_FLOAT_EQ(Eases::OutCubic(2), 1);
    EXPECT_NEAR(Eases::InSine(1), 1, 1e-6);
}

TEST_F(LogicAnimationsTest, APanelBouncesInAndFadesOutOnRealTimeEvenWithTheGamePaused) {
    Engine::GameObject* go = Element("Panel");
    auto* panel = go->AddComponent<PanelScaleInFadeOut>();
    panel->_scaleInSeconds = 0.3f;
    panel->_fadeOutSeconds = 0.2f;
    go->SetActive(false);
    // With the scale at 0 the game's own time stands still, so whatever moves from here on must be
    // running on real time.
    Engine::Time::SetTimeScale(0);
    // Disabling a hidden panel leaves it as it is.
    panel->EnablePanel(false);
    EXPECT_FALSE(go->activeSelf());
    panel->EnablePanel(true);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_NEAR(Scale(go), 0, 1e-6);
    // 0.4 s outlasts the 0.3 s scale-in, so the end values can be compared exactly instead of
    // within a tolerance.
    runner.RunFor(0.4);
    EXPECT_EQ(Scale(go), 1.f);
    EXPECT_EQ(Alpha(go), 1.f);
    panel->EnablePanel(false);
    // Half of the 0.2 s fade. The wide bounds of 0.2 and 0.8 only ask that the fade is under way,
    // whatever its exact curve.
    runner.RunFor(0.1);
    EXPECT_GT(Alpha(go), 0.2f);
    EXPECT_LT(Alpha(go), 0.8f);
    runner.RunFor(0.2);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(Alpha(go), 0.f);
    // Without its fade-out a panel stays.
    panel->EnablePanel(true);
    runner.RunFor(0.4);
    // With the flag off, the same EnablePanel(false) call that hid the panel above must leave it
    // active and fully opaque.
    panel->_fadeOut = false;
    panel->EnablePanel(false);
    runner.RunFor(0.4);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(Alpha(go), 1.f);
}

TEST_F(LogicAnimationsTest, ACountdownNumberRestartsFromThreeQuartersAndEndsSwollenAndClear) {
    Engine::GameObject* go = Element("Number");
    auto* number = go->AddComponent<CountdownAnimation>();
    number->_numberScaleInSeconds = 0.2f;
    number->_stayBeforeFadeoutSeconds = 0.2f;
    number->_fadeOutSeconds = 0.2f;
    number->PlayNumberAnimation();
    EXPECT_NEAR(Scale(go), 0.75f, 1e-5);
    // Scale-in and stay take 0.2 + 0.2 = 0.4 s, so this stops 0.05 s into the fade. The second
    // play then has to undo a half-done fade as well as the scale.
    runner.RunFor(0.45);
    EXPECT_LT(Alpha(go), 1.f);
    number->PlayNumberAnimation();
    EXPECT_NEAR(Scale(go), 0.75f, 1e-5);
    EXPECT_EQ(Alpha(go), 1.f);
    // The whole run lasts 0.2 + 0.2 + 0.2 = 0.6 s, so after 0.8 s nothing may still be playing.
    runner.RunFor(0.8);
    EXPECT_EQ(Alpha(go), 0.f);
    EXPECT_NEAR(Scale(go), 1.5f, 1e-4);
    EXPECT_FALSE(number->Playing());
}

TEST_F(LogicAnimationsTest, AScaleInButtonFollowsTheQuinticOfSecondsThenSnapsToOne) {
    struct Case {
        float seconds;
        // Kept below the point where the scale snaps in the first case (0.48 of 0.5 s), and past
        // the first second in the other.
        double probe;  // seconds after which the scale is read
        float atProbe;
    };
    // With 0.5 s it is at about 0.97 of the way when it snaps; with 2 s it is whole after 1 s.
    const Case cases[] = {{0.5f, 0.48, 0.96f}, {2.0f, 1.2, 1.0f}};
    for (const Case& c : cases) {
        Engine::GameObject* go = Element("Button");
        // The object is inactive while the component is added and its fields are set. Activating
        // it starts the animation, which must find the case's duration and start scale already in
        // place.
        go->SetActive(false);
        auto* button = go->AddComponent<ButtonAnimations>();
        button->_animationType = ButtonAnimations::AnimationType::ScaleIn;
        button->_scaleInSeconds = c.seconds;
        button->_startScalePercent = 0;
        go->SetActive(true);
        EXPECT_NEAR(Scale(go), 0, 1e-6);
        runner.RunFor(c.probe);
        // At 0.48 s the curve gives 1 - 0.52^5, about 0.962. At 1.2 s it gives 1 + 0.2^5, about
        // 1.0003, so the tolerance covers both.
        EXPECT_NEAR(Scale(go), c.atProbe, 0.02f) << c.seconds;
        runner.RunFor(c.seconds);
        EXPECT_EQ(Scale(go), 1.f) << c.seconds;
    }
}

TEST_F(LogicAnimationsTest, TheGameOverEntranceRunsPausedAndFreesTheSubmitButtonLast) {
    Engine::GameObject* root = Element("GameOver");
    // The root stays inactive until the panel, the inner elements and the submit button are wired
    // up below.
    root->SetActive(false);
    auto* entrance = root->AddComponent<GameOverAnimation>();
    Engine::GameObject* panel = Element("Panel");
    Engine::GameObject* inner[] = {Element("Title"), Element("List")};
    Engine::GameObject* submit = Element("Submit");
    auto* button = submit->AddComponent<Engine::Button>();
    entrance->_resultsPanel = panel->transform();
    // Title and List go into both lists, so they scale in and fade in alike.
    for (Engine::GameObject* go : inner) {
        entrance->_scaleInTransforms.push_back(go->transform());
        entrance->_fadeInCanvas.push_back(go->GetComponent<Engine::CanvasGroup>());
    }
    entrance->_submitButton = button;
    entrance->_submitCanvas = submit->GetComponent<Engine::CanvasGroup>();
    entrance->_scaleInPanelSeconds = 0.3f;
    entrance->_insdeElementsAnimationSeconds = 1.5f;
    root->SetActive(true);
    Engine::Time::SetTimeScale(0);
    entrance->PlayAnimation();
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(Scale(inner[0]), 0.f);
    EXPECT_EQ(Alpha(submit), 0.f);
    // Longer than a second, an inner element grows past full size before the reset to 1.
    runner.RunFor(0.3 + 1.4);
    // 1.7 s in, with 0.3 s gone to the panel, the element has run 1.4 of its 1.5 s. The quintic of
    // seconds is then 1 + 0.4^5, about 1.01, just over full size.
    EXPECT_GT(Scale(inner[0]), 1.f);
    runner.RunFor(1.6);
    EXPECT_EQ(Scale(inner[0]), 1.f);
    // After 3.3 s the title is done but the submit button must still refuse presses. Only by 4.9 s
    // is it full size and usable.
    EXPECT_FALSE(button->interactable());
    runner.RunFor(1.6);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(Scale(submit), 1.f);
    EXPECT_EQ(Scale(panel), 1.f);
    EXPECT_FALSE(entrance->Playing());
}

TEST_F(LogicAnimationsTest, APressShrinksTheButtonAndTheReleaseBouncesItBack) {
    Engine::GameObject* go = Element("Button", false);
    auto* bounce = go->AddComponent<BounceOnClickAnimation>();
    Engine::PointerEventData pointer(nullptr);
    bounce->OnPointerDown(pointer);
    // No frame has run since the press, so the shrink to 0.9 is immediate. Only the release is
    // animated.
    EXPECT_FLOAT_EQ(Scale(go), 0.9f);
    Engine::Time::SetTimeScale(0);
    bounce->OnPointerUp(pointer);
    runner.RunFor(0.1);
    EXPECT_GT(Scale(go), 0.9f);
    runner.RunFor(0.15);
    EXPECT_EQ(Scale(go), 1.f);
}

TEST_F(LogicAnimationsTest, CloudsDriftFromTheirStartToTheirEndAndComeBackFromTheRestartMark) {
    Engine::GameObject* sky = Element("Sky", false);
    sky->SetActive(false);
    auto* clouds = sky->AddComponent<CloudsAnimation>();
    // Makes an object at the given x and returns its transform, to serve as a start, end or
    // restart mark.
    auto mark = [](float x) {
        Engine::GameObject* go = Engine::GameObject::Create("Mark");
        go->transform()->SetPosition({x, 0, 0});
        return go->transform();
    };
    Engine::GameObject* cloud = Engine::GameObject::Create("Cloud");
    clouds->_cloudTransforms = {cloud->transform()};
    clouds->_startTransforms = {mark(0)};
    clouds->_endTransforms = {mark(100)};
    clouds->_startAfterResetTransforms = {mark(-50)};
    // At speed 1 the cloud covers the way between its marks in one second, whatever the distance:
    // 0 to 100 puts it at 50 after half a second.
    clouds->_speeds = {1.0f};
    sky->SetActive(true);
    runner.RunFor(0.5);
    EXPECT_NEAR(cloud->transform()->position().x, 50, 2);
    runner.RunFor(0.5 + 0.5);
    // The first lap ends at 1 s. The next runs from -50 to 100, so half a second later the cloud
    // is at -50 + 0.5 * 150 = 25.
    EXPECT_NEAR(cloud->transform()->position().x, 25, 3);
}

TEST_F(LogicAnimationsTest, TheListGuardCapsAnOverTallRectangle) {
    Engine::GameObject* go = Element("List", false);
    auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform());
    rect->SetSizeDelta({100, 2000000});
    go->AddComponent<ScrollSolver>();
    runner.Step();
    // A height of 2000000 is cut to 999999 within one frame, while the width keeps its 100.
    EXPECT_EQ(rect->rect().height, 999999.f);
    EXPECT_EQ(rect->rect().width, 100.f);
}

}  // namespace
