/*
 * Builds the whole ball blast scene over a recording platform and checks the match's rules by what
 * they leave behind: the total, meteor health, HUD texts, the state and the scores sent. A test
 * sets the seed or options, calls Build and then Play, since both are read while the scene is
 * made. After that it either hands colliders straight to a meteor's trigger handlers or steps the
 * runner until a condition holds. Several tests keep the shield on so that a meteor landing on the
 * cannon cannot end the match halfway through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/UI/Text.h"
#include "Games/BallBlast/Cannon/CannonPresenter.h"
#include "Games/BallBlast/Cannon/CannonView.h"
#include "Games/BallBlast/Cannon/Missile.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Meteors/MeteorDeal.h"
#include "Games/BallBlast/Screens/HudPresenter.h"
#include "Tests/Games/BallBlast/BallBlastFixture.h"

namespace {

using BallBlast::EventConstants;
using BallBlast::MeteorView;
using BallBlast::State;
using VEDErire::ZuvRandom;

class BallBlastSceneTest : public BallBlastTests::BallBlastFixture {
protected:
    // A meteor in play, of at least this health.
    MeteorView* AMeteor() {
        // A fatal assertion cannot be used in a function that returns a value, so a failed wait is
        // only recorded and the caller gets null.
        EXPECT_TRUE(runner->StepUntil([&] { return !Meteors().empty(); }));
        return Meteors().empty() ? nullptr : Meteors().front();
    }
    std::string MusicTrack() const {
        // A source with no clip yet gives an empty name instead of a null access.
        const auto& clip = scene.audio->_musicSource->clip;
        return clip ? clip->name : "";
    }
};

// The audio's start draws the track, then the spawner's start deals: one order on every device.
TEST_F(BallBlastSceneTest, TheMatchSeedGivesTheTrackThenTheDealAndTheSameSeedTheSameMatch) {
    // The seed has to be in place before Build, because LevelSeed already reports it as soon as
    // the scene is built.
    platform->seed = 31337;
    Build();
    EXPECT_EQ(scene.game->LevelSeed(), 31337);
    const std::string track = MusicTrack();
    const std::vector<BallBlast::PreparedMeteor> deal = scene.spawner->Deal();
    ASSERT_EQ(deal.size(), 1000u);

    // Replays the scene's draws by hand from the same seed: one draw for the track, then the deal
    // from wherever that left the generator. Any draw added between the two would shift all 1000
    // meteors. Track names count from one, so index 0 is "BallBlastMusic1".
    ZuvRandom::InitState(31337);
    const int trackIndex = ZuvRandom::Range(0, BallBlast::MUSIC_TRACK_COUNT);
    EXPECT_EQ(track, "BallBlastMusic" + std::to_string(trackIndex + 1));
    EXPECT_EQ(BallBlast::MeteorDeal::Deal(1000, 3), deal);

    // A second device with the same match seed.
    runner.reset();
    // The first runner is destroyed before this one is constructed; a plain assignment would
    // construct the new one while the old still lived. The track and the deal were copied into
    // locals, so they outlast the first scene.
    runner = std::make_unique<Tests::FrameRunner>();
    Build();
    EXPECT_EQ(MusicTrack(), track);
    EXPECT_EQ(scene.spawner->Deal(), deal);
}

// The 120 points are well past the first score step at 50, so the empty list shows that sending is
// off, not that there was nothing to send. The seed is not even asked for; it is drawn locally
// from 0 to 99.
TEST_F(BallBlastSceneTest, StandAloneDrawsItsOwnSeedAndReachesNoPlatform) {
    platform->present = false;
    Build();
    EXPECT_GE(scene.game->LevelSeed(), 0);
    EXPECT_LT(scene.game->LevelSeed(), 100);
    EXPECT_TRUE(scene.bridge->IsDebug());
    Play();
    scene.game->IncreaseScore(120);
    scene.states->GameOver();
    runner->RunFor(2);
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_EQ(platform->seedRequests, 0);
}

// Below 10 released a meteor comes only while at most one is in play; the pieces of a split one
// count once; a pause with meteors in play sends the release back to the first row.
TEST_F(BallBlastSceneTest, TheReleaseFollowsTheAllowanceAndAPauseSendsItBackToTheStart) {
    Build();
    scene.game->IsShieldBoosterActive = true;
    Play();
    runner->RunFor(1.0);
    // With an allowance of one, a meteor is released while none or one is in play, so two end up
    // in play and the third has to wait.
    EXPECT_EQ(scene.spawner->Released(), 2);
    runner->RunFor(2.0);
    EXPECT_EQ(scene.spawner->Released(), 2) << "two in play, the allowance is one";

    // Meteor 0 split: its halves still count as one.
    const Engine::Template halfLook = MeteorView::PlaceholderTemplate({"MeteorHalf", 0.5f}, {}, {});
    // Meteor 0 is made to split whatever kind was dealt. Both halves keep id 0, so together with
    // the other meteor there are three bodies but still two in play, and the release stays
    // blocked.
    for (MeteorView* meteor : Meteors())
        if (meteor->id == 0) {
            meteor->_isFissionable = true;
            meteor->_halfTemplates = {halfLook, halfLook};
            meteor->Die();
        }
    runner->Step();
    runner->RunFor(1.0);
    EXPECT_EQ(scene.spawner->MeteorsInPlay(), 2);
    EXPECT_EQ(scene.spawner->Released(), 2);

    // With nothing in play the allowance is met again, so the third meteor follows within 60
    // steps.
    ClearMeteors();
    ASSERT_TRUE(runner->StepUntil([&] { return scene.spawner->Released() == 3; }, 60));
    EXPECT_EQ(scene.spawner->Spawned(), 3);
    ASSERT_TRUE(runner->StepUntil([&] { return !Meteors().empty(); }, 5));

    scene.states->RequestPause();
    runner->Step();
    // The two counters part here: Spawned is the position in the deal and returns to 0, while
    // Released stays at 3, so meteors that already came are passed over and not released twice.
    EXPECT_EQ(scene.spawner->Spawned(), 0);
    for (MeteorView* meteor : Meteors()) EXPECT_TRUE(meteor->IsStopped());
    runner->RunFor(1.0);
    EXPECT_EQ(scene.spawner->Released(), 3) << "nothing is released during a pause";
    scene.states->BackPlay();
    runner->Step();
    for (MeteorView* meteor : Meteors()) EXPECT_FALSE(meteor->IsStopped());

    // Each step over a meteor already released costs its quarter of a second: 0, 1, 2, then 3.
    ClearMeteors();
    // 0.55 seconds has room for two quarter-second steps, over rows 0 and 1, so nothing new can
    // have come yet. Passing row 2 and reaching row 3 takes the count to 4.
    runner->RunFor(0.55);
    EXPECT_EQ(scene.spawner->Released(), 3);
    ASSERT_TRUE(runner->StepUntil([&] { return scene.spawner->Released() == 4; }, 40));
}

TEST_F(BallBlastSceneTest, EveryHitScoresTheKillingOneIncludedAndAHeldMeteorTakesNothing) {
    Build();
    scene.game->IsShieldBoosterActive = true;
    Play();
    MeteorView* meteor = AMeteor();
    ASSERT_NE(meteor, nullptr);
    meteor->SetMeteor(6, 1.7f, 0);
    // Calling the handler directly lands each hit exactly once, with no wait for a physics
    // contact.
    Engine::Collider2D& missile = Thing("Missile");
    for (int hit = 1; hit <= 5; ++hit) {
        meteor->OnTriggerEnter2D(missile);
        EXPECT_EQ(scene.game->TotalScore(), hit);
        EXPECT_EQ(meteor->Health(), 6 - hit);
        EXPECT_EQ(meteor->textHealth->text(), std::to_string(6 - hit));
    }
    // The sixth hit takes the last point of health and still scores, so the total equals the
    // starting health of 6.
    meteor->OnTriggerEnter2D(missile);
    EXPECT_EQ(scene.game->TotalScore(), 6);
    EXPECT_TRUE(meteor->IsDead());

    MeteorView* held = AMeteor();
    // A stopped meteor ignores the same missile that scored above, so the total stays at 6.
    held->StopBody();
    held->OnTriggerEnter2D(missile);
    EXPECT_EQ(scene.game->TotalScore(), 6);
}

TEST_F(BallBlastSceneTest, EnteringTheRayCostsTwoAtOnceThenOneEachSixtyFifthOfASecond) {
    Build();
    scene.game->IsShieldBoosterActive = true;
    Play();
    MeteorView* meteor = AMeteor();
    meteor->SetMeteor(2, 1.7f, 0);
    Engine::Collider2D& ray = Thing("x10");
    meteor->OnTriggerEnter2D(ray);
    EXPECT_TRUE(meteor->IsDead()) << "two health dies on entering";
    EXPECT_EQ(scene.game->TotalScore(), 2);

    MeteorView* tough = AMeteor();
    tough->SetMeteor(40, 1.7f, 0);
    tough->OnTriggerEnter2D(ray);
    EXPECT_EQ(tough->Health(), 38);
    // Only some further damage is asked for, not an exact number, because how many ray ticks fit
    // in this step depends on timing. The value is kept so that the later checks can compare
    // against it.
    runner->Step(0.1);
    const int afterStay = tough->Health();
    EXPECT_LT(afterStay, 38);
    tough->OnTriggerExit2D(ray);
    runner->RunFor(0.5);
    EXPECT_EQ(tough->Health(), afterStay) << "leaving the ray stops its damage";
    // Each point of health lost is a point scored. If the ray left 32 health, the total would be 2
    // from the first meteor plus 8 from this one, 10 in all.
    EXPECT_EQ(scene.game->TotalScore(), 2 + 40 - afterStay);
}

// Halves get half the parent's initial health, by integer division, and its id.
TEST_F(BallBlastSceneTest, AMeteorSplitsIntoTwoHalvesOfHalfItsHealth) {
    Build();
    scene.game->IsShieldBoosterActive = true;
    Play();
    // Odd values show the rounding down: 9 gives two halves of 4 and 5 gives two of 2, so a point
    // is lost in the split.
    const std::pair<int, int> rows[] = {{9, 4}, {5, 2}, {4, 2}};
    for (const auto& [health, half] : rows) {
        // Pieces left from the previous row would otherwise be picked up as this row's meteor.
        ClearMeteors();
        MeteorView* meteor = AMeteor();
        ASSERT_NE(meteor, nullptr);
        // Set by hand so that the split does not depend on which kind of meteor was dealt.
        meteor->_isFissionable = true;
        const Engine::Template halfLook = MeteorView::PlaceholderTemplate({"MeteorHalf", 0.5f}, {}, {});
        meteor->_halfTemplates = {halfLook, halfLook};
        meteor->SetMeteor(health, 1.7f, 0);
        // Read before Die, so that the search for the halves does not need the dead parent.
        const int id = meteor->id;
        meteor->Die();
        std::vector<MeteorView*> halves;
        for (MeteorView* piece : Meteors())
            if (piece->isChildMeteor && piece->id == id) halves.push_back(piece);
        ASSERT_EQ(halves.size(), 2u) << health;
        for (MeteorView* piece : halves) {
            EXPECT_EQ(piece->Health(), half);
            EXPECT_NE(piece->gameObject()->name().find("SPLIT"), std::string::npos);
        }
        runner->Step();
    }
}

// A freezing missile holds the meteor where it was hit for the rest of its life; it still takes
// hits and scores.
TEST_F(BallBlastSceneTest, AFreezingMissileHoldsTheMeteorWhichStillScoresUntilItDies) {
    Build();
    scene.game->IsShieldBoosterActive = true;
    Play();
    MeteorView* meteor = AMeteor();
    meteor->SetMeteor(3, 1.7f, 0);
    Engine::GameObject* shot = Engine::Instantiate(BallBlast::Missile::PlaceholderTemplate());
    // The shot is put out of the way at height 100; the hit comes from the direct call below.
    shot->transform()->SetPosition({0, 100, 0});
    shot->GetComponent<BallBlast::Missile>()->SetFreezeMissile(true);
    meteor->OnTriggerEnter2D(*shot->GetComponent<Engine::Collider2D>());
    EXPECT_TRUE(meteor->isFreezeMeteor());
    // A static body is not moved by gravity or contacts, which is why the height can be compared
    // exactly a second later.
    EXPECT_EQ(meteor->rb->bodyType(), Engine::RigidbodyType2D::Static);
    const Engine::Vector3 at = meteor->transform()->position();
    runner->RunFor(1);
    EXPECT_EQ(meteor->transform()->position().y, at.y);
    EXPECT_EQ(meteor->CurrentLook(), meteor->_iceSprite);
    meteor->OnTriggerEnter2D(Thing("Missile"));
    meteor->OnTriggerEnter2D(Thing("Missile"));
    EXPECT_TRUE(meteor->IsDead());
    // The freezing hit counts like the others: one point for it and one for each of the two plain
    // missiles, matching the 3 health.
    EXPECT_EQ(scene.game->TotalScore(), 3);
}

// Below the field a meteor explodes as if destroyed: it splits and its halves carry on.
TEST_F(BallBlastSceneTest, AMeteorFallingBelowTheFieldExplodesAndSplits) {
    Build();
    scene.game->IsShieldBoosterActive = true;
    Play();
    MeteorView* meteor = AMeteor();
    const Engine::Template halfLook = MeteorView::PlaceholderTemplate({"MeteorHalf", 0.5f}, {}, {});
    meteor->_isFissionable = true;
    meteor->_halfTemplates = {halfLook, halfLook};
    const int id = meteor->id;
    // The reference turns false once the meteor is destroyed, while the raw pointer would dangle
    // after the step.
    const Engine::Ref<MeteorView> fallen(meteor);
    meteor->transform()->SetPosition({0, -31, 0});
    // One physics step: the halves made in it have not yet had one of their own.
    runner->Step(0.021);
    EXPECT_FALSE(fallen) << "it is gone";
    int halves = 0;
    for (MeteorView* piece : Meteors()) halves += piece->id == id && piece->isChildMeteor ? 1 : 0;
    EXPECT_EQ(halves, 2);
    EXPECT_EQ(scene.game->TotalScore(), 0) << "falling out scores nothing";
}

TEST_F(BallBlastSceneTest, EveryFiftyPointsTheRunningScoreGoesUp) {
    Build();
    Play();
    struct Row {
        int add;
        std::vector<float> sent;
    };
    // Each list is everything sent so far. The totals run 49, 50, 99, 100 and 170, and a send
    // carries the total itself: adding 70 to 100 sends a single 170, not 150.
    const Row rows[] = {{49, {}}, {1, {50}}, {49, {50}}, {1, {50, 100}}, {70, {50, 100, 170}}};
    for (const Row& row : rows) {
        scene.game->IncreaseScore(row.add);
        EXPECT_EQ(platform->runningScores, row.sent) << "total " << scene.game->TotalScore();
    }
}

TEST_F(BallBlastSceneTest, AfterGameOverDamageChangesNeitherTheTotalNorTheHud) {
    Build();
    scene.game->IsShieldBoosterActive = true;
    Play();
    MeteorView* meteor = AMeteor();
    meteor->SetMeteor(20, 1.7f, 0);
    Engine::Collider2D& missile = Thing("Missile");
    // One hit before the end gives the 1 that must survive; the two hits after GameOver would make
    // it 3 if they still counted.
    meteor->OnTriggerEnter2D(missile);
    scene.states->GameOver();
    meteor->OnTriggerEnter2D(missile);
    meteor->OnTriggerEnter2D(missile);
    EXPECT_EQ(scene.game->TotalScore(), 1);
    auto* hud = Engine::FindObjectOfType<BallBlast::HudPresenter>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->View()->scoreTxt->text(), "1");
}

// The clock running out and a meteor on the cannon in the same frame end the match once.
TEST_F(BallBlastSceneTest, TwoEndsInOneFrameOpenTheResultsOnceAndTheSendEndsTheMatchOnce) {
    Build();
    Play();
    scene.game->IncreaseScore(7);
    // Three endings arrive before a single frame has run, so the state has to turn away the later
    // ones itself.
    scene.states->GameOver();
    scene.spawner->MeteorKillPlayer();
    scene.states->GameOver();
    runner->RunFor(2);
    EXPECT_EQ(platform->finalScores, std::vector<float>{7});
    int shown = 0;
    for (const auto& [type, line] : runner->logs()) shown += line == "ResultsScreenPresenter: Show" ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(scene.cannon->View()->IsAlive());
    // The final score has already been reported by now. This event is what ends the match on the
    // platform, and its second send must add nothing.
    scene.main->Bus()->Invoke(EventConstants::SEND_END_SCORE);
    scene.main->Bus()->Invoke(EventConstants::SEND_END_SCORE);
    EXPECT_EQ(platform->gameEnds, std::vector<float>{7});
}

TEST_F(BallBlastSceneTest, AShieldIgnoresTheMeteorAndWithoutItTheCannonGoesAndTheMatchEnds) {
    Build();
    Play();
    scene.main->Bus()->Invoke(EventConstants::ACTIVE_BOOSTER, BallBlast::CannonBoosterType::Shield);
    EXPECT_TRUE(scene.game->IsShieldBoosterActive);
    MeteorView* meteor = AMeteor();
    Engine::Collider2D& cannon = Thing("Cannon");
    meteor->OnTriggerEnter2D(cannon);
    EXPECT_EQ(scene.states->CurrentState(), State::Play);
    // The shield's seconds run out.
    ASSERT_TRUE(runner->StepUntil([&] { return !scene.game->IsShieldBoosterActive; }, 60 * 12));
    // A frozen meteor is still deadly: once the shield is gone, its touch removes the cannon and
    // ends the match.
    meteor->FreezeMeteor();
    meteor->OnTriggerEnter2D(cannon);
    EXPECT_EQ(scene.states->CurrentState(), State::GameOver);
    EXPECT_FALSE(scene.cannon->View()->IsAlive());
}

TEST_F(BallBlastSceneTest, TheClockEndsTheMatchAndTheHudCountsDown) {
    BallBlast::SceneOptions options;
    options.config.gamePlayTime = 40;
    Build(options);
    auto* hud = Engine::FindObjectOfType<BallBlast::HudPresenter>();
    EXPECT_EQ(hud->View()->timeTxt->text(), "0:40");
    scene.game->IsShieldBoosterActive = true;
    Play();
    // Slightly over a second, so that exactly one tick of the clock has passed whatever the frame
    // rounding.
    runner->RunFor(1.05);
    EXPECT_EQ(hud->View()->timeTxt->text(), "0:39");
    const Engine::Color first = hud->View()->timeTxt->color();
    ASSERT_TRUE(runner->StepUntil([&] { return hud->View()->timeTxt->text() == "0:30"; }, 60 * 12));
    EXPECT_EQ(hud->View()->timeTxt->color(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_NE(first, hud->View()->timeTxt->color());
    // Five seconds later the text must still be red, so the colour is a lasting change at 0:30 and
    // not a flash.
    runner->RunFor(5);
    EXPECT_EQ(hud->View()->timeTxt->color(), (Engine::Color{1, 0, 0, 1}));
    ASSERT_TRUE(runner->StepUntil([&] { return scene.states->CurrentState() == State::GameOver; }, 60 * 30));
    EXPECT_EQ(platform->finalScores.size(), 1u);
}

}  // namespace
