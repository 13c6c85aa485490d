// The rules panel, the prize table's rows and the lock label of a match card.
#include <gtest/gtest.h>

#include <string>

#include "Code/Lobby/Play/EventRulesPanel.h"
#include "Code/Lobby/Play/PrizeInfoPanel.h"
#include "Code/Lobby/Play/UnlockItem.h"
#include "Code/UI/Widgets/SpecialPrizeItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Tests::UiDriver;

namespace {

// Apart from the unlock label, which is put together by hand, the panels come from their classes'
// placeholder templates and hang under one canvas. No test body steps a frame: texts and active
// flags are read straight after each call, so the panels have to change them at once.
class PlayPanelsTest : public Tests::LobbyTestBase {
protected:
    // The base set-up comes first because it provides the manager whose localization is used here.
    // With keys standing as their own texts a label reads "#PLAY" rather than a translation, so a
    // test can tell which key the panel asked for.
    void SetUp() override {
        LobbyTestBase::SetUp();
        canvas = driver.CreateCanvas("Panels", 1);
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(),
                              {"#TOURNAMENT_RULES_TEXT", "#RULES_AND_REWARDS_HOW_TO", "#PLAY"});
    }
    template <class T>
    T* Made(const Engine::Template& made) {
        return Engine::Instantiate(made, canvas->transform())->template GetComponent<T>();
    }
    // A null component counts as not shown, so a false result alone doesn't prove that the part
    // exists; the prize row test checks its pointers first for that reason. Just the object's own
    // flag is read, so a part inside a hidden parent can still count as shown.
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeSelf(); }

    UiDriver driver{run};
    Engine::Canvas* canvas = nullptr;
};

TEST_F(PlayPanelsTest, RulesLinksBecomeBlueLinkTagsAndPlainRulesStayAsTheyAre) {
    // Each anchor is rewritten by itself into a link tag inside a blue colour tag. The first case
    // has two anchors, so a match that ran on to the last closing tag would merge them and fail.
    struct Case {
        const char* rules;
        const char* shown;
    } cases[] = {
        {"See <a href=\"https://a\">terms</a> and <a href=\"https://b\">prizes</a>.",
         "See <color=\"blue\"><link=\"https://a\">terms</link></color> and "
         "<color=\"blue\"><link=\"https://b\">prizes</link></color>."},
        {"Play three games; the best score wins.", "Play three games; the best score wins."},
        {"", ""},
    };
    // One panel serves all the cases, so each Show has to replace the text of the one before, down
    // to the empty rules of the last case.
    auto* panel = Made<EventRulesPanel>(EventRulesPanel::PlaceholderTemplate());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        EXPECT_EQ(EventRulesPanel::RulesWithLinks(c.rules), c.shown);
        panel->Show(c.rules, {});
        EXPECT_EQ(panel->_rulesText->text(), c.shown);
        EXPECT_TRUE(panel->gameObject()->activeSelf());
    }
}

TEST_F(PlayPanelsTest, TheRulesPanelPlaysOnceAndItsCloseButtonLetsGoOfBothButtons) {
    auto* panel = Made<EventRulesPanel>(EventRulesPanel::PlaceholderTemplate());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    int plays = 0;
    panel->Show("rules", [&] { ++plays; });
    // The second Show must not add a second play handler: after both calls one click takes plays
    // from 0 to 1, not to 2.
    panel->Show("rules", [&] { ++plays; });
    EXPECT_EQ(panel->_tittleText->text(), "#TOURNAMENT_RULES_TEXT");
    EXPECT_EQ(panel->_subTittleText->text(), "#RULES_AND_REWARDS_HOW_TO");
    EXPECT_EQ(panel->_playText->text(), "#PLAY");
    panel->_playButton->onClick.Invoke();
    EXPECT_EQ(plays, 1);
    panel->ShowPlayButton(false);
    EXPECT_FALSE(Shown(panel->_playButton.Get()));
    panel->ShowPlayButton(true);
    EXPECT_TRUE(Shown(panel->_playButton.Get()));

    panel->_closeButton->onClick.Invoke();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->_closeButton->onClick.Count(), 0u);
    EXPECT_EQ(panel->_playButton->onClick.Count(), 0u);
    // Init wires them again.
    panel->Init();
    // The play action given to the last Show outlives the close: Init, with no new Show, is enough
    // for this click to take plays from 1 to 2.
    panel->_playButton->onClick.Invoke();
    EXPECT_EQ(plays, 2);
}

TEST_F(PlayPanelsTest, APrizeRowShowsItsAmountsTogetherAndItsPictureApart) {
    auto* row = Made<PrizeInfoPanel>(PrizeInfoPanel::PlaceholderTemplate());
    ASSERT_NE(row->SpecialPrize(), nullptr);
    ASSERT_NE(row->PositionIcon(), nullptr);
    const Engine::Text* amounts[] = {row->_firstPrizeText.Get(), row->_separatorCupText.Get(),
                                     row->_cupPrizeText.Get(), row->_separatorSecondText.Get(),
                                     row->_secondPrizeText.Get()};
    // The picture is switched on beforehand, so it would vanish in the next checks if
    // EnableAllElements touched it along with the amounts.
    row->SetEnableSpecialPrize(true);
    row->EnableAllElements(false);
    for (const Engine::Text* text : amounts) {
        EXPECT_FALSE(Shown(text));
    }
    EXPECT_TRUE(Shown(row->SpecialPrize()));
    row->EnableAllElements(true);
    for (const Engine::Text* text : amounts) {
        EXPECT_TRUE(Shown(text));
    }
    EXPECT_TRUE(Shown(row->SpecialPrize()));
    row->SetEnableCupSeparator(false);
    row->SetEnableCupPrize(false);
    EXPECT_FALSE(Shown(row->cupPrizeText()));
    EXPECT_FALSE(Shown(row->_separatorCupText.Get()));
    EXPECT_TRUE(Shown(row->FirstPrizeText()));
    row->SetEnableFirstPrize(false);
    row->SetEnableSecondSeparator(false);
    row->SetEnableSecondPrize(false);
    EXPECT_FALSE(Shown(row->FirstPrizeText()));
    EXPECT_FALSE(Shown(row->SecondPrizeText()));
    row->SetEnableSpecialPrize(false);
    EXPECT_FALSE(Shown(row->SpecialPrize()));
}

// The connector and the second icon follow the second position while the first position stays. The
// picture and the amount exclude each other: one call to SetEnableSpecialPrize shows one and hides
// the other.
TEST_F(PlayPanelsTest, ARangeRowWritesItsSecondPositionAndShowsAPictureOrAnAmount) {
    auto* row = Made<OtherPrizeInfoPanel>(OtherPrizeInfoPanel::PlaceholderTemplate());
    row->SetSecondPosition(25);
    EXPECT_EQ(row->_secondPositionText->text(), "25");
    row->SetEnableSecondPosition(false);
    EXPECT_FALSE(Shown(row->ConnectorText()));
    EXPECT_FALSE(Shown(row->_positionIcon2.Get()));
    EXPECT_TRUE(Shown(row->FirstPositionText()));
    row->SetEnableSecondPosition(true);
    EXPECT_TRUE(Shown(row->ConnectorText()));
    EXPECT_TRUE(Shown(row->_positionIcon2.Get()));
    row->SetEnableSpecialPrize(true);
    EXPECT_TRUE(Shown(row->SpecialPrize()));
    EXPECT_FALSE(Shown(row->PrizeText()));
    row->SetEnableSpecialPrize(false);
    EXPECT_FALSE(Shown(row->SpecialPrize()));
    EXPECT_TRUE(Shown(row->PrizeText()));
}

TEST_F(PlayPanelsTest, TheUnlockLabelShowsOnlyForALockedCellButAlwaysTakesItsText) {
    Engine::GameObject* go = UiDriver::CreateElement("Unlock", canvas->transform(), {300, 60});
    auto* item = go->AddComponent<UnlockItem>();
    // The label sits on the very object that the item switches on and off, so its text has to be
    // set even while that object is inactive.
    item->_unlockInfoText = go->AddComponent<Engine::Text>();
    item->ConfigurateItem(false, "2 more wins");
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(item->_unlockInfoText->text(), "2 more wins");
    item->ConfigurateItem(true, "1 more win");
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(item->_unlockInfoText->text(), "1 more win");
    // Without a label it still shows or hides.
    item->_unlockInfoText = nullptr;
    item->ConfigurateItem(false, "none");
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
