// The twenty-one game's title screen as the game runs by itself: play and the other-games buttons.
#include <gtest/gtest.h>

#include "Engine/Native/Browser.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/StandaloneStart.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Sumtor/SumtorSceneTable.h"

namespace {

using Tests::SumtorSceneTable;
using Events = std::vector<std::pair<std::string, Kits::EventProperties>>;

TEST(SumtorTitleTest, PlayAndEachOtherGameTellTheEngagementServiceAndTheTitleFadesAway) {
    for (bool present : {true, false}) {
        SCOPED_TRACE(present ? "with the platform" : "by itself");
        // Each pass starts from empty preferences, so nothing the first one stored reaches the
        // second.
        Engine::Preferences::DeleteAll();
        SumtorSceneTable scene({}, {.titleScreen = true});
        // Set after the scene is built, yet the pass without the platform expects no events: the
        // buttons must take the platform's presence as it is when they are clicked.
        scene.platform->present = present;
        Engine::Browser::Clear();
        ASSERT_NE(scene.table.home, nullptr);
        Engine::GameObject* home = scene.table.home;
        scene.ui.Click(scene.Named("Download2"));
        EXPECT_EQ(Engine::Browser::opened(),
                  std::vector<std::string>{"https://games.example.com/install/bubble-shooter"});
        EXPECT_EQ(scene.Named("Download2")->transform()->Find("Label")->GetComponent<Engine::Text>()->text(),
                  "DOWNLOAD");
        scene.ui.Click(scene.Named("Play"));
        // The events are compared in click order, the other game first and then play. The link
        // opens in both passes; only the events depend on the platform.
        const Events expected =
            present ? Events{{"WelcomeScreen", {{"BubbleShooter", "Pressed"}}}, {"WelcomeScreen", {{"PlayNow", "Pressed"}}}}
                    : Events{};
        EXPECT_EQ(scene.platform->engagementOnlyEvents, expected);
        // None of them is a match's event for the server.
        EXPECT_TRUE(scene.platform->events.empty());
        // A raw pointer could not tell that its object is gone. This reference turns false once
        // the title is destroyed, so it is taken before the fade runs.
        Engine::Ref<Engine::GameObject> title = home;
        scene.run.RunFor(Kits::HomeController::FADEOUT_ANIMATION_TIME + 0.2);
        EXPECT_FALSE(title);
        Engine::Browser::Clear();
    }
}

}  // namespace
