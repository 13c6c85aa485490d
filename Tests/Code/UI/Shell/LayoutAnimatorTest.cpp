/*
 * Checks the lobby layer that flies bursts of items across the screen, blocks touches meanwhile
 * and reports progress through callbacks and a global play event. Bursts queue up: each spawns its
 * items, ticks once per item and then calls its end action before the next one starts. While they
 * run, popups opened by the manager are held back. Text items share the same layer but stay
 * outside this queue. Tests step simulated time and compare callbacks, announcements, spawned
 * items and the touch block.
 */
#include "Code/UI/Shell/LayoutAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/EventsManager.h"
#include "Code/UI/Animations/AnimItemTweening.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

// Builds a burst with a single leg, so an item's whole flight lasts the given time. Burst(3, 0.1f,
// 0.2f) starts items at about 0, 0.1 and 0.2 seconds, and the last one lands at about 0.4.
std::shared_ptr<MultipleAnimation> Burst(int items, float delay, float flight) {
    auto anim = std::make_shared<MultipleAnimation>();
    anim->NumberItems = items;
    anim->DelayBetweenItems = delay;
    MultipleAnimationData leg;
    leg.Time = flight;
    leg.ResizeSettings.From = 1;
    anim->Anims.push_back(leg);
    return anim;
}

class LayoutAnimatorTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Tests::LobbyScreens screens;
        // The alert is included because the abort test needs a popup that can be held back.
        screens.popups = {PopupTypes::ALERT};
        Enter(screens);
        animator = ui->layoutManager()->GetAnimator();
        ASSERT_NE(animator, nullptr);
        // Records true for each burst announced and false for each end, in order. The event is
        // static, so TearDown removes the handler, which captures this.
        plays = EventsManager::OnLayoutAnimationPlay.Add([this](bool on) { announced.push_back(on); });
    }
    void TearDown() override {
        EventsManager::OnLayoutAnimationPlay.Remove(plays);
        LobbyTestBase::TearDown();
    }

    // Looks at the layer's real children instead of the animator's own list, so text items and
    // leftovers of an aborted burst are counted too.
    int ItemsUnderAnimator() const {
        int count = 0;
        Engine::Transform* layer = animator->transform();
        for (int i = 0; i < layer->childCount(); ++i)
            if (layer->GetChild(i)->GetComponent<AnimItemTweening>()) ++count;
        return count;
    }

    LayoutAnimator* animator = nullptr;
    std::vector<bool> announced;
    Engine::Event<bool>::Id plays = 0;
};

TEST_F(LayoutAnimatorTest, ABurstSpawnsItsItemsBehindEachOtherTicksForEachAndEndsWithTheTouchesFree) {
    int ticks = 0;
    int ends = 0;
    animator->MakeAnimation(
        Burst(3, 0.1f, 0.2f), [&] { ++ticks; }, [&] { ++ends; });
    // The announcement and the touch block come within the call itself, before any frame has run.
    EXPECT_EQ(announced, std::vector<bool>{true});
    EXPECT_TRUE(animator->IsRunningAnimation());
    EXPECT_TRUE(animator->IsRaycastBlocking());
    // By 0.25 seconds the third item, due at about 0.2, has been spawned while the burst is still
    // running.
    run.RunFor(0.25);
    ASSERT_EQ(animator->SpawnedItems().size(), 3u);
    // Each new item is drawn behind the ones before it.
    EXPECT_EQ(animator->transform()->GetChild(0), animator->SpawnedItems()[2]->transform());
    ASSERT_TRUE(run.StepUntil([&] { return ends == 1; }));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(animator->IsRaycastBlocking());
    EXPECT_FALSE(animator->IsRunningAnimation());
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
    EXPECT_TRUE(LayoutAnimator::CheckAnimItemsAreFinished(animator->SpawnedItems()));
}

TEST_F(LayoutAnimatorTest, ABurstOfNoItemsEndsOnTheNextFrame) {
    int ends = 0;
    animator->MakeAnimation(Burst(0, 0.1f, 0.2f), {}, [&] { ++ends; });
    // Even with nothing to fly, the end action is not called from inside MakeAnimation, so callers
    // can finish their setup first.
    EXPECT_EQ(ends, 0);
    run.Step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
    EXPECT_FALSE(animator->IsRaycastBlocking());
}

TEST_F(LayoutAnimatorTest, TwoBurstsStartedTogetherFlyOneAfterTheOtherEachBlockingTouches) {
    std::vector<std::string> order;
    int endFrame = -1;
    animator->MakeAnimation(
        Burst(2, 0.05f, 0.2f), [&] { order.push_back("tick 1"); },
        [&] {
            order.push_back("end 1");
            endFrame = Engine::Time::frameCount();
            // Touches must stay blocked during the first end action because the second burst is
            // still waiting.
            EXPECT_TRUE(animator->IsRaycastBlocking());
        });
    animator->MakeAnimation(
        Burst(2, 0.05f, 0.2f), [&] { order.push_back("tick 2"); }, [&] { order.push_back("end 2"); });
    // Both bursts are announced when requested, not when each begins to fly.
    EXPECT_EQ(announced, (std::vector<bool>{true, true}));
    int secondSpawnFrame = -1;
    bool blockedThroughout = true;
    ASSERT_TRUE(run.StepUntil([&] {
        // Sampled on each check until the sixth callback. The last one is left out because the end
        // of the final burst frees the touches.
        if (order.size() < 6 && !animator->IsRaycastBlocking()) blockedThroughout = false;
        // Takes the first check after "end 1" at which the list holds items. The comparison below
        // permits the same frame but nothing earlier.
        if (endFrame >= 0 && secondSpawnFrame < 0 && !animator->SpawnedItems().empty())
            secondSpawnFrame = Engine::Time::frameCount();
        return order.size() == 6;
    }));
    EXPECT_EQ(order, (std::vector<std::string>{"tick 1", "tick 1", "end 1", "tick 2", "tick 2", "end 2"}));
    EXPECT_TRUE(blockedThroughout);
    EXPECT_GE(secondSpawnFrame, endFrame);
    EXPECT_FALSE(animator->IsRaycastBlocking());
    EXPECT_EQ(announced, (std::vector<bool>{true, true, false, false}));
}

TEST_F(LayoutAnimatorTest, AnAbortedBurstFreesTheTouchesAndReleasesTheHeldPopups) {
    int ends = 0;
    animator->MakeAnimation(Burst(5, 0.1f, 1.0f), {}, [&] { ++ends; });
    animator->MakeAnimation(Burst(2, 0.1f, 1.0f), {}, [&] { ++ends; });
    // At 0.25 seconds the first burst is in flight and the second is still queued, so the stop has
    // to deal with both.
    run.RunFor(0.25);
    PopsManager* pops = ui->popsManager();
    pops->ShowAlertPopupLocalized("Title", "Text", "OK", true);
    PopUp* alert = pops->Current();
    ASSERT_NE(alert, nullptr);
    // Held while the coins fly.
    EXPECT_FALSE(alert->gameObject()->activeInHierarchy());

    animator->StopAllAnimations();
    EXPECT_FALSE(animator->IsRaycastBlocking());
    EXPECT_FALSE(animator->IsRunningAnimation());
    // One stop gives one false for the two bursts, unlike normal endings, which announce one each.
    EXPECT_EQ(announced, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(alert->gameObject()->activeInHierarchy());
    // The first burst would have needed about 1.4 seconds, four delays of 0.1 plus a flight of
    // 1.0, so two more seconds would reveal its end action if it had survived.
    run.RunFor(2);
    EXPECT_EQ(ItemsUnderAnimator(), 0);
    EXPECT_EQ(ends, 0);
    // Nothing of the aborted bursts comes back later.
    EXPECT_EQ(announced.size(), 3u);
    EXPECT_FALSE(animator->IsRaycastBlocking());
}

TEST_F(LayoutAnimatorTest, StoppingWithoutABurstAnnouncesNothing) {
    animator->StopAllAnimations();
    EXPECT_TRUE(announced.empty());
}

TEST_F(LayoutAnimatorTest, ATextItemFloatsOnTopAndTheBurstDoesNotWaitForIt) {
    int ends = 0;
    animator->MakeAnimation(Burst(1, 0.0f, 0.1f), {}, [&] { ++ends; });
    // The text flies for 2 seconds and the burst for 0.1, so the burst's end arrives while the
    // text is still there.
    animator->MakeTextAnimation(Burst(1, 0, 2.0f), 25, "GG");
    // The last child is drawn on top, the opposite end from where burst items are inserted.
    Engine::Transform* last = animator->transform()->GetChild(animator->transform()->childCount() - 1);
    ASSERT_NE(last->GetComponent<AnimItemTweening>(), nullptr);
    EXPECT_TRUE(last->GetComponent<AnimItemTweening>()->IsText());
    ASSERT_TRUE(run.StepUntil([&] { return ends == 1; }, 60));
    // The one remaining item is the text; the burst's own item has already left the layer.
    EXPECT_EQ(ItemsUnderAnimator(), 1);
}

TEST_F(LayoutAnimatorTest, TheSkipButtonRunsTheActionsAddedUntilRemoved) {
    int skips = 0;
    auto id = animator->AddSkipAnimationAction([&] { ++skips; });
    animator->_skipAnimationButton->onClick.Invoke();
    // The id returned on adding is what identifies the action here; the second press then leaves
    // the count at 1.
    animator->RemoveSkipAnimationAction(id);
    animator->_skipAnimationButton->onClick.Invoke();
    EXPECT_EQ(skips, 1);
}

}  // namespace
