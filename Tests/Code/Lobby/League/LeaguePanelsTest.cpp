/*
 * Checks the smaller panels of the league tab one at a time: the lock panel, the ladder of levels
 * and the parts shown while a match is being found. Each test builds a bare object, wires by hand
 * the widgets the component writes to, calls its configuring method and reads the widgets back. No
 * back end answer is needed, because the data is passed in directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Lobby/League/BlockedLeague.h"
#include "Code/Lobby/League/LevelsPanel.h"
#include "Code/Lobby/League/MatchingPanels.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

class LeaguePanelsTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Enter({});
    }

    // Connects each slider and text that the tests need before Init runs. The component belongs to
    // its game object, so the returned pointer is only borrowed.
    BlockedLeague* MakeLock() {
        using namespace WidgetBuild;
        Engine::GameObject* go = Element("Lock", nullptr, {600, 400});
        auto* lock = go->AddComponent<BlockedLeague>();
        Engine::Transform* t = go->transform();
        lock->_levelSlider = Element("LevelSlider", t, {200, 20})->AddComponent<Engine::Slider>();
        lock->_depositSlider = Element("DepositSlider", t, {200, 20})->AddComponent<Engine::Slider>();
        lock->_prizeText = Label("Prize", t, {200, 40});
        lock->_reachLevelText = Label("Reach", t, {200, 40});
        lock->_deposit = Label("Deposit", t, {200, 40});
        lock->_currentLevelText = Label("Level", t, {200, 40});
        lock->_currentDepositText = Label("CurrentDeposit", t, {200, 40});
        return lock;
    }
};

// The same pair of numbers goes to the deposit and the level, so both sliders must follow one
// rule: current divided by minimum, kept between 0 and 1. 5 of 10 gives 0.5, and 25 of 10 would
// give 2.5 but stops at 1. A minimum of 0 or below gives 0 and avoids a division by zero. The
// panel is reused, so each Init must overwrite the previous position.
TEST_F(LeaguePanelsTest, LockPanelSliders) {
    struct Case {
        float current, minimum, slider;
    };
    const std::vector<Case> cases = {{5, 10, 0.5f}, {25, 10, 1}, {5, 0, 0}, {5, -3, 0}, {0, 10, 0}};
    BlockedLeague* lock = MakeLock();
    for (const Case& c : cases) {
        LeagueUnblockConditions data;
        data.blocked = true;
        data.currentDepositAmount = c.current;
        data.minDepositAmountToUnblockLeague = c.minimum;
        data.currentExperienceLevel = c.current;
        data.minExperienceLevelToUnblockLeague = c.minimum;
        lock->Init(&data);
        EXPECT_TRUE(lock->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(lock->_depositSlider->value(), c.slider) << c.current << "/" << c.minimum;
        EXPECT_FLOAT_EQ(lock->_levelSlider->value(), c.slider) << c.current << "/" << c.minimum;
    }
}

TEST_F(LeaguePanelsTest, LockPanelTextsAndHiding) {
    BlockedLeague* lock = MakeLock();
    LeagueUnblockConditions data;
    data.blocked = true;
    data.currentExperienceLevel = 3;
    // A minimum with a fraction shows the number format: 7.5 keeps its decimal, while the whole
    // level 3 is written without one.
    data.minExperienceLevelToUnblockLeague = 7.5f;
    data.currentDepositAmount = 2;
    data.minDepositAmountToUnblockLeague = 10;
    lock->Init(&data);
    EXPECT_EQ(lock->_currentLevelText->text(), "3 / 7.5");
    const std::string reach = lock->_reachLevelText->text();
    // Only the last four characters are compared, because the words before the number come from
    // the localized texts.
    EXPECT_EQ(reach.substr(reach.size() - 4), " 7.5") << reach;
    EXPECT_NE(lock->_deposit->text().find(" > "), std::string::npos);

    data.blocked = false;
    lock->Init(&data);
    EXPECT_FALSE(lock->gameObject()->activeSelf());
    // The panel is switched back on first. Otherwise it would still be hidden from the call
    // before, and the null case would prove nothing.
    lock->gameObject()->SetActive(true);
    lock->Init(nullptr);
    EXPECT_FALSE(lock->gameObject()->activeSelf());
    EXPECT_EQ(BlockedLeague::LevelText(12), "12");
}

// The four levels sit at fixed positions on the slider, and their names are matched exactly,
// including case: "Gold" gives 0.66 but "gold" gives 0. Unknown and empty names fall back to the
// bottom, the same place as Bronze.
TEST_F(LeaguePanelsTest, LadderSliderByLevelName) {
    Engine::GameObject* go = WidgetBuild::Element("Ladder", nullptr, {100, 400});
    auto* panel = go->AddComponent<LevelsPanel>();
    panel->_levelSlider =
        WidgetBuild::Element("Slider", go->transform(), {20, 400})->AddComponent<Engine::Slider>();
    struct Case {
        const char* level;
        float value;
    };
    for (const Case& c : std::vector<Case>{
             {"Bronze", 0}, {"Silver", 0.33f}, {"Gold", 0.66f}, {"zUvGamer", 1}, {"gold", 0}, {"", 0}}) {
        // 0.5 is none of the expected values, so a call that left the slider untouched would fail,
        // even for the names that end at 0.
        panel->_levelSlider->SetValue(0.5f);
        panel->ConfigurateLevelSlider(c.level);
        EXPECT_FLOAT_EQ(panel->_levelSlider->value(), c.value) << c.level;
    }
}

TEST_F(LeaguePanelsTest, LadderRungNamesAndCurrentLevel) {
    using namespace WidgetBuild;
    Engine::GameObject* go = Element("Rung", nullptr, {400, 60});
    auto* rung = go->AddComponent<LevelSubPanel>();
    rung->_levelText = Label("Level", go->transform(), {100, 40});
    rung->_multiplierText = Label("Multiplier", go->transform(), {100, 40});
    rung->_scoreText = Label("Score", go->transform(), {100, 40});
    rung->_levelIcon = Picture("Icon", go->transform(), {40, 40});
    rung->_selectedLevelIcon = Picture("Selected", go->transform(), {40, 40});

    // This rung is not the player's level, so the plain icon shows and the selected one is hidden.
    // The multiplier is written in capitals, "x2.5" becoming "X2.5", but the name zUvGamer keeps
    // its own spelling.
    LevelItem gamer{"zUvGamer", "zUvGamer", "x2.5", "", 5000};
    rung->ConfigurateLevelPanel(gamer, "Gold");
    EXPECT_NE(rung->_levelText->text().find("zUvGamer"), std::string::npos) << rung->_levelText->text();
    EXPECT_NE(rung->_multiplierText->text().find("X2.5"), std::string::npos);
    EXPECT_FALSE(rung->_selectedLevelIcon->gameObject()->activeSelf());
    EXPECT_TRUE(rung->_levelIcon->gameObject()->activeSelf());

    // The same rung is filled again, now as the current level. Both icons have to swap, so each
    // call must set both and not only switch one on. An ordinary name such as "Gold" is shown in
    // capitals.
    LevelItem gold{"Gold", "Gold", "x2", "", 1000};
    rung->ConfigurateLevelPanel(gold, "Gold");
    EXPECT_NE(rung->_levelText->text().find("GOLD"), std::string::npos) << rung->_levelText->text();
    EXPECT_TRUE(rung->_selectedLevelIcon->gameObject()->activeSelf());
    EXPECT_FALSE(rung->_levelIcon->gameObject()->activeSelf());
}

TEST_F(LeaguePanelsTest, MatchingPanelParts) {
    using namespace WidgetBuild;
    Engine::GameObject* go = Element("Info", nullptr, {400, 200});
    auto* info = go->AddComponent<InfoPanelMatch>();
    info->_backgroundPanel = Picture("Bg", go->transform(), {400, 200});
    info->_timerBackground = Picture("Band", go->transform(), {400, 40});
    PlayColor color;
    // The two sprites have different names, so putting the background picture in the timer band,
    // or the reverse, would be noticed.
    color.BgMatching = Engine::Sprite::Create("bgBlue", {4, 4});
    color.LongBandMatching = Engine::Sprite::Create("bandBlue", {4, 4});
    info->ConfiguratePanelItems(color);
    EXPECT_EQ(info->_backgroundPanel->sprite()->name, "bgBlue");
    EXPECT_EQ(info->_timerBackground->sprite()->name, "bandBlue");

    Engine::GameObject* box = Element("Opponent", nullptr, {100, 100});
    auto* item = box->AddComponent<PlayerMatchLiveItem>();
    item->_playerName = Label("Name", box->transform(), {100, 30});
    item->_flagImage = Picture("Flag", box->transform(), {30, 20});
    // The name and the flag are set in one call and read back through the item's accessors.
    item->SetPlayerLiveInfo("Rival", Engine::Sprite::Create("es", {4, 4}));
    EXPECT_EQ(item->PlayerName()->text(), "Rival");
    EXPECT_EQ(item->FlagImage()->sprite()->name, "es");
}

}  // namespace
