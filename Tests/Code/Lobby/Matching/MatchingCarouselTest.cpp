// The avatar strip of the matching view: where the opponent's picture goes for each moment of the
// spin, and the stop on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Code/Lobby/Matching/MatchingCarousel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Motion/AnimationClip.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Image.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;

namespace {

// Builds a strip of four picture slots and a one-second looping "Spin" clip whose events call
// StopAt for slot 1 at 0.25, slot 2 at 0.6 and slot 3 at 0.9. Slot 0 has no event. The order in
// images is the slot number, so SlotName can index it directly.
class MatchingCarouselTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.LoadScene("Carousel", [](Engine::Scene&) {});
        Engine::GameObject* strip = Engine::GameObject::CreateUI("Strip");
        carousel = strip->AddComponent<MatchingCarousel>();
        for (int i = 0; i < 4; ++i) {
            auto* slot = Engine::GameObject::CreateUI("Slot" + std::to_string(i), strip->transform())
                             ->AddComponent<Engine::Image>();
            slot->SetSprite(Engine::Sprite::Create("random" + std::to_string(i), {8, 8}));
            carousel->images.emplace_back(slot);
        }
        auto clip = std::make_shared<Engine::AnimationClip>("Spin", 1.0f, true);
        const float stops[] = {0.25f, 0.6f, 0.9f};
        for (int slot = 1; slot <= 3; ++slot) {
            Engine::AnimationEvent stop;
            stop.time = stops[slot - 1];
            stop.functionName = MatchingCarousel::STOP_AT_EVENT;
            stop.intParameter = slot;
            clip->AddEvent(stop);
        }
        auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
        controller->AddLayer("Base Layer").AddState("Spin", clip);
        animator = strip->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        carousel->animator = animator;
        run.Step();
    }

    std::string SlotName(int slot) const {
        const Engine::Sprite* sprite = carousel->images[static_cast<std::size_t>(slot)]->sprite();
        return sprite ? sprite->name : std::string();
    }

    Tests::FrameRunner run;
    MatchingCarousel* carousel = nullptr;
    Engine::Animator* animator = nullptr;
};

}  // namespace

TEST_F(MatchingCarouselTest, TheOpponentGoesIntoTheSlotThatComesIntoViewNextAndTheStripStopsThere) {
    // Each case gives a clip time, the expected stop and the slots that must hold the opponent. At
    // 0.5 slot 2 is next, with its event at 0.6; at 0.75 it is slot 3, at 0.9; from 0.76 on it is
    // slot 1, reached at 0.25 of the next round. Whole rounds do not count, so 1.3 acts like 0.3.
    // Slot 3 shares its picture with slot 0.
    struct Case {
        float time;
        int stopPoint;
        std::vector<int> slots;
    } cases[] = {{0.9f, 1, {1}}, {0.76f, 1, {1}}, {0.75f, 3, {3, 0}}, {0.6f, 3, {3, 0}},
                 {0.5f, 2, {2}}, {0.2f, 2, {2}},  {1.3f, 2, {2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // The previous case left a stop chosen and the animator disabled, so both are undone
        // before the clip is placed anew.
        carousel->stopPoint = -1;
        animator->SetEnabled(true);
        animator->Play("Spin", 0, c.time);
        // Advancing by zero applies the new position without moving time on, before SetFinalPlayer
        // picks a slot from it.
        animator->Advance(0);
        carousel->SetFinalPlayer(Engine::Sprite::Create("opponent", {8, 8}));
        EXPECT_EQ(carousel->stopPoint, c.stopPoint);
        for (int slot : c.slots) EXPECT_EQ(SlotName(slot), "opponent") << "slot " << slot;
        EXPECT_FALSE(carousel->Stopped());
        // The clip runs on to the stop's event and freezes there.
        ASSERT_TRUE(run.StepUntil([&] { return carousel->Stopped(); }, 120));
        // Takes the opponent's picture out again, so that a slot filled in one case cannot satisfy
        // the next.
        for (int i = 0; i < 4; ++i)
            carousel->images[static_cast<std::size_t>(i)]->SetSprite(
                Engine::Sprite::Create("random" + std::to_string(i), {8, 8}));
    }
}

TEST_F(MatchingCarouselTest, OnlyAStripStillSpinningDrawsNewAvatarsAndAnotherSlotsEventDoesNotStopIt) {
    carousel->images[0]->SetSprite(Engine::Sprite::Create("random0", {8, 8}));
    // A chosen stop blocks RefreshImages, so slot 0 must keep "random0" below.
    carousel->stopPoint = 2;
    carousel->RefreshImages();
    EXPECT_EQ(SlotName(0), "random0");
    // StopAt is called by hand in place of the clip's event: slot 1 is not the chosen stop and the
    // strip spins on, slot 2 is and it freezes.
    carousel->StopAt(1);
    EXPECT_TRUE(animator->enabled());
    carousel->StopAt(2);
    EXPECT_FALSE(animator->enabled());
    carousel->stopPoint = -1;
    carousel->RefreshImages();
    // Slot 0 takes the picture of the last slot.
    EXPECT_EQ(SlotName(0), "random3");
}
