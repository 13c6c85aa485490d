/*
 * Checks two pieces that lead to the platform: the buttons that open it, and the panel whose four
 * labels must match. Components are attached first and the runner then steps once, since their
 * set-up happens in that frame.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/PlatformButtons.h"
#include "Tests/Games/Bowling/BowlingFixture.h"

namespace {

class BowlingPlatformButtonsTest : public Tests::BowlingTest {};

TEST_F(BowlingPlatformButtonsTest, TheStandAloneButtonsOpenThePlatformWhenThereIsOne) {
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present ? "with the platform" : "by itself");
        SetUp();
        platform->present = present;
        Engine::GameObject* object = Engine::GameObject::Create("PlayZuv");
        auto* button = object->AddComponent<Engine::Button>();
        int earlier = 0;
        // Added before PlayZuv, whose first frame takes the button over, so this listener must no
        // longer be called.
        button->onClick.Add([&] { ++earlier; });
        object->AddComponent<Bowling::PlayZuv>();
        runner.Step();
        button->onClick.Invoke();
        EXPECT_EQ(earlier, 0) << "its listeners gave way";
        Engine::GameObject::Create("Title")->AddComponent<Bowling::EnterZuvScript>()->EnterZuv();
        // One opening comes from the button and one from EnterZuv, so two with a platform and none
        // without.
        EXPECT_EQ(platform->zuvShown, present ? 2 : 0);
    }
}

TEST_F(BowlingPlatformButtonsTest, TheOtherGamesPanelLabelsAllFourButtons) {
    Engine::GameObject* panelObject =
        Engine::Instantiate(Bowling::BotonesOtrosJuegos::PlaceholderTemplate({"https://a.example.com"}));
    auto* panel = panelObject->GetComponent<Bowling::BotonesOtrosJuegos>();
    panel->download4 =
        Engine::GameObject::CreateUI("Download4", panelObject->transform())->AddComponent<Engine::Text>();
    runner.Step();
    // Without this check two empty labels would pass as equal.
    ASSERT_FALSE(panel->download1->text().empty());
    EXPECT_EQ(panel->download4->text(), panel->download1->text());
}

}  // namespace
