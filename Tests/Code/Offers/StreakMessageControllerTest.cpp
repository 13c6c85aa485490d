/*
 * Shows streak messages on one shared image and checks which entry is picked and how it moves.
 * ShowStreakMessage chooses an entry, puts the image at its start with zero scale, flies it in and
 * schedules a hide that flies it out. A new message takes over from one still on the way.
 */
#include "Code/Offers/StreakMessageController.h"

#include <gtest/gtest.h>

#include "Code/UI/Utilities/LookSetups.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;

namespace {

class StreakMessageControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.LoadScene("Streaks", [this](Engine::Scene&) {
            Engine::GameObject* root = Engine::GameObject::CreateUI("StreakMessages", nullptr);
            controller = root->AddComponent<StreakMessageController>();
            Engine::GameObject* message = Engine::GameObject::CreateUI("Message", root->transform());
            sprite = message->AddComponent<Engine::Image>();
            controller->_2DSprite = sprite;
            // The entries go in by rising minimum. That order matters, since the last one also
            // stands for all higher streaks.
            for (int minimum : {3, 5, 10})
                controller->_streakMessages.push_back(
                    {minimum, LookSetups::NamedSprite("streak_" + std::to_string(minimum), {400, 100})});
        });
    }
    Engine::Vector3 Position() const { return sprite->transform()->localPosition(); }
    float Scale() const { return sprite->transform()->localScale().x; }

    Tests::FrameRunner run;
    StreakMessageController* controller = nullptr;
    Engine::Image* sprite = nullptr;
};

TEST_F(StreakMessageControllerTest, EachStreakShowsItsEntryAndTheLastCoversEveryStreakAbove) {
    struct Case {
        int streak;
        int shown;
    };
    // Lower entries need an exact match, so 4 and 7 show nothing, while 12 falls to the last
    // entry. The misses come after hits, so they also prove that the earlier index is cleared.
    for (const Case& c :
         {Case{3, 0}, Case{5, 1}, Case{10, 2}, Case{12, 2}, Case{2, -1}, Case{4, -1}, Case{7, -1}}) {
        SCOPED_TRACE(c.streak);
        controller->ShowStreakMessage(c.streak);
        EXPECT_EQ(controller->ShownIndex(), c.shown);
        if (c.shown >= 0) {
            EXPECT_EQ(*sprite->sprite(), controller->_streakMessages[c.shown].StreakSprite);
        }
    }
}

TEST_F(StreakMessageControllerTest, TheMessageFliesInStaysAndFliesOut) {
    controller->ShowStreakMessage(5);
    EXPECT_EQ(Position(), StreakMessageController::START);
    EXPECT_FLOAT_EQ(Scale(), 0);
    run.RunFor(1.1);
    EXPECT_EQ(Position(), StreakMessageController::SHOWN);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_TRUE(controller->HidePending());
    // The message still stands 2.4 seconds after the call and has gone by 3.7, so the flight out
    // falls between the two.
    run.RunFor(1.3);
    EXPECT_EQ(Position(), StreakMessageController::SHOWN);
    run.RunFor(1.3);
    EXPECT_FALSE(controller->HidePending());
    EXPECT_EQ(Position(), StreakMessageController::END);
    EXPECT_FLOAT_EQ(Scale(), 0);
}

TEST_F(StreakMessageControllerTest, ASecondStreakCutsTheFirstShortAndStartsFromTheRight) {
    controller->ShowStreakMessage(3);
    // Half a second is in the middle of the first flight, so the restart must stop a movement
    // under way.
    run.RunFor(0.5);
    controller->ShowStreakMessage(5);
    EXPECT_EQ(controller->ShownIndex(), 1);
    EXPECT_EQ(Position(), StreakMessageController::START);
    run.RunFor(1.1);
    EXPECT_EQ(Position(), StreakMessageController::SHOWN);
    // The first message's hide was dropped: the second stays its full time.
    run.RunFor(1.2);
    // This is 2.3 seconds after the second call but 2.8 after the first.
    EXPECT_EQ(Position(), StreakMessageController::SHOWN);
}

TEST_F(StreakMessageControllerTest, WithoutEntriesNothingShows) {
    // With no entries there is no last one to fall back on, so even a high streak shows nothing
    // and schedules no hide.
    controller->_streakMessages.clear();
    controller->ShowStreakMessage(10);
    EXPECT_EQ(controller->ShownIndex(), -1);
    EXPECT_FALSE(controller->HidePending());
}

}  // namespace
