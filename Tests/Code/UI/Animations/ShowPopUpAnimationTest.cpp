/*
 * Plays popup entrances and exits on stepped frames and checks position, scale, opacity, sounds
 * and callbacks at chosen moments. Popup builds an element of 400 by 300, so the distance of a
 * slide can be read from its coordinates, and counts finished entrances and exits through two
 * callbacks. Show begins an entrance, Hide an exit, and the recording subclass keeps the sounds
 * each of them asks for. One test opens a popup through the PopsManager in a lobby instead, to see
 * when the manager is told that it is visible. Tests that set the time scale to 0 rely on
 * animations running on unscaled time.
 */
#include "Code/UI/Animations/ShowPopUpAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/UI/Core/PopsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;
using Direction = ShowPopUpAnimation::Direction;
using SoundPopups = ShowPopUpAnimation::SoundPopups;

namespace {

// Records the sounds asked for instead of playing them.
class RecordingPopUpAnimation : public ShowPopUpAnimation {
public:
    // Notes the request and then hands it on to the base class, so the usual handling still takes
    // place.
    void PlaySound(SoundPopups soundType, float delay) override {
        sounds.emplace_back(soundType, delay);
        ShowPopUpAnimation::PlaySound(soundType, delay);
    }
    // Requests in the order they came, each with the delay it was given, not the moment at which
    // it would be heard.
    std::vector<std::pair<SoundPopups, float>> sounds;
};

class ShowPopUpAnimationTest : public ::testing::Test {
protected:
    // The time scale is global, so it is put back here even when a failed assertion leaves a test
    // early; otherwise later tests would run with time stopped.
    void TearDown() override { Engine::Time::SetTimeScale(1); }

    RecordingPopUpAnimation* Popup(bool withGroup) {
        Engine::GameObject* go = Engine::GameObject::CreateUI("Popup");
        // The size sets the start and end points: 300 above or below for a vertical slide, 400 to
        // the side for a horizontal one.
        static_cast<Engine::RectTransform*>(go->transform())->SetSizeDelta({400, 300});
        // The group goes on before the animation, so it is already there when the animation
        // component is added.
        if (withGroup) go->AddComponent<Engine::CanvasGroup>();
        auto* animation = go->AddComponent<RecordingPopUpAnimation>();
        animation->SetOnCompleteStartAnimation([this] { ++entered; });
        animation->SetCallbackOnClose([this] { ++closed; });
        return animation;
    }
    static Engine::Vector3 At(const ShowPopUpAnimation* a) { return a->transform()->localPosition(); }

    Tests::FrameRunner run;
    int entered = 0;
    int closed = 0;
};

}  // namespace

TEST_F(ShowPopUpAnimationTest, EveryPopupSoundHasItsIdAndVolumeAndNonePlaysNothing) {
    struct Case {
        SoundPopups sound;
        const char* id;
        float volume;
    };
    const Case cases[] = {{SoundPopups::ShowDefault, "Show Popup", 0.6f},
                          {SoundPopups::HideDefault, "Hide Popup", 0.6f},
                          {SoundPopups::ShowStarterPack, "Show Starter Pack", 0.5f},
                          {SoundPopups::ShowRoulette, "Show Roulette", 0.5f},
                          {SoundPopups::HideNinja, "Hide Popup Ninja", 0.5f},
                          {SoundPopups::ShowInfo, "Show Info", 0.5f},
                          {SoundPopups::HideProfile, "Hide Profile", 0.5f}};
    for (const Case& c : cases) {
        auto sound = ShowPopUpAnimation::SoundOf(c.sound);
        // Has to stop the test on failure, since the lines below read the value.
        ASSERT_TRUE(sound.has_value()) << c.id;
        EXPECT_EQ(sound->id, c.id);
        EXPECT_FLOAT_EQ(sound->volume, c.volume);
    }
    // None gives an empty result rather than a sound with zero volume, so callers have to test it
    // first.
    EXPECT_FALSE(ShowPopUpAnimation::SoundOf(SoundPopups::None).has_value());
}

TEST_F(ShowPopUpAnimationTest, TheDefaultEntranceWaitsASecondThenDropsFromOneHeightAboveWithAnOvershoot) {
    auto* popup = Popup(false);
    popup->_soundIn = SoundPopups::ShowDefault;
    Engine::Time::SetTimeScale(0);  // a paused game: the entrance runs on unscaled time
    popup->Show();
    EXPECT_EQ(At(popup), (Engine::Vector3{0, 300, 0}));
    // Nineteen frames end just short of the one-second delay, so the popup must still be at its
    // start point and silent: the sound belongs to the beginning of the movement.
    run.RunFor(0.95, 0.05);
    EXPECT_EQ(At(popup), (Engine::Vector3{0, 300, 0}));
    EXPECT_TRUE(popup->sounds.empty());
    float lowest = 300;
    // The limit on unscaled time ends the loop if the entrance never finishes, so the test fails
    // below instead of hanging.
    while (entered == 0 && Engine::Time::unscaledTime() < 10) {
        run.Step(0.05);
        lowest = std::min(lowest, At(popup).y);
    }
    EXPECT_LT(lowest, 0.f);  // out-back swings past its place
    EXPECT_EQ(At(popup), (Engine::Vector3{0, 0, 0}));
    ASSERT_EQ(popup->sounds.size(), 1u);
    EXPECT_EQ(popup->sounds[0], std::make_pair(SoundPopups::ShowDefault, 0.f));
}

// Runs the same entrance twice. Without a group the opacity reads 1 throughout, and the slide and
// growth must work the same.
TEST_F(ShowPopUpAnimationTest, WithoutAnOpacityGroupThePopupStillSlidesAndGrowsAndFadingDoesNothing) {
    for (bool withGroup : {false, true}) {
        entered = 0;
        auto* popup = Popup(withGroup);
        popup->dirIn = Direction::LEFT;
        popup->_delayIn = 0;
        popup->_fadeIn = popup->_resizeIn = true;
        popup->_resizeFrom = 0.5f;
        popup->Show();
        // The start values are applied by Show itself, before a frame passes.
        EXPECT_FLOAT_EQ(popup->GetAlpha(), withGroup ? 0.f : 1.f);
        // A look part of the way: x has left -400 and the scale has left 0.5. By 0.75 s in all,
        // the entrance must have ended exactly in place.
        run.RunFor(0.35);
        EXPECT_GT(At(popup).x, -400.f);
        EXPECT_GT(popup->transform()->localScale().x, 0.5f);
        if (withGroup) {
            EXPECT_GT(popup->GetAlpha(), 0.f);
        }
        run.RunFor(0.4);
        EXPECT_EQ(entered, 1);
        EXPECT_EQ(At(popup), (Engine::Vector3{0, 0, 0}));
        EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1.f);
        EXPECT_FLOAT_EQ(popup->GetAlpha(), 1.f);
    }
}

TEST_F(ShowPopUpAnimationTest, TheExitLeavesDownwardsOnceWithItsSoundDelayedAndASecondHideIsIgnored) {
    auto* popup = Popup(true);
    popup->_delayIn = 0;
    popup->_fadeOut = popup->_resizeOut = true;
    popup->_soundOut = SoundPopups::HideDefault;
    popup->_delaySoundOut = 0.3f;
    popup->Show();
    run.RunFor(0.8);
    ASSERT_EQ(entered, 1);
    // Drops what the entrance asked for, so the count below covers the exit alone.
    popup->sounds.clear();

    popup->Hide();
    // Comes while the exit is under way. Were it accepted, a second sound would be recorded or the
    // close callback would fire twice.
    popup->Hide();
    EXPECT_TRUE(popup->IsClosing());
    // The exit ends between 0.65 and 0.75 s, which these two waits enclose.
    run.RunFor(0.65);
    EXPECT_EQ(closed, 0);
    ASSERT_EQ(popup->sounds.size(), 1u);
    // The delay of 0.3 is passed along with the request instead of being waited out before it.
    EXPECT_EQ(popup->sounds[0], std::make_pair(SoundPopups::HideDefault, 0.3f));
    run.RunFor(0.1);
    EXPECT_EQ(closed, 1);
    // One height below its place, the opposite side from the default entrance.
    EXPECT_EQ(At(popup), (Engine::Vector3{0, -300, 0}));
    EXPECT_FLOAT_EQ(popup->GetAlpha(), 0.f);
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 0.f);
    EXPECT_TRUE(Engine::Tweening::TweensByTarget(popup->transform()).empty());
    // Another second without a second callback shows that nothing of the exit is left running.
    run.RunFor(1);
    EXPECT_EQ(closed, 1);

    // The next entrance starts over from full size and opacity.
    popup->Show();
    EXPECT_FALSE(popup->IsClosing());
    EXPECT_FLOAT_EQ(popup->GetAlpha(), 1.f);
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1.f);
}

namespace {

class ShowPopUpAnimationLobbyTest : public Tests::LobbyTestBase {};

}  // namespace

TEST_F(ShowPopUpAnimationLobbyTest, AnEntranceInPlaceTellsThePopupsManagerAt1Point7SecondsEvenWhilePaused) {
    const char* roulette = PopupTypes::OFFER_ROULETTE;
    Tests::LobbyScreens screens;
    screens.popups = {roulette};
    screens.animatedPopups = {roulette};
    // One second of the expected 1.7; the other 0.7 is the entrance, which takes its time even
    // though the popup does not move.
    screens.enterDelay = 1;
    Enter(screens);
    PopsManager* pops = ui->popsManager();
    std::vector<float> visibleAt;
    const float opened = Engine::Time::unscaledTime();
    // The event fires for both changes and passes true for a close, so only openings are kept, as
    // seconds since opened.
    auto id = pops->OnPopUpVisibilityChanged.Add([&](bool closed) {
        if (!closed) visibleAt.push_back(Engine::Time::unscaledTime() - opened);
    });
    PopUp* popup = nullptr;
    for (const auto& p : pops->PopsInPool())
        if (p->Type == roulette) popup = p.Get();
    ASSERT_NE(popup, nullptr);
    // Set after the lobby has built the popup and before it is opened, since the direction is
    // needed when the entrance begins.
    popup->GetComponent<ShowPopUpAnimation>()->dirIn = Direction::NONE;

    Engine::Time::SetTimeScale(0);
    pops->OpenPopup(roulette, true, true);
    EXPECT_EQ(popup->transform()->localPosition(), (Engine::Vector3{0, 0, 0}));
    run.RunFor(1.65, 0.05);
    EXPECT_TRUE(visibleAt.empty());
    EXPECT_EQ(popup->transform()->localPosition(), (Engine::Vector3{0, 0, 0}));
    run.RunFor(0.1, 0.05);
    ASSERT_EQ(visibleAt.size(), 1u);
    // The event can come only on a frame, so the tolerance is one frame of 0.05 s and a little for
    // rounding.
    EXPECT_NEAR(visibleAt[0], 1.7f, 0.051f);
    // The handler refers to local variables of this test, so it must be gone before they are.
    pops->OnPopUpVisibilityChanged.Remove(id);
    Engine::Time::SetTimeScale(1);
}

TEST_F(ShowPopUpAnimationTest, AnEntranceLeavesOtherAnimationsOfTheElementAloneUntilTheExitEnds) {
    auto* popup = Popup(false);
    popup->_delayIn = 0;
    // A tween that changes nothing but has the popup's transform as its target, standing for some
    // other animation. Its 10 s outlast the test, so it can disappear only by being stopped.
    Engine::Tween::To(
        popup->transform(), [] { return 0.f; }, [](float) {}, 1.f, 10.f);
    popup->Show();
    popup->Show();
    // Two, not three: the second Show replaces the tween of the first and leaves the other one
    // alone.
    EXPECT_EQ(Engine::Tweening::TweensByTarget(popup->transform()).size(), 2u);
    run.RunFor(0.8);
    EXPECT_EQ(Engine::Tweening::TweensByTarget(popup->transform()).size(), 1u);
    popup->Hide();
    run.RunFor(0.8);
    EXPECT_EQ(closed, 1);
    // Only 1.6 s have passed, so the 10-second tween was removed by the end of the exit, which
    // clears whatever targets the transform.
    EXPECT_TRUE(Engine::Tweening::TweensByTarget(popup->transform()).empty());
}
