/*
 * Checks the panel that offers other games: which addresses it agrees to open, which language its
 * texts take, and how its list of addresses is read. Opened pages are collected by Engine::Browser
 * instead of being shown, and that list is shared by all the tests here, so those that open pages
 * clear it before counting and again at the end. The device language comes from environment
 * variables, which LanguageScope swaps for the length of one case. Refusals and unreadable lists
 * are observed through the log that the frame runner keeps.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/BotonesOtrosJuegos.h"
#include "Games/Solitaire/SolitaireKit.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Kits::BotonesOtrosJuegos;

// Sets the device language for one test and puts the old one back.
class LanguageScope {
public:
    // Remembers and removes all four variables before setting LANGUAGE, so that a locale already
    // set on the machine cannot decide the result.
    explicit LanguageScope(const char* language) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            // The pointer from getenv may go stale once the environment changes, so the value is
            // copied before unsetenv. A variable that was not set is kept as nullopt, which is
            // different from one set to an empty text.
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LANGUAGE", language, 1);
    }
    // Variables that were absent are removed again rather than set empty, which also takes away
    // the LANGUAGE set for the test.
    ~LanguageScope() {
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST(BotonesOtrosJuegosTest, OnlyHttpsAddressesWithAHostOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://games.example.com/install/mahjong", true},
        {"HTTPS://games.example.com", true},
        {"https://a.b/path?campaign=x&token=1", true},
        {"http://games.example.com", false},
        {"https://", false},
        {"https:///path-without-host", false},
        {"https://games.example.com/a b", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.example.game", false},
        {"file:///etc/passwd", false},
        {"games.example.com", false},
        {"", false},
    };
    Tests::FrameRunner run;
    auto* panel = Engine::GameObject::Create("Panel")->AddComponent<BotonesOtrosJuegos>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Engine::Browser::Clear();
        EXPECT_EQ(BotonesOtrosJuegos::IsOpenableLink(c.url), c.opens);
        panel->OpenURLLink(c.url);
        EXPECT_EQ(Engine::Browser::opened().size(), c.opens ? 1u : 0u);
        if (!c.opens) {
            EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "not an https page"));
            EXPECT_FALSE(std::string(c.url).size() > 8 && run.Logged(Engine::LogType::Warning, c.url));
        }
    }
    Engine::Browser::Clear();
}

TEST(BotonesOtrosJuegosTest, TheTextsFollowTheDeviceLanguageAndEachButtonOpensItsGame) {
    struct Case {
        const char* language;
        const char* title;
        const char* download;
    };
    for (const Case& c :
         {Case{"es_ES", "Prueba otros juegos", "DESCARGAR"}, Case{"en_GB", "Try our other games", "DOWNLOAD"},
          Case{"fr_FR", "Try our other games", "DOWNLOAD"}}) {
        SCOPED_TRACE(c.language);
        // Made before the runner and the panel, so the texts are chosen under this language, and
        // destroyed after them at the end of each turn.
        LanguageScope language(c.language);
        Tests::FrameRunner run;
        Tests::UiDriver ui{run};
        Engine::Canvas* canvas = ui.CreateCanvas("Canvas", 0, {1920, 1080});
        auto* panel =
            Engine::Instantiate(
                BotonesOtrosJuegos::PlaceholderTemplate(
                    {"https://one.example.com", "http://two.example.com", "https://three.example.com"}),
                canvas->transform())
                ->GetComponent<BotonesOtrosJuegos>();
        // The texts are read only after a frame has passed, which gives the new panel time to
        // start.
        run.Step();
        EXPECT_FALSE(panel->m_loadingBackground->activeSelf());
        EXPECT_EQ(panel->title->text(), c.title);
        for (const auto* label : {&panel->download1, &panel->download2, &panel->download3})
            EXPECT_EQ((*label)->text(), c.download);
        Engine::Browser::Clear();
        for (const char* name : {"Download1", "Download2", "Download3"})
            ui.Click(panel->transform()->Find(name)->gameObject());
        // The second game's address is not https: it stays shut.
        EXPECT_EQ(Engine::Browser::opened(),
                  (std::vector<std::string>{"https://one.example.com", "https://three.example.com"}));
        Engine::Browser::Clear();
    }
}

// The list that comes with the build must hold exactly three addresses, one for each button, and
// each must pass the same check the panel applies on opening.
TEST(BotonesOtrosJuegosTest, TheBuildsAddressesAreReadAndADamagedListGivesNone) {
    const std::vector<std::string> shipped = BotonesOtrosJuegos::LoadLinks(Solitaire::OTHER_GAMES_LINKS);
    ASSERT_EQ(shipped.size(), 3u);
    for (const std::string& url : shipped) EXPECT_TRUE(BotonesOtrosJuegos::IsOpenableLink(url)) << url;
    Tests::FrameRunner run;
    // The JSON breaks off inside the array. The two entries before the break are not kept: the
    // result is empty and an error is logged.
    EXPECT_TRUE(BotonesOtrosJuegos::ParseLinks("{\"links\": [1, 2", "test").empty());
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "cannot be read"));
}

}  // namespace
