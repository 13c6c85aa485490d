// The home screen's panel of the maker's other games: its words in the device's language, each
// button opening its store address and, with a platform, telling the analytics which game.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Text.h"
#include "Games/Pool/PoolHome.h"
#include "Tests/Games/Pool/PoolSceneFixture.h"
#include "Tests/Support/EnvVar.h"

namespace Tests {
namespace {

using Engine::Testing::EnvVar;

// The device language for one test: the first variable the engine reads, the others cleared.
struct DeviceLanguage {
    explicit DeviceLanguage(const char* code) : language("LANGUAGE", code) {}
    EnvVar lcAll{"LC_ALL", std::nullopt}, lcMessages{"LC_MESSAGES", std::nullopt}, lang{"LANG", std::nullopt};
    EnvVar language;
};

std::vector<std::string> PoolLinks() {
    return Pool::BotonesOtrosJuegos::LoadLinks(Pool::OTHER_GAMES_LINKS);
}

TEST_F(PoolSceneTest, TheOtherGamesPanelSpeaksTheDevicesLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* download;
    };
    for (const Case& c :
         {Case{"es_ES", "Prueba otros juegos", "DESCARGAR"}, Case{"en_US", "Try our other games", "DOWNLOAD"},
          Case{"fr_FR", "Try our other games", "DOWNLOAD"}}) {
        SCOPED_TRACE(c.language);
        DeviceLanguage language(c.language);
        driver.reset();
        runner.reset();
        Open({true});
        const Pool::BotonesOtrosJuegos& panel = *scene.otherGames;
        EXPECT_TRUE(panel.gameObject()->activeInHierarchy());
        EXPECT_EQ(panel.title->text(), c.title);
        for (const auto* label : {&panel.download1, &panel.download2, &panel.download3, &panel.download4}) {
            ASSERT_TRUE(*label);
            EXPECT_EQ((*label)->text(), c.download);
        }
    }
}

TEST_F(PoolSceneTest, EachOtherGameButtonOpensItsStoreAddressAndWithAPlatformTellsTheAnalytics) {
    const std::vector<std::string> links = PoolLinks();
    ASSERT_EQ(links.size(), 4u);
    for (const std::string& url : links) EXPECT_TRUE(Pool::BotonesOtrosJuegos::IsOpenableLink(url)) << url;
    for (bool present : {true, false}) {
        SCOPED_TRACE(present ? "with a platform" : "by itself");
        platform = std::make_shared<RecordingPlatform>();
        platform->present = present;
        Kits::MatchPlatform::SetPlatformForTests(platform);
        driver.reset();
        runner.reset();
        Open({true});
        Engine::Browser::Clear();
        std::vector<std::string> names;
        for (int i = 1; i <= 4; ++i) {
            Engine::Transform* button = scene.otherGames->transform()->Find("Download" + std::to_string(i));
            ASSERT_NE(button, nullptr);
            names.push_back(button->gameObject()->GetComponent<Pool::OtherGamesAnalyticsButton>()->gameName);
            driver->Click(button->gameObject());
        }
        EXPECT_EQ(Engine::Browser::opened(), links);
        std::vector<std::pair<std::string, Kits::EventProperties>> expected;
        if (present)
            for (const std::string& name : names) expected.push_back({"WelcomeScreen", {{name, "Pressed"}}});
        EXPECT_EQ(platform->engagementOnlyEvents, expected);
        // The home screen stays: these buttons lead away from the game, not into it.
        EXPECT_FALSE(scene.home->isOpening);
        Engine::Browser::Clear();
    }
}

}  // namespace
}  // namespace Tests
