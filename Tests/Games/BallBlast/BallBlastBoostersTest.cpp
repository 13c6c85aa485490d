/*
 * Plays a built Ball Blast scene through its boosters and its pause screen. Boosters start from
 * the ACTIVE_BOOSTER event on the scene's bus, the same event a coin raises when the cannon
 * touches it, and their effect is read from the game data flags, the three shooters and the
 * panel's bars. The pause tests call the presenters' click handlers and follow the state, the
 * match clock and the stored preferences. Build() comes before Play() and before the helpers,
 * which all read the scene it fills in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/GamePausePopUp.h"
#include "Engine/Core/Input.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Storage/Preferences.h"
#include "Games/BallBlast/Cannon/BoosterCoin.h"
#include "Games/BallBlast/Cannon/BoosterPanelPresenter.h"
#include "Games/BallBlast/Cannon/CannonPresenter.h"
#include "Games/BallBlast/Cannon/CannonView.h"
#include "Games/BallBlast/Cannon/MissileSpawnPresenter.h"
#include "Games/BallBlast/Cannon/MissileSpawnView.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Screens/HowToPlayPresenter.h"
#include "Games/BallBlast/Screens/PausePresenter.h"
#include "Tests/Games/BallBlast/BallBlastFixture.h"

namespace {

using BallBlast::CannonBoosterType;
using BallBlast::EventConstants;
using BallBlast::State;

class BallBlastBoostersTest : public BallBlastTests::BallBlastFixture {
protected:
    // Raises the pick-up event without a coin, then runs one frame so that the checks see the
    // booster at work.
    void Give(CannonBoosterType type) {
        scene.main->Bus()->Invoke(EventConstants::ACTIVE_BOOSTER, type);
        runner->Step();
    }
    // Takes 0 for the principal shooter and 1 or 2 for the secondary ones; no other index is
    // valid. The array holds pointers to the scene's own references, so it reads whatever they
    // refer to at the time of the call.
    MissileSpawnView& Shooter(int i) {
        const Engine::Ref<MissileSpawnView>* shooters[] = {&scene.shooters->_principalShooter,
                                                           &scene.shooters->_secondaryFirstShooter,
                                                           &scene.shooters->_secondarySecondShooter};
        return *shooters[i]->Get();
    }
    // Counts the parents too: a shooter that is active itself but sits under an inactive object is
    // not shown.
    bool Shown(int i) { return Shooter(i).gameObject()->activeInHierarchy(); }
    // Looks the panel up on each call and uses the result unchecked, so the scene must already be
    // built.
    BallBlast::BoosterPanelView* Panel() {
        return Engine::FindObjectOfType<BallBlast::BoosterPanelPresenter>()->View();
    }
    // Presses at the middle of the 1080 pixel wide screen. The pointer stays down over the frames
    // that follow until LetGo() sends the matching up event.
    void Hold() {
        Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Down, 0, {540, 300}, {}});
        runner->Step();
    }
    void LetGo() {
        Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Up, 0, {540, 300}, {}});
        runner->Step();
    }
};

// Each booster's effect while it runs and the state it leaves when its seconds are up.
TEST_F(BallBlastBoostersTest, EachBoosterChangesTheCannonForItsSecondsAndTheIconEmptiesMeanwhile) {
    // No meteors: no coin they drop interferes.
    BallBlast::SceneOptions options;
    // Long enough for all three rows: at 60 frames a second each takes at most about 13 seconds
    // (under one of set-up, 2 of running, up to 10 of waiting), so the match doesn't end midway.
    options.config.gamePlayTime = 120;
    options.meteorsCount = 0;
    Build(options);
    scene.game->IsShieldBoosterActive = true;
    Play();
    // flag is a pointer to a member, which lets one loop read a different field of the game data
    // for each booster through scene.game->*row.flag.
    struct Row {
        CannonBoosterType type;
        bool BallBlast::GameData::* flag;
    };
    const Row rows[] = {{CannonBoosterType::DoubleShoot, &BallBlast::GameData::IsDoubleMissilesBoosterActive},
                        {CannonBoosterType::Freezing, &BallBlast::GameData::IsFreezingBoosterActive},
                        {CannonBoosterType::x10Shoot, &BallBlast::GameData::IsX10MissilesBoosterActive}};
    for (const Row& row : rows) {
        SCOPED_TRACE(BallBlast::BoosterCoin::LabelOf(row.type));
        Hold();
        // Leaves time for missiles to be fired before the booster starts, so that the ray has some
        // to take away.
        runner->Steps(20);
        Give(row.type);
        EXPECT_TRUE(scene.game->*row.flag);
        EXPECT_GT(Panel()->BarOf(row.type), 0.99f) << "the icon starts full";
        switch (row.type) {
            case CannonBoosterType::DoubleShoot:
                // The double shot swaps shooters: the principal one goes and both secondary ones
                // take its place.
                EXPECT_FALSE(Shown(0));
                EXPECT_TRUE(Shown(1));
                EXPECT_TRUE(Shown(2));
                runner->Steps(30);
                EXPECT_GT(Shooter(1).MissilesInFlight(), 0);
                EXPECT_GT(Shooter(2).MissilesInFlight(), 0);
                break;
            case CannonBoosterType::Freezing:
                EXPECT_TRUE(scene.shooters->IsFreezing());
                for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shooter(i)._isFreezingBoosterActive);
                break;
            case CannonBoosterType::x10Shoot:
                EXPECT_EQ(Shooter(0).MissilesInFlight(), 0) << "the ray takes the missiles in flight";
                EXPECT_TRUE(Shooter(0)._x10Shooter->activeSelf());
                // The pointer is still held, and as many frames as gave the double shot its
                // missiles must give none here.
                runner->Steps(30);
                EXPECT_EQ(Shooter(0).MissilesInFlight(), 0);
                break;
            default:
                break;
        }
        // The bar has to be partly drained by now, so a booster must last longer than these 2
        // seconds plus the 30 frames that some rows have already used.
        runner->RunFor(2);
        EXPECT_GT(Panel()->BarOf(row.type), 0.0f);
        EXPECT_LT(Panel()->BarOf(row.type), 1.0f);
        ASSERT_TRUE(runner->StepUntil([&] { return !(scene.game->*row.flag); }, 60 * 10));
        // The wait ends on the flag alone; one more frame lets the shooters follow it.
        runner->Step();
        // The same end state is asked of every row, whichever booster ran: the principal shooter
        // alone, no freezing and no ray.
        EXPECT_TRUE(Shown(0));
        EXPECT_FALSE(Shown(1));
        EXPECT_FALSE(scene.shooters->IsFreezing());
        EXPECT_FALSE(Shooter(0)._x10Shooter->activeSelf());
        // Ends this row's press, so the next Hold() is a new one.
        LetGo();
    }
}

TEST_F(BallBlastBoostersTest, ACoinRestsOnTheGroundAndGivesItsBoosterToTheCannonThatTouchesIt) {
    Build();
    Play();
    Engine::GameObject* object = Engine::Instantiate(BallBlast::BoosterCoin::PlaceholderTemplate());
    // Held as a Ref because the coin is destroyed during the test: the last check relies on the
    // Ref turning false, which a plain pointer would not do.
    Engine::Ref<BallBlast::BoosterCoin> coin(object->GetComponent<BallBlast::BoosterCoin>());
    coin->StartBoosterCoin(static_cast<int>(CannonBoosterType::Shield));
    // The contacts are made by calling the trigger handler directly. Thing() puts its collider at
    // y 100, and only its name tells the coin what it met.
    coin->OnTriggerEnter2D(Thing("ground"));
    EXPECT_TRUE(coin->IsResting());
    EXPECT_TRUE(coin->_body->isKinematic());
    // The listener is added after the landing, so what it hears comes from the cannon's touch.
    // Comparing the whole vector also demands that the event came exactly once.
    std::vector<CannonBoosterType> heard;
    scene.main->Bus()->AddListener<CannonBoosterType>(EventConstants::ACTIVE_BOOSTER,
                                                       [&](CannonBoosterType type) { heard.push_back(type); });
    coin->OnTriggerEnter2D(Thing("Cannon"));
    runner->Step();
    EXPECT_EQ(heard, std::vector<CannonBoosterType>{CannonBoosterType::Shield});
    EXPECT_TRUE(scene.game->IsShieldBoosterActive);
    EXPECT_FALSE(coin);
}

// A second pick-up of a running booster starts its seconds again.
TEST_F(BallBlastBoostersTest, PickingUpARunningShieldRestartsItsTime) {
    BallBlast::SceneOptions options;
    // With 3 seconds of shield, 2.2 + 2.2 = 4.4 would be past the end if the second pick-up didn't
    // restart the time. As it does, 0.8 seconds are left, well within the 2 allowed for the last
    // wait.
    options.config.shieldTime = 3;
    options.meteorsCount = 0;
    Build(options);
    Play();
    Give(CannonBoosterType::Shield);
    runner->RunFor(2.2);
    Give(CannonBoosterType::Shield);
    EXPECT_GT(Panel()->BarOf(CannonBoosterType::Shield), 0.99f);
    runner->RunFor(2.2);
    EXPECT_TRUE(scene.game->IsShieldBoosterActive);
    ASSERT_TRUE(runner->StepUntil([&] { return !scene.game->IsShieldBoosterActive; }, 60 * 2));
}

class BallBlastPauseTest : public BallBlastTests::BallBlastFixture {
protected:
    BallBlast::PausePresenter* Pause() { return Engine::FindObjectOfType<BallBlast::PausePresenter>(); }
};

// SetUp() has wiped the preferences, so Build() meets a first run and has to write the defaults
// itself.
TEST_F(BallBlastPauseTest, TheFirstRunSetsTheGamesDefaultsAndTheSwitchStoresVibration) {
    Build();
    EXPECT_EQ(Engine::Preferences::GetInt(BallBlast::BallBlastPrefs::INITIALIZED), 1);
    EXPECT_TRUE(BallBlast::BallBlastPrefs::VibrationOn());
    EXPECT_FLOAT_EQ(scene.audio->GetMusicRealVolume(), 0.8f);
    EXPECT_FLOAT_EQ(Pause()->GetStoredMusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(scene.audio->GetSoundsVolume(), 1.0f);
    Pause()->OnVibrationChangedState(false);
    EXPECT_EQ(Engine::Preferences::GetInt(BallBlast::BallBlastPrefs::VIBRATION), 0);
    EXPECT_FALSE(BallBlast::BallBlastPrefs::VibrationOn());
}

// The clock stops in the pause; how-to-play goes back to the pause; resume acts once per pause.
TEST_F(BallBlastPauseTest, HowToPlayReturnsToThePauseAndResumeActsOnce) {
    BallBlast::SceneOptions options;
    options.config.gamePlayTime = 60;
    options.meteorsCount = 0;
    Build(options);
    Play();
    runner->RunFor(2.05);
    scene.states->RequestPause();
    runner->Step();
    const float remaining = scene.timers->GameTimeRemaining();
    runner->RunFor(3);
    // Compared exactly, not within a tolerance: over 3 seconds of pause the clock may not move at
    // all.
    EXPECT_EQ(scene.timers->GameTimeRemaining(), remaining);
    Pause()->ClickedTutorial();
    EXPECT_EQ(scene.states->CurrentState(), State::Tutorial);
    auto* howTo = Engine::FindObjectOfType<BallBlast::HowToPlayPresenter>();
    // The state changes within the click, but the view is given half a second to open, and later
    // to close, before its object is checked.
    runner->RunFor(0.5);
    EXPECT_TRUE(howTo->View()->gameObject()->activeSelf());
    howTo->ClickedClose();
    EXPECT_EQ(scene.states->CurrentState(), State::Pause);
    runner->RunFor(0.5);
    EXPECT_FALSE(howTo->View()->gameObject()->activeSelf());
    Pause()->ClickedResume();
    EXPECT_EQ(scene.states->CurrentState(), State::Play);
    scene.states->RequestPause();
    runner->Step();
    Pause()->ClickedResume();
    // The second click arrives when the match is already in play and must leave it there.
    Pause()->ClickedResume();
    EXPECT_EQ(scene.states->CurrentState(), State::Play);
    // The state alone wouldn't show that the clock runs again, so this waits for it to drop below
    // the value it was stopped at.
    ASSERT_TRUE(runner->StepUntil([&] { return scene.timers->GameTimeRemaining() < remaining; }, 90));
    // Ending the match from the pause opens the results as the clock would.
    scene.states->RequestPause();
    Pause()->ClickedHome();
    EXPECT_EQ(scene.states->CurrentState(), State::GameOver);
    runner->RunFor(2);
    // The platform records each final score it receives; after 2 seconds there must be one and no
    // repeat.
    EXPECT_EQ(platform->finalScores.size(), 1u);
}

}  // namespace
